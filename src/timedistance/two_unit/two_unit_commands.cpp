// The command bar of the two-unit window and its panels: tables, closure, graphics and
// animation totals, the table view and its pages, the output run and the case files.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <array>
#include <functional>

#include "core/angles.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/table_output.h"
#include "forms/form_builder.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane::tdmv {

namespace {
// The panel a Cancel button closes.
int PanelOfCancel(int command) {
    // The default covers the animation's Cancel and also any other command, so the caller has to
    // pass one of the four Cancel commands.
    switch (command) {
        case cmd::TablesCancel:
            return panel::Tables;
        case cmd::ClosureCancel:
            return panel::Closure;
        case cmd::GraphCancel:
            return panel::Graphics;
        default:
            return panel::Animation;
    }
}

// Runs the click of option `kept` when it is selected; otherwise selects `otherwise`
// (which runs its click as a user's would) and runs its click.
void ClickSelectedOr(ControlArray<QRadioButton>& group, int kept, int otherwise,
                     const std::function<void(int)>& click) {
    // Guarantees that the handler runs. Qt signals nothing when a button that is already checked
    // is checked again, so the explicit call is needed. If the selection does change, the handler
    // runs twice, once from the signal and once from the call, and must give the same result both
    // times.
    if (group(kept)->isChecked()) {
        click(kept);
        return;
    }
    group(otherwise)->setChecked(true);
    click(otherwise);
}

// The file's lines of an option group hold, by option index, which option is selected.
template <std::size_t N>
void CollectOptions(const ControlArray<QRadioButton>& group, std::array<bool, N>& lines) {
    for (std::size_t i = 0; i < N; ++i) lines[i] = group(int(i)) && group(int(i))->isChecked();
}
// Selects the option the lines name (a selection runs its click); selects nothing when
// they name none.
template <std::size_t N>
void SelectOptions(ControlArray<QRadioButton>& group, const std::array<bool, N>& lines) {
    // Several lines may be set: Option7 holds the format and the dimension, each exclusive in its
    // own box. If two lines name buttons of the same box, the later one stands.
    for (std::size_t i = 0; i < N; ++i)
        if (lines[i] && group(int(i))) group(int(i))->setChecked(true);
}
}  // namespace

// Builds the tables panel, the closure panel and the table view. The two input panels lead to the
// same BuildTables through their Execute commands, and the view shows the page it returns.
void frmTDMV::buildTablePanels() {
    // Tables panel.
    auto* tables = Frame.add(panel::Tables, new QGroupBox(QStringLiteral("Time"), this));
    GridBuilder t(tables);
    // Option4 holds two separate questions, the timing and the columns. Each pair has a parent of
    // its own, so choosing a column layout leaves the timing selected.
    auto* timing = new QWidget(tables);
    auto* tv = new QVBoxLayout(timing);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->addWidget(Option4.add(choice::EndTogether, new QRadioButton(QStringLiteral("End  Together @ T= 0"), timing)));
    tv->addWidget(
        Option4.add(choice::StartTogether, new QRadioButton(QStringLiteral("Start Together @ T= 0"), timing)));
    t.span(timing);
    auto* columns = Frame.add(panel::TableColumns, new QGroupBox(tables));
    auto* cv = new QVBoxLayout(columns);
    cv->addWidget(Option4.add(choice::ColumnsSpeed, new QRadioButton(QStringLiteral("Speed"), columns)));
    cv->addWidget(Option4.add(choice::ColumnsXY, new QRadioButton(QStringLiteral("X + Y Coordinates"), columns)));
    t.span(columns);
    t.input(Label, TableTotalInput, QStringLiteral("Total"), {}, QStringLiteral("Event"));
    t.input(Label, TableIntervalInput, QStringLiteral("Interval"), {}, QStringLiteral("Event"));
    t.check(Check3, choice::SendToDocument, QStringLiteral("  Send to Document"))
        ->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    t.button(Command, cmd::TablesExecute, QStringLiteral("Execute"));
    t.button(Command, cmd::TablesCancel, QStringLiteral("Cancel"));
    Option4.onClick([this](int i) { Option4_Click(i); });

    // Closure panel.
    GridBuilder cl(Frame.add(panel::Closure, new QGroupBox(QStringLiteral("Closure"), this)));
    cl.input(Label, ClosureAngle1Input, QStringLiteral("Angle 1"), {}, QStringLiteral("Event"));
    cl.input(Label, ClosureAngle2Input, QStringLiteral("Angle 2"), {}, QStringLiteral("Event"));
    cl.check(Check4, choice::SendToDocument, QStringLiteral("  Send to Document"))
        ->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    cl.button(Command, cmd::ClosureExecute, QStringLiteral("Execute"));
    cl.button(Command, cmd::ClosureCancel, QStringLiteral("Cancel"));

    // Table view.
    auto* view =
        Frame.add(panel::TableView, new QGroupBox(QStringLiteral("Time Distance (Multiple Vehicle) Tables"), this));
    auto* vl = new QVBoxLayout(view);
    // Seven columns, the number that showTablePage fills. The two have to change together.
    tableView = new TablePanel(7, view);
    tableView->autoCyclerButton()->hide();
    vl->addWidget(tableView);
    // These buttons belong to the table panel. Entering them in CommandTA gives them command
    // numbers, so that CommandTA_Click handles them and LastCommand is left alone by a page turn.
    CommandTA.add(cmd::TableReturn, tableView->returnButton());
    CommandTA.add(cmd::PreviousPage, tableView->previousPageButton());
    CommandTA.add(cmd::NextPage, tableView->nextPageButton());
    tableView->returnButton()->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128); color: black;"));
}

