#pragma once
// Time sources, injectable so animations, stopwatches and captures can be tested.

#include <QtCore/QDateTime>
#include <memory>

namespace molvane {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock, in double precision: never jumps back, no wrap.
    virtual double monotonicSeconds() const = 0;
    // Local date and time of day.
    virtual QDateTime now() const = 0;
};

// The clock in force: that of the program context installed now (a test's own while its
// ScopedProgramContext lives). A file that uses only this service of the context
// includes this header, not the whole context.
std::shared_ptr<Clock>& currentClock();

}  // namespace molvane
