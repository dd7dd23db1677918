#include "timedistance/motion_analysis/motion_analysis_window.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/table_output.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/calculator_picture.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "forms/window_fit.h"
#include "platform/beep.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::man {

namespace {

// Input indices.
enum : int {
    MuInput = 0,
    PhaseNumber = 1,
    MuAdjust = 2,
    RrAdjust = 3,
    Linear = 4,
    Offset = 5,
    Height = 6,
    FinalSlip = 7,
    FirstSlipAdjust = 8,
    FirstBraking = 12,
    TiltInput = 16,
    PhaseCountInput = 17,
    FinalSpeedInput = 18,
    FrontWeightInput = 19,
    InitialSlipInput = 20,
    KeyFrameInput = 21,
    KeyTimeInput = 22,
    RollingResistanceInput = 23,
};

constexpr int TimerMilliseconds = 750;

// Frames of the window.
enum : int {
    NoteFrame = 0,
    CommonFrame = 1,
    PhaseFrame = 2,
    WheelFrame = 3,
    CommandFrame = 4,
    StripFrame = 6,  // the results strip over the large animation
    DataFrame = 7,
    OptionsFrame = 8,
    PanelFrame = 9,  // the results panel beside the small animation
};
// Command buttons.
enum : int {
    ClearButton = 0,
    AnimationButton = 1,
    DataButton = 2,
    FormulaeButton = 3,
    OpenButton = 4,
    SaveButton = 5,
    AnimationStepButton = 6,  // "Animation" below the small picture
    CsvButton = 7,
};
// The animation options: their check boxes and buttons (Command2).
enum : int { ScaleVehicleCheck = 0, ArrowheadsCheck = 1, TrackCheck = 2 };
enum : int { AcceptButton = 0, CrsButton = 1 };
// The data screen's buttons (Option5).
enum : int { AnimateDataButton = 1, ReturnButton = 2, PreviousPageButton = 3, NextPageButton = 4 };
// The sliders under the small and the large picture.
enum : int { SmallSlider = 1, LargeSlider = 2 };

// The plain text of an input value: its shortest form, no leading blank, to 12
// significant digits (a value converted into the unit on show reads as typed, without
// the conversion's last bits).
QString Plain(double v) { return QString::number(v, 'g', 12); }
// The inputs show their values in that form, in the unit on show.
QString PlainNumber(double v, const Settings&) { return Plain(v); }
QString PlainLength(double v, const Settings& s) { return Plain(FmtLengthFt(v, s).display); }
QString PlainSpeed(double v, const Settings& s) { return Plain(FmtSpeedPrimary(v, s).display); }
QString PlainFactor(double v, const Settings& s) { return Plain(FmtAccel(v, s).display); }

// The phase inputs in the order of PhaseFields.
constexpr int PhaseInputIndices[] = {MuAdjust,
                                     RrAdjust,
                                     Linear,
                                     Offset,
                                     Height,
                                     FinalSlip,
                                     FirstSlipAdjust,
                                     FirstSlipAdjust + 1,
                                     FirstSlipAdjust + 2,
                                     FirstSlipAdjust + 3,
                                     FirstBraking,
                                     FirstBraking + 1,
                                     FirstBraking + 2,
                                     FirstBraking + 3};
std::array<Quantity*, std::size(PhaseInputIndices)> PhaseFieldsOf(PhaseFields& p) {
    return {&p.muAdjust,   &p.rrAdjust,      &p.linear,        &p.offset,        &p.height,
            &p.finalSlip,  &p.slipAdjust[0], &p.slipAdjust[1], &p.slipAdjust[2], &p.slipAdjust[3],
            &p.braking[0], &p.braking[1],    &p.braking[2],    &p.braking[3]};
}

// A final speed beyond this (ft/s) is no value for the input: it stands as typed with
// its reason, as a number too large to hold does, since the passes square it and its
// square must stay a number.
constexpr double LargestFinalSpeed = 1e150;

int RoundWhole(double v) {
    const double r = std::nearbyint(v);
    return std::isfinite(r) && std::fabs(r) < 32768 ? int(r) : (v < 0 ? -32768 : 32767);
}

const char* const DataHeads[DataColumns] = {"#",    "Dist", "Dist", "Dist", "Dist",  "Offset", "Time",
                                            "Time", "VSA",  "LR",   "LF",   "RF",    "RR",     "f(T)",
                                            "LR",   "LF",   "RF",   "RR",   "Speed", "Speed"};

const char* const PanelCaptions[23] = {
    "",      "Phase Time", "Dist   [DLO]", "Dist   [DLN]", "Dist   [CoM]", "Speed    [P]", "Speed    [S]", "Total",
    "Total", "Total",      "Total",        "Start",        "Start",        "Slip Angle:",  "Vehicle:",     "LR:",
    "LF:",   "RF:",        "RR:",          "Start",        "Average",      "End",          "f (Eff)"};

}  // namespace

frmManalysis::frmManalysis(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Motion Analysis*"));
    ApplyModuleInfo(*this, moduleInfo());
    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerMilliseconds);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    build();
}

frmManalysis::~frmManalysis() { StopAnimationTimer(); }

// ---- Layout ------------------------------------------------------------------------------

