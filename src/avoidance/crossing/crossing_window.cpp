#include "avoidance/crossing/crossing_window.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/crossing/crossing_file.h"
#include "avoidance/crossing/crossing_handover.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/large_picture.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/surface.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"

namespace molvane::caa {

namespace {

const char* const AngleCaptionWide = "Intercept Angle of Paths of Units (-15 to 195 degrees)";
const char* const AngleCaptionNarrow = "Intercept Angle of Paths of Units (0 to 180 degrees)";

// Design sizes of the pictures (the large one is the shared large picture) and the
// places of their counter panels, in twips.
constexpr double InsetWidth = 5355, InsetHeight = 3795;

// A slice of the run gives the event loop back at least this often, so the picture
// repaints and keys and clicks are taken while the run goes on.
constexpr qint64 SliceMilliseconds = 20;

// The window's panels: Frame(i).
enum Panel {
    AnglePanel = 0,
    ZonePanel = 4,
    IncrementPanel = 5,
    CounterPanel = 6,
    LegendPanel = 9,
    HintPanel = 10,
};
// Frame(UnitPanel + u) holds unit u's inputs, Frame(MotionPanel + u) its motion.
constexpr int UnitPanel = 0, MotionPanel = 6;
enum Command { AnimationCommand = 1, OpenCommand, SaveCommand, TwoUnitCommand, StrideCommand };
enum Picture { InsetPicture = 0, LargePicture = 1 };
// Option6: the run's increment.
enum Increment { Millisecond = 1, TenthMillisecond, HundredthMillisecond };
// Label20: the zone's rows, the entry's from EntryRows, the exit's from ExitRows.
enum ZoneRow { EntryRows = 1, ExitRows = 6, ZoneRowCount = 5 };
// Frame1: the counter panels of unit 1 and 2 on the large picture, then on the inset.
constexpr int LargeCounters = 0, InsetCounters = 4;
// Label4: three texts per counter panel, the large picture's first, the inset's from
// InsetCounterTexts.
constexpr int InsetCounterTexts = 12, CounterTexts = 3;
// The characters of the keys that stop and pause a run.
constexpr int Escape = 27, CtrlQ = 17, Space = 32;
// The options of the three motion codes, by code.
constexpr int MotionCodes = 3;

// A unit's speed, distance or time re-displayed in the configured decimals (".0000",
// "40.0000"); a value at or below -99 shows its number.
template <InputUnit unit>
QString FixedDecimals(double kept, const Settings& s) {
    if (!(kept > -99)) return NumberText(kept).trimmed();
    double shown = ShownInUnit(unit, kept, s);
    return FormatDecimals(shown, s);
}
// The factor and the angle as their number (".7", "90").
QString PlainNumber(double v, const Settings&) { return NumberText(v).trimmed(); }

}  // namespace

frmTDCAA::frmTDCAA(QWidget* parent) : ManeuverWindow(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Collision Avoidance (A)"));
    ApplyModuleInfo(*this, moduleInfo());
    runner_ = new SliceRunner(this);
    build();
}

frmTDCAA::~frmTDCAA() {
    if (runner_) runner_->stop();
}

void frmTDCAA::build() {
    const auto [root, left, right] = TwoColumns(this);

    // ---- Inputs ---------------------------------------------------------------------
    GridBuilder angle(Frame.add(AnglePanel, new QGroupBox(QStringLiteral("Intercept Angle"), this)));
    Label3 = angle.text(QString::fromLatin1(AngleCaptionWide));
    InputField angleField{AngleInput, InputUnit::None, &Case.angle, InputField::Kind::Kept, PlainNumber};
    // The file has no blank for the angle: an empty one is the 0 the run and the file
    // take, and the input says so until it shows it.
    angleField.meaning.blankTakenAs = 0;
    bindings().addInput(angle, angleField, QStringLiteral("Angle"),
                        QStringLiteral("Intercept Angle of Paths of Units"));
    // A new window shows the angle it runs with, as it shows its units' zeros.
    bindings().setBound(AngleInput, Case.angle);

    for (int u = 1; u <= UnitCount; ++u) {
        CrossingUnitCase& unit = Case.unit[std::size_t(u - 1)];
        auto* box = Frame.add(
            UnitPanel + u,
            new QGroupBox(u == 1 ? QStringLiteral("Collision Avoidance - Analysis") : QStringLiteral("Unit 2"), this));
        GridBuilder in(box);
        GridBuilder motion(in.frame(Frame, MotionPanel + u,
                                    u == 1 ? QStringLiteral("Input - Unit 1") : QStringLiteral("Input - Unit 2")));
        auto* dec = Option1.add(u, new QRadioButton(QStringLiteral("Deceleration")));
        auto* acc = Option2.add(u, new QRadioButton(QStringLiteral("Acceleration")));
        auto* cv = Option3.add(u, new QRadioButton(QStringLiteral("Constant Velocity")));
        for (QRadioButton* o : {dec, acc, cv}) motion.span(o);
        // Stored when typed and shown again on a re-display; typing runs nothing.
        const auto typed = InputField::Kind::Cell;
        const struct {
            int index;
            InputUnit unit;
            Quantity* field;
            ShowFormat format;
            const char* caption;
        } rows[] = {
            {FactorInput(u), InputUnit::None, &unit.factor, PlainNumber, "'g' Acc/Dec (factor)"},
            {InitialSpeedInput(u), InputUnit::Speed, &unit.speedInitial, FixedDecimals<InputUnit::Speed>,
             u == 1 ? "Speed (Initial) " : "Speed (Initial):"},
            {FinalSpeedInput(u), InputUnit::Speed, &unit.speedFinal, FixedDecimals<InputUnit::Speed>,
             u == 1 ? "Speed (Final)" : "Speed (Final):"},
            {ReactionTimeInput(u), InputUnit::None, &unit.reactionTime, FixedDecimals<InputUnit::None>,
             "Reaction Time"},
            {DistanceInput(u), InputUnit::Length, &unit.distance, FixedDecimals<InputUnit::Length>, "Distance (0,0)"},
            {LengthInput(u), InputUnit::Length, &unit.length, FixedDecimals<InputUnit::Length>, "Length (LOV)"},
            {WidthInput(u), InputUnit::Length, &unit.width, FixedDecimals<InputUnit::Length>, "Width (WOV)"},
        };
        for (const auto& r : rows) {
            InputField field{r.index, r.unit, r.field, typed, r.format};
            // A factor of 0 is none: the run takes a blank factor as 0, the file writes it
            // as 0 and reads a 0 back as blank, so a 0 typed says it counts as not given.
            field.meaning.zeroCountsAsNotGiven = r.index == FactorInput(u);
            const InputRow row = bindings().addInput(in, field, QString::fromLatin1(r.caption));
            rows_[r.index] = {row.caption, row.unit};
            // Both units' inputs share their captions: a reason names the unit too.
            QString name = QString::fromLatin1(r.caption).trimmed();
            if (name.endsWith(u':')) name.chop(1);
            bindings().nameInput(r.index, QStringLiteral("Unit %1 %2").arg(u).arg(name));
            if (r.index == ReactionTimeInput(u)) row.unit->setText(QStringLiteral("sec"));
            if (r.index == FactorInput(u)) addPickUp(in, Option4, r.index);
        }
        left->addWidget(box);
    }
    Option1.onClick([this](int u) { Option_Click(u, MotionDeceleration); });
    Option2.onClick([this](int u) { Option_Click(u, MotionAcceleration); });
    Option3.onClick([this](int u) { Option_Click(u, MotionConstantVelocity); });
    left->addWidget(Frame(AnglePanel));
    left->addStretch();

    // ---- Run settings, commands, results --------------------------------------------
    GridBuilder step(Frame.add(IncrementPanel, new QGroupBox(QStringLiteral("Computation Increment"), this)));
    step.options(Option6, {{Millisecond, QStringLiteral("0.001")},
                           {TenthMillisecond, QStringLiteral("0.0001")},
                           {HundredthMillisecond, QStringLiteral("0.00001")}});
    Option6(Millisecond)->setChecked(true);
    right->addWidget(Frame(IncrementPanel));

    auto* counters = Frame.add(CounterPanel, new QGroupBox(QStringLiteral("Counters"), this));
    Check1 = new QCheckBox(QStringLiteral("Check to Engage"), counters);
    (new QVBoxLayout(counters))->addWidget(Check1);
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    right->addWidget(counters);

    // The command panel stands where the second unit's panel would follow the first; its
    // number pad opens below "Run to:", so it moves no input, and within the commands'
    // width, so it widens no column.
    constexpr int CommandPanel = UnitPanel + UnitCount + 1;
    QGroupBox* commands = addCommandFrame(CommandPanel, Command,
                                          {{AnimationCommand, QStringLiteral("Animation")},
                                           {OpenCommand, QStringLiteral("Open .CAA File")},
                                           {SaveCommand, QStringLiteral("Save .CAA File")},
                                           {TwoUnitCommand, QStringLiteral("> TDMV")},
                                           {StrideCommand, QStringLiteral("> Z-STRIDE")}});
    {
        GridBuilder runTo(commands);
        const InputRow row =
            bindings().addInput(runTo, {StopTimeInput, InputUnit::None, &Case.stopTime, InputField::Kind::Kept},
                                QStringLiteral("Run to:"), QStringLiteral("Stop Time"));
        row.unit->setText(QStringLiteral("sec"));
        runTo.grid()->removeWidget(frameNP());
        runTo.span(frameNP());
    }
    Command(TwoUnitCommand)->setEnabled(false);
    Command(StrideCommand)->setEnabled(false);
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(commands);

    GridBuilder results(Frame.add(ZonePanel, new QGroupBox(QStringLiteral("Red (Collision) Zones"), this)));
    const struct {
        Quantity ZoneRows::*result;
        ShowFormat format;
        const char* caption;
    } zoneRows[ZoneRowCount] = {{&ZoneRows::time, shows::Seconds, "Time:"},
                                {&ZoneRows::distance1, shows::Length, "Distance (U1):"},
                                {&ZoneRows::speed1, shows::SpeedPrimary, "Speed (U1):"},
                                {&ZoneRows::distance2, shows::Length, "Distance (U2):"},
                                {&ZoneRows::speed2, shows::SpeedPrimary, "Speed (U2):"}};
    const QString notReached = QStringLiteral("N/A");
    for (int k = 0; k < ZoneRowCount; ++k) {
        QLabel* entry = results.output(Label20, EntryRows + k, QString::fromLatin1(zoneRows[k].caption));
        QLabel* exit = results.output(Label20, ExitRows + k, QStringLiteral("to"));
        bindings().bindOutput(Label20, EntryRows + k, &(Result.entry.*zoneRows[k].result), zoneRows[k].format,
                              notReached);
        bindings().bindOutput(Label20, ExitRows + k, &(Result.exit.*zoneRows[k].result), zoneRows[k].format,
                              notReached);
        entry->setText(notReached);
        exit->setText(notReached);
    }
    // The times, distances and speeds of the zone's entry and exit are all sizes.
    bindings().declareMagnitudes(Label20, {EntryRows, EntryRows + 1, EntryRows + 2, EntryRows + 3, EntryRows + 4,
                                           ExitRows, ExitRows + 1, ExitRows + 2, ExitRows + 3, ExitRows + 4});
    right->addWidget(Frame(ZonePanel));
    Frame(ZonePanel)->hide();

    GridBuilder legend(Frame.add(LegendPanel, new QGroupBox(QStringLiteral("Legend (Animation)"), this)));
    const struct {
        const char* caption;
        QColor colour;
    } samples[] = {{"Reaction Time:", QColor(0, 192, 0)},
                   {"Maneuver (U1):", QColor(255, 0, 255)},
                   {"Maneuver (U2):", QColor(192, 192, 0)},
                   {"Path Encroachment:", QColor(0, 255, 255)},
                   {"Collision Zone:", QColor(255, 0, 0)}};
    for (const auto& s : samples) {
        auto* line = new QFrame(Frame(LegendPanel));
        line->setFixedSize(40, 4);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, s.colour);
        line->setPalette(p);
        auto* row = new QWidget(Frame(LegendPanel));
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(new QLabel(QString::fromLatin1(s.caption), row));
        rl->addStretch();
        rl->addWidget(line);
        legend.span(row);
    }
    right->addWidget(Frame(LegendPanel));

