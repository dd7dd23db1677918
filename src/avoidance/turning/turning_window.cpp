/*
 * Runs the turning window: it builds the inputs, the result panels, the finite-difference menu and
 * report and the comparison of methods, and carries a changed input through to what is shown. The
 * form bindings tie cells to fields of Case and Result by address, so solve() overwrites Result in
 * place, after which the panels and the friction warning follow it. Command_Click is the hub for
 * the pages and, except for the range hand-over, first returns to the input view. Comparison,
 * report and animation take their nominal inputs from Result, so they work on the last
 * computation.
 */
#include "avoidance/turning/turning_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "avoidance/common/avoidance_graph_view.h"
#include "avoidance/turning/turning_file.h"
#include "avoidance/turning/turning_graph.h"
#include "avoidance/turning/turning_uncertainty.h"
#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/bar_value.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/message_line.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_workflow.h"
#include "statistics/range/range_file.h"

namespace molvane::cam {

namespace {

// The window's panels: Frame(i), and the result panels Frame2(i).
enum Panel { ComparisonPage = 0, InputPanel, OutputPanel, ResultPanels, CommandPanel, MenuPanel, ReportPage };
enum ResultPanel { StopReachPanel = 1, TurnPanel, LaneChangePanel, BrakedTurnPanel, BrakedLaneChangePanel };
// The numbers index one button array shared by the command panel, the menu, the report page and
// the comparison page, so each number may stand for one button only, although the buttons sit on
// different pages.
enum Command {
    ReturnCommand = 0,
    CompareCommand,
    OpenCommand,
    SaveCommand,
    AnimationCommand,
    MenuCommand,
    CancelCommand,
    ReportCommand,
    MenuReturnCommand,
    RangeCommand,
    ClearTableCommand,
    AutoFillCommand
};
constexpr int AutoCyclerCommand = 0;  // CommandTA
// Option1: the report's manoeuvre.
enum ManeuverOption { TurnOption = 0, LaneChangeOption = 1 };
// Label2: the menu's row captions from the first.
enum MenuRowCaption { SpeedRowCaption = 2, DistanceXRowCaption = 3 };

// The inputs re-displayed as typed in the unit on show (".7", "73.3333").
template <InputUnit unit>
QString AsTyped(double kept, const Settings& s) {
    return InputDisplayText(ShownInUnit(unit, kept, s));
}
QString PlainNumber(double v, const Settings&) { return NumberText(v).trimmed(); }

// One input row: field points into TurningCase and is joined to Case when the row is built, kind
// chooses the unit conversion, and unit is fixed text put beside the cell where the table gives
// one.
struct InputText {
    Input index;
    Quantity TurningCase::*field;
    const char *caption, *unit, *tip;
    InputUnit kind;
    ShowFormat format;
};
// Top to bottom: Distance (X) and the speed it replaces, then the rest.
const InputText Inputs[] = {
    {DistanceXInput, &TurningCase::distanceX, "Distance (X)", "",
     "Distance ahead at which the Lateral Distance is cleared", InputUnit::Length, AsTyped<InputUnit::Length>},
    {SpeedInput, &TurningCase::speed, "Speed (Initial) ", "", "", InputUnit::Speed, AsTyped<InputUnit::Speed>},
    {MuInput, &TurningCase::mu, "Mu", "Surface", "Deceleration Factor", InputUnit::None, AsTyped<InputUnit::None>},
    {TestGradeInput, &TurningCase::testGrade, "Grade", "      Test", "", InputUnit::None, AsTyped<InputUnit::None>},
    {SceneGradeInput, &TurningCase::sceneGrade, "Grade", "Scene", "", InputUnit::None, AsTyped<InputUnit::None>},
    {ReactionTimeInput, &TurningCase::reactionTime, "Time (Tr)", "seconds", "", InputUnit::None,
     AsTyped<InputUnit::None>},
    {LateralAccelInput, &TurningCase::lateralAccel, "Acceleration (Lat)", "g", "", InputUnit::None,
     AsTyped<InputUnit::None>},
    {LateralDistanceInput, &TurningCase::lateralDistance, "Lateral Distance", "", "", InputUnit::Length,
     AsTyped<InputUnit::Length>},
    {BrakingInTurnInput, &TurningCase::brakingInTurn, "Braking in Turn", "%", "", InputUnit::None,
     AsTyped<InputUnit::None>},
};

// The four quantities the report varies: the input, its Minimum and Maximum cells,
// the unit they are typed in and the row caption of the menu.
struct LimitRow {
    int input, minCell, maxCell;
    InputUnit unit;
    ShowFormat format;
    const char* caption;
};
// The order must be that of UncertaintyInput, because the report uses the same k here, in the
// limits and in the result rows. The cells run in pairs from FirstLimitInput, which also places
// them in Case.limits: Distance (X) has k = 2, so its cells are FirstLimitInput + 4 and + 5 and
// its limits are elements 4 and 5.
constexpr LimitRow LimitRows[UncertaintyInputCount] = {
    {LateralAccelInput, FirstLimitInput, FirstLimitInput + 1, InputUnit::None, AsTyped<InputUnit::None>,
     "Acceleration (Lat)"},
    {SpeedInput, FirstLimitInput + 2, FirstLimitInput + 3, InputUnit::Speed, AsTyped<InputUnit::Speed>,
     "Initial Speed"},
    {DistanceXInput, FirstLimitInput + 4, FirstLimitInput + 5, InputUnit::Length, AsTyped<InputUnit::Length>,
     "Distance (X)"},
    {LateralDistanceInput, FirstLimitInput + 6, LastLimitInput, InputUnit::Length, AsTyped<InputUnit::Length>,
     "Lateral Distance"},
};

// The range percent read as the menu reads it (no interval cell).
constexpr ToleranceLimits RangeLimits{100, 200, false, false};

using O = TurningOutputs;
// The output table in its order on the page: the label, its result and format, and
// the caption beside it.
const struct {
    // The index in Dataout, which need not follow the order on the page. One result may fill
    // several rows: dragFactor stands in row 6 as a number and in rows 7 and 8 as a rate, in the
    // primary and the secondary format.
    int label;
    Quantity O::*result;
    ShowFormat format;
    const char* caption;
} OutputRows[] = {
    {1, &O::mu, shows::Number, "Mu (Surface):"},
    {2, &O::testGrade, shows::Number, "Grade (Test):"},
    {3, &O::levelFactor, shows::Number, "f (Level):"},
    {4, &O::sceneGrade, shows::Number, "Grade (Scene):"},
    {5, &O::brakingInTurn, shows::Number, "Brakes in Turn (%):"},
    {6, &O::dragFactor, shows::Number, "f (Drag):"},
    {7, &O::dragFactor, shows::AccelPrimary, "Rate:"},
    {8, &O::dragFactor, shows::AccelSecondary, "Rate:"},
    {9, &O::reactionDistance, shows::Length, "Distance (Dr):"},
    {0, &O::stopDistance, shows::Length, "Distance (Stop):"},
    {10, &O::totalDistance, shows::Length, "Distance (Total):"},
    {11, &O::reactionTime, shows::Seconds, "Time (Tr):"},
    {17, &O::stopTime, shows::Seconds, "Time (Stop):"},
    {12, &O::totalTime, shows::Seconds, "Time (Total):"},
    {13, &O::speed, shows::SpeedPrimary, "Speed (Initial):"},
    {14, &O::speed, shows::SpeedSecondary, "Speed (Initial):"},
    {15, &O::lateralAccel, shows::Number, "Lat. Acceleration:"},
    {16, &O::lateralDistance, shows::Length, "Lat. Distance:"},
};

// A steering panel's rows from its first label (Labela), top to bottom.
const struct {
    // A row's position in this table is added to TurnRows or LaneChangeRows to give its Labela
    // index. With ten rows the turn takes 21 to 30 and the lane change 31 to 40, so an eleventh
    // row would run into the lane change's first.
    Quantity ArcRows::*result;
    ShowFormat format;
    const char* caption;
} ArcRowTexts[] = {
    {&ArcRows::distanceX, shows::Length, "Distance(X):"},
    {&ArcRows::hypotenuse, shows::Length, "Hypotenuse:"},
    {&ArcRows::angle, shows::Degrees, "Angle:"},
    {&ArcRows::radius, shows::Length, "Radius:"},
    {&ArcRows::arcLength, shows::Length, "Distance:"},
    {&ArcRows::time, shows::Seconds, "Time:"},
    {&ArcRows::criticalDistance, shows::Length, "Distance(X):"},
    {&ArcRows::criticalTime, shows::Seconds, "Time:"},
    {&ArcRows::criticalSpeed, shows::SpeedPrimary, "Speed:"},
    {&ArcRows::criticalSpeed, shows::SpeedSecondary, "Speed:"},
};
// Labela: the first rows of the turn and lane-change panels, the stop-distance reach,
// and the braked panels' rows (turn, then lane change, in each pair).
constexpr int TurnRows = 21, LaneChangeRows = 31, ArcHeadRow = 2, CriticalHeadRow = 6;
// Together with the braked rows these fill Labela 0 to 9 without overlap: the distances take 0 and
// 1, the lane-change reach 2, the times 3 and 4, the speeds 5 to 8 and the turn reach 9.
constexpr int MaxLateralTurnRow = 9, MaxLateralLaneChangeRow = 2;
constexpr int BrakedDistanceRow = 0, BrakedTimeRow = 3, BrakedSpeedRow = 5;

// The report grid: the Variable rows of each quantity's High and Low evaluation, the
// rows of the averages, the sums and the root, and its summary lines (TDA0).
constexpr int HighRow[UncertaintyInputCount] = {1, 4, 6, 9}, LowRow[UncertaintyInputCount] = {2, 5, 7, 10};
// The averages take four rows from AverageRow, 11 to 14, in the value column, while the sum and
// the root stand in rows 13 and 15 of the last column. Row 13 serves both because the columns
// differ. ReportRows is the last row index, not a count: with the head there are 16 rows.
constexpr int HeadRow = 0, AverageRow = 11, SumRow = 13, RootRow = 15, ReportRows = 15;
enum SummaryLine { ReportTitle = 0, ManeuverLine, NominalHead = 3, NominalText, UncertaintyHead, UncertaintyText };

// The unit label ("  ft", "  f/s") of a display routine's text.
QString UnitLabel(const Shown& shown) {
    // The label is what stands from the first double space on, spaces included, so "0.00  ft"
    // gives "  ft". A text without a double space gives an empty label.
    const int at = shown.text.indexOf(QStringLiteral("  "));
    return at < 0 ? QString() : shown.text.mid(at);
}

}  // namespace

frmTDCam::frmTDCam(QWidget* parent) : ManeuverWindow(parent) {
    setCaption(QStringLiteral("Turning Maneuvers"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDCam::~frmTDCam() = default;

// ---- Building ----------------------------------------------------------------------------------

void frmTDCam::build() {
    // Each page is built before its frame is added to the layout, since Frame(i) can only return
    // what a build call has registered. The menu, report and comparison pages are hidden at once:
    // they stand in place of the input view and come up by command.
    const auto [root, left, right] = TwoColumns(this);
    buildInputs(this);
    buildResults(this);
    left->addWidget(Frame(InputPanel));
    left->addWidget(Frame(OutputPanel));
    // The commands stand above the results, so the results appearing move none of them.
    right->addWidget(addCommandFrame(CommandPanel, Command,
                                     {{CompareCommand, QStringLiteral("Compare Formulae*")},
                                      {OpenCommand, QStringLiteral("Open .CAM File")},
                                      {SaveCommand, QStringLiteral("Save .CAM File")},
                                      {AnimationCommand, QStringLiteral("Animation")},
                                      {MenuCommand, QStringLiteral("Finite Difference Analysis")}}));
    Command(CompareCommand)->setToolTip(QStringLiteral("Compares the turn-away distances of six methods"));
    right->addWidget(Frame(ResultPanels));
    right->addStretch();
    buildMenu(this);
    describeTables();
    root->addWidget(Frame(MenuPanel));
    Frame(MenuPanel)->hide();
    buildReportPage(this);
    root->addWidget(Frame(ReportPage));
    Frame(ReportPage)->hide();
    buildComparisonPage(this);
    root->addWidget(Frame(ComparisonPage));
    Frame(ComparisonPage)->hide();

    // The arrays collect buttons from several pages, so the handlers are attached after the last
    // page is built. The options checked during building therefore run no handler.
    Command.onClick([this](int i) { Command_Click(i); });
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    // These four make up the input view. The other three pages are not in the list, which is why
    // HideAllFrames and Form_Resize hide them in this class.
    setInputViewFrames({Frame(InputPanel), Frame(OutputPanel), Frame(ResultPanels), Frame(CommandPanel)});
    graph_ = std::make_unique<AvoidanceGraphView>(this, Picture1);
}

// Registers each row of Inputs with the bindings, giving it the address of its field in Case. Case
// must therefore stay the same object while the window lives: a file or a command changes its
// fields, or assigns to it, but cannot put another in its place.
void frmTDCam::buildInputs(QWidget* parent) {
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Collision Avoidance - Turn"), parent)));
    for (const InputText& r : Inputs) {
        const InputRow row =
            bindings().addInput(in, {r.index, r.kind, &(Case.*r.field), InputField::Kind::Input, r.format},
                                QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        if (*r.unit) row.unit->setText(QString::fromLatin1(r.unit));
        if (r.index == MuInput) row.caption->setToolTip(QStringLiteral("Required"));
        if (r.index == MuInput || r.index == LateralAccelInput) addPickUp(in, Option3, r.index);
        if (r.index == DistanceXInput) in.text(QStringLiteral("or         (Enter 0 to Change)"));
    }
    // The two grades share a caption under their column heads: a reason names which.
    bindings().nameInput(TestGradeInput, QStringLiteral("Test Grade"));
    bindings().nameInput(SceneGradeInput, QStringLiteral("Scene Grade"));
}

void frmTDCam::buildResults(QWidget* parent) {
    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), parent)));
    // The bindings get addresses inside Result.shown, so a new computation has to be assigned to
    // Result, as solve() does; the rows then find the new values in the same places.
    for (const auto& o : OutputRows)
        bindings().addOutput(out, Dataout, o.label, &(Result.shown.*o.result), o.format,
                             QString::fromLatin1(o.caption));
    MessageLine = out.text(QString());
    MessageLine->setObjectName(QStringLiteral("MessageLine"));
    MessageLine->setWordWrap(true);
    MessageLine->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // The friction warning keeps the two lines it takes from the start, so its coming
    // with the first results moves nothing and grows no window.
    KeepRoomForLines(MessageLine, 2);
    KeepMessageLineRoom(MessageLine);

    auto* results = Frame.add(ResultPanels, new QGroupBox(parent));
    // Turn beside lane change, the stop-distance reach across, the braked manoeuvres
    // beside each other.
    auto* rl = new QGridLayout(results);
    for (const ResultPanel f : {TurnPanel, LaneChangePanel}) {
        const bool turn = f == TurnPanel;
        GridBuilder p(Frame2.add(f, new QGroupBox(results)));
        ArcRows& rows = turn ? Result.shown.turn : Result.shown.laneChange;
        for (int k = 0; k < int(std::size(ArcRowTexts)); ++k) {
            if (k == ArcHeadRow) p.text(turn ? QStringLiteral("Arc") : QStringLiteral("Combined Arcs"));
            if (k == CriticalHeadRow) p.text(QStringLiteral("Critical Turnaway"));
            bindings().addOutput(p, Labela, (turn ? TurnRows : LaneChangeRows) + k, &(rows.*ArcRowTexts[k].result),
                                 ArcRowTexts[k].format, QString::fromLatin1(ArcRowTexts[k].caption));
        }
        rl->addWidget(Frame2(f), 0, turn ? 0 : 1);
    }
    {
        GridBuilder p(Frame2.add(StopReachPanel, new QGroupBox(QStringLiteral("From Stop Distance (Dss)"), results)));
        bindings().addOutput(p, Labela, MaxLateralTurnRow, &Result.shown.maxLateralTurn, shows::Length,
                             QStringLiteral("Maximum Lateral Distance (Turn):"));
        bindings().addOutput(p, Labela, MaxLateralLaneChangeRow, &Result.shown.maxLateralLaneChange, shows::Length,
                             QStringLiteral("Maximum Lateral Distance (Lane Change):"));
        rl->addWidget(Frame2(StopReachPanel), 1, 0, 1, 2);
    }
    for (const ResultPanel f : {BrakedTurnPanel, BrakedLaneChangePanel}) {
        const bool turn = f == BrakedTurnPanel;
        GridBuilder p(Frame2.add(
            f,
            new QGroupBox(turn ? QStringLiteral("Braking (Turn)") : QStringLiteral("Braking (Lane Change)"), results)));
        BrakedRows& rows = turn ? Result.shown.brakedTurn : Result.shown.brakedLaneChange;
        // k is 0 for the turn and 1 for the lane change. Distance and time take one label each, so
        // they step by k; the speed is shown in two units and steps by 2 k, which gives 5 and 6
        // for the turn, 7 and 8 for the lane change.
        const int k = turn ? 0 : 1;
        bindings().addOutput(p, Labela, BrakedDistanceRow + k, &rows.distance, shows::Length,
                             QStringLiteral("Distance:"));
        bindings().addOutput(p, Labela, BrakedTimeRow + k, &rows.time, shows::Seconds, QStringLiteral("Time:"));
        bindings().addOutput(p, Labela, BrakedSpeedRow + 2 * k, &rows.endSpeed, shows::SpeedPrimary,
                             QStringLiteral("Speed:"));
        bindings().addOutput(p, Labela, BrakedSpeedRow + 2 * k + 1, &rows.endSpeed, shows::SpeedSecondary,
                             QStringLiteral("Speed:"));
        rl->addWidget(Frame2(f), 2, k);
        // The braked manoeuvres keep their room while a case brakes in no turn: a
        // percentage typed moves nothing and grows no window.
        KeepRoomWhenHidden(Frame2(f));
        Frame2(f)->hide();
    }
    // Beside the inputs the results keep their room until the inputs form them, so the
    // window opens with the room they take (showResultPanels).
    KeepRoomWhenHidden(results);
    results->hide();
    // The sizes; the grades and the factors formed from them are signed, and so are the
    // forward runs (below 0 where the path radius is shorter than the lateral distance)
    // and the lateral distance shown as typed.
    bindings().declareMagnitudes(Dataout, {0, 1, 5, 9, 10, 11, 12, 13, 14, 15, 17});
    for (const int first : {TurnRows, LaneChangeRows})
        bindings().declareMagnitudes(
            Labela, {first + 1, first + 3, first + 4, first + 5, first + 6, first + 7, first + 8, first + 9});
    bindings().declareMagnitudes(
        Labela, {MaxLateralTurnRow, MaxLateralLaneChangeRow, BrakedDistanceRow, BrakedDistanceRow + 1, BrakedTimeRow,
                 BrakedTimeRow + 1, BrakedSpeedRow, BrakedSpeedRow + 1, BrakedSpeedRow + 2, BrakedSpeedRow + 3});
}

void frmTDCam::buildMenu(QWidget* parent) {
    auto* menu = Frame.add(MenuPanel, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), parent));
    auto* ml = new QVBoxLayout(menu);
    auto* cells = new QWidget(menu);
    auto* grid = new QGridLayout(cells);
    QStringList captions;
    for (const LimitRow& r : LimitRows) captions << QString::fromLatin1(r.caption);
    const std::vector<QLabel*> rowCaptions = AddMinMaxCellsOnGrid(*grid, *this, captions, FirstLimitInput, false);
    int row = 1;
    for (const LimitRow& r : LimitRows) {
        // Label2 counts the rows from 1, which makes the speed caption 2 and the Distance (X)
        // caption 3, the numbers solve() enables and disables.
        Label2.add(row, rowCaptions[size_t(row - 1)]);
        // A cell's place in Case.limits is its input index less FirstLimitInput, so minimum and
        // maximum alternate: 0 and 1 for the acceleration, 2 and 3 for the speed.
        for (int cell : {r.minCell, r.maxCell})
            bindings().addInputFields(
                {{cell, r.unit, &Case.limits[size_t(cell - FirstLimitInput)], InputField::Kind::Cell, r.format}});
        auto* unit = new QLabel(r.unit == InputUnit::None ? QStringLiteral("g") : QString(), cells);
        grid->addWidget(unit, row, 3);
        bindings().addUnitLabel(unit, r.unit);
        ++row;
    }
    ml->addWidget(cells);

    auto* fill = new QGroupBox(menu);
    GridBuilder f(fill);
    const InputRow range = bindings().addInput(
        f, {RangePercentInput, InputUnit::None, &Case.rangePercent, InputField::Kind::Kept, PlainNumber},
        QStringLiteral("Range (+/-)"), QStringLiteral("1-100"));
    range.unit->setText(QStringLiteral("%"));
    f.button(Command, AutoFillCommand, QStringLiteral("AutoFill"));
    f.button(Command, ClearTableCommand, QStringLiteral("Clear Table"));
    ml->addWidget(fill);

    Frame3 = new QGroupBox(menu);
    GridBuilder m(Frame3);
    m.options(Option1, {{TurnOption, QStringLiteral("Turn")}, {LaneChangeOption, QStringLiteral("Lane Change")}});
    Option1(TurnOption)->setChecked(true);
    ml->addWidget(Frame3);
    Frame4 = new QGroupBox(menu);
    GridBuilder a(Frame4);
    // Option2: the methods numbered from 1 in table order.
    GridBuilder::OptionItems authors;
    // Button a0 + 1 stands for Author(a0): Option2_Click stores the button number in
    // AuthorFormula, and the report takes the 1 off again.
    for (int a0 = 0; a0 < AuthorCount; ++a0) authors.push_back({a0 + 1, AuthorOptionCaption(Author(a0))});
    a.options(Option2, authors);
    Option2(int(Author::VelbrinTrueArc) + 1)->setChecked(true);
    ml->addWidget(Frame4);
    GridBuilder c(new QWidget(menu));
    c.button(Command, CancelCommand, QStringLiteral("Cancel"));
    c.button(Command, ReportCommand, QStringLiteral("Finite Difference Analysis"));
    ml->addWidget(c.container());
    ml->addStretch();
}

