/*
 * Builds the window for a following-vehicle avoidance case, solves the case as inputs change and
 * shows the result as panels, as an animated graph or as paged time tables. build() ties inputs to
 * fields of Case and outputs to fields of Result, so solve() refills Result and then updates what
 * is not a bound number: colours, heads, titles, the error panel and two commands. From a solved
 * case, Command_Click leads either to the graph or to the time request, whose Execute command
 * fills `table`, writes the files and shows the page that TablePage names. ShowInputFrames and
 * HideInputFrames switch the views. build() has to run first, because the other methods reach the
 * controls through the numbered arrays it fills.
 */
#include "avoidance/following/following_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/common/avoidance_graph_view.h"
#include "avoidance/following/following_file.h"
#include "avoidance/following/following_graph.h"
#include "avoidance/following/following_handover.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/table_output.h"
#include "core/typed_number.h"
#include "forms/calculator_picture.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/label_grid.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/report_output.h"

namespace molvane::caf {

namespace {

// The window's panels: Frame(i), and the two speed-match panels Frame1(i).
enum Panel {
    TimePanel = 0,
    InputPanel,
    OutputPanel,
    ResultPanels,
    TurnPanel,
    LaneChangePanel,
    CommandPanel,
    TablePanel = 8
};
// These number Frame1, not Frame. The value 8 stands in both lists: Frame(8) is the time-table
// page and Frame1(8) the maximum deceleration panel, so a number from one list must not be used
// with the other array.
enum MatchPanel { SpeedMatchPanel = 7, MaxDecelPanel = 8 };
// One numbering for the buttons of three panels: the commands, the time request and the table
// page. They share the array Command and the one handler Command_Click, so a new button needs a
// number of its own even when it stands on another panel.
enum Command {
    AnimationCommand = 0,
    OpenCommand,
    SaveCommand,
    TablesCommand,
    ReturnCommand,
    PreviousPageCommand,
    NextPageCommand,
    ExecuteCommand,
    CancelCommand,
    V1HandOverCommand,
    V2HandOverCommand
};
// Option1: the two columns the table shows by mode.
enum TableOption { FClearOption = 0, VisualOption = 1 };
// TDA0: the time table's range line.
enum RangeText { RangeHead = 0, MinimumHead, MinimumText, MaximumHead, MaximumText, IntervalHead, IntervalText };
// Labelsnr: the captions of the speed-match rows whose words follow the case.
enum RowCaption { V1DistanceCaption = 0, EventTimeCaption = 11, V2DistanceCaption = 12 };
// LabelX: the reaction time's caption.
constexpr int ReactionTimeCaption = 0;
// Labela: the speed-match rows, the lateral distances and the rows of each steering
// panel from its first.
enum ResultRow {
    V1DistanceRow = 0,
    V2DistanceRow,
    EventTimeRow,
    StopDistanceRow,
    StopTimeRow,
    MaxDecelDistanceRow,
    MaxDecelTimeRow,
    V1AtMaxDecelRow,
    V2AtMaxDecelRow,
    MaxDecelRow,
    EventMaxDistanceRow,
    EventMaxTimeRow,
    MaxLateralTurnRow,
    MaxLateralLaneChangeRow,
    // A steering panel takes ten numbers from its first: the turn has 21 to 30 and the lane change
    // 31 to 40. An eleventh row in SteeringRowTexts would give the turn panel number 31, which the
    // lane change already uses, so LaneChangeRows would have to move up first.
    TurnRows = 21,
    LaneChangeRows = 31
};

// A time in the shown decimals with "sec" (" 1.952  sec").
QString SecondsText(double v, const Settings& s) {
    // v is this function's own copy, so FormatDecimals can cut it in place and the bound result
    // keeps its full precision for later work.
    FormatDecimals(v, s);
    return NumberText(v) + QStringLiteral("  sec");
}
// A factor cut to the shown decimals (" .7").
QString CutFactor(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v);
}

// One input row as data. The member pointer names the field of Case the row edits, so build() can
// bind the rows in one loop. An empty valueTip means the value gets no hint of its own.
struct InputRowText {
    Input index;
    Quantity FollowingCase::*field;
    const char *caption, *tip, *valueTip;
    InputUnit unit;
};
// Inputs 1 to 11 top to bottom; the caption control of the reaction time is
// LabelX(ReactionTimeCaption).
const InputRowText InputRows[] = {
    {V1SpeedInput, &FollowingCase::speed1, "V1 Speed (I) ", "Following Vehicle Speed at Start of Deceleration",
     "Following Vehicle Speed at Start of Deceleration", InputUnit::Speed},
    {V2SpeedInput, &FollowingCase::speed2, "V2 Speed (I)", "Leading Vehicle Speed at Start of V1 Deceleration",
     "Leading Vehicle Speed at Start of V1 Deceleration", InputUnit::Speed},
    {RsavtInput, &FollowingCase::rsavt, "RSAVT (Rads/Sec)",
     "Relative Subtended Angular Velocity Threshold in Radians per Second", "", InputUnit::None},
    {V2DimensionInput, &FollowingCase::dimension2, "V2 Dimension",
     "Required - Height or Width Cue for Subtended Angular Rate Change Computation", "", InputUnit::Length},
    {MinLateralInput, &FollowingCase::minLateral, "Min. Lat. Dist.",
     "Required - Minimum Lateral Distance to Avoid Collision", "", InputUnit::Length},
    {ReactionTimeInput, &FollowingCase::reactionTime, "Reaction Time",
     "Reaction Time (Tr) before V1 Decelerates at Maximum", "Reaction Time before V1 Decelerates", InputUnit::None},
    {SafeDistanceInput, &FollowingCase::safeDistance, "Safe Distance",
     "Final Separation Distance (Ds) between Vehicles at Speed Match", "", InputUnit::Length},
    {V1AccelInput, &FollowingCase::accel1, "V1 Acceleration",
     "Acceleration Factor (X-axis) Negative value if V2 Decelerating (+/-)", "", InputUnit::None},
    {V1LateralInput, &FollowingCase::lateral1, "V1 Lat Acceleration", "Lateral (Y-axis) Acceleration Factor - Required",
     "", InputUnit::None},
    {V2AccelInput, &FollowingCase::accel2, "V2 Acceleration",
     "Acceleration Factor (X-axis) Negative value if V2 Decelerating (+/-)", "", InputUnit::None},
    {V1MaxDecelInput, &FollowingCase::maxDecel1, "V1 Max Decel (g)", "Maximum Available Deceleration (g)", "",
     InputUnit::None},
};

using R = FollowingResult;
// The Output frame, Dataout 1 to 22 top to bottom: a speed or rate in the primary
// unit, then the secondary one; the two single rows show one value.
enum class Column { Speed, Rate, Seconds, Length };
// The order of this list fixes the numbers of Dataout. A speed or a rate uses two numbers and the
// single values one: V1's speed is 1 and 2, V2's speed 3 and 4, the reaction time 13, the safe
// distance 14, and the last rate ends at 22. SpeedV2Out, SpeedV2FinalOut and the list given to
// declareMagnitudes hold such numbers, so a row put in or moved here means changing them too.
const struct {
    Quantity R::*result;
    Column column;
    const char* caption;
} Outputs[] = {
    {&R::speed1, Column::Speed, "Speed (V1):"},
    {&R::speed2, Column::Speed, "Speed (V2):"},
    {&R::speed1Final, Column::Speed, "Speed (V1 Final):"},
    {&R::speed2Final, Column::Speed, "Speed (V2 Final):"},
    {&R::closure, Column::Speed, "Speed (Closure I):"},
    {&R::closureAtMaxDecel, Column::Speed, "Speed (Closure MD):"},
    {&R::reactionTime, Column::Seconds, "Reaction Time:"},
    {&R::safeDistance, Column::Length, "Safe Distance:"},
    {&R::accel1, Column::Rate, "Rate - V1 (+/-):"},
    {&R::lateral1, Column::Rate, "Rate - V1 Lateral:"},
    {&R::accel2, Column::Rate, "Rate - V2 (+/-):"},
    {&R::maxDecel1, Column::Rate, "Rate - Max Decel:"},
};
// The output rows shown dark red while their speed is below 0.
constexpr int SpeedV2Out = 3, SpeedV2FinalOut = 7;

// The speed-match panels' rows: the result, its format, the row's caption control
// (Labelsnr) and caption.
const struct {
    // The position in this list decides the panel, not the row number: the first
    // SpeedMatchRowCount entries go to the speed-match panel. MaxDecelRow is numbered 9 but stands
    // sixth here, so it shows there. An entry added among the first six needs that count raised.
    ResultRow row;
    Quantity R::*result;
    ShowFormat format;
    int caption;
    const char* text;
} MatchRows[] = {
    {V1DistanceRow, &R::distance1AtMatch, shows::Length, V1DistanceCaption, "V1 Dist@Contact:"},
    {V2DistanceRow, &R::distance2AtMatch, shows::Length, V2DistanceCaption, "V2 Dist@Contact:"},
    {EventTimeRow, &R::eventTime, SecondsText, EventTimeCaption, "V2 Acc Time:"},
    {StopDistanceRow, &R::stopDistance, shows::Length, 15, "V1 - Dss:"},
    {StopTimeRow, &R::stopTime, SecondsText, 13, "V1 - Tss:"},
    {MaxDecelRow, &R::maxDecel, CutFactor, 19, "V1 Maximum f:"},
    {MaxDecelDistanceRow, &R::maxDecelDistance, shows::Length, 14, "V1 Max Dec Dist.:"},
    {MaxDecelTimeRow, &R::maxDecelTime, SecondsText, 16, "V1 Max Dec Time:"},
    {V1AtMaxDecelRow, &R::speed1AtMaxDecel, shows::SpeedPrimary, 17, "V1 @ V1 MaxD:"},
    {V2AtMaxDecelRow, &R::speed2AtMaxDecel, shows::SpeedPrimary, 18, "V2 @ V1 MaxD:"},
    {EventMaxDistanceRow, &R::eventMaxDistance, shows::Length, 20, "Event Max Dist:"},
    {EventMaxTimeRow, &R::eventMaxTime, SecondsText, 21, "Event Max Time:"},
};
// The first six rows stand in the speed-match panel, the rest in the maximum
// deceleration panel.
constexpr size_t SpeedMatchRowCount = 6;

// A steering panel's rows top to bottom; the critical turnaway's head stands before
// its first row.
const struct {
    // The position in the list is the row's offset from TurnRows or LaneChangeRows. The turnaway
    // speed stands twice because a row shows one unit: offset 8 gives the primary unit and offset
    // 9 the secondary one.
    Quantity SteeringRows::*result;
    ShowFormat format;
    const char* caption;
} SteeringRowTexts[] = {
    {&SteeringRows::distanceX, shows::Length, "Distance(X):"},
    {&SteeringRows::hypotenuse, shows::Length, "Hypotenuse:"},
    {&SteeringRows::angle, shows::Degrees, "Angle:"},
    {&SteeringRows::radius, shows::Length, "Radius:"},
    {&SteeringRows::distance, shows::Length, "Distance:"},
    {&SteeringRows::time, shows::Seconds, "Time:"},
    {&SteeringRows::turnawayDistance, shows::Length, "Distance(X):"},
    {&SteeringRows::turnawayTime, shows::Seconds, "Time:"},
    {&SteeringRows::turnawaySpeed, shows::SpeedPrimary, "Speed:"},
    {&SteeringRows::turnawaySpeed, shows::SpeedSecondary, "Speed:"},
};
// The offset of turnawayDistance in the list above. It has to follow when a row is put in before
// the turnaway rows, or the head lands in the middle of another group.
constexpr size_t TurnawayFirstRow = 6;

const QColor DarkRed(192, 0, 0);
// The standard colour the table's green cells take.
constexpr size_t StandardGreen = 2;

// Colours a label's text, or with no ink gives it back its parent's whole palette, so that a label
// once dark red returns to the normal colour. Labels are reused from one result or page to the
// next, which is why callers pass an empty ink too instead of skipping the call. Giving back the
// whole palette also drops any other colour set on the label.
void SetInk(QLabel* l, const std::optional<QColor>& ink) {
    if (!l) return;
    QPalette p = l->palette();
    if (ink)
        p.setColor(QPalette::WindowText, *ink);
    else
        p = l->parentWidget() ? l->parentWidget()->palette() : QApplication::palette();
    l->setPalette(p);
}

// Dark red while `speed` is a speed below 0.
std::optional<QColor> BackwardInk(const Quantity& speed) {
    // An empty speed is not taken for a number: given() is tested first. A speed of 0 keeps the
    // normal colour, one of -3 turns dark red.
    return speed.given() && speed.or0() < 0 ? std::optional<QColor>(DarkRed) : std::nullopt;
}

}  // namespace

