/*
 * Turns a typed lane-change case into a driver response time and then into the texts of the
 * window's labels. SolveLaneChange moves three study baselines to the case, averages them with the
 * chosen regression equation, and uses that time to place the first perception on the approach.
 * OutputTexts needs the same case and settings along with the result, because some labels show
 * inputs rather than computed values. Nothing is kept between calls, so the only order to respect
 * is solving before formatting.
 */
#include "driver_response/lane_change/lane_change_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::vcl {

using namespace duver3;

// Columns follow the VclFactor order, as do the StudyLevel rows and the level array in
// SolveLaneChange; a factor moved in one must move in all. A weight of 0 makes a factor count for
// nothing, whatever its level.
const std::array<double, VclFactorCount> FactorWeight{0, -91, 303, 13, 1, 340, 0, 254, 0, 375};
const std::array<std::array<double, VclFactorCount>, 3> StudyLevel{{
    {5, 1, 1, 5, 4, 1, 0, 1, 2, 3},
    {5, 1, 2, 16.5, 4, 2, 1, 1, 2, 3},
    {1, 2, 1, 20, 2, 1, 0, 1, 1, 2},
}};
const std::array<double, 3> StudyBaseMs{932, 1472, 588};

QString StopsShortOfTheIntrusion() { return QStringLiteral("The vehicle stops short of the intrusion point"); }

VclResult SolveLaneChange(const VclCase& c, const Settings& s) {
    VclResult r;
    const double adjustment = c.in(Adjustment).or0(), E = ClampEccentricity(c.in(EccentricityInput).or0());
    const double Dn = LightingLevel(c.lighting), L = c.lanes;
    const std::array<double, VclFactorCount> level{double(c.anticipation),
                                                   double(c.driving),
                                                   Dn,
                                                   E,
                                                   double(c.experimentType),
                                                   L,
                                                   double(c.roadType),
                                                   double(c.stimuli),
                                                   double(c.topography),
                                                   double(c.transition)};
    for (size_t k = 0; k < 3; ++k) {
        double b = StudyBaseMs[k] + adjustment;
        // With day lighting, one lane, a single stimulus and eccentricity 0, the second study
        // gives 1472 - 303 (lighting 1 against 2) - 214.5 (13 * 16.5) - 340 (one lane against two)
        // = 614.5 ms.
        for (size_t f = 0; f < VclFactorCount; ++f) b += FactorWeight[f] * (level[f] - StudyLevel[k][f]);
        r.baselines[k] = b;
    }
    r.mean = (r.baselines[0] + r.baselines[1] + r.baselines[2]) / 3;
    double squares = 0;
    for (double b : r.baselines) squares += (b - r.mean) * (b - r.mean);
    // The case and the adjustment shift all three baselines equally, so this stays about 130.2 ms
    // for every case.
    r.deviation = std::sqrt(squares / 2);
    r.sae = 331 * Dn + 254 * L + 14 * E + 199 + adjustment;
    r.drt2003 = 303 * Dn + 340 * L + 13 * E + 113 + adjustment;
    r.drt = c.equation == 1 ? r.sae : r.drt2003;
    const double N = (r.mean + r.drt) / 2;
    r.normal = N;
    r.rangeMs = 0.35 * N;
    // The seconds carry their own factor per millisecond, as the method gives it.
    r.rangeSeconds = 0.00035 * N;
    // 757.58 ms gives 757.58 + 265.15 = 1022.74 ms.
    r.p85Ms = N + 0.35 * N;
    r.p85Seconds = N / 1000 + 0.00035 * N;

    const double Vi = c.in(InitialSpeed).or0(), f = c.in(Deceleration).or0(), d = c.in(Distance).or0(),
                 S = c.in(SightLineInput).or0();
    ImpactData& im = r.impact;
    im.motion = MotionOver(Vi, f, d, s.Gravity);
    // The panel stays empty when the vehicle stops before the intrusion point, or has
    // neither a speed nor a factor to reach it: the input says why, once anything is
    // typed.
    if (im.motion.status == Motion::Stops)
        r.notes.push_back({&c.in(Distance), StopsShortOfTheIntrusion()});
    else if (!im.motion.reached() && c.in(InitialSpeed).given() && !rule::NothingTyped(c.inputs))
        r.notes.push_back({&c.in(InitialSpeed), rule::MustBeAboveZero()});
    // The response times are already in r, so leaving here blanks only the impact data.
    if (!im.motion.reached()) return r;
    const double t = im.motion.time;
    im.impactSpeed = FiniteOrBlank(im.motion.speedAtEnd);
    // A vehicle starting from 0 with a negative factor still reaches the point; the division by 0
    // then gives no finite time and the field goes blank.
    im.sightLineTime = FiniteOrBlank(S / Vi);
    // At 44 ft/s a response of 757.58 ms covers 33.33 ft, so with 30 ft left the perception lies
    // 63.33 ft before the intrusion point.
    im.perceptionDistance = FiniteOrBlank(N / 1000 * Vi + d);
    im.perceptionTime = FiniteOrBlank(N / 1000 + t);
    im.maneuverTime = FiniteOrBlank(t);
    return r;
}

std::array<QString, OutputCount + 1> OutputTexts(const VclResult& r, const VclCase& c, const Settings& s) {
    // Indexed by label number, so element 0 stays empty.
    std::array<QString, OutputCount + 1> t;
    const NumberFormat fmt = NumberFormat::From(s);
    const auto fixed = [fmt](double ms) { return FixedSecondsText(ms / 1000, fmt); };
    t[1] = WholeMsText(r.drt2003);
    t[2] = ShortSecondsText(r.drt2003 / 1000, fmt);
    t[21] = WholeMsText(r.sae);
    t[22] = fixed(r.sae);
    t[5] = WholeMsText(r.mean);
    t[6] = ShortSecondsText(r.mean / 1000, fmt);
    t[7] = WholeMsText(r.deviation);
    t[8] = fixed(r.deviation);
    t[9] = WholeMsText(r.normal);
    t[10] = fixed(r.normal);
    t[3] = WholeMsText(r.rangeMs);
    t[4] = FixedSecondsText(r.rangeSeconds, fmt);
    t[23] = WholeMsText(r.p85Ms);
    t[24] = FixedSecondsText(r.p85Seconds, fmt);

    // The Data To Impact panel stays empty when the vehicle stops short of the
    // intrusion point or no time can be given.
    const ImpactData& im = r.impact;
    if (!im.motion.reached()) return t;
    const auto length = [&s](double ft) { return FiniteShownText(FmtLengthFt(ft, s)).trimmed(); };
    const auto seconds = [fmt](const Quantity& q) { return q.given() ? FixedSecondsText(q.or0(), fmt) : QString(); };
    t[11] = length(c.in(SightLineInput).or0());
    t[12] = seconds(im.sightLineTime);
    if (im.perceptionDistance.given()) t[13] = length(im.perceptionDistance.or0());
    t[14] = seconds(im.perceptionTime);
    t[15] = length(c.in(Distance).or0());
    t[16] = seconds(im.maneuverTime);
    if (im.impactSpeed.given()) {
        t[17] = FiniteShownText(FmtSpeedPrimary(im.impactSpeed.or0(), s)).trimmed();
        t[18] = FiniteShownText(FmtSpeedSecondary(im.impactSpeed.or0(), s)).trimmed();
    }
    t[19] = QStringLiteral("0.") + length(0);
    t[20] = QStringLiteral("0.0 s");
    return t;
}

}  // namespace molvane::vcl
