#include "timedistance/motion_analysis/motion_analysis_window.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/clock.h"
#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "platform/beep.h"
#include "platform/help.h"
#include "platform/report_output.h"
#include "timedistance/common/cursor_overlay.h"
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

// The plain text of an input value: its shortest form, no leading blank, to 12
// significant digits (a value converted into the unit on show reads as typed, without
// the conversion's last bits).
QString Plain(double v) { return QString::number(v, 'g', 12); }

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

    auto* note = Frame.add(0, new QGroupBox(QStringLiteral("Click to Remove"), this));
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

    GridBuilder common(Frame.add(1, new QGroupBox(QStringLiteral("Motion Analysis - Common"), this)));
    common.input(Label, MuInput, QStringLiteral("Mu"));
    Option3.add(0, new QRadioButton)->setToolTip(QStringLiteral("Drag factor calculator"));
    common.span(Option3(0));
    common.input(Label, RollingResistanceInput, QStringLiteral("Rolling Resistance"));
    common.input(Label, PhaseCountInput, QStringLiteral("Number of Phases"), {}, QStringLiteral("1 to 99"));
    const InputRow speed = common.input(Label, FinalSpeedInput, QStringLiteral("Final Speed"));
    addUnitLabel(speed.unit, InputUnit::Speed);
    common.input(Label, FrontWeightInput, QStringLiteral("Front Weight (%)"));
    common.input(Label, InitialSlipInput, QStringLiteral("Initial Slip Angle"), QStringLiteral("Deg"));
    common.input(Label, KeyFrameInput, QStringLiteral("KeyFrame/Time"), QStringLiteral("frame"));
    common.input(Label, KeyTimeInput, QString(), QStringLiteral("seconds"));
    left->addWidget(Frame(1));

    GridBuilder phase(Frame.add(2, new QGroupBox(QStringLiteral("Phase Inputs"), this)));
    LabelPC5 = phase.text(QStringLiteral("Phase (1-1)"));
    phase.input(Label, PhaseNumber, QStringLiteral("Phase"));
    phase.input(Label, MuAdjust, QStringLiteral("Mu (P-Adjustment)"));
    Option3.add(2, new QRadioButton)->setToolTip(QStringLiteral("Drag factor calculator"));
    phase.span(Option3(2));
    phase.input(Label, RrAdjust, QStringLiteral("RR (P-Adjustment)"));
    phase.text(QStringLiteral("Datum Line / Distance"));
    for (int i : {Linear, Offset, Height}) {
        const char* captions[] = {"Linear (phase)", "Offset (total)", "Z-Axis Height"};
        const InputRow row = phase.input(Label, i, QString::fromLatin1(captions[i - Linear]));
        addUnitLabel(row.unit, InputUnit::Length);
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
    left->addWidget(Frame(2));

    GridBuilder wheels(Frame.add(3, new QGroupBox(QStringLiteral("Phase Inputs"), this)));
    const char* wheelNames[] = {"Left Rear", "Left Front", "Right Front", "Right Rear"};
    wheels.text(QStringLiteral("Slip Angle Adjustment (Degrees)"));
    for (int w = 0; w < WheelCount; ++w) wheels.input(Label, FirstSlipAdjust + w, QString::fromLatin1(wheelNames[w]));
    wheels.text(QStringLiteral("Percent of Braking (0-100)"));
    for (int w = 0; w < WheelCount; ++w) wheels.input(Label, FirstBraking + w, QString::fromLatin1(wheelNames[w]));
    wheels.button(Command, 0, QStringLiteral("Clear"));
    right->addWidget(Frame(3));

    GridBuilder commands(Frame.add(4, new QGroupBox(QString(), this)));
    commands.button(Command, 1, QStringLiteral("Animation"));
    commands.button(Command, 2, QStringLiteral("Data"));
    Check1 = new QCheckBox(QStringLiteral("Send to Document"));
    commands.span(Check1);
    commands.button(Command, 3, QStringLiteral("Formulae"));
    commands.button(Command, 4, QStringLiteral("Open .SPN File"));
    commands.button(Command, 5, QStringLiteral("Save .SPN File"));
    commands.button(Command, 7, QStringLiteral("Open .CSV File"));
    commands.span(checkNP());
    commands.span(frameNP());
    right->addWidget(Frame(4));

    GridBuilder opts(Frame.add(8, new QGroupBox(QStringLiteral("Animation Options"), this)));
    opts.check(Check, 0, QStringLiteral("Display Scale Vehicle:"));
    opts.check(Check, 1, QStringLiteral("Arrowheads only:"));
    opts.check(Check, 2, QStringLiteral("Display Vehicle Track:"));
    opts.input(Label, TiltInput, QStringLiteral("Tilt of the Z axis"), QStringLiteral("Deg"),
               QStringLiteral("0 to 90"));
    opts.button(Command2, 0, QStringLiteral("Accept"));
    opts.button(Command2, 1, QStringLiteral(".CRS Vehicle"));
    Command2(1)->setToolTip(QStringLiteral("Load PlenkaV .CRS file"));
    Command2(1)->setEnabled(false);
    Check.onClick([this](int) { Check_Click(); });
    Command2.onClick([this](int i) { Command2_Click(i); });
    right->addWidget(Frame(8));
    Frame(8)->hide();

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
    auto* panel9 = Frame.add(9, new QGroupBox(QString(), small));
    buildResultsPanel(panel9, LabelL2, LabelP2, false);
    smallCol->addWidget(panel9);
    auto* row0 = new QHBoxLayout;
    const char* stepCaptions[] = {"Automatic", "Phase", "Manual"};
    for (int i = 4; i <= 6; ++i)
        row0->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(stepCaptions[i - 4]))));
    row0->addWidget(Command.add(6, new QPushButton(QStringLiteral("Animation"))));
    smallCol->addLayout(row0);
    smallCol->addWidget(Slider.add(1, new QSlider(Qt::Horizontal)));
    smallCol->addStretch();

    // The large animation picture, in the place of the inputs.
    const auto [large, largeCol] = pictureColumn(QStringLiteral("largeAnimation"), 1, 781, 501);  // 11715 x 7515 twips
    auto* panel6 = Frame.add(6, new QGroupBox(QString(), large));
    auto* panel6Layout = new QVBoxLayout(panel6);
    auto* strip = new QWidget(panel6);
    buildResultsPanel(strip, LabelL1, LabelP1, true);
    panel6Layout->addWidget(strip);
    auto* row1 = new QHBoxLayout;
    for (int i = 1; i <= 3; ++i)
        row1->addWidget(Command1.add(i, new QPushButton(QString::fromLatin1(stepCaptions[i - 1]))));
    row1->addWidget(Slider.add(2, new QSlider(Qt::Horizontal)));
    panel6Layout->addLayout(row1);
    largeCol->addWidget(panel6);
    largeCol->addStretch();
    for (int i : {1, 2}) {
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
    auto* data = Frame.add(7, new QGroupBox(QStringLiteral("Motion Analysis Data Screen"), this));
    buildDataScreen(data);
    root->addWidget(data);

    Command.onClick([this](int i) { Command_Click(i); });
    Option5.onClick([this](int i) { Option5_Click(i); });
    for (int i : {0, 2}) {
        Option3(i)->setAutoExclusive(false);
        connect(Option3(i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !AdfReadyFor(this)) requestDragFactor(i);
        });
    }
    small->hide();
    large->hide();
    data->hide();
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
    // The animation ends with its window; the last case is saved by the base.
    StopAnimationTimer();
}

