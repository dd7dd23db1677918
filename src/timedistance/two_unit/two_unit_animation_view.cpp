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
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/picture_box.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/two_unit/two_unit_window.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::tdmv {

namespace {
// An option group of `captions` in its own box (a box holds one exclusive group).
QGroupBox* OptionBox(ControlArray<QGroupBox>& frames, int frame, const QString& title,
                     ControlArray<QRadioButton>& group, std::initializer_list<std::pair<int, QString>> items,
                     QWidget* parent, bool across = false) {
    // The box is the parent of its buttons, and Qt makes radio buttons exclusive among those of
    // one parent. One control array can therefore spread over several boxes and keep a selection
    // in each, as Option7 does with the format and the dimension.
    auto* box = frames.add(frame, new QGroupBox(title, parent));
    QBoxLayout* l = across ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    for (const auto& [i, caption] : items) l->addWidget(group.add(i, new QRadioButton(caption, box)));
    return box;
}
}  // namespace

// Builds the set-up panel in three columns and enters its controls in the window's control arrays
// under their choice and input indices, by which the rest of the window finds them. The click
// handlers come last, except that of Option5: buildGraphicsPanel connects it, and it serves both
// panels.
void frmTDMV::buildAnimationPanel() {
    auto* setup = Frame.add(panel::Animation, new QGroupBox(QStringLiteral("Animation Setup"), this));
    auto* columns = new QHBoxLayout(setup);
    auto *c1 = new QVBoxLayout, *c2 = new QVBoxLayout, *c3 = new QVBoxLayout;
    columns->addLayout(c1);
    columns->addLayout(c2);
    columns->addLayout(c3);

    // Column 1: total, time scale, tracking, format, view, timer.
    auto* totals = new QWidget(setup);
    GridBuilder t(totals);
    // The pair needs a parent of its own. The graphics panel keeps its own Option5 pair in another
    // widget, so the kind of total chosen here and the one chosen there are independent
    // selections.
    auto* kind = new QWidget(totals);
    auto* kl = new QHBoxLayout(kind);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(Option5.add(choice::TotalTime, new QRadioButton(QStringLiteral("Time"), kind)));
    kl->addWidget(Option5.add(choice::TotalDistance, new QRadioButton(QStringLiteral("Distance"), kind)));
    t.span(kind);
    // The unit matters to a distance total alone, so Option5_Click hides this box for a time total
    // and shows it for a distance.
    t.span(OptionBox(Frame, panel::TotalUnit, {}, Option12,
                     {{choice::TotalUnit1, QStringLiteral("# 1")}, {choice::TotalUnit2, QStringLiteral("# 2")}}, totals,
                     true));
    const InputRow total = t.input(Label, AnimationTotalInput, QStringLiteral("Total"));
    total.caption->setToolTip(QStringLiteral("PRT (or Distance)  not included"));
    auto* defRow = new QWidget(totals);
    auto* dr = new QHBoxLayout(defRow);
    dr->setContentsMargins(0, 0, 0, 0);
    dr->addWidget(new QLabel(QStringLiteral("Default"), defRow));
    auto* def = new ValueLabel(defRow);
    def->setCursor(Qt::PointingHandCursor);
    // A click on the default takes it over as the total. The editor is hidden because it may still
    // stand open over an input with its old text.
    connect(def, &ValueLabel::clicked, this, [this] {
        bindings().setBound(AnimationTotalInput, defaultTotalFor(AnimationTotalInput));
        if (TextS) TextS->hide();
    });
    dr->addWidget(def, 1);
    // Option5_Click writes the text of this label whenever the kind of total or its unit changes,
    // so the pointer has to be set before that handler runs.
    AnimationDefaultLabel = def;
    t.span(defRow);
    t.span(new QLabel(QStringLiteral("Slow Motion Time Scale"), totals));
    t.input(Label, TimeScaleInput, QStringLiteral("Scale  ( ??? : 1)"));
    c1->addWidget(totals);
    c1->addWidget(OptionBox(
        Frame, panel::Tracking, QStringLiteral("Tracking"), Option6,
        {{choice::ToImpact, QStringLiteral("To Impact")}, {choice::FromStart, QStringLiteral("From Start")}}, setup));
    c1->addWidget(
        OptionBox(Frame, panel::Format, QStringLiteral("Format"), Option7,
                  {{choice::Parallel, QStringLiteral("Parallel")}, {choice::Format360, QStringLiteral("360")}}, setup));
    // The dimension buttons share Option7 with the format but sit in a separate box. Option7_Click
    // can therefore receive 2D or 3D as its index while either format is selected.
    c1->addWidget(OptionBox(Frame, panel::Dimension, {}, Option7,
                            {{choice::View2D, QStringLiteral("2D")}, {choice::View3D, QStringLiteral("3D")}}, setup,
                            true));
    c1->addWidget(OptionBox(
        Frame, panel::Timer, {}, Option13,
        {{choice::TimerLow, QStringLiteral("Timer (Low)")}, {choice::TimerHi, QStringLiteral("Timer (Hi)")}}, setup));
    Option13(choice::TimerLow)->setToolTip(QStringLiteral("1 kHz Timer"));
    Option13(choice::TimerHi)->setToolTip(QStringLiteral("1.4 MHz Timer"));
    c1->addStretch(1);

    // Column 2: shapes, engagement grids, angles, sizes, tracks.
    auto* display = Frame.add(panel::Display, new QGroupBox(QStringLiteral("Display"), setup));
    auto* dl = new QGridLayout(display);
    dl->addWidget(new QLabel(QStringLiteral("UNIT 1"), display), 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("UNIT 2"), display), 0, 1);
    // One list serves both units, so a given index stands for the same shape in Option8 and in
    // Option14.
    const std::pair<int, QString> shapes[] = {{choice::Arrowhead, QStringLiteral("Arrowhead")},
                                              {choice::Rectangle, QStringLiteral("Rectangle")},
                                              {choice::Circle, QStringLiteral("Circle")},
                                              {choice::Point, QStringLiteral("Point")}};
    auto* shape1 = new QWidget(display);
    auto* shape2 = new QWidget(display);
    auto* s1 = new QVBoxLayout(shape1);
    auto* s2 = new QVBoxLayout(shape2);
    for (const auto& [i, caption] : shapes) {
        s1->addWidget(Option8.add(i, new QRadioButton(caption, shape1)));
        s2->addWidget(Option14.add(i, new QRadioButton(caption, shape2)));
    }
    dl->addWidget(shape1, 1, 0);
    dl->addWidget(shape2, 1, 1);
    c2->addWidget(display);
    c2->addWidget(SetupLabel.add(label::EngagementCaption, new QLabel(QStringLiteral("Maximum Engagement"), setup)));
    auto* grids = new QWidget(setup);
    auto* gl = new QHBoxLayout(grids);
    gl->setContentsMargins(0, 0, 0, 0);
    for (int u = 1; u <= 2; ++u) {
        auto* box = Frame.add(panel::UnitEngagement(u),
                              new QGroupBox(u == 1 ? QStringLiteral(" Unit 1 ") : QStringLiteral(" Unit 2 "), grids));
        auto* g = new QGridLayout(box);
        ControlArray<QRadioButton>& points = u == 1 ? Option10 : Option11;
        // The nine points fill a 3 by 3 grid by rows, counted from 1. Point 5 lands in row (5 - 1)
        // / 3 = 1, column (5 - 1) % 3 = 1, the centre; point 7 lands in row 2, column 0. The
        // buttons have no caption, so the place in the grid is what tells them apart.
        for (int i = 1; i <= 9; ++i) g->addWidget(points.add(i, new QRadioButton(box)), (i - 1) / 3, (i - 1) % 3);
        gl->addWidget(box);
    }
    c2->addWidget(grids);
    GridBuilder angles(Frame.add(panel::Angles, new QGroupBox(QStringLiteral("Angles (App or Dep)"), setup)));
    angles.input(Label, Angle1Input, QStringLiteral("Unit 1"));
    angles.input(Label, Angle2Input, QStringLiteral("Unit 2"));
    c2->addWidget(angles.container());
    GridBuilder sizes(Frame.add(panel::Sizes, new QGroupBox(QStringLiteral("Size (1 - 5)"), setup)));
    sizes.input(Label, Size1Input, QStringLiteral("Unit 1"));
    sizes.input(Label, Size2Input, QStringLiteral("Unit 2"));
    c2->addWidget(sizes.container());
    // Both panels caption their rows by unit alone: a reason names the panel too.
    bindings().nameInput(Angle1Input, QStringLiteral("Unit 1 Angle (App or Dep)"));
    bindings().nameInput(Angle2Input, QStringLiteral("Unit 2 Angle (App or Dep)"));
    bindings().nameInput(Size1Input, QStringLiteral("Unit 1 Size (1 - 5)"));
    bindings().nameInput(Size2Input, QStringLiteral("Unit 2 Size (1 - 5)"));
    c2->addWidget(Check1.add(choice::PlotTrack, new QCheckBox(QStringLiteral("Plot Unit Track"), setup)));
    c2->addWidget(Check1.add(choice::PlotPointToPoint, new QCheckBox(QStringLiteral("Plot Point to Point"), setup)));
    c2->addStretch(1);

    // Column 3: rings and obstruction, rotation and tilt, separations.
    auto* scenery = Frame.add(panel::Scenery, new QGroupBox(setup));
    GridBuilder sc(scenery);
    SetupLabel.add(label::RingUnit,
                   sc.input(Label, RingIntervalInput, QStringLiteral("Plot Distance Marker Rings at  "),
                            QStringLiteral("ft Intervals"))
                       .unit);
    SetupLabel.add(label::ObstructionUnit,
                   sc.input(Label, ObstructionDistanceInput, QStringLiteral("Plot Obstruction/Reference at  "),
                            QStringLiteral("ft "))
                       .unit);
    SetupLabel.add(label::ObstructionStyleCaption, sc.text(QStringLiteral("Plot Obstruction/Reference as")));
    sc.span(OptionBox(Frame, panel::ObstructionStyle, {}, Option9,
                      {{choice::ObstructionPoint, QStringLiteral("Point")},
                       {choice::ObstructionBlock, QStringLiteral("Block")},
                       {choice::ObstructionRing, QStringLiteral("Ring")}},
                      scenery, true));
    SetupLabel.add(
        label::BearingCaption,
        sc.input(Label, ObstructionBearingInput, QStringLiteral("Obstruction/Reference Bearing Angle")).caption);
    sc.input(Label, AxisRotationInput, QStringLiteral("Rotate X && Y Axes (+/- 180) degrees"));
    sc.input(Label, TiltInput, QStringLiteral("Tilt Z Axis (0-90) degrees"));
    c3->addWidget(scenery);
    auto* separation = Frame.add(panel::Separation, new QGroupBox(setup));
    GridBuilder sp(separation);
    SetupLabel.add(label::InitialSeparationUnit,
                   sp.input(Label, InitialSeparationInput, QStringLiteral("Initial Vehicle Separation Distance"),
                            QStringLiteral("ft "))
                       .unit);
    SetupLabel.add(
        label::PauseSeparationUnit,
        sp.input(Label, PauseSeparationInput, QStringLiteral("Pause at Separation Distance of"), QStringLiteral("ft "))
            .unit);
    sp.input(Label, ReactionTimeInput, QStringLiteral("Perception Reaction Time"));
    sp.check(Check2, choice::Activate, QStringLiteral("Activate"));
    c3->addWidget(separation);
    GridBuilder run(new QWidget(setup));
    run.button(Command, cmd::AnimationExecute, QStringLiteral("Execute"));
    run.button(Command, cmd::AnimationCancel, QStringLiteral("Cancel"));
    c3->addWidget(run.container());
    c3->addStretch(1);

    Option6.onClick([this](int i) { Option6_Click(i); });
    Option7.onClick([this](int i) { Option7_Click(i); });
    // The button index is stored as the shape itself, so the shape choices have to keep the
    // numbers that AnimationSetup lists for `shape`. The obstruction style below depends on its
    // choices in the same way.
    Option8.onClick([this](int i) { Setup.shape[0] = i; });
    Option14.onClick([this](int i) { Setup.shape[1] = i; });
    Option9.onClick([this](int i) { Setup.obstructionStyle = i; });
    Option13.onClick([this](int i) { Setup.hiResTimer = i == choice::TimerHi; });
    // The engagement points are kept by unit number, 1 and 2, unlike the shapes above, which are
    // kept from 0.
    Option10.onClick([this](int i) { EngagementPoint[1] = i; });
    Option11.onClick([this](int i) { EngagementPoint[2] = i; });
    // Either unit button runs the distance choice again: Option5_Click reads from Option12 which
    // unit is selected, then works out the default total for that unit.
    Option12.onClick([this](int) { Option5_Click(choice::TotalDistance); });
    Check1.onClick([this](int) {
        Setup.plotTrack = Check1(choice::PlotTrack)->isChecked();
        Setup.plotPointToPoint = Check1(choice::PlotPointToPoint)->isChecked();
    });
    Check2.onClick([this](int) { Setup.pauseAtSeparation = Check2(choice::Activate)->isChecked(); });
}

