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
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"

namespace molvane::caa {

namespace {

const char* const AngleCaptionWide = "Intercept Angle of Paths of Units (-15 to 195 degrees)";
const char* const AngleCaptionNarrow = "Intercept Angle of Paths of Units (0 to 180 degrees)";

// Design sizes of the pictures and the places of their counter panels, in twips.
constexpr double InsetWidth = 5355, InsetHeight = 3795;
constexpr double LargeWidth = 11715, LargeHeight = 7515;

// A slice of the run gives the event loop back at least this often, so the picture
// repaints and keys and clicks are taken while the run goes on.
constexpr qint64 SliceMilliseconds = 20;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

frmTDCAA::frmTDCAA(QWidget* parent) : ManeuverWindow(parent) {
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
    GridBuilder angle(Frame.add(0, new QGroupBox(QStringLiteral("Intercept Angle"), this)));
    Label3 = angle.text(QString::fromLatin1(AngleCaptionWide));
    addInput(angle, {AngleInput, InputUnit::None, &Case.InterceptAngle, InputField::Kind::Kept},
             QStringLiteral("Angle"), QStringLiteral("Intercept Angle of Paths of Units"));

    for (int u = 1; u <= UnitCount; ++u) {
        CrossingUnit& unit = Case.unit[std::size_t(u - 1)];
        auto* box = Frame.add(
            u,
            new QGroupBox(u == 1 ? QStringLiteral("Collision Avoidance - Analysis") : QStringLiteral("Unit 2"), this));
        GridBuilder in(box);
        GridBuilder motion(
            in.frame(Frame, 6 + u, u == 1 ? QStringLiteral("Input - Unit 1") : QStringLiteral("Input - Unit 2")));
        auto* dec = Option1.add(u, new QRadioButton(QStringLiteral("Deceleration")));
        auto* acc = Option2.add(u, new QRadioButton(QStringLiteral("Acceleration")));
        auto* cv = Option3.add(u, new QRadioButton(QStringLiteral("Constant Velocity")));
        for (QRadioButton* o : {dec, acc, cv}) motion.span(o);
        const auto kept = InputField::Kind::Kept;
        const struct {
            int index;
            InputUnit unit;
            double* value;
            const char* caption;
        } rows[] = {
            {FactorInput(u), InputUnit::None, &unit.DragFactor, "'g' Acc/Dec (factor)"},
            {InitialSpeedInput(u), InputUnit::Speed, &unit.InitialSpeed,
             u == 1 ? "Speed (Initial) " : "Speed (Initial):"},
            {FinalSpeedInput(u), InputUnit::Speed, &unit.FinalSpeed, u == 1 ? "Speed (Final)" : "Speed (Final):"},
            {ReactionTimeInput(u), InputUnit::None, &unit.ReactionTime, "Reaction Time"},
            {DistanceInput(u), InputUnit::Length, &unit.DistanceToOrigin, "Distance (0,0)"},
            {LengthInput(u), InputUnit::Length, &unit.UnitLength, "Length (LOV)"},
            {WidthInput(u), InputUnit::Length, &unit.UnitWidth, "Width (WOV)"},
        };
        for (const auto& r : rows) {
            const InputRow row = addInput(in, {r.index, r.unit, r.value, kept}, QString::fromLatin1(r.caption));
            rows_[r.index] = {row.caption, row.unit};
            if (r.index == ReactionTimeInput(u)) row.unit->setText(QStringLiteral("sec"));
            if (r.index == FactorInput(u)) addPickUp(in, Option4, r.index);
        }
        left->addWidget(box);
    }
    Option1.onClick([this](int u) { Option_Click(u, MotionDeceleration); });
    Option2.onClick([this](int u) { Option_Click(u, MotionAcceleration); });
    Option3.onClick([this](int u) { Option_Click(u, MotionConstantVelocity); });
    left->addWidget(Frame(0));
    left->addStretch();

    // ---- Run settings, commands, results --------------------------------------------
    GridBuilder step(Frame.add(5, new QGroupBox(QStringLiteral("Computation Increment"), this)));
    step.options(Option6,
                 {{1, QStringLiteral("0.001")}, {2, QStringLiteral("0.0001")}, {3, QStringLiteral("0.00001")}});
    Option6(1)->setChecked(true);
    right->addWidget(Frame(5));

    auto* counters = Frame.add(6, new QGroupBox(QStringLiteral("Counters"), this));
    Check1 = new QCheckBox(QStringLiteral("Check to Engage"), counters);
    (new QVBoxLayout(counters))->addWidget(Check1);
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    right->addWidget(counters);

    QGroupBox* commands = addCommandFrame(3, Command,
                                          {{1, QStringLiteral("Animation")},
                                           {2, QStringLiteral("Open .CAA File")},
                                           {3, QStringLiteral("Save .CAA File")},
                                           {4, QStringLiteral("> TDMV")},
                                           {5, QStringLiteral("> Z-STRIDE")}});
    {
        GridBuilder runTo(commands);
        const InputRow row = addInput(runTo, {StopTimeInput, InputUnit::None, &Case.StopTime, InputField::Kind::Kept},
                                      QStringLiteral("Run to:"), QStringLiteral("Stop Time"));
        row.unit->setText(QStringLiteral("sec"));
    }
    Command(4)->setEnabled(false);
    Command(5)->setEnabled(false);
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(commands);

    GridBuilder results(Frame.add(4, new QGroupBox(QStringLiteral("Red (Collision) Zones"), this)));
    const char* const rowCaptions[] = {"Time:", "Distance (U1):", "Speed (U1):", "Distance (U2):", "Speed (U2):"};
    for (int k = 1; k <= 5; ++k) {
        QLabel* entry = results.output(Label20, k, QString::fromLatin1(rowCaptions[k - 1]));
        QLabel* exit = results.output(Label20, k + 5, QStringLiteral("to"));
        entry->setText(QStringLiteral("N/A"));
        exit->setText(QStringLiteral("N/A"));
    }
    right->addWidget(Frame(4));
    Frame(4)->hide();

    GridBuilder legend(Frame.add(9, new QGroupBox(QStringLiteral("Legend (Animation)"), this)));
    const struct {
        const char* caption;
        QColor colour;
    } samples[] = {{"Reaction Time:", QColor(0, 192, 0)},
                   {"Maneuver (U1):", QColor(255, 0, 255)},
                   {"Maneuver (U2):", QColor(192, 192, 0)},
                   {"Path Encroachment:", QColor(0, 255, 255)},
                   {"Collision Zone:", QColor(255, 0, 0)}};
    for (const auto& s : samples) {
        auto* line = new QFrame(Frame(9));
        line->setFixedSize(40, 4);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, s.colour);
        line->setPalette(p);
        auto* row = new QWidget(Frame(9));
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(new QLabel(QString::fromLatin1(s.caption), row));
        rl->addStretch();
        rl->addWidget(line);
        legend.span(row);
    }
    right->addWidget(Frame(9));