void frmTDMV::buildGraphicsPanel() {
    GridBuilder g(Frame.add(panel::Graphics, new QGroupBox(QStringLiteral("Graphics Setup"), this)));
    auto* axis = new QWidget;
    auto* av = new QHBoxLayout(axis);
    av->setContentsMargins(0, 0, 0, 0);
    av->addWidget(Option5.add(choice::GraphTime, new QRadioButton(QStringLiteral("Time"), axis)));
    av->addWidget(Option5.add(choice::GraphDistance, new QRadioButton(QStringLiteral("Distance"), axis)));
    g.span(axis);
    g.input(Label, GraphTotalInput, QStringLiteral("Total"), {}, QStringLiteral("Initial Speed"));
    GraphDefaultLabel = g.output(Data, label::GraphDefault, QStringLiteral("Default"));
    g.button(Command, cmd::GraphExecute, QStringLiteral("Execute"));
    g.button(Command, cmd::GraphCancel, QStringLiteral("Cancel"));
    // This handler also takes the animation panel's Time and Distance buttons, which
    // buildAnimationPanel adds to Option5 without connecting them.
    Option5.onClick([this](int i) { Option5_Click(i); });
}

// ---- Dispatcher -----------------------------------------------------------------------------------

void frmTDMV::Command_Click(int index) {
    // Recorded before the command runs, because BuildTables and Option4_Click look at it. A Cancel
    // is recorded too, after which a click on a table option no longer opens the table panel
    // again.
    LastCommand = index;
    switch (index) {
        case cmd::TablesCancel:
        case cmd::ClosureCancel:
        case cmd::GraphCancel:
        case cmd::AnimationCancel:
            Frame(PanelOfCancel(index))->hide();
            FocusFirstUnitInput();
            break;
        // The three table commands share one panel. They differ in the axis, the unit and the
        // captions, and leave these in members that tableRequest collects when the table is built.
        case cmd::TimeTable:
        case cmd::Distance1Table:
        case cmd::Distance2Table: {
            const bool time = index == cmd::TimeTable;
            const int u = index == cmd::Distance2Table ? 2 : 1;
            if (time) {
                tableView->summary(label::IntervalCaption)->setText(QStringLiteral("Time Interval:"));
                tableView->summary(label::KeyedUnitHead)->clear();
                Frame(panel::Tables)->setTitle(QStringLiteral("Time"));
            } else {
                tableView->summary(label::IntervalCaption)->setText(QStringLiteral("Distance Interval:"));
                Frame(panel::Tables)
                    ->setTitle(u == 1 ? QStringLiteral("Distance Unit #1") : QStringLiteral("Distance Unit #2"));
                tableView->summary(label::KeyedUnitHead)
                    ->setText(u == 1 ? QStringLiteral("Unit #1") : QStringLiteral("Unit #2"));
                const Rgb colour = u == 1 ? Rgb{192, 0, 0} : graphicsPalette().QbColorTable[6];
                Frame(panel::Tables)
                    ->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(%1, %2, %3); }")
                                        .arg(colour.r)
                                        .arg(colour.g)
                                        .arg(colour.b));
                DistanceTableUnit = u;
            }
            // Set before the default total below is worked out, since that depends on the axis
            // letter and, for a distance table, on the unit stored just above.
            TableAxisLetter = time ? TimeAxis() : DistanceAxis();
            // The total as its row shows it, in the axis' unit; a blank interval of a time
            // table runs at .5 seconds, its box left blank.
            bindings().setBound(TableTotalInput, Quantity(DefaultTableTotal(Result, TableAxisLetter, DistanceTableUnit,
                                                                            currentSettings())));
            // The box stays blank and the flag alone carries the half second. panelValues applies
            // it while nothing is typed, so an interval typed later takes its place.
            if (time && Inputs.tableInterval.blank()) HalfSecondInterval = true;
            showPanel(panel::Tables);
            // Needed after an earlier Closure, whose mode would otherwise turn the next time or
            // distance table into a closure table.
            ClosureMode = false;
            Label_Click(TableTotalInput);
            break;
        }
        case cmd::Closure:
            // Closure takes its total and interval from the last table set-up. The comparisons are
            // negated so that a value that is not a number is refused along with 0 and negative
            // ones. A blank interval under the half second rule passes, as panelValues gives it as
            // 0.5.
            if (const PanelValues p = panelValues(); !(p.TableTotal > 0) || !(p.TableInterval > 0)) {
                // Without a prompter no message appears, but the command is still refused and the
                // editor moves to unit 1.
                if (currentPrompter())
                    currentPrompter()->message({programTitle(),
                                                QStringLiteral("Time or Distance must be run prior to Closure"),
                                                MsgIcon::Warning, MsgButtons::Ok, 0});
                Label_Click(UnitLabelIndex(1, MuInput));
                break;
            }
            tableView->summary(label::IntervalCaption)->setText(QStringLiteral("Closure - Interval:"));
            showPanel(panel::Closure);
            // The animation's angles as typed, both applied: the table computes with the
            // angles its heads show.
            bindings().setBound(ClosureAngle1Input, Case.setup.angle1);
            // Copied from the animation set-up each time Closure is chosen, so angles typed in the
            // closure panel earlier are replaced.
            bindings().setBound(ClosureAngle2Input, Case.setup.angle2);
            ClosureMode = true;
            // A closure table uses the Speed columns, so a choice of coordinates made for an
            // earlier table is put back.
            TableColumnsMode = TableColumnsSpeed;
            {
                const QSignalBlocker quiet(Option4(choice::ColumnsXY));
                Option4(choice::ColumnsXY)->setChecked(false);
            }
            if (!Option4(choice::ColumnsSpeed)->isChecked()) {
                // With its signals on, the button would run Option4_Click, and as LastCommand is
                // already Closure that would start this command again from within itself.
                const QSignalBlocker quiet(Option4(choice::ColumnsSpeed));
                Option4(choice::ColumnsSpeed)->setChecked(true);
            }
            Label_Click(ClosureAngle1Input);
            break;
        case cmd::Animation:
            AnimationViewOn = 1;
            showPanel(panel::Animation);
            // Keeps a distance total from last time, otherwise takes a time total. Running the
            // click in both cases refreshes the default, which may be out of date if the units
            // were changed since the panel was last open.
            ClickSelectedOr(Option5, choice::TotalDistance, choice::TotalTime, [this](int i) { Option5_Click(i); });
            ClickSelectedOr(Option6, choice::ToImpact, choice::FromStart, [this](int i) { Option6_Click(i); });
            if (!Option7(choice::View2D)->isChecked()) Option7(choice::View3D)->setChecked(true);
            if (!Option8(choice::Arrowhead)->isChecked()) Option8(choice::Rectangle)->setChecked(true);
            if (!Option14(choice::Arrowhead)->isChecked()) Option14(choice::Rectangle)->setChecked(true);
            if (!Option9(choice::ObstructionBlock)->isChecked() && !Option9(choice::ObstructionRing)->isChecked())
                Option9(choice::ObstructionPoint)->setChecked(true);
            // Selecting a style does not decide whether the style row shows. That depends on the
            // obstruction distance, so it is settled here as the panel opens.
            ShowObstructionControls();
            // Blank is not the same as 0: an angle typed as 0 is kept. The values 0 and 90 put the
            // two units at right angles.
            if (Case.setup.angle1.blank()) bindings().setBound(Angle1Input, Quantity(0));
            if (Case.setup.angle2.blank()) bindings().setBound(Angle2Input, Quantity(90));
            Label_Click(Option7(choice::Format360)->isChecked() ? Angle1Input : AnimationTotalInput);
            HideCursorReadout();
            break;
        case cmd::Graphics:
            AnimationViewOn = 0;
            showPanel(panel::Graphics);
            ClickSelectedOr(Option5, choice::GraphDistance, choice::GraphTime, [this](int i) { Option5_Click(i); });
            bindings().setBound(GraphTotalInput, defaultTotalFor(GraphTotalInput));
            Label_Click(GraphTotalInput);
            break;
        case cmd::Formulae:
            OpenHelpPdf(QStringLiteral("tdist2.pdf"));
            break;
        case cmd::GraphExecute:
            // A blank total counts as 0 and draws nothing. The panel stays open and the editor
            // returns to the units.
            if (!(Inputs.graphTotal.or0() > 0)) {
                FocusFirstUnitInput();
                break;
            }
            Frame(panel::Graphics)->hide();
            if (TextS) TextS->hide();
            DrawTimeDistanceGraph();
            break;
        case cmd::AnimationExecute:
            // A total that is blank, 0 or negative is replaced by the default before AnimateUnits
            // reads the inputs, so the total used is also the one shown in the panel.
            if (!(Case.setup.total.or0() > 0))
                bindings().setBound(AnimationTotalInput, defaultTotalFor(AnimationTotalInput));
            if (TextS) TextS->hide();
            AnimateUnits();
            break;
        case cmd::OpenFile:
            // A case read shows anew, its panels closed; a refused file or a cancelled
            // choice leaves every panel open as it was.
            openCaseCommand();
            break;
        case cmd::SaveFile:
            saveCaseCommand();
            break;
        case cmd::ClosureExecute:
        // Both Execute commands build from the current request, and ClosureMode decides which kind
        // of table comes out. Without a document the first page is shown; with one, all pages are
        // built and sent in turn.
        case cmd::TablesExecute: {
            // Read once at the start, since stopSendingToDocument clears the boxes it is read
            // from.
            const bool send = sendingToDocument();
            if (TextS) TextS->hide();
            // A new table starts at its first page. BuildTables also requires page 0 before it
            // writes the output files.
            TablePage = 0;
            if (send) {
                // If the report output is not begun, the boxes are cleared and nothing is built,
                // with the input panels still as they were.
                const bool goOn = BeginReportOutput();
                activateWindow();
                if (!goOn) {
                    stopSendingToDocument();
                    break;
                }
            }
            HideInputFrames();
            // The table view has to be hidden before BuildTables runs. A visible view is how
            // BuildTables recognises a page turn, and it would then leave out the output files.
            for (int f : {panel::Tables, panel::TableView, panel::Closure}) Frame(f)->hide();
            if (!send) {
                BuildTables();
                break;
            }
            // One picture of the window a page, first to last.
            ImageHolder capture;
            // The real end is the page count, which BuildTables sets on each pass; the guard
            // merely bounds the loop. With three pages it sends pages 0, 1 and 2 and stops as 2 +
            // 1 reaches 3, leaving the last page on screen.
            for (int guard = 0; guard < 10000; ++guard) {
                BuildTables();
                // BuildTables hides the view when the data do not suffice or directions are
                // missing. There is no page to send then, and the loop ends without an empty
                // picture.
                if (!Frame(panel::TableView)->isVisible()) break;
                SendPictureToDocument(capture);
                activateWindow();
                if (TablePage + 1 >= TablePageCount) break;
                ++TablePage;
            }
            // Clears the request once it is served, so the next Execute shows its table on screen
            // unless the box is ticked again.
            stopSendingToDocument();
            break;
        }
        default:
            break;
    }
}