void frmManalysis::build() {
    const auto [root, left, right] = TwoColumns(this);

    auto* note = Frame.add(NoteFrame, new QGroupBox(QStringLiteral("Click to Remove"), this));
    auto* noteLayout = new QVBoxLayout(note);
    auto* note24 = new ValueLabel(note);
    Label24 = note24;
    Label24->setText(
        QStringLiteral("\"Time Distance Motion Analysis\" module operates in the same direction as the "
                       "Arrow of Time.  Enter the first event in time as the first phase. "));
    Label24->setWordWrap(true);
    noteLayout->addWidget(Label24);
    connect(note24, &ValueLabel::clicked, note, &QWidget::hide);
    left->addWidget(note);

    GridBuilder common(Frame.add(CommonFrame, new QGroupBox(QStringLiteral("Motion Analysis - Common"), this)));
    common.input(Label, MuInput, QStringLiteral("Mu"));
    addFactorPickUp(common, MuInput);
    common.input(Label, RollingResistanceInput, QStringLiteral("Rolling Resistance"));
    common.input(Label, PhaseCountInput, QStringLiteral("Number of Phases"), {}, QStringLiteral("1 to 99"));
    const InputRow speed = common.input(Label, FinalSpeedInput, QStringLiteral("Final Speed"));
    bindings().addUnitLabel(speed.unit, InputUnit::Speed);
    common.input(Label, FrontWeightInput, QStringLiteral("Front Weight (%)"));
    common.input(Label, InitialSlipInput, QStringLiteral("Initial Slip Angle"), QStringLiteral("Deg"));
    common.input(Label, KeyFrameInput, QStringLiteral("KeyFrame/Time"), QStringLiteral("frame"));
    common.input(Label, KeyTimeInput, QString(), QStringLiteral("seconds"));
    // The time shares the key frame's caption: a reason names it so.
    bindings().nameInput(KeyTimeInput, QStringLiteral("KeyFrame/Time (seconds)"));
    left->addWidget(Frame(CommonFrame));

    GridBuilder phase(Frame.add(PhaseFrame, new QGroupBox(QStringLiteral("Phase Inputs"), this)));
    LabelPC5 = phase.text(QStringLiteral("Phase (1-1)"));
    phase.input(Label, PhaseNumber, QStringLiteral("Phase"));
    phase.input(Label, MuAdjust, QStringLiteral("Mu (P-Adjustment)"));
    addFactorPickUp(phase, MuAdjust);
    phase.input(Label, RrAdjust, QStringLiteral("RR (P-Adjustment)"));
    phase.text(QStringLiteral("Datum Line / Distance"));
    for (int i : {Linear, Offset, Height}) {
        const char* captions[] = {"Linear (phase)", "Offset (total)", "Z-Axis Height"};
        const InputRow row = phase.input(Label, i, QString::fromLatin1(captions[i - Linear]));
        bindings().addUnitLabel(row.unit, InputUnit::Length);
    }
    phase.input(Label, FinalSlip, QStringLiteral("Final Slip Angle"), QStringLiteral("Deg"));
    Check2 = new QCheckBox(QStringLiteral("Vehicle Airborne (Phase)"));
    phase.span(Check2);
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    auto* steps = new QWidget;
    auto* stepsRow = new QHBoxLayout(steps);
    stepsRow->setContentsMargins(0, 0, 0, 0);
    stepsRow->addWidget(Command3.add(0, new QPushButton(QStringLiteral("<"))));
    stepsRow->addWidget(Command3.add(1, new QPushButton(QStringLiteral(">"))));
    phase.span(steps);
    Command3.onClick([this](int i) { Command3_Click(i); });
    left->addWidget(Frame(PhaseFrame));

    GridBuilder wheels(Frame.add(WheelFrame, new QGroupBox(QStringLiteral("Phase Inputs"), this)));
    const char* wheelNames[] = {"Left Rear", "Left Front", "Right Front", "Right Rear"};
    // Each wheel has a slip angle and a braking: a reason names the wheel and which.
    wheels.text(QStringLiteral("Slip Angle Adjustment (Degrees)"));
    for (int w = 0; w < WheelCount; ++w) {
        wheels.input(Label, FirstSlipAdjust + w, QString::fromLatin1(wheelNames[w]));
        bindings().nameInput(FirstSlipAdjust + w, QString::fromLatin1(wheelNames[w]) + QStringLiteral(" (Slip Angle)"));
    }
    wheels.text(QStringLiteral("Percent of Braking (0-100)"));
    for (int w = 0; w < WheelCount; ++w) {
        wheels.input(Label, FirstBraking + w, QString::fromLatin1(wheelNames[w]));
        bindings().nameInput(FirstBraking + w, QString::fromLatin1(wheelNames[w]) + QStringLiteral(" (Braking %)"));
    }
    wheels.button(Command, ClearButton, QStringLiteral("Clear"));
    right->addWidget(Frame(WheelFrame));

    GridBuilder commands(Frame.add(CommandFrame, new QGroupBox(QString(), this)));
    commands.button(Command, AnimationButton, QStringLiteral("Animation"));
    commands.button(Command, DataButton, QStringLiteral("Data"));
    Check1 = new QCheckBox(QStringLiteral("Send to Document"));
    commands.span(Check1);
    commands.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    commands.button(Command, OpenButton, QStringLiteral("Open .SPN File"));
    commands.button(Command, SaveButton, QStringLiteral("Save .SPN File"));
    commands.button(Command, CsvButton, QStringLiteral("Open .CSV File"));
    commands.span(checkNP());
    commands.span(frameNP());
    right->addWidget(Frame(CommandFrame));

    GridBuilder opts(Frame.add(OptionsFrame, new QGroupBox(QStringLiteral("Animation Options"), this)));
    opts.check(Check, ScaleVehicleCheck, QStringLiteral("Display Scale Vehicle:"));
    opts.check(Check, ArrowheadsCheck, QStringLiteral("Arrowheads only:"));
    opts.check(Check, TrackCheck, QStringLiteral("Display Vehicle Track:"));
    opts.input(Label, TiltInput, QStringLiteral("Tilt of the Z axis"), QStringLiteral("Deg"),
               QStringLiteral("0 to 90"));
    opts.button(Command2, AcceptButton, QStringLiteral("Accept"));
    opts.button(Command2, CrsButton, QStringLiteral(".CRS Vehicle"));
    Command2(CrsButton)->setToolTip(QStringLiteral("Load PlenkaV .CRS file"));
    Command2(CrsButton)->setEnabled(false);
    Check.onClick([this](int) { Check_Click(); });
    Command2.onClick([this](int i) { Command2_Click(i); });
    right->addWidget(Frame(OptionsFrame));
    Frame(OptionsFrame)->hide();

    // A column holding animation picture i of w x h pixels on top.
    QHBoxLayout* row = root;  // a structured binding cannot be captured
    const auto pictureColumn = [this, row](const QString& name, int i, int w, int h) {
        auto* column = new QWidget(this);
        column->setObjectName(name);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* pic = Picture1.add(i, new PictureBox(column));
        pic->setMinimumSize(w, h);
        layout->addWidget(pic);
        row->addWidget(column);
        return std::pair{column, layout};
    };
    // The animation beside the inputs: picture, results panel, stepping controls.
    const auto [small, smallCol] = pictureColumn(QStringLiteral("animationColumn"), 0, 351, 401);  // 5265 x 6015 twips
    auto* panel9 = Frame.add(PanelFrame, new QGroupBox(QString(), small));
    buildResultsPanel(panel9, LabelL2, LabelP2, false);
    smallCol->addWidget(panel9);
    auto* row0 = new QHBoxLayout;
    const char* stepCaptions[] = {"Automatic", "Phase", "Manual"};
    for (int i = 4; i <= 6; ++i)
        row0->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(stepCaptions[i - 4]))));
    row0->addWidget(Command.add(AnimationStepButton, new QPushButton(QStringLiteral("Animation"))));
    smallCol->addLayout(row0);
    smallCol->addWidget(Slider.add(SmallSlider, new QSlider(Qt::Horizontal)));
    smallCol->addStretch();

    // The large animation picture, in the place of the inputs.
    const auto [large, largeCol] = pictureColumn(QStringLiteral("largeAnimation"), 1, 781, 501);  // 11715 x 7515 twips
    auto* panel6 = Frame.add(StripFrame, new QGroupBox(QString(), large));
    auto* panel6Layout = new QVBoxLayout(panel6);
    auto* strip = new QWidget(panel6);
    buildResultsPanel(strip, LabelL1, LabelP1, true);
    panel6Layout->addWidget(strip);
    auto* row1 = new QHBoxLayout;
    for (int i = 1; i <= 3; ++i)
        row1->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(stepCaptions[i - 1]))));
    row1->addWidget(Slider.add(LargeSlider, new QSlider(Qt::Horizontal)));
    panel6Layout->addLayout(row1);
    largeCol->addWidget(panel6);
    largeCol->addStretch();
    for (int i : {SmallSlider, LargeSlider}) {
        Slider(i)->setTracking(false);
        Slider(i)->setMinimum(0);
        connect(Slider(i), &QSlider::valueChanged, this, [this, i] { Slider_Click(i); });
    }
    Command1.onClick([this](int i) { Command1_Click(i); });
    for (int i : {0, 1})
        connect(Picture1(i), &PictureBox::MouseDown, this,
                [this, i](int b, int sh, double x, double y) { Picture1_MouseDown(i, b, sh, x, y); });
    for (int i : {0, 1})
        connect(Picture1(i), &PictureBox::MouseMove, this,
                [this, i](int b, int, double x, double y) { FreehandMove(*Picture1(i), b, x, y); });

    // The data screen.
    auto* data = Frame.add(DataFrame, new QGroupBox(QStringLiteral("Motion Analysis Data Screen"), this));
    buildDataScreen(data);
    root->addWidget(data);

    Command.onClick([this](int i) { Command_Click(i); });
    Option5.onClick([this](int i) { Option5_Click(i); });
    for (int i : {MuInput, MuAdjust}) {
        Option3(i)->setAutoExclusive(false);
        connect(Option3(i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !AdfReadyFor(this)) requestDragFactor(i);
        });
    }
    bindInputs();
    small->hide();
    large->hide();
    data->hide();
}