// ---- Inputs of the panel ---------------------------------------------------------------------------

void frmTDMV::ShowObstructionControls() {
    // The obstruction's style and bearing show while it stands at a distance.
    const bool on = Case.setup.obstructionDistance.or0() != 0;
    // A blank distance counts as 0 here, so clearing the input hides these controls just as typing
    // 0 does.
    SetupLabel(label::ObstructionStyleCaption)->setVisible(on);
    SetupLabel(label::BearingCaption)->setVisible(on);
    Label(ObstructionBearingInput)->setVisible(on);
    Frame(panel::ObstructionStyle)->setVisible(on);
}

// Takes the choices straight from the buttons and the numbers from the inputs at the moment of the
// call, on top of a copy of Setup. The members of Setup written by the click handlers survive
// where nothing below overwrites them, such as the shapes and the track ticks.
AnimationSetup frmTDMV::animationSetup() const {
    // The inputs as typed, each where it was typed; the run takes them with the choices
    // in force (the angles in the convention of the tracking selected now).
    AnimationSetup s = Setup;
    s.is360 = Option7(choice::Format360)->isChecked();
    s.is2D = Option7(choice::View2D)->isChecked();
    s.fromStart = Option6(choice::FromStart)->isChecked();
    // Asked the other way round so that the high resolution timer is also the answer while neither
    // button is selected.
    s.hiResTimer = !Option13(choice::TimerLow)->isChecked();
    const PanelValues panel = panelValues();
    s.timeScale = panel.TimeScale;
    s.distanceTotal = Option5(choice::TotalDistance)->isChecked();
    s.totalTime = panel.TotalTime;
    s.totalDistance = panel.TotalDistance;
    s.distanceUnit = DistanceUnit;
    // The separation pause belongs to the Parallel format. A tick left over from it has no effect
    // on a 360 run.
    s.pauseAtSeparation = !s.is360 && Check2(choice::Activate)->isChecked();
    s.rightHand = currentSettings().on(opt::RightHand);
    // Has to follow the assignment of s.fromStart, because the typed angles are converted for the
    // tracking found in `s`. Called earlier, it would use the tracking that Setup happened to
    // hold.
    ApplySetupInputs(s, Case.setup, {EngagementPoint[1], EngagementPoint[2]}, currentSettings());
    return s;
}