// Handles the buttons of the table view. A page turn changes TablePage and builds the whole view
// again from the current request; no pages are kept between turns.
void frmTDMV::CommandTA_Click(int index) {
    switch (index) {
        case cmd::TableReturn:
            Frame(panel::TableView)->hide();
            ShowInputFrames();
            // The closure angles last as long as the table that used them. The Closure command
            // fills them again from the animation set-up.
            bindings().setBound(ClosureAngle1Input, {});
            bindings().setBound(ClosureAngle2Input, {});
            FocusFirstUnitInput();
            break;
        case cmd::PreviousPage:
            // Pages count from 0 and the turn stops at either end. A click there builds the same
            // page again.
            if (TablePage > 0) --TablePage;
            BuildTables();
            break;
        case cmd::NextPage:
            if (TablePage + 1 < TablePageCount) ++TablePage;
            BuildTables();
            break;
        default:
            break;
    }
}

void frmTDMV::Option4_Click(int index) {
    // The index alone tells which of the two questions was answered, since both pairs of buttons
    // share this handler.
    if (index == choice::ColumnsSpeed || index == choice::ColumnsXY)
        TableColumnsMode = index;
    else
        TimingMode = index;
    // Only the four table commands run again with the new option: a case-file
    // command, an Execute or a panel of another kind is never repeated by it.
    if (LastCommand == cmd::TimeTable || LastCommand == cmd::Distance1Table || LastCommand == cmd::Distance2Table ||
        LastCommand == cmd::Closure)
        Command_Click(LastCommand);
}

