/*
 * Builds the pass and lane-change window and keeps its panels in step with the typed case. Input
 * rows are bound to fields of Case and output labels to fields of Result, both members of the
 * window, so a new computation assigns into the same places the labels were given. Changes to an
 * input, the side or the turn model ask for a recompute; solve then runs SolvePass, passes its
 * notes to the bindings and decides which result panels show. The diagram and the case file work
 * from the same Case and Result. The panels of a pass and the "No Solution" box share one grid
 * slot, and showResultPanels switches between them.
 */
#include "avoidance/passing/passing_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/passing/passing_diagram.h"
#include "avoidance/passing/passing_file.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/shown_formats.h"
#include "core/surface.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"

namespace molvane::psm {

namespace {

// The window's panels: Frame(i), Frame1(i).
enum Panel { InputPanel = 1, OutputPanel = 2, FirstChangePanel = 4, SecondChangePanel = 5, CommandPanel = 6 };
// These are indices into Frame1, a separate set from the Panel indices of Frame, so the
// overlapping values do not clash.
enum TotalPanel { PassingDistancePanel, PassingTimePanel, TotalDistancePanel, TotalTimePanel };
// NoCommand matches no case in Command_Click, so passing it just brings back the input view.
enum Command { DiagramCommand = 0, OpenCommand, SaveCommand, NoCommand };
// Option1: the side V1 passes on; Option2: the turn model.
enum ModelOption { CircleOption = 0, ParabolaOption = 1 };
// Labela: the passing and total rows, the lateral distance, and the rows of each lane
// change panel from its first.
enum ResultRow {
    // A lane-change panel takes one index per entry of PanelRows, counted from its base: ten
    // entries fill 21 to 30 and 31 to 40. An eleventh would make the first panel run into index
    // 31, the second panel's first row.
    PassingDistanceRow = 0,
    PassingTimeRow,
    TotalDistanceRow,
    TotalTimeRow,
    LateralDistanceRow = 9,
    FirstChangeRows = 21,
    SecondChangeRows = 31
};

// One input row: the index ties it to the label sets and to enterInput, and the member pointer
// says which field of Case it fills. The unit also decides whether the row gets a pick-up control.
struct InputText {
    PassInput index;
    Quantity PassCase::*field;
    const char *caption, *tip;
    InputUnit unit;
};
// The rows appear on the form in this order. A new input needs an entry here, a field in PassCase
// and a PassInput index, and the typed values in layoutViews follow that index.
const InputText Inputs[] = {
    {PassAccelV2Input, &PassCase::passAccelV2, "*Pass Accel (V2)",
     "Passing Phase Acceleration factor (X-axis) - Required if V2 accelerating (+/-) during Pass", InputUnit::Factor},
    {V1SpeedInput, &PassCase::speed1, "V1 Speed (I) ", "Speed at Start of Maneuver", InputUnit::Speed},
    {V2SpeedInput, &PassCase::speed2, "V2 Speed (I)", "Speed at Start of Maneuver", InputUnit::Speed},
    {V1LengthInput, &PassCase::length1, "V1 Length", "Required", InputUnit::Length},
    {V2LengthInput, &PassCase::length2, "V2 Length", "Required", InputUnit::Length},
    {LaneCentersInput, &PassCase::laneCenters, "Lane Centers (D)", "Required - Distance between Lane Centers for Pass",
     InputUnit::Length},
    {SeparationIInput, &PassCase::separationInitial, "Separation (I)",
     "Initial Separation Distance (X-Axis) between Vehicles after first Lateral Acceleration (lane change)",
     InputUnit::Length},
    {AccelInitialInput, &PassCase::accelInitial, "*Accel (V1) - Initial",
     "Initial Acceleration factor (X-axis) if V1 Accelerating (+/-)", InputUnit::Factor},
    {Lateral1Input, &PassCase::lateral1, "Lat. Accel (V1-1)", "Lateral (Y-axis) Acceleration Factor - Required",
     InputUnit::Factor},
    {PassAccelV1Input, &PassCase::passAccelV1, "*Pass Accel (V1)",
     "Passing Phase Acceleration factor (X-axis) - Required if V1 accelerating (+/-)", InputUnit::Factor},
    {Lateral2Input, &PassCase::lateral2, "Lat. Accel (V1-2)", "Return Lateral (Y-axis) Acceleration Factor - Required",
     InputUnit::Factor},
    {AccelFinalInput, &PassCase::accelFinal, "*Accel (V1) - Final",
     "Final Acceleration  factor (X-axis) if V1 Accelerating (+/-)", InputUnit::Factor},
    {SeparationFInput, &PassCase::separationFinal, "Separation (F)",
     "Final Separation Distance (X-Axis) between Vehicles before second Lateral Acceleration (lane change)",
     InputUnit::Length},
};

using R = PassResult;
// The output column, Dataout 1 to 22: each value in the primary unit, then the
// secondary one.
const struct {
    Quantity R::*result;
    // Chooses the pair of formats in build: speed units when true, acceleration units when false.
    bool speed;
    const char* caption;
} Outputs[] = {
    {&R::speed1, true, "Speed (V1):"},
    {&R::speed2, true, "Speed (V2):"},
    {&R::closure, true, "Speed (Closure):"},
    {&R::accelInitial, false, "Rate - V1 (+/-):"},
    {&R::lateral1, false, "Rate - V1 Lateral:"},
    {&R::passAccelV1, false, "Rate - V1p (+/-):"},
    {&R::lateral2, false, "Rate - V1 Lateral:"},
    {&R::accelFinal, false, "Rate - V1 (+/-):"},
    {&R::speed1Final, true, "Speed (V1 Final):"},
    {&R::passAccelV2, false, "Rate - V2p (+/-):"},
    {&R::speed2Final, true, "Speed (V2 Final):"},
};

// A lane-change panel's rows top to bottom.
const struct {
    // The position in this table is the row's offset from the panel's base index, and both the
    // heading places in build and the magnitude lists there count on it. The two speeds take two
    // entries apiece, the second without a caption, to show the same value in the secondary unit.
    Quantity LaneChangeRows::*result;
    ShowFormat format;
    const char *caption, *tip;
} PanelRows[] = {
    {&LaneChangeRows::distance, shows::Length, "Distance:", "X - Distance for Path"},
    {&LaneChangeRows::hypotenuse, shows::Length, "Hypotenuse:", ""},
    {&LaneChangeRows::angle, shows::Degrees, "Angle:", ""},
    {&LaneChangeRows::radius, shows::Length, "Radius:", ""},
    {&LaneChangeRows::arc, shows::Length, "Distance:", "Path Distance"},
    {&LaneChangeRows::time, shows::Seconds, "Time:", "Path Time"},
    {&LaneChangeRows::speedInitial, shows::SpeedPrimary, "Speed (I):", ""},
    {&LaneChangeRows::speedInitial, shows::SpeedSecondary, "", ""},
    {&LaneChangeRows::speedFinal, shows::SpeedPrimary, "Speed (F):", ""},
    {&LaneChangeRows::speedFinal, shows::SpeedSecondary, "", ""},
};

}  // namespace

frmTDPsm::frmTDPsm(QWidget* parent) : ManeuverWindow(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Pass/Lane Change Maneuvers*"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDPsm::~frmTDPsm() = default;

void frmTDPsm::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(
        Frame.add(InputPanel, new QGroupBox(QStringLiteral("Collision Avoidance - Pass/LCng         "), this)));
    // The address handed over lies inside this window's Case, so the typed value lands where
    // SolvePass and the file writer read it.
    for (const InputText& r : Inputs) {
        const InputRow row =
            bindings().addInput(in, {r.index, r.unit, &(Case.*r.field)}, QString::fromLatin1(r.caption));
        row.caption->setToolTip(QString::fromLatin1(r.tip));
        LabelX.add(r.index, row.caption);
        LabelD.add(r.index, row.unit);
        // Only the six factor inputs get this control, so Option3 has gaps in its indices: 0 and 7
        // to 11.
        if (r.unit == InputUnit::Factor) addPickUp(in, Option3, r.index);
    }
    in.options(Option1, {{LeftSide, QStringLiteral("L")}, {RightSide, QStringLiteral("R")}});
    Option1(LeftSide)->setToolTip(QStringLiteral("V1 Passes Left of V2"));
    Option1(RightSide)->setToolTip(QStringLiteral("V1 Passes Right of V2"));
    // Checked before the click handler is attached, so building the window cannot reach
    // Option1_Click. Left is also the default of PassCase::side, so button and case agree from the
    // start.
    Option1(LeftSide)->setChecked(true);
    Option1.onClick([this](int i) { Option1_Click(i); });
    in.text(QStringLiteral("* Required only if V1/V2 accelerating (+/-)"))->setWordWrap(true);
    // Names the input that keeps a result from being formed, and why.
    QLabel* note = in.text({});
    note->setWordWrap(true);
    setNoteLine(note);
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    out.options(Option2, {{CircleOption, QStringLiteral("Circle")}, {ParabolaOption, QStringLiteral("Parabola")}});
    Option2(CircleOption)->setToolTip(QStringLiteral("Computes using Circular Model Formulae"));
    Option2(ParabolaOption)->setToolTip(QStringLiteral("Computes using Parabolic Model Formulae"));
    // The order matters more here than for the side: Option2_Click retitles Frame2, which is
    // created further down, so the handler must not run while the window is being built. Circle
    // matches the default model in PassCase.
    Option2(CircleOption)->setChecked(true);
    Option2.onClick([this](int i) { Option2_Click(i); });
    // Runs through Dataout from 1, two numbers per entry of Outputs: entry n, counted from 0,
    // takes 2n + 1 and 2n + 2. V1's final speed is entry 8 and so gets 17 and 18. Moving an entry
    // shifts these numbers, and the list given to declareMagnitudes has to follow.
    int value = 1;
    for (const auto& o : Outputs) {
        for (const bool primary : {true, false}) {
            const ShowFormat format = o.speed ? (primary ? shows::SpeedPrimary : shows::SpeedSecondary)
                                              : (primary ? shows::AccelPrimary : shows::AccelSecondary);
            QLabel* v = bindings().addOutput(out, Dataout, value, &(Result.*o.result), format,
                                             primary ? QString::fromLatin1(o.caption) : QString());
            QString tip = primary ? QStringLiteral("Primary Output") : QStringLiteral("Secondary Output");
            if (o.result == &R::speed2Final) tip += QStringLiteral(" - Speed after Passing Phase");
            v->setToolTip(tip);
            // The caption label may be absent, hence the test; where there is one it carries the
            // same tip as the value.
            if (QLabel* c = LastRowCaption(out)) c->setToolTip(tip);
            ++value;
        }
    }
    left->addWidget(Frame(OutputPanel));

    // The result panels stand one by one in the column, below the commands, so on a
    // wide enough window they flow into columns of their own (layOutForSize).
    // The second lane change and the passing and total panels below it share one place
    // with the error that there is no passing solution, which fills their room. They keep
    // that room while hidden, from the start: the window opens with the room its results
    // take, and a keystroke that turns a case with a pass into one without (or back)
    // moves no panel and resizes no page, so only the panels that change are painted
    // again (see showResultPanels).
    auto* passOrError = new QWidget(this);
    auto* slot = new QGridLayout(passOrError);
    slot->setContentsMargins(0, 0, 0, 0);
    // Takes the column's own spacing, so the panels inside the slot stand as far apart as those
    // outside it.
    slot->setVerticalSpacing(right->spacing());
    for (const Panel f : {FirstChangePanel, SecondChangePanel}) {
        const bool first = f == FirstChangePanel;
        GridBuilder p(Frame.add(
            f, new QGroupBox(first ? QStringLiteral("1st Lane Change Phase") : QStringLiteral("2nd Lane Change Phase"),
                             this)));
        // A reference into Result, not a copy: the addresses bound below must be those that solve
        // fills.
        LaneChangeRows& rows = first ? Result.firstRows : Result.secondRows;
        const int base = first ? FirstChangeRows : SecondChangeRows;
        for (size_t k = 0; k < std::size(PanelRows); ++k) {
            // The headings go in just before rows 0 and 2, so the forward run stands under
            // "Combined Arcs" and the hypotenuse with it, while the angle opens the block of arc
            // data.
            if (k == 0) p.text(QStringLiteral("Combined Arcs"));
            if (k == 2)
                p.text(first ? QStringLiteral("Data -1st Lane Change") : QStringLiteral("Data - 2nd Lane Change"));
            QLabel* v = bindings().addOutput(p, Labela, base + int(k), &(rows.*PanelRows[k].result),
                                             PanelRows[k].format, QString::fromLatin1(PanelRows[k].caption));
            if (*PanelRows[k].tip) v->setToolTip(QString::fromLatin1(PanelRows[k].tip));
        }
        // The second panel takes row 0 of the slot, and the layout makes passOrError its parent.
        // The first panel stays out of the slot because it also shows when there is no pass; it
        // joins the right column further down.
        if (!first) slot->addWidget(Frame(f), 0, 0);
    }
    const struct {
        TotalPanel frame;
        ResultRow value;
        Quantity R::*result;
        ShowFormat format;
        const char *title, *caption;
    } totals[] = {
        {PassingDistancePanel, PassingDistanceRow, &R::passingDistance, shows::Length, "Passing Phase", "Distance:"},
        {PassingTimePanel, PassingTimeRow, &R::passingTime, shows::Seconds, "Passing Phase", "Time:"},
        {TotalDistancePanel, TotalDistanceRow, &R::totalDistance, shows::Length, "Total Passing Maneuver", "Distance:"},
        {TotalTimePanel, TotalTimeRow, &R::totalTime, shows::Seconds, "Total Passing Maneuver", "Time:"}};
    for (const auto& t : totals) {
        GridBuilder p(Frame1.add(t.frame, new QGroupBox(QString::fromLatin1(t.title), passOrError)));
        bindings().addOutput(p, Labela, t.value, &(Result.*t.result), t.format, QString::fromLatin1(t.caption));
        // With row 0 already taken, rowCount is 1 for the first total, so the four land in rows 1
        // to 4. Adding them before the second lane change panel would upset this.
        slot->addWidget(Frame1(t.frame), slot->rowCount(), 0);
    }
    Frame3 = new QGroupBox(QStringLiteral("Error"), passOrError);
    auto* el = new QVBoxLayout(Frame3);
    QLabel* noSolution = new QLabel(QStringLiteral("No Solution"), Frame3);
    el->addWidget(noSolution);
    // The box spans the height of all the panels it replaces; the stretch holds the message at its
    // top.
    el->addStretch();
    bindings().declareMessageLine(noSolution);
    // Has to follow the totals, because the span is read from rowCount: by now 5, the second lane
    // change and four totals. The box overlaps those cells, which works because SolvePass never
    // sets both secondShown and errorShown.
    slot->addWidget(Frame3, 0, 0, slot->rowCount(), 1);
    KeepRoomWhenHidden(Frame(SecondChangePanel));
    for (int k : Frame1.indices()) KeepRoomWhenHidden(Frame1(k));
    KeepRoomWhenHidden(Frame3);
    Frame3->hide();
    // The title fits the default model; showModelCaption replaces it when the model changes.
    Frame2 = new QGroupBox(QStringLiteral("Output - Circular Turn Model"), this);
    GridBuilder lateral(Frame2);
    bindings().addOutput(lateral, Labela, LateralDistanceRow, &Result.lateralDistance, shows::Length,
                         QStringLiteral("Lateral Distance - Ctr-Ctr of Lanes:"));
    // The commands stand above the results, so the results appearing move none of them;
    // the number pad opens beside them, so it moves no result below them and makes the
    // column no taller.
    right->addWidget(addCommandFrame(CommandPanel, Command,
                                     {{DiagramCommand, QStringLiteral("Diagram")},
                                      {OpenCommand, QStringLiteral("Open .PSM File")},
                                      {SaveCommand, QStringLiteral("Save .PSM File")}},
                                     true));
    // The turn model's own output first, above the lane changes it was computed for.
    for (QWidget* panel : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame(FirstChangePanel)), passOrError})
        right->addWidget(panel);
    // The sizes: the speeds and the first lateral factor of the output column (the
    // second is shown as typed: 0 or less is a lane change alone), each lane change's
    // rows but its forward run (below 0 where the radius is shorter than the lane
    // distance) and angle, the passing and total rows, the lateral distance.
    bindings().declareMagnitudes(Dataout, {1, 2, 3, 4, 9, 10, 17, 18, 21, 22});
    // The offsets count entries of PanelRows: 1 is the hypotenuse, 3 to 5 the radius, arc and
    // time, 6 to 9 the speeds in both units.
    for (const int base : {int(FirstChangeRows), int(SecondChangeRows)})
        bindings().declareMagnitudes(Labela,
                                     {base + 1, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8, base + 9});
    bindings().declareMagnitudes(
        Labela, {PassingDistanceRow, PassingTimeRow, TotalDistanceRow, TotalTimeRow, LateralDistanceRow});

    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });

    // The shared slot is listed as one widget. Which of the panels inside it show is left to
    // showResultPanels, so they are not named here.
    setInputViewFrames(
        {Frame(InputPanel), Frame(OutputPanel), Frame(FirstChangePanel), passOrError, Frame2, Frame(CommandPanel)});
}

