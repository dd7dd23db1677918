// The animation set-up panel of the two-unit window and the run on its picture.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/angles.h"
#include "core/graph_scheme.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"
#include "timedistance/common/cursor_overlay.h"
#include "timedistance/two_unit/two_unit_window.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::tdmv {

namespace {
// An option group of `captions` in its own box (a box holds one exclusive group).
QGroupBox* OptionBox(ControlArray<QGroupBox>& frames, int frame, const QString& title,
                     ControlArray<QRadioButton>& group, std::initializer_list<std::pair<int, QString>> items,
                     QWidget* parent, bool across = false) {
    auto* box = frames.add(frame, new QGroupBox(title, parent));
    QBoxLayout* l = across ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    for (const auto& [i, caption] : items) l->addWidget(group.add(i, new QRadioButton(caption, box)));
    return box;
}
}  // namespace

void frmTDMV::buildAnimationPanel() {
    auto* panel = Frame.add(12, new QGroupBox(QStringLiteral("Animation Setup"), this));
    auto* columns = new QHBoxLayout(panel);
    auto *c1 = new QVBoxLayout, *c2 = new QVBoxLayout, *c3 = new QVBoxLayout;
    columns->addLayout(c1);
    columns->addLayout(c2);
    columns->addLayout(c3);

    // Column 1: total, time scale, tracking, format, view, timer.
    auto* totals = new QWidget(panel);
    GridBuilder t(totals);
    auto* kind = new QWidget(totals);
    auto* kl = new QHBoxLayout(kind);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(Option5.add(3, new QRadioButton(QStringLiteral("Time"), kind)));
    kl->addWidget(Option5.add(4, new QRadioButton(QStringLiteral("Distance"), kind)));
    t.span(kind);
    t.span(OptionBox(Frame, 13, {}, Option12, {{1, QStringLiteral("# 1")}, {2, QStringLiteral("# 2")}}, totals, true));
    const InputRow total = t.input(Label, AnimationTotalInput, QStringLiteral("Total"));
    total.caption->setToolTip(QStringLiteral("PRT (or Distance)  not included"));
    auto* defRow = new QWidget(totals);
    auto* dr = new QHBoxLayout(defRow);
    dr->setContentsMargins(0, 0, 0, 0);
    dr->addWidget(new QLabel(QStringLiteral("Default"), defRow));
    auto* def = new ValueLabel(defRow);
    def->setCursor(Qt::PointingHandCursor);
    connect(def, &ValueLabel::clicked, this, [this] {
        setBound(AnimationTotalInput, defaultTotalFor(AnimationTotalInput));
        if (TextS) TextS->hide();
    });
    dr->addWidget(def, 1);
    Label12 = def;
    t.span(defRow);
    t.span(new QLabel(QStringLiteral("Slow Motion Time Scale"), totals));
    t.input(Label, TimeScaleInput, QStringLiteral("Scale  ( ??? : 1)"));
    c1->addWidget(totals);
    c1->addWidget(OptionBox(Frame, 16, QStringLiteral("Tracking"), Option6,
                            {{0, QStringLiteral("To Impact")}, {1, QStringLiteral("From Start")}}, panel));
    c1->addWidget(OptionBox(Frame, 21, QStringLiteral("Format"), Option7,
                            {{2, QStringLiteral("Parallel")}, {3, QStringLiteral("360")}}, panel));
    c1->addWidget(
        OptionBox(Frame, 18, {}, Option7, {{0, QStringLiteral("2D")}, {1, QStringLiteral("3D")}}, panel, true));
    c1->addWidget(OptionBox(Frame, 32, {}, Option13,
                            {{0, QStringLiteral("Timer (Low)")}, {1, QStringLiteral("Timer (Hi)")}}, panel));
    Option13(0)->setToolTip(QStringLiteral("1 kHz Timer"));
    Option13(1)->setToolTip(QStringLiteral("1.4 MHz Timer"));
    c1->addStretch(1);

    // Column 2: shapes, engagement grids, angles, sizes, tracks.
    auto* display = Frame.add(20, new QGroupBox(QStringLiteral("Display"), panel));
    auto* dl = new QGridLayout(display);
    dl->addWidget(new QLabel(QStringLiteral("UNIT 1"), display), 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("UNIT 2"), display), 0, 1);
    const QString shapes[4] = {QStringLiteral("Arrowhead"), QStringLiteral("Rectangle"), QStringLiteral("Circle"),
                               QStringLiteral("Point")};
    auto* shape1 = new QWidget(display);
    auto* shape2 = new QWidget(display);
    auto* s1 = new QVBoxLayout(shape1);
    auto* s2 = new QVBoxLayout(shape2);
    for (int i = 0; i < 4; ++i) {
        s1->addWidget(Option8.add(i, new QRadioButton(shapes[i], shape1)));
        s2->addWidget(Option14.add(i, new QRadioButton(shapes[i], shape2)));
    }
    dl->addWidget(shape1, 1, 0);
    dl->addWidget(shape2, 1, 1);
    c2->addWidget(display);
    Label14.add(12, new QLabel(QStringLiteral("Maximum Engagement"), panel));
    c2->addWidget(Label14(12));
    auto* grids = new QWidget(panel);
    auto* gl = new QHBoxLayout(grids);
    gl->setContentsMargins(0, 0, 0, 0);
    for (int u = 1; u <= 2; ++u) {
        auto* box =
            Frame.add(13 + u, new QGroupBox(u == 1 ? QStringLiteral(" Unit 1 ") : QStringLiteral(" Unit 2 "), grids));
        auto* g = new QGridLayout(box);
        ControlArray<QRadioButton>& points = u == 1 ? Option10 : Option11;
        for (int i = 1; i <= 9; ++i) g->addWidget(points.add(i, new QRadioButton(box)), (i - 1) / 3, (i - 1) % 3);
        gl->addWidget(box);
    }
    c2->addWidget(grids);
    GridBuilder angles(Frame.add(17, new QGroupBox(QStringLiteral("Angles (App or Dep)"), panel)));
    angles.input(Label, Angle1Input, QStringLiteral("Unit 1"));
    angles.input(Label, Angle2Input, QStringLiteral("Unit 2"));
    c2->addWidget(Frame(17));
    GridBuilder sizes(Frame.add(19, new QGroupBox(QStringLiteral("Size (1 - 5)"), panel)));
    sizes.input(Label, Size1Input, QStringLiteral("Unit 1"));
    sizes.input(Label, Size2Input, QStringLiteral("Unit 2"));
    c2->addWidget(Frame(19));
    c2->addWidget(Check1.add(0, new QCheckBox(QStringLiteral("Plot Unit Track"), panel)));
    c2->addWidget(Check1.add(1, new QCheckBox(QStringLiteral("Plot Point to Point"), panel)));
    c2->addStretch(1);

    // Column 3: rings and obstruction, rotation and tilt, separations.
    auto* scenery = Frame.add(22, new QGroupBox(panel));
    GridBuilder sc(scenery);
    sc.input(Label, RingIntervalInput, QStringLiteral("Plot Distance Marker Rings at  "),
             QStringLiteral("ft Intervals"), {}, nullptr, &Label14);
    Label14.add(5, qobject_cast<QLabel*>(sc.grid()->itemAtPosition(sc.row() - 1, 2)->widget()));
    sc.input(Label, ObstructionDistanceInput, QStringLiteral("Plot Obstruction/Reference at  "), QStringLiteral("ft "));
    Label14.add(7, qobject_cast<QLabel*>(sc.grid()->itemAtPosition(sc.row() - 1, 2)->widget()));
    Label14.add(8, sc.text(QStringLiteral("Plot Obstruction/Reference as")));
    sc.span(OptionBox(Frame, 29, {}, Option9,
                      {{0, QStringLiteral("Point")}, {1, QStringLiteral("Block")}, {2, QStringLiteral("Ring")}},
                      scenery, true));
    const InputRow bearing =
        sc.input(Label, ObstructionBearingInput, QStringLiteral("Obstruction/Reference Bearing Angle"));
    Label14.add(9, bearing.caption);
    sc.input(Label, AxisRotationInput, QStringLiteral("Rotate X && Y Axes (+/- 180) degrees"));
    sc.input(Label, TiltInput, QStringLiteral("Tilt Z Axis (0-90) degrees"));
    c3->addWidget(scenery);
    auto* separation = Frame.add(23, new QGroupBox(panel));
    GridBuilder sp(separation);
    sp.input(Label, InitialSeparationInput, QStringLiteral("Initial Vehicle Separation Distance"),
             QStringLiteral("ft "));
    Label14.add(14, qobject_cast<QLabel*>(sp.grid()->itemAtPosition(sp.row() - 1, 2)->widget()));
    sp.input(Label, PauseSeparationInput, QStringLiteral("Pause at Separation Distance of"), QStringLiteral("ft "));
    Label14.add(17, qobject_cast<QLabel*>(sp.grid()->itemAtPosition(sp.row() - 1, 2)->widget()));
    sp.input(Label, ReactionTimeInput, QStringLiteral("Perception Reaction Time"));
    sp.check(Check2, 0, QStringLiteral("Activate"));
    c3->addWidget(separation);
    GridBuilder run(new QWidget(panel));
    run.button(Command, 14, QStringLiteral("Execute"));
    run.button(Command, 13, QStringLiteral("Cancel"));
    c3->addWidget(run.container());
    c3->addStretch(1);

    Option6.onClick([this](int i) { Option6_Click(i); });
    Option7.onClick([this](int i) { Option7_Click(i); });
    Option8.onClick([this](int i) { Setup.shape[0] = i; });
    Option14.onClick([this](int i) { Setup.shape[1] = i; });
    Option9.onClick([this](int i) { Setup.obstructionStyle = i; });
    Option13.onClick([this](int i) { Setup.hiResTimer = i == 1; });
    Option10.onClick([this](int i) {
        EngagementPoint[1] = i;
        SetEngagementOffsets(1, i);
    });
    Option11.onClick([this](int i) {
        EngagementPoint[2] = i;
        SetEngagementOffsets(2, i);
    });
    Option12.onClick([this](int) { Option5_Click(4); });
    Check1.onClick([this](int) {
        Setup.plotTrack = Check1(0)->isChecked();
        Setup.plotPointToPoint = Check1(1)->isChecked();
    });
    Check2.onClick([this](int) { Setup.pauseAtSeparation = Check2(0)->isChecked(); });
}

