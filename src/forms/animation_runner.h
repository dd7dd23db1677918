#pragma once
// Runs an animation frame by frame on a timer, timed on currentClock() so tests can
// drive it with a fake clock. Its state (running, paused, finished) is its own: each
// animation is paused and replayed through its own runner, never through shared state.
// It is bounded (a frame limit) and stops by itself when its window unloads, closes or
// is destroyed. While a RunsHold stands (an Open or Save asking) it draws no frame and
// its time stands still, as in a pause.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <functional>
#include <optional>

#include "core/anim_state.h"

class QWidget;

namespace molvane {

class AnimationRunner : public QObject {
    Q_OBJECT
public:
    // One frame: `seconds` of animation time (pauses excluded) and the frame number
    // from 0. Returns false when the animation has ended.
    using FrameFn = std::function<bool(double seconds, int frame)>;

    // `window` owns the runner; the runner stops when the window closes.
    explicit AnimationRunner(QWidget* window);
    ~AnimationRunner() override;

    void setFrame(FrameFn f) { frame_ = std::move(f); }
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds < 1 ? 1 : milliseconds); }
    // The bound on frames of one run (at least 1).
    void setMaxFrames(int frames) { maxFrames_ = frames < 1 ? 1 : frames; }

    void start();   // from the beginning
    void pause();   // running -> paused
    void resume();  // paused -> running
    void stop();    // -> finished
    // Runs one frame now (what a timer tick does); tests call it directly.
    void tick();

    AnimState state() const { return state_; }
    int frames() const { return frames_; }
    double elapsedSeconds() const;

signals:
    void stateChanged(molvane::AnimState state);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setState(AnimState s);
    double now() const;

    QPointer<QWidget> window_;
    QTimer timer_;
    FrameFn frame_;
    AnimState state_ = AnimState::Finished;
    int frames_ = 0, maxFrames_ = 100000;
    double startedAt_ = 0, pausedAt_ = 0, pausedTotal_ = 0;
    double runningSince_ = 0;          // when it last started or resumed
    std::optional<double> heldSince_;  // when a hold stopped the frames, while it stands
    void endHold();
    bool inFrame_ = false;
};

}  // namespace molvane
