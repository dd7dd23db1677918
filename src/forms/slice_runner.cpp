/*
 * Each timeout of a zero-delay single-shot timer makes one call of the slice, whose answer re-arms
 * the timer or ends the run.
 */
#include "forms/slice_runner.h"

#include "forms/runs_hold.h"

namespace molvane {

SliceRunner::SliceRunner(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

std::uint64_t SliceRunner::start(Slice slice) {
    stop();
    slice_ = std::move(slice);
    if (slice_) timer_.start(0);
    return generation_;
}

void SliceRunner::stop() {
    ++generation_;
    slice_ = nullptr;
    timer_.stop();
}

void SliceRunner::tick() {
    if (!slice_) return;
    if (RunsHold::held()) {
        timer_.start(waitMs_);
        return;
    }
    const std::uint64_t mine = generation_;
    // A copy: the slice may start or stop a run, which replaces slice_.
    const Slice slice = slice_;
    const Next next = slice();
    // Both start() and stop() raise generation_, so a change means slice_ and timer_ now belong to
    // a newer run or to none, and this tick must leave them alone.
    if (generation_ != mine) return;
    if (next == Next::Done) {
        slice_ = nullptr;
        ++generation_;
        return;
    }
    timer_.start(next == Next::Wait ? waitMs_ : 0);
}

}  // namespace molvane

#include "moc_slice_runner.cpp"