void frmManalysis::StopAnimationTimer() {
    if (Timer1) Timer1->stop();
}

MotionCase frmManalysis::PassCase() const {
    MotionCase c = Case;
    const auto value = [](double v) { return IsBlankMarker(v) ? 0.0 : v; };
    c.FinalSpeed = value(CommonInputs[2]);
    c.FrontWeight = value(CommonInputs[3]);
    c.InitialSlipAngle = value(CommonInputs[4]);
    return c;
}

void frmManalysis::UpdatePhaseCount() {
    if (Case.PhaseCount >= 100) Case.PhaseCount = MaxPhases;
    if (Case.PhaseCount >= 1) Case.reserve(Case.PhaseCount);
    LabelPC5->setText(QStringLiteral("Phase (") + NumberText(CurrentPhase) + QStringLiteral(" of") +
                      NumberText(Case.PhaseCount) + QStringLiteral(" )"));
}

void frmManalysis::Form_Resize() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    enteringFactor_ = AdfReadyFor(this);
    AnimationView = 0;
    StopAnimationTimer();
    findChild<QWidget*>(QStringLiteral("animationColumn"))->hide();
    findChild<QWidget*>(QStringLiteral("largeAnimation"))->hide();
    for (int f = 1; f <= 4; ++f) Frame(f)->show();
    Frame(7)->hide();
    ApplyGraphicsScheme(*activePicture(), s, c.QbColorTable, c.GraphPalette);
    if (c.SuppressEvents) return;
    c.ComputeReady = false;

    Label(MuInput)->setCaption(Plain(Case.CommonMu));
    Label(RollingResistanceInput)->setCaption(Plain(Case.CommonRollingResistance));
    for (int i = 1; i <= 4; ++i) {
        double& v = CommonInputs[std::size_t(i)];
        ValueLabel* l = Label(16 + i);
        if (IsBlankMarker(v)) {
            v = 0;
            l->setCaption(QStringLiteral("0"));
        } else if (v > 0 || (i == 4 && v < 0)) {
            l->setCaption(Plain(i == 2 ? FmtSpeedPrimary(v, s).display : v));
        }
    }
    Case.PhaseCount = std::max(1, RoundWhole(CommonInputs[1]));
    CurrentPhase = std::max(1, RoundWhole(CommonInputs[5]));
    UpdatePhaseCount();
    if (CommonInputs[5] < 1) CommonInputs[5] = 1;
    Label(PhaseNumber)->setCaption(Plain(CommonInputs[5]));
    showPhaseInputs();

    c.ComputeReady = true;
    showInputsInUnits();  // the unit labels
    Label_Click(PhaseCountInput);
    endRedisplay(MuInput);
    // A pick-up that ended without a factor leaves its option clear.
    if (!enteringFactor_)
        for (int i : {0, 2}) {
            const QSignalBlocker block(Option3(i));
            Option3(i)->setChecked(false);
        }
}

