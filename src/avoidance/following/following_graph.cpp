#include "avoidance/following/following_graph.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace molvane::caf {

namespace {

// A read-out value: cut to the shown decimals, its short number text without a unit.
QString Plain(double v, const Settings& s) {
    if (!std::isfinite(v)) return QString();
    FormatDecimals(v, s);
    return NumberText(v).trimmed();
}
QString Length(double ft, const Settings& s) { return Plain(FmtLengthFt(ft, s).display, s); }
QString Speed(double fps, const Settings& s) { return Plain(FmtSpeedPrimary(fps, s).display, s); }

// The offset of an arc of radius Ra at a run `u` from where it begins; empty where it
// cannot be formed.
std::optional<double> ArcOffset(double Ra, double u) {
    const double a = Ra - std::sqrt(Ra * Ra - u * u);
    if (!std::isfinite(a)) return std::nullopt;
    return a;
}

}  // namespace

FollowingGraphProvider::FollowingGraphProvider(const FollowingValues& values, const FollowingResults& results,
                                               const Settings& s)
    : v_(values), r_(results), g_(s.Gravity), axis_(std::max(results.V1BrakeSpeedShown, values[V1SpeedInput])) {}

BandState FollowingGraphProvider::stateAt(double t, bool reaction) const {
    BandState st;
    const double g = g_;
    if (reaction) {
        const double rest = t - r_.SpeedMatchTime;
        st.v1ToGo = v_[V1SpeedInput] * rest + g * r_.V1Accel * rest * rest / 2 + r_.V1MaxDecelDistance + r_.SafeDistance;
        st.v1Speed = v_[V1SpeedInput] + g * r_.V1Accel * (r_.EventTime - t);
    } else {
        st.v1ToGo = r_.V1FinalSpeed * t + g * r_.V1MaxDecel * t * t / 2 + r_.SafeDistance;
        st.v1Speed = r_.V1BrakeStartSpeed - g * r_.V1MaxDecel * (r_.SpeedMatchTime - t);
    }
    st.v2ToGo = r_.V2FinalSpeed * t - g * r_.V2Accel * t * t / 2;
    st.v2Speed = r_.V2FinalSpeed - g * r_.V2Accel * t;
    return st;
}

LateralOffsets FollowingGraphProvider::lateralAt(double d) const {
    LateralOffsets o;
    const double Ra = r_.ArcRadius, M = v_[MinLateralInput], Xt = r_.TurnDistX, Xl = r_.LaneChangeDistX;
    o.turn = d > Xt ? std::optional<double>(0) : ArcOffset(Ra, Xt - d);
    if (d > Xl) {
        o.lane = 0;
    } else if (d > Xl / 2) {
        o.lane = ArcOffset(Ra, Xl - d);
    } else if (const std::optional<double> a = ArcOffset(Ra, d)) {
        o.lane = M - *a;
    }
    return o;
}

std::array<QString, 20> FollowingGraphProvider::captions() const {
    return {QStringLiteral("Deceleration      Time:"), QStringLiteral("Turn                 Time:"),
            QStringLiteral("Lane Change     Time:"),   QStringLiteral("Distance:"),
            QStringLiteral("Distance:"),               QStringLiteral("Distance:"),
            QStringLiteral("Distance:"),               QStringLiteral("Dist (Lat):"),
            QStringLiteral("Speed (Instant):"),        QStringLiteral("Dist (Lat):"),
            QStringLiteral("Dist (Lat):"),             QStringLiteral("Speed (Initial):"),
            QStringLiteral("Dist (Instant):"),         QStringLiteral("Dist (Instant):"),
            QStringLiteral("Dist (Instant):"),         QStringLiteral("Speed (Final):"),
            QStringLiteral("Time (Instant):"),         QStringLiteral("Time (Instant):"),
            QStringLiteral("Time (Instant):"),         QStringLiteral("General Data      D(f):")};
}

std::array<QString, 6> FollowingGraphProvider::letters() const {
    return {QStringLiteral("DECEL"), QStringLiteral("SPEED"),   QStringLiteral("TURN"),
            QStringLiteral("LATERAL"), QStringLiteral("LANECNG"), QStringLiteral("LATERAL")};
}

std::array<QString, 20> FollowingGraphProvider::fixedValues(const Settings& s) const {
    std::array<QString, 20> v;
    v[0] = Plain(r_.SpeedMatchTime, s);
    v[3] = Length(r_.V1SpeedMatchDistance, s);
    v[1] = Plain(r_.TurnArcTime, s);
    v[4] = Length(r_.TurnDistX, s);
    v[2] = Plain(r_.LaneChangeArcTime, s);
    v[5] = Length(r_.LaneChangeDistX, s);
    v[19] = Plain(v_[V1MaxDecelInput], s);
    v[6] = Length(r_.EventMaxDistance, s);
    v[10] = Length(v_[MinLateralInput], s);
    v[14] = Speed(r_.V1BrakeStartSpeed, s);
    v[18] = Speed(r_.V2FinalSpeed, s);
    return v;
}

void FollowingGraphProvider::liveValues(double t, const BandState& st, const LateralOffsets& o, const Settings& s,
                                        std::array<QString, 20>& v) const {
    v[7] = Speed(st.v1Speed, s);
    v[11] = Length(st.v1ToGo, s);
    v[15] = Plain(r_.EventTime - t, s);
    if (o.turn) v[8] = Length(*o.turn, s);
    if (o.lane) v[9] = Length(*o.lane, s);
    // Counts towards a manoeuvre start only once V1 has reached it.
    if (r_.TurnDistX - st.v1ToGo >= 0) v[12] = Length(r_.TurnDistX - st.v1ToGo, s);
    if (r_.LaneChangeDistX - st.v1ToGo >= 0) v[13] = Length(r_.LaneChangeDistX - st.v1ToGo, s);
    if (r_.TurnArcTime - t >= 0) v[16] = Plain(r_.TurnArcTime - t, s);
    if (r_.LaneChangeArcTime - t >= 0) v[17] = Plain(r_.LaneChangeArcTime - t, s);
}

}  // namespace molvane::caf
