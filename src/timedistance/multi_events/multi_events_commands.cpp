// The window's command buttons, case files and CSV import, the data screen with the
// event data table and the iteration tables, and the output run.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/table_output.h"
#include "forms/kept_room.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/multi_events/multi_events_file.h"
#include "timedistance/multi_events/multi_events_window.h"

namespace molvane::tdme {

// ---- Commands --------------------------------------------------------------------------

void MultipleEventsWindow::Command_Click(int index) {
    switch (index) {
        case 0:
            openCaseCommand();
            break;
        case 1:
            saveCaseCommand();
            break;
        case 2:
            Frame(CommandsFrame)->show();
            Frame(TableFrame)->hide();
            Label_Click(MuInput);
            break;
        case 3:
            ExecuteOutputRun();
            break;
        case 4: {
            // An empty name, such as a dialog closed without a choice would give, skips the
            // import, so the case and the caption stay as they are.
            const QString name = Dialog({true, policy_.csvDialogTitle, policy_.csvDialogFilter, QStringLiteral("CSV")});
            if (!name.isEmpty()) importCsv(name);
            break;
        }
        default:
            break;
    }
}

void MultipleEventsWindow::Command2_Click(int index) {
    switch (index) {
        case 0:
            openOutputFile();
            break;
        case 1: {
            // When no event could be added the click ends here, before the count, the buttons or
            // the inputs on show are touched.
            if (!AddEvent(Case, policy_)) return;
            // The test uses the count after the addition: once no further event may follow, the
            // add button gives its place to the events list button.
            if (!AddEventShown(Case.EventCount, policy_)) {
                Command2(AddEventButton)->hide();
                Command2(EventsListButton)->show();
            }
            SetEventCount();
            Command2(AddEventButton)->setEnabled(false);
            if (surfaces()) {
                // The hold lasts for this block, so it is gone before PrepareNextEventInputs runs.
                ComputeHold hold;
                SetInputCaptions();
            }
            PrepareNextEventInputs();
            Label_Click(Option1(ModeConstantSpeed)->isChecked() ? DistanceInput : MuInput);
            break;
        }
        case 2:
            if (TextS) TextS->hide();
            HideMainFrames();
            Frame(DataScreenFrame)->show();
            ScreenState = 0;
            for (int p : {0, 1}) Picture1(p)->hide();
            // Cleared so that the page buttons in Option5_Click turn the event table's pages and
            // not those of an iteration table shown earlier.
            TableMode = false;
            // The events are solved first because the page is filled from what Case holds.
            // PageIndex is not reset, so the page last looked at is asked for again.
            SolveEvents();
            ShowEventTablePage();
            break;
        case 3:
            for (int p : {0, 1}) Picture1(p)->hide();
            if (surfaces()) {
                // Editing goes back to the surface's first input, or, when a constant
                // speed does without it, to the first input on show: the edit box never
                // stands over an input that is not there.
                const std::vector<int> shown = inputGroup(-1);
                const bool muShown = Label(MuInput)->isVisibleTo(this);
                Label_Click(muShown || shown.empty() ? MuInput : shown.front());
            }
            // The button works as a toggle. ScreenState is 1 for a graph opened here and 2 for one
            // opened from the data screen; either value leads back to the input frames, and 0
            // draws the graph.
            if (ScreenState > 0) {
                ScreenState = 0;
                ShowMainFrames();
                break;
            }
            ScreenState = 1;
            DrawEventsGraph();
            break;
        case 4:
        case 5:
            Frame(TableFrame)->show();
            Frame(CommandsFrame)->hide();
            TableMode = false;
            // Nothing is computed yet: the choice is kept here and read when ExecuteOutputRun, or
            // a return to page 1, builds the table.
            DistanceTable = index == 5 ? 1 : 0;
            Frame(TableFrame)
                ->setTitle(index == 5 ? QStringLiteral("Distance Iteration Table")
                                      : QStringLiteral("Time Iteration Table"));
            Label_Click(IntervalInput);
            break;
        default:
            break;
    }
}

void MultipleEventsWindow::openOutputFile() {
    const QString name = policy_.outputName + QStringLiteral("O.out");
    // The word processor gets the file as its one argument: no command line is built.
    if (FileLength(name) > 0 && OpenInWordProcessor(name)) return;
    // This is also reached when the file holds something but did not open, so the length is asked
    // again: the message is meant for a file with nothing to show.
    if (FileLength(name) <= 0 && currentPrompter())
        currentPrompter()->message(
            {programTitle(), QStringLiteral("Unable to find file"), MsgIcon::Error, MsgButtons::Ok, 0});
}

// ---- Case files -------------------------------------------------------------------------

void MultipleEventsWindow::resetCase() { ClearAllEvents(); }

// The records are read in full before Case is touched. A file that ends before its marker and
// count leaves Case unchanged; one that announces 5 events but ends after 3 sets the count to 5
// and fills the first three.
void MultipleEventsWindow::readCase(CaseReader& reader) {
    ApplyEventsFile(Case, MultipleEventsFile::read(reader), currentSettings());
}

// The inputs are copied from Case into records first, and a blank input becomes a record entry
// without a value, so blanks survive a save and a later load.
void MultipleEventsWindow::writeCase(CaseWriter& writer) {
    MultipleEventsFile::write(writer, MultipleEventsFile::recordsOf(Case));
}

void MultipleEventsWindow::caseLoaded() {
    SetEventCount();
    WalkAllEvents();
}

// The import works on a copy with its events cleared, so a refused file costs nothing and an input
// the list leaves blank does not keep a value from the old events.
void MultipleEventsWindow::importCsv(const QString& name) {
    MultipleEventsCase imported = Case;
    tdme::ClearAllEvents(imported, policy_);
    QString refusal;
    // CsvMetric goes in as the current setting and comes back, possibly switched on: a first
    // distance of "25.0 m" sets it, and the 25 is then stored as about 82.02 feet. The import does
    // not switch it off, so it also applies to later lists that name no unit.
    const CsvImportResult r =
        ImportEventsCsvFile(name, imported, policy_, currentSettings(), handoverFlags().CsvMetric, &refusal);
    handoverFlags().CsvMetric = r.CsvMetric;
    // A missing file comes back with an empty refusal and therefore brings up no message.
    if (!refusal.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    // A file that is no surface list (another window's case, an empty file) leaves the
    // events and the caption as they were.
    if (!r.counted) return;
    setCaptionFileName(name);
    Case = std::move(imported);
    // The hold spans the new count and the walk through the events. It is ended by hand because it
    // would otherwise last until the function returns, and refresh() has to run after it.
    ComputeHold hold;
    SetEventCount();
    WalkAllEvents();
    hold.end();
    refresh();
}

// ---- Data screen ----------------------------------------------------------------------------

void MultipleEventsWindow::ShowMainFrames() {
    KeepRoomWhenHidden(Frame(TotalsFrame));
    // Frame 5 is shown from the second event on. With the first event current it is passed over,
    // not hidden, so it stays as it was.
    for (int f = 0; f <= 6; ++f)
        if (f != 5 || Case.CurrentEvent >= 2) Frame(f)->show();
    for (int i : {AddEventButton, EventsListButton, GraphicsButton})
        Command2(i)->setVisible(i != AddEventButton || AddEventShown(Case.EventCount, policy_));
}

void MultipleEventsWindow::HideMainFrames() {
    // The data screen stands in the panels' place: the totals' room goes with them.
    KeepRoomWhenHidden(Frame(TotalsFrame), false);
    for (int f = CommandsFrame; f <= TableFrame; ++f) Frame(f)->hide();
    for (int i : {AddEventButton, EventsListButton, GraphicsButton}) Command2(i)->hide();
}

void MultipleEventsWindow::ClearTableRows() { dataScreen->clearTable(); }

// The two tables share their headings except for the last column. The list from EventTableHeads
// must not be empty, since back() needs an element.
void MultipleEventsWindow::setLastHeadings(bool iteration) {
    QStringList heads;
    for (const TableHead& h : EventTableHeads(policy_)) heads << h.head;
    heads.back() = iteration ? IterationSpeedHead() : EventTableSpeedHead();
    dataScreen->setHeadings(heads);
    Option5(PreviousPageButton)->setText(iteration ? IterationFirstPageCaption() : EventTableFirstPageCaption());
}

// Rows count from 1 here and from 0 in the grid, so row 1 colours grid row 0. Passing false clears
// the style, which removes the red a previous page left on that row.
void MultipleEventsWindow::setRowColor(int row, bool red) {
    static const QString redText = QStringLiteral("color: #ff0000");
    for (int col = 0; col < TableColumns; ++col)
        if (QLabel* l = dataScreen->grid()->label(row - 1, col)) l->setStyleSheet(red ? redText : QString());
}

// Both kinds of table are drawn through this method. It stores the page's index and count, which
// Option5_Click uses to limit the next page step, and it sets the colour of all rows so that none
// is carried over.
void MultipleEventsWindow::showTablePage(const DataScreenPage& page) {
    PageIndex = page.PageIndex;
    PageCount = page.PageCount;
    ClearTableRows();
    setLastHeadings(page.iteration);
    dataScreen->pageLabel()->setText(page.caption);
    for (int i : {3, 4}) Option5(i)->setVisible(page.pageButtonsVisible);
    for (int r = 0; r < TableRowsPerPage; ++r) {
        setRowColor(r + 1, page.red[size_t(r)]);
        for (int col = 0; col < TableColumns; ++col) dataScreen->setCell(r + 1, col, page.rows[size_t(r)][size_t(col)]);
    }
}

void MultipleEventsWindow::ShowEventTablePage() {
    const EventTablePage pg = tdme::ShowEventTablePage(Case, PageIndex, policy_, currentSettings());
    showTablePage({pg.PageIndex, pg.PageCount, pg.caption, pg.pageButtonsVisible, pg.rows, {}, false});
}

// Reads the table already held in iterationTable; turning a page neither solves the events nor
// builds the rows again.
void MultipleEventsWindow::showIterationPage() {
    const IterationPageView v = IterationTablePage(iterationTable, PageIndex);
    showTablePage({v.PageIndex, v.PageCount, v.caption, v.pageButtonsVisible, v.rows, v.red, true});
}

void MultipleEventsWindow::Option5_Click(int index) {
    switch (index) {
        case 1:
            if (surfaces()) HideMainFrames();
            Frame(DataScreenFrame)->hide();
            ScreenState = 2;
            DrawEventsGraph();
            if (!surfaces()) TableMode = false;
            return;
        case 2:
            // Without surfaces the next table starts at its first page; with them the page index
            // is kept.
            if (!surfaces()) PageIndex = 0;
            Frame(DataScreenFrame)->hide();
            Frame(TableFrame)->hide();
            ShowMainFrames();
            if (!surfaces()) {
                Label_Click(MuInput);
                Command2(OutputFileButton)->setEnabled(true);
            }
            TableMode = false;
            return;
        case 3:
            PageIndex = 0;
            break;
        case 4:
            ++PageIndex;
            break;
        default:
            return;
    }
    // With 3 pages, a step on from index 2 gives 3 and is brought back to 2. The inner max keeps
    // the upper limit at 0 when there are no pages, because std::clamp requires a limit not below
    // the lower one.
    PageIndex = std::clamp(PageIndex, 0, std::max(PageCount - 1, 0));
    if (TableMode) {
        // "Reset to Page 1" starts the table anew from the interval and the events on show.
        if (index == 3)
            iterationTable = BuildIterationTable(Case, {DistanceTable == 1, TableInterval, Case.CurrentEvent}, policy_,
                                                 currentSettings());
        ComputeNewTables();
    } else {
        SolveEvents();
        ShowEventTablePage();
    }
}

// ---- Iteration tables and the output run -------------------------------------------------------

void MultipleEventsWindow::ShowTablesScreen() {
    HideMainFrames();
    for (int p : {0, 1}) Picture1(p)->hide();
    ComputeNewTables();
}

// Despite its name this shows the page at PageIndex of a table built beforehand, so iterationTable
// must be filled first. Setting TableMode makes the page buttons act on this table.
void MultipleEventsWindow::ComputeNewTables() {
    TableMode = true;
    Frame(DataScreenFrame)->show();
    showIterationPage();
}

void MultipleEventsWindow::ExecuteOutputRun() {
    const bool send = Check1->isChecked();
    // The report is begun before anything is built or written, so declining it ends the run with
    // the old table and files untouched and the box unticked.
    if (send) {
        const bool goOn = BeginReportOutput();
        activateWindow();
        if (!goOn) {
            Check1->setChecked(false);
            return;
        }
    }
    if (TextS) TextS->hide();
    iterationTable =
        BuildIterationTable(Case, {DistanceTable == 1, TableInterval, Case.CurrentEvent}, policy_, currentSettings());
    // Every row of the table goes to the output files once, in order; a rejected
    // interval leaves them with their heads only.
    const QDateTime now = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
    sayOnMessageLine(
        OutputFilesSaid(WriteTableOutputFiles(EventsOutputFiles(iterationTable, policy_, currentSettings(), now),
                                              computeFlags().OutputFilesOn, programPaths().ProgramFolder),
                        programPaths().ProgramFolder));
    if (surfaces()) Command2(OutputFileButton)->setEnabled(true);
    // Tested after the writing on purpose: a rejected interval still replaces the output files,
    // and then the user returns to the command buttons and the first input.
    if (!iterationTable.started) {
        if (currentPrompter())
            currentPrompter()->message({programTitle(), IntervalMessage(), MsgIcon::None, MsgButtons::Ok, 0});
        Frame(CommandsFrame)->show();
        Frame(TableFrame)->hide();
        Label_Click(MuInput);
        return;
    }
    // Set before the screen is shown, because ComputeNewTables draws whichever page PageIndex
    // names.
    PageIndex = 0;
    ShowTablesScreen();
    if (!send) return;
    // One document page per table page, then page 1 again.
    ImageHolder capture;
    for (int page = 0; page < iterationTable.pageCount(); ++page) {
        // The page must be on screen before it is sent. With 3 pages, indexes 0, 1 and 2 are drawn
        // and sent in turn, and index 0 is then drawn once more for the user.
        PageIndex = page;
        ComputeNewTables();
        SendPictureToDocument(capture);
        activateWindow();
    }
    // Unticked after sending, so a further run sends nothing unless the box is ticked again.
    Check1->setChecked(false);
    PageIndex = 0;
    ComputeNewTables();
}

}  // namespace molvane::tdme
