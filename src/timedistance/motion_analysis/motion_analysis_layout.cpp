// The motion-analysis window laid out: its frames, the binding table of its inputs and
// the results panels beside and over the animation.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "timedistance/motion_analysis/motion_analysis_controls.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"

namespace molvane::man {

namespace {

// The case file's blank mark typed as a slip angle would reopen as none.
QString BlankMarkNotTaken() { return QStringLiteral("-99.9999 marks a value not given: not taken"); }

// The plain text of an input value: its shortest form, no leading blank, to 12
// significant digits (a value converted into the unit on show reads as typed, without
// the conversion's last bits).
QString Plain(double v) { return QString::number(v, 'g', 12); }
// The inputs show their values in that form, in the unit on show.
QString PlainNumber(double v, const Settings&) { return Plain(v); }
QString PlainLength(double v, const Settings& s) { return Plain(FmtLengthFt(v, s).display); }
QString PlainSpeed(double v, const Settings& s) { return Plain(FmtSpeedPrimary(v, s).display); }
QString PlainFactor(double v, const Settings& s) { return Plain(FmtAccel(v, s).display); }

// A final speed beyond this (ft/s) is no value for the input: it stands as typed with
// its reason, as a number too large to hold does, since the passes square it and its
// square must stay a number.
constexpr double LargestFinalSpeed = 1e150;

const char* const PanelCaptions[23] = {
    "",      "Phase Time", "Dist   [DLO]", "Dist   [DLN]", "Dist   [CoM]", "Speed    [P]", "Speed    [S]", "Total",
    "Total", "Total",      "Total",        "Start",        "Start",        "Slip Angle:",  "Vehicle:",     "LR:",
    "LF:",   "RF:",        "RR:",          "Start",        "Average",      "End",          "f (Eff)"};

}  // namespace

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
    layOutDataScreen(data);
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
    // The file has no blank for the friction, the count or a phase value: an emptied
    // one is computed with and saved as what it stands for (no friction, one phase, a
    // phase value of 0), and the input says so until it shows it.
    fields[0].meaning.blankTakenAs = 0;
    fields[1].meaning.blankTakenAs = 0;
    // A count is held to 1..99 and taken as the nearest whole number (a half as the even
    // one): the count used is said while it is typed and shown once it is complete
    // (inputLeft); the file holds the count of phases in force.
    fields[2].limits.heldAtMost = MaxPhases;
    fields[2].limits.heldAtLeast = 1;
    fields[2].limits.keptWhole = true;
    fields[2].meaning.blankTakenAs = 1;
    // A speed or a weight share below 0 is none the file can hold (it keeps the blank
    // there, read back as 0), so none the passes may use as typed: the backward pass
    // squares the speed, so -100 would run as 100 and reopen as not given. The front
    // axle carries at most the whole weight: above 100 % the rear wheels would carry
    // less than none.
    fields[3].limits.largestKept = LargestFinalSpeed;
    fields[3].limits.lowestTyped = 0;
    fields[4].limits.lowestTyped = 0;
    fields[4].limits.highestTyped = 100;
    // A slip angle keeps its sign: the phase's slip is the mean of the slips at its start
    // and end, so -10 at the start of a phase that ends at -10 is a straight slide, as
    // 10 and 10 are. The file writes it as typed; only its blank mark reads back as none.
    fields[5].limits.check = [](double kept) { return IsBlankMarker(kept) ? BlankMarkNotTaken() : QString(); };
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
        f.meaning.blankTakenAs = 0;
        fields.push_back(f);
    }
    bindings().addInputFields(fields);
    bindPhaseInputs();
}

void frmManalysis::bindPhaseInputs() {
    const bool exists = CurrentPhase >= 0 && CurrentPhase < int(Case.phases.size());
    PhaseFields& ph = exists ? Case.phases[std::size_t(CurrentPhase)] : noPhase_;
    const auto to = FieldsOf(ph);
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

}  // namespace molvane::man
