#pragma once
// Time sources, injectable so animations, stopwatches and captures can be tested.

#include <QtCore/QDateTime>

namespace molvane {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock, in double precision: never jumps back, no wrap.
    virtual double monotonicSeconds() const = 0;
    // Local date and time of day.
    virtual QDateTime now() const = 0;
};

}  // namespace molvane
