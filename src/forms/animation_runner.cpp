/*
 * Turns timer ticks into frame calls and keeps the animation clock those frames are given. The
 * clock is the time since start() less pausedTotal_, which resume() feeds with pauses and
 * endHold() with holds. A run ends in stop(), reached when the frame returns false or throws, at
 * the frame limit, or when the window unloads, closes or hides.
 */
#include "forms/animation_runner.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "core/anim_state.h"
#include "core/handler_failure.h"
#include "forms/form.h"
#include "forms/runs_hold.h"
#include "platform/process.h"

namespace molvane {

AnimationRunner::AnimationRunner(QWidget* window) : QObject(window), window_(window) {
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    if (auto* form = qobject_cast<Form*>(window)) {
        connect(form, &Form::unloaded, this, [this] { stop(); });
    } else if (window) {
        window->installEventFilter(this);
    }
}

AnimationRunner::~AnimationRunner() { timer_.stop(); }

double AnimationRunner::now() const { return HighResSeconds(); }

double AnimationRunner::elapsedSeconds() const {
    // A paused or held run reads a frozen end time. Started at 10, paused at 12 and resumed at 15,
    // a run reads 16 - 10 - 3 = 3 seconds at 16.
    const double until = state_ == AnimState::Paused ? pausedAt_ : heldSince_ ? *heldSince_ : now();
    return until - startedAt_ - pausedTotal_;
}

void AnimationRunner::endHold() {
    if (!heldSince_) return;
    // The time the hold stood counts as a pause: up to now while it stands, else up to
    // its end.
    const double until = RunsHold::held() ? now() : std::max(*heldSince_, RunsHold::releasedAt());
    pausedTotal_ += until - *heldSince_;
    heldSince_.reset();
}

void AnimationRunner::setState(AnimState s) {
    if (s == state_) return;
    state_ = s;
    emit stateChanged(s);
}

void AnimationRunner::start() {
    if (!window_ || !frame_) return;
    if (auto* form = qobject_cast<Form*>(window_.data()); form && form->isUnloaded()) return;
    frames_ = 0;
    startedAt_ = runningSince_ = now();
    pausedTotal_ = 0;
    heldSince_.reset();
    setState(AnimState::Running);
    timer_.start();
}

void AnimationRunner::pause() {
    if (state_ != AnimState::Running) return;
    // Must come before pausedAt_ is taken: the hold is booked up to now, and resume() then adds
    // only the time after it.
    endHold();
    pausedAt_ = now();
    timer_.stop();
    setState(AnimState::Paused);
}

void AnimationRunner::resume() {
    if (state_ != AnimState::Paused) return;
    runningSince_ = now();
    pausedTotal_ += runningSince_ - pausedAt_;
    setState(AnimState::Running);
    timer_.start();
}

void AnimationRunner::stop() {
    timer_.stop();
    setState(AnimState::Finished);
}

void AnimationRunner::tick() {
    if (state_ != AnimState::Running || inFrame_) return;
    if (RunsHold::held()) {
        // With a pause from 4 to 8 and a hold from 5, counting starts at 8, because resume() has
        // already booked the time before.
        if (!heldSince_) heldSince_ = std::max(RunsHold::heldSince(), runningSince_);
        return;
    }
    endHold();
    if (!window_ || !frame_) {
        stop();
        return;
    }
    // A frame that runs an event loop can bring in another tick; the flag turns it away.
    inFrame_ = true;
    bool more = false;
    try {
        more = frame_(elapsedSeconds(), frames_);
    } catch (...) {
        ReportHandlerFailure();
        more = false;
    }
    inFrame_ = false;
    ++frames_;
    // The frame may have paused or stopped the animation itself.
    if (state_ == AnimState::Running && (!more || frames_ >= maxFrames_)) stop();
}

bool AnimationRunner::eventFilter(QObject* watched, QEvent* e) {
    if (watched == window_ && (e->type() == QEvent::Close || e->type() == QEvent::Hide)) stop();
    return QObject::eventFilter(watched, e);
}

}  // namespace molvane

#include "moc_animation_runner.cpp"
