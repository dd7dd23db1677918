// The motion-analysis data screen: its table laid out, the data pass that fills it and
// the output files it writes.
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/table_output.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "timedistance/motion_analysis/motion_analysis_controls.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"

namespace molvane::man {

namespace {

// Several columns share a heading (four are "Dist"), so a column is known by its position alone:
// the entries must stand in the order in which the page's cells are filled.
const char* const DataHeads[DataColumns] = {"#",    "Dist", "Dist", "Dist", "Dist",  "Offset", "Time",
                                            "Time", "VSA",  "LR",   "LF",   "RF",    "RR",     "f(T)",
                                            "LR",   "LF",   "RF",   "RR",   "Speed", "Speed"};

}  // namespace

// Creates the labels once; BuildDataScreen later changes only their text. DataCells keeps the
// values in rows 0 to PhasesPerPage and the headings in the extra row PhasesPerPage + 1, although
// the grid shows the headings on top. Value row r therefore stands in grid row r + 1.
void frmManalysis::layOutDataScreen(QWidget* frame) {
    auto* v = new QVBoxLayout(frame);
    auto* table = new QWidget(frame);
    auto* g = new QGridLayout(table);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    for (int c = 0; c < DataColumns; ++c) {
        auto* head = new QLabel(QString::fromLatin1(DataHeads[c]), table);
        head->setAlignment(Qt::AlignRight);
        DataCells[PhasesPerPage + 1][std::size_t(c)] = head;
        g->addWidget(head, 0, c);
        for (int r = 0; r <= PhasesPerPage; ++r) {
            auto* cell = new QLabel(table);
            cell->setAlignment(Qt::AlignRight);
            // Holds an empty column open at the width of a typical long value, so that the table
            // keeps its shape from page to page.
            cell->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-8888.88")));
            DataCells[std::size_t(r)][std::size_t(c)] = cell;
            g->addWidget(cell, r + 1, c);
        }
    }
    v->addWidget(table);
    auto* buttons = new QHBoxLayout;
    Label33 = new QLabel(QStringLiteral("Page 1 of 1"), frame);
    buttons->addWidget(Label33);
    const char* captions[] = {"Animation", "Return", "Previous Page", "Next Page"};
    // The button indices start at 1 (AnimateDataButton to NextPageButton), the captions at 0.
    for (int i = 1; i <= 4; ++i)
        buttons->addWidget(Option5.add(i, new QPushButton(QString::fromLatin1(captions[i - 1]))));
    v->addLayout(buttons);
}

// ---- The data pass and the data screen ---------------------------------------------------------

void frmManalysis::RunDataPass() {
    // The pass is kept whole: the screen and the output files both read LastPass, so they show the
    // same run.
    LastPass = SolveMotion(Case, currentSettings()).pass;
    InitialSpeed = LastPass.InitialSpeed;
    Extents = {LastPass.MaxDistance, LastPass.MaxOffset, LastPass.MaxHeight};
    AnimationPhase = Case.countInForce() + 1;  // the next animation step starts a new run
    noteStandstill(true);
}

// The order matters: the pass runs before the page is built from it, and the files are written
// last from the same pass.
void frmManalysis::BuildDataScreen() {
    // The data screen takes the window over: the animation stops.
    keepInputViewSize();
    StopAnimationTimer();
    findChild<QWidget*>(QStringLiteral("animationColumn"))->hide();
    findChild<QWidget*>(QStringLiteral("largeAnimation"))->hide();
    // Relies on CommonFrame to CommandFrame being consecutive indices, 1 to 4.
    for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->hide();
    Frame(OptionsFrame)->hide();
    Frame(DataFrame)->show();
    Option5(PreviousPageButton)->setVisible(Case.countInForce() > PhasesPerPage);
    Option5(NextPageButton)->setVisible(Case.countInForce() > PhasesPerPage);
    RunDataPass();
    const DataScreenPage page = BuildDataScreenPage(LastPass, DataPage, currentSettings());
    // The page handed back may differ from the one asked for; storing it keeps DataPage in step
    // with the caption and the cells.
    DataPage = page.page;
    Label33->setText(page.caption);
    // Writes each value cell, so no text of a fuller page stays behind on a shorter one.
    for (int r = 0; r <= PhasesPerPage; ++r)
        for (int col = 0; col < DataColumns; ++col)
            DataCells[std::size_t(r)][std::size_t(col)]->setText(page.cells[std::size_t(r)][std::size_t(col)]);
    writeOutputFiles();
}

// Samples LastPass without solving again, so RunDataPass must have run for the present case.
void frmManalysis::writeOutputFiles() {
    if (!computeFlags().OutputFilesOn) return;
    const double start = KeyTime.or0();
    // A clock that has been set takes precedence over the system time.
    const QDateTime now = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
    const TableOutputResult r =
        WriteTableOutputFiles(MotionOutputFiles(SampleTrack(PassCase(), LastPass, start), currentSettings(), now), true,
                              programPaths().ProgramFolder);
    // A failure with no prompter set takes the else branch too, and is told on the message line.
    if (!r.failed.isEmpty() && currentPrompter())
        currentPrompter()->message(
            {programTitle(), r.messages.join(QLatin1Char('\n')), MsgIcon::Error, MsgButtons::Ok, 0});
    else
        sayOnMessageLine(OutputFilesSaid(r, programPaths().ProgramFolder));
}

}  // namespace molvane::man