// Brings the modes in line with the buttons at the start: an existing choice is kept, otherwise
// End Together and Speed are selected. Running the clicks is what sets TimingMode and
// TableColumnsMode, even if the buttons already stand right.
void frmTDMV::InitTableOptions() {
    const auto click = [this](int i) { Option4_Click(i); };
    ClickSelectedOr(Option4, choice::StartTogether, choice::EndTogether, click);
    ClickSelectedOr(Option4, choice::ColumnsXY, choice::ColumnsSpeed, click);
}

// Serves the total choices of both the graphics and the animation panel. It settles the unit of a
// distance total, works out the default, shows it in both panels and puts it into the totals.
void frmTDMV::Option5_Click(int index) {
    Frame(panel::TotalUnit)->hide();
    if (index == choice::TotalDistance) {
        Frame(panel::TotalUnit)->show();
        // Unit 2 counts when it is selected, and anything else means unit 1, so a distance total
        // has a unit even before one was chosen.
        if (Option12(choice::TotalUnit2)->isChecked()) {
            DistanceUnit = 2;
        } else {
            // The click of Option12 leads back to this method with the distance choice. Blocking
            // the signal lets the button follow without a second run inside the first.
            const QSignalBlocker quiet(Option12(choice::TotalUnit1));
            Option12(choice::TotalUnit1)->setChecked(true);
            DistanceUnit = 1;
        }
    }
    const bool timeChoice = index == choice::GraphTime || index == choice::TotalTime;
    const double D = DefaultPanelTotal(Result, timeChoice, DistanceUnit, currentSettings());
    DefaultShown = D;
    const QString text = NumberText(D);
    GraphDefaultLabel->setText(text);
    AnimationDefaultLabel->setText(text);
    bindings().setBound(GraphTotalInput, defaultTotalFor(GraphTotalInput));
    if (index == choice::TotalTime || index == choice::TotalDistance) {
        const Quantity total = defaultTotalFor(AnimationTotalInput);
        // Compared as numbers, with blank as 0, so an input that already has the default value is
        // not written again.
        if (Case.setup.total.or0() != total.or0()) {
            bindings().setBound(AnimationTotalInput, total);
            // A time total read from a file is the least that is offered. With 6 s loaded, a
            // default of 4 s gives 6 and a default of 8 s stays 8. Distance totals are left out,
            // as LoadedTotal is a time.
            if (timeChoice && D < LoadedTotal) bindings().setBound(AnimationTotalInput, Quantity(LoadedTotal));
        }
    }
}

