// frmScam5's uncertainty analysis: the menu of minimum and maximum cells (AutoFill,
// "Clear Table" and the AutoFill question run by the table workflow), the analysis
// itself (air_brakes_analysis.h) and its report, with the result pages of every run and
// the report sent to the document when asked.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <iterator>
#include <memory>
#include <utility>

#include "core/current_settings.h"
#include "core/helper_programs.h"
#include "core/number_format.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/units.h"
#include "forms/label_grid.h"
#include "forms/label_style.h"
#include "forms/table_workflow.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "trucks/air_brakes/air_brakes_window.h"

namespace molvane::abk {

namespace {

// The palette is copied, changed in its Button role alone and set back, so the button's other
// colours stay as they were. Without the auto-filled background a style may draw the button
// without the colour.
void SetButtonColour(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

// The summary's title item and the table's label arrays by what they hold.
constexpr int SummaryTitle = 0, VariableArray = 1, DifferenceArray = 4;
// The table's label arrays left to right on screen.
constexpr int ScreenArrays[] = {1, 6, 2, 3, 4, 5};
// Finds where a label array stands on screen by searching ScreenArrays: array 6 (nominal) is its
// second entry and gives column 1, while array 2 (value) gives column 2.
int ScreenColumnOf(int array) {
    for (int c = 0; c < 6; ++c)
        if (ScreenArrays[c] == array) return c;
    // An array that is not in the table, such as 0 (the summary line), has no screen column; TDA
    // relies on the -1 to answer with an empty text.
    return -1;
}

// Menu rows top to bottom: caption control, caption, tip, minimum and maximum cells,
// and the input the row varies.
struct MenuRow {
    int caption;
    const char *text, *tip;
    int minimum, maximum;
    // A pointer to member, so the constant table can name the field and each window reads it from
    // its own Case.
    Quantity AirBrakeCase::*nominal;
};
// The order here is the order on screen and also the row numbering of the table workflow, which
// counts from 1: its row 3 is MenuRows[2], the left friction. Both modes' rows are listed;
// ShowAnalysisMenu hides those that do not apply.
const MenuRow MenuRows[] = {
    {2, "Speed (I)", "Initial Speed Range", FdSpeedMin, FdSpeedMax, &AirBrakeCase::initialSpeed},
    {3, "Distance", "Distance Range", FdDistanceMin, FdDistanceMax, &AirBrakeCase::targetDistance},
    {1, "Left Surface (mu1) ", "Surface Friction Range", FdLeftMin, FdLeftMax, &AirBrakeCase::surfaceFrictionLeft},
    {6, "Right Surface (mu2)", "Surface Friction Range", FdRightMin, FdRightMax, &AirBrakeCase::surfaceFrictionRight},
    {4, "Temperature", "Temperature Range", FdTemperatureMin, FdTemperatureMax, &AirBrakeCase::startTemperature},
    {5, "Air Pressure", "Air Pressure Range", FdPressureMin, FdPressureMax, &AirBrakeCase::airPressure},
};
// Column heads of the menu (Label1) and the range head.
constexpr int VariableHead = 4, MinimumHead = 5, MaximumHead = 6, RangeHead = 39;
// Row captions (Label2) of the rows shown by mode and by the frictions.
constexpr int LeftFrictionCaption = 1, SpeedCaption = 2, DistanceCaption = 3, RightFrictionCaption = 6;

constexpr const char* NoDocumentMessage = "No Open Word/WordPad Document to receive Image.";

}  // namespace

// Builds both frames, the menu and the report, and binds the menu cells to their fields in Case.
// All buttons of both frames share one click handler, told apart by their index.
void frmScam5::buildAnalysis(QWidget* parent) {
    // ---- The menu --------------------------------------------------------------------
    auto* menu = Frame.add(AnalysisMenuFrame, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), parent));
    auto* box = new QVBoxLayout(menu);
    auto* grid = new QGridLayout;
    grid->addWidget(Label1.add(VariableHead, new QLabel(QStringLiteral("Variable"), menu)), 0, 0);
    grid->addWidget(Label1.add(MinimumHead, new QLabel(QStringLiteral("Minimum"), menu)), 0, 1);
    grid->addWidget(Label1.add(MaximumHead, new QLabel(QStringLiteral("Maximum"), menu)), 0, 2);
    std::vector<InputField> cells;
    int row = 1;
    for (const MenuRow& r : MenuRows) {
        QLabel* caption = Label2.add(r.caption, new QLabel(QString::fromLatin1(r.text), menu));
        caption->setToolTip(QString::fromLatin1(r.tip));
        grid->addWidget(caption, row, 0);
        // The first pass makes the minimum cell in grid column 1, the second the maximum cell in
        // column 2.
        for (int k = 0; k < 2; ++k) {
            const int index = k == 0 ? r.minimum : r.maximum;
            auto* cell = Label.add(index, new ValueLabel(menu));
            cell->setToolTip(QString::fromLatin1(r.tip));
            grid->addWidget(cell, row, 1 + k);
            // Every index in MenuRows must be a menu cell: for any other index AnalysisCellUnit
            // returns nullopt, which is dereferenced here unchecked, and AnalysisCellField returns
            // nullptr.
            cells.emplace_back(index, *AnalysisCellUnit(index), AnalysisCellField(Case, index), InputField::Kind::Cell);
        }
        ++row;
    }
    box->addLayout(grid);
    Frame5 = new QGroupBox(menu);
    auto* inner = new QGridLayout(Frame5);
    auto* clear = Command.add(AnalysisClearTable, new QPushButton(QStringLiteral("Clear Table"), Frame5));
    clear->setToolTip(QStringLiteral("Clears Table Input Variables "));
    SetButtonColour(clear, QColor(255, 0, 0));
    inner->addWidget(clear, 1, 0);
    inner->addWidget(Label1.add(RangeHead, new QLabel(QStringLiteral("Range (+/-)"), Frame5)), 0, 1);
    auto* range = Label.add(FdRangePercent, new ValueLabel(Frame5));
    // A hint at the accepted range, which stands until a percentage takes its place;
    // ShowAnalysisMenu writes one when the case holds it.
    range->setCaption(QStringLiteral("1-100"));
    range->setToolTip(QStringLiteral("Range Above and Below Baseline"));
    inner->addWidget(range, 1, 1);
    // The percentage is no minimum or maximum of an input, so it is bound apart from the rows
    // above: without a unit, to its own field, and as a Kept field rather than a Cell.
    cells.emplace_back(FdRangePercent, InputUnit::None, &Case.fdRangePercent, InputField::Kind::Kept);
    auto* fill = Command.add(AnalysisAutoFill, new QPushButton(QStringLiteral("AutoFill"), Frame5));
    fill->setToolTip(QStringLiteral("Sets Min/Max/Interval for all Variables based on Percentage"));
    SetButtonColour(fill, QColor(128, 255, 128));
    inner->addWidget(fill, 1, 2);
    box->addWidget(Frame5);
    Check1 = new QCheckBox(QStringLiteral("Send  data  to  document"), menu);
    Check1->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    box->addWidget(Check1);
    auto* buttons = new QHBoxLayout;
    auto* start = Command.add(AnalysisStart, new QPushButton(QStringLiteral("Finite Difference Analysis"), menu));
    start->setToolTip(QStringLiteral("Initiate Finite Difference Computations"));
    SetButtonColour(start, QColor(255, 128, 255));
    auto* cancel = Command.add(AnalysisCancel, new QPushButton(QStringLiteral("Cancel"), menu));
    cancel->setToolTip(QStringLiteral("Exit FDA Menu screen"));
    SetButtonColour(cancel, QColor(255, 255, 128));
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    // Twelve cells and the percentage are registered together. The table workflow described next
    // stores its values through these bindings, by the same indices.
    bindings().addInputFields(cells);
    describeTables();

