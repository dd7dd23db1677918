/*
 * Plays a three-band graph on a picture and reads values back from it under the mouse. start()
 * takes a provider, prepares the picture, lets the BandGraph draw its fixed parts, places the
 * panels and hands frame() to the runner. On each tick frame() draws the moment given by the time
 * still left and copies the graph's texts into the value labels, until the duration has passed.
 * mouseMove() turns a position back into distance, speed or offset with the scales of the last
 * start(), so there is no read-out before a first run.
 */
#include "avoidance/common/avoidance_graph_view.h"

#include <algorithm>
#include <cmath>

#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/cursor_overlay.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "forms/replay_panel_controls.h"
#include "forms/twips.h"

namespace molvane {

namespace {
// One frame every 10 ms; the positions come from the clock, not from the count.
constexpr int FrameInterval = 10;
// Matches entries 1 to 6 of the line array that ReadBands fills.
constexpr int ReadoutLines = 6;
}  // namespace

AvoidanceGraphView::AvoidanceGraphView(QWidget* window, PictureBox* picture)
    : pic_(picture), runner_(std::make_unique<AnimationRunner>(window)) {
    runner_->setInterval(FrameInterval);
    for (int f = 0; f <= 6; ++f) {
        auto* frame = Frame1.add(f, new QFrame(picture));
        frame->setAutoFillBackground(true);
        // Mouse events over a panel pass through to the picture beneath it.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->hide();
    }
    Frame1(0)->setToolTip(QStringLiteral("Click on Graphics (Above) to Return"));
    for (int i = 1; i <= 37; ++i) Label3.add(i, new QLabel(Frame1(1)));
    for (int i = 0; i < BandGridCells; ++i) {
        Label5.add(i, new QLabel(Frame1(0)));
        Label6.add(i, new QLabel(Frame1(0)));
    }
    readout_ = std::make_unique<CursorOverlay>(picture, ReadoutLines);
}

// The frame callback holds this object, so the run ends before the members go.
AvoidanceGraphView::~AvoidanceGraphView() { runner_->stop(); }

// A paused run counts as running, which lets pauseOrReplay() tell a resume from a replay.
bool AvoidanceGraphView::running() const { return runner_->state() != AnimState::Finished; }

void AvoidanceGraphView::stop() { runner_->stop(); }

void AvoidanceGraphView::start(std::shared_ptr<const BandGraphProvider> provider, const int* cursorMode) {
    // Runs never nest: a run still going ends before the next begins.
    runner_->stop();
    // Ownership is shared for the whole run because the graph keeps a plain pointer to the
    // provider from Setup on.
    provider_ = std::move(provider);
    cursorMode_ = cursorMode;
    if (!provider_) return;
    pic_->SetAutoRedraw(false);
    pic_->Cls();
    pic_->SetAutoRedraw(true);
    ApplyGraphicsScheme(*pic_, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    pic_->Cls();
    // Setup must come before layoutPanels(): it fills graph_.values, which layoutPanels() copies
    // into the labels at its end.
    graph_.Setup(*pic_, *provider_, currentSettings(), graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    layoutPanels();
    readout_->setColour(graphicsPalette().GraphPalette[1]);
    hasRun_ = true;
    runner_->setFrame([this](double seconds, int) { return frame(seconds); });
    runner_->start();
}

bool AvoidanceGraphView::frame(double seconds) {
    const double duration = provider_->duration();
    // The graph counts down to the event: with a duration of 4 s, the tick at 1.5 s draws the
    // moment 2.5 s before it. A last tick that comes late gives a negative time, which
    // BandGraph::Frame takes as 0.
    graph_.Frame(*pic_, duration - seconds, currentSettings());
    showValues();
    pic_->update();
    if (seconds <= duration) return true;
    // Finish thins the pen for its dotted line and needs the configured width to put it back.
    graph_.Finish(*pic_, currentSettings(), currentSettings().CfgOpt[opt::LineWidth]);
    pic_->SetAutoRedraw(true);
    showValues();
    pic_->update();
    return false;
}

void AvoidanceGraphView::pauseOrReplay() {
    if (!running()) {
        // provider_ is passed as a copy, so start() can move it back into the same member.
        if (hasRun_ && provider_) start(provider_, cursorMode_);
        return;
    }
    if (runner_->state() == AnimState::Running)
        runner_->pause();
    else
        runner_->resume();
}

void AvoidanceGraphView::showValues() {
    for (int i = 0; i < BandGridCells; ++i) Label6(i)->setText(graph_.values[size_t(i)]);
}

void AvoidanceGraphView::layoutPanels() {
    const BandTexts captions = provider_->captions();
    // A text in caption 20 is the provider's sign that the general row holds two short pairs
    // instead of one.
    const bool split = !captions[20].isEmpty();
    const BandPanels p =
        BandPanelLayout(pic_->Width(), pic_->Height(), provider_->letters(), graphicsPalette().GraphPalette,
                        graphicsPalette().QbColorTable, split, provider_->style());
    const auto rect = [](const BandPanelRect& r) { return PanelRect{r.left, r.top, r.width, r.height}; };
    PanelPlaces places;
    for (int f = 0; f <= 6; ++f) places.frames[size_t(f)] = rect(p.frames[size_t(f)]);
    places.background = graphicsPalette().GraphPalette[0];
    std::array<ReplayPanelLabel, 38> letters;
    for (int i = 1; i <= 37; ++i) {
        const BandPanels::Letter& l = p.letters[size_t(i)];
        // A label without a letter gets -1 in place of a frame number.
        letters[size_t(i)] = {l.text, rect(l.at), l.colour, l.text.isEmpty() ? -1 : l.frame};
    }
    std::array<ReplayPanelLabel, BandGridCells> captionPlaces, valuePlaces;
    for (int i = 0; i < BandGridCells; ++i) {
        // The general row's second value exists only when the provider fills it.
        const int frame = i == 20 && !split ? -1 : 0;
        captionPlaces[size_t(i)] = {captions[size_t(i)], rect(p.captions[size_t(i)]), p.captionColours[size_t(i)],
                                    frame};
        valuePlaces[size_t(i)] = {QString(), rect(p.values[size_t(i)]), graphicsPalette().GraphPalette[9], frame};
    }
    places.letters = letters;
    places.captions = captionPlaces;
    places.values = valuePlaces;
    PlacePanelControls({Frame1, Label3, Label5, Label6}, places, pic_->Height(), pic_->font());
    showValues();
}

void AvoidanceGraphView::mouseMove(int button, double x, double y) {
    if (FreehandMove(*pic_, button, x, y)) return;
    // A null cursorMode_ means there is no switch to ask, so it does not hold the read-out back.
    if (!hasRun_ || graphicsPalette().EnhancedGraphics > 0 || (cursorMode_ && *cursorMode_ >= 1)) return;
    BandReadCase rc;
    rc.maxDistance = provider_->maxDistance();
    rc.readoutSpeed = provider_->readoutSpeed();
    rc.lateral = provider_->lateral();
    // These are the scales the bands were drawn with, so the read-out lines up with the drawing.
    rc.sx = graph_.scaleX();
    rc.sy = graph_.scaleY();
    rc.lateralLinesFollow = provider_->style().lateralLinesFollow;
    const LabelSizes sizes = readout_->sizes();
    const BandReadout r =
        ReadBands(x, y, pic_->Width(), rc, sizes.height, sizes.width, sizes.speedWidth, currentSettings());
    readout_->setColour(graphicsPalette().GraphPalette[1]);
    const QString empty;
    QString time;
    // The pointer has three cases: an empty text when the style has no time read-out, null to
    // leave the label alone, or the new time.
    const QString* timeText = &empty;
    if (provider_->style().timeReadout) {
        // A time that cannot be formed leaves the label as it stands.
        const std::optional<double> t = provider_->readoutTime(r.toGo, r.band);
        timeText = nullptr;
        if (t && std::isfinite(*t)) {
            double shown = *t;
            time = FmtSeconds(shown, currentSettings()).text;
            timeText = &time;
        }
    }
    readout_->setTexts(timeText, r.distance, r.valueSet ? &r.value : nullptr);
    readout_->moveLabels(r.left, r.spacerTop, r.distanceTop, r.valueLeft, r.valueTop);
    for (int i = 1; i <= ReadoutLines; ++i) {
        const auto& l = r.line[size_t(i)];
        // A line comes as x1, y1, x2, y2 in twips. Its ends may be in either order, and a hair
        // line has no thickness of its own, so the smaller ends give the corner and the size is at
        // least one pixel.
        const QRect px(TwipsToPixels(std::min(l[0], l[2])), TwipsToPixels(std::min(l[1], l[3])),
                       std::max(1, TwipsToPixels(std::abs(l[2] - l[0]))),
                       std::max(1, TwipsToPixels(std::abs(l[3] - l[1]))));
        readout_->setLine(i, px, r.inside);
    }
    if (r.inside)
        readout_->showLabels();
    else
        readout_->hide();
}

}  // namespace molvane