void frmManalysis::addFactorPickUp(GridBuilder& g, int index) {
    // The drag-factor pick-up stands beside its factor input, on its row, captioned as
    // the factor it fetches.
    auto* pick = Option3.add(index, new QRadioButton(QStringLiteral("f")));
    pick->setToolTip(QStringLiteral("Drag factor calculator"));
    int row = 0, column = 0, rows = 0, columns = 0;
    g.grid()->getItemPosition(g.grid()->indexOf(Label(index)), &row, &column, &rows, &columns);
    g.grid()->addWidget(pick, row, 3);
}

void frmManalysis::bindInputs() {
    // The binding table: each input and the field it keeps its value in. Typing stores
    // the value; the data pass, the animation and a save read the case.
    using K = InputField::Kind;
    std::vector<InputField> fields = {
        {MuInput, InputUnit::None, &Case.mu, K::Cell, PlainNumber},
        {RollingResistanceInput, InputUnit::None, &Case.rollingResistance, K::Cell, PlainNumber},
        {PhaseCountInput, InputUnit::None, &Case.phaseCount, K::Cell, PlainNumber},
        {FinalSpeedInput, InputUnit::Speed, &Case.finalSpeed, K::Cell, PlainSpeed},
        {FrontWeightInput, InputUnit::None, &Case.frontWeight, K::Cell, PlainNumber},
        {InitialSlipInput, InputUnit::None, &Case.initialSlipAngle, K::Cell, PlainNumber},
        {PhaseNumber, InputUnit::None, &Case.shownPhase, K::Cell, PlainNumber},
        // The key-frame inputs and the tilt keep what was typed as it stands.
        {KeyFrameInput, InputUnit::None, &KeyFrame, K::Kept, PlainNumber},
        {KeyTimeInput, InputUnit::None, &KeyTime, K::Kept, PlainNumber},
        {TiltInput, InputUnit::None, &Tilt, K::Kept, PlainNumber},
    };
    // A count is held to 1..99 and taken as the nearest whole number (a half as the even
    // one): the count used is said while it is typed and shown once it is complete
    // (inputLeft); the file holds the count of phases in force.
    fields[2].limits.heldAtMost = MaxPhases;
    fields[2].limits.heldAtLeast = 1;
    fields[2].limits.keptWhole = true;
    // A speed, a weight share or an initial slip angle below 0 is none the file can hold
    // (it keeps the blank there, read back as 0), so none the passes may use as typed:
    // the backward pass squares the speed, so -100 would run as 100 and reopen as not
    // given. The front axle carries at most the whole weight: above 100 % the rear
    // wheels would carry less than none.
    fields[3].limits.largestKept = LargestFinalSpeed;
    fields[3].limits.lowestTyped = 0;
    fields[4].limits.lowestTyped = 0;
    fields[4].limits.highestTyped = 100;
    fields[5].limits.lowestTyped = 0;
    // The phase inputs, bound to the phase on show by bindPhaseInputs.
    for (int index : PhaseInputIndices) {
        const bool length = index == Linear || index == Offset || index == Height;
        InputField f(index, length ? InputUnit::Length : InputUnit::None, &noPhase_.muAdjust, K::Cell,
                     length ? PlainLength : PlainNumber);
        if (index == MuAdjust) {
            // A factor handed back by the factor calculator is a factor already; typed
            // values are in the unit the input shows.
            f.unit = InputUnit::Factor;
            f.format = PlainFactor;
            f.unitOf = [this] { return enteringFactor_ ? InputUnit::None : InputUnit::Factor; };
        }
        fields.push_back(f);
    }
    bindings().addInputFields(fields);
    bindPhaseInputs();
}

