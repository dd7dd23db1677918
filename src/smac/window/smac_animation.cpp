// frmSMAC's animation view: both vehicles of the latest engine run replayed on Picture2
// with its read-outs, drawing choices, background picture, fit and positioning
// protocols. The run's reader, the drawing and the player are the pure pieces of
// smac/results; this file binds them to the window's controls and state.

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <limits>
#include <random>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "forms/animation_runner.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "smac/deck/card_fields.h"
#include "smac/results/animation_drawing.h"
#include "smac/results/animation_frame.h"
#include "smac/results/animation_player.h"
#include "smac/results/sas_file.h"
#include "smac/window/animation_retrace.h"
#include "smac/window/result_views.h"
#include "smac/window/smac_window.h"

namespace molvane::smac {

namespace {

// The graph colour of the picture's background.
constexpr std::size_t GraphBackground = 0;
// The scratch picture of the background fitted into the animation picture.
const QString AnimationBackgroundName = QStringLiteral("smacTemp.bmp");

}  // namespace

// Creates the view's controls, connects them to their handlers and leaves the frame hidden.
// results_ must exist beforehand: the fit inputs are bound to addresses inside it and the runner
// that drives the replay is stored there at the end.
void frmSMAC::buildAnimationView(QWidget* p) {
    AnimationFrame = new QGroupBox(QStringLiteral("smacMO Animation"), p);
    // The command bar across the top; the picture with its read-outs and drawing choices
    // below it on the left, the project file, fit protocols and fit values in a column on
    // the right. The picture takes the height the page has left, so every control is in
    // view without scrolling the page.
    auto* anim = new QGridLayout(AnimationFrame);
    anim->setColumnStretch(0, 1);
    int animRow = 0;
    // Takes the next free row in column 0. The row counter it advances is read again further down
    // to size the right-hand column, so the order of these calls is the order on the page.
    const auto below = [&](QWidget* w) { anim->addWidget(w, animRow++, 0); };
    // The view's command bar comes here above the picture while the animation is shown.
    ViewBarSlots[AnimationSlot] = new QWidget(AnimationFrame);
    (new QVBoxLayout(ViewBarSlots[AnimationSlot]))->setContentsMargins(0, 0, 0, 0);
    anim->addWidget(ViewBarSlots[AnimationSlot], animRow++, 0, 1, 2);
    const int pictureRow = animRow;
    Picture2 = new PictureBox(AnimationFrame);
    // The minimum height follows the font, at six text lines, while the expanding policy and the
    // row stretch give the picture the spare height.
    Picture2->setMinimumSize(420, 6 * fontMetrics().lineSpacing());
    Picture2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    anim->setRowStretch(pictureRow, 1);
    below(Picture2);
    // The data strips: time, the vector velocities and accelerations above; the speeds
    // and delta-V of both vehicles below.
    static const char* const readoutTips[11] = {"Instantaneous Time",
                                                "V1 Forward Velocity - Primary",
                                                "V2 Forward Velocity - Primary",
                                                "V1 Lateral Velocity - Primary",
                                                "V2 Lateral Velocity - Primary",
                                                "DeltaV1 - Primary",
                                                "DeltaV2 - Primary",
                                                "Instantaneous Vector Velocity of Vehicle 1  plus (Heading Angle)",
                                                "Instantaneous Vector Velocity of Vehicle 2  plus (Heading Angle)",
                                                "Instantaneous Acceleration Vehicle 1",
                                                "Instantaneous Acceleration Vehicle 2"};
    for (int strip : {1, 2}) {
        auto* frame = Frame10.add(strip, new QWidget(AnimationFrame));
        frame->setAutoFillBackground(true);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(0, 0, 0, 0);
        // The labels fill rows of three, and their order here makes the layout: in strip 2 the
        // first row is 1, 3, 5 for vehicle 1 and the second 2, 4, 6 for vehicle 2, so the same
        // quantity of both vehicles stands in one column.
        const std::vector<int> labels =
            strip == 1 ? std::vector<int>{0, 7, 8, 9, 10} : std::vector<int>{1, 3, 5, 2, 4, 6};
        int k = 0;
        for (int i : labels) {
            auto* l = Label29.add(i, new QLabel(frame));
            l->setToolTip(QString::fromLatin1(readoutTips[i]));
            // k / 3 is the row and k % 3 the column: the fifth label has k = 4 and lands in row 1,
            // column 1.
            grid->addWidget(l, k / 3, k % 3);
            ++k;
        }
        below(frame);
    }
    // The cursor read-outs: the point under the pointer while a protocol waits for a
    // click, and its place on the background picture.
    auto* cursorRow = new QWidget(AnimationFrame);
    auto* cursorLayout = new QHBoxLayout(cursorRow);
    cursorLayout->setContentsMargins(0, 0, 0, 0);
    // The step buttons of the paused animation, then the cursor read-outs.
    const std::pair<int, const char*> steps[] = {
        {view::StepBack, "Reverses Animation One Timestep (or use Keyboard Arrows / Minus Sign)"},
        {view::StepOn, "Advances Animation One Timestep (or use Keyboard Arrows / Plus Sign)"}};
    for (const auto& [i, tip] : steps) {
        auto* step = Command6.add(i, new QPushButton(QString::fromLatin1(i == view::StepBack ? "<" : ">"), cursorRow));
        step->setToolTip(QString::fromLatin1(tip));
        cursorLayout->addWidget(step);
    }
    for (int i : {resultview::ReadoutX, resultview::ReadoutY})
        cursorLayout->addWidget(Label31.add(i, new QLabel(cursorRow)));
    for (int i : {resultview::ReadoutX, resultview::ReadoutY})
        cursorLayout->addWidget(Label32.add(i, new QLabel(cursorRow)));
    below(cursorRow);
    static const char* const intervals[IntervalCount] = {
        "Vehicle Display Interval  (1/10 second)",
        "Vehicle Display Interval  (1/4 second)",
        "Vehicle Diaplay Interval  (1/2 second)",
        "Vehicle Display Interval  (1 second)",
        "Vehicle Display Interval  (2 seconds)",
        "Vehicle Display Interval  (Start, Contact & End Only)",
        "Vehicle Display Interval  (Start, Pause at Contact & End Only)",
        "Animation (Vehicles Only)",
        "Animation with Constant Zoom (Vehicles Only)"};
    static const char* const intervalCaptions[IntervalCount] = {".1", ".25", ".5", "1", "2", "C", "P", "A", "Z"};
    // The display intervals with the line-width box, then the drawing boxes.
    Frame7 = new QWidget(AnimationFrame);
    Frame7->setAutoFillBackground(true);
    Frame7->setToolTip(QStringLiteral("Vehicle Display Interval  (Decrease >> Increase)"));
    auto* intervalLayout = new QHBoxLayout(Frame7);
    intervalLayout->setContentsMargins(0, 0, 0, 0);
    // The button's index is the display interval itself. It is handed unchanged to Option6_Click,
    // so captions, tips and the player's interval numbers must keep the same order.
    for (int i = 0; i < IntervalCount; ++i) {
        auto* o = Option6.add(i, new QRadioButton(QString::fromLatin1(intervalCaptions[i]), Frame7));
        o->setToolTip(QString::fromLatin1(intervals[i]));
        intervalLayout->addWidget(o);
    }
    below(Frame7);
    static const char* const boxes[11] = {"LW", "aV", "aV", "vV", "vV", "cG", "cG", "TT", "TT", "RP", "BP"};
    static const char* const boxTips[11] = {"Toggles Changing LineWidth",
                                            "Check for Acceleration Vectors",
                                            "Check for Acceleration Vectors",
                                            "Check for Velocity Vectors",
                                            "Check for Velocity Vectors",
                                            "Toggles CG Trace",
                                            "Toggles CG Trace",
                                            "Toggles Tire Traces",
                                            "Toggles Tire Traces",
                                            "Toggles Rest Positions if Available",
                                            "Toggles Bitmap if Available"};
    auto* boxRow = new QWidget(AnimationFrame);
    auto* boxLayout = new QHBoxLayout(boxRow);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    // Box 0, the line-width toggle, sits at the end of the interval row and the other ten in a row
    // of their own. Its parent and its layout are both chosen by i == 0 and have to agree.
    for (int i = 0; i <= 10; ++i) {
        auto* box = Check9.add(i, new QCheckBox(QString::fromLatin1(boxes[i]), i == 0 ? Frame7 : boxRow));
        box->setToolTip(QString::fromLatin1(boxTips[i]));
        (i == 0 ? intervalLayout : boxLayout)->addWidget(box);
    }
    below(boxRow);
    // Both vehicles start with their CG and tyre traces on. The box of vehicle 2 has the index
    // after that of vehicle 1, a rule animationView relies on as well.
    for (int n : {0, 1}) Check9(box::CgTrace + n)->setChecked(true), Check9(box::TyreTrace + n)->setChecked(true);
    auto* side = new QWidget(AnimationFrame);
    // The column spans from the picture's row to the last row added so far. The command bar takes
    // row 0, the picture row 1, and the two strips, cursor row, intervals and boxes rows 2 to 6,
    // so animRow is 7 and the span 7 - 1 = 6. A row added with below() after this line would not
    // be covered.
    anim->addWidget(side, pictureRow, 1, animRow - pictureRow, 1);
    GridBuilder a(side);
    a.grid()->setContentsMargins(0, 0, 0, 0);
    a.button(Command11, 1, QStringLiteral("Load Project File"))
        ->setToolTip(QStringLiteral("Loads Saved Settings for the Project"));
    a.button(Command11, 2, QStringLiteral("Save Project File"))
        ->setToolTip(QStringLiteral("Saves Settings for the Project"));
    Option12 = new QPushButton(QStringLiteral("Scale"), side);
    Option12->setToolTip(QStringLiteral("Initiates Scaling Interface Protocol to Match Bitmap"));
    a.span(Option12);
    Option10 = new QPushButton(QStringLiteral("Position"), side);
    Option10->setToolTip(QStringLiteral("Initiates Collision Interface Position Protocol"));
    a.span(Option10);
    // The position of a value in results_->fit is its input index less rin::FitScale. applyFit
    // reads the six values as scale, pan H, shift H, pan V, shift V and rotation, and
    // Command11_Click writes them back by the same offsets, so these indices must stay consecutive
    // and in that order.
    const std::pair<int, const char*> fit[] = {{rin::FitScale, "Scale"},    {rin::FitPanH, "Pan H"},
                                               {rin::FitShiftH, "Shift H"}, {rin::FitPanV, "Pan V"},
                                               {rin::FitShiftV, "Shift V"}, {rin::FitRotation, "Rotation"}};
    // The binding gets a pointer to the Quantity in results_, not a copy, so the fit array has to
    // stay in place as long as the inputs are in use.
    for (const auto& [index, caption] : fit)
        bindings().addInput(
            a, {index, InputUnit::None, &results_->fit[std::size_t(index - rin::FitScale)], InputField::Kind::Cell},
            QString::fromLatin1(caption));
    a.stretch();
    Option6.onClick([this](int i) { Option6_Click(i); });
    Command11.onClick([this](int i) { Command11_Click(i); });
    connect(Option12, &QPushButton::clicked, this, [this] { Option12_Click(); });
    connect(Option10, &QPushButton::clicked, this, [this] { Option10_Click(); });
    connect(Picture2, &PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { Picture2_MouseDown(button, x, y); });
    connect(Picture2, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { Picture2_MouseMove(button, x, y); });
    AnimationFrame->hide();

    // The runner supplies both the ticks and the clock: animationTick and PlayAnimation pass its
    // elapsedSeconds to the player, and resuming from the keyboard or the mouse does so too, so
    // that all times come from one source.
    auto* player = new AnimationRunner(this);
    player->setInterval(10);
    // The largest int takes away any practical limit on the frame count; the callback's result,
    // the running flag as the tick left it, says whether the replay goes on.
    player->setMaxFrames(std::numeric_limits<int>::max());
    player->setFrame([this](double, int) {
        animationTick();
        return State.AnimationRunning;
    });
    results_->animationRunner = player;
}

// Null until PlayAnimation has loaded a run and made a player, so a caller has to test the result.
AnimationPlayer* frmSMAC::animationPlayer() const { return results_ ? results_->player.get() : nullptr; }

// The fit typed or loaded reaches the state the player reads.
void frmSMAC::applyFit() {
    // Command11_Click calls this after a project file was loaded. The new values move nothing by
    // themselves: the replay sink turns them into an origin and a scale when the next pass begins.
    const auto& f = results_->fit;
    // A blank, zero or negative scale leaves the present one in force, because a scale of 0 would
    // shrink the drawing to a point. The other five values are taken over even when they are 0.
    if (f[0].nonZero() && f[0].or0() > 0) State.AnimationScale = f[0].or0();
    State.ViewCentreX = f[1].or0();
    State.InterfaceShiftX = f[2].or0();
    State.ViewCentreY = f[3].or0();
    State.InterfaceShiftY = f[4].or0();
    State.ViewRotation = f[5].or0();
    // With automatic fitting left on, the next replay could overwrite the scale and centre just
    // set.
    State.AutoFit = false;
}

// ---- The animation ----------------------------------------------------------------------------

void frmSMAC::ShowGraphicsView() {
    // Puts the view into its starting state, prepares the background and then hands over to
    // Option6_Click with the current display interval.
    ResultViews& r = *results_;
    State.AnimationViewOn = true;
    State.GraphViewOn = State.SceneViewOn = State.RepeatMode = State.DemoMode = false;
    // A scaling or positioning protocol left half done is dropped here. Otherwise the first click
    // on the picture would still be stored as a scale point or taken as the interface or target.
    r.scaleRef = ScaleReference{};
    r.scaleClicks = 0;
    r.bitmapPoints = {};
    State.PositioningStarted = false;
    State.PositioningStep = 0;
    State.PositionClickAwaited = SmacWindowState::PositionClick::None;
    // A copy, so that repeat mode's changes of background and line width stay out of the program's
    // settings.
    r.pictureSettings = currentSettings();
    showResultView(true);
    // Pending events run before the picture's width and height are read below, so the layout of
    // the view just shown can settle first. Other handlers may run in this call too.
    programServices().yieldEvents();
    SplitDamageFile();
    PictureBox& s = *Picture2;
    ApplyGraphicsScheme(s, r.pictureSettings, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    s.SetPicture({});
    // Emptied first, so that an earlier background doesn't remain when the option is off or the
    // file can't be read as an image.
    r.background = QImage();
    if (State.BackgroundBitmapOn && !State.BackgroundBitmapFile.isEmpty()) {
        // The background fitted into the picture's top-left corner, kept as the scratch
        // picture the animation shows behind every replay.
        const QImage source(State.BackgroundBitmapFile);
        // An image that could not be loaded is null and has no size; the test keeps the divisions
        // for the fit factor away from zero.
        if (!source.isNull() && s.width() > 0 && s.height() > 0) {
            if (!(State.AnimationScale > 0)) State.AnimationScale = 1;
            QImage fitted(s.size(), QImage::Format_RGB32);
            const Rgb back = graphicsPalette().GraphPalette[GraphBackground];
            fitted.fill(ToQColor(back));
            // The smaller ratio keeps the proportions and lets the whole image fit. A source of
            // 1600 x 800 in a picture of 800 x 600 gives min(0.75, 0.5) = 0.5, so it covers 800 x
            // 400 and the lowest 200 rows keep the background colour.
            const double k = std::min(double(s.height()) / source.height(), double(s.width()) / source.width());
            QPainter painter(&fitted);
            painter.drawImage(QRectF(0, 0, source.width() * k, source.height() * k), source);
            // Painting has to end before the image is encoded and shared with results_.
            painter.end();
            // The bitmap is encoded in memory and handed to SaveFileSafely in one piece. The view
            // itself shows the image held in r.background and does not read the file back.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            fitted.save(&buffer, "BMP");
            SaveFileSafely(QDir(programPaths().ProgramFolder).filePath(AnimationBackgroundName), bytes);
            r.background = fitted;
        }
    }
    ApplyOverlayVisibility();
    // A stored interval outside the range is pulled to the nearest valid one, since it serves as a
    // button index next.
    const int interval = std::clamp(int(State.DisplayInterval), 0, IntervalCount - 1);
    if (Option6(interval)) {
        // Ticking the button from code would emit its toggled signal; with signals blocked, the
        // direct call below is what starts the work.
        const QSignalBlocker block(Option6(interval));
        Option6(interval)->setChecked(true);
    }
    Option6_Click(interval);
}

// Called when the view opens and again from StyleAnimationView. It may run with some controls
// absent, which is why the pointers are tested.
void frmSMAC::ApplyOverlayVisibility() {
    const GraphColours& palette = graphicsPalette().GraphPalette;
    // The value 1 hides; whatever else the two settings hold counts as shown.
    const bool blocks = State.HideReadouts != 1, controls = State.HideAnimationControls != 1;
    for (int i : {1, 2}) {
        if (Label32(i)) {
            Label32(i)->setVisible(blocks);
            SetControlColours(Label32(i), palette[0], palette[1]);
        }
        if (Frame10(i)) {
            Frame10(i)->setVisible(blocks);
            SetControlColours(Frame10(i), palette[0], std::nullopt);
        }
    }
    // The read-outs sit on their strip: no back colour of their own.
    for (int i : Label29.indices()) SetControlColours(Label29(i), std::nullopt, palette[1]);
    for (int i : Check9.indices()) Check9(i)->setVisible(controls);
    // The protocols and the project file serve a background picture: they follow the
    // controls only while one is shown.
    if (Check9(box::Bitmap) && Check9(box::Bitmap)->isChecked() && State.BackgroundBitmapOn)
        for (QWidget* w : {static_cast<QWidget*>(Option10), static_cast<QWidget*>(Option12),
                           static_cast<QWidget*>(Command11(resultview::LoadProject)),
                           static_cast<QWidget*>(Command11(resultview::SaveProject))})
            if (w) w->setVisible(controls);
    // The step buttons go with the animation controls, not with the read-outs whose row they
    // share.
    for (int i : {view::StepBack, view::StepOn})
        if (Command6(i)) Command6(i)->setVisible(controls);
    if (Frame7) Frame7->setVisible(controls);
}

// Runs at the first clear of a replay, after the graphics scheme was applied, because repeat mode
// may have changed the background since the last pass. Visibility is settled first, then the
// colours: palette entry 0 behind, entry 1 for text.
void frmSMAC::StyleAnimationView() {
    const GraphColours& palette = graphicsPalette().GraphPalette;
    ApplyOverlayVisibility();
    Picture2->show();
    SetControlColours(Frame7, palette[0], std::nullopt);
    for (int i : Option6.indices()) SetControlColours(Option6(i), palette[0], palette[1]);
    for (int i : Check9.indices()) SetControlColours(Check9(i), palette[0], palette[1]);
    SetControlColours(Option10, palette[0], std::nullopt);
    SetControlColours(Option12, palette[0], std::nullopt);
}

// Called by each clear, so a change of the bitmap box shows at the next one. The background needs
// the box, the option and a fitted image, and BackgroundShown also weighs the display interval.
void frmSMAC::LoadAnimationBackground() {
    const ResultViews& r = *results_;
    // While there is a player its own interval counts: State may already hold a newly chosen one
    // that the player takes over at its restart.
    const int interval = r.player ? r.player->settings().displayInterval : int(State.DisplayInterval);
    const bool shown = BackgroundShown(Check9(box::Bitmap) && Check9(box::Bitmap)->isChecked(),
                                       State.BackgroundBitmapOn && !r.background.isNull(), interval);
    // An empty image takes away a background shown before.
    Picture2->SetPicture(shown ? r.background : QImage());
}

// Starts the replay, or asks a running one to start over. A fresh start reads the run, collects
// the player's settings, binds the drawing to the player through the sink and then starts the
// clock and the player in that order. A running replay isn't reloaded: animationTick restarts it
// on the run already in memory.
void frmSMAC::PlayAnimation() {
    ResultViews& r = *results_;
    if (!State.AnimationViewOn) return;
    if (State.AnimationRunning && r.player) {
        // A start request while it runs: a replay from the start at its next record.
        r.restartRequested = true;
        return;
    }
    r.keptTraces.forget();  // the run is read again
    const RunLoad load = LoadAnimationRun(programPaths().ProgramFolder, Case.TwoVehicles, r.run);
    // When the run can't be loaded the view is left. The missing second vehicle is the one case
    // reported here, and the message comes after the view has been left.
    if (load != RunLoad::Ok) {
        const bool shown = State.AnimationViewOn;
        Picture2->Cls();
        LeaveGraphicsView();
        if (load == RunLoad::NoVehicle2 && shown && currentPrompter())
            currentPrompter()->message({QString(), MissingPvaMessage, MsgIcon::Information, MsgButtons::Ok, 0});
        return;
    }
    // These are values at the start. animationTick renews slow motion and repeat at each advance,
    // and interval, rotation and demo at a requested restart; it leaves the background flag, the
    // deck's time value and the rest points as they are set here.
    PlayerSettings ps;
    ps.displayInterval = std::clamp(int(State.DisplayInterval), 0, IntervalCount - 1);
    ps.slowMotion = std::max(0.0, State.SlowMotion);
    ps.dtprno = Case.DeckValues[field::DTPRNO];
    ps.repeat = State.RepeatMode;
    ps.demo = State.DemoMode;
    ps.backgroundPicture = State.BackgroundBitmapOn;
    ps.rotation = State.ViewRotation;
    // A vehicle without a rest position in the case leaves its entry unset.
    if (Check9(box::RestPositions) && Check9(box::RestPositions)->isChecked()) {
        const SceneMarks marks = SceneMarksOf(Case);
        for (std::size_t n = 0; n < 2; ++n)
            if (marks.rest[n]) ps.restPoints[n] = std::array<double, 2>{(*marks.rest[n])[0], (*marks.rest[n])[1]};
    }
    // The player decides when something is drawn and these callbacks decide how. They capture the
    // window and look up results_ on every call, since they outlive this function and its local
    // reference. The replay callback fixes the mapping and sets styleDue, and the clear callback
    // uses both, so a pass has to begin with replay.
    AnimationPlayer::Sink sink;
    sink.replay = [this] {
        ResultViews& v = *results_;
        AnimationPlayer& p = *v.player;
        // The player's rotation and interval are copied back so that the window's state agrees
        // with the pass about to be shown.
        State.ViewRotation = p.settings().rotation;
        State.DisplayInterval = p.settings().displayInterval;
        // The first pass keeps the settings as they were copied when the view opened; changes
        // begin with the second.
        if (v.player->replays() > 1 && State.RepeatMode) {
            // Repeat mode's background and line width, for this picture only.
            if (p.flippedBackground())
                v.pictureSettings.CfgOpt[opt::BlueBackground] = v.pictureSettings.CfgOpt[opt::BlueBackground] ? 0 : 1;
            if (Check9(box::LineWidth) && Check9(box::LineWidth)->isChecked())
                v.pictureSettings.CfgOpt[opt::LineWidth] = std::int16_t(p.repeatLineWidth());
        }
        // A requested placement waits for this point, so the mapping never changes in the middle
        // of a pass. The request is used up here, while PositioningStarted stays set for the
        // passes that follow.
        if (State.PositionOnNextPass) State.PositioningStarted = true;
        State.PositionOnNextPass = false;
        // The fit starts from the present values, and they are replaced only if fitting is wanted
        // and succeeds. A background picture or a placement by hand rules it out, because a new
        // scale would move the vehicles off the scene.
        ViewFit fit{State.AnimationScale, State.ViewCentreX, State.ViewCentreY};
        if (State.AutoFit && !State.BackgroundBitmapOn && !State.PositioningStarted &&
            FitAnimationScale(p.extents(), Picture2->ScaleWidth(), Picture2->ScaleHeight(), 600, fit)) {
            State.AnimationScale = fit.scale;
            State.ViewCentreX = fit.centreX;
            State.ViewCentreY = fit.centreY;
        }
        // Drawing uses this copy, not State.AnimationScale, so a scale entered during a pass takes
        // effect at the next one.
        v.scale = State.AnimationScale;
        const double W = Picture2->ScaleWidth(), H = Picture2->ScaleHeight();
        if (State.PositioningStarted) {
            // Placed by hand: the centre in picture units, moved by the interface shift
            // on every pass (a repeat keeps it).
            ++State.PositioningStep;
            // For a width of 800, a centre of 100 and a shift of 30 the origin is 400 - 100 - 30 =
            // 270; the scale does not enter.
            v.ox = W / 2 - State.ViewCentreX - State.InterfaceShiftX;
            v.oy = H / 2 - State.ViewCentreY - State.InterfaceShiftY;
        } else {
            // Here the centre is in scene units and is multiplied by the scale: width 800, scale 2
            // and centre 100 give 400 - 200 = 200.
            v.ox = W / 2 - v.scale * State.ViewCentreX;
            v.oy = H / 2 - v.scale * State.ViewCentreY;
        }
        State.GraphOrigin = {v.ox, v.oy};
        v.styleDue = true;
    };
    // Prepares the picture for a pass in a fixed order: scheme and background, then the cleared
    // surface, then guides and rest positions, over which the records are drawn. The painter is
    // reset with the picture, so that it carries nothing over from traces that are gone.
    sink.clear = [this] {
        ResultViews& v = *results_;
        ApplyGraphicsScheme(*Picture2, v.pictureSettings, graphicsPalette().QbColorTable,
                            graphicsPalette().GraphPalette);
        LoadAnimationBackground();
        if (v.styleDue) {
            // The controls on the picture take the colours of this replay's background.
            v.styleDue = false;
            StyleAnimationView();
        }
        Picture2->Cls();
        v.painter.reset();
        const FrameView view = animationView();
        DrawViewGuides(*Picture2, view, Picture2->ScaleWidth(), Picture2->ScaleHeight());
        if (Check9(box::RestPositions) && Check9(box::RestPositions)->isChecked()) DrawRestPositions(*Picture2, view);
        for (int i : Label29.indices()) Label29(i)->clear();
    };
    // Both callbacks end in drawAnimationRecord, but their numbers differ in meaning: the first is
    // the index of the record to draw, the second the count of records to trace again.
    sink.record = [this](std::size_t i, bool frame) { drawAnimationRecord(i, frame); };
    sink.retrace = [this](std::size_t upTo) { drawAnimationRecord(upTo, false, true); };
    sink.ended = [this] {
        DrawRunEndOverlay(*Picture2, animationView(), Picture2->ScaleWidth(), Picture2->ScaleHeight(),
                          State.ViewCentreX, State.ViewCentreY);
    };
    // The distribution is copied into the player's callback, which outlives this function; the
    // generator stays in results_ and so runs on from one player to the next.
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The player must be stored before it is started, because the replay callback reads it through
    // results_->player.
    r.player = std::make_unique<AnimationPlayer>(r.run, ps, std::move(sink),
                                                 [this, uniform]() mutable { return uniform(results_->random); });
    r.restartRequested = false;
    // Set before the runner starts, since the frame callback returns this flag.
    State.AnimationRunning = true;
    r.animationRunner->start();
    r.player->start(r.animationRunner->elapsedSeconds());
}

// One step of the runner: ends the replay if the window is closing or the view was left, otherwise
// carries out a waiting restart, lets the player advance to the present time and shows the
// read-outs.
void frmSMAC::animationTick() {
    ResultViews& r = *results_;
    if (!r.player) {
        State.AnimationRunning = false;
        return;
    }
    // Tested before the player advances, so nothing more is drawn for a view that has been left.
    if (State.CloseRequested || !State.AnimationViewOn) {
        // A close waits for the player; leaving the view stops it at its next record.
        r.player->stop();
        State.AnimationRunning = false;
        // A close requested during the replay is completed here, once the player is stopped and
        // the running flag is down.
        if (State.CloseRequested) {
            Picture2->Cls();
            finishDeferredClose();
        }
        return;
    }
    const double now = r.animationRunner->elapsedSeconds();
    // The request is cleared before the restart, so one request gives one restart however often it
    // was made since the last tick.
    if (r.restartRequested) {
        r.restartRequested = false;
        r.player->settings().displayInterval = std::clamp(int(State.DisplayInterval), 0, IntervalCount - 1);
        r.player->settings().rotation = State.ViewRotation;
        r.player->settings().repeat = State.RepeatMode;
        r.player->settings().demo = State.DemoMode;
        r.player->start(now);
    }
    // Slow motion is passed on at every tick and so acts within the pass. A negative value counts
    // as 0.
    r.player->settings().slowMotion = std::max(0.0, State.SlowMotion);
    r.player->settings().repeat = State.RepeatMode;
    // When the player reports its end the flag falls, and the next PlayAnimation loads the run
    // anew instead of asking for a restart.
    State.AnimationRunning = r.player->advance(now);
    // Called once after the advance, so several records drawn in one tick cost one update of the
    // labels.
    showAnimationReadouts();
}

// Gathers all that the drawing needs from the state of the moment. It is built again for each
// record, so a ticked or cleared box acts from the next record on, while origin and scale stay
// those fixed at the start of the pass.
FrameView frmSMAC::animationView() const {
    const ResultViews& r = *results_;
    FrameView v;
    v.ox = r.ox, v.oy = r.oy, v.scale = r.scale;
    // The player's rotation goes before the window's, which may have been changed for a pass that
    // hasn't begun.
    v.rotation = ViewRotation::Of(r.player ? r.player->settings().rotation : State.ViewRotation);
    v.shapes = {ShapeOf(Case, 1), ShapeOf(Case, 2)};
    v.delpso = Case.DeckValues[field::DELPSO];
    v.colours = {graphicsPalette().GraphPalette, graphicsPalette().QbColorTable, ShapeColour};
    v.lineWidth = r.pictureSettings.CfgOpt[opt::LineWidth];
    // A box that doesn't exist counts as not ticked.
    auto ticked = [this](int box) { return Check9(box) && Check9(box)->isChecked(); };
    for (int n = 0; n < 2; ++n) {
        v.acceleration[std::size_t(n)] = ticked(box::AccelerationVector + n);
        v.velocity[std::size_t(n)] = ticked(box::VelocityVector + n);
        v.cgTrace[std::size_t(n)] = ticked(box::CgTrace + n);
        v.tyreTrace[std::size_t(n)] = ticked(box::TyreTrace + n);
    }
    v.scene = SceneMarksOf(Case);
    return v;
}

// Without retrace, i is the record to draw and the painter may also fill the scale reference that
// the scaling protocol uses later. With retrace, i is a count: the traces of records 0 to i - 1
// are drawn on the picture just cleared.
void frmSMAC::drawAnimationRecord(std::size_t i, bool frame, bool retrace) {
    ResultViews& r = *results_;
    const FrameView v = animationView();
    if (retrace) {
        // What the replay's clear drew before the traces: the background, its picture,
        // the rest positions.
        const Rgb back = Picture2->BackColor();
        // Background picture, back colour and rest-position box are folded into one number that
        // enters the snapshot's key. The colour is packed as one value first: r = 1, g = 2, b = 3
        // gives 65536 + 512 + 3 = 66051, which is then multiplied by 7.
        const std::uint64_t scene = std::uint64_t(Picture2->Picture().cacheKey()) * 31 +
                                    (std::uint64_t(back.r) << 16 | std::uint64_t(back.g) << 8 | back.b) * 7 +
                                    (Check9(box::RestPositions) && Check9(box::RestPositions)->isChecked() ? 1 : 0);
        RetraceAnimation(*Picture2, r.keptTraces, r.painter, r.run, i, v, scene);
    } else
        r.painter.record(*Picture2, r.run, i, frame, v, &r.scaleRef);
    // Only noted here; showAnimationReadouts writes the labels when the tick or the key handler
    // calls it.
    r.readoutsDue = true;
}

void frmSMAC::showAnimationReadouts() {
    ResultViews& r = *results_;
    // An early return for lack of a player or records leaves the flag standing, so the update is
    // made up for later.
    if (!r.readoutsDue || !r.player || r.run.records() == 0) return;
    r.readoutsDue = false;
    // The texts belong to the player's current record and use the program's settings, not the
    // picture's copy that repeat mode may alter.
    const std::array<QString, 11> texts =
        RecordReadouts(r.run, r.player->current(), ViewRotation::Of(r.player->settings().rotation), currentSettings());
    for (int n = 0; n <= 10; ++n)
        if (Label29(n)) Label29(n)->setText(texts[std::size_t(n)]);
}

// The result tells the caller whether the key was used. Nothing is taken while the view is off or
// before there is a player.
bool frmSMAC::AnimationKey(int keyCode) {
    ResultViews& r = *results_;
    if (!State.AnimationViewOn || !r.player) return false;
    AnimationPlayer& p = *r.player;
    const bool paused = p.state() == AnimationPlayer::State::Paused;
    switch (keyCode) {
        case key::Space:
            // The space bar switches between pause and play. Pausing is a request to the player,
            // while resuming passes the present time so that it can go on from there.
            if (paused)
                p.resume(r.animationRunner->elapsedSeconds());
            else
                p.requestPause();
            return true;
        case key::Right:
            // The read-outs are shown at once after a step instead of waiting for a tick.
            p.stepForward();
            showAnimationReadouts();
            return true;
        // The plain codes below act exactly as the left arrow.
        case key::Left:
        case 109:
        case 188:
        case 189:
            p.stepBack();
            showAnimationReadouts();
            return true;
        case key::Escape:
            LeaveGraphicsView();
            return true;
        default:
            return false;
    }
}

// A click is offered to the scaling protocol first, then to the positioning protocol, and what
// they don't finish goes to freehand marking and the ordinary buttons: left notes a point, right
// plays or pauses, another one leaves the view.
void frmSMAC::Picture2_MouseDown(int button, double x, double y) {
    ResultViews& r = *results_;
    using Click = SmacWindowState::PositionClick;
    // scaleClicks is the number of the point asked for, so the first click goes to entry 0 and the
    // second to entry 1. Option12_Click then asks for the next point or, after the second, for the
    // distance. The button pressed makes no difference.
    if (r.scaleClicks > 0) {
        // A point of the bitmap scaling protocol.
        r.bitmapPoints[std::size_t(r.scaleClicks - 1)] = {x, y};
        Option12_Click();
        return;
    }
    // Until the second pass of the positioning a left click is taken as the interface.
    const bool interfaceOpen = State.PositioningStep < 2 && !Case.LmTransferDeck;
    if (State.PositionClickAwaited == Click::Target) {
        if (button == 1) {
            const auto [interfaceX, interfaceY] = State.InterfacePoint;
            // Both coordinates above 0 mean that an interface was clicked. With the interface at x
            // = 300 and the target at x = 360 the shift is -60; the replay subtracts it, so the
            // origin moves 60 to the right.
            if (interfaceX > 0 && interfaceY > 0) {
                // The shift that puts the interface on the target at the next pass.
                State.InterfaceShiftX = interfaceX - x;
                State.InterfaceShiftY = interfaceY - y;
            } else {
                // No interface clicked (a linear-momentum transfer, whose interface is the
                // engine's origin): the origin goes to the target.
                State.ViewCentreX = Picture2->ScaleWidth() / 2 - x;
                State.ViewCentreY = Picture2->ScaleHeight() / 2 - y;
                // Without a shift the next origin is the clicked point itself: at width 800 and x
                // = 500 the centre becomes 400 - 500 = -100, and the replay computes 400 + 100 =
                // 500.
                State.InterfaceShiftX = State.InterfaceShiftY = 0;
            }
            State.PositionClickAwaited = Click::None;
            // Has to be set before PlayAnimation, whose new pass uses it up.
            State.PositionOnNextPass = true;
            // The animation starts again (or, running, restarts) placed on the target.
            PlayAnimation();
            return;
        } else if (State.InterfaceShiftX != 0 && State.InterfaceShiftY != 0) {
            // Another button while the target is awaited keeps a shift set earlier for the next
            // pass. There is no return here: the click goes on to the ordinary handling, where the
            // right button plays or pauses.
            State.PositionOnNextPass = true;
        }
    } else if (State.PositionClickAwaited == Click::Interface) {
        // The interface clicked: the animation stops there and the target is asked for.
        State.PositionClickAwaited = Click::None;
        // The wait was cleared before this call because Option10_Click sets the next one, for the
        // target; clearing it afterwards would lose that.
        Option10_Click();
        if (interfaceOpen) State.InterfacePoint = {x, y};
        if (r.player) r.player->stop();
        // With the flag down, the target click makes PlayAnimation start afresh instead of leaving
        // a restart request to a stopped player.
        State.AnimationRunning = false;
        return;
    }
    FreehandDown(*Picture2, button, x, y);
    if (button == 1) {
        // An ordinary left click notes the point as well, so an interface can be known before the
        // protocol asks for its target.
        if (interfaceOpen) State.InterfacePoint = {x, y};
        return;
    }
    if (button == 2) {
        // A player that has stopped is not resumed; the run is loaded and started again.
        if (!r.player || r.player->state() == AnimationPlayer::State::Stopped) {
            PlayAnimation();
        } else if (r.player->state() == AnimationPlayer::State::Paused) {
            r.player->resume(r.animationRunner->elapsedSeconds());
        } else {
            r.player->requestPause();
        }
        return;
    }
    // Reached by buttons other than left and right.
    LeaveGraphicsView();
}

void frmSMAC::Picture2_MouseMove(int button, double x, double y) {
    // True while a click on the picture is awaited by either protocol; the coordinates then shown
    // are those the click would store.
    const bool protocol =
        State.PositionClickAwaited != SmacWindowState::PositionClick::None || results_->scaleClicks > 0;
    if (protocol) {
        Label31(resultview::ReadoutX)->setText(QStringLiteral("X =") + NumberText(x));
        Label31(resultview::ReadoutY)->setText(QStringLiteral("Y =") + NumberText(y));
    }
    // The pan buttons give way to the point read-out while a protocol waits.
    for (int i : {view::PanUp, view::PanDown})
        if (Command6(i)) Command6(i)->setVisible(!protocol);
    if (State.BackgroundBitmapOn) {
        // Picture units of 20 twips from the picture's middle: down is +X, right is +Y.
        Label32(resultview::ReadoutX)
            ->setText(QStringLiteral("Cursor (X) =") + NumberText(std::floor((y - Picture2->Height() / 2) / 20)));
        // Floor rounds downwards on both sides of the middle: with a width of 8000, x = 4110 gives
        // 110 / 20 = 5.5 and reads 5, while x = 3990 gives -0.5 and reads -1.
        Label32(resultview::ReadoutY)
            ->setText(QStringLiteral("Cursor (Y) =") + NumberText(std::floor((x - Picture2->Width() / 2) / 20)));
    }
    FreehandMove(*Picture2, button, x, y);
}

// Runs the positioning protocol in steps. The first call asks for consent and then for the present
// interface; the click on it calls this again, and as PositioningStarted is now set, the target is
// asked for. A linear-momentum transfer goes from consent straight to the target.
void frmSMAC::Option10_Click() {
    using Click = SmacWindowState::PositionClick;
    if (!currentPrompter()) return;
    if (!State.PositioningStarted) {
        const QString ask = QStringLiteral("Rotation and Scaling must be completed before Positioning!") +
                            QStringLiteral("\r\r") +
                            QStringLiteral("Initiate Molvane smacMO Collision Interface Position Protocol?");
        // Cancel leaves the placement and the fit as they were.
        if (currentPrompter()->message({programTitle(), ask, MsgIcon::Warning, MsgButtons::OkCancel, 0}) != answer::Ok)
            return;
        // The view stays where it is shown: its centre in picture units, no fit.
        State.ViewCentreX = Picture2->ScaleWidth() / 2 - results_->ox;
        // This turns the hand-placed origin formula round: at width 800 and origin 300 the centre
        // becomes 100, and the next pass gets 400 - 100 = 300 again as long as the shift is 0.
        State.ViewCentreY = Picture2->ScaleHeight() / 2 - results_->oy;
        State.AutoFit = false;
        // A linear-momentum transfer knows its interface: the target is asked at once.
        if (Case.LmTransferDeck) State.PositioningStarted = true;
    }
    if (!State.PositioningStarted && State.PositioningStep < 1 && !Case.LmTransferDeck) {
        // The replay callback raises this number on each pass placed by hand, so after one more
        // pass it is 2 and left clicks no longer replace the interface point.
        State.PositioningStep = 1;
        State.PositioningStarted = true;
        currentPrompter()->message(
            {programTitle(), QStringLiteral("Left Click on [OK] then Left Click on CURRENT Collision Interface."),
             MsgIcon::None, MsgButtons::Ok, 0});
        // The wait begins when the message has been closed, and the next click on the picture
        // answers it.
        State.PositionClickAwaited = Click::Interface;
        return;
    }
    currentPrompter()->message(
        {programTitle(), QStringLiteral("Left Click on [OK] then Left Click on TARGET for the Collision Interface."),
         MsgIcon::None, MsgButtons::Ok, 0});
    State.PositionClickAwaited = Click::Target;
    State.PositioningStarted = true;
}

// Called by the button and again by Picture2_MouseDown after each point. The counter goes from 0
// to 1 and 2 while the two points are asked for; on reaching 3 the distance is asked for and the
// scale worked out.
void frmSMAC::Option12_Click() {
    ResultViews& r = *results_;
    if (!currentPrompter()) return;
    if (r.scaleClicks < 1) {
        // Asked at the first call alone. Cancel returns before the scale or the counter is
        // touched.
        if (currentPrompter()->message({programTitle(),
                                        QStringLiteral("Initiate Molvane smacMO Scaling Interface Protocol?"),
                                        MsgIcon::None, MsgButtons::OkCancel, 0}) != answer::Ok)
            return;
        State.AnimationScale = 1;
        State.AutoFit = false;
    }
    ++r.scaleClicks;
    if (r.scaleClicks < 3) {
        currentPrompter()->message(
            {programTitle(),
             QStringLiteral("Left Click on [OK] then Left Click on Scale Point #%1 on Bitmap.").arg(r.scaleClicks),
             MsgIcon::None, MsgButtons::Ok, 0});
        return;
    }
    // Reset before the distance is asked for, so that later clicks on the picture are no longer
    // stored as scale points.
    r.scaleClicks = 0;
    const QString unit = Case.DeckUnits == DeckUnitSystem::Metric ? QStringLiteral("(mm)") : QStringLiteral("(in)");
    const QString preset =
        Case.DeckUnits == DeckUnitSystem::Metric ? QStringLiteral("Millimeters") : QStringLiteral("Inches");
    const std::optional<QString> answer = currentPrompter()->input(
        {programTitle(), QStringLiteral("Measured Scene Distance ") + unit + QStringLiteral(" between Bitmap Points."),
         preset});
    // A cancelled input counts as 0, which leaves the scale unchanged.
    const double measured = answer ? Val(*answer) : 0;
    const VehicleShape shape = ShapeOf(Case, 1);
    // Front and rear distances are added as magnitudes, whatever their signs: 90 and -110 give
    // 200, or 200 x 25.4 = 5080 for a metric deck, the unit in which the distance is asked for.
    const double length =
        (std::fabs(shape.xf) + std::fabs(shape.xr)) * (Case.DeckUnits == DeckUnitSystem::Metric ? 25.4 : 1);
    // A distance of 0, no reference yet or no vehicle length: the scale stays.
    if (const auto s = BitmapScale(r.bitmapPoints[0], r.bitmapPoints[1], measured, r.scaleRef, length)) {
        State.AnimationScale = *s;
        // The fit value and its input field follow the new scale, so that they show what the
        // replay uses.
        results_->fit[0] = Quantity(*s);
        bindings().setBound(rin::FitScale, results_->fit[0]);
    }
    r.bitmapPoints = {};
    // Points and reference are spent; the reference is filled again as records are drawn.
    r.scaleRef = ScaleReference{};
    PlayAnimation();
}

// Index 1 loads a project file and the other button saves one. Both go through the same
// AnimationFit, filled from the present state: saving writes it out, loading replaces its values.
void frmSMAC::Command11_Click(int index) {
    ResultViews& r = *results_;
    const QString file = Dialog({index == 1, SasDialogTitle, SasDialogFilter, SasExtension});
    if (!file.isEmpty()) {
        dialogFileName_ = file;  // a Cancel leaves the name the next deck's header gives
        AnimationFit fit{State.AnimationScale, State.ViewCentreX,     State.InterfaceShiftX,
                         State.ViewCentreY,    State.InterfaceShiftY, State.ViewRotation};
        const SasOutcome done = index == 1 ? LoadSasFile(file, fit) : SaveSasFile(file, fit);
        if (!done.message.isEmpty()) tell(done.message, int(MsgIcon::Information));
        // The fields and the state change only after a successful load, so a failed one leaves the
        // present fit in force.
        if (done.ok && index == 1) {
            // The order must match that of results_->fit and of the rin indices from FitScale on,
            // because k serves for both.
            const double values[6] = {fit.scale, fit.panH, fit.shiftH, fit.panV, fit.shiftV, fit.rotation};
            for (int k = 0; k < 6; ++k) {
                r.fit[std::size_t(k)] = Quantity(values[k]);
                bindings().setBound(rin::FitScale + k, r.fit[std::size_t(k)]);
            }
            // Called once all six values are stored, as it reads them together.
            applyFit();
        }
    }
    // Either flag makes the next pass use the hand-placed origin: the first directly, the second
    // when the replay callback turns it into PositioningStarted. This part also runs after a save
    // or a Cancel.
    if (Case.LmTransferDeck)
        State.PositioningStarted = true;
    else
        State.PositionOnNextPass = true;
    PlayAnimation();
}

}  // namespace molvane::smac