PanelValues frmTDMV::panelValues() const {
    // The flag tells whether the animation total is to be read as a time or as a distance, so the
    // same typed number gives a different result after the choice changes.
    PanelValues p = PanelValuesOf(Inputs, Case.setup, Option5(choice::TotalTime)->isChecked(), currentSettings());
    // Applied after the conversion and just while the box is blank, so a typed interval wins even
    // if the flag is still set from an earlier time table.
    if (HalfSecondInterval && Inputs.tableInterval.blank()) p.TableInterval = 0.5;
    return p;
}

// ---- Tables -------------------------------------------------------------------------------------------

TableRequest frmTDMV::tableRequest() const {
    // Gathers what the table functions need into one value, so that they can work without the
    // window. The modes come from members set by the commands and options, the numbers from the
    // inputs.
    TableRequest q;
    q.TableAxisLetter = TableAxisLetter;
    q.TimingMode = TimingMode;
    q.TableColumnsMode = TableColumnsMode;
    q.ClosureMode = ClosureMode;
    q.DistanceTableUnit = DistanceTableUnit;
    const PanelValues p = panelValues();
    q.TableTotal = p.TableTotal;
    q.TableInterval = p.TableInterval;
    q.ClosureAngle1 = p.ClosureAngle1;
    q.ClosureAngle2 = p.ClosureAngle2;
    // The closure angles travel twice: converted for the computation above, and here as typed,
    // which also keeps a blank apart from 0.
    q.angle1Typed = Inputs.closureAngle1;
    q.angle2Typed = Inputs.closureAngle2;
    q.TablePage = TablePage;
    return q;
}