void frmManalysis::bindPhaseInputs() {
    const bool exists = CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size());
    PhaseFields& ph = exists ? Case.phases[std::size_t(CurrentPhase)] : noPhase_;
    const auto to = PhaseFieldsOf(ph);
    for (std::size_t i = 0; i < to.size(); ++i) bindings().rebindInput(PhaseInputIndices[i], to[i]);
}

void frmManalysis::buildResultsPanel(QWidget* frame, ControlArray<QLabel>& captions, ControlArray<QLabel>& values,
                                     bool strip) {
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(0);
    const auto caption = [&](int j) {
        QString text = QString::fromLatin1(PanelCaptions[j]);
        if (strip && j >= 2 && j <= 6) text.remove(QLatin1Char(' '));
        return captions.add(j, new QLabel(text, frame));
    };
    const auto value = [&](int k) { return values.add(k, new QLabel(frame)); };
    // Block 1: six rows of a value and its total or start.
    for (int r = 1; r <= 6; ++r) {
        g->addWidget(caption(r), r - 1, 0);
        g->addWidget(value(r), r - 1, 1);
        g->addWidget(caption(r + 6), r - 1, 2);
        g->addWidget(value(r + 6), r - 1, 3);
    }
    // Block 2: the slip-angle table, beside block 1 in the strip, below it otherwise.
    const int top = strip ? 0 : 6, left = strip ? 4 : 0;
    g->addWidget(caption(13), top, left);
    for (int c = 0; c < 4; ++c) g->addWidget(caption(19 + c), top, left + 1 + c);
    for (int r = 0; r < 5; ++r) {
        g->addWidget(caption(14 + r), top + 1 + r, left);
        for (int c = 0; c < 4; ++c) g->addWidget(value(13 + r + 5 * c), top + 1 + r, left + 1 + c);
    }
}

void frmManalysis::buildDataScreen(QWidget* frame) {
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
    for (int i = 1; i <= 4; ++i)
        buttons->addWidget(Option5.add(i, new QPushButton(QString::fromLatin1(captions[i - 1]))));
    v->addLayout(buttons);
}

// ---- Life cycle -----------------------------------------------------------------------------

void frmManalysis::Form_Load() {
    Options.DrawBodies = 1;
    UpdatePhaseCount();
}

void frmManalysis::Form_Activate() { enteringFactor_ = AdfReadyFor(this); }

void frmManalysis::Form_Unload(bool&) {
    // The animation ends with its window.
    StopAnimationTimer();
}

bool frmManalysis::fileHasBlankFor(int index) const {
    if (index == MuInput || index == RollingResistanceInput || index == PhaseCountInput) return false;
    return std::find(std::begin(PhaseInputIndices), std::end(PhaseInputIndices), index) == std::end(PhaseInputIndices);
}

void frmManalysis::StopAnimationTimer() {
    if (Timer1) Timer1->stop();
}

MotionCase frmManalysis::PassCase() const { return PassCaseOf(Case); }

void frmManalysis::UpdatePhaseCount() {
    if (Case.PhaseCount >= 100) Case.PhaseCount = MaxPhases;
    if (Case.PhaseCount >= 1) Case.reserve(Case.PhaseCount);
    bindPhaseInputs();  // the phases may have moved as they grew
    LabelPC5->setText(QStringLiteral("Phase (") + NumberText(CurrentPhase) + QStringLiteral(" of") +
                      NumberText(Case.PhaseCount) + QStringLiteral(" )"));
}

