#pragma once
// What the avoidance targets that draw the band graph share: how many marks its set-up
// would draw. Each kind of mark (distance ticks, tenths of a second, speed and lateral
// ticks) is drawn up to 100,000 times the same way, so a target draws the graph often
// only while the marks are few.

#include <algorithm>
#include <cmath>

#include "avoidance/common/band_graph.h"
#include "core/units.h"

namespace molvane::fuzz {

// The most marks of one kind the graph of `p` draws (infinite when not finite).
inline double BandGraphMarks(const BandGraphProvider& p, const Settings& s) {
    const double distanceTicks = FmtLengthFt(p.maxDistance(), s).display / 10;
    const double timeMarks = p.duration() * 10;
    const double speedTicks = 115.2191 * FmtSpeedPrimary(p.axisSpeed(), s).display / 1024.17;
    const double lateralTicks = 115.2191 * FmtLengthFt(p.lateral(), s).display / band::Span;
    double most = 0;
    for (double n : {distanceTicks, timeMarks, speedTicks, lateralTicks}) {
        if (!std::isfinite(n)) return HUGE_VAL;
        most = std::max(most, std::abs(n));
    }
    return most;
}

}  // namespace molvane::fuzz