void frmTDMV::BuildTables() {
    TableRequest q = tableRequest();
    // Execute of the tables (not a page turn, not a page sent) also writes the output files.
    q.allRows = (LastCommand == cmd::TablesExecute || LastCommand == cmd::ClosureExecute) && !sendingToDocument() &&
                TablePage == 0 && !Frame(panel::TableView)->isVisible();
    // The qualified name is needed, since inside this method the plain one would find the member
    // function and not the function that builds the page. The time comes from the program's clock
    // where one is set, otherwise from the system.
    const TablePageView v = tdmv::BuildTables(Result, q, currentSettings(),
                                              currentClock() ? currentClock()->now() : QDateTime::currentDateTime());
    // Both failures return before TablePage and TablePageCount are touched. They also leave the
    // view hidden, which is how the loop that sends pages learns that it has to stop.
    if (v.outcome == TableOutcome::InsufficientData) {
        Frame(panel::TableView)->hide();
        ShowInsufficientVariableData();
        ShowInputFrames();
        return;
    }
    // The closure panel is opened again, as that is where the missing angles can be typed.
    if (v.outcome == TableOutcome::NeedsDirections) {
        Frame(panel::TableView)->hide();
        Frame(panel::Closure)->show();
        ShowInputFrames();
        return;
    }
    // The page shown is taken from the result, and the count with it. NextPage and the sending
    // loop use this pair as their limits, so both have to be stored before either asks for another
    // page.
    TablePage = v.TablePage;
    TablePageCount = v.TablePageCount;
    showTablePage(v);
    // Empty unless the request asked for all rows, so turning or sending pages does not write the
    // files again.
    if (v.outputFiles) {
        // A file that cannot be written is skipped, as the table output always is, and said.
        const TableOutputResult r =
            WriteTableOutputFiles(*v.outputFiles, computeFlags().OutputFilesOn, programPaths().ProgramFolder);
        sayOnMessageLine(OutputFilesSaid(r, programPaths().ProgramFolder));
    }
}

void frmTDMV::showTablePage(const TablePageView& v) {
    TablePanel& p = *tableView;
    p.clearTable();
    QStringList heads;
    // Row 0 of a column holds its heading and rows from 1 its cells. Columns count from 1 in the
    // page view but from 0 in setCell, hence k - 1 below.
    for (int k = 1; k <= 7; ++k) heads << v.columns[size_t(k)][0];
    p.setHeadings(heads);
    for (int row = 1; row <= TableRowsPerPage; ++row)
        for (int k = 1; k <= 7; ++k) p.setCell(row, k - 1, v.columns[size_t(k)][size_t(row)]);
    p.summary(label::Unit1Head)->setText(v.unit1Head);
    p.summary(label::Unit2Head)->setText(v.unit2Head);
    p.summary(label::IntervalHead)->setText(v.intervalHead);
    p.summary(label::Angle1Head)->setText(v.angle1Head);
    p.summary(label::Angle2Head)->setText(v.angle2Head);
    p.pageLabel()->setText(v.pageCaption);
    p.previousPageButton()->setEnabled(v.previousEnabled);
    p.nextPageButton()->setEnabled(v.nextEnabled);
    // Shown last, when the page is complete. The visibility also serves as a state: BuildTables
    // reads it to tell a first build from a page turn, and the sending loop to see that a page
    // exists.
    Frame(panel::TableView)->show();
}