void frmManalysis::Form_Resize() {
    // A re-display (or the user's own resizing) keeps the window's size as it is.
    inputViewSize_ = QSize();
    Settings& s = currentSettings();
    enteringFactor_ = AdfReadyFor(this);
    AnimationView = 0;
    StopAnimationTimer();
    findChild<QWidget*>(QStringLiteral("animationColumn"))->hide();
    findChild<QWidget*>(QStringLiteral("largeAnimation"))->hide();
    for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->show();
    Frame(DataFrame)->hide();
    ApplyGraphicsScheme(*activePicture(), s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    if (sessionFlags().SuppressEvents) return;
    ComputeHold hold;

    // A blank friction counts 0 and shows so; a shown phase below 1 is phase 1.
    for (Quantity* q : {&Case.mu, &Case.rollingResistance})
        if (q->blank()) *q = 0.0;
    Case.PhaseCount = std::max(1, RoundWhole(Case.phaseCount.or0()));
    CurrentPhase = std::max(1, RoundWhole(Case.shownPhase.or0()));
    if (Case.shownPhase.or0() < 1) Case.shownPhase = 1.0;
    UpdatePhaseCount();
    showPhaseInputs();

    hold.end();
    bindings().showInputsInUnits();
    Label_Click(PhaseCountInput);
    endRedisplay(MuInput);
    // A pick-up that ended without a factor leaves its option clear.
    if (!enteringFactor_)
        for (int i : {MuInput, MuAdjust}) {
            const QSignalBlocker block(Option3(i));
            Option3(i)->setChecked(false);
        }
}

void frmManalysis::showPhaseInputs() {
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    PhaseFields& ph = Case.phases[std::size_t(CurrentPhase)];
    // A phase value left blank counts 0 and shows so.
    for (Quantity* q : PhaseFieldsOf(ph))
        if (q->blank()) *q = 0.0;
    const QSignalBlocker block(Check2);
    Check2->setChecked(ph.airborne != 0);
}

// ---- Inputs ------------------------------------------------------------------------------------

void frmManalysis::inputChanged(int index, const QString&, double) {
    if (!computeFlags().ComputeReady) return;
    storeInput(index);
    noteStandstill(false);
}

void frmManalysis::storeInput(int index) {
    switch (index) {
        case PhaseNumber:
            // Later entries go to the phase typed; the other inputs show it at the next
            // re-display. The airborne box shows its flag at once, so that an entry there
            // never carries the flag of the phase shown before into it.
            CurrentPhase = RoundWhole(Case.shownPhase.or0());
            bindPhaseInputs();
            if (CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size())) {
                const QSignalBlocker block(Check2);
                Check2->setChecked(Case.phases[std::size_t(CurrentPhase)].airborne != 0);
            }
            return;
        case KeyFrameInput:
            bindings().setBound(KeyTimeInput, KeyFrame.or0() * KeyFrameSeconds);
            return;
        case PhaseCountInput:
            // The row holds a count above 99 to 99 while the input shows what is typed.
            Case.PhaseCount = RoundWhole(Case.phaseCount.or0());
            UpdatePhaseCount();
            return;
        default:
            break;
    }
    // An entry into a phase input takes the airborne box's flag into that phase.
    const bool phaseInput =
        std::find(std::begin(PhaseInputIndices), std::end(PhaseInputIndices), index) != std::end(PhaseInputIndices);
    if (phaseInput && CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size()))
        Case.phases[std::size_t(CurrentPhase)].airborne = Check2->isChecked() ? 1 : 0;
}

bool frmManalysis::inputLeft(int left, int) {
    // A count held to 99 (or to 1), or to the whole number it stands for, shows the
    // count used once it is complete.
    if (left == PhaseCountInput && bindings().holdsValueHeldToItsLimit(PhaseCountInput) && Case.phaseCount.given() &&
        readInput(PhaseCountInput, Label(PhaseCountInput)->caption()).isNumber()) {
        const int used = RoundWhole(Case.phaseCount.or0());
        ComputeHold hold;
        bindings().setBound(PhaseCountInput, double(used));
        if (TextS && editLabelIndex() == PhaseCountInput) {
            const QSignalBlocker block(TextS);
            TextS->setText(QString::number(used));
        }
    }
    return true;
}

void frmManalysis::noteStandstill(bool afterPass) {
    // Said once a pass has shown the results; each keystroke after it asks again.
    if (afterPass || standstillSaid_) {
        const DataPass& pass = afterPass ? LastPass : SolveMotion(Case, currentSettings()).pass;
        standstillSaid_ = pass.InitialSpeed == 0;
    }
    bindings().clearInputNotes();
    // The backward pass adds speed only where a phase slows the vehicle: with the
    // vehicle at rest at the end and no drag anywhere, it never moves.
    if (standstillSaid_)
        bindings().noteInput(
            FinalSpeedInput,
            QStringLiteral("0, and no phase slows the vehicle (a wheel at 0 % braking without slip angle "
                           "rolls freely, against the rolling resistance alone): every speed is 0"));
    bindings().showInputNotes();
}

void frmManalysis::keepInputViewSize() {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : window();
    const bool inputsAlone = Frame(DataFrame)->isHidden() &&
                             findChild<QWidget*>(QStringLiteral("animationColumn"))->isHidden() &&
                             findChild<QWidget*>(QStringLiteral("largeAnimation"))->isHidden();
    if (inputViewSize_.isValid() || !inputsAlone || frame->isMaximized() || frame->isMinimized()) return;
    inputViewSize_ = frame->size();
}

void frmManalysis::restoreInputViewSize() {
    const QSize kept = inputViewSize_;
    inputViewSize_ = QSize();
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : window();
    if (!kept.isValid() || frame->isMaximized() || frame->isMinimized() || frame->size() == kept) return;
    settleLayout();
    // No resize of the user's: the window keeps its view and is laid out for the size.
    ResizeToContents(this, [&] { frame->resize(kept); });
}

void frmManalysis::dragFactorDone(int index) {
    // The factor stands in the input in the unit it shows (a rate with rates).
    if (enteringFactor_ && index == MuAdjust && CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size())) {
        ComputeHold hold;
        bindings().setBound(MuAdjust, Case.phases[std::size_t(CurrentPhase)].muAdjust);
    }
    enteringFactor_ = false;
    for (int i : {MuInput, MuAdjust}) {
        const QSignalBlocker block(Option3(i));
        Option3(i)->setChecked(false);
    }
}

bool frmManalysis::keysWalk() const { return !(AnimationView > 1 && activePicture() && activePicture()->isVisible()); }

bool frmManalysis::Form_KeyPress(int ascii) {
    PictureBox* pic = activePicture();
    if (!pic || !pic->isVisible()) return false;
    const int button = PictureKeyButton(ascii);
    if (button) Picture1_MouseDown(ActivePicture, button, 1, 1, 1);
    return button != 0;
}