void frmTDCam::buildReportPage(QWidget* parent) {
    auto* page =
        Frame.add(ReportPage, new QGroupBox(QStringLiteral("Collision Avoidance (Turning Maneuvers)"), parent));
    auto* pl = new QVBoxLayout(page);
    auto* summary = new QWidget(page);
    auto* sl = new QGridLayout(summary);
    sl->setContentsMargins(0, 0, 0, 0);
    QFont bold = page->font();
    bold.setBold(true);
    const QColor darkRed(192, 0, 0), darkBlue(0, 0, 192);
    const auto ink = [](QLabel* l, const QColor& c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    sl->addWidget(TDA0.add(ReportTitle, new QLabel(summary)), 0, 0, 1, 3);
    TDA0(ReportTitle)->setFont(bold);
    for (int i = ManeuverLine; i <= UncertaintyText; ++i) {
        QLabel* l = TDA0.add(i, new QLabel(summary));
        sl->addWidget(l, 1, i - 1);
        if (i % 2 == 1) {
            l->setFont(bold);
            ink(l, darkRed);
        }
    }
    pl->addWidget(summary);
    auto* table = new QWidget(page);
    auto* tl = new QGridLayout(table);
    ControlArray<QLabel>* columns[] = {&TDA1, &TDA6, &TDA2, &TDA3, &TDA4, &TDA5};
    // Each label is filed under its report row number, but its grid row shifts by one from row 6
    // and by one more from row 11: row 5 lies in grid row 5, row 6 in 7 and row 11 in 13, which
    // leaves grid rows 6 and 12 empty. Report rows 3 and 8 get no text, so they part the
    // acceleration from the speed and Distance (X) from the lateral distance. Code that fills the
    // table uses report numbers only.
    for (int col = 0; col < int(std::size(columns)); ++col)
        for (int r = HeadRow; r <= ReportRows; ++r) {
            QLabel* l = columns[col]->add(r, new QLabel(table));
            l->setAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The blocks of rows stand apart.
            tl->addWidget(l, r + (r >= HighRow[FdDistanceX]) + (r >= AverageRow), col);
            if (r == HeadRow) {
                l->setFont(bold);
                ink(l, darkBlue);
            }
        }
    for (int r : {AverageRow, SumRow, RootRow}) (r == AverageRow ? TDA6 : TDA4)(r)->setFont(bold);
    pl->addWidget(table);
    auto* buttons = new QWidget(page);
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(CommandTA.add(AutoCyclerCommand, new QPushButton(QStringLiteral("Auto~Cycler"), buttons)));
    bl->addStretch();
    bl->addWidget(Command.add(MenuReturnCommand, new QPushButton(QStringLiteral("Return"), buttons)));
    pl->addWidget(buttons);
    // Room the page has beyond the report (a window grown for the graph) stays below
    // its commands: the lines keep together and "Return" stays under the table.
    pl->addStretch();
    CommandTA(AutoCyclerCommand)->hide();
}

void frmTDCam::buildComparisonPage(QWidget* parent) {
    auto* page = Frame.add(ComparisonPage, new QGroupBox(ComparisonTitle(), parent));
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (int a = 0; a < AuthorCount; ++a) {
        if (a == 1) {
            QLabel* note = Label5.add(6, new QLabel(ParabolicNote(), page));
            note->setWordWrap(true);
            grid->addWidget(note, row++, 0, 1, 5);
        }
        QLabel* head = Label5.add(a, new QLabel(AuthorCaption(Author(a)), page));
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        grid->addWidget(head, row++, 0, 1, 5);
        for (int lane = 0; lane < 2; ++lane) {
            // Two rows to a method, turn-away at even k and lane change at odd: the third method
            // (a = 2) has k = 4 and 5. ComparisonRowLabels turns k into the label and bar numbers
            // under which CompareFormulae later finds the controls.
            const int k = 2 * a + lane;
            grid->addWidget(new QLabel(lane ? QStringLiteral("Lane Change") : QStringLiteral("Turn-Away"), page), row,
                            0);
            const ComparisonLabels at = ComparisonRowLabels(k);
            grid->addWidget(Label8.add(at.formula, new QLabel(page)), row, 1);
            grid->addWidget(Label9.add(at.numbers, new QLabel(page)), row, 2);
            grid->addWidget(Label7.add(at.numbers, new QLabel(page)), row, 3);
            auto* bar = ProgressBar1.add(at.bar, new QProgressBar(page));
            bar->setTextVisible(false);
            bar->setRange(0, 1000);
            // The texts come first; the bars share what is left.
            bar->setMinimumWidth(60);
            bar->setMaximumWidth(320);
            grid->addWidget(bar, row, 4);
            ++row;
        }
    }
    for (int col = 1; col <= 3; ++col) grid->setColumnStretch(col, 1);
    Check1 = new QCheckBox(MiddleOrdinateCaption(), page);
    grid->addWidget(Check1, row++, 0, 1, 5);
    connect(Check1, &QCheckBox::clicked, this, [this] { CompareFormulae(); });
    auto* buttons = new QWidget(page);
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(Command.add(ReturnCommand, new QPushButton(QStringLiteral("Return"), buttons)));
    bl->addWidget(Command.add(RangeCommand, new QPushButton(QStringLiteral("Range - Monte Carlo"), buttons)));
    bl->addStretch();
    grid->addWidget(buttons, row, 0, 1, 5);
}

// ---- Inputs ------------------------------------------------------------------------------------

void frmTDCam::inputChanged(int index, const QString& text) {
    handedOver_ = -1;
    // Only the exact text "0" in one of the two cells hands over; "0.0" or an emptied cell counts
    // as an ordinary entry.
    if (text != QStringLiteral("0") || (index != DistanceXInput && index != SpeedInput)) return;
    handedOver_ = index;
    // Typing 0 into Distance (X) hands over to the speed, and back.
    const int other = index == DistanceXInput ? SpeedInput : DistanceXInput;
    // The 0 gives way to a blank and its cell is disabled before the other is enabled and
    // selected, which leaves one of the two open for typing. firstInput() reads the same enabled
    // state to choose where typing begins.
    bindings().setBound(index, Quantity());
    Label(index)->setEnabled(false);
    Label(other)->setEnabled(true);
    Label_Click(other);
}

void frmTDCam::ApplyInputChange() {
    // A changed input starts no computation while ComputeReady is off.
    // ComputeBrakingVersusSteering goes to recompute() without asking, and that is the way taken
    // on coming back from the graph or the comparison.
    if (!computeFlags().ComputeReady) return;
    recompute();
}

void frmTDCam::ComputeBrakingVersusSteering() { recompute(); }

SolveStatus frmTDCam::solve() {
    // Settles which of the speed and Distance (X) counts, computes, and brings notes, panels and
    // warning in line with the outcome. The order after SolveTurning matters: a refused result is
    // emptied before the panels and the warning read it.
    MuEntered = Case.mu.or0() != 0 ? 2 : 0;
    LateralEntered = Case.lateralDistance.or0() != 0 ? 2 : 0;
    // Any Distance (X) but 0 gives the speed (its square does, so one below 0 the same
    // as its size).
    const bool xGiven = Case.distanceX.or0() != 0;
    const int edited = editLabelIndex();
    // The typed speed is cleared only while one of these two is the input being edited. Typing
    // into another cell leaves a speed already in Case where it is, and Distance (X) still
    // overrides it in the computation.
    if (xGiven && (edited == DistanceXInput || edited == SpeedInput)) {
        // Distance (X) gives the speed: the typed speed goes.
        ComputeHold hold;
        bindings().setBound(SpeedInput, Quantity());
    }

    // Which of the two gives the approach: the menu follows it.
    if (xGiven || Case.speed.or0() != 0) {
        DistanceXEntered = xGiven ? 1 : 0;
        // The choice of manoeuvre and method has no effect once Distance (X) gives the speed,
        // because the analysis then evaluates the speed of the arc alone.
        Frame3->setVisible(!xGiven);
        Frame4->setVisible(!xGiven);
        Label(SpeedInput)->setEnabled(!xGiven);
        for (int i : {LimitRows[FdSpeed].minCell, LimitRows[FdSpeed].maxCell}) Label(i)->setEnabled(!xGiven);
        Label2(SpeedRowCaption)->setEnabled(!xGiven);
        for (int i : {LimitRows[FdDistanceX].minCell, LimitRows[FdDistanceX].maxCell}) Label(i)->setEnabled(xGiven);
        Label2(DistanceXRowCaption)->setEnabled(xGiven);
    }

    Result = SolveTurning(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // The 0 that handed the approach over says so until another input is typed.
    if (handedOver_ >= 0)
        bindings().noteInput(handedOver_, handedOver_ == SpeedInput ? QStringLiteral("0: Distance (X) gives the speed")
                                                                    : QStringLiteral("0: the speed is typed"));
    // A case that forms an impossible number has nothing to show, and nothing to warn of.
    Result.status = refuseImpossibleResults(Result.status);
    // Emptying computed as well as shown closes the panels, since gatePassed falls back to false,
    // and clears the friction line. The inputs and the notes of the attempt stay.
    if (Result.status != SolveStatus::Solved) {
        Result.computed = TurningResults{};
        Result.shown = TurningOutputs{};
    }
    showResultPanels();
    warnOnFriction();
    return Result.status;
}

void frmTDCam::showResultPanels() {
    const Settings& s = currentSettings();
    const TurningResults& r = Result.computed;
    // isHidden reports the panel's own state, where isVisible would also be false while a parent
    // is not on screen, so the answer holds before the window itself is shown.
    const bool inputView = !Frame(InputPanel)->isHidden();
    // The other views stand in the inputs' place without the results' room.
    KeepRoomWhenHidden(Frame(ResultPanels), inputView);
    // The titles name the lateral distance of the results on show, and none while none
    // are: a hidden panel that keeps its room then asks for none a long distance typed
    // on the way took.
    const bool valid = r.gatePassed && r.maneuverResultsValid;
    const QString L = valid ? FmtLengthFt(Result.inputs.lateralDistance, s).text.trimmed() : QString();
    Frame2(TurnPanel)->setTitle(QStringLiteral("Turn: (") + L + QStringLiteral(")"));
    Frame2(LaneChangePanel)->setTitle(QStringLiteral("Lane Change: (") + L + QStringLiteral(")"));
    // Without Mu and a lateral distance the whole group goes. The early return leaves the braked
    // panels inside as they were, which shows nowhere while their parent is hidden.
    if (!r.gatePassed) {
        Frame(ResultPanels)->setVisible(false);
        return;
    }
    // Valid results alone do not bring the group up: a computation that runs while another page
    // stands in place of the inputs must not show it there.
    Frame(ResultPanels)->setVisible(r.maneuverResultsValid && inputView);
    Frame(ResultPanels)->setEnabled(r.maneuverResultsValid);
    if (!r.maneuverResultsValid) return;
    for (int f : {BrakedTurnPanel, BrakedLaneChangePanel}) Frame2(f)->setVisible(r.brakingInTurn);
}

void frmTDCam::warnOnFriction() {
    // On the message line while the condition holds, after the results are on show: a
    // message box here would take the next keystroke of the number being typed.
    const bool exceeded = Result.computed.gatePassed && Result.computed.frictionExceeded;
    // Counts beginnings, not computations: three computations in a row over the limit add 1, and
    // the next one over it after a result within it adds another.
    if (exceeded && !frictionExceeded_) ++frictionWarnings;
    frictionExceeded_ = exceeded;
    MessageLine->setText(exceeded ? QStringLiteral("Total friction required exceeds the available friction.")
                                  : QString());
}

void frmTDCam::SetInputCaptions() { Label(MuInput)->setToolTip(QStringLiteral("Deceleration Factor")); }

// ---- Views ---------------------------------------------------------------------------------------

void frmTDCam::ShowInputView() {
    // Leaving the picture ends its run, paused or not.
    if (graph_) graph_->stop();
    // The base brings the frames back first, because showResultPanels goes by whether the inputs
    // are hidden.
    ManeuverWindow::ShowInputView();
    showResultPanels();
}

void frmTDCam::HideAllFrames() {
    ManeuverWindow::HideAllFrames();
    KeepRoomWhenHidden(Frame(ResultPanels), false);
    for (int f : {ComparisonPage, MenuPanel, ReportPage}) Frame(f)->hide();
}

void frmTDCam::CloseGraph() {
    ShowInputView();
    Label_Click(MuInput);
    ComputeBrakingVersusSteering();
}

void frmTDCam::Picture1_MouseDown(int button, int, double x, double y) {
    // The freehand marking hears of every button, and button 1 goes no further. Button 2 pauses or
    // replays the run, and any other closes the picture and computes again.
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button == 2)
        graph_->pauseOrReplay();
    else
        CloseGraph();
}

void frmTDCam::Picture1_MouseMove(int button, int, double x, double y) { graph_->mouseMove(button, x, y); }

bool frmTDCam::Form_KeyDown(int keyCode, int shift) {
    // Flips between 0 and 1. The graph was given the address of CursorMode in
    // AnimateManeuverGraph, so it can see the change without another call, and the key still goes
    // on to the base.
    if (keyCode == key::Control) CursorMode = 1 - CursorMode;
    return ManeuverWindow::Form_KeyDown(keyCode, shift);
}

void frmTDCam::Option1_Click(int index) {
    if (index == TurnOption || index == LaneChangeOption) ManeuverType = index;
}

void frmTDCam::Option2_Click(int index) {
    // Numbers outside 1 to AuthorCount are ignored, which keeps AuthorFormula - 1 a valid Author.
    // CycleOption2 moves along, so the auto-cycler goes on from the method picked by hand.
    if (index < 1 || index > AuthorCount) return;
    AuthorFormula = index;
    CycleOption2 = index;
}

// ---- Comparison ----------------------------------------------------------------------------------

void frmTDCam::CompareFormulae() {
    const Settings& s = currentSettings();
    // The member hides the free function of the same name, hence the qualified call. It works on
    // the stored result, so a value that is in Case but not yet computed has no part in the
    // comparison.
    comparison = cam::CompareFormulae(Result.inputs, Result.computed, Check1->isChecked(), s);
    if (!comparison) {
        // Nothing to compare (no lateral acceleration, no speed, a radius short of the
        // lateral distance): back to the inputs.
        Command_Click(ReturnCommand);
        return;
    }
    const FormulaComparison& k = *comparison;
    Frame(ComparisonPage)->setTitle(k.caption);
    // Every formula used the lateral acceleration cut to the shown decimals: the
    // computations after the comparison use it too.
    Case.lateralAccel = Result.inputs.lateralAccel = k.lateralAccelShown;
    for (const ComparisonRow& row : k.rows) {
        Label8(row.formulaLabel)->setText(row.formula);
        Label9(row.numbersLabel)->setText(row.withNumbers);
        Label7(row.numbersLabel)->setText(row.distanceText);
        // The largest distance is the divisor and so fills its bar: 60 ft beside a largest of 80
        // ft gives 60 / 80 * 1000 = 750 of the 1000 steps.
        SetBarValue(*ProgressBar1(row.bar), int(std::lround(row.distance / k.largest * 1000)));
    }
}

bool frmTDCam::RangeHandOver() {
    // Without a comparison there are no turn distances to hand over. Afterwards an empty message
    // counts as success; any other text goes to the prompter, if there is one, and the answer is
    // false whether or not it could be shown.
    if (!comparison) return false;
    const HandOverResult r =
        rmc::HandOverRange(RangeHandOverFileName(), TurnawayRangeHandOver(comparison->turnDistancesShown));
    if (!r.message.isEmpty()) {
        if (currentPrompter())
            currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    }
    return r.message.isEmpty();
}

// ---- Finite-difference menu ----------------------------------------------------------------------

void frmTDCam::describeTables() {
    TableDescription d;
    // The menu has a Minimum and a Maximum cell per row and no interval.
    TableMenuCellsLayout cells;
    cells.variables.resize(UncertaintyInputCount);
    cells.hasInterval = false;
    cells.firstCell = FirstLimitInput;
    cells.rangeIndex = RangePercentInput;
    cells.intervalIndex = -1;
    DescribeMenuCells(d, cells, bindings());
    d.limits = RangeLimits;
    d.autoFillKeepsRangeRead = true;
    d.autoFillPlainTexts = true;
    // The workflow counts rows from 1, hence the - 1. The value is read from Result.inputs when
    // asked for, so it is the last computation's, including a speed that came from Distance (X).
    // The pair holds it first in the unit on show and then in internal units: where speeds show in
    // mph, 73.3333 ft/s gives 50 and 73.3333.
    d.nominal = [this](int row) {
        const LimitRow& r = LimitRows[row - 1];
        const double nominal = Result.inputs.*InputFields[r.input];
        return std::pair{ShownInUnit(r.unit, nominal, currentSettings()), nominal};
    };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

void frmTDCam::RunFiniteDifferenceReport() {
    CommandTA(AutoCyclerCommand)->show();
    FiniteDiffShown = true;
    if (!tables->confirmTableValues()) {
        // Back to the menu, whichever page asked.
        Frame(ReportPage)->hide();
        Frame(MenuPanel)->show();
        return;
    }
    HideAllFrames();
    Frame(ReportPage)->show();
    if (TextS) TextS->hide();
    BuildFiniteDifferenceReport();
}

void frmTDCam::BuildFiniteDifferenceReport() {
    const Settings& s = currentSettings();
    // All labels are emptied, heads included, because the code below writes only what it has: a
    // failed or skipped row would otherwise keep figures of the previous report.
    ControlArray<QLabel>* cells[7] = {&TDA0, &TDA1, &TDA2, &TDA3, &TDA4, &TDA5, &TDA6};
    for (ControlArray<QLabel>* column : cells)
        for (int i : column->indices()) (*column)(i)->clear();

    TDA0(ReportTitle)->setText(QStringLiteral("Finite Difference Analysis"));
    TDA1(HeadRow)->setText(QString(16, QLatin1Char(' ')) + QStringLiteral("Variable"));
    TDA6(HeadRow)->setText(QStringLiteral("Nominal"));
    TDA2(HeadRow)->setText(QStringLiteral("Value"));
    TDA3(HeadRow)->setText(QStringLiteral("Distance"));
    TDA4(HeadRow)->setText(QStringLiteral("Difference"));
    TDA5(HeadRow)->setText(QStringLiteral("Difference^2"));
    TDA6(AverageRow)->setText(QStringLiteral("Average Squares:"));
    TDA4(SumRow)->setText(QStringLiteral("Sum of Squares:"));
    TDA4(RootRow)->setText(QStringLiteral("Square Root:"));

    UncertaintyChoice choice;
    choice.distanceXEntered = DistanceXEntered != 0;
    choice.laneChange = ManeuverType >= 1;
    // AuthorFormula counts from 1 and Author from 0. The clamp turns a number out of range into
    // the nearest method, so 0 becomes 1 and thus Author(0).
    choice.author = Author(std::clamp(AuthorFormula, 1, AuthorCount) - 1);
    UncertaintyLimits limits;
    for (int k = 0; k < UncertaintyInputCount; ++k) {
        const LimitRow& r = LimitRows[k];
        limits.minimum[size_t(k)] = bindings().valueOf(r.minCell);
        limits.maximum[size_t(k)] = bindings().valueOf(r.maxCell);
        limits.minimumText[size_t(k)] = Label(r.minCell)->caption();
        limits.maximumText[size_t(k)] = Label(r.maxCell)->caption();
    }
    report = RunTurningUncertainty(Result.inputs, choice, limits, s);

    // Results, differences and squares are in the result's unit: shown with its label,
    // never converted again.
    const QString unit = UnitLabel(choice.distanceXEntered ? FmtSpeedPrimary(0, s) : FmtLengthFt(0, s));
    const auto shown = [&](double v) { return std::isfinite(v) ? ShowValue(v, s, unit).text : QString(); };
    TDA0(ManeuverLine)->setText(UncertaintyManeuverCaption(choice));
    for (int k = 0; k < UncertaintyInputCount; ++k) {
        const QString name = UncertaintyInputName(UncertaintyInput(k));
        TDA1(HighRow[k])->setText(QStringLiteral("High") + QString(9, QLatin1Char(' ')) + name);
        TDA1(LowRow[k])->setText(QStringLiteral("Low") + QString(10, QLatin1Char(' ')) + name);
        // The nominal column repeats the input cell's own caption in both rows of the pair. It is
        // written before the test below, so it appears even when the nominal case cannot be
        // evaluated and the rest of the row is skipped.
        const QString nominal = Label(LimitRows[k].input)->caption();
        TDA6(HighRow[k])->setText(nominal);
        TDA6(LowRow[k])->setText(nominal);
        if (!report.nominalSolved) continue;
        for (bool high : {true, false}) {
            const FdRow* row = report.row(k, high);
            if (!row) continue;
            const int at = high ? HighRow[k] : LowRow[k];
            TDA2(at)->setText(row->valueText);
            if (row->status == FdRowStatus::Failed) {
                // Nothing of a failed evaluation is shown or added.
                TDA3(at)->setText(FdFailedText());
                continue;
            }
            TDA3(at)->setText(shown(row->result));
            TDA4(at)->setText(shown(row->difference));
            TDA5(at)->setText(shown(row->square));
        }
        // The average for input k goes into the value column at row 11 + k, so lateral
        // acceleration, speed, Distance (X) and lateral distance take rows 11 to 14. The size test
        // covers an analysis that came back with fewer inputs.
        if (size_t(k) < report.inputs.size()) TDA2(AverageRow + k)->setText(shown(report.inputs[size_t(k)].average));
    }
    TDA0(NominalHead)->setText(UncertaintyAuthorLine(choice));
    TDA0(UncertaintyHead)->setText(QStringLiteral("Uncertainty (+/-) ="));
    // A nominal case that fails leaves nothing to take differences from, so both summary figures
    // say so and the sum and the root stay blank.
    if (!report.nominalSolved) {
        TDA0(NominalText)->setText(FdFailedText());
        TDA0(UncertaintyText)->setText(FdFailedText());
        return;
    }
    TDA5(SumRow)->setText(shown(report.sum));
    TDA5(RootRow)->setText(shown(report.uncertainty));
    TDA0(NominalText)->setText(shown(report.nominal));
    TDA0(UncertaintyText)->setText(shown(report.uncertainty));
}

void frmTDCam::CommandTA_Click(int index) {
    if (index != AutoCyclerCommand) return;
    // A CycleOption2 of 0 or less starts the cycle from 1. The predicate turns no method away, and
    // a result below 1 means there is none to go to.
    const int next = NextCycleOption(CycleOption2 <= 0 ? 1 : CycleOption2, AuthorCount, [](int) { return true; });
    if (next < 1) return;
    // setChecked emits no clicked signal, so Option2_Click is called directly to store the number
    // before the report reads it.
    Option2(next)->setChecked(true);
    Option2_Click(next);
    Command_Click(ReportCommand);
}

// ---- Graph ---------------------------------------------------------------------------------------

void frmTDCam::AnimateManeuverGraph() {
    if (!TurningGraphProvider::Drawable(Result.inputs, Result.computed)) {
        // No speed or no stop: nothing to play.
        QApplication::beep();
        Label_Click(MuInput);
        return;
    }
    CoverWithPicture();
    graph_->start(std::make_shared<TurningGraphProvider>(Result.inputs, Result.computed, currentSettings().Gravity),
                  &CursorMode);
}

// ---- Commands ------------------------------------------------------------------------------------

TableMenuWindow frmTDCam::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this,
                                     {.clearTable = ClearTableCommand,
                                      .autoFill = AutoFillCommand,
                                      .open = OpenCommand,
                                      .save = SaveCommand,
                                      .cancel = CancelCommand},
                                     [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.tables = tables.get();
    m.menuPanel = MenuPanel;
    m.commandPanel = CommandPanel;
    m.firstInput = MuInput;
    return m;
}

// Going back to the inputs first gives the commands the same start, whichever page was open, and
// stops a running graph. The cases below then need to hide and show only their own pages.
void frmTDCam::Command_Click(int index) {
    // The range hand-over leaves the comparison on show behind the range window.
    if (index != RangeCommand) ShowInputView();
    if (RunTableMenuCommand(menuWindow(), index)) return;
    switch (index) {
        case ReturnCommand:
            Frame(ComparisonPage)->hide();
            // Computes again because the comparison may have changed the lateral acceleration in
            // Case; the panels then agree with it.
            ComputeBrakingVersusSteering();
            Label_Click(MuInput);
            break;
        case CompareCommand:
            // Relies on the numbering of Panel: InputPanel to MenuPanel are 1 to 5, which leaves
            // out the comparison page at 0 and the report page at 6.
            for (int f = InputPanel; f <= MenuPanel; ++f) Frame(f)->hide();
            KeepRoomWhenHidden(Frame(ResultPanels), false);
            if (TextS) TextS->hide();
            // Shown before comparing: when nothing can be compared, CompareFormulae issues
            // ReturnCommand, which hides the page again. The other way round, the page would come
            // up after the return to the inputs.
            Frame(ComparisonPage)->show();
            CompareFormulae();
            break;
        case AnimationCommand:
            AnimateManeuverGraph();
            break;
        case MenuCommand:
            Frame(MenuPanel)->show();
            break;
        case ReportCommand:
            RunFiniteDifferenceReport();
            break;
        case MenuReturnCommand:
            Frame(MenuPanel)->show();
            Frame(ReportPage)->hide();
            break;
        case RangeCommand:
            RangeHandOver();
            break;
        default:
            break;
    }
}

// ---- Life cycle ----------------------------------------------------------------------------------

int frmTDCam::firstInput() const { return Label(DistanceXInput)->isEnabled() ? int(DistanceXInput) : int(SpeedInput); }

void frmTDCam::Form_Resize() {
    for (int f : {ComparisonPage, MenuPanel, ReportPage}) Frame(f)->hide();
    ManeuverWindow::Form_Resize();
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDCam::readCase(CaseReader& reader) {
    // A marker this window does not write changes nothing.
    if (!ReadCamFile(reader, Case)) return;
    // A hand-over may have left this cell disabled, and the file just read may bring a Distance
    // (X), so it is opened again. The speed cell's state is set by solve() from the values.
    Label(DistanceXInput)->setEnabled(true);
}

void frmTDCam::writeCase(CaseWriter& writer) { WriteCamFile(writer, Case); }

void frmTDCam::caseLoaded() {
    // The file fills Case in internal units, so the cells are written from it in the unit on show
    // before the base goes on with the loaded case.
    bindings().showInputsInUnits();
    ManeuverWindow::caseLoaded();
}

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDCam::layoutViews() {
    // The views build on one another in list order: the report view only issues ReportCommand and
    // relies on the limits that AutoFill put in for the menu view. The lambdas hold copies of
    // start and withCase because they outlive this function, and they need the window to outlive
    // them.
    const auto start = [this] {
        refresh();
        Command_Click(CancelCommand);
    };
    const auto withCase = [this, start] {
        start();
        // Keyed by input index: speed 73.3333, Mu .7, both grades 0, 1.5 s reaction, .5 g, 12
        // sideways and 20 % braking. Distance (X) is not typed, so the speed counts. The braking
        // brings up the braked panels yet stays within the friction: .5 + .2 * .7 = .64, below .7.
        const std::pair<int, const char*> typed[] = {{4, "73.3333"}, {1, ".7"}, {2, "0"},  {3, "0"},
                                                     {5, "1.5"},     {6, ".5"}, {7, "12"}, {8, "20"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(MuInput);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("formula comparison"),
         [this, withCase] {
             withCase();
             Command_Click(CompareCommand);
         }},
        {QStringLiteral("finite-difference menu"),
         [this] {
             Command_Click(ReturnCommand);
             Command_Click(MenuCommand);
             Command_Click(AutoFillCommand);
         }},
        {QStringLiteral("finite-difference report"), [this] { Command_Click(ReportCommand); }},
        {QStringLiteral("path graph"),
         [this] {
             Command_Click(MenuReturnCommand);
             Command_Click(AnimationCommand);
         }},
    };
}

ModuleInfo frmTDCam::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CAM");
    m.extensions = {QStringLiteral("cam")};
    m.title = QStringLiteral("Turning Maneuvers");
    m.formName = QStringLiteral("frmTDCam");
    m.menu = {QStringLiteral("mnuMOTimeCAM"), QStringLiteral("Turning Maneuvers"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("CAM (%1) - Turning Maneuvers")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Turning (*.cam) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance (Turn) File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.cam) files|*.cam");
    m.helpPdf = QStringLiteral("mocam.pdf");
    m.helpAnchor = QStringLiteral("#Module13");
    return m;
}

}  // namespace molvane::cam

#include "moc_turning_window.cpp"