bool frmTDMV::sendingToDocument() const {
    // Either box counts, whichever panel is executed. That is why stopSendingToDocument has to
    // clear both.
    return Check3(choice::SendToDocument)->isChecked() || Check4(choice::SendToDocument)->isChecked();
}

void frmTDMV::stopSendingToDocument() {
    Check3(choice::SendToDocument)->setChecked(false);
    Check4(choice::SendToDocument)->setChecked(false);
}

// ---- Case files ------------------------------------------------------------------------------------------

TdmFile frmTDMV::collectFile() const {
    // Gathers the case for saving: the units and set-up values from Case, the choices from the
    // buttons. The order matters at the angles, which are converted for the tracking stored before
    // them.
    TdmFile f;
    f.marker = TdmOwnMarker;
    CollectTdmUnits(f, Case);
    // A missing button is saved as not selected.
    const auto on = [](QRadioButton* b) { return b && b->isChecked(); };
    f.toImpact = on(Option6(choice::ToImpact));
    f.fromStart = on(Option6(choice::FromStart));
    // The angles in the internal convention of the tracking saved beside them.
    const auto angle = [&](const Quantity& typed) {
        // A blank angle is saved as a blank item and not as 0, so that applyFile can bring it back
        // blank.
        return typed.given() ? TdmItem::Num(SetupAngle(typed.or0(), f.fromStart, currentSettings()))
                             : TdmItem::BlankItem();
    };
    f.unit1Angle = angle(Case.setup.angle1);
    f.unit2Angle = angle(Case.setup.angle2);
    CollectOptions(Option7, f.view);
    CollectOptions(Option8, f.unit1Shape);
    CollectOptions(Option14, f.unit2Shape);
    CollectOptions(Option9, f.obstruction);
    f.totalIsTime = on(Option5(choice::TotalTime));
    f.totalIsDistance = on(Option5(choice::TotalDistance));
    f.distanceUnit1 = on(Option12(choice::TotalUnit1));
    f.distanceUnit2 = on(Option12(choice::TotalUnit2));
    f.timerLow = on(Option13(choice::TimerLow));
    f.timerHi = on(Option13(choice::TimerHi));
    CollectOptions(Option10, f.engagement1);
    CollectOptions(Option11, f.engagement2);
    f.plotTrack = Check1(choice::PlotTrack)->isChecked() ? 1 : 0;
    f.plotPointToPoint = Check1(choice::PlotPointToPoint)->isChecked() ? 1 : 0;
    f.pauseAtSeparation = Check2(choice::Activate)->isChecked() ? 1 : 0;
    // The text of this heading is saved as it stands on the form, and applyFile puts it back as
    // text.
    f.brakingHeading = Heading(UnitLabelIndex(2, BrakingInput))->text();
    CollectTdmSetup(f, Case.setup);
    return f;
}