// ---- Commands ------------------------------------------------------------------------------------

void frmManalysis::Command_Click(int index) {
    switch (index) {
        case 0:
            clsData();
            Label_Click(PhaseCountInput);
            break;
        case 1:
        case 6:
            if (AnimationView != 0) {
                AnimationView = 0;
                AnimationPhase = 101;
                AnimatePhase();
            } else {
                Frame(CommandFrame)->hide();
                Frame(DataFrame)->hide();
                Frame(OptionsFrame)->show();
                Label_Click(TiltInput);
            }
            break;
        case 2: {
            DataPageCount = man::DataPageCount(Case.PhaseCount);
            if (!Check1->isChecked()) {
                if (TextS) TextS->hide();
                BuildDataScreen();
                break;
            }
            const bool goOn = BeginReportOutput();
            activateWindow();
            if (!goOn) {
                Check1->setChecked(false);
                break;
            }
            if (TextS) TextS->hide();
            ImageHolder capture;
            for (int pages = 0; pages < DataPageCount; ++pages) {
                BuildDataScreen();
                const bool delivered = SendPictureToDocument(capture);
                activateWindow();
                if (!delivered || DataPage + 1 >= DataPageCount) break;
                ++DataPage;
            }
            Check1->setChecked(false);
            break;
        }
        case 3:
            OpenHelpPdf(QStringLiteral("tdist2.pdf"));
            break;
        case 4:
            openCaseCommand();
            break;
        case 5:
            saveCaseCommand();
            break;
        case 7: {
            const QString name = Dialog({true, QStringLiteral("Open Motion Analysis (.csv) File"),
                                         QStringLiteral("Motion Analysis (.csv) files|*.csv"), QStringLiteral("CSV")});
            if (name.isEmpty()) break;
            LoadCsvFile(name);
            refresh();
            break;
        }
        default:
            break;
    }
}

void frmManalysis::clsData() {
    // The slip adjustments and brakings of the phase on show are emptied (they count 0).
    ComputeHold hold;
    for (int i = FirstSlipAdjust; i < FirstBraking + WheelCount; ++i) bindings().setBound(i, Quantity());
}

void frmManalysis::Command3_Click(int index) {
    CurrentPhase = std::clamp(CurrentPhase + (index == 1 ? 1 : -1), 1, std::max(1, Case.PhaseCount));
    Case.shownPhase = double(CurrentPhase);
    refresh();
    Label_Click(PhaseNumber);
}

void frmManalysis::Check2_Click() {
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    Case.phases[std::size_t(CurrentPhase)].airborne = Check2->isChecked() ? 1 : 0;
    noteStandstill(false);
}

void frmManalysis::Check_Click() { Command2(CrsButton)->setEnabled(Check(ScaleVehicleCheck)->isChecked()); }

void frmManalysis::Command2_Click(int index) {
    if (index == 0) {
        if (Check(ArrowheadsCheck)->isChecked()) {
            Options.DrawBodies = 0;
            Options.TiltText = QStringLiteral("0");
            ComputeHold hold;
            bindings().setBound(TiltInput, 0.0);
            hold.end();
            Check(TrackCheck)->setChecked(false);
        } else {
            Options.DrawBodies = 1;
        }
    } else if (index == 1) {
        Options.CrsVehicleFile = Dialog({true, QStringLiteral("PlenkaV File"),
                                         QStringLiteral("PlenkaV (*.crs) files|*.crs"), QStringLiteral("CRS")});
        Command2(CrsButton)->setToolTip(Options.CrsVehicleFile.isEmpty() ? QStringLiteral("Load PlenkaV .CRS file")
                                                                         : Options.CrsVehicleFile);
    } else {
        return;
    }
    Options.ShowScaleVehicle = Check(ScaleVehicleCheck)->isChecked();
    Options.ShowTrack = Check(TrackCheck)->isChecked();
    const double tilt = std::fabs(Tilt.or0());
    if (tilt <= 90) Options.TiltText = NumberText(tilt);
    Options.NoTilt = !(Val(Options.TiltText) > 0);
    Frame(OptionsFrame)->hide();
    BuildDataScreen();
    AnimationView = 1;
    AnimatePhase();
}

void frmManalysis::Option5_Click(int index) {
    switch (index) {
        case 1:
            AnimationView = 2;
            BuildDataScreen();
            AnimatePhase();
            break;
        case 2:
            AnimationView = 0;
            AnimationPhase = Case.PhaseCount + 1;
            AnimatePhase();
            Label_Click(PhaseCountInput);
            break;
        case 3:
            DataPage = std::max(0, DataPage - 1);
            BuildDataScreen();
            break;
        case 4:
            DataPage = std::min(DataPage + 1, man::DataPageCount(Case.PhaseCount) - 1);
            BuildDataScreen();
            break;
        default:
            break;
    }
}

void frmManalysis::CycleAnimationView() {
    AnimationView = AnimationView >= 2 ? 0 : AnimationView + 1;
    if (adfRequest().AdfReady)
        for (int i : {MuInput, MuAdjust}) {
            const QSignalBlocker block(Option3(i));
            Option3(i)->setChecked(false);
        }
    BuildDataScreen();
    AnimatePhase();
}

void frmManalysis::Picture1_MouseDown(int index, int button, int, double x, double y) {
    if (PictureBox* p = Picture1(index)) FreehandDown(*p, button, x, y);
    if (button == 1) return;
    if (button == 2) {
        BuildDataScreen();
        AnimatePhase();
    } else {
        CycleAnimationView();
    }
}

// ---- The data pass and the data screen ---------------------------------------------------------

void frmManalysis::RunDataPass() {
    LastPass = SolveMotion(Case, currentSettings()).pass;
    InitialSpeed = LastPass.InitialSpeed;
    Extents = {LastPass.MaxDistance, LastPass.MaxOffset, LastPass.MaxHeight};
    AnimationPhase = Case.PhaseCount + 1;  // the next animation step starts a new run
    noteStandstill(true);
}