void frmManalysis::showPhaseInputs() {
    Settings& s = ctx().settings;
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    const PhaseInputs& ph = Case.phases[std::size_t(CurrentPhase)];
    Label(MuAdjust)->setCaption(Plain(FmtAccel(ph.muAdjust, s).display));
    Label(RrAdjust)->setCaption(Plain(ph.rrAdjust));
    Label(Linear)->setCaption(Plain(FmtLengthFt(ph.linear, s).display));
    Label(Offset)->setCaption(Plain(FmtLengthFt(ph.offset, s).display));
    Label(Height)->setCaption(Plain(FmtLengthFt(ph.height, s).display));
    Label(FinalSlip)->setCaption(Plain(ph.finalSlip));
    for (int w = 0; w < WheelCount; ++w) {
        Label(FirstSlipAdjust + w)->setCaption(Plain(ph.slipAdjust[std::size_t(w)]));
        Label(FirstBraking + w)->setCaption(Plain(ph.braking[std::size_t(w)]));
    }
    const QSignalBlocker block(Check2);
    Check2->setChecked(ph.airborne != 0);
}

// ---- Inputs ------------------------------------------------------------------------------------

void frmManalysis::inputChanged(int index, const QString& text, double) {
    if (index == TiltInput) return;
    if ((index >= 0 && index <= 15) || index == RollingResistanceInput)
        StorePhaseInput(index, text);
    else if (index >= PhaseCountInput && index <= KeyTimeInput)
        StoreCommonInput(index, text);
}