    GridBuilder hint(Frame.add(10, new QGroupBox(QStringLiteral("Results"), this)));
    hint.text(QStringLiteral("Click on Animation Bar (below) to display Results"))->setWordWrap(true);
    right->addWidget(Frame(10));
    right->addStretch();

    // ---- Pictures --------------------------------------------------------------------
    auto* inset = Picture1.add(0, new PictureBox(page()));
    inset->setFixedSize(int(InsetWidth / TwipsPerPixel), int(InsetHeight / TwipsPerPixel));
    auto* column = new QVBoxLayout;
    column->addWidget(inset);
    column->addStretch();
    root->addLayout(column);
    Picture1.add(1, new PictureBox(page()));
    for (int p : {0, 1}) {
        PictureBox* pic = Picture1(p);
        pic->hide();
        connect(pic, &PictureBox::MouseDown, this,
                [this, p](int b, int sh, double x, double y) { Picture_MouseDown(p, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [this, p](int b, int sh, double x, double y) { Picture_MouseMove(p, b, sh, x, y); });
        // Counter panels: unit 1 and unit 2 on each picture, three texts each.
        for (int k = 0; k < 2; ++k) {
            const int panel = p == 0 ? 4 + k : k;
            auto* f = Frame1.add(panel, new QFrame(pic));
            f->setAutoFillBackground(true);
            auto* fl = new QVBoxLayout(f);
            fl->setContentsMargins(2, 2, 2, 2);
            fl->setSpacing(0);
            const int first = (p == 0 ? 12 : 0) + 3 * k;
            for (int j = 0; j < 3; ++j) fl->addWidget(Label4.add(first + j, new QLabel(f)));
            f->hide();
        }
    }

    setInputViewFrames({Frame(0), Frame(1), Frame(2), Frame(3), Frame(5), Frame(6), Frame(9)});
}

// ---- Inputs -------------------------------------------------------------------------------

void frmTDCAA::Label_Click(int i) {
    // A click on a hidden input edits the next one on show.
    while (i < StopTimeInput && Label(i) && Label(i)->isHidden()) ++i;
    ManeuverWindow::Label_Click(i);
}

void frmTDCAA::inputChanged(int index, const QString& text, double value) {
    ManeuverWindow::inputChanged(index, text, value);
    // Placing the edit box over an input copies its caption, which is no edit.
    if (!placingEditor()) ApplyInputChange(index);
}

void frmTDCAA::ApplyInputChange(int) {
    Case.InterceptAngle = Val(Label(AngleInput)->caption());
    ResetDisplay();
    DisplayMode = 0;
    Command(4)->setEnabled(false);
    Command(5)->setEnabled(false);
}

void frmTDCAA::SetInputCaptions() {
    for (int u = 1; u <= UnitCount; ++u) {
        std::int16_t& motion = Case.unit[std::size_t(u - 1)].UnitMotion;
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

void frmTDCAA::showInputValues() {
    Settings& s = ctx().settings;
    for (int u = 1; u <= UnitCount; ++u) {
        const CrossingUnit& unit = Case.unit[std::size_t(u - 1)];
        if (unit.DragFactor != 0) Label(FactorInput(u))->setCaption(NumberText(unit.DragFactor).trimmed());
        const struct {
            int index;
            double value;
            InputUnit unit;
        } shown[] = {{InitialSpeedInput(u), unit.InitialSpeed, InputUnit::Speed},
                     {FinalSpeedInput(u), unit.FinalSpeed, InputUnit::Speed},
                     {ReactionTimeInput(u), unit.ReactionTime, InputUnit::None},
                     {DistanceInput(u), unit.DistanceToOrigin, InputUnit::Length},
                     {LengthInput(u), unit.UnitLength, InputUnit::Length},
                     {WidthInput(u), unit.UnitWidth, InputUnit::Length}};
        // A value of -99 or less (the blank marker among them) keeps its caption.
        for (const auto& v : shown) {
            if (!(v.value > -99)) continue;
            double d = ShownInUnit(v.unit, v.value, s);
            Label(v.index)->setCaption(FormatDecimals(d, s));
        }
    }
}

void frmTDCAA::Option_Click(int u, std::int16_t motion) {
    if (u < 1 || u > UnitCount) return;
    Case.unit[std::size_t(u - 1)].UnitMotion = motion;
    ResetDisplay();
    if (ctx().ComputeReady) refresh();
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
    for (int p : {0, 1}) Picture1(p)->hide();
    ManeuverWindow::ShowInputView();
    Frame(4)->hide();
}

void frmTDCAA::HideAllFrames() {
    ManeuverWindow::HideAllFrames();
    Frame(4)->hide();
    Frame(10)->hide();
}

void frmTDCAA::Form_Resize() {
    ApplyGraphicsScheme(*Picture1(0), ctx().settings, ctx().QbColorTable, ctx().GraphPalette);
    ApplyGraphicsScheme(*Picture1(1), ctx().settings, ctx().QbColorTable, ctx().GraphPalette);
    ResetDisplay();
    DisplayMode = 0;
    Frame(10)->show();
    if (ctx().SuppressEvents) return;
    ProgramContext& c = ctx();
    c.ComputeReady = false;
    SetInputCaptions();
    showInputsInUnits();
    showInputValues();
    c.ComputeReady = true;
    endRedisplay(FactorInput(1));
    // A factor handed back for this window is entered.
    ManeuverWindow::Form_Activate();
}

void frmTDCAA::Form_Unload(bool&) { endRun(); }

// ---- Commands -----------------------------------------------------------------------------

void frmTDCAA::Command_Click(int index) {
    switch (index) {
        case 1:
            for (int i = 1; i <= 10; ++i) Label20(i)->setText(QStringLiteral("N/A"));
            DisplayMode = DisplayMode < 1 ? 1 : 0;
            RunCrossingSimulation();
            break;
        case 2:
            ResetDisplay();
            openCaseCommand();
            break;
        case 3:
            saveCaseCommand();
            break;
        case 4:
            HandOverToTwoUnit(Case, RunTime);
            break;
        case 5:
            HandOverToStride(Case, RunTime);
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
    for (int k : {0, 1}) Frame1(k)->hide();
    if (DisplayMode <= 0) {
        Label_Click(FactorInput(1));
        return;
    }
    const CrossingRefusal refusal = CheckCrossingCase(Case);
    if (refusal == CrossingRefusal::Unit1Distance || refusal == CrossingRefusal::Unit2Distance) {
        refuseRun(DistanceInput(refusal == CrossingRefusal::Unit1Distance ? 1 : 2));
        return;
    }
    const CrossingView view = DisplayMode >= 2 ? CrossingView::Large : CrossingView::Inset;
    if (view == CrossingView::Large) {
        HideAllFrames();
        if (TextS) TextS->hide();
        ActivePicture = 1;
    } else {
        Label_Click(FactorInput(1));
        ActivePicture = 0;
    }
    drawing_ = preparePicture(view);

    Case.InterceptAngle = Val(Label(AngleInput)->caption());
    if (Option6(1)->isChecked()) Case.StepsPerSecond = 1000;
    if (Option6(2)->isChecked()) Case.StepsPerSecond = 10000;
    if (Option6(3)->isChecked()) Case.StepsPerSecond = 100000;
    StopRequested = 0;
    sim_ = std::make_unique<CrossingSimulation>(Case, ctx().settings.Gravity);
    counters_ = {};
    // The hand-overs carry a finished run's results: none while this one runs, even
    // when the run before it had finished.
    Command(4)->setEnabled(false);
    Command(5)->setEnabled(false);
    runner_->start([this] { return runSlice(); });
}

std::unique_ptr<CrossingDrawing> frmTDCAA::preparePicture(CrossingView view) {
    ProgramContext& c = ctx();
    for (int i : Label4.indices()) Label4(i)->clear();
    PictureBox& pic = *Picture1(ActivePicture);
    GraphColours palette{};
    ApplyGraphicsScheme(pic, c.settings, c.QbColorTable, palette);
    c.GraphPalette = palette;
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
    const CrossingColours colours = CrossingColoursFor(palette, c.QbColorTable);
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
    for (int i = 1; i <= 10; ++i) Label20(i)->setText(QStringLiteral("N/A"));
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
        if (sim_->n() == 1 && DisplayMode < 2) Frame(4)->show();
        drawing_->Step(*sim_);
        for (int u = 0; u < UnitCount; ++u)
            if (sim_->drawn(u))
                counters_[std::size_t(u)] = {true, sim_->t(), sim_->unit(u).distance, sim_->unit(u).speed};
        if (sim_->enteredThisStep()) writeZone(1, *sim_->entry());
        if (sim_->exitedThisStep()) writeZone(6, *sim_->exit());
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

void frmTDCAA::writeZone(int firstLabel, const ZoneValues& z) {
    const Settings& s = ctx().settings;
    double t = z.time;
    Label20(firstLabel)->setText(FmtSeconds(t, s).text);
    Label20(firstLabel + 1)->setText(FmtLengthFt(z.distance[0], s).text);
    Label20(firstLabel + 2)->setText(FmtSpeedPrimary(z.speed[0], s).text);
    Label20(firstLabel + 3)->setText(FmtLengthFt(z.distance[1], s).text);
    Label20(firstLabel + 4)->setText(FmtSpeedPrimary(z.speed[1], s).text);
}

void frmTDCAA::writeCounters() {
    if (!Check1->isChecked()) return;
    const Settings& s = ctx().settings;
    for (int u = 0; u < UnitCount; ++u) {
        const Counter& c = counters_[std::size_t(u)];
        if (!c.drawn) continue;
        double t = c.t;
        const QString texts[3] = {FmtSeconds(t, s).text, FmtLengthFt(c.distance, s).text,
                                  FmtSpeedPrimary(c.speed, s).text};
        for (int base : {0, 12})
            for (int j = 0; j < 3; ++j) Label4(base + 3 * u + j)->setText(texts[j]);
    }
    // The panels take the size of their texts.
    placeCounters(ActivePicture);
}

void frmTDCAA::placeCounters(int picture) {
    PictureBox* pic = Picture1(picture);
    const double kx = pic->width() / (picture == 0 ? InsetWidth : LargeWidth);
    const double ky = pic->height() / (picture == 0 ? InsetHeight : LargeHeight);
    const struct {
        int panel;
        double x, y;
    } places[] = {{4, 0, 0}, {5, 3060, 0}, {0, 120, 6600}, {1, 9300, 6600}};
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
        FormatDecimals(t, ctx().settings);
        RunTime = t;
    }
    if (DisplayMode < 2) Frame(4)->show();
    Command(4)->setEnabled(true);
    Command(5)->setEnabled(true);
    if (PictureBox* p = Picture1(ActivePicture)) p->update();
}

// ---- Keys and mouse ---------------------------------------------------------------------------

bool frmTDCAA::Form_KeyDown(int keyCode, int shift) {
    // Ctrl+Q, wherever the platform gives it no character.
    if (keyCode == 'Q' && (shift & 2) && pictureShown()) return Form_KeyPress(17);
    if (keyCode != key::Enter && keyCode != key::Down && keyCode != key::Up)
        return ManeuverWindow::Form_KeyDown(keyCode, shift);
    // Nothing walks while the run's picture is on show.
    if (pictureShown()) return true;
    int i = editLabelIndex();
    const auto shown = [this](int k) { return Label(k) && !Label(k)->isHidden(); };
    if (keyCode == key::Up) {
        // From the angle or "Run to:" the walk goes to the last unit input.
        if (i - 1 < 0) i = StopTimeInput;
        do --i;
        while (i > 0 && !shown(i));
    } else {
        // "Run to:" is reached only by a click.
        if (i + 1 > WidthInput(2)) i = -1;
        do ++i;
        while (i < WidthInput(2) && !shown(i));
    }
    Label_Click(i);
    return true;
}

bool frmTDCAA::Form_KeyPress(int ascii) {
    if (!pictureShown()) return false;
    if (ascii == 27 || ascii == 17) {
        StopRequested = 1;
        Picture_MouseDown(ActivePicture, 4, 0, 0, 0);
        return true;
    }
    if (ascii == 32) {
        Paused = Paused > 0 ? 0 : 1;
        return true;
    }
    return false;
}

void frmTDCAA::Picture_MouseDown(int, int button, int, double x, double y) {
    FreehandDown(button, x, y);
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

CrossingCase frmTDCAA::caseForFile() const {
    CrossingCase c = Case;
    for (int u = 1; u <= UnitCount; ++u)
        for (int k = 0; k < 7; ++k)
            if (Label(FactorInput(u) + k)->isBlank())
                c.unit[std::size_t(u - 1)].*CaaUnitFields[k] = k == 0 ? 0 : BlankMarker;
    return c;
}

void frmTDCAA::writeCase(CaseWriter& writer) { WriteCaaFile(writer, caseForFile()); }

void frmTDCAA::readCase(CaseReader& reader) {
    ProgramContext& c = ctx();
    c.ComputeReady = false;
    const CaaRead read = ReadCaaFile(reader, Case);
    c.ComputeReady = true;
    if (!read.started) return;
    // A blank read empties its input (a factor of 0 too); the inputs the file did not
    // reach stay as they were. Unit u's values follow its motion code in input order.
    for (int u = 1; u <= UnitCount; ++u)
        for (int k = 0; k < 7; ++k) {
            if (read.valuesRead < 8 * (u - 1) + 2 + k) break;
            const double v = Case.unit[std::size_t(u - 1)].*CaaUnitFields[k];
            if (k == 0 ? v == 0 : IsBlankMarker(v)) Label(FactorInput(u) + k)->setCaption(QString());
        }
    if (read.valuesRead >= CaaValueCount) Label(AngleInput)->setCaption(NumberText(Case.InterceptAngle).trimmed());
    for (int u = 1; u <= UnitCount; ++u) {
        if (read.valuesRead < 8 * (u - 1) + 1) break;
        const std::int16_t motion = Case.unit[std::size_t(u - 1)].UnitMotion;
        ControlArray<QRadioButton>* options[] = {&Option1, &Option2, &Option3};
        if (motion >= 1 && motion <= 3) {
            c.ComputeReady = false;
            (*options[motion - 1])(u)->setChecked(true);
            c.ComputeReady = true;
        }
        // The option's handler took its code; a file's code stands as read.
        Case.unit[std::size_t(u - 1)].UnitMotion = motion;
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
        for (int i = 0; i <= WidthInput(2); ++i) enterInput(i, QString::fromLatin1(typed[i]));
        Label_Click(FactorInput(1));
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs"), withCase},
        {QStringLiteral("run on the inset picture"),
         [this, withCase] {
             withCase();
             Check1->setChecked(true);
             Command_Click(1);
         }},
    };
}

ModuleInfo frmTDCAA::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CAA");
    m.extensions = {QStringLiteral("caa")};
    m.title = QStringLiteral("Collision Analysis");
    m.formName = QStringLiteral("frmTDCAA");
    m.dialogTitle = QStringLiteral("Collision Analysis File");
    m.dialogFilter = QStringLiteral("Collision Analysis (*.caa) files|*.caa");
    m.helpPdf = QStringLiteral("mocaa.pdf");
    m.helpAnchor = QStringLiteral("#Module10");
    return m;
}

}  // namespace molvane::caa