void frmManalysis::BuildDataScreen() {
    // The data screen takes the window over: the animation stops.
    keepInputViewSize();
    StopAnimationTimer();
    findChild<QWidget*>(QStringLiteral("animationColumn"))->hide();
    findChild<QWidget*>(QStringLiteral("largeAnimation"))->hide();
    for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->hide();
    Frame(OptionsFrame)->hide();
    Frame(DataFrame)->show();
    Option5(PreviousPageButton)->setVisible(Case.PhaseCount > PhasesPerPage);
    Option5(NextPageButton)->setVisible(Case.PhaseCount > PhasesPerPage);
    RunDataPass();
    const DataScreenPage page = BuildDataScreenPage(LastPass, DataPage, currentSettings());
    DataPage = page.page;
    Label33->setText(page.caption);
    for (int r = 0; r <= PhasesPerPage; ++r)
        for (int col = 0; col < DataColumns; ++col)
            DataCells[std::size_t(r)][std::size_t(col)]->setText(page.cells[std::size_t(r)][std::size_t(col)]);
    writeOutputFiles();
}

void frmManalysis::writeOutputFiles() {
    if (!computeFlags().OutputFilesOn) return;
    const double start = KeyTime.or0();
    const QDateTime now = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
    const TableOutputResult r =
        WriteTableOutputFiles(MotionOutputFiles(SampleTrack(PassCase(), LastPass, start), currentSettings(), now), true,
                              programPaths().ProgramFolder);
    if (!r.failed.isEmpty() && currentPrompter())
        currentPrompter()->message(
            {programTitle(), r.messages.join(QLatin1Char('\n')), MsgIcon::Error, MsgButtons::Ok, 0});
    else
        sayOnMessageLine(OutputFilesSaid(r, programPaths().ProgramFolder));
}

// ---- Animation ---------------------------------------------------------------------------------

PictureBox* frmManalysis::activePicture() const { return Picture1(ActivePicture == 1 ? 1 : 0); }

void frmManalysis::setPhaseButtonColour(bool last) {
    const QString style = last ? QStringLiteral("background-color: rgb(255, 85, 85);")
                               : QStringLiteral("background-color: rgb(85, 255, 85);");
    for (int i : {2, 5}) Command1(i)->setStyleSheet(style);
}

bool frmManalysis::RestartAnimation() {
    AnimationPhase = 1;
    QWidget* small = findChild<QWidget*>(QStringLiteral("animationColumn"));
    QWidget* large = findChild<QWidget*>(QStringLiteral("largeAnimation"));
    if (AnimationView != 1 && AnimationView != 2) {
        Frame(DataFrame)->hide();
        AnimationView = 0;
        StopAnimationTimer();
        small->hide();
        large->hide();
        for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->show();
        for (int i : {0, 1}) Picture1(i)->Cls();
        restoreInputViewSize();
        return false;
    }
    keepInputViewSize();
    Frame(DataFrame)->hide();
    if (AnimationView == 1) {
        ActivePicture = 0;
        large->hide();
        for (int f = CommonFrame; f <= WheelFrame; ++f) Frame(f)->show();
        Frame(CommandFrame)->hide();
        small->show();
        const QSignalBlocker block(Slider(SmallSlider));  // a value held to the new maximum is no click
        Slider(SmallSlider)->setMaximum(Case.PhaseCount);
        Label_Click(PhaseCountInput);
    } else {
        ActivePicture = 1;
        small->hide();
        for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->hide();
        large->show();
        const QSignalBlocker block(Slider(LargeSlider));  // a value held to the new maximum is no click
        Slider(LargeSlider)->setMaximum(Case.PhaseCount);
    }
    settleLayout();  // the picture is drawn at the size it gets
    PictureBox* pic = activePicture();
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    const QString back =
        QStringLiteral("QGroupBox { background-color: %1; }").arg(ToQColor(graphicsPalette().GraphPalette[0]).name());
    for (int f : {StripFrame, PanelFrame}) Frame(f)->setStyleSheet(back);
    setPhaseButtonColour(false);
    StartAnimationScene(*pic, Scene, AnimationView,
                        SceneColours::From(graphicsPalette().GraphPalette, graphicsPalette().QbColorTable));
    StartForwardPass(Animation, InitialSpeed, Extents.MaxDistance, Extents.MaxOffset);
    Animation.PhaseEndSpeed = 0;
    return true;
}

void frmManalysis::AnimatePhase() {
    if (TextS) TextS->hide();
    if (AnimationPhase > Case.PhaseCount && !RestartAnimation()) return;
    const int p = AnimationPhase;
    const MotionCase mc = PassCase();
    if (p < 1 || p > mc.count()) return;
    const double g = currentSettings().Gravity;
    StepPhaseForward(mc, p, Animation, g);
    DrawAnimationPhase(*activePicture(), Scene, mc, p, Animation, Extents, Options,
                       SceneColours::From(graphicsPalette().GraphPalette, graphicsPalette().QbColorTable));
    ComputePhaseTime(mc, p, Animation, g);
    ShowPhaseResults(p);
    Scene.PreviousTrackAngle = Animation.TrackAngle;
}

void frmManalysis::ShowPhaseResults(int p) {
    const PhaseResultTexts t = PhaseResults(PassCase(), p, Animation, InitialSpeed, currentSettings());
    for (int i : {2, 5}) Command1(i)->setText(t.phaseCaption);
    const Rgb fg = graphicsPalette().GraphPalette[1];
    const QString colour = QStringLiteral("color: %1;").arg(ToQColor(fg).name());
    for (ControlArray<QLabel>* a : {&LabelP1, &LabelP2, &LabelL1, &LabelL2})
        for (int k : a->indices()) (*a)(k)->setStyleSheet(colour);
    for (int k = 1; k <= 32; ++k) {
        if ((k == 11 || k == 12) && !t.startSpeeds) continue;
        LabelP1(k)->setText(t.values[std::size_t(k)]);
        LabelP2(k)->setText(t.values[std::size_t(k)]);
    }
    if (t.lastPhase) Beep();
}