void frmManalysis::StorePhaseInput(int index, const QString& text) {
    ProgramContext& c = ctx();
    if (!c.ComputeReady) return;
    double v = Val(text);
    if (index == MuInput) {
        Case.CommonMu = v;
        return;
    }
    if (index == RollingResistanceInput) {
        Case.CommonRollingResistance = v;
        return;
    }
    if (index == PhaseNumber) {
        // Later entries go to the phase typed; the other inputs show it at the next
        // re-display. The airborne box shows its flag at once, so that an entry there
        // never carries the flag of the phase shown before into it.
        CommonInputs[5] = v;
        CurrentPhase = RoundWhole(v);
        if (CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size())) {
            const QSignalBlocker block(Check2);
            Check2->setChecked(Case.phases[std::size_t(CurrentPhase)].airborne != 0);
        }
        return;
    }
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;  // no such phase: dropped
    PhaseInputs& ph = Case.phases[std::size_t(CurrentPhase)];
    switch (index) {
        case MuAdjust:
            // A factor handed back by the factor calculator is a factor already; typed
            // values are in the unit the input shows.
            if (!enteringFactor_) InAccel(v, c.settings);
            ph.muAdjust = v;
            break;
        case RrAdjust:
            ph.rrAdjust = v;
            break;
        case Linear:
            InLengthFt(v, c.settings), ph.linear = v;
            break;
        case Offset:
            InLengthFt(v, c.settings), ph.offset = v;
            break;
        case Height:
            InLengthFt(v, c.settings), ph.height = v;
            break;
        case FinalSlip:
            ph.finalSlip = v;
            break;
        default:
            if (index >= FirstSlipAdjust && index < FirstBraking)
                ph.slipAdjust[std::size_t(index - FirstSlipAdjust)] = v;
            else if (index >= FirstBraking && index < FirstBraking + WheelCount)
                ph.braking[std::size_t(index - FirstBraking)] = v;
            break;
    }
    ph.airborne = Check2->isChecked() ? 1 : 0;
}

void frmManalysis::dragFactorDone(int index) {
    // The factor stands in the input in the unit it shows (a rate with rates).
    if (enteringFactor_ && index == MuAdjust && CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size())) {
        const bool ready = ctx().ComputeReady;
        ctx().ComputeReady = false;
        Label(MuAdjust)->setCaption(
            Plain(FmtAccel(Case.phases[std::size_t(CurrentPhase)].muAdjust, ctx().settings).display));
        ctx().ComputeReady = ready;
    }
    enteringFactor_ = false;
    for (int i : {0, 2}) {
        const QSignalBlocker block(Option3(i));
        Option3(i)->setChecked(false);
    }
}

void frmManalysis::StoreCommonInput(int index, const QString& text) {
    ProgramContext& c = ctx();
    if (!c.ComputeReady) return;
    double v = Val(text);
    switch (index) {
        case KeyFrameInput:
            Label(KeyTimeInput)->setCaption(Plain(v * KeyFrameSeconds));
            return;
        case KeyTimeInput:
            return;
        case FinalSpeedInput:
            InSpeed(v, c.settings), CommonInputs[2] = v;
            return;
        case FrontWeightInput:
            CommonInputs[3] = v;
            return;
        case InitialSlipInput:
            CommonInputs[4] = v;
            return;
        case PhaseCountInput:
            CommonInputs[1] = v;
            if (v > MaxPhases) {
                CommonInputs[1] = MaxPhases;
                c.ComputeReady = false;
                Label(PhaseCountInput)->setCaption(QStringLiteral("99"));
                if (TextS && editLabelIndex() == PhaseCountInput) TextS->setText(QStringLiteral("99"));
                c.ComputeReady = true;
            }
            Case.PhaseCount = RoundWhole(CommonInputs[1]);
            UpdatePhaseCount();
            return;
        default:
            return;
    }
}

KeyWalk frmManalysis::keyWalk() const {
    if (Frame(8)->isVisible()) return {PhaseNumber, RollingResistanceInput, {}};
    return {PhaseNumber, RollingResistanceInput, {TiltInput}};
}

bool frmManalysis::keysWalk() const { return !(AnimationView > 1 && activePicture() && activePicture()->isVisible()); }

bool frmManalysis::Form_KeyPress(int ascii) {
    PictureBox* pic = activePicture();
    if (!pic || !pic->isVisible()) return false;
    const int button = GraphKeyButton(ascii);
    if (button) Picture1_MouseDown(ActivePicture, button, 1, 1, 1);
    return button != 0;
}

// ---- Commands ------------------------------------------------------------------------------------

