/*
 * Turns motion-analysis phases into 1-based tracks and steps vehicles 1 and 2 along them, one
 * point per period of 0.2 s. start copies the tracks and origins and resets the counters; step
 * then compares the caller's time with its clock, and place sums the advances and writes the
 * figure. One step counter serves both vehicles and runs to the longer track.
 */
#include "animation/stride/stride_replay.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::zs {

// In the default rounding mode halves go to the even number, so 0.5 counts as 0 and 0.6 as 1.
bool Track::moves() const { return std::isfinite(endValue) && std::nearbyint(endValue) != 0; }

Track TrackOf(const MotionAnalysisFile& file) {
    Track t;
    const int count = file.phaseCount ? std::clamp<int>(*file.phaseCount, 0, MaxMotionPhases) : 0;
    t.count = count;
    // Slot 0 stays unused so that a point's number is its index; values the file did not supply
    // remain 0.
    t.advance.assign(size_t(count) + 1, 0);
    t.lateral.assign(size_t(count) + 1, 0);
    t.rotation.assign(size_t(count) + 1, 0);
    for (int p = 1; p <= count && p <= int(file.phases.size()); ++p) {
        const MotionPhase& ph = file.phases[size_t(p - 1)];
        if (ph.valuesRead >= 3) t.advance[size_t(p)] = ph.values[2];
        if (ph.valuesRead >= 4) t.lateral[size_t(p)] = ph.values[3];
        if (ph.valuesRead >= 6) t.rotation[size_t(p)] = ph.values[5];
    }
    if (file.startSpeed) t.endValue = *file.startSpeed;
    return t;
}

void TrackReplay::start(const std::array<Track, 3>& tracks, const std::array<double, 3>& departureAngles,
                        const std::array<double, 3>& originX, const std::array<double, 3>& originY, double viewScale,
                        double now) {
    tracks_ = tracks;
    departure_ = departureAngles;
    originX_ = originX;
    originY_ = originY;
    scale_ = viewScale;
    clock_ = now;
    advanceSum_ = {};
    point_ = {};
    figures_ = {};
    limit_ = std::max(tracks[1].count, tracks[2].count);
    t_ = 0;
    periods_ = 0;
    finished_ = false;
}

void TrackReplay::place(int v) {
    Track& tr = tracks_[size_t(v)];
    int& p = point_[size_t(v)];
    if (p > tr.count) return;
    if (p < tr.count) {
        ++p;
        advanceSum_[size_t(v)] += tr.advance[size_t(p)];
    }
    const double lateral = tr.lateral[size_t(p)];
    if (p == 1) {
        direction_ = 0;
    } else if (p > 1) {
        // Advance is already relative to the previous point but lateral is a position, so only
        // lateral is differenced: advance 3 with lateral going from 1 to 4 gives 45 degrees.
        const double dx = tr.advance[size_t(p)], dy = lateral - tr.lateral[size_t(p - 1)];
        if (dx == 0 && dy != 0)
            direction_ = dy > 0 ? 90 : -90;
        else if (dx != 0)
            direction_ = std::atan(dy / dx) * DegPerRad();
    }
    ReplayFigure& f = figures_[size_t(v)];
    f.heading = tr.rotation[size_t(p)] + direction_ + departure_[size_t(v)];
    const double a = departure_[size_t(v)] / DegPerRad();
    const double x = advanceSum_[size_t(v)];
    f.x = originX_[size_t(v)] + scale_ * (x * std::cos(a) - lateral * std::sin(a));
    // Grid y falls as lateral grows, hence the minus sign.
    f.y = originY_[size_t(v)] - scale_ * (lateral * std::cos(a) + x * std::sin(a));
    f.placed = true;
}

bool TrackReplay::step(double now, bool* beep) {
    if (beep) *beep = false;
    if (finished_ || now < clock_ + 0.2) return false;
    // Fixed periods from the end of the previous wait.
    clock_ = now;
    ++periods_;
    for (ReplayFigure& f : figures_) f.placed = false;
    // This extra period places no figure: with tracks of 3 and 2 points, the fourth period beeps
    // and finishes.
    if (t_ == limit_ && beep) *beep = true;
    for (int v = 1; v <= 2; ++v)
        if (t_ < tracks_[size_t(v)].count && tracks_[size_t(v)].moves()) place(v);
    if (++t_ > limit_) finished_ = true;
    return true;
}

}  // namespace molvane::zs