// Follows a change of tracking: it records the option, passes it on to Setup and shows the
// separation inputs with From Start. Option7_Click also calls it directly, to bring the panel in
// line after a change of format.
void frmTDMV::Option6_Click(int index) {
    TrackingOption = index;
    if (handOverRules()) {
        // Selecting From Start runs this method again with that index. The test ends the
        // recursion, since the inner call finds the button already selected.
        if (!Option6(choice::FromStart)->isChecked()) Option6(choice::FromStart)->setChecked(true);
        // The first line stored the option that was clicked, possibly To Impact, and Option7_Click
        // later passes TrackingOption back in. It has to name the option that really stands.
        TrackingOption = choice::FromStart;
        Setup.fromStart = true;
        Frame(panel::Separation)->show();
        return;
    }
    Setup.fromStart = Option6(choice::FromStart)->isChecked();
    Frame(panel::Separation)->setVisible(index == choice::FromStart);
}

// Changes the panel between the two formats. A format brings its own tracking, To Impact for 360
// and From Start otherwise, then the inputs it has no use for are reset and the frames shown or
// hidden.
void frmTDMV::Option7_Click(int index) {
    if (index == choice::Format360) {
        if (handOverRules()) {
            // The selection runs this method again with Parallel, and that inner call lays out the
            // panel. Going on here would apply the 360 settings on top of it.
            Option7(choice::Parallel)->setChecked(true);
            return;
        }
        for (int i : {InitialSeparationInput, PauseSeparationInput, ReactionTimeInput}) bindings().setBound(i, {});
        Check2(choice::Activate)->setChecked(false);
        // If this changes the selection, Option6_Click runs and updates TrackingOption, which the
        // call near the end of the method relies on.
        Option6(choice::ToImpact)->setChecked(true);
    } else {
        Option6(choice::FromStart)->setChecked(true);
    }
    // Read from the button, not from the index, because a click on 2D or 3D also comes through
    // here and says nothing about the format.
    const bool v = Option7(choice::Format360)->isChecked();
    Setup.is360 = v;
    if (v) {
        Frame(panel::Dimension)->hide();
        for (int i : {InitialSeparationInput, PauseSeparationInput, ReactionTimeInput})
            bindings().setBound(i, Quantity(0));
    } else {
        Frame(panel::Dimension)->show();
        Setup.is2D = Option7(choice::View2D)->isChecked();
        // The strips have no use for approach angles, so both are blanked. The Animation command
        // fills blank angles again with 0 and 90 when it opens the panel.
        bindings().setBound(Angle1Input, {});
        bindings().setBound(Angle2Input, {});
        Check2(choice::Activate)->setChecked(false);
    }
    // What only the plan view draws.
    for (int f : {panel::Unit1Engagement, panel::Unit2Engagement, panel::Angles, panel::Sizes, panel::Scenery})
        Frame(f)->setVisible(v);
    SetupLabel(label::EngagementCaption)->setVisible(v);
    Check1(choice::PlotTrack)->setVisible(v);
    Check1(choice::PlotPointToPoint)->setVisible(v);
    Frame(panel::Dimension)->setVisible(!v);
    // Run even if the tracking stayed the same, when no click has fired, so that the separation
    // frame agrees with it in every case.
    Option6_Click(TrackingOption);
    // The editor walks on from unit 1's last input (360) or from the graph total.
    // Editing starts on the first angle of a 360 set-up, else on the total, as the
    // panel opens.
    Label_Click(v ? Angle1Input : AnimationTotalInput);
}

