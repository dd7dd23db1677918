/*
 * Shows the braking case in one window: typed inputs on the left, results and commands on the
 * right, a diagram in place of them on request. Static tables tie fields of the case and of the
 * result to labels by member pointer, and build() turns them into bound controls. An input change
 * goes through recompute() to solve(), which overwrites Result in place, attaches notes to the
 * inputs and decides which panels show. The diagram, its tips and the panel visibility restored by
 * ShowInputView() draw on that same last Result or on fixed positions. The bindings hold addresses
 * inside Case and Result, so both objects must stay where they are while the window lives.
 */
#include "avoidance/braking/braking_window.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "avoidance/braking/braking_diagram.h"
#include "avoidance/braking/braking_file.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/large_picture.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/surface.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"

namespace molvane::bta {

namespace {

// The window's panels: Frame(i) and Frame2(i).
enum Panel { InputPanel = 1, OutputPanel, ResultPanels, StopPanel, ClearPanel, CommandPanel };
// Indices into Frame2, a control array apart from Frame, so 0 and 1 do not collide with the Panel
// values.
enum ImpactPanel { TimePanel = 0, DistancePanel = 1 };
// Labeld: an input's caption is Labeld(input), its unit Labeld(UnitLabel + input);
// the output column's captions follow.
constexpr int UnitLabel = 10;
// Just the captions that SetInputCaptions() rewords. Each value is 21 plus the row's position in
// Outputs: the level factor is at position 2, hence 23. Moving a row there means changing its
// number here.
enum OutputCaption { MuCaption = 21, LevelCaption = 23, BrakingCaption = 25, DragCaption = 26 };
// NoCommand falls through to the default case of Command_Click(), which has by then returned to
// the input view; layoutViews() uses it for just that.
enum Command { NoCommand = 0, DiagramCommand, OpenCommand, SaveCommand };

// One input's place in the case and its texts. The field is a pointer to member, so the table can
// be constant and is joined to the window's own Case only in build(). An empty unit text goes with
// the speed and length kinds.
struct InputText {
    BrakingInput index;
    Quantity BrakingCase::*field;
    const char *caption, *tip, *captionTip, *unit;
    InputUnit kind;
};
// Inputs 1 to 9 top to bottom.
const InputText Inputs[] = {
    {MuInput, &BrakingCase::mu, "Mu ", "Deceleration Factor", "Required", " Surface", InputUnit::Factor},
    {GradeTestInput, &BrakingCase::gradeTest, "Grade", "Tangent of Angle", "Tangent of Angle", "      Test",
     InputUnit::None},
    {GradeSceneInput, &BrakingCase::gradeScene, "Grade", "Tangent of Angle", "Tangent of Angle", "Scene",
     InputUnit::None},
    {BrakingPercentInput, &BrakingCase::brakingPercent, "% Braking", "Greater than Zero (ie. 100)",
     "Optional:  Percent of Braking in Turning Maneuver - Must be less than 100", "%", InputUnit::None},
    {Speed1Input, &BrakingCase::speed1, "Speed (Veh 1) ", "Initial Speed", "Initial Speed of Vehicle 1 (Primary)", "",
     InputUnit::Speed},
    {ImpactDistanceInput, &BrakingCase::impactDistance, "Impact Distance", "Required",
     "Distance from End of Reaction to Point of Impact", "", InputUnit::Length},
    {ReactionTimeInput, &BrakingCase::reactionTime, "Reaction Time", "Seconds",
     "Reaction Time - Seconds (Actual or Imputed)", "sec", InputUnit::None},
    {Speed2Input, &BrakingCase::speed2, "Speed (Veh 2)", "Required", "Speed of Vehicle 2 at Impact", "",
     InputUnit::Speed},
    {ClearDistanceInput, &BrakingCase::clearDistance, "Clear Distance", "Feet / Meters",
     "Distance Vehicle 2 must travel to avoid contact", "", InputUnit::Length},
};

using R = BrakingResult;

// A result row: its value label, the result and its format, caption and tip.
struct Row {
    // Points to a member of whichever BrakingResult it is applied to. The format makes the text,
    // so one result can fill several rows: the drag factor appears as a plain number and as two
    // rates.
    Quantity R::*result;
    ShowFormat format;
    const char *caption, *tip;
};

// The output column top to bottom: values 1 to 15 with their captions Labeld(21..35), then
// the clear time, value 0.
constexpr int FirstOutputCaption = 21;
// A row's position gives both its value index and its caption index, so inserting one shifts those
// after it. OutputCaption and the Dataout list given to declareMagnitudes() must then move with
// it.
const Row Outputs[] = {
    {&R::mu, shows::Number, "Mu (Surface):", "Surface Friction"},
    {&R::gradeTest, shows::Number, "Grade (Test):", "Test"},
    {&R::levelFactor, shows::Number, "f (Level):", "Intermediate Calculation"},
    {&R::gradeScene, shows::Number, "Grade (Scene):", "Actual"},
    {&R::brakingPercent, shows::Number,
     "Braking (%):", "Percent of Braking in Turning Maneuver - Must be less than 100"},
    {&R::dragFactor, shows::Number, "f (Drag):", "Adjusted Drag Factor"},
    {&R::dragFactor, shows::AccelPrimary, "Rate:", "Deceleration Rate"},
    {&R::dragFactor, shows::AccelSecondary, "Rate:", "Deceleration Rate"},
    {&R::speed1, shows::SpeedPrimary, "Speed (Veh 1):", "Initial Speed of Vehicle 1 (Primary)"},
    {&R::speed1, shows::SpeedSecondary, "Speed (Veh 1):", "Initial Speed of Vehicle 1 (Secondary)"},
    {&R::impactDistance, shows::Length, "Impact Distance:", "Distance from End of Reaction to Point of Impact"},
    {&R::typedReactionTime, shows::Seconds, "Reaction Time:", "Reaction Time - Seconds (Actual or Imputed)"},
    {&R::speed2, shows::SpeedPrimary, "Speed (Veh 2):", "Speed of Vehicle 2 at Impact (Primary)"},
    {&R::speed2, shows::SpeedSecondary, "Speed (Veh 2):", "Speed of Vehicle 2 at Impact (Secondary)"},
    {&R::clearDistance, shows::Length, "Clear Distance:", "Distance Vehicle 2 must travel to avoid contact"},
    {&R::clearTime, shows::Seconds, "Clear Time:", "Time Vehicle 2 must travel to avoid contact"},
};

// The panels' rows top to bottom: Labela(0..6) and Labelb(0..6) for the impact panels,
// Labela(7..18) for brake to stop, Labelb(7..20) for brake to clear.
const Row TimeRows[] = {
    {&R::stopTime, shows::SecondsShort, "Time (Stop):", "Time to Decelerate to a Stop"},
    {&R::reactionTime, shows::SecondsShort, "Time (React):", "Reaction Time"},
    {&R::impactTime, shows::SecondsShort, "Time (Decel):", "Time in Deceleration to Impact"},
    {&R::impactTotalTime, shows::SecondsShort, "Time (Impact+):", "Total Time to Impact - Includes Reaction Time"},
    {&R::stopTotalTime, shows::SecondsShort, "Time (Stop+):", "Total Time to Stop - Includes Reaction Time"},
    {&R::impactSpeedByTime, shows::SpeedPrimary, "Impact Spd (T):", ""},
    {&R::impactSpeedByTime, shows::SpeedSecondary, "Impact Spd (T):", ""},
};
// The impact speed here comes from the braking distance, in TimeRows from the braking time, and
// the two should agree. From 80 ft/s at 20 ft/s² over 70 ft: the root of 6400 - 2800 is 60, the
// time (80 - 60) / 20 = 1 s, the distance 80 - 10 = 70 ft, and both speeds are 60 ft/s. When
// vehicle 1 stops short, these impact rows are blank while the stop rows remain.
const Row DistanceRows[] = {
    {&R::stopDistance, shows::Length, "Distance (Stop):", "Distance to Decelerate to Stop"},
    {&R::reactionDistance, shows::Length, "Distance (React):", "Reaction Distance"},
    {&R::impactBrakingDistance, shows::Length, "Distance (Decel):", "Distance in Deceleration to Impact"},
    {&R::impactTotalDistance, shows::Length,
     "Distance (Impact+):", "Total Distance to Impact - Includes Reaction Distance"},
    {&R::stopTotalDistance, shows::Length, "Distance (Stop+):", "Total Distance to Stop - Includes Reaction Distance"},
    {&R::impactSpeedByDistance, shows::SpeedPrimary, "Impact Spd (D):", ""},
    {&R::impactSpeedByDistance, shows::SpeedSecondary, "Impact Spd (D):", ""},
};
// At the highest speed vehicle 1 stops exactly at the impact point, so the Stop and Decel rows
// share one result, as do Impact+ and Stop+. With V1 100 ft/s, 1 s of reaction, 140 ft of impact
// distance and 20 ft/s², S is 240 ft; the speed is the root of 400 + 9600, less 20, so 80 ft/s. It
// covers 80 ft reacting and 160 ft braking in 4 s, which makes up the 240 ft.
const Row StopRows[] = {
    {&R::stopSpeed, shows::SpeedPrimary, "Speed (Max):", "Maximum Speed to Stop before Impact"},
    {&R::stopSpeed, shows::SpeedSecondary, "Speed (Max):", "Maximum Speed to Stop before Impact"},
    {&R::stopBrakingTime, shows::SecondsShort, "Time (Stop):", "Time to Decelerate to a Stop"},
    {&R::reactionTime, shows::SecondsShort, "Time (React):", "Reaction Time"},
    {&R::stopBrakingTime, shows::SecondsShort, "Time (Decel):", "Time in Deceleration Only"},
    {&R::stopSpeedTotalTime, shows::SecondsShort,
     "Time (Impact+):", "Total Time - Stop without Impact plus Reaction Time"},
    {&R::stopSpeedTotalTime, shows::SecondsShort,
     "Time (Stop+):", "Total Time - Stop without Impact plus Reaction Time"},
    {&R::stopBrakingDistance, shows::Length, "Distance (Stop):", "Distance to Decelerate to Stop"},
    {&R::stopReactionDistance, shows::Length, "Distance (React):", "Reaction Distance"},
    {&R::stopBrakingDistance, shows::Length, "Distance (Decel):", "Distance in Deceleration Only"},
    {&R::stopSpeedTotalDistance, shows::Length,
     "Distance (Impact+):", "Total Distance to Decelerate without - Includes Reaction Distance"},
    {&R::stopSpeedTotalDistance, shows::Length,
     "Distance (Stop+):", "Total Distance to Stop - Includes Reaction Distance"},
};
// Labelb(7, 8, 19, 20, 9..18): the clear speeds stand under the highest speed.
constexpr int ClearRowIndex[] = {7, 8, 19, 20, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// Order matches ClearRowIndex entry by entry, so both change together. Example: V1 80 ft/s, 20
// ft/s², 70 ft to impact, 1 s of reaction, 0.5 s for vehicle 2 to clear. Braking lasts 1 + 0.5 =
// 1.5 s, S is 150 ft, and the speed is (22.5 + 150) / 2.5 = 69 ft/s. The speed at clear is 69 - 30
// = 39 ft/s; it is blank when vehicle 1 would stop before that moment.
const Row ClearRows[] = {
    {&R::clearSpeed, shows::SpeedPrimary, "Speed (Max):", "Maximum Speed to Clear"},
    {&R::clearSpeed, shows::SpeedSecondary, "Speed (Max):", "Maximum Speed to Clear"},
    {&R::clearEndSpeed, shows::SpeedPrimary, "Speed (Clear):", "Speed at Clear"},
    {&R::clearEndSpeed, shows::SpeedSecondary, "Speed (Clear):", "Speed at Clear"},
    {&R::clearStopTime, shows::SecondsShort, "Time (Stop):", "Time to Decelerate to a Stop"},
    {&R::reactionTime, shows::SecondsShort, "Time (React):", "Reaction Time"},
    {&R::clearBrakingTime, shows::SecondsShort, "Time (Decel):", "Time in Deceleration Only"},
    {&R::clearTotalTime, shows::SecondsShort, "Time (Clear+):", "Total Time - Deceleration plus Reaction Time"},
    {&R::clearStopTotalTime, shows::SecondsShort, "Time  (Stop+):", "Total Time - Stop plus Reaction Time"},
    {&R::clearStopDistance, shows::Length, "Distance (Stop):", "Distance to Decelerate to a Stop"},
    {&R::clearReactionDistance, shows::Length, "Distance (React):", "Reaction Distance"},
    {&R::clearBrakingDistance, shows::Length, "Distance (Decel):", "Distance in Deceleration Only"},
    {&R::clearTotalDistance, shows::Length,
     "Distance (Clear+):", "Total Distance - Deceleration plus Reaction Distance"},
    {&R::clearStopTotalDistance, shows::Length, "Distance (Stop+):", "Total Distance - Stop plus Reaction Distance"},
};

}  // namespace

// build() creates the panels and labels that solve(), SetInputCaptions() and ShowInputView() look
// up by index, so none of these may run before it.
frmTDBta::frmTDBta(QWidget* parent) : ManeuverWindow(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Braking Maneuvers"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDBta::~frmTDBta() = default;

void frmTDBta::build() {
    const auto [root, left, right] = TwoColumns(this);

    // Binds `value` to `row` and gives the row's caption and value its tip.
    const auto addRow = [this](GridBuilder& g, ControlArray<QLabel>& values, int value, const Row& row) {
        // The binding gets the address of the member inside Result, not its present value: nothing
        // has been solved yet when build() runs, and later solves write to the same place.
        QLabel* v =
            bindings().addOutput(g, values, value, &(Result.*row.result), row.format, QString::fromLatin1(row.caption));
        // The impact speed rows have an empty tip; they return here and get no tooltip on value or
        // caption.
        if (!*row.tip) return v;
        v->setToolTip(QString::fromLatin1(row.tip));
        // Finds the caption of the row added just above, so no other row may be added to this grid
        // in between. The result is checked because it can be null.
        if (QLabel* c = LastRowCaption(g)) c->setToolTip(QString::fromLatin1(row.tip));
        return v;
    };

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Collision Avoidance - Brake"), this)));
    for (const InputText& r : Inputs) {
        // The address of the Case field given here is also what identifies the input in the notes
        // of SolveBraking().
        const InputRow row = bindings().addInput(in, {r.index, r.kind, &(Case.*r.field)},
                                                 QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        row.caption->setToolTip(QString::fromLatin1(r.captionTip));
        Labeld.add(r.index, row.caption);
        // Keeps the three groups in Labeld apart: input captions take 1 to 9, their units 11 to
        // 19, output captions 21 to 35 and 0. Mu, input 1, thus has its unit at 11, where
        // SetInputCaptions() finds it.
        Labeld.add(UnitLabel + r.index, row.unit);
        // An empty text in the table leaves the unit label as addInput() made it.
        if (*r.unit) row.unit->setText(QString::fromLatin1(r.unit));
        // Called inside the loop so that it follows the Mu row directly, before the next input is
        // added to the grid.
        if (r.index == MuInput) addPickUp(in, Option4, MuInput);
    }
    // The two grades share a caption under their column heads: a reason names which.
    bindings().nameInput(GradeTestInput, QStringLiteral("Test Grade"));
    bindings().nameInput(GradeSceneInput, QStringLiteral("Scene Grade"));
    // Names the input that keeps a result from being formed, and why.
    QLabel* note = in.text({});
    // The reasons are whole sentences; wrapped, a long one takes more lines instead of widening
    // the input column.
    note->setWordWrap(true);
    setNoteLine(note);
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    for (size_t k = 0; k < std::size(Outputs); ++k) {
        // Values 1 to 15, then the clear time as value 0.
        const int value = k + 1 < std::size(Outputs) ? int(k) + 1 : 0;
        // With 16 rows, k from 0 to 14 gives values 1 to 15 and captions 21 to 35; k = 15, the
        // clear time, gives 0 for both.
        addRow(out, Dataout, value, Outputs[k]);
        Labeld.add(value > 0 ? FirstOutputCaption + int(k) : 0, LastRowCaption(out));
    }
    left->addWidget(Frame(OutputPanel));

    // Parent of the time, distance, stop and clear groups, so hiding this one box hides the four
    // of them, whatever their own state.
    auto* results = Frame.add(ResultPanels, new QGroupBox(this));
    auto* rl = new QGridLayout(results);
    {
        GridBuilder t(Frame2.add(TimePanel, new QGroupBox(QStringLiteral("Time"), results)));
        GridBuilder d(Frame2.add(DistancePanel, new QGroupBox(QStringLiteral("Distance"), results)));
        for (size_t k = 0; k < std::size(TimeRows); ++k) addRow(t, Labela, int(k), TimeRows[k]);
        for (size_t k = 0; k < std::size(DistanceRows); ++k) addRow(d, Labelb, int(k), DistanceRows[k]);
        GridBuilder s(Frame.add(StopPanel, new QGroupBox(QStringLiteral("Brake to Stop before Impact"), results)));
        const int firstStopRow = int(std::size(TimeRows));
        // Continues Labela after the seven time rows: k = 0 lands on 7 and k = 11 on 18. A row
        // added to TimeRows moves these indices by itself, but not the list for Labela below.
        for (size_t k = 0; k < std::size(StopRows); ++k) addRow(s, Labela, firstStopRow + int(k), StopRows[k]);
        GridBuilder c(Frame.add(ClearPanel, new QGroupBox(QStringLiteral("Brake to Clear  -  Vehicle 2"), results)));
        // The index comes from the table, not from k: the third row, the speed at clear, is
        // Labelb(19), and the fifth, the stop time, is Labelb(9).
        for (size_t k = 0; k < std::size(ClearRows); ++k) addRow(c, Labelb, ClearRowIndex[k], ClearRows[k]);
        rl->addWidget(Frame2(TimePanel), 0, 0);
        rl->addWidget(Frame2(DistancePanel), 0, 1);
        // The stop panel has 12 rows and the clear panel 14; aligned to the top, the shorter one
        // is not stretched or centred beside the longer.
        rl->addWidget(Frame(StopPanel), 1, 0, Qt::AlignTop);
        rl->addWidget(Frame(ClearPanel), 1, 1, Qt::AlignTop);
    }
    // The commands stand above the results, so the results appearing move none of them.
    right->addWidget(addCommandFrame(CommandPanel, Command,
                                     {{DiagramCommand, QStringLiteral("Diagram")},
                                      {OpenCommand, QStringLiteral("Open .BTA File")},
                                      {SaveCommand, QStringLiteral("Save .BTA File")}},
                                     true));
    right->addWidget(results);
    // Every row is a size but the grades and the factors formed from them (a steep
    // grade gives a level or drag factor below 0), and the echoes of Mu, the braking
    // percent and the speeds, which are shown as typed even below 0 (they only keep
    // panels hidden).
    bindings().declareMagnitudes(Dataout, {0, 11, 12, 15});
    // Seven time rows and twelve stop rows make 0 to 18; seven distance rows and fourteen clear
    // rows make 0 to 20 for Labelb. A new row needs its index added here if it can never be below
    // 0.
    bindings().declareMagnitudes(Labela, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    bindings().declareMagnitudes(Labelb, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});

    right->addStretch();
    // The result panels show once the inputs form them; they keep their room while
    // hidden, so the window opens with the room its results take and grows for none.
    KeepRoomWhenHidden(Frame(ResultPanels));
    // This panel can be hidden alone, when vehicle 2 has no clear time while the other results
    // stand.
    KeepRoomWhenHidden(Frame(ClearPanel));
    Frame(ResultPanels)->hide();
    Command.onClick([this](int i) { Command_Click(i); });

    // The stop and clear panels are not listed because they lie inside ResultPanels.
    setInputViewFrames({Frame(InputPanel), Frame(OutputPanel), Frame(ResultPanels), Frame(CommandPanel)});
    Picture1->installEventFilter(this);
}

// ---- Computation ------------------------------------------------------------------------------

void frmTDBta::ApplyInputChange() { recompute(); }

// Result must be filled before anything below runs, as the notes, the refusal and the visibility
// all read it. The notes point at fields of the Case passed in, so passing a temporary copy
// instead would leave them pointing at no input of this window.
SolveStatus frmTDBta::solve() {
    const Settings& s = currentSettings();
    Result = SolveBraking(Case, s);
    // An input whose value keeps results from being formed says why in its hint.
    bindings().noteFields(Result.notes);
    // A case that forms an impossible number shows none of its results, panels and all.
    const SolveStatus status = refuseImpossibleResults(Result.status);
    // Cleared in Result itself and not just on the screen, because ShowInputView() reads these
    // flags again later.
    if (status != SolveStatus::Solved) Result.resultsShown = Result.clearShown = false;
    // A blank speed is titled as 0, the value the computation reads it as.
    const QString atSpeed = shows::SpeedPrimary(Case.speed1.or0(), s);
    Frame2(TimePanel)->setTitle(QStringLiteral("Time @") + atSpeed);
    Frame2(DistancePanel)->setTitle(QStringLiteral("Distance @") + atSpeed);
    // While the diagram is up the panels must not appear over it; ShowInputView() applies the
    // flags on the way back.
    if (!diagramShown()) {
        Frame(ResultPanels)->setVisible(Result.resultsShown);
        Frame(ClearPanel)->setVisible(Result.clearShown);
    }
    return status;
}

// Rewords the Mu input and four output captions for the setting that enters deceleration as a
// rate. Both wordings are set in full each time, so switching the setting back restores the first
// one.
void frmTDBta::SetInputCaptions() {
    const Settings& s = currentSettings();
    const bool rate = s.on(opt::AccelRate);
    Label(MuInput)->setToolTip(rate ? QStringLiteral("Baseline Deceleration Rate")
                                    : QStringLiteral("Deceleration Factor"));
    Labeld(MuInput)->setText(rate ? QStringLiteral("Deceleration") : QStringLiteral("Mu"));
    // The unit system matters only when a rate is entered; a friction factor has no unit, so that
    // case is decided first.
    Labeld(MuInput)->setToolTip(!rate                 ? QStringLiteral("Required")
                                : s.on(opt::Imperial) ? QStringLiteral("feet/second/second")
                                                      : QStringLiteral("meters/second/second"));
    Labeld(UnitLabel + MuInput)->setText(rate ? QStringLiteral("Rate") : QStringLiteral("Surface"));
    Labeld(MuCaption)->setText(rate ? QStringLiteral("G-Decel (Base):") : QStringLiteral("Mu (Surface):"));
    Labeld(BrakingCaption)->setText(rate ? QStringLiteral("Percent (%):") : QStringLiteral("Braking (%):"));
    Labeld(LevelCaption)->setText(rate ? QStringLiteral("G-Decel (Level):") : QStringLiteral("f (Level):"));
    Labeld(DragCaption)->setText(rate ? QStringLiteral("G-Decel (Actual):") : QStringLiteral("f (Drag):"));
}

// The base call comes first: it brings back the frames of the input view, and the two lines after
// it then hide those without results. In the other order a hidden panel could reappear.
void frmTDBta::ShowInputView() {
    ManeuverWindow::ShowInputView();
    // The result panels stay hidden while the inputs cannot form them.
    Frame(ResultPanels)->setVisible(Result.resultsShown);
    Frame(ClearPanel)->setVisible(Result.clearShown);
}

// The numbers are formatted anew at each drawing, from the last Result and the settings in force
// at that moment.
void frmTDBta::drawDiagram(Surface& s, const GraphColours& palette) {
    DrawBrakingDiagram(s, DiagramNumbers(Result, currentSettings()), palette);
}

bool frmTDBta::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Picture1 && e->type() == QEvent::ToolTip) {
        // The diagram is drawn at its design size scaled to the picture: the pointer's
        // place in design twips finds the number under it.
        const QPoint at = static_cast<QHelpEvent*>(e)->pos();
        // Turned into double before dividing, since an integer quotient would be 0 nearly
        // everywhere. A pointer at 150 in a picture 600 wide gives 0.25 of the design width. The
        // floor of 1 avoids dividing by zero while the picture has no size.
        const double x = double(at.x()) / std::max(1, Picture1->width()) * LargePictureWidth;
        const double y = double(at.y()) / std::max(1, Picture1->height()) * LargePictureHeight;
        const QString tip = DiagramTipAt(x, y);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), tip, Picture1);
        // The event counts as handled even where there is no tip, so the base class does not
        // process it further.
        return true;
    }
    return ManeuverWindow::eventFilter(watched, e);
}