// ---- Inputs of the panel ---------------------------------------------------------------------------

void frmTDMV::ApplyAnimationSetupInput(int index) {
    const Settings& st = ctx().settings;
    if (index < Angle1Input || index > ReactionTimeInput) return;
    // The typed values, lengths already in ft; a blank input applies 0.
    const SetupInputs& in = Case.setup;
    const double x = in.at(index).or0();
    switch (index) {
        case Angle1Input:
        case Angle2Input:
            Setup.angle[size_t(index - Angle1Input)] =
                Option6(1)->isChecked() ? AngleSumConvention(x, 0, st) : HeadingToInternal(x, 0, st);
            break;
        case Size1Input:
        case Size2Input:
            // Both sizes together, and the engagement offsets with them.
            Setup.scale[0] = VehicleScaleFactor(in.size1.or0());
            Setup.scale[1] = VehicleScaleFactor(in.size2.or0());
            SetEngagementOffsets(1, EngagementPoint[1]);
            SetEngagementOffsets(2, EngagementPoint[2]);
            break;
        case RingIntervalInput:
            Setup.ringInterval = x;
            break;
        case ObstructionDistanceInput: {
            const bool on = x != 0;
            Setup.obstructionDistance = x;
            Label14(8)->setVisible(on);
            Label14(9)->setVisible(on);
            Label(ObstructionBearingInput)->setVisible(on);
            Frame(29)->setVisible(on);
            break;
        }
        case ObstructionBearingInput:
            Setup.obstructionBearing = AngleSumConvention(x, 0, st);
            break;
        case AxisRotationInput:
            Setup.axisRotation = x;
            break;
        case TiltInput:
            Setup.tiltDegrees = x;
            Setup.tiltCos = CosDeg(x);
            break;
        case InitialSeparationInput:
            Setup.initialSeparation = x;
            break;
        case PauseSeparationInput:
            Setup.pauseSeparation = x;
            break;
        case ReactionTimeInput:
            Setup.reactionTime = x;
            break;
        default:
            break;
    }
}

