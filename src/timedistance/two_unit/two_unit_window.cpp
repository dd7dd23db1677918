#include "timedistance/two_unit/two_unit_window.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "timedistance/common/speed_curve_readout.h"

namespace molvane::tdmv {

namespace {

// The eight inputs of a unit: heading, unit text, tool tip, and the unit each is typed
// in (the factor as configured, the distance and the speeds in the configured units,
// the rest as typed).
struct UnitRowText {
    int k;
    const char *caption, *unit, *tip;
    InputUnit typedIn;
};
constexpr UnitRowText UnitRows[] = {
    {MuInput, "Mu", " Surface", "Required", InputUnit::Factor},
    {GradeTestInput, "Grade", "      Test", "Test (Tangent of Angle)", InputUnit::None},
    {GradeSceneInput, "Grade", "Scene", "Actual (Tangent of Angle)", InputUnit::None},
    {BrakingInput, "Braking", "%", "Greater than Zero (ie. 100)", InputUnit::None},
    {DistanceInput, "Distance", "", "Event", InputUnit::Length},
    {TimeInput, "Time", "seconds", "Event", InputUnit::None},
    {SpeedInitialInput, "Speed (Initial) ", "", "Initial Speed", InputUnit::Speed},
    {SpeedFinalInput, "Speed (Final)", "", "Final Speed", InputUnit::Speed},
};

// The result rows of a unit, top to bottom: caption, the result shown and its format.
// Factors, braking, rest distances and times are sizes. The grades may be below 0, and
// so may the speeds and the distance: a deceleration carried past its stop ends below
// 0, an acceleration over too short a distance starts below 0.
struct ResultRowText {
    ResultRow row;
    const char* caption;
    Quantity UnitResult::*result;
    ShowFormat format;
    bool size;
};
constexpr ResultRowText ResultRows[] = {
    {MuRow, "Mu:", &UnitResult::mu, FixedNumber, true},
    {GradeTestRow, "Grade (T):", &UnitResult::gradeTest, FixedNumber, false},
    {LevelFactorRow, "f(Level):", &UnitResult::levelFactor, FixedNumber, true},
    {GradeSceneRow, "Grade (S):", &UnitResult::gradeScene, FixedNumber, false},
    {BrakingRow, "%Braking:", &UnitResult::braking, FixedNumber, true},
    {DragFactorRow, "f(Drag):", &UnitResult::dragFactor, FixedNumber, true},
    {RateRow, "Rate:", &UnitResult::rateFactor, shows::AccelPrimary, true},
    {RateSecondaryRow, "Rate:", &UnitResult::rateFactor, shows::AccelSecondary, true},
    {DistanceRow, "Distance:", &UnitResult::distance, shows::Length, false},
    {RestDistanceRow, "Distance:", &UnitResult::restDistance, shows::Length, true},
    {TimeRow, "Time:", &UnitResult::time, shows::Seconds, true},
    {RestTimeRow, "Time:", &UnitResult::restTime, shows::Seconds, true},
    {SpeedInitialRow, "Speed:", &UnitResult::speedInitial, shows::SpeedPrimary, false},
    {SpeedInitialSecondaryRow, "Speed:", &UnitResult::speedInitial, shows::SpeedSecondary, false},
    {SpeedFinalRow, "Speed:", &UnitResult::speedFinal, shows::SpeedPrimary, false},
    {SpeedFinalSecondaryRow, "Speed:", &UnitResult::speedFinal, shows::SpeedSecondary, false},
};

// The panels beside the inputs, each opened by its command, all hidden as the window
// shows its inputs again.
constexpr int SidePanels[] = {panel::Tables, panel::TableView, panel::Closure, panel::Graphics, panel::Animation};
// The panels of the inputs and results, hidden while the picture or a table covers them.
constexpr int InputPanels[] = {panel::Unit1Inputs, panel::Unit2Inputs, panel::Unit1Results, panel::Unit2Results,
                               panel::Commands};

}  // namespace

frmTDMV::frmTDMV(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time Distance Multiple Vehicles"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDMV::~frmTDMV() = default;

ModuleInfo frmTDMV::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("TDM");
    m.extensions = {QStringLiteral("tdm")};
    m.title = QStringLiteral("Time Distance Multiple Vehicles");
    m.formName = QStringLiteral("frmTDMV");
    m.menu = {QStringLiteral("mnuMOTimeMV"), QStringLiteral("Multiple Vehicles (Veh / Ped)*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("TDM (%1) - Time Distance Multiple Vehicles*")};
    m.openFilters = {QStringLiteral("Time/Distance Multiple Vehicles (*.tdm) files")};
    m.dialogTitle = QStringLiteral("Time Distance Multiple Vehicles File");
    m.dialogFilter = QStringLiteral("Time Distance Multiple Vehicles (*.tdm) files|*.tdm");
    m.helpPdf = QStringLiteral("motdm.pdf");
    m.helpAnchor = QStringLiteral("#Module4");
    // An open default window takes a handed-over case ("MDSxfer.tdm",
    // "CAA2TDMxfer.tdm") as its load would: read, then re-displayed.
    m.receive = &ReceiveHandedOverCase<frmTDMV>;
    return m;
}

// ---- Layout ---------------------------------------------------------------------------------

void frmTDMV::build() {
    const auto [root, left, right] = TwoColumns(this);
    for (int u = 1; u <= 2; ++u) {
        buildUnitFrame(u);
        left->addWidget(Frame(panel::UnitInputs(u)));
    }
    for (int u = 1; u <= 2; ++u) {
        buildOutputs(u);
        right->addWidget(Frame(panel::UnitResults(u)));
        bindUnit(u);
    }
    // The commands stand in a column of their own, at the top beside the results: the
    // two units' inputs above each other fill a laptop's height, and the commands then
    // stay in view without scrolling.
    buildCommandBar();
    auto* commands = new QVBoxLayout;
    root->addLayout(commands);
    commands->addWidget(Frame(panel::Commands));
    left->addStretch(1);
    right->addStretch(1);
    commands->addStretch(1);
    auto* panels = new QVBoxLayout;
    root->addLayout(panels);
    buildTablePanels();
    panels->addWidget(Frame(panel::Tables));
    panels->addWidget(Frame(panel::Closure));
    buildGraphicsPanel();
    panels->addWidget(Frame(panel::Graphics));
    buildAnimationPanel();
    // The animation set-up keeps its own height at the top of the row: on a screen
    // that shows the whole page it leaves no empty band inside its frame.
    root->addWidget(Frame(panel::Animation), 0, Qt::AlignTop);
    panels->addStretch(1);
    root->addWidget(Frame(panel::TableView));
    buildPicture();
    bindPanelInputs();
    for (int f : SidePanels) Frame(f)->hide();
    Command.onClick([this](int i) { Command_Click(i); });
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
}

void frmTDMV::buildUnitFrame(int u) {
    auto* frame = Frame.add(panel::UnitInputs(u), new QGroupBox(this));
    auto* v = new QVBoxLayout(frame);
    auto* motion =
        Frame.add(panel::UnitMotion(u),
                  new QGroupBox(u == 1 ? QStringLiteral("Time Distance - Unit 1") : QStringLiteral("Unit 2"), frame));
    auto* mv = new QHBoxLayout(motion);
    mv->addWidget(Option1.add(u, new QRadioButton(QStringLiteral("Acceleration"), motion)));
    mv->addWidget(Option2.add(u, new QRadioButton(QStringLiteral("Deceleration"), motion)));
    mv->addWidget(Option3.add(u, new QRadioButton(QStringLiteral("Constant Velocity"), motion)));
    Option1(u)->setObjectName(QStringLiteral("Option1_%1").arg(u));
    Option2(u)->setObjectName(QStringLiteral("Option2_%1").arg(u));
    Option3(u)->setObjectName(QStringLiteral("Option3_%1").arg(u));
    v->addWidget(motion);
    auto* grid = new QWidget(frame);
    GridBuilder g(grid);
    for (const UnitRowText& r : UnitRows) {
        const int index = UnitLabelIndex(u, r.k);
        if (r.k == DistanceInput) {
            InputsCaption.add(u, g.text(QStringLiteral("Inputs:  (2 of 4)")))->setToolTip(QStringLiteral("Required"));
            // The count of knowns says why a unit short of them shows no results.
            bindings().declareMessageLine(CountLabel.add(u, g.text({})));
        }
        if (r.k == SpeedInitialInput) bindings().declareMessageLine(SpeedOrderLabel.add(u, g.text({})));
        QString caption = QString::fromLatin1(r.caption);
        if (u == 2 && r.k == TimeInput) caption = QStringLiteral("Time ");
        if (u == 2 && r.k == SpeedInitialInput) caption = QStringLiteral("Speed (Initial):");
        if (u == 2 && r.k == SpeedFinalInput) caption = QStringLiteral("Speed (Final):");
        const InputRow row = g.input(Label, index, caption, QString::fromLatin1(r.unit), QString::fromLatin1(r.tip),
                                     &Heading, &UnitText);
        // A reason names the input by its caption and its unit ("Unit 1 Grade (Test)").
        QString name = QString::fromLatin1(r.caption).trimmed();
        if (r.k == GradeTestInput || r.k == GradeSceneInput)
            name += QStringLiteral(" (") + QString::fromLatin1(r.unit).trimmed() + QLatin1Char(')');
        bindings().nameInput(index, QStringLiteral("Unit %1 ").arg(u) + name);
        if (r.k == BrakingInput)
            row.caption->setToolTip(u == 1 ? QStringLiteral("Required:  % > 0  (ie. 100)")
                                           : QStringLiteral("Required"));
        if (r.k == MuInput) {
            auto* pick = Option15.add(index, new QRadioButton(QStringLiteral("f"), grid));
            pick->setToolTip(QStringLiteral("Click to Compute"));
            pick->setAutoExclusive(false);
            g.grid()->addWidget(pick, g.row() - 1, 3);  // beside the factor input, on its row
        }
    }
    v->addWidget(grid);
    // The form's message line, below the page, says which input keeps the units from
    // results: in view wherever the page is scrolled to, so a reason of unit 1 is never
    // out of sight below unit 2's inputs on a laptop.
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    Option15.onClick([this](int i) { Option15_Click(i); });
}

void frmTDMV::buildOutputs(int u) {
    GridBuilder rows(
        Frame.add(panel::UnitResults(u),
                  new QGroupBox(u == 1 ? QStringLiteral("Output - Unit 1") : QStringLiteral("Output - Unit 2"), this)));
    for (const ResultRowText& row : ResultRows) {
        const int index = ResultLabelIndex(u, row.row);
        rows.output(Data, index, QString::fromLatin1(row.caption));
        if (QLayoutItem* item = rows.grid()->itemAtPosition(rows.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget())) ResultCaption.add(index, caption);
    }
}

void frmTDMV::bindUnit(int u) {
    // Inputs: the eight fields of the unit, typed in their units. A speed typed below
    // -99 (the case files' blank marker typed in) is no speed: the field keeps the
    // speed it had.
    for (const UnitRowText& row : UnitRows) {
        InputField f{UnitLabelIndex(u, row.k), row.typedIn, &Case.unit(u).at(row.k)};
        if (row.k == SpeedInitialInput || row.k == SpeedFinalInput) f.limits.lowestTyped = -99;
        bindings().addInputFields({f});
    }
    // Outputs: each result row of the unit and its value.
    const UnitResult& r = Result.unit(u);
    for (const ResultRowText& row : ResultRows) {
        const int index = ResultLabelIndex(u, row.row);
        bindings().bindOutput(Data, index, &(r.*row.result), row.format);
        if (row.size) bindings().declareMagnitudes(Data, {index});
    }
}

void frmTDMV::bindPanelInputs() {
    // The set-up and panel inputs, stored when typed and shown again, never solved: a
    // length in the configured length unit, a total or an interval in the unit its
    // choice gives it when typed or shown (a time, or a distance on a distance axis).
    for (int index = Angle1Input; index <= TimeScaleInput; ++index) {
        const bool ownInput = index >= ClosureAngle1Input && index <= GraphTotalInput;
        InputField f{index, InputUnit::None, ownInput ? &Inputs.at(index) : &Case.setup.at(index),
                     InputField::Kind::Cell};
        f.unitOf = [this, index] {
            return PanelInputIsLength(index, unitChoice()) ? InputUnit::Length : InputUnit::None;
        };
        bindings().addInputFields({f});
    }
}

PanelUnitChoice frmTDMV::unitChoice() const {
    PanelUnitChoice c;
    c.distanceTable = TableAxisLetter == DistanceAxis();
    c.distanceGraph = Option5(choice::GraphDistance) && Option5(choice::GraphDistance)->isChecked();
    c.distanceTotal = Option5(choice::TotalDistance) && Option5(choice::TotalDistance)->isChecked();
    return c;
}

Quantity frmTDMV::defaultTotalFor(int index) const {
    const InputUnit unit = PanelInputIsLength(index, unitChoice()) ? InputUnit::Length : InputUnit::None;
    return Quantity(KeptInUnit(unit, DefaultShown, currentSettings()));
}

void frmTDMV::buildCommandBar() {
    GridBuilder bar(Frame.add(panel::Commands, new QGroupBox(this)));
    struct Button {
        int index;
        const char *caption, *tip;
        int r, g, b;
    };
    constexpr Button buttons[] = {
        {cmd::TimeTable, "Time", "Tables", 192, 255, 192},
        {cmd::Distance1Table, "Distance (1)", "Tables", 255, 128, 128},
        {cmd::Distance2Table, "Distance (2)", "Tables", 255, 255, 192},
        {cmd::Closure, "Closure", "Point to Point Data", 192, 192, 255},
        {cmd::Graphics, "Graphics", "Time or Distance versus Speed", 192, 255, 255},
        {cmd::Animation, "Animation", "Multiple Scenario", 128, 128, 255},
        {cmd::Formulae, "Formulae", "Formulae for this Section", -1, 0, 0},
        {cmd::OpenFile, "Open .TDM File", "", -1, 0, 0},
        {cmd::SaveFile, "Save .TDM File", "", -1, 0, 0},
    };
    for (const Button& b : buttons) {
        QPushButton* button = bar.button(Command, b.index, QString::fromLatin1(b.caption));
        if (*b.tip) button->setToolTip(QString::fromLatin1(b.tip));
        if (b.r >= 0)
            button->setStyleSheet(
                QStringLiteral("background-color: rgb(%1, %2, %3); color: black;").arg(b.r).arg(b.g).arg(b.b));
    }
    bar.span(checkNP());
    bar.span(frameNP());
    keepWidthForNumberPad(Frame(panel::Commands));
}

void frmTDMV::buildPicture() {
    // The picture covers the page's view when the graph or the animation is on show.
    Picture1 = new PictureBox(page());
    Picture1->hide();
    graphCaptions = std::make_unique<SpeedCurveCaptions>(Picture1);
    readout = std::make_unique<CursorOverlay>(Picture1, 4);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { RunReported([&] { Picture1_MouseDown(b, sh, x, y); }); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { RunReported([&] { Picture1_MouseMove(b, sh, x, y); }); });

    // The read-out panels of the two formats, over the picture.
    panel360 = new QWidget(Picture1);
    auto* g360 = new QGridLayout(panel360);
    g360->setContentsMargins(4, 4, 4, 4);
    g360->setVerticalSpacing(0);
    constexpr const char* captions360[ReadoutRows] = {
        "TILT ANGLE:", "TIME (Total):", "TIME (Inst):", "UNIT 1:",   "ANGLE:",    "SPEED:",  "SPEED:", "TIME:",
        "DIST:",       "DIST (T):",     "DIST (I):",    "SPEED:",    "SPEED:",    "UNIT 2:", "ANGLE:", "SPEED:",
        "SPEED:",      "TIME:",         "DIST:",        "DIST (T):", "DIST (I):", "SPEED:",  "SPEED:"};
    g360->addWidget(new QLabel(QStringLiteral("TIME DISTANCE MULTIPLE VEHICLE (TDMV)"), panel360), 0, 0, 1, 2);
    for (int i = 0; i < ReadoutRows; ++i) {
        g360->addWidget(Caption360.add(i, new QLabel(QString::fromLatin1(captions360[i]), panel360)), i + 1, 0);
        g360->addWidget(Readout360.add(i, new QLabel(panel360)), i + 1, 1);
    }
    panel360->hide();
    for (int k = 1; k <= CompassPoints; ++k) CompassLabel.add(k, new QLabel(Picture1))->hide();

    panelParallel = new QWidget(Picture1);
    auto* gp = new QGridLayout(panelParallel);
    gp->setContentsMargins(4, 2, 4, 2);
    gp->setVerticalSpacing(0);
    // Five rows of captions (CaptionParallel) and values (ReadoutParallel), as the panel reads.
    const int cells[5][8] = {{0, -1, 100, -1, 5, 109, 114, 118},
                             {1, -1, 101, -1, 6, 110, 115, 119},
                             {2, -1, 102, -1, 7, 111, 8, 120},
                             {3, 103, 105, 107, -1, 112, 116, 121},
                             {4, 104, 106, 108, -1, 113, 117, 122}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 8; ++c) {
            const int n = cells[r][c];
            if (n < 0) continue;
            QLabel* l = n >= 100 ? ReadoutParallel.add(n - 100, new QLabel(panelParallel))
                                 : CaptionParallel.add(n, new QLabel(panelParallel));
            // The captions of the first three rows run on over the empty cell beside them.
            const bool wide = c == 0 && r < 3;
            gp->addWidget(l, r, c, 1, wide ? 2 : 1);
        }
    panelParallel->hide();
}

// ---- Life cycle -----------------------------------------------------------------------------

void frmTDMV::Form_Load() {
    refresh();  // the first display, whether or not the window has had its resize yet
    Option6(choice::ToImpact)->setChecked(true);
    InitTableOptions();
}

void frmTDMV::Form_Resize() {
    if (resizing_) return;
    resizing_ = true;
    for (int f : SidePanels) Frame(f)->hide();
    if (runner_) runner_->stop();
    Picture1->hide();
    ShowInputFrames();
    if (sessionFlags().SuppressEvents) {
        resizing_ = false;
        return;
    }
    ComputeHold hold;
    // Unit colours.
    const Rgb unit1 = graphicsPalette().GraphPalette[10], unit2 = graphicsPalette().QbColorTable[6];
    const auto tint = [](QWidget* w, Rgb colour) {
        if (w) w->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(colour.r).arg(colour.g).arg(colour.b));
    };
    tint(Frame(panel::Unit1Motion), unit1);
    tint(Frame(panel::Unit2Motion), unit2);
    // Defaults of the animation set-up.
    if (!Option7(choice::Parallel)->isChecked()) Option7(choice::Format360)->setChecked(true);
    if (!Option13(choice::TimerLow)->isChecked()) Option13(choice::TimerHi)->setChecked(true);
    for (Quantity* size : {&Case.setup.size1, &Case.setup.size2})
        if (size->blank()) *size = 4;
    if (EngagementPoint[1] == 0 && EngagementPoint[2] == 0) {
        Option10(choice::EngagementCentre)->setChecked(true);
        Option11(choice::EngagementCentre)->setChecked(true);
    }
    const QString length = LblLengthFt(currentSettings(), QStringLiteral("ft "));
    SetupLabel(label::RingUnit)->setText(length + QStringLiteral("Intervals"));
    for (int i : {label::ObstructionUnit, label::InitialSeparationUnit, label::PauseSeparationUnit})
        SetupLabel(i)->setText(length);
    for (int u = 1; u <= 2; ++u) ShowFactorCaptions(u);
    hold.end();
    ShowMotionLayout();
    // Every input of both units from its field, in the configured units and decimals;
    // the fields keep every digit.
    bindings().showInputsInUnits();
    recompute();
    ShowObstructionControls();
    HalfSecondInterval = false;
    resizing_ = false;
    FocusFirstUnitInput();
    endRedisplay(editLabelIndex() > 0 ? editLabelIndex() : 1);
}

void frmTDMV::Form_Unload(bool&) {
    // A run on the picture ends with its window.
    if (runner_) runner_->stop();
}

// ---- Inputs ------------------------------------------------------------------------------------

void frmTDMV::inputChanged(int index, const QString&) {
    if (!computeFlags().ComputeReady) return;
    // A unit input is stored by the form, which then runs solve().
    if (index == ObstructionDistanceInput)
        ShowObstructionControls();
    else if (index == TableIntervalInput)
        HalfSecondInterval = false;
}

SolveStatus frmTDMV::solve() {
    Result = SolveTwoUnits(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // A count that keeps a unit from solving names its inputs on the message line.
    for (int u = 1; u <= 2; ++u) bindings().noteFields(Result.unit(u).known.notes(2, editedField()));
    // Panels the form will not fill are no results to work with; the reason stands at
    // the input of the unit they come from.
    if (const Quantity* cause = ImpossibleResultInput(Case, Result, editedField()))
        Result.status = refuseImpossibleResults(Result.status, cause);
    else
        Result.status = refuseImpossibleResults(Result.status);
    for (int u = 1; u <= 2; ++u) {
        const UnitResult& r = Result.unit(u);
        CountLabel(u)->setText(r.countMessage);
        SpeedOrderLabel(u)->setText(r.speedOrderMessage);
        Frame(panel::UnitResults(u))->setEnabled(Result.solved());
    }
    // The animation's default total follows the new results.
    for (int kind : {choice::TotalTime, choice::TotalDistance})
        if (Option5(kind)->isChecked()) Option5_Click(kind);
    return Result.status;
}

void frmTDMV::ShowMotionLayout() {
    const MotionLayout layout = tdmv::ShowMotionLayout(Case, currentSettings());
    for (int u = 1; u <= 2; ++u) {
        if (layout.defaulted[size_t(u - 1)]) {
            ComputeHold hold;  // the re-display that follows is this one
            Option2(u)->setChecked(true);
        }
        const UnitLayout& l = layout.units[size_t(u - 1)];
        for (int k = MuInput; k <= UnitInputCount; ++k) {
            const int index = UnitLabelIndex(u, k);
            bool shown = true;
            if (k == MuInput || k == DistanceInput || k == TimeInput) shown = l.factorDistanceTimeShown;
            if (k == GradeTestInput || k == GradeSceneInput || k == BrakingInput) shown = l.gradesBrakingShown;
            Label(index)->setVisible(shown);
            Heading(index)->setVisible(shown);
            UnitText(index)->setVisible(shown);
        }
        UnitText(UnitLabelIndex(u, DistanceInput))->setText(l.lengthLabel);
        UnitText(UnitLabelIndex(u, SpeedInitialInput))->setText(l.speedLabel);
        UnitText(UnitLabelIndex(u, SpeedFinalInput))->setText(l.speedLabel);
        Option15(UnitLabelIndex(u, MuInput))->setVisible(l.factorPickupShown);
        InputsCaption(u)->setText(l.inputsCaption);
        for (int row = MuRow; row <= ResultRowCount; ++row) {
            data(u, row)->setVisible(l.resultRowShown[size_t(row)]);
            labelout(u, row)->setVisible(l.resultRowShown[size_t(row)]);
        }
    }
}

void frmTDMV::ShowFactorCaptions(int u) {
    const FactorCaptions f = tdmv::ShowFactorCaptions(Case.unit(u).motion, currentSettings());
    const int index = UnitLabelIndex(u, MuInput);
    Label(index)->setToolTip(f.inputToolTip);
    Heading(index)->setText(f.headingCaption);
    Heading(index)->setToolTip(f.headingToolTip);
    UnitText(index)->setText(f.unitCaption);
    Heading(UnitLabelIndex(u, BrakingInput))->setText(f.brakingCaption);
    labelout(u, MuRow)->setText(f.row1);
    labelout(u, LevelFactorRow)->setText(f.row3);
    labelout(u, BrakingRow)->setText(f.row5);
    labelout(u, DragFactorRow)->setText(f.row6);
}

void frmTDMV::Option1_Click(int u) {
    Case.unit(u).motion = MotionAcceleration;
    Option15(UnitLabelIndex(u, MuInput))->show();
    if (computeFlags().ComputeReady) refresh();
    Label_Click(UnitLabelIndex(u, MuInput));
}

void frmTDMV::Option2_Click(int u) {
    Case.unit(u).motion = MotionDeceleration;
    Option15(UnitLabelIndex(u, MuInput))->show();
    if (computeFlags().ComputeReady) refresh();
    Label_Click(UnitLabelIndex(u, MuInput));
}

void frmTDMV::Option3_Click(int u) {
    Case.unit(u).motion = MotionConstant;
    Option15(UnitLabelIndex(u, MuInput))->hide();
    if (computeFlags().ComputeReady) refresh();
    Label_Click(UnitLabelIndex(u, SpeedInitialInput));
}

void frmTDMV::Option15_Click(int index) {
    if (index != UnitLabelIndex(1, MuInput) && index != UnitLabelIndex(2, MuInput)) return;
    if (Option15(index)->isChecked()) requestDragFactor(index);
}

void frmTDMV::dragFactorDone(int index) {
    Form::dragFactorDone(index);
    if (QRadioButton* o = Option15(index)) {
        const QSignalBlocker quiet(o);
        o->setChecked(false);
    }
}

void frmTDMV::FocusFirstUnitInput() {
    // The inputs' own visibility, as the motions set it, whatever their panel shows.
    for (int i : {UnitLabelIndex(1, MuInput), UnitLabelIndex(2, MuInput)})
        if (!Label(i)->isHidden()) {
            Label_Click(i);
            return;
        }
    Label_Click(UnitLabelIndex(1, SpeedInitialInput));
}

void frmTDMV::ShowInputFrames() {
    for (int f : InputPanels) Frame(f)->show();
}

void frmTDMV::HideInputFrames() {
    for (int f : InputPanels) Frame(f)->hide();
    Frame(panel::Animation)->hide();
}

void frmTDMV::showPanel(int frame) {
    QWidget* f = Frame(frame);
    f->show();
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
    if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(f)) return;
    settleLayout();  // the panel's place once it takes its room
    scroll->ensureWidgetVisible(f, 0, 0);
}

bool frmTDMV::pictureShown() const { return Picture1 && Picture1->isVisible(); }

// ---- Keys ------------------------------------------------------------------------------------------

bool frmTDMV::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) {
        ReadoutOff = 1 - ReadoutOff;
        return false;
    }
    if (keyCode >= key::F1 && keyCode <= key::F9) return Form::Form_KeyDown(keyCode, shift);
    if (pictureShown()) return false;
    // The keys walk the inputs on show, panels and units alike, as the screen shows them.
    return Form::Form_KeyDown(keyCode, shift);
}