    // ---- The report ------------------------------------------------------------------
    auto* report = Frame.add(AnalysisReportFrame, new QGroupBox(QStringLiteral("ZUDU/Z-ERI V Air Brake"), parent));
    auto* rbox = new QVBoxLayout(report);
    auto* summary = new QHBoxLayout;
    for (int i = 0; i <= 6; ++i) {
        auto* l = TDA0.add(i, new QLabel(report));
        // Items 1, 3 and 5 are set to the right so that each stands close to the item that follows
        // it.
        if (i == 1 || i == 3 || i == 5) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        summary->addWidget(l);
    }
    // The title is written once here: ClearAnalysisReport starts at item 2 and showAnalysis at
    // item 1, so neither touches it.
    TDA0(SummaryTitle)->setText(QStringLiteral("Finite Difference Analysis"));
    rbox->addLayout(summary);
    AnalysisGrid = new LabelGrid(AnalysisRows, 6, report);
    AnalysisGrid->setRowCount(AnalysisRows);
    for (int r = 0; r < AnalysisRows; ++r)
        for (int c = 0; c < 6; ++c)
            AnalysisGrid->label(r, c)->setAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    rbox->addWidget(AnalysisGrid);
    auto* foot = new QHBoxLayout;
    Picture3 = new QGroupBox(QStringLiteral("Computing"), report);
    auto* p3 = new QHBoxLayout(Picture3);
    // showSolvePanel fills these labels as first, first + 1 and first + 2, so the three slots must
    // stay consecutive and in this order.
    for (const auto& [slot, head] :
         {std::pair{AnalysisSolvePasses, "Iterations:"}, std::pair{AnalysisSolveSpeed, "Speed:"},
          std::pair{AnalysisSolveDistance, "Distance:"}}) {
        p3->addWidget(new QLabel(QString::fromLatin1(head), Picture3));
        p3->addWidget(SolvePanelValue.add(slot, new QLabel(Picture3)));
    }
    // Hidden until a run brings a solve, which happens only when the window computes for the
    // initial speed.
    Picture3->hide();
    foot->addWidget(Picture3);
    foot->addStretch();
    AnalysisPageNote = new QLabel(QStringLiteral("Page 1 of 1"), report);
    foot->addWidget(AnalysisPageNote);
    auto* back = Command.add(AnalysisReturn, new QPushButton(QStringLiteral("Return"), report));
    SetButtonColour(back, QColor(128, 255, 128));
    foot->addWidget(back);
    rbox->addLayout(foot);
    Command.onClick([this](int i) { Command_Click(i); });
}