void frmTDMV::SetEngagementOffsets(int u, int point) {
    double& scale = Setup.scale[size_t(u - 1)];
    if (scale == 0) scale = 1;
    if (point < 1 || point > 9) return;
    const auto grid = EngagementGridPoint(point);
    Setup.offsetX[size_t(u - 1)] = grid[0] * scale;
    Setup.offsetY[size_t(u - 1)] = grid[1] * scale;
}

void frmTDMV::Option6_Click(int index) {
    TrackingOption = index;
    if (handOverRules()) {
        if (!Option6(1)->isChecked()) Option6(1)->setChecked(true);
        TrackingOption = 1;
        Setup.fromStart = true;
        Frame(23)->show();
        return;
    }
    Setup.fromStart = Option6(1)->isChecked();
    Frame(23)->setVisible(index >= 1);
}

void frmTDMV::Option7_Click(int index) {
    if (index == 3) {
        if (handOverRules()) {
            Option7(2)->setChecked(true);
            return;
        }
        for (int i : {InitialSeparationInput, PauseSeparationInput, ReactionTimeInput}) setBound(i, {});
        Setup.initialSeparation = Setup.pauseSeparation = Setup.reactionTime = 0;
        Check2(0)->setChecked(false);
        Option6(0)->setChecked(true);
        for (int i : {Angle1Input, Angle2Input, AxisRotationInput}) ApplyAnimationSetupInput(i);
    } else {
        Option6(1)->setChecked(true);
    }
    const bool v = Option7(3)->isChecked();
    Setup.is360 = v;
    if (v) {
        Frame(18)->hide();
        ApplyAnimationSetupInput(TiltInput);
        for (int i : {InitialSeparationInput, PauseSeparationInput, ReactionTimeInput}) setBound(i, Quantity(0));
    } else {
        Frame(18)->show();
        Setup.is2D = Option7(0)->isChecked();
        setBound(Angle1Input, {});
        setBound(Angle2Input, {});
        Check2(0)->setChecked(false);
    }
    for (int f : {14, 15, 17, 19, 22}) Frame(f)->setVisible(v);
    Label14(12)->setVisible(v);
    Check1(0)->setVisible(v);
    Check1(1)->setVisible(v);
    Frame(18)->setVisible(!v);
    Option6_Click(TrackingOption);
    // The editor walks on from unit 1's last input (360) or from the graph total.
    // Editing starts on the first angle of a 360 set-up, else on the total, as the
    // panel opens.
    Label_Click(v ? Angle1Input : AnimationTotalInput);
}