bool frmTDMV::Form_KeyPress(int ascii) {
    if (!pictureShown()) return false;
    const int button = PictureKeyButton(ascii);
    if (button) Picture1_MouseDown(button, 1, 1, 1);
    return button != 0;
}

// ---- Case files ------------------------------------------------------------------------------------

void frmTDMV::readCase(CaseReader& reader) { applyFile(ReadTdm(reader)); }

void frmTDMV::writeCase(CaseWriter& writer) { WriteTdm(writer, collectFile()); }

void frmTDMV::caseLoaded() {
    // The loaded case is shown and solved by the re-display that follows every load.
}

// ---- Views -----------------------------------------------------------------------------------------

std::vector<FormView> frmTDMV::layoutViews() {
    const auto start = [this] {
        refresh();
        enterInput(UnitLabelIndex(1, MuInput), QStringLiteral(".7"));
        enterInput(UnitLabelIndex(1, BrakingInput), QStringLiteral("100"));
        enterInput(UnitLabelIndex(1, SpeedInitialInput), QStringLiteral("60"));
        enterInput(UnitLabelIndex(1, SpeedFinalInput), QStringLiteral("0"));
        enterInput(UnitLabelIndex(2, MuInput), QStringLiteral(".5"));
        enterInput(UnitLabelIndex(2, BrakingInput), QStringLiteral("100"));
        enterInput(UnitLabelIndex(2, SpeedInitialInput), QStringLiteral("40"));
        enterInput(UnitLabelIndex(2, SpeedFinalInput), QStringLiteral("0"));
        FocusFirstUnitInput();
    };
    return {
        {QStringLiteral("inputs and results"), start},
        {QStringLiteral("tables panel"), [this, start] { start(), Command_Click(cmd::TimeTable); }},
        {QStringLiteral("closure panel"),
         [this, start] { start(), Command_Click(cmd::TimeTable), Command_Click(cmd::Closure); }},
        {QStringLiteral("time table"),
         [this, start] { start(), Command_Click(cmd::TimeTable), Command_Click(cmd::TablesExecute); }},
        {QStringLiteral("graphics panel"), [this, start] { start(), Command_Click(cmd::Graphics); }},
        {QStringLiteral("animation panel, 360"), [this, start] { start(), Command_Click(cmd::Animation); }},
        {QStringLiteral("animation panel, parallel"),
         [this, start] { start(), Command_Click(cmd::Animation), Option7(choice::Parallel)->setChecked(true); }},
        {QStringLiteral("graph"),
         [this, start] { start(), Command_Click(cmd::Graphics), Command_Click(cmd::GraphExecute); }},
    };
}

}  // namespace molvane::tdmv

#include "moc_two_unit_window.cpp"