void frmManalysis::Command_Click(int index) {
    ProgramContext& c = ctx();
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
                Frame(4)->hide();
                Frame(7)->hide();
                Frame(8)->show();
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
            BeginReportOutput();
            activateWindow();
            if (c.ReportAborted) {
                Check1->setChecked(false);
                break;
            }
            if (TextS) TextS->hide();
            ImageHolder capture;
            for (int pages = 0; pages < DataPageCount; ++pages) {
                BuildDataScreen();
                SendPictureToDocument(capture);
                activateWindow();
                if (c.ReportAborted || DataPage + 1 >= DataPageCount) break;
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
            c.DialogOpenMode = true;
            c.DialogTitle = QStringLiteral("Open Motion Analysis (.csv) File");
            c.DialogFilter = QStringLiteral("Motion Analysis (.csv) files|*.csv");
            c.DialogExt = QStringLiteral("CSV");
            const QString name = Dialog();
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
    for (int i = FirstSlipAdjust; i < FirstBraking + WheelCount; ++i) {
        const bool ready = ctx().ComputeReady;
        ctx().ComputeReady = false;
        Label(i)->setCaption(QString());
        ctx().ComputeReady = ready;
    }
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    PhaseInputs& ph = Case.phases[std::size_t(CurrentPhase)];
    ph.slipAdjust.fill(0);
    ph.braking.fill(0);
}

void frmManalysis::Command3_Click(int index) {
    CurrentPhase = std::clamp(CurrentPhase + (index == 1 ? 1 : -1), 1, std::max(1, Case.PhaseCount));
    CommonInputs[5] = CurrentPhase;
    refresh();
    Label_Click(PhaseNumber);
}

void frmManalysis::Check2_Click() {
    if (CurrentPhase < 0 || CurrentPhase >= int(Case.phases.size())) return;
    Case.phases[std::size_t(CurrentPhase)].airborne = Check2->isChecked() ? 1 : 0;
}

void frmManalysis::Check_Click() { Command2(1)->setEnabled(Check(0)->isChecked()); }

void frmManalysis::Command2_Click(int index) {
    ProgramContext& c = ctx();
    if (index == 0) {
        if (Check(1)->isChecked()) {
            Options.DrawBodies = 0;
            Options.TiltText = QStringLiteral("0");
            const bool ready = c.ComputeReady;
            c.ComputeReady = false;
            Label(TiltInput)->setCaption(QStringLiteral("0"));
            c.ComputeReady = ready;
            Check(2)->setChecked(false);
        } else {
            Options.DrawBodies = 1;
        }
    } else if (index == 1) {
        c.CaseFileName.clear();
        c.DialogTitle = QStringLiteral("PlenkaV File");
        c.DialogFilter = QStringLiteral("PlenkaV (*.crs) files|*.crs");
        c.DialogExt = QStringLiteral("CRS");
        c.DialogOpenMode = true;
        Options.CrsVehicleFile = Dialog();
        Command2(1)->setToolTip(Options.CrsVehicleFile.isEmpty() ? QStringLiteral("Load PlenkaV .CRS file")
                                                                 : Options.CrsVehicleFile);
    } else {
        return;
    }
    Options.ShowScaleVehicle = Check(0)->isChecked();
    Options.ShowTrack = Check(2)->isChecked();
    const double tilt = std::fabs(Val(Label(TiltInput)->caption()));
    if (tilt <= 90) Options.TiltText = NumberText(tilt);
    Options.NoTilt = !(Val(Options.TiltText) > 0);
    Frame(8)->hide();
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
    if (ctx().AdfReady)
        for (int i : {0, 2}) {
            const QSignalBlocker block(Option3(i));
            Option3(i)->setChecked(false);
        }
    BuildDataScreen();
    AnimatePhase();
}

void frmManalysis::Picture1_MouseDown(int, int button, int, double x, double y) {
    FreehandDown(button, x, y);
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
    LastPass = man::RunDataPass(PassCase(), ctx().settings.Gravity);
    InitialSpeed = LastPass.InitialSpeed;
    Extents = {LastPass.MaxDistance, LastPass.MaxOffset, LastPass.MaxHeight};
    AnimationPhase = Case.PhaseCount + 1;  // the next animation step starts a new run
}

void frmManalysis::BuildDataScreen() {
    ProgramContext& c = ctx();
    // The data screen takes the window over: the animation stops.
    StopAnimationTimer();
    findChild<QWidget*>(QStringLiteral("animationColumn"))->hide();
    findChild<QWidget*>(QStringLiteral("largeAnimation"))->hide();
    for (int f = 1; f <= 4; ++f) Frame(f)->hide();
    Frame(8)->hide();
    Frame(7)->show();
    Option5(3)->setVisible(Case.PhaseCount > PhasesPerPage);
    Option5(4)->setVisible(Case.PhaseCount > PhasesPerPage);
    RunDataPass();
    const DataScreenPage page = BuildDataScreenPage(LastPass, DataPage, c.settings);
    DataPage = page.page;
    Label33->setText(page.caption);
    for (int r = 0; r <= PhasesPerPage; ++r)
        for (int col = 0; col < DataColumns; ++col)
            DataCells[std::size_t(r)][std::size_t(col)]->setText(page.cells[std::size_t(r)][std::size_t(col)]);
    writeOutputFiles();
}

void frmManalysis::writeOutputFiles() {
    ProgramContext& c = ctx();
    if (!c.OutputFilesOn) return;
    const double start = Val(Label(KeyTimeInput)->caption());
    const QDateTime now = c.clock ? c.clock->now() : QDateTime::currentDateTime();
    const TableOutputResult r = WriteTableOutputFiles(
        MotionOutputFiles(SampleTrack(PassCase(), LastPass, start), c.settings, now), true, c.ProgramFolder);
    if (!r.failed.isEmpty() && c.prompter)
        c.prompter->message({c.ProgramTitle, r.messages.join(QLatin1Char('\n')), MsgIcon::Error, MsgButtons::Ok, 0});
}

// ---- Animation ---------------------------------------------------------------------------------

PictureBox* frmManalysis::activePicture() const { return Picture1(ActivePicture == 1 ? 1 : 0); }

void frmManalysis::setPhaseButtonColour(bool last) {
    const QString style = last ? QStringLiteral("background-color: rgb(255, 85, 85);")
                               : QStringLiteral("background-color: rgb(85, 255, 85);");
    for (int i : {2, 5}) Command1(i)->setStyleSheet(style);
}

bool frmManalysis::RestartAnimation() {
    ProgramContext& c = ctx();
    AnimationPhase = 1;
    QWidget* small = findChild<QWidget*>(QStringLiteral("animationColumn"));
    QWidget* large = findChild<QWidget*>(QStringLiteral("largeAnimation"));
    Frame(7)->hide();
    if (AnimationView != 1 && AnimationView != 2) {
        AnimationView = 0;
        StopAnimationTimer();
        small->hide();
        large->hide();
        for (int f = 1; f <= 4; ++f) Frame(f)->show();
        for (int i : {0, 1}) Picture1(i)->Cls();
        return false;
    }
    if (AnimationView == 1) {
        ActivePicture = 0;
        large->hide();
        for (int f = 1; f <= 3; ++f) Frame(f)->show();
        Frame(4)->hide();
        small->show();
        const QSignalBlocker block(Slider(1));  // a value held to the new maximum is no click
        Slider(1)->setMaximum(Case.PhaseCount);
        Label_Click(PhaseCountInput);
    } else {
        ActivePicture = 1;
        small->hide();
        for (int f = 1; f <= 4; ++f) Frame(f)->hide();
        large->show();
        const QSignalBlocker block(Slider(2));  // a value held to the new maximum is no click
        Slider(2)->setMaximum(Case.PhaseCount);
    }
    settleLayout();  // the picture is drawn at the size it gets
    PictureBox* pic = activePicture();
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, c.settings, c.QbColorTable, c.GraphPalette);
    const QString back = QStringLiteral("QGroupBox { background-color: %1; }")
                             .arg(QColor(c.GraphPalette[0].r, c.GraphPalette[0].g, c.GraphPalette[0].b).name());
    for (int f : {6, 9}) Frame(f)->setStyleSheet(back);
    setPhaseButtonColour(false);
    StartAnimationScene(*pic, Scene, AnimationView, SceneColours::From(c.GraphPalette, c.QbColorTable));
    StartForwardPass(Animation, InitialSpeed, Extents.MaxDistance, Extents.MaxOffset);
    Animation.PhaseEndSpeed = 0;
    return true;
}