// build() has to come before flowPanelsIntoRoom, which is handed the panels themselves: before
// build() neither the Frame entries nor Frame3 exist.
frmTDcaF::frmTDcaF(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Collision Avoidance - Follow"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    // Spread, the error panel stays below the commands, in the room it keeps there, and
    // the time request shows below the inputs, where the window built it.
    flowPanelsIntoRoom({{Frame(InputPanel)},
                        {Frame(TimePanel)},
                        {Frame(OutputPanel)},
                        {Frame(ResultPanels)},
                        {Frame(CommandPanel), Frame3}});
}

frmTDcaF::~frmTDcaF() = default;

// Makes the controls once, panel by panel, and binds them. A control goes into its numbered array
// as it is made, and the later steps look it up there, so the order within this method matters: a
// panel must be added before Frame(i) puts it in a column.
void frmTDcaF::build() {
    const auto [root, left, right] = TwoColumns(this);

    // Inputs.
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Collision Avoidance - Follow"), this)));
    for (const InputRowText& r : InputRows) {
        // The binding keeps the address of the field inside Case, and solve() reads the typed
        // factor back through it. Case must therefore stay the same object for the life of the
        // window; loading a case fills it in place.
        const InputRow row = bindings().addInput(in, {r.index, r.unit, &(Case.*r.field)},
                                                 QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        // The reaction time's caption is filed under 0 and the others under their input number, so
        // that Form_Resize can find it through ReactionTimeCaption.
        LabelX.add(r.index == ReactionTimeInput ? ReactionTimeCaption : int(r.index), row.caption);
        if (*r.valueTip) row.value->setToolTip(QString::fromLatin1(r.valueTip));
        if (r.index == ReactionTimeInput) row.unit->setText(QStringLiteral("sec"));
        if (r.index == RsavtInput) row.unit->setText(QStringLiteral("rad/s"));
        // The test by size holds as long as the factor inputs have the highest numbers in this
        // list: V1's two accelerations, V2's acceleration and the maximum deceleration. An input
        // numbered after them would also get the unit g and a button to compute it.
        if (r.index >= V1AccelInput) {
            row.unit->setText(QStringLiteral("g"));
            auto* pick = Option3.add(r.index - 1, new QRadioButton(QStringLiteral("f")));
            pick->setToolTip(QStringLiteral("Click to Compute"));
            // Qt does not let the checked button of an auto-exclusive group be unchecked by code.
            // ShowInputFrames and HideInputFrames clear these buttons with setChecked(false),
            // which would do nothing without this line.
            pick->setAutoExclusive(false);
            // addInput has already moved the builder on to the next row, so the row just made is
            // in.row() - 1.
            in.grid()->addWidget(pick, in.row() - 1, 3);
            setDragFactorOption(pick, r.index);
        }
    }
    left->addWidget(Frame(InputPanel));

    // The table request.
    GridBuilder tf(Frame.add(TimePanel, new QGroupBox(QStringLiteral("Time"), this)));
    bindings()
        .addInput(tf, {TimeIntervalInput, InputUnit::None, &Case.timeInterval}, QStringLiteral("Time Interval"))
        .unit->setText(QStringLiteral("seconds"));
    // The buttons are found by their number, not by their place, so Visual can stand first on
    // screen although its number is 1.
    tf.options(Option1, {{VisualOption, QStringLiteral("Visual")}, {FClearOption, QStringLiteral("f/Clear")}});
    Option1(VisualOption)->setToolTip(QStringLiteral("Subtended Angle Rate Change in Radians/Second"));
    Option1(FClearOption)
        ->setToolTip(QStringLiteral("f Required to Match Speeds at Contact / T/D to Decelerate at Maximum to "
                                    "Match Speeds at Contact"));
    Option1(FClearOption)->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral(" Send data to Document"));
    tf.span(Check1);
    tf.button(Command, ExecuteCommand, QStringLiteral("Execute"));
    tf.button(Command, CancelCommand, QStringLiteral("Cancel"));
    left->addWidget(Frame(TimePanel));
    Frame(TimePanel)->hide();

    // Output.
    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    // Counts on through the loop and is raised once for each value shown, so a speed or rate row
    // moves it by two. Numbering starts at 1, and Dataout(0) is never made here.
    int value = 1;
    for (const auto& o : Outputs) {
        const QString caption = QString::fromLatin1(o.caption);
        switch (o.column) {
            case Column::Speed:
                bindings().addOutput(out, Dataout, value++, &(Result.*o.result), shows::SpeedPrimary, caption);
                bindings().addOutput(out, Dataout, value++, &(Result.*o.result), shows::SpeedSecondary);
                break;
            case Column::Rate:
                bindings().addOutput(out, Dataout, value++, &(Result.*o.result), shows::AccelPrimary, caption);
                bindings().addOutput(out, Dataout, value++, &(Result.*o.result), shows::AccelSecondary);
                break;
            case Column::Seconds:
                bindings().addOutput(out, Dataout, value++, &(Result.*o.result), shows::Seconds, caption);
                break;
            case Column::Length:
                bindings().addOutput(out, Dataout, value++, &(Result.*o.result), shows::Length, caption);
                break;
        }
    }
    left->addWidget(Frame(OutputPanel));

    // Result panels.
    auto* results = Frame.add(ResultPanels, new QGroupBox(this));
    auto* rl = new QVBoxLayout(results);
    {
        GridBuilder match(Frame1.add(SpeedMatchPanel, new QGroupBox(results)));
        GridBuilder maxDecel(Frame1.add(MaxDecelPanel, new QGroupBox(results)));
        for (size_t k = 0; k < std::size(MatchRows); ++k) {
            const auto& m = MatchRows[k];
            GridBuilder& g = k < SpeedMatchRowCount ? match : maxDecel;
            bindings().addOutput(g, Labela, m.row, &(Result.*m.result), m.format, QString::fromLatin1(m.text));
            // Fetches the caption label from the first column of the row just added and files it
            // under its own number, which differs from the row number: V2DistanceRow is 1, its
            // caption 12. solve() changes three of these captions through Labelsnr.
            if (QLayoutItem* item = g.grid()->itemAtPosition(g.row() - 1, 0))
                if (auto* c = qobject_cast<QLabel*>(item->widget())) Labelsnr.add(m.caption, c);
        }
        rl->addWidget(Frame1(SpeedMatchPanel));
        rl->addWidget(Frame1(MaxDecelPanel));
    }
    Frame2 = new QGroupBox(QStringLiteral("From Stop Distance (Dss)"), results);
    {
        GridBuilder s(Frame2);
        bindings().addOutput(s, Labela, MaxLateralTurnRow, &Result.maxLateralTurn, shows::Length,
                             QStringLiteral("Maximum Lateral Distance (Turn Only):"));
        bindings().addOutput(s, Labela, MaxLateralLaneChangeRow, &Result.maxLateralLaneChange, shows::Length,
                             QStringLiteral("Maximum Lateral Distance (Lane Change):"));
    }
    rl->addWidget(Frame2);
    for (const Panel f : {TurnPanel, LaneChangePanel}) {
        const bool turn = f == TurnPanel;
        // A reference into Result, because the outputs are bound to the addresses of its fields.
        // solve() assigns a new value to Result as a whole, which leaves those addresses valid and
        // lets the bound rows see the new numbers.
        SteeringRows& rows = turn ? Result.turn : Result.laneChange;
        GridBuilder p(Frame.add(f, new QGroupBox(results)));
        p.text(QStringLiteral("Combined Arcs"));
        for (size_t k = 0; k < std::size(SteeringRowTexts); ++k) {
            // The head is made empty and takes its place in the grid before row 6 is added. Its
            // words come from Result.turnawayHead, once a run has reached the stop title. The
            // choice on the left picks which member keeps the label.
            if (k == TurnawayFirstRow) (turn ? Labelsnr2 : Labelsar2) = p.text(QString());
            const auto& r = SteeringRowTexts[k];
            bindings().addOutput(p, Labela, (turn ? TurnRows : LaneChangeRows) + int(k), &(rows.*r.result), r.format,
                                 QString::fromLatin1(r.caption));
        }
        rl->addWidget(Frame(f));
    }
    right->addWidget(results);
    // The sizes among the outputs: V1's speed, the reaction time, the safe distance, the
    // factors kept by their size, the stop, the lateral distances and the steering
    // rows but the turn's Distance(X) (below 0 where the radius is smaller than the
    // lateral distance). V2's speeds, the final speeds and the closures are signed: one
    // below 0 is shown in dark red or with the error.
    bindings().declareMagnitudes(Dataout, {1, 2, 13, 14, 17, 18, 21, 22});
    bindings().declareMagnitudes(Labela, {EventTimeRow, StopDistanceRow, StopTimeRow, MaxDecelRow, MaxDecelTimeRow,
                                          EventMaxTimeRow, MaxLateralTurnRow, MaxLateralLaneChangeRow});
    for (const int first : {int(TurnRows), int(LaneChangeRows)})
        bindings().declareMagnitudes(
            Labela, {first + 1, first + 3, first + 4, first + 5, first + 6, first + 7, first + 8, first + 9});

    Frame3 = new QGroupBox(QStringLiteral("Error"), this);
    {
        auto* el = new QVBoxLayout(Frame3);
        Label4 = new QLabel(NoSolutionText(), Frame3);
        Label4->setWordWrap(true);
        bindings().declareMessageLine(Label4);
        el->addWidget(Label4);
    }
    Frame3->hide();

    // Commands.
    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, AnimationCommand, QStringLiteral("Animation"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .CAF File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .CAF File"));
    cmd.button(Command, TablesCommand, QStringLiteral("Tables"));
    cmd.button(Command, V1HandOverCommand, QStringLiteral("V1 > TDME"));
    cmd.button(Command, V2HandOverCommand, QStringLiteral("V2 > OMNI"));
    checkNP()->setText(QStringLiteral("N"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(CommandPanel));
    // The error panel below the commands, in the room it keeps while hidden: when it
    // shows, nothing moves and the window needs no more room.
    right->addWidget(Frame3);
    KeepRoomWhenHidden(Frame3);
    right->addStretch();

    // The time-table page.
    auto* page8 = Frame.add(TablePanel, new QGroupBox(this));
    {
        auto* tl = new QVBoxLayout(page8);
        auto* range = new QWidget(page8);
        auto* rg = new QHBoxLayout(range);
        rg->setContentsMargins(0, 0, 0, 0);
        // Makes the seven labels of the range line from left to right. The loop relies on
        // RangeText being numbered without gaps from RangeHead to IntervalText; showTablePage
        // fills the labels by the same names.
        for (int i = RangeHead; i <= IntervalText; ++i) rg->addWidget(TDA0.add(i, new QLabel(range)));
        rg->addStretch();
        tl->addWidget(range);
        // The grid has labels for one page only: 15 rows of 12 cells. It is given the whole table,
        // and turning a page puts other rows into the same labels.
        TableGrid = new LabelGrid(TableRowsPerPage, TableColumns, page8);
        tl->addWidget(TableGrid);
        auto* buttons = new QWidget(page8);
        auto* bl = new QHBoxLayout(buttons);
        bl->setContentsMargins(0, 0, 0, 0);
        Label48 = new QLabel(buttons);
        bl->addWidget(Label48);
        bl->addStretch();
        bl->addWidget(Command.add(PreviousPageCommand, new QPushButton(QStringLiteral("Previous Page"), buttons)));
        bl->addWidget(Command.add(NextPageCommand, new QPushButton(QStringLiteral("Next Page"), buttons)));
        bl->addWidget(Command.add(ReturnCommand, new QPushButton(QStringLiteral("Return"), buttons)));
        tl->addWidget(buttons);
    }
    // At the head of the right column, a panel of the window's own columns: shown in
    // place of the panels it puts away, it is what the column flow then lays out (the
    // columns as the window built them, the left one empty), so it stands at the
    // page's left whatever the flow made of the panels before.
    right->insertWidget(0, page8);
    page8->hide();

    // The index passed on is the button's Command value, so the one switch in Command_Click serves
    // the buttons of the three panels.
    Command.onClick([this](int i) { Command_Click(i); });

    // The graph covers the window while it is shown.
    Picture1 = new PictureBox(page());
    Picture1->hide();
    graph_ = std::make_unique<AvoidanceGraphView>(this, Picture1);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

// ---- Solve -------------------------------------------------------------------------------------

std::vector<QWidget*> frmTDcaF::headControls() const {
    // The order is a contract: prepareEdit stores the texts in this order and solve() puts them
    // back by position. An entry must be a QLabel or a QGroupBox. Any other kind would store no
    // text, the two counts would then differ, and solve() would put nothing back.
    return {Labelsnr(V1DistanceCaption),
            Labelsnr(V2DistanceCaption),
            Labelsnr(EventTimeCaption),
            Labelsnr2,
            Labelsar2,
            Frame2};
}

void frmTDcaF::prepareEdit(int index) {
    // When the edit box is merely placed again, for instance after a new layout, the stored texts
    // have to stay. Storing again at that point would replace the heads from before the edit with
    // those of a number half typed, such as the 12 of "12e".
    if (editLabelIndex() == index && TextS && !TextS->isHidden()) return;  // placed again, not begun
    headsAtEdit_.clear();
    for (QWidget* w : headControls()) {
        if (auto* l = qobject_cast<QLabel*>(w)) headsAtEdit_ << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) headsAtEdit_ << g->title();
    }
}

void frmTDcaF::inputChanged(int index, const QString&) {
    // Keeps track of which of the two factors was typed below 0, so that solve() can say its size
    // was taken. Typing -.7 puts the input in the set and .7 takes it out. A text with no value,
    // such as a lone minus sign, takes it out as well, and is tested first so that its value is
    // not read.
    if (index != V1LateralInput && index != V1MaxDecelInput) return;
    if (!bindings().holdsTextWithoutAValue(index) && readInput(index).value < 0)
        sizedFactors_.insert(index);
    else
        sizedFactors_.erase(index);
}

SolveStatus frmTDcaF::solve() {
    // Comes before the solver, which reads the factors from Case. With -.7 typed as V1's maximum
    // deceleration, the run works with .7, and the loop below notes that size beside the input.
    KeepFactorSizes(Case);
    Result = SolveFollowing(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // A factor typed below 0 is kept by its size: said, as the input shows the sign.
    for (const int i : sizedFactors_)
        if (const InputField* f = bindings().inputField(i); f && f->field && f->field->given())
            bindings().noteInput(
                i, QStringLiteral("Taken by its size, %1").arg(TrimmedNumberText(f->field->or0(), currentSettings())));
    // A typed value that cannot be written plainly (1e300 as the lateral distance) forms
    // no case, although the run may come to an end with it: nor do the titles show it.
    if (bindings().noteValuesBeyondAnyCase(V1SpeedInput, LastInput)) Result.status = SolveStatus::NoSolution;
    // A case that forms an impossible number has no result, and no error to tell either.
    Result.status = refuseImpossibleResults(Result.status);
    // A run that ended before its speed-match panels (a V1 of 0 that cannot steer)
    // names the input typed, where no other reason does.
    if (const int edited = editLabelIndex(); Result.noSolution && !Result.matchHeads && Result.notes.empty() &&
                                             !Result.nothingTyped && Result.status == SolveStatus::Solved &&
                                             edited >= V1SpeedInput && edited <= LastInput)
        bindings().noteInput(edited, Bindings::NoPossibleResult());
    if (Result.status != SolveStatus::Solved) {
        // Nor do the heads and titles take its numbers: they keep what they showed, and a
        // text with no value of its own (a word, or a number still being typed: "12e")
        // puts back those the edit began with, not those of the 12 typed on the way.
        Result.noSolution = true;
        // With matchHeads false and stopTitle empty, the two blocks further down are passed over
        // and the captions stay as they are. Setting noSolution does not bring up the error panel
        // here, since errorShown() also asks for a status of Solved.
        Result.matchHeads = false;
        Result.stopTitle.clear();
        if (const int edited = editLabelIndex();
            bindings().holdsTextWithoutAValue(edited) && headsAtEdit_.size() == qsizetype(headControls().size())) {
            // The same list in the same order as when the edit began, so text k belongs to control
            // k. The test on the size above covers an edit for which nothing was stored.
            const std::vector<QWidget*> heads = headControls();
            for (size_t k = 0; k < heads.size(); ++k) {
                if (auto* l = qobject_cast<QLabel*>(heads[k])) l->setText(headsAtEdit_[qsizetype(k)]);
                if (auto* g = qobject_cast<QGroupBox*>(heads[k])) g->setTitle(headsAtEdit_[qsizetype(k)]);
            }
        }
    }
    // What is not a bound number: the inks, the heads and titles the run reached, the
    // error panel and the commands that need a solved case.
    SetInk(Dataout(SpeedV2Out), BackwardInk(Result.speed2));
    // The second cell shows the same speed in the secondary unit, and takes the same colour.
    SetInk(Dataout(SpeedV2Out + 1), BackwardInk(Result.speed2));
    for (int i : {SpeedV2FinalOut, SpeedV2FinalOut + 1}) SetInk(Dataout(i), BackwardInk(Result.speed2Final));
    // These two rows are coloured by V2's final speed, not by their own values: a final speed
    // below 0 marks the event maxima as well.
    for (int i : {EventMaxDistanceRow, EventMaxTimeRow}) SetInk(Labela(i), BackwardInk(Result.speed2Final));
    if (Result.matchHeads) {
        // With this flag the event is a speed match and the captions say "SpdM"; otherwise they
        // say "Contact". Captions and hints are set on both branches, so changing from one kind of
        // case to the other leaves no old words behind.
        const bool safe = Result.safeDistanceHeads;
        Labelsnr(V1DistanceCaption)
            ->setText(safe ? QStringLiteral("V1 Dist@SpdM:") : QStringLiteral("V1 Dist@Contact:"));
        Labelsnr(V1DistanceCaption)
            ->setToolTip(safe ? QStringLiteral("V1 Distance to Speed Match from Time Zero")
                              : QStringLiteral("V1 Distance to Contact fromm Time Zero"));
        Labelsnr(V2DistanceCaption)
            ->setText(safe ? QStringLiteral("V2 Dist@SpdM:") : QStringLiteral("V2 Dist@Contact:"));
        Labelsnr(V2DistanceCaption)
            ->setToolTip(safe ? QStringLiteral("V2 Distance to Speed Match from Time Zero")
                              : QStringLiteral("V2 Distance to Contact from Time Zero"));
        // U+00B1 is the plus-minus sign. Given by its code, it does not depend on the encoding of
        // the source text. build() made this caption without the sign, so it changes the first
        // time a run reaches the speed match.
        Labelsnr(EventTimeCaption)->setText(QStringLiteral("V2 Acc (") + QChar(0x00B1) + QStringLiteral(") Time:"));
    }
    // An empty title means the run did not get as far as the stop, or was turned down above. The
    // turnaway heads are tied to the same test, so the title and the heads change together.
    if (!Result.stopTitle.isEmpty()) {
        Labelsnr2->setText(Result.turnawayHead);
        Labelsar2->setText(Result.turnawayHead);
        // A title carries the factor typed: one of many digits ends in an ellipsis,
        // whole in the panel's hint, and widens no panel.
        ShowTitleInRoom(Frame2, Result.stopTitle);
    }
    // This asks for the status, not for solved(): a run that came to its end without a solution
    // still sets the two titles, while a refused one leaves them.
    if (Result.status == SolveStatus::Solved) {
        ShowTitleInRoom(Frame(TurnPanel), Result.turnTitle);
        ShowTitleInRoom(Frame(LaneChangePanel), Result.laneChangeTitle);
    }
    // The table page and the graph take the place of the input panels. Without these two tests, a
    // solve while one of them is up would bring the error panel back beside or beneath it;
    // ShowInputFrames shows it on the way back.
    Frame3->setVisible(errorShown() && !Frame(TablePanel)->isVisible() && !graphShown());
    Command(AnimationCommand)->setEnabled(Result.solved());
    Command(TablesCommand)->setEnabled(Result.solved());
    return Result.status;
}

// ---- Views -------------------------------------------------------------------------------------

bool frmTDcaF::graphShown() const { return Picture1 && Picture1->isVisible(); }

// True for a run that came to a proper end and found no solution. An empty case has nothing to
// report, and a refused case, whose status is not Solved, speaks through the notes beside its
// inputs instead.
bool frmTDcaF::errorShown() const {
    return Result.noSolution && !Result.nothingTyped && Result.status == SolveStatus::Solved;
}

// Brings back the input view from the graph or the table. The time request is left as it is, shown
// or hidden, so a caller that wants it gone hides it itself. The "f" buttons are cleared so that
// none looks chosen on return.
void frmTDcaF::ShowInputFrames() {
    for (int f : {InputPanel, OutputPanel, ResultPanels, TurnPanel, LaneChangePanel, CommandPanel}) Frame(f)->show();
    Frame3->setVisible(errorShown());
    if (graph_) graph_->stop();
    Picture1->hide();
    Frame(TablePanel)->hide();
    for (int k : Option3.indices()) Option3(k)->setChecked(false);
}

// The counterpart of ShowInputFrames for the graph. It also puts away the time request, but not
// the table page: Command_Click has already hidden that through ShowInputFrames before the
// animation starts.
void frmTDcaF::HideInputFrames() {
    for (int f : {TimePanel, InputPanel, OutputPanel, ResultPanels, TurnPanel, LaneChangePanel, CommandPanel})
        Frame(f)->hide();
    Frame3->hide();
    for (int k : Option3.indices()) Option3(k)->setChecked(false);
}

// The panels come back before the edit is set on V1's speed and the case is computed again. By
// then graphShown() is false, so solve() is free to show the error panel.
void frmTDcaF::CloseGraphView() {
    if (graph_) graph_->stop();
    Picture1->hide();
    ShowInputFrames();
    Label_Click(V1SpeedInput);
    recompute();
}

bool frmTDcaF::keysWalk() const { return !graphShown(); }

bool frmTDcaF::Form_KeyDown(int keyCode, int shift) {
    // Switches between 0 and 1 whichever view is up. The graph is given the address of CursorMode
    // when it starts, not its value, so the key can act while the graph is running. The key still
    // goes on to the base class.
    if (keyCode == key::Control) CursorMode = 1 - CursorMode;
    return Form::Form_KeyDown(keyCode, shift);
}

// While the graph is up, a key can stand in for a mouse button. PictureKeyButton gives 0 for a key
// with no such meaning, and false then lets the key go on. Without the graph, keys are left to the
// inputs. The position 1, 1 is a mere filler.
bool frmTDcaF::Form_KeyPress(int ascii) {
    if (!graphShown()) return false;
    const int button = PictureKeyButton(ascii);
    if (button) Picture1_MouseDown(button, 1, 1, 1);
    return button != 0;
}

// Each press goes to the freehand marking first. Button 1 does nothing more, button 2 pauses or
// replays the graph, and any other value closes the graph and returns to the inputs.
void frmTDcaF::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 2) {
        graph_->pauseOrReplay();
    } else if (button != 1) {
        CloseGraphView();
    }
}

void frmTDcaF::Picture1_MouseMove(int button, int, double x, double y) { graph_->mouseMove(button, x, y); }

// ---- Graph -------------------------------------------------------------------------------------

void frmTDcaF::DrawFollowingGraph() {
    if (TextS) TextS->hide();
    HideInputFrames();
    // coverRect is read after the panels have gone and the layout has settled, so the picture gets
    // the size of the page as it now stands. The second call below comes before the graph starts,
    // which then draws into a picture of its final size.
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->raise();
    Picture1->show();
    settleLayout();
    graph_->start(std::make_shared<FollowingGraphProvider>(Case, Result.motion, currentSettings()), &CursorMode);
}

// ---- Tables ------------------------------------------------------------------------------------

TableMode frmTDcaF::tableMode() const {
    // Whatever is not f/Clear counts as Visual. build() checks f/Clear, so there is a choice from
    // the start.
    return Option1(FClearOption)->isChecked() ? TableMode::FClear : TableMode::Visual;
}

// Shows the page from `table` as it stands and builds no rows. The layout is done between showing
// the panel and filling it. The time request is hidden too, so a caller that needs it afterwards
// has to show it again.
void frmTDcaF::buildTablePage() {
    for (int f : {TimePanel, InputPanel, OutputPanel, ResultPanels, TurnPanel, LaneChangePanel, CommandPanel})
        Frame(f)->hide();
    Frame3->hide();
    if (TextS) TextS->hide();
    Frame(TablePanel)->show();
    layOutForSize();
    showTablePage();
}

void frmTDcaF::showTablePage() {
    TDA0(RangeHead)->setText(QStringLiteral("Time (Seconds)"));
    TDA0(MinimumHead)->setText(QStringLiteral("Minimum:"));
    TDA0(MinimumText)->setText(QStringLiteral("0"));
    TDA0(MaximumHead)->setText(QStringLiteral("Maximum:"));
    TDA0(MaximumText)->setText(table.maximumText);
    TDA0(IntervalHead)->setText(QStringLiteral("Interval:"));
    TDA0(IntervalText)->setText(table.intervalText);
    QFont bold = TDA0(MinimumHead)->font();
    bold.setBold(true);
    TDA0(MinimumHead)->setFont(bold);
    SetInk(TDA0(MinimumHead), DarkRed);
    QStringList heads;
    for (const QString& h : table.heads) heads << h;
    TableGrid->setHeadings(heads);
    TableGrid->clear();
    // The grid gets the rows of the whole table, not just those of the page. setPage below then
    // chooses which 15 are seen.
    for (const TimeTableRow& r : table.rows) {
        QStringList cells;
        for (const QString& c : r.cells) cells << c;
        TableGrid->appendRow(cells);
    }
    const int pages = table.pageCount();
    // TablePage counts from 0. A table of 32 rows has (32 + 14) / 15 = 3 pages, so the last page
    // is 2. An empty table has 0 pages, and the inner max keeps the upper bound at 0, since
    // std::clamp needs a lower bound no higher than the upper one.
    TablePage = std::clamp(TablePage, 0, std::max(pages - 1, 0));
    TableGrid->setPage(TablePage);
    for (int row = 0; row < TableRowsPerPage; ++row) {
        // The row's place in the whole table: row 1 of page 2 is 2 * 15 + 1 = 31. On a last page
        // with 32 rows, the places from 32 on have no row.
        const size_t i = size_t(TablePage * TableRowsPerPage + row);
        for (int col = 0; col < TableColumns; ++col) {
            QLabel* l = TableGrid->label(row, col);
            if (!l) continue;
            // Starts empty for each cell and is applied even where there is no row. The labels are
            // shared by the pages, so a cell that was green on the page before would otherwise
            // stay green.
            std::optional<QColor> ink;
            if (i < table.rows.size()) {
                if (table.rows[i].colour[size_t(col)] == CellColour::DarkRed) ink = DarkRed;
                if (table.rows[i].colour[size_t(col)] == CellColour::Green)
                    ink = ToQColor(graphicsPalette().QbColorTable[StandardGreen]);
            }
            SetInk(l, ink);
        }
    }
    Label48->setText(TablePageCaption(TablePage, pages));
    Command(PreviousPageCommand)->setEnabled(TablePage > 0);
    // TablePage counts from 0 and the caption's pages from the count, so with 3 pages the button
    // goes off at TablePage 2. An empty table has both buttons off.
    Command(NextPageCommand)->setEnabled(TablePage + 1 < pages);
}

void frmTDcaF::BuildTimeTables() {
    table = BuildTimeTable(Case, Result.motion, tableMode(), currentSettings());
    buildTablePage();
}

// ---- Commands ----------------------------------------------------------------------------------

void frmTDcaF::Command_Click(int index) {
    // Turning a page must keep the table in view. The other commands start from the input view,
    // which stops a running graph and puts the table page away, so the cases below need not ask
    // what was shown before.
    if (index != PreviousPageCommand && index != NextPageCommand) ShowInputFrames();
    switch (index) {
        case AnimationCommand:
            // The button is disabled without a solution, but Command_Click is also called
            // directly, as layoutViews does, so the test is made again here.
            if (Result.solved()) DrawFollowingGraph();
            break;
        case OpenCommand:
            openCaseCommand();
            break;
        case SaveCommand:
            saveCaseCommand();
            break;
        case TablesCommand:
            Frame(TimePanel)->show();
            // The panel has to have its final place before the edit is set on the interval, as the
            // edit box is laid over that input.
            settleLayout();
            Label_Click(TimeIntervalInput);
            TablePage = 0;
            break;
        case ReturnCommand:
        case CancelCommand:
            Frame(TimePanel)->hide();
            Frame(TablePanel)->hide();
            // The panels back, flowed into the room as before the table.
            layOutForSize();
            Label_Click(V1SpeedInput);
            break;
        case PreviousPageCommand:
            // The limits are tested here as well as by the disabled buttons, so a direct call
            // cannot leave the pages.
            if (TablePage > 0) --TablePage;
            showTablePage();
            break;
        case NextPageCommand:
            if (TablePage + 1 < table.pageCount()) ++TablePage;
            showTablePage();
            break;
        case ExecuteCommand: {
            TablePage = 0;
            // Built into a local first, so a refused interval leaves the table of the last good
            // request untouched. Without a solved case, an empty TimeTable stands in. Its `usable`
            // is false from the start, so both refusals take the one branch below. With three
            // decimals shown, an interval of .0004 is cut to 0 and refused.
            const TimeTable t =
                Result.solved() ? BuildTimeTable(Case, Result.motion, tableMode(), currentSettings()) : TimeTable{};
            if (!t.usable) {
                // No positive interval at the shown decimals (or no solved case): refused.
                QApplication::beep();
                Frame(TimePanel)->show();
                Label_Click(TimeIntervalInput);
                return;
            }
            table = t;
            // The files are written before the document is asked for, so turning the document down
            // further on does not undo them. The message is made from the names that failed.
            sayOnMessageLine(OutputFilesSaid(
                WriteFollowingOutputFiles(table, computeFlags().OutputFilesOn, programPaths().ProgramFolder),
                programPaths().ProgramFolder));
            if (Check1->isChecked()) {
                const bool goOn = BeginReportOutput();
                activateWindow();
                // Without a document the command goes back to the time request and shows no table.
                // The box is cleared, so that a second Execute shows the table without asking for
                // the document again.
                if (!goOn) {
                    Check1->setChecked(false);
                    Frame(TimePanel)->show();
                    return;
                }
                ImageHolder picture;
                for (int page = 0; page < table.pageCount(); ++page) {
                    // buildTablePage shows whatever page TablePage names, so each page is put up
                    // in the window before it is sent. The first page that is not delivered ends
                    // the loop.
                    TablePage = page;
                    buildTablePage();
                    const bool delivered = SendPictureToDocument(picture);
                    activateWindow();
                    if (!delivered) break;
                }
                // The box counts for one request only. TablePage goes back to 0 because the loop
                // leaves it on the last page sent, and the table is to open on its first.
                Check1->setChecked(false);
                TablePage = 0;
            }
            buildTablePage();
            Frame(TimePanel)->hide();
            break;
        }
        case V1HandOverCommand:
            HandOverV1();
            break;
        case V2HandOverCommand:
            HandOverV2();
            break;
        default:
            break;
    }
}

bool frmTDcaF::HandOverV1() { return HandOverFollowingV1(Case, Result.motion); }

bool frmTDcaF::HandOverV2() { return HandOverFollowingV2(Case, Result.motion); }

// ---- Life cycle ----------------------------------------------------------------------------------

void frmTDcaF::Form_Load() {
    // A window that opens wide (beside maximised ones) spreads its panels at once.
    layOutForSize();
}

void frmTDcaF::Form_Activate() {}

void frmTDcaF::Form_Resize() {
    // Comes before the test for suppressed events, so even then a new size ends the graph or the
    // table. The rest is skipped in that case: the inputs are not written again and nothing is
    // computed.
    ShowInputFrames();
    if (sessionFlags().SuppressEvents) return;
    LabelX(ReactionTimeCaption)->setText(QStringLiteral("Reaction Time"));
    // The inputs are written out before the case is computed and the edit is set on V1's speed
    // last, so the edit begins on text already in the current units.
    bindings().showInputsInUnits();
    Frame(TimePanel)->hide();
    recompute();
    endRedisplay(V1SpeedInput);
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDcaF::readCase(CaseReader& reader) { ReadCafFile(reader, Case); }

void frmTDcaF::writeCase(CaseWriter& writer) { WriteCafFile(writer, Case); }

void frmTDcaF::caseLoaded() {
    sizedFactors_.clear();  // the inputs show the case's sizes again
    Form::caseLoaded();
    // The inputs take the loaded values first, then the results are computed, and the edit on V1's
    // speed begins last. The set of factors typed below 0 has to be empty by the time of
    // recompute(), or solve() would put the note of the former typing beside a loaded factor.
    bindings().showInputsInUnits();
    recompute();
    Label_Click(V1SpeedInput);
}

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDcaF::layoutViews() {
    // Each view is a name and the steps that bring it up. Return ends whatever the view before
    // left open, a graph or a table included, so those that begin here do not depend on their
    // place in the list.
    const auto start = [this] {
        refresh();
        Command_Click(ReturnCommand);
    };
    const auto withCase = [this, start] {
        start();
        // A case with V1 the faster: 88 against 44 closes at 44. The lateral distance and factor
        // are typed too, so that the steering panels have values to show.
        enterInput(V1SpeedInput, QStringLiteral("88"));
        enterInput(V2SpeedInput, QStringLiteral("44"));
        enterInput(MinLateralInput, QStringLiteral("12"));
        enterInput(ReactionTimeInput, QStringLiteral("1.5"));
        enterInput(V1LateralInput, QStringLiteral(".5"));
        enterInput(V1MaxDecelInput, QStringLiteral(".7"));
        Label_Click(V1SpeedInput);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("no solution"),
         [this, withCase] {
             withCase();
             // V2 is now the faster, 88 - 100 = -12, and no acceleration is typed, so V1 does not
             // close on it and the error panel has something to report.
             enterInput(V2SpeedInput, QStringLiteral("100"));
         }},
        {QStringLiteral("graph with its read-out grid"),
         [this, withCase] {
             withCase();
             Command_Click(AnimationCommand);
         }},
        {QStringLiteral("time request"),
         [this, withCase] {
             withCase();
             Command_Click(TablesCommand);
         }},
        {QStringLiteral("time table"),
         [this] {
             // Unlike the views before it, this one types no case and opens no time request. It
             // goes on from the state the view above leaves, so the two must stay next to each
             // other and in this order.
             enterInput(TimeIntervalInput, QStringLiteral(".1"));
             Command_Click(ExecuteCommand);
         }},
    };
}

ModuleInfo frmTDcaF::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CAF");
    m.extensions = {QStringLiteral("caf")};
    m.title = QStringLiteral("Collision Avoidance - Follow");
    m.formName = QStringLiteral("frmTDcaF");
    m.menu = {QStringLiteral("mnuMOTimeCAF"), QStringLiteral("Following Maneuvers*"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("CAF (%1) - Following Maneuvers*")};
    // Two forms of filter: this one has its pattern in brackets within the text, as Qt's file
    // dialogs take it, while dialogFilter parts text and pattern with a bar. A change of extension
    // has to be made in both and in `extensions`, which has no dot.
    m.openFilters = {QStringLiteral("Collision Avoidance-Vehicle Following (*.caf) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.CAF) files|*.CAF");
    m.helpPdf = QStringLiteral("mocaf.pdf");
    m.helpAnchor = QStringLiteral("#Module11");
    return m;
}

}  // namespace molvane::caf

#include "moc_following_window.cpp"
