#pragma once
// Runs long work in slices from the event loop, without a clock of its own: the
// window stays responsive because every slice returns to the event loop, and the
// work's pace is the pace of the computation. A slice reports whether more work
// follows, and may ask to wait (a pause) instead of running again at once.
//
// One run at a time: starting a run ends the one in progress without another call
// of its slice (a generation token makes a superseded run take no further step, even
// when it is started again from inside its own slice). The runner ends its run when
// it is destroyed, so a window that owns it ends the run by closing. While a RunsHold
// stands (an Open or Save asking) the run waits.

#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <cstdint>
#include <functional>

namespace molvane {

class SliceRunner : public QObject {
    Q_OBJECT
public:
    enum class Next { Done, More, Wait };
    using Slice = std::function<Next()>;

    explicit SliceRunner(QObject* parent = nullptr);

    // Ends a run in progress and starts `slice`; returns the new run's generation.
    std::uint64_t start(Slice slice);
    // Ends the run in progress (its slice is not called again).
    void stop();
    bool running() const { return bool(slice_); }
    std::uint64_t generation() const { return generation_; }
    // How long a waiting run sleeps before its slice is asked again.
    void setWaitInterval(int milliseconds) { waitMs_ = milliseconds < 1 ? 1 : milliseconds; }

private:
    void tick();

    QTimer timer_;
    Slice slice_;
    std::uint64_t generation_ = 0;
    int waitMs_ = 20;
};

}  // namespace molvane