void frmManalysis::AnimatePhase() {
    ProgramContext& c = ctx();
    if (TextS) TextS->hide();
    if (AnimationPhase > Case.PhaseCount && !RestartAnimation()) return;
    const int p = AnimationPhase;
    const MotionCase mc = PassCase();
    if (p < 1 || p > mc.count()) return;
    const double g = c.settings.Gravity;
    StepPhaseForward(mc, p, Animation, g);
    DrawAnimationPhase(*activePicture(), Scene, mc, p, Animation, Extents, Options,
                       SceneColours::From(c.GraphPalette, c.QbColorTable));
    ComputePhaseTime(mc, p, Animation, g);
    ShowPhaseResults(p);
    Scene.PreviousTrackAngle = Animation.TrackAngle;
}

void frmManalysis::ShowPhaseResults(int p) {
    ProgramContext& c = ctx();
    const PhaseResultTexts t = PhaseResults(PassCase(), p, Animation, InitialSpeed, c.settings);
    for (int i : {2, 5}) Command1(i)->setText(t.phaseCaption);
    const Rgb fg = c.GraphPalette[1];
    const QString colour = QStringLiteral("color: %1;").arg(QColor(fg.r, fg.g, fg.b).name());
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
    const std::array<bool, 6> read = ApplyMotionFile(ReadMotionAnalysisFile(reader), CommonInputs, Case);
    if (read[1]) UpdatePhaseCount();
    // The common inputs show what the file holds (a blank one shows 0).
    for (int i = 2; i <= 4; ++i)
        if (read[std::size_t(i)]) {
            const double v = CommonInputs[std::size_t(i)];
            Label(16 + i)->setCaption(Plain(i == 2 ? FmtSpeedPrimary(v, ctx().settings).display : v));
        }
}

