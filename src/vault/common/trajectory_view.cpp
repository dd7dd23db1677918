/*
 * Shows a trajectory on one of two pictures in a window and draws it over several timer frames.
 * draw() plans the plot, prepares the picture and starts the runner; each frame then advances
 * next_ by perFrame_ steps until the path is complete, and the finish callback adds what follows
 * it. finishNow() does the remaining work at once from the same state, which is how a second curve
 * can be added before the first has been fully drawn.
 */
#include "vault/common/trajectory_view.h"

#include "core/anim_state.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "forms/animation_runner.h"
#include "forms/calculator_picture.h"
#include "forms/form.h"
#include "forms/picture_box.h"

namespace molvane::vault {

TrajectoryView::TrajectoryView(Form& window) : QObject(&window), window_(window) {
    pictures_[0] = new PictureBox(&window);
    pictures_[0]->setMinimumSize(600, 380);
    pictures_[1] = new PictureBox(&window);
    for (PictureBox* p : pictures_) p->hide();
    runner_ = new AnimationRunner(&window);
    runner_->setInterval(16);
    // Returns true while steps remain. The callback runs only after the last step, and clearing it
    // keeps it from running twice.
    runner_->setFrame([this](double, int) {
        if (!inUse() || !plot_.drawable()) return false;
        next_ = DrawTrajectorySteps(*inUse(), plot_, next_, next_ + perFrame_, colour_);
        if (next_ < plot_.steps) return true;
        if (finish_) finish_(*inUse(), plot_);
        finish_ = nullptr;
        return false;
    });
}

TrajectoryView::~TrajectoryView() = default;

bool TrajectoryView::visible() const {
    return (pictures_[0] && pictures_[0]->isVisible()) || (pictures_[1] && pictures_[1]->isVisible());
}

void TrajectoryView::setActions(const PictureActions& actions) {
    for (PictureBox* p : pictures_) ConnectPictureActions(*p, *this, actions);
    // The picture is looked up when the key arrives, so the key goes to whichever one is in use
    // then.
    keys_ = [this, actions](int ascii) { return PictureKeyPress(inUse(), actions, ascii); };
}

// Until setActions has been called there is no handler, and keys are reported as not handled.
bool TrajectoryView::keyPress(int ascii) { return keys_ && keys_(ascii); }

void TrajectoryView::hide() {
    runner_->stop();
    for (PictureBox* p : pictures_) p->hide();
}

bool TrajectoryView::drawing() const { return runner_->state() == AnimState::Running; }

void TrajectoryView::draw(const TrajectoryCase& c, Rgb colour,
                          std::function<void(Surface&, const TrajectoryPlot&)> finish, bool keep) {
    if (GraphMode <= 0) {
        hide();
        return;
    }
    // An added curve waits for the one before it; a new drawing drops the old one.
    if (keep) {
        // Must come before plot_, colour_ and finish_ are replaced below, since the rest of the
        // earlier curve is drawn from them.
        finishNow();
    } else {
        runner_->stop();
        finish_ = nullptr;
        // Marks the dropped path as fully drawn, so finishNow() finds nothing left to do.
        next_ = plot_.steps;
    }
    PictureBox* pic = inUse();
    picture(PictureIndex ? 0 : 1)->hide();
    if (PictureIndex == 1) {
        // The layout is settled before the cover rectangle is read, and again after showing, so
        // that the plot is fitted to the picture's final size.
        window_.settleLayout();
        pic->setGeometry(window_.coverRect());
    }
    pic->show();
    pic->raise();
    window_.settleLayout();
    if (!keep) {
        pic->SetAutoRedraw(true);
        ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
        pic->Cls();
        plot_ = PlanTrajectory(c, pic->Width(), pic->Height());
        DrawTrajectoryFrame(*pic, plot_, graphicsPalette().GraphPalette);
    } else {
        // An added curve keeps the scale and the base line of the drawing before it.
        const TrajectoryPlot before = plot_;
        plot_ = PlanTrajectory(c, pic->Width(), pic->Height());
        // The new curve keeps its own flight time and highest point, while everything that places
        // it on the picture is copied. W and steps go together because timeOfStep divides by the
        // one and ends on the other.
        if (before.drawable() && plot_.flightTime > 0) {
            plot_.scale = before.scale;
            plot_.base = before.base;
            plot_.W = before.W;
            plot_.H = before.H;
            plot_.steps = before.steps;
        }
    }
    colour_ = colour;
    finish_ = std::move(finish);
    next_ = 0;
    perFrame_ = StepsPerFrame(plot_);
    if (!plot_.drawable()) return;  // a scale of 0: nothing more, no files
    // With no path to animate, the callback runs straight away; this is the case of a slide
    // without a flight.
    if (plot_.steps == 0) {
        if (finish_) finish_(*pic, plot_);
        finish_ = nullptr;
        return;
    }
    runner_->start();
}

void TrajectoryView::finishNow() {
    // Returns only if both the steps and the callback are done, as a path can be complete with its
    // callback still waiting.
    if (!finish_ && next_ >= plot_.steps) return;
    runner_->stop();
    if (PictureBox* pic = inUse(); pic && plot_.drawable()) {
        next_ = DrawTrajectorySteps(*pic, plot_, next_, plot_.steps, colour_);
        if (finish_) finish_(*pic, plot_);
    }
    // Cleared even when nothing could be drawn, in which case the callback is dropped without
    // being run.
    finish_ = nullptr;
}

}  // namespace molvane::vault

#include "moc_trajectory_view.cpp"