// ---- Commands -----------------------------------------------------------------------------------

void frmTDBta::Command_Click(int index) {
    // Runs before every command, so opening or saving starts from the input view, and the Diagram
    // command leaves it again just after.
    ShowInputView();
    switch (index) {
        case DiagramCommand:
            ShowDiagram();
            break;
        case OpenCommand:
            openCaseCommand();
            break;
        case SaveCommand:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDBta::readCase(CaseReader& reader) { ReadBtaFile(reader, Case); }

// Stores the nine inputs and no results; solve() forms those again from the case.
void frmTDBta::writeCase(CaseWriter& writer) { WriteBtaFile(writer, Case); }

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDBta::layoutViews() {
    // Brings the window to the input view first, whichever view was up before.
    const auto start = [this] {
        refresh();
        Command_Click(NoCommand);
    };
    const auto withCase = [this, start] {
        start();
        // Inputs count from 1, so entry 0 is an unused filler and typed[i] belongs to input i. Mu,
        // the braking percent and both speeds are above 0, which is what the result panels and the
        // clear panel need.
        const char* const typed[] = {"", ".7", "0", "0", "100", "88", "100", "1.5", "44", "12"};
        for (int i = MuInput; i <= LastInput; ++i) enterInput(i, QString::fromLatin1(typed[i]));
        Label_Click(MuInput);
    };
    // The callbacks run after this method has returned, so they hold copies of start and withCase,
    // not references. They also hold the window's pointer and must not be used once it is gone.
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("diagram"),
         [this, withCase] {
             withCase();
             Command_Click(DiagramCommand);
         }},
    };
}

// The constructor applies this to the window. The extension is the same one under which the case
// file's layout is declared, so the two must change together.
ModuleInfo frmTDBta::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("BTA");
    m.extensions = {QStringLiteral("bta")};
    m.title = QStringLiteral("Braking Maneuvers");
    m.formName = QStringLiteral("frmTDBta");
    m.menu = {QStringLiteral("mnuMOTimeBTA"), QStringLiteral("Braking Maneuvers"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("BTA (%1) - Braking Maneuvers")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Brake (*.bta) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance (Brake) File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.bta) files|*.bta");
    m.helpPdf = QStringLiteral("mobta.pdf");
    m.helpAnchor = QStringLiteral("#Module9");
    return m;
}

}  // namespace molvane::bta

#include "moc_braking_window.cpp"