// ---- The run -------------------------------------------------------------------------------------------

void frmTDMV::AnimateUnits() {
    ProgramContext& c = ctx();
    // One run per window: a new run ends the one before.
    if (runner_) runner_->stop();
    if (!runner_) runner_ = new AnimationRunner(this);
    graphLayout_ = {};
    HideCursorReadout();
    graphCaptions->clear();
    CoverWithPicture();
    ApplyGraphicsScheme(*Picture1, c.settings, c.QbColorTable, c.GraphPalette);
    Picture1->Cls();

    AnimationSetup s = Setup;
    s.is360 = Option7(3)->isChecked();
    s.is2D = Option7(0)->isChecked();
    s.fromStart = Option6(1)->isChecked();
    s.hiResTimer = !Option13(0)->isChecked();
    s.timeScale = Panel.TimeScale;
    s.distanceTotal = Option5(4)->isChecked();
    s.totalTime = Panel.TotalTime;
    s.totalDistance = Panel.TotalDistance;
    s.distanceUnit = DistanceUnit;
    s.pauseAtSeparation = !s.is360 && Check2(0)->isChecked();
    s.rightHand = c.settings.on(opt::RightHand);
    const UnitProfiles units{MotionProfileOf(Result.unit(1)), MotionProfileOf(Result.unit(2))};
    animation_ = std::make_unique<TwoUnitAnimation>(units, s, c.settings, c.GraphPalette, c.QbColorTable);
    canvas_ = std::make_unique<AnimationCanvas>(AnimationCanvas{
        *Picture1, [this](bool on) { Picture1->SetAutoRedraw(on); }, [this] { Picture1->ClearOverlay(); }});
    animation_->begin(*canvas_);

    // The read-out panel of the format and the compass labels.
    panel360->setVisible(s.is360);
    panelParallel->setVisible(!s.is360);
    const double W = Picture1->width(), H = Picture1->height();
    if (s.is360) {
        panel360->setGeometry(int(W * 480 * 0.85 / 640) + 4, 4, int(W - W * 480 * 0.85 / 640) - 8, int(H) - 8);
        const int side = int(H * 479 * 0.997 / 480);
        const QPoint at[5] = {{}, {side / 2, 2}, {side - 30, side / 2}, {side / 2, side - 20}, {4, side / 2}};
        for (int k = 1; k <= 4; ++k) {
            Label17(k)->move(at[k]);
            Label17(k)->show();
        }
    } else {
        panelParallel->setGeometry(2, int(H * 399 * 0.997 / 480), int(W) - 4, int(H - H * 399 * 0.997 / 480) - 2);
        for (int k = 1; k <= 4; ++k) Label17(k)->hide();
    }
    ShowAnimationReadouts();

    runner_->setInterval(1);
    runner_->setFrame([this](double seconds, int) {
        if (!animation_ || !canvas_) return false;
        const bool more = animation_->frame(*canvas_, seconds);
        ShowAnimationReadouts();
        if (more && animation_->pauseRequested()) runner_->pause();
        return more;
    });
    runner_->start();
}

void frmTDMV::ShowAnimationReadouts() {
    if (!animation_) return;
    const AnimationReadouts& r = animation_->readouts();
    for (int i = 0; i <= 22; ++i) {
        Label19(i)->setText(r.panel360[size_t(i)]);
        Label24(i)->setText(r.panelParallel[size_t(i)]);
    }
    for (int i = 0; i <= 8; ++i)
        if (!r.parallelCaptions[size_t(i)].isEmpty()) Label23(i)->setText(r.parallelCaptions[size_t(i)]);
    for (int k = 1; k <= 4; ++k) {
        Label17(k)->setText(r.compass[size_t(k)]);
        Label17(k)->adjustSize();
    }
}

}  // namespace molvane::tdmv