// ---- Computation ------------------------------------------------------------------------------

void frmTDPsm::ApplyInputChange() { recompute(); }

// The order counts: the status is settled first, then the panel flags are cleared to suit it, and
// then the panels are set from those flags. The caller gets the settled status, which may differ
// from the one SolvePass gave.
SolveStatus frmTDPsm::solve() {
    // Assigns into the existing Result, so the field addresses bound in build stay valid.
    Result = SolvePass(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // A case that forms an impossible number shows no panel and no error either.
    Result.status = refuseImpossibleResults(Result.status);
    // Clearing secondShown reaches the diagram too: PassDiagramNumbers leaves out the second lane
    // change when it is false.
    if (Result.status != SolveStatus::Solved) Result.secondShown = Result.errorShown = false;
    // While the diagram is up the panels are left alone; ShowInputView applies the flags on the
    // way back.
    if (!diagramShown()) showResultPanels();
    return Result.status;
}

// The base class goes first, so the visibility taken from Result has the last word. This also
// brings in a result computed while the diagram was on show.
void frmTDPsm::ShowInputView() {
    ManeuverWindow::ShowInputView();
    showResultPanels();
}

void frmTDPsm::showResultPanels() {
    Frame(SecondChangePanel)->setVisible(Result.secondShown);
    for (int k : Frame1.indices()) Frame1(k)->setVisible(Result.secondShown);
    Frame3->setVisible(Result.errorShown);
}

// The side does not enter SolvePass, so the computed values stay the same; it decides how the
// diagram is laid out. An index other than the two sides is ignored before the cast to PassSide.
void frmTDPsm::Option1_Click(int index) {
    if (index != LeftSide && index != RightSide) return;
    Case.side = PassSide(index);
    recompute();
}

void frmTDPsm::showModelCaption() {
    Frame2->setTitle(Case.model == TurnModel::Parabola ? QStringLiteral("Output - Parabolic Turn Model")
                                                       : QStringLiteral("Output - Circular Turn Model"));
}

// Any index but the parabola's selects the circle, the same fallback ReadPsmFile uses for the
// model text. The caption follows the choice even when ComputeReady holds the computation back.
void frmTDPsm::Option2_Click(int index) {
    Case.model = index == ParabolaOption ? TurnModel::Parabola : TurnModel::Circle;
    showModelCaption();
    if (computeFlags().ComputeReady) recompute();
}

// Draws the last Result without computing anew. Case.side goes to both calls, so the number slots
// and the arrow heads agree.
void frmTDPsm::drawDiagram(Surface& s, const GraphColours& palette) {
    DrawPassDiagram(s, PassDiagramNumbers(Result, Case.side, currentSettings()), Case.side, palette);
}

// ---- Commands -----------------------------------------------------------------------------------

void frmTDPsm::Command_Click(int index) {
    // Every command starts from the input view, so opening or saving from the diagram leaves it
    // first, while the diagram command goes on to show it again.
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

void frmTDPsm::readCase(CaseReader& reader) {
    // When even the marker is missing, the option buttons and the caption stay as they were.
    if (!ReadPsmFile(reader, Case)) return;
    // Set in both cases, because a file that ends early or has another model text falls back to
    // the circle even if the parabola was chosen before. The caption is then set directly and does
    // not rely on a click handler.
    Option2(Case.model == TurnModel::Parabola ? ParabolaOption : CircleOption)->setChecked(true);
    showModelCaption();
}

// The side V1 passes on is not part of the file. ReadPsmFile leaves that field of the case
// untouched, so opening a file keeps the side already chosen.
void frmTDPsm::writeCase(CaseWriter& writer) { WritePsmFile(writer, Case); }

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDPsm::layoutViews() {
    // Shared by the views below, so that one called after the diagram view begins on the input
    // view.
    const auto start = [this] {
        refresh();
        Command_Click(NoCommand);
    };
    const auto withCase = [this, start] {
        start();
        // In PassInput order, from input 0 to 12. The gap to gain is 16 + 16 + 20 + 20 = 72, and
        // V1 at 88 is already faster than V2 at 66 with both lateral factors above 0, so a pass is
        // found and the result panels show.
        const char* const typed[13] = {"0", "88", "66", "16", "16", "12", "20", ".1", ".3", ".1", ".3", "0", "20"};
        for (int i = PassAccelV2Input; i <= LastInput; ++i) enterInput(i, QString::fromLatin1(typed[i]));
        Label_Click(V1SpeedInput);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("no solution"),
         [this, withCase] {
             // Turns the working case into one without a pass. V2 now does 100 at a steady speed
             // and V1 no longer accelerates while passing. With g = 32.2 the parabolic model gives
             // a first lane change of about 2.23 s and an exit speed near 88 + 0.1 * 32.2 * 2.23 =
             // 95.2 ft/s, still below 100, so the gap is never gained and the error box takes the
             // slot.
             withCase();
             enterInput(PassAccelV1Input, QStringLiteral("0"));
             enterInput(V2SpeedInput, QStringLiteral("100"));
         }},
        {QStringLiteral("diagram"),
         [this, withCase] {
             // The case is entered first, so the diagram has numbers to show; PassDiagramNumbers
             // gives empty strings for an incomplete result.
             withCase();
             Command_Click(DiagramCommand);
         }},
    };
}

ModuleInfo frmTDPsm::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PSM");
    // The same word under which the case file code declares its layout, so the two must stay
    // alike.
    m.extensions = {QStringLiteral("psm")};
    m.title = QStringLiteral("Pass/Lane Change Maneuvers*");
    m.formName = QStringLiteral("frmTDPsm");
    m.menu = {QStringLiteral("mnuMOTimePSM"), QStringLiteral("Pass/Lane Change Maneuvers*"),
              QStringLiteral("mnuMOTDCAM"), QStringLiteral("PSM (%1) - Pass/Lane Change Maneuvers*")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Passing (*.psm) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.Psm) files|*.Psm");
    m.helpPdf = QStringLiteral("mopsm.pdf");
    m.helpAnchor = QStringLiteral("#Module12");
    return m;
}

}  // namespace molvane::psm

#include "moc_passing_window.cpp"