// ---- The run -------------------------------------------------------------------------------------------

void frmTDMV::AnimateUnits() {
    // One run per window: a new run ends the one before.
    if (runner_) runner_->stop();
    // The runner is made for the first run and kept for later ones. The window is its parent and
    // deletes it.
    if (!runner_) runner_ = new AnimationRunner(this);
    graphLayout_ = {};
    HideCursorReadout();
    graphCaptions->clear();
    CoverWithPicture();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->Cls();

    // The run works on copies of the set-up, the settings and the unit profiles taken here.
    // Changes made in the panel while it plays wait for the next Execute.
    const AnimationSetup s = animationSetup();
    const UnitProfiles units{MotionProfileOf(Result.unit(1)), MotionProfileOf(Result.unit(2))};
    animation_ = std::make_unique<TwoUnitAnimation>(units, s, currentSettings(), graphicsPalette().GraphPalette,
                                                    graphicsPalette().QbColorTable);
    // The canvas is a member because the frame callback draws through it long after this method
    // has returned. It holds the picture by reference. Persistent marks go to the picture's redraw
    // image, and the moving units to the overlay that can be cleared without drawing the scene
    // again.
    canvas_ = std::make_unique<AnimationCanvas>(AnimationCanvas{
        *Picture1, [this](bool on) { Picture1->SetAutoRedraw(on); }, [this] { Picture1->ClearOverlay(); }});
    // Draws the scene and fills the first texts, which ShowAnimationReadouts below copies to the
    // labels before any frame has run.
    animation_->begin(*canvas_);

    // The read-out panel of the format and the compass labels.
    panel360->setVisible(s.is360);
    panelParallel->setVisible(!s.is360);
    const double W = Picture1->width(), H = Picture1->height();
    if (s.is360) {
        // The plan view keeps the left part of the picture and the read-outs take the rest with a
        // margin of 4. At a width of 640 the scene ends at 640 * 480 * 0.85 / 640 = 408, so the
        // panel starts at 412 and is 224 wide, ending at 636.
        panel360->setGeometry(int(W * 480 * 0.85 / 640) + 4, 4, int(W - W * 480 * 0.85 / 640) - 8, int(H) - 8);
        const int side = int(H * 479 * 0.997 / 480);
        // Entry 0 is a filler, as the compass labels count from 1. They go clockwise from the top:
        // at a height of 480 `side` is 477, which puts label 1 at (238, 2), label 2 at (447, 238),
        // label 3 at (238, 457) and label 4 at (4, 238).
        const QPoint at[5] = {{}, {side / 2, 2}, {side - 30, side / 2}, {side / 2, side - 20}, {4, side / 2}};
        for (int k = 1; k <= CompassPoints; ++k) {
            CompassLabel(k)->move(at[k]);
            CompassLabel(k)->show();
        }
    } else {
        // The strips lie above and the read-outs below them across the width. At a height of 480
        // the panel starts at 397 and is 80 high.
        panelParallel->setGeometry(2, int(H * 399 * 0.997 / 480), int(W) - 4, int(H - H * 399 * 0.997 / 480) - 2);
        for (int k = 1; k <= CompassPoints; ++k) CompassLabel(k)->hide();
    }
    ShowAnimationReadouts();

    runner_->setInterval(1);
    runner_->setFrame([this](double seconds, int) {
        // Answering false ends the run, so a tick that finds no animation or canvas stops the
        // runner instead of reaching through a null pointer.
        if (!animation_ || !canvas_) return false;
        const bool more = animation_->frame(*canvas_, seconds);
        ShowAnimationReadouts();
        // The texts are written before the pause, so the values on screen are those of the frame
        // in which the separation was reached. A run that has just ended is not paused.
        if (more && animation_->pauseRequested()) runner_->pause();
        return more;
    });
    runner_->start();
}

void frmTDMV::ShowAnimationReadouts() {
    if (!animation_) return;
    const AnimationReadouts& r = animation_->readouts();
    // Both panels are filled whichever is visible. One index serves both because the two arrays
    // have the same length, ReadoutRows.
    for (int i = 0; i < int(r.panel360.size()); ++i) {
        Readout360(i)->setText(r.panel360[size_t(i)]);
        ReadoutParallel(i)->setText(r.panelParallel[size_t(i)]);
    }
    for (int i = 0; i < int(r.parallelCaptions.size()); ++i)
        if (!r.parallelCaptions[size_t(i)].isEmpty()) CaptionParallel(i)->setText(r.parallelCaptions[size_t(i)]);
    for (int k = 1; k <= CompassPoints; ++k) {
        CompassLabel(k)->setText(r.compass[size_t(k)]);
        // The labels were placed by their top left corner and are not in a layout, so they have to
        // be resized by hand when the text changes or a longer caption would be cut off.
        CompassLabel(k)->adjustSize();
    }
}

}  // namespace molvane::tdmv
