/*
 * Turns one finished computation into what the three-band graph draws and writes. Time and
 * distance are both counted backwards from the stop: t falls from reaction plus stopping time to
 * 0, and the distances are what is left to go. The constructor takes the results into plain
 * numbers. stateAt and steeringToGo map t to distances, lateralAt maps a distance to side offsets,
 * and readoutTime goes from distance back to time. Drawable is a separate test that the
 * constructor does not run, so it has to be asked first.
 */
#include "avoidance/turning/turning_graph.h"

#include <algorithm>
#include <cmath>

namespace molvane::cam {

// A missing result becomes 0 here, which can no longer be told from a real 0. Code that must leave
// a cell blank therefore tests the optionals kept in r_.
TurningGraphProvider::TurningGraphProvider(const TurningInputs& in, const TurningResults& r, double g) : r_(r), g_(g) {
    V_ = r.speed.value_or(0);
    Tr_ = in.reactionTime;
    Tb_ = r.stopTime.value_or(0);
    L_ = in.lateralDistance;
    Afy_ = in.lateralAccel;
    f_ = r.dragFactor;
    stop_ = r.stopDistance.value_or(0);
    turnTime_ = r.turn && r.turn->time ? *r.turn->time : 0;
    laneTime_ = r.laneChange && r.laneChange->time ? *r.laneChange->time : 0;
}

bool TurningGraphProvider::Drawable(const TurningInputs& in, const TurningResults& r) {
    // Written as !(x > 0) so that a NaN is refused along with 0 and negative values.
    if (!r.gatePassed || !r.speed || !(*r.speed > 0) || !r.stopDistance || !(*r.stopDistance > 0) || !r.stopTime ||
        !(*r.stopTime > 0))
        return false;
    const double Tr = in.reactionTime;
    return Tr >= 0 && std::isfinite(Tr + *r.stopTime) && std::isfinite(Tr * *r.speed + *r.stopDistance);
}

// With t counted to the stop, speed and distance grow from 0 as g*f*t and g*f*t*t/2. Beyond Tb_
// the braking part stays at its full value and the reaction adds distance at V_. With g*f = 16, V_
// = 40 and Tb_ = 2.5, t = 3.5 gives 50 + 40 = 90 to go.
BandState TurningGraphProvider::stateAt(double t, bool) const {
    BandState st;
    st.hasV2 = false;
    const bool reacting = Tb_ > 0 && t > Tb_;
    const double tb = reacting ? Tb_ : t;
    st.v1ToGo = g_ * f_ * tb * tb / 2;
    st.v1Speed = g_ * f_ * tb;
    if (reacting) {
        st.v1ToGo += (t - Tb_) * V_;
        st.v1Speed = V_;
    }
    return st;
}

// Held at V_ * Tb_ during the reaction: with V_ = 40 and Tb_ = 2.5, both t = 3.5 and t = 2.5 give
// 100.
double TurningGraphProvider::steeringToGo(double t) const { return V_ * (Tb_ > 0 ? std::min(t, Tb_) : t); }

// xs is the distance left, so TD - xs is how far the arc has run. An offset stays empty, not 0,
// when its arc cannot be formed.
LateralOffsets TurningGraphProvider::lateralAt(double xs) const {
    LateralOffsets o;
    if (!r_.turnRadius) return o;
    const double R = *r_.turnRadius;
    if (r_.turnDistanceX) {
        const double TD = *r_.turnDistanceX;
        o.turn = xs > TD ? std::optional<double>(0) : ArcOffset(R, TD - xs);
    }
    if (r_.laneChangeDistanceX) {
        const double LD = *r_.laneChangeDistanceX;
        if (xs > LD) {
            o.lane = 0;
        } else if (xs > LD / 2) {
            o.lane = ArcOffset(R, LD - xs);
        } else if (const std::optional<double> a = ArcOffset(R, xs)) {
            // The second arc mirrors the first, measured back from the end: at xs = 0 the full L_
            // is reached.
            o.lane = L_ - *a;
        }
    }
    return o;
}

BandGraphStyle TurningGraphProvider::style() const {
    BandGraphStyle st;
    st.steeringTraces = r_.maneuverResultsValid && r_.turnRadius && r_.turnDistanceX && r_.laneChangeDistanceX;
    st.closingMarks = false;
    st.brakeMarkerPalette = 10;
    st.timeReadout = true;
    st.lateralLinesFollow = false;
    st.turnColour = 12;  // light cyan
    st.laneColour = 11;  // light green
    return st;
}

// The inverse of stateAt in band 1: with g*f = 16, V_ = 40 and stop_ = 50, d = 90 splits into 50
// braking (2.5 s) and 40 reacting (1 s), so 3.5 s.
std::optional<double> TurningGraphProvider::readoutTime(double d, int band) const {
    if (!(V_ > 0)) return std::nullopt;
    if (band == 2 || band == 3) return d / V_;
    if (band != 1) return std::nullopt;
    // In the speed band: the braking part of the distance at f, the rest at V.
    const double braking = d > stop_ ? stop_ : d, reacting = d > stop_ ? d - stop_ : 0;
    const double gf = g_ * f_;
    if (braking < 0 || !(gf > 0)) return std::nullopt;
    const double t = std::sqrt(2 * gf * braking) / gf + reacting / V_;
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

// Caption slots are not numbered like the value slots throughout: the instant speed has caption 8,
// but liveValues writes it to slot 7.
BandTexts TurningGraphProvider::captions() const {
    BandTexts c;
    c[0] = QStringLiteral("Deceleration      Time:");
    c[1] = QStringLiteral("Swerve             Time:");
    c[2] = QStringLiteral("Swerve + Rtn    Time:");
    for (int i : {3, 4, 5, 6}) c[size_t(i)] = QStringLiteral("Distance:");
    for (int i : {7, 9, 10}) c[size_t(i)] = QStringLiteral("Dist (Lat):");
    c[8] = QStringLiteral("Speed (Instant):");
    c[11] = QStringLiteral("Speed (Initial):");
    for (int i : {12, 13, 14}) c[size_t(i)] = QStringLiteral("Dist (Instant):");
    c[15] = QStringLiteral("Speed (Final):");
    for (int i : {16, 17, 18}) c[size_t(i)] = QStringLiteral("Time (Instant):");
    c[19] = QStringLiteral("General:    D(f):");
    c[20] = QStringLiteral("L(a):");
    return c;
}

std::array<QString, 6> TurningGraphProvider::letters() const {
    return {QStringLiteral("DECEL"),   QStringLiteral("SPEED"),   QStringLiteral("TURN"),
            QStringLiteral("LATERAL"), QStringLiteral("LANECNG"), QStringLiteral("LATERAL")};
}

BandTexts TurningGraphProvider::fixedValues(const Settings& s) const {
    BandTexts v;
    v[0] = BandPanelNumber(Tb_ + Tr_, s);
    if (r_.turn && r_.turn->time) v[1] = BandPanelNumber(turnTime_, s);
    if (r_.laneChange && r_.laneChange->time) v[2] = BandPanelNumber(laneTime_, s);
    v[3] = BandPanelLength(stop_, s);
    if (r_.turnDistanceX) v[4] = BandPanelLength(*r_.turnDistanceX, s);
    if (r_.laneChangeDistanceX) v[5] = BandPanelLength(*r_.laneChangeDistanceX, s);
    v[20] = BandPanelNumber(Afy_, s);
    v[19] = BandPanelNumber(f_, s);
    // The general distance in the configured length unit like every other length.
    v[6] = BandPanelLength(stop_, s);
    v[10] = BandPanelLength(L_, s);
    v[14] = BandPanelSpeed(V_, s);
    v[18] = BandPanelSpeed(0, s);
    return v;
}

// Writes into the caller's array, and a slot whose condition fails keeps what it held. Before a
// manoeuvre begins its difference is below 0, so its slot is skipped.
void TurningGraphProvider::liveValues(double t, const BandState& st, const LateralOffsets& o, const Settings& s,
                                      BandTexts& v) const {
    const double D = st.v1ToGo;
    v[7] = BandPanelSpeed(st.v1Speed, s);
    v[11] = BandPanelLength(stop_ - D, s);
    if (r_.turnDistanceX && *r_.turnDistanceX - D >= 0) v[12] = BandPanelLength(*r_.turnDistanceX - D, s);
    if (r_.laneChangeDistanceX && *r_.laneChangeDistanceX - D >= 0)
        v[13] = BandPanelLength(*r_.laneChangeDistanceX - D, s);
    if (o.turn) v[8] = BandPanelLength(*o.turn, s);
    if (o.lane) v[9] = BandPanelLength(*o.lane, s);
    // Elapsed time, since t counts down: a run of 3.5 s at t = 2.5 shows 1.
    v[15] = BandPanelNumber(duration() - t, s);
    if (r_.turn && r_.turn->time && turnTime_ - t >= 0) v[16] = BandPanelNumber(turnTime_ - t, s);
    if (r_.laneChange && r_.laneChange->time && laneTime_ - t >= 0) v[17] = BandPanelNumber(laneTime_ - t, s);
}

}  // namespace molvane::cam
