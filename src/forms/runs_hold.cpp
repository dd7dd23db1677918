#include "forms/runs_hold.h"

#include <QtCore/QElapsedTimer>

#include "core/clock.h"

namespace molvane {

RunsHold::RunsHold() {
    if (holds_++ == 0) since_ = clockSeconds();
}

RunsHold::~RunsHold() {
    if (--holds_ == 0) released_ = clockSeconds();
}

double RunsHold::clockSeconds() {
    if (const auto& clock = currentClock()) return clock->monotonicSeconds();
    static QElapsedTimer fallback;
    if (!fallback.isValid()) fallback.start();
    return double(fallback.nsecsElapsed()) / 1e9;
}

}  // namespace molvane