// Tells the table workflow how this menu is laid out and how to reach its values. The callbacks
// capture the window, so the workflow must not outlive it; tables_ holds it as a member for that
// reason.
void frmScam5::describeTables() {
    TableDescription d;
    d.rows = int(std::size(MenuRows));
    // Rows count from 1 and columns from 0. Row 1 gives FdSpeedMin for column 0 and FdSpeedMax for
    // column 1; a further column gives -1, since this menu has no interval.
    d.cellAt = [](int row, int column) {
        const MenuRow& r = MenuRows[row - 1];
        return column == 0 ? r.minimum : column == 1 ? r.maximum : -1;
    };
    d.rangeIndex = FdRangePercent;
    d.intervalIndex = -1;
    d.limits.hasInterval = false;
    // The range is kept as typed, or as 100 where it had to become 100.
    d.keepsReplacedPercentages = true;
    // Each cell shows its number as AutoFill cuts it and keeps that number in its unit;
    // the question before the analysis compares those kept values, the hidden row of
    // the other mode included, and a blank cell never is AutoFill's (not even beside a
    // nominal of 0).
    d.autoFillKeepsShown = true;
    d.fdComparesKeptValues = true;
    // The right friction varies only as the user types its cells.
    d.autoFillSkips = [](int row) { return MenuRows[row - 1].caption == RightFrictionCaption; };
    d.autoFillLeavesSkippedRows = true;
    // Gives the baseline of a row twice: first as shown in the user's unit, then as kept in the
    // case. The minimum cell's unit serves the whole row, and an input left blank counts as 0.
    d.nominal = [this](int row) {
        const MenuRow& r = MenuRows[row - 1];
        const double kept = (Case.*r.nominal).or0();
        return std::pair{ShownInUnit(*AnalysisCellUnit(r.minimum), kept, currentSettings()), kept};
    };
    d.store = [this](int index, double value) { bindings().storeBound(index, value); };
    tables_ = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// Reads a report text by array and item, where array 0 is the summary line and the others are
// table columns with the item as row. TDA(6, 3) reads row 3 of screen column 1. A missing label,
// an unknown array or a row outside the table gives an empty text.
QString frmScam5::TDA(int array, int item) const {
    if (array == 0) return TDA0(item) ? TDA0(item)->text() : QString();
    const int c = ScreenColumnOf(array);
    if (c < 0 || item < 0 || item >= AnalysisRows) return {};
    return AnalysisGrid->cell(item, c);
}

void frmScam5::ShowAnalysisMenu() {
    Frame(AnalysisMenuFrame)->show();
    Frame(BrakeGridFrame)->hide();
    Frame3->hide();
    Frame(MatrixFrame)->hide();
    // A blank friction compares as 0, so a blank beside a typed 0 counts as equal.
    const bool differ = Case.surfaceFrictionLeft.or0() != Case.surfaceFrictionRight.or0();
    Label2(LeftFrictionCaption)
        ->setText(differ ? QStringLiteral("Left Surface (mu1)") : QStringLiteral("Surface (mu)"));
    // The result of the computation cannot be varied as an input: the speed row shows while the
    // distance is computed, the distance row while the speed is. With equal frictions four rows
    // remain. Hidden cells keep their values.
    for (const MenuRow& r : MenuRows) {
        bool shown = true;
        if (r.caption == RightFrictionCaption) shown = differ;
        if (r.caption == SpeedCaption) shown = !Case.computeForInitialSpeed;
        if (r.caption == DistanceCaption) shown = Case.computeForInitialSpeed;
        Label2(r.caption)->setVisible(shown);
        Label(r.minimum)->setVisible(shown);
        Label(r.maximum)->setVisible(shown);
    }
    if (Case.fdRangePercent.given())
        bindings().setBound(FdRangePercent, Case.fdRangePercent,
                            TrimmedNumberText(Case.fdRangePercent.or0(), currentSettings()));
    // The left friction row is hidden in neither mode, so its minimum cell is a valid place to
    // start.
    Label_Click(FdLeftMin);
}

void frmScam5::Command_Click(int index) {
    switch (index) {
        case AnalysisCancel:
            Frame(AnalysisMenuFrame)->hide();
            Frame(BrakeGridFrame)->show();
            Frame3->show();
            Label_Click(SurfaceLeftInput);
            break;
        case AnalysisReturn:
            Frame(AnalysisReportFrame)->hide();
            Frame(BrakeGridFrame)->show();
            Option5_Click(ResultReturn);
            break;
        // The cells then show their kept values as a re-display does.
        case AnalysisClearTable:
            tables_->clearTable();
            bindings().showInputsInUnits();
            break;
        case AnalysisAutoFill:
            tables_->autoFill();
            bindings().showInputsInUnits();
            break;
        case AnalysisStart: {
            // A refusal leaves the menu open with nothing run and no panel changed.
            if (!tables_->confirmTableValues()) return;
            // The document is made ready before the panels change, so when that fails the user is
            // still on the menu, with the box cleared, and can start again without output.
            if (Check1->isChecked()) {
                const bool goOn = BeginReportOutput();
                activateWindow();
                if (!goOn) {
                    Check1->setChecked(false);
                    return;
                }
            }
            hideAllPanels();
            Frame(AnalysisReportFrame)->show();
            // HoldResultTables must be set before the first run and is released right after the
            // last, so it covers the whole analysis, including the ways it ends early.
            ShowFinalValues = PrematureStopNotice = HoldResultTables = true;
            RunFiniteDifferenceAnalysis();
            HoldResultTables = false;
            fitToPageAlone();
            break;
        }
        default:
            break;
    }
}

// Empties the summary from item 2 and the whole table. Bold is taken off too, because showAnalysis
// sets it on single cells and setting a new text does not reset it.
void frmScam5::ClearAnalysisReport() {
    for (int i = 2; i <= 6; ++i) TDA0(i)->clear();
    for (int r = 0; r < AnalysisRows; ++r)
        for (int col = 0; col < 6; ++col) {
            AnalysisGrid->setCell(r, col, {});
            SetLabelBold(AnalysisGrid->label(r, col), false);
        }
}

// Serves both the heads shown while the runs are made and the finished report, so it writes every
// table cell, blank ones included.
void frmScam5::showAnalysis(const BrakeAnalysis& a) {
    Frame(AnalysisReportFrame)->setTitle(a.title);
    for (int i = 1; i <= 6; ++i) TDA0(i)->setText(a.summary[std::size_t(i)]);
    // Arrays 1 to 6 all appear in ScreenArrays, so the column is never -1 here. Array 0 of the
    // table is not shown.
    for (int array = 1; array <= 6; ++array)
        for (int r = 0; r < AnalysisRows; ++r)
            AnalysisGrid->setCell(r, ScreenColumnOf(array), a.table[std::size_t(array)][std::size_t(r)]);
    SetLabelBold(AnalysisGrid->label(0, ScreenColumnOf(DifferenceArray)), true);
    SetLabelBold(AnalysisGrid->label(14, ScreenColumnOf(VariableArray)), true);
    SetLabelBold(AnalysisGrid->label(14, ScreenColumnOf(DifferenceArray)), true);
    SetLabelBold(AnalysisGrid->label(15, ScreenColumnOf(DifferenceArray)), true);
}

// The analysis and the window's own solve have separate panels with the same three values; the
// panel passed in decides which slots are written. Speed and distance come in internal units and
// are converted for display.
void frmScam5::showSolvePanel(QGroupBox* panel, int passes, double speed, double distance) {
    const Settings& s = currentSettings();
    const int first = panel == Picture3 ? AnalysisSolvePasses : SolvePasses;
    SolvePanelValue(first)->setText(QStringLiteral(" ") + QString::number(passes));
    SolvePanelValue(first + 1)->setText(TrimmedNumberText(FmtSpeedPrimary(speed, s).display, s));
    SolvePanelValue(first + 2)->setText(TrimmedNumberText(FmtLengthFt(distance, s).display, s));
    panel->show();
}

// Returns true only when every page was delivered. The report is hidden while the result pages are
// captured and is back on show before the next run.
bool frmScam5::sendAnalysisRunPages(const BrakeSimulation& run) {
    // The run's result pages, as many as the wheels fill, then the report again.
    LastRun = run;
    Frame(AnalysisReportFrame)->hide();
    Case.gridPage = 0;
    ShowResultTables();
    ImageHolder capture;
    bool delivered = SendPictureToDocument(capture);
    activateWindow();
    // k counts the wheels already shown, so another page is made only while some remain. If a page
    // held 10 wheels, 18 wheels would give one further page and 10 wheels none.
    for (int k = RowsPerPage; k < MaxWheels && k < Case.wheelCount; k += RowsPerPage) {
        Option5_Click(ResultNextPage);
        // The sending stands before the &&, so a later page is still sent after an earlier one
        // failed, and the failure is still remembered.
        delivered = SendPictureToDocument(capture) && delivered;
        activateWindow();
    }
    // Back to the first page, so the next run, or the user, does not start on the last page shown
    // here.
    Case.gridPage = 0;
    Frame(ResultFrame)->hide();
    Frame(AnalysisReportFrame)->show();
    return delivered;
}

// Shows the heads, makes the runs and then shows the finished report. There are two early ends: no
// nominal value to start from, and a nominal run whose pages could not be delivered.
void frmScam5::RunFiniteDifferenceAnalysis() {
    const Settings& s = currentSettings();
    if (TextS) TextS->hide();
    AnalysisPageNote->setText(QStringLiteral("Page 1 of 1"));
    Frame(AnalysisMenuFrame)->hide();
    ClearAnalysisReport();
    Picture3->hide();
    showAnalysis(AnalysisReportHeads(Case, s));
    // Lets the standby texts be drawn before the runs occupy the program.
    programServices().yieldEvents();
    // Read once, so a change of the box during the runs does not alter what is sent.
    const bool send = Check1->isChecked();
    // Hears of each run. Returning true lets the analysis go on, so a run that sends nothing
    // returns true, and so does a varied run (input 0 or above) whose pages failed.
    const auto seen = [this, send](const AnalysisRun& run) {
        if (run.solve) showSolvePanel(Picture3, run.solve->passes, run.solve->initialSpeed, run.solve->distance);
        // Document output only while the report is on show ("Return" during the runs
        // leaves the rest out).
        if (!send || !run.sim || Frame(AnalysisReportFrame)->isHidden()) return true;
        // Only the nominal run's pages stop the analysis when they cannot be delivered.
        return sendAnalysisRunPages(*run.sim) || run.input >= 0;
    };
    Analysis = RunBrakeAnalysis(Case, chart(), runOptions(Case.matrixOff), s, seen);
    // Nothing was run for want of a nominal speed or distance, so the user goes back to the inputs
    // to fill it in.
    if (!Analysis.made) {
        Frame(AnalysisReportFrame)->hide();
        showInputPage();
        return;
    }
    // The analysis was ended at its nominal run, so there is no result to report: the window
    // leaves the report and says why, if there is a prompter to say it.
    if (Analysis.stopped && !Analysis.fd.nominalSolved) {
        Check1->setChecked(false);
        Option5_Click(ResultReturn);
        if (currentPrompter())
            currentPrompter()->message({programTitle() + QStringLiteral(" Image Transfer"),
                                        QString::fromLatin1(NoDocumentMessage), MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    // Replaces the standby texts with the results, including after "Return", when the frame is
    // hidden.
    showAnalysis(Analysis);
    // The report goes to the document last, after the pages of the runs, and is left out if the
    // user has left it.
    if (send && !Frame(AnalysisReportFrame)->isHidden()) {
        ImageHolder capture;
        SendPictureToDocument(capture);
        activateWindow();
    }
    // Sending holds for one analysis; the user has to tick the box again for the next.
    Check1->setChecked(false);
}

void frmScam5::ArticleCommand() {
    OpenUrl(MakerPage(QStringLiteral("BrakeForceUpdatedArticle.pdf")));
    programServices().yieldEvents();
}

}  // namespace molvane::abk