void frmManalysis::Timer1_Timer() {
    // A tick only steps a run on show; one that outlives its run stops.
    PictureBox* pic = activePicture();
    if (AnimationView == 0 || !pic || !pic->isVisible()) {
        StopAnimationTimer();
        return;
    }
    ++AnimationPhase;
    AnimatePhase();
    if (AnimationPhase >= Case.PhaseCount) {
        setPhaseButtonColour(true);
        StopAnimationTimer();
    }
}

void frmManalysis::Command1_Click(int index) {
    switch (index) {
        case 1:
        case 4:
            AnimationPhase = Case.PhaseCount + 1;
            Timer1->start(TimerMilliseconds);
            Timer1_Timer();
            break;
        case 3:
        case 6: {
            StopAnimationTimer();
            QSlider* slider = Slider(index == 6 ? 1 : 2);
            if (slider->value() > 0) {
                const QSignalBlocker block(slider);
                slider->setValue(0);
                --AnimationPhase;
            }
            if (AnimationPhase <= 0) AnimationPhase = 1;
            ++AnimationPhase;
            if (AnimationPhase == Case.PhaseCount) setPhaseButtonColour(true);
            AnimatePhase();
            break;
        }
        default:
            break;  // "Phase" only shows the phase
    }
}

void frmManalysis::Slider_Click(int index) {
    // The slider draws the run up to its phase at once: a running timer stops.
    StopAnimationTimer();
    QSlider* slider = Slider(index);
    AnimationPhase = Case.PhaseCount + 1;
    AnimatePhase();
    {
        const QSignalBlocker block(slider);
        slider->setMaximum(Case.PhaseCount);
    }
    const int v = slider->value();
    for (AnimationPhase = 2; AnimationPhase <= v; ++AnimationPhase) AnimatePhase();
    if (AnimationPhase > Case.PhaseCount) setPhaseButtonColour(true);
}

// ---- Files -----------------------------------------------------------------------------------

void frmManalysis::readCase(CaseReader& reader) {
    // The inputs show what the file holds at the re-display that follows the load.
    if (ApplyMotionFile(ReadMotionAnalysisFile(reader), Case)) UpdatePhaseCount();
}

void frmManalysis::caseLoaded() {
    // A loaded case shows at once, whoever asked for the load.
    refresh();
    noteStandstill(false);
}

MotionAnalysisFile frmManalysis::fileOfCase() const { return MotionFileOf(Case, LastPass); }

void frmManalysis::writeCase(CaseWriter& writer) {
    // The file holds the current initial speed and extents: the data pass runs first,
    // and nothing else (no data screen, no document, no animation step).
    RunDataPass();
    WriteMotionAnalysisFile(writer, fileOfCase());
}

void frmManalysis::LoadCsvFile(const QString& name) {
    setCaptionFileName(name);
    const ReadResult file = ReadRegularFile(CaseFilePath(name), MaxCaseFileBytes);
    if (!file.ok()) {
        if (file.status != ReadStatus::Missing && currentPrompter())
            currentPrompter()->message({programTitle(), file.message, MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    const MotionCsvPoints points = ReadMotionCsv(file.bytes);
    if (points.phaseCount < 1) return;  // no count, or none the window can hold
    Case.PhaseCount = points.phaseCount;
    UpdatePhaseCount();
    ComputeHold hold;
    bindings().setBound(PhaseCountInput, double(points.phaseCount));
    hold.end();
    for (std::size_t k = 0; k < points.rows.size(); ++k) {
        const MotionCsvRow& row = points.rows[k];
        PhaseFields& ph = Case.phases[k + 1];
        ph.linear = row.linear;
        if (row.valuesRead >= 2) ph.offset = row.offset;
        if (row.valuesRead >= 3) ph.height = row.height;
    }
}

// ---- Views ------------------------------------------------------------------------------------

std::vector<FormView> frmManalysis::layoutViews() {
    const auto typed = [this] {
        refresh();
        enterInput(MuInput, QStringLiteral(".7"));
        enterInput(PhaseCountInput, QStringLiteral("13"));
        enterInput(Linear, QStringLiteral("100"));
        enterInput(FirstBraking, QStringLiteral("100"));
        enterInput(FrontWeightInput, QStringLiteral("60"));
    };
    return {
        {QStringLiteral("inputs"), [this] { refresh(); }},
        {QStringLiteral("animation options"), [this, typed] { typed(), Command_Click(AnimationButton); }},
        {QStringLiteral("animation beside the inputs"),
         [this, typed] { typed(), Command_Click(AnimationButton), Command2_Click(AcceptButton); }},
        {QStringLiteral("data screen"), [this, typed] { typed(), Command_Click(DataButton); }},
        {QStringLiteral("animation from the data screen"),
         [this, typed] { typed(), Command_Click(DataButton), Option5_Click(AnimateDataButton); }},
    };
}

ModuleInfo frmManalysis::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("MAN");
    m.extensions = {QStringLiteral("spn")};
    m.title = QStringLiteral("Motion Analysis");
    m.formName = QStringLiteral("frmManalysis");
    m.menu = {QStringLiteral("mnuMOTimeMA"), QStringLiteral("Motion Analysis (1 to 99 Phases)*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("MAN (%1) - Motion Analysis*")};
    m.openFilters = {QStringLiteral("Motion Analysis (*.spn) files")};
    m.dialogTitle = QStringLiteral("Motion Analysis File");
    m.dialogFilter = QStringLiteral("Motion Analysis (*.spn) files|*.spn");
    m.helpPdf = QStringLiteral("moman.pdf");
    m.helpAnchor = QStringLiteral("#Module18");
    return m;
}

}  // namespace molvane::man

#include "moc_motion_analysis_window.cpp"