    GridBuilder hint(Frame.add(HintPanel, new QGroupBox(QStringLiteral("Results"), this)));
    hint.text(QStringLiteral("Click on Animation Bar (below) to display Results"))->setWordWrap(true);
    right->addWidget(Frame(HintPanel));
    right->addStretch();

    // ---- Pictures --------------------------------------------------------------------
    auto* inset = Picture1.add(InsetPicture, new PictureBox(page()));
    inset->setFixedSize(int(InsetWidth / TwipsPerPixel), int(InsetHeight / TwipsPerPixel));
    auto* column = new QVBoxLayout;
    column->addWidget(inset);
    column->addStretch();
    root->addLayout(column);
    Picture1.add(LargePicture, new PictureBox(page()));
    for (int p : {InsetPicture, LargePicture}) {
        PictureBox* pic = Picture1(p);
        pic->hide();
        connect(pic, &PictureBox::MouseDown, this,
                [this, p](int b, int sh, double x, double y) { Picture_MouseDown(p, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [this, p](int b, int sh, double x, double y) { Picture_MouseMove(p, b, sh, x, y); });
        // Counter panels: unit 1 and unit 2 on each picture, three texts each.
        for (int k = 0; k < UnitCount; ++k) {
            const int panel = (p == InsetPicture ? InsetCounters : LargeCounters) + k;
            auto* f = Frame1.add(panel, new QFrame(pic));
            f->setAutoFillBackground(true);
            auto* fl = new QVBoxLayout(f);
            fl->setContentsMargins(2, 2, 2, 2);
            fl->setSpacing(0);
            const int first = (p == InsetPicture ? InsetCounterTexts : 0) + CounterTexts * k;
            for (int j = 0; j < CounterTexts; ++j) fl->addWidget(Label4.add(first + j, new QLabel(f)));
            f->hide();
        }
    }

    setInputViewFrames({Frame(AnglePanel), Frame(UnitPanel + 1), Frame(UnitPanel + 2), Frame(CommandPanel),
                        Frame(IncrementPanel), Frame(CounterPanel), Frame(LegendPanel)});
}

// ---- Inputs -------------------------------------------------------------------------------

void frmTDCAA::Label_Click(int i) {
    // A click on a hidden input edits the next one on show.
    while (i < StopTimeInput && Label(i) && Label(i)->isHidden()) ++i;
    ManeuverWindow::Label_Click(i);
}

void frmTDCAA::inputChanged(int index, const QString&) {
    // Placing the edit box over an input copies its caption, which is no edit.
    if (!placingEditor()) ApplyInputChange(index);
}

void frmTDCAA::ApplyInputChange(int) {
    ResetDisplay();
    DisplayMode = 0;
    Command(TwoUnitCommand)->setEnabled(false);
    Command(StrideCommand)->setEnabled(false);
    // What the inputs say follows what they hold now; the zone panel stays hidden
    // until the next run.
    recompute();
}

void frmTDCAA::SetInputCaptions() {
    for (int u = 1; u <= UnitCount; ++u) {
        std::int16_t& motion = Case.unit[std::size_t(u - 1)].motion;
        if (motion < 1) Option1(u)->setChecked(true);
        if (motion < 1) motion = MotionDeceleration;
        // A unit at constant velocity has no factor and no final speed.
        const bool manoeuvre = motion == MotionDeceleration || motion == MotionAcceleration;
        for (int i : {FactorInput(u), FinalSpeedInput(u)}) {
            Label(i)->setVisible(manoeuvre);
            const auto [caption, unitLabel] = rows_[i];
            if (caption) caption->setVisible(manoeuvre);
            if (unitLabel) unitLabel->setVisible(manoeuvre);
        }
        Option4(FactorInput(u))->setVisible(manoeuvre);
    }
}

void frmTDCAA::Option_Click(int u, std::int16_t motion) {
    if (u < 1 || u > UnitCount) return;
    Case.unit[std::size_t(u - 1)].motion = motion;
    ResetDisplay();
    if (computeFlags().ComputeReady) refresh();
    Label_Click(FactorInput(u));
}

void frmTDCAA::Check1_Click() {
    Label3->setText(QString::fromLatin1(Check1->isChecked() ? AngleCaptionNarrow : AngleCaptionWide));
}

// ---- Views --------------------------------------------------------------------------------

bool frmTDCAA::runInProgress() const { return runner_ && runner_->running(); }

bool frmTDCAA::pictureShown() const {
    const PictureBox* p = Picture1(ActivePicture);
    return p && !p->isHidden();
}

void frmTDCAA::ResetDisplay() {
    // Hiding the pictures ends the run they show.
    endRun();
    for (int p : {InsetPicture, LargePicture}) Picture1(p)->hide();
    ManeuverWindow::ShowInputView();
    Frame(ZonePanel)->hide();
}

void frmTDCAA::HideAllFrames() {
    ManeuverWindow::HideAllFrames();
    Frame(ZonePanel)->hide();
    Frame(HintPanel)->hide();
}

void frmTDCAA::Form_Resize() {
    for (int p : {InsetPicture, LargePicture})
        ApplyGraphicsScheme(*Picture1(p), currentSettings(), graphicsPalette().QbColorTable,
                            graphicsPalette().GraphPalette);
    ResetDisplay();
    DisplayMode = 0;
    Frame(HintPanel)->show();
    if (sessionFlags().SuppressEvents) return;
    ComputeHold hold;
    SetInputCaptions();
    bindings().showInputsInUnits();
    hold.end();
    endRedisplay(FirstUnitInput);
    // A factor handed back for this window is entered.
    ManeuverWindow::Form_Activate();
}

void frmTDCAA::Form_Unload(bool&) { endRun(); }

// ---- Commands -----------------------------------------------------------------------------

void frmTDCAA::Command_Click(int index) {
    switch (index) {
        case AnimationCommand:
            Result = {};
            showZones();
            DisplayMode = DisplayMode < 1 ? 1 : 0;
            RunCrossingSimulation();
            break;
        case OpenCommand:
            // A run on show goes on while the chooser is open, and after a Cancel or a
            // file refused; a case read puts it away with the rest of the display
            // (the refresh that follows the load).
            openCaseCommand();
            break;
        case SaveCommand:
            saveCaseCommand();
            break;
        case TwoUnitCommand:
            HandOverToTwoUnit(RunCaseOf(Case), RunTime);
            break;
        case StrideCommand:
            HandOverToStride(RunCaseOf(Case), RunTime);
            break;
        default:
            break;
    }
}

// ---- The run --------------------------------------------------------------------------------

void frmTDCAA::SwitchDisplayMode() {
    // From the inset picture the run starts again on the large one, which supersedes
    // the run in progress; from the large one the window returns to its inputs, and a
    // run stopped by Esc or Ctrl+Q gets its end work there.
    const bool toLarge = DisplayMode == 1;
    const bool stopped = !toLarge && StopRequested != 0 && runInProgress();
    ResetDisplay();
    DisplayMode = toLarge ? 2 : 0;
    RunCrossingSimulation();
    if (stopped) finishRun();
}

void frmTDCAA::RunCrossingSimulation() {
    // One run at a time: a new run supersedes the one in progress.
    endRun();
    ResetDisplay();
    for (int k = 0; k < UnitCount; ++k) Frame1(LargeCounters + k)->hide();
    if (DisplayMode <= 0) {
        Label_Click(FirstUnitInput);
        return;
    }
    if (Option6(Millisecond)->isChecked()) Case.stepsPerSecond = 1000;
    if (Option6(TenthMillisecond)->isChecked()) Case.stepsPerSecond = 10000;
    if (Option6(HundredthMillisecond)->isChecked()) Case.stepsPerSecond = 100000;
    // A value no run can take, or an input holding text that is no number, starts no
    // run: the inputs say why (see solve).
    if (!ImpossibleCrossingInputs(Case).empty() || bindings().holdsTextThatIsNoNumber()) {
        refuseRun(editLabelIndex() >= 0 ? editLabelIndex() : FirstUnitInput);
        return;
    }
    const CrossingCase run = RunCaseOf(Case);
    const CrossingRefusal refusal = CheckCrossingCase(run);
    if (refusal == CrossingRefusal::Unit1Distance || refusal == CrossingRefusal::Unit2Distance) {
        refuseRun(DistanceInput(refusal == CrossingRefusal::Unit1Distance ? 1 : 2));
        return;
    }
    const CrossingView view = DisplayMode >= 2 ? CrossingView::Large : CrossingView::Inset;
    if (view == CrossingView::Large) {
        HideAllFrames();
        if (TextS) TextS->hide();
        ActivePicture = LargePicture;
    } else {
        Label_Click(FirstUnitInput);
        ActivePicture = InsetPicture;
    }
    drawing_ = preparePicture(view);

    StopRequested = 0;
    sim_ = std::make_unique<CrossingSimulation>(run, currentSettings().Gravity);
    counters_ = {};
    // The hand-overs carry a finished run's results: none while this one runs, even
    // when the run before it had finished.
    Command(TwoUnitCommand)->setEnabled(false);
    Command(StrideCommand)->setEnabled(false);
    runner_->start([this] { return runSlice(); });
}

std::unique_ptr<CrossingDrawing> frmTDCAA::preparePicture(CrossingView view) {
    for (int i : Label4.indices()) Label4(i)->clear();
    PictureBox& pic = *Picture1(ActivePicture);
    GraphColours palette{};
    ApplyGraphicsScheme(pic, currentSettings(), graphicsPalette().QbColorTable, palette);
    graphicsPalette().GraphPalette = palette;
    if (view == CrossingView::Large) {
        settleLayout();
        pic.setGeometry(coverRect());
    }
    pic.show();
    pic.raise();
    settleLayout();
    // The counter panels in the picture's colours.
    for (int k : Frame1.indices()) {
        QPalette p = Frame1(k)->palette();
        p.setColor(QPalette::Window, ToQColor(palette[0]));
        p.setColor(QPalette::WindowText, ToQColor(palette[1]));
        Frame1(k)->setPalette(p);
        for (QLabel* l : Frame1(k)->findChildren<QLabel*>()) l->setPalette(p);
    }
    pic.SetAutoRedraw(true);
    pic.Cls();
    const CrossingFrame frame = CrossingFrameFor(pic.ScaleWidth(), pic.ScaleHeight(), view);
    const CrossingColours colours = CrossingColoursFor(palette, graphicsPalette().QbColorTable);
    DrawCrossingArc(pic, frame, colours.ink);
    if (Check1->isChecked()) {
        placeCounters(ActivePicture);
        for (int k : Frame1.indices()) Frame1(k)->setVisible(Frame1(k)->parentWidget() == &pic);
    }
    return std::make_unique<CrossingDrawing>(pic, frame, colours);
}

void frmTDCAA::refuseRun(int input) {
    // No drawing scale from such a distance: the run does not start, the results
    // stay "N/A" and editing goes to the distance.
    Result = {};
    showZones();
    DisplayMode = 0;
    Label_Click(input);
}

SliceRunner::Next frmTDCAA::runSlice() {
    if (!sim_ || !drawing_) return SliceRunner::Next::Done;
    if (Paused > 0) return SliceRunner::Next::Wait;
    QElapsedTimer slice;
    slice.start();
    for (int k = 1;; ++k) {
        if (!sim_->Step()) {
            finishRun();
            return SliceRunner::Next::Done;
        }
        if (sim_->n() == 1 && DisplayMode < 2) Frame(ZonePanel)->show();
        drawing_->Step(*sim_);
        for (int u = 0; u < UnitCount; ++u)
            if (sim_->drawn(u))
                counters_[std::size_t(u)] = {true, sim_->t(), sim_->unit(u).distance, sim_->unit(u).speed};
        if (sim_->enteredThisStep()) {
            Result.entry = ZoneRowsOf(*sim_->entry());
            showZones();
        }
        if (sim_->exitedThisStep()) {
            Result.exit = ZoneRowsOf(*sim_->exit());
            showZones();
        }
        if (k % 256 != 0) continue;
        // The picture draws its marks when shown; the slice's time counts their drawing,
        // so each turn of the event loop stays within the slice.
        Picture1(ActivePicture)->DrawWaitingMarks();
        if (slice.elapsed() >= SliceMilliseconds) break;
    }
    drawing_->Flush();
    writeCounters();
    Picture1(ActivePicture)->update();
    return SliceRunner::Next::More;
}

void frmTDCAA::showZones() { recompute(); }

SolveStatus frmTDCAA::solve() {
    // The zone rows are the run's; what the inputs say is the typed case's.
    bindings().noteFields(ImpossibleCrossingInputs(Case));
    return Result.status;
}

void frmTDCAA::writeCounters() {
    if (!Check1->isChecked()) return;
    const Settings& s = currentSettings();
    for (int u = 0; u < UnitCount; ++u) {
        const Counter& c = counters_[std::size_t(u)];
        if (!c.drawn) continue;
        double t = c.t;
        const QString texts[CounterTexts] = {FmtSeconds(t, s).text, FmtLengthFt(c.distance, s).text,
                                             FmtSpeedPrimary(c.speed, s).text};
        for (int base : {0, InsetCounterTexts})
            for (int j = 0; j < CounterTexts; ++j) Label4(base + CounterTexts * u + j)->setText(texts[j]);
    }
    // The panels take the size of their texts.
    placeCounters(ActivePicture);
}

void frmTDCAA::placeCounters(int picture) {
    PictureBox* pic = Picture1(picture);
    const double kx = pic->width() / (picture == InsetPicture ? InsetWidth : LargePictureWidth);
    const double ky = pic->height() / (picture == InsetPicture ? InsetHeight : LargePictureHeight);
    const struct {
        int panel;
        double x, y;
    } places[] = {{InsetCounters, 0, 0},
                  {InsetCounters + 1, 3060, 0},
                  {LargeCounters, 120, 6600},
                  {LargeCounters + 1, 9300, 6600}};
    for (const auto& p : places) {
        QFrame* f = Frame1(p.panel);
        if (f->parentWidget() != pic) continue;
        f->adjustSize();
        int x = int(p.x * kx), y = int(p.y * ky);
        x = std::min(x, std::max(0, pic->width() - f->width()));
        y = std::min(y, std::max(0, pic->height() - f->height()));
        f->move(x, y);
    }
}

void frmTDCAA::endRun() {
    if (runner_) runner_->stop();
}

void frmTDCAA::finishRun() {
    runner_->stop();
    if (drawing_) drawing_->Flush();
    writeCounters();
    if (sim_) {
        double t = sim_->t();
        FormatDecimals(t, currentSettings());
        RunTime = t;
    }
    if (DisplayMode < 2) Frame(ZonePanel)->show();
    Command(TwoUnitCommand)->setEnabled(true);
    Command(StrideCommand)->setEnabled(true);
    if (PictureBox* p = Picture1(ActivePicture)) p->update();
}

// ---- Keys and mouse ---------------------------------------------------------------------------

bool frmTDCAA::Form_KeyDown(int keyCode, int shift) {
    // Ctrl+Q, wherever the platform gives it no character.
    if (keyCode == 'Q' && (shift & 2) && pictureShown()) return Form_KeyPress(CtrlQ);
    // The keys walk every input on show as the screen reads, "Run to:" among them;
    // nothing walks while the run's picture is on show (keysWalk).
    return ManeuverWindow::Form_KeyDown(keyCode, shift);
}

bool frmTDCAA::Form_KeyPress(int ascii) {
    if (!pictureShown()) return false;
    if (ascii == Escape || ascii == CtrlQ) {
        StopRequested = 1;
        Picture_MouseDown(ActivePicture, 4, 0, 0, 0);
        return true;
    }
    if (ascii == Space) {
        Paused = Paused > 0 ? 0 : 1;
        return true;
    }
    return false;
}

void frmTDCAA::Picture_MouseDown(int index, int button, int, double x, double y) {
    if (PictureBox* p = Picture1(index)) FreehandDown(*p, button, x, y);
    if (button == 1) return;
    if (button == 2)
        RunCrossingSimulation();
    else
        SwitchDisplayMode();
}

void frmTDCAA::Picture_MouseMove(int index, int button, int, double x, double y) {
    if (PictureBox* p = Picture1(index)) FreehandMove(*p, button, x, y);
}

// ---- Case file ----------------------------------------------------------------------------------

void frmTDCAA::writeCase(CaseWriter& writer) { WriteCaaFile(writer, Case); }

void frmTDCAA::readCase(CaseReader& reader) {
    const CaaRead read = ReadCaaFile(reader, Case);
    if (!read.started) return;
    // Each unit's motion code is the first of its values: the option of a code read
    // is checked (its handler would take its own code; a file's code stands as read).
    constexpr int ValuesPerUnit = 1 + int(std::size(UnitFields));
    for (int u = 1; u <= UnitCount; ++u) {
        if (read.valuesRead < ValuesPerUnit * (u - 1) + 1) break;
        const std::int16_t motion = Case.unit[std::size_t(u - 1)].motion;
        ControlArray<QRadioButton>* options[MotionCodes] = {&Option1, &Option2, &Option3};
        if (motion >= MotionDeceleration && motion <= MotionCodes) {
            ComputeHold hold;
            (*options[motion - 1])(u)->setChecked(true);
        }
        Case.unit[std::size_t(u - 1)].motion = motion;
    }
}

void frmTDCAA::caseLoaded() { refresh(); }

// ---- Views for the layout check -----------------------------------------------------------------

std::vector<FormView> frmTDCAA::layoutViews() {
    const auto start = [this] { refresh(); };
    const auto withCase = [this, start] {
        start();
        const char* const typed[] = {"90", ".7", "44", "0",   "1.5", "100", "16", "6",
                                     ".7", "44", "0",  "1.5", "100", "16",  "6"};
        for (int i = 0; i <= LastUnitInput; ++i) enterInput(i, QString::fromLatin1(typed[i]));
        Label_Click(FirstUnitInput);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs"), withCase},
        {QStringLiteral("run on the inset picture"),
         [this, withCase] {
             withCase();
             Check1->setChecked(true);
             Command_Click(AnimationCommand);
         }},
    };
}

ModuleInfo frmTDCAA::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CAA");
    m.extensions = {QStringLiteral("caa")};
    m.title = QStringLiteral("Collision Analysis");
    m.formName = QStringLiteral("frmTDCAA");
    m.menu = {QStringLiteral("mnuMOTimeCAA"), QStringLiteral("Collision Analysis"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("CAA (%1) - Collision Avoidance (A)")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Analysis (*.caa) files")};
    m.dialogTitle = QStringLiteral("Collision Analysis File");
    m.dialogFilter = QStringLiteral("Collision Analysis (*.caa) files|*.caa");
    m.helpPdf = QStringLiteral("mocaa.pdf");
    m.helpAnchor = QStringLiteral("#Module10");
    return m;
}

}  // namespace molvane::caa

#include "moc_crossing_window.cpp"
