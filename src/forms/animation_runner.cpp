#include "forms/animation_runner.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include "core/anim_state.h"
#include "core/clock.h"
#include "core/handler_failure.h"
#include "forms/form.h"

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

double AnimationRunner::now() const {
    if (const auto& clock = currentClock()) return clock->monotonicSeconds();
    static QElapsedTimer fallback;
    if (!fallback.isValid()) fallback.start();
    return fallback.nsecsElapsed() / 1e9;
}

double AnimationRunner::elapsedSeconds() const {
    const double until = state_ == AnimState::Paused ? pausedAt_ : now();
    return until - startedAt_ - pausedTotal_;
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
    startedAt_ = now();
    pausedTotal_ = 0;
    setState(AnimState::Running);
    timer_.start();
}

void AnimationRunner::pause() {
    if (state_ != AnimState::Running) return;
    pausedAt_ = now();
    timer_.stop();
    setState(AnimState::Paused);
}

void AnimationRunner::resume() {
    if (state_ != AnimState::Paused) return;
    pausedTotal_ += now() - pausedAt_;
    setState(AnimState::Running);
    timer_.start();
}

void AnimationRunner::stop() {
    timer_.stop();
    setState(AnimState::Finished);
}

void AnimationRunner::tick() {
    if (state_ != AnimState::Running || inFrame_) return;
    if (!window_ || !frame_) {
        stop();
        return;
    }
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