void frmManalysis::caseLoaded() {
    // A loaded case shows at once, whoever asked for the load.
    refresh();
}

MotionAnalysisFile frmManalysis::fileOfCase() const {
    BlankInputs blank;
    blank.finalSpeed = Label(FinalSpeedInput)->isBlank();
    blank.frontWeight = Label(FrontWeightInput)->isBlank();
    blank.initialSlip = Label(InitialSlipInput)->isBlank();
    blank.shownPhase = Label(PhaseNumber)->isBlank();
    return MotionFileOf(PassCase(), CommonInputs, blank, LastPass);
}

void frmManalysis::writeCase(CaseWriter& writer) {
    // The file holds the current initial speed and extents: the data pass runs first,
    // and nothing else (no data screen, no document, no animation step).
    RunDataPass();
    WriteMotionAnalysisFile(writer, fileOfCase());
}

void frmManalysis::LoadCsvFile(const QString& name) {
    ProgramContext& c = ctx();
    setCaptionFileName(name);
    const ReadResult file = ReadRegularFile(CaseFilePath(name), MaxCaseFileBytes);
    if (!file.ok()) {
        if (file.status != ReadStatus::Missing && c.prompter)
            c.prompter->message({c.ProgramTitle, file.message, MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    const MotionCsvPoints points = ReadMotionCsv(file.bytes);
    if (points.phaseCount < 1) return;  // no count, or none the window can hold
    CommonInputs[1] = points.phaseCount;
    Case.PhaseCount = points.phaseCount;
    UpdatePhaseCount();
    const bool ready = c.ComputeReady;
    c.ComputeReady = false;
    Label(PhaseCountInput)->setCaption(Plain(points.phaseCount));
    c.ComputeReady = ready;
    for (std::size_t k = 0; k < points.rows.size(); ++k) {
        const MotionCsvRow& row = points.rows[k];
        PhaseInputs& ph = Case.phases[k + 1];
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
        {QStringLiteral("animation options"), [this, typed] { typed(), Command_Click(1); }},
        {QStringLiteral("animation beside the inputs"),
         [this, typed] { typed(), Command_Click(1), Command2_Click(0); }},
        {QStringLiteral("data screen"), [this, typed] { typed(), Command_Click(2); }},
        {QStringLiteral("animation from the data screen"),
         [this, typed] { typed(), Command_Click(2), Option5_Click(1); }},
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
