/*
 * Supplies the numbers and texts for a graph of a solved following manoeuvre. Time and distance
 * are both counted back from the end of the event, so each reaches 0 there. stateAt gives speeds
 * and remaining distances for a time left, lateralAt gives sideways offsets for a distance left,
 * and liveValues formats both into the same text set that fixedValues starts.
 */
#include "avoidance/following/following_graph.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"

namespace molvane::caf {

// Blank inputs count as 0. Since axis_ reads speed1_, the class must declare speed1_ before axis_:
// members initialise in declaration order, not in the order of this list.
FollowingGraphProvider::FollowingGraphProvider(const FollowingCase& c, const FollowingMotion& motion, const Settings& s)
    : r_(motion),
      speed1_(c.speed1.or0()),
      lateral_(c.minLateral.or0()),
      maxDecel_(std::abs(c.maxDecel1.or0())),
      g_(s.Gravity),
      axis_(std::max(motion.V1BrakeSpeedShown, speed1_)) {}

// Accelerations are held as multiples of g, hence the factor g in each term. The caller chooses
// the phase through reaction; t is not tested here.
BandState FollowingGraphProvider::stateAt(double t, bool reaction) const {
    BandState st;
    const double g = g_;
    if (reaction) {
        // Time left before braking starts, which is 0 when t equals SpeedMatchTime.
        const double rest = t - r_.SpeedMatchTime;
        st.v1ToGo = speed1_ * rest + g * r_.V1Accel * rest * rest / 2 + r_.V1MaxDecelDistance + r_.SafeDistance;
        st.v1Speed = speed1_ + g * r_.V1Accel * (r_.EventTime - t);
    } else {
        st.v1ToGo = r_.V1FinalSpeed * t + g * r_.V1MaxDecel * t * t / 2 + r_.SafeDistance;
        st.v1Speed = r_.V1BrakeStartSpeed - g * r_.V1MaxDecel * (r_.SpeedMatchTime - t);
    }
    // Works backwards from the final speed: with 50 ft/s at the end and g * V2Accel at 10 ft/s², t
    // = 2 gives 50 * 2 - 10 * 4 / 2 = 80 ft to go at 30 ft/s.
    st.v2ToGo = r_.V2FinalSpeed * t - g * r_.V2Accel * t * t / 2;
    st.v2Speed = r_.V2FinalSpeed - g * r_.V2Accel * t;
    return st;
}

// An offset stays empty when ArcOffset has no value, and liveValues then leaves its slot alone.
LateralOffsets FollowingGraphProvider::lateralAt(double d) const {
    LateralOffsets o;
    const double Ra = r_.ArcRadius, M = lateral_, Xt = r_.TurnDistX, Xl = r_.LaneChangeDistX;
    o.turn = d > Xt ? std::optional<double>(0) : ArcOffset(Ra, Xt - d);
    if (d > Xl) {
        o.lane = 0;
    } else if (d > Xl / 2) {
        // The lane change is two mirrored arcs: with Xl = 100 and M = 12, d = 75 gives
        // ArcOffset(Ra, 25) and d = 25 gives 12 minus that same offset.
        o.lane = ArcOffset(Ra, Xl - d);
    } else if (const std::optional<double> a = ArcOffset(Ra, d)) {
        o.lane = M - *a;
    }
    return o;
}

BandTexts FollowingGraphProvider::captions() const {
    return {QStringLiteral("Deceleration      Time:"),
            QStringLiteral("Turn                 Time:"),
            QStringLiteral("Lane Change     Time:"),
            QStringLiteral("Distance:"),
            QStringLiteral("Distance:"),
            QStringLiteral("Distance:"),
            QStringLiteral("Distance:"),
            QStringLiteral("Dist (Lat):"),
            QStringLiteral("Speed (Instant):"),
            QStringLiteral("Dist (Lat):"),
            QStringLiteral("Dist (Lat):"),
            QStringLiteral("Speed (Initial):"),
            QStringLiteral("Dist (Instant):"),
            QStringLiteral("Dist (Instant):"),
            QStringLiteral("Dist (Instant):"),
            QStringLiteral("Speed (Final):"),
            QStringLiteral("Time (Instant):"),
            QStringLiteral("Time (Instant):"),
            QStringLiteral("Time (Instant):"),
            QStringLiteral("General Data      D(f):")};
}

std::array<QString, 6> FollowingGraphProvider::letters() const {
    return {QStringLiteral("DECEL"),   QStringLiteral("SPEED"),   QStringLiteral("TURN"),
            QStringLiteral("LATERAL"), QStringLiteral("LANECNG"), QStringLiteral("LATERAL")};
}

// Fills only slots that liveValues never writes, so these texts survive each live update.
BandTexts FollowingGraphProvider::fixedValues(const Settings& s) const {
    BandTexts v;
    v[0] = BandPanelNumber(r_.SpeedMatchTime, s);
    v[3] = BandPanelLength(r_.V1SpeedMatchDistance, s);
    v[1] = BandPanelNumber(r_.TurnArcTime, s);
    v[4] = BandPanelLength(r_.TurnDistX, s);
    v[2] = BandPanelNumber(r_.LaneChangeArcTime, s);
    v[5] = BandPanelLength(r_.LaneChangeDistX, s);
    v[19] = BandPanelNumber(maxDecel_, s);
    v[6] = BandPanelLength(r_.EventMaxDistance, s);
    v[10] = BandPanelLength(lateral_, s);
    v[14] = BandPanelSpeed(r_.V1BrakeStartSpeed, s);
    v[18] = BandPanelSpeed(r_.V2FinalSpeed, s);
    return v;
}

void FollowingGraphProvider::liveValues(double t, const BandState& st, const LateralOffsets& o, const Settings& s,
                                        BandTexts& v) const {
    v[7] = BandPanelSpeed(st.v1Speed, s);
    v[11] = BandPanelLength(st.v1ToGo, s);
    v[15] = BandPanelNumber(r_.EventTime - t, s);
    if (o.turn) v[8] = BandPanelLength(*o.turn, s);
    if (o.lane) v[9] = BandPanelLength(*o.lane, s);
    // Counts towards a manoeuvre start only once V1 has reached it.
    if (r_.TurnDistX - st.v1ToGo >= 0) v[12] = BandPanelLength(r_.TurnDistX - st.v1ToGo, s);
    if (r_.LaneChangeDistX - st.v1ToGo >= 0) v[13] = BandPanelLength(r_.LaneChangeDistX - st.v1ToGo, s);
    // Before the turn starts the slot keeps its earlier text: with TurnArcTime 3, t = 5 writes
    // nothing and t = 2 writes 1.
    if (r_.TurnArcTime - t >= 0) v[16] = BandPanelNumber(r_.TurnArcTime - t, s);
    if (r_.LaneChangeArcTime - t >= 0) v[17] = BandPanelNumber(r_.LaneChangeArcTime - t, s);
}

}  // namespace molvane::caf