// Puts a file that was read into the form. Selecting an option runs its click, and some clicks
// overwrite inputs, so choices come before the fields they would reset. A line that the file lacks
// leaves its part of the form as it is.
void frmTDMV::applyFile(const TdmFile& f) {
    const Settings& st = currentSettings();
    // The hold lasts until the method returns, so it spans all the selections below and the clicks
    // they run.
    ComputeHold hold;
    if (f.linesRead >= 1) {
        CaseFormat = f.marker;
    }
    // A false line does not clear its button. In an exclusive group the selection of another
    // button does that, and a group with no true line keeps what it had.
    const auto select = [](QRadioButton* b, bool state) {
        if (b && state) b->setChecked(true);
    };
    if (f.has(tdm_line::Units)) {
        // The form shows every field as read (a blank one empty) once the read ends.
        ApplyTdmUnits(Case, f);
        for (int u = 1; u <= 2; ++u) {
            const std::int16_t m = f.units[size_t(u - 1)].UnitMotion();
            select(Option1(u), m == MotionAcceleration);
            select(Option2(u), m == MotionDeceleration);
            select(Option3(u), m == MotionConstant);
        }
    }
    // Has to come before the angles, because the loop below asks Option6 which conversion brings
    // the saved angles back.
    if (f.has(tdm_line::Tracking)) {
        select(Option6(choice::ToImpact), f.toImpact);
        select(Option6(choice::FromStart), f.fromStart);
    }
    for (int k = 0; k < 2; ++k) {
        const TdmItem& a = k == 0 ? f.unit1Angle : f.unit2Angle;
        // An angle saved as text gives no number to convert, so the angle in the form is kept. A
        // blank item, on the other hand, clears it.
        if (!f.has(tdm_line::UnitAngle(k + 1)) || a.kind == TdmItem::Kind::Text) continue;
        // Undoes what collectFile did through SetupAngle: the internal angle is turned back for
        // the panel by the rule of the tracking now selected. Adding k relies on the two angle
        // inputs having consecutive indices.
        Case.setup.at(Angle1Input + k) = a.kind == TdmItem::Kind::Blank ? Quantity()
                                         : Option6(choice::ToImpact)->isChecked()
                                             ? Quantity(AngleDiffConvention(a.number, 0, st))
                                             : Quantity(AngleDiffRhcs(a.number, 0, st));
    }
    // The click of the format resets the separations and the reaction time. The values in the file
    // survive because ApplyTdmSetup writes its fields after this.
    if (f.has(tdm_line::View)) SelectOptions(Option7, f.view);
    if (f.has(tdm_line::Unit1Shape)) SelectOptions(Option8, f.unit1Shape);
    if (f.has(tdm_line::Obstruction)) SelectOptions(Option9, f.obstruction);
    // Selecting the kind of total puts the default into the total input. The total from the file
    // replaces it when the set-up fields are applied further down.
    if (f.has(tdm_line::TotalKind)) {
        select(Option5(choice::TotalTime), f.totalIsTime);
        select(Option5(choice::TotalDistance), f.totalIsDistance);
    }
    if (f.has(tdm_line::TotalUnit)) {
        select(Option12(choice::TotalUnit1), f.distanceUnit1);
        select(Option12(choice::TotalUnit2), f.distanceUnit2);
    }
    if (f.has(tdm_line::Timer)) {
        select(Option13(choice::TimerLow), f.timerLow);
        select(Option13(choice::TimerHi), f.timerHi);
    }
    // The points count from 1 to 9, so entry 0 of the two arrays is not used here.
    for (int i = 1; i <= 9; ++i) {
        if (f.has(tdm_line::Engagement1(i))) select(Option10(i), f.engagement1[size_t(i)]);
        if (f.has(tdm_line::Engagement2(i))) select(Option11(i), f.engagement2[size_t(i)]);
    }
    if (f.has(tdm_line::PlotTrack)) Check1(choice::PlotTrack)->setChecked(f.plotTrack != 0);
    if (f.has(tdm_line::PlotPointToPoint)) Check1(choice::PlotPointToPoint)->setChecked(f.plotPointToPoint != 0);
    if (f.has(tdm_line::PauseAtSeparation)) Check2(choice::Activate)->setChecked(f.pauseAtSeparation != 0);
    if (f.has(tdm_line::BrakingHeading)) Heading(UnitLabelIndex(2, BrakingInput))->setText(f.brakingHeading);
    // The set-up lines, the total and the time scale into their fields, shown as the
    // read ends; a time total is also the least default total.
    ApplyTdmSetup(Case.setup, f);
    // Read from the field, so it has to follow ApplyTdmSetup. A distance is not stored, because
    // Option5_Click compares the value with default times in seconds.
    if (f.has(tdm_line::Total) && !Option5(choice::TotalDistance)->isChecked()) LoadedTotal = Case.setup.total.or0();
    if (f.has(tdm_line::Unit2Shape)) SelectOptions(Option14, f.unit2Shape);
}

}  // namespace molvane::tdmv
