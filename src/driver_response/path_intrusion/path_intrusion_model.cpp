/*
 * Turns a typed case into a response-time estimate and a timeline that runs backwards from impact,
 * then into label texts. ComputeDriverResponse first derives the levels and the estimate, which
 * need no motion, then moves each party to the AOI and uses the difference of the two times to
 * place the start of the intrusion and the decision point. OutputTexts takes that result together
 * with the same case and settings, and RangeOf needs only the estimate in it. Missing values
 * travel as blank quantities through Sum and Finite, so one unknown blanks what depends on it and
 * not the whole result. ApproachFrom and the threshold functions stand apart from this path.
 */
#include "driver_response/path_intrusion/path_intrusion_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "statistics/range/range_file.h"

namespace molvane::pia {

using namespace duver3;

namespace {

// Seconds from the decision point to the start of the intrusion.
constexpr double DecisionLead = 1.3;

Quantity Finite(double v) { return FiniteOrBlank(v); }

// a op b where both are given and the result is finite.
Quantity Sum(const Quantity& a, const Quantity& b) {
    // Both are tested first because or0 reads a blank as 0, which would pass one operand off as
    // the sum.
    return a.given() && b.given() ? Finite(a.or0() + b.or0()) : Quantity();
}

}  // namespace

double ThresholdKept(const PathIntrusionCase& c) {
    // A chosen option is returned unchecked; the test against 0 applies to the typed value alone.
    if (!c.otherInForce) return c.threshold;
    if (c.thresholdOther.blank()) return 0;
    return c.thresholdOther.or0() > 0 ? c.thresholdOther.or0() : duver3::DefaultThreshold;
}

duver3::SightLine SightLineOf(const PathIntrusionCase& c) {
    return duver3::ComputeSightLine(ThresholdKept(c), c.headlightHeight.or0());
}

duver3::CaseLevels LevelsOf(const PathIntrusionCase& c) {
    CaseLevels l;
    l.anticipation = c.anticipation;
    l.driving = c.drivingOption == 1 ? 1 : 0;
    l.lighting = LightingLevel(c.lighting);
    l.eccentricity = ClampEccentricity(c.in(EccentricityInput).or0());
    l.experimentType = c.experimentType;
    l.roadType = c.roadType;
    l.stimuli = c.stimuli;
    l.topography = c.topography;
    l.transition = c.transition;
    // A blank speed counts as not moving, as does 0 or a negative one.
    l.moving = c.in(IntruderSpeed).or0() > 0 ? 1 : 0;
    l.turning = c.turning;
    return l;
}

QString IntruderStopsShort() { return QStringLiteral("The intruder stops short of the area of impact"); }

PathIntrusionResult ComputeDriverResponse(const PathIntrusionCase& c, Variant v, const Settings& s) {
    PathIntrusionResult r;
    r.levels = LevelsOf(c);
    // Any equation other than 1 selects the 2006 one. The levels must be filled before this call,
    // which reads them.
    r.estimate = EstimateResponse(r.levels, c.in(Adjustment).or0(), c.equation == 1 ? Equation::Sae : Equation::Drt2006,
                                  c.groups);
    const double N = r.estimate.mean;
    if (c.rangeByPercent) {
        r.rangeMs = 0.35 * N;
        // The mean is in milliseconds, so this factor is 0.35 / 1000: a mean of 1500 gives 525 ms
        // and 0.525 s.
        r.rangeSeconds = 0.00035 * N;
    } else {
        r.rangeMs = c.turning == 1 ? 437 : 382;
        r.rangeSeconds = c.turning == 1 ? 0.437 : 0.382;
    }

    const double g = s.Gravity;
    const double V = c.in(PrimarySpeed).or0(), f = c.in(PrimaryDeceleration).or0(), d = c.in(PrimaryDistance).or0();
    const double U = c.in(IntruderSpeed).or0(), a = c.in(IntruderAcceleration).or0(), e = c.in(IntruderDistance).or0(),
                 S = c.in(SightLineInput).or0();
    r.primary = MotionOver(V, f, d, g);
    // Without a speed or a factor the vehicle never reaches the AOI: its rows read "NA",
    // and its speed says why once anything is typed.
    if (r.primary.status == Motion::Undefined && V == 0 && !rule::NothingTyped(c.inputs))
        r.notes.push_back({&c.in(PrimarySpeed), rule::MustBeAboveZero()});
    if (r.primary.status == Motion::Stops) {
        // The vehicle would stop before the AOI: the motion and Data To Impact stay blank,
        // and its speed says what it takes to reach it.
        r.inconsistentPrimary = true;
        // A vehicle slowing at f * g covers V * V / (2 * f * g) before it stops; setting that
        // equal to d gives this speed. With f 0.5, g 32.2 and d 100 it is about 56.7 ft/s. The
        // note is built from the address of an input inside c, so read the notes while that case
        // object is still alive.
        r.notes.push_back({&c.in(PrimarySpeed), QStringLiteral("Stops short of the Distance: at least %1 is needed")
                                                    .arg(FmtSpeedPrimary(std::sqrt(2 * f * g * d), s).text.trimmed())});
        r.status = SolveStatus::NoSolution;
        // The estimate and range are already set here, so OutputTexts can still show them; the
        // rows and lastLookShown keep their defaults.
        return r;
    }
    // The intruder speeds up with a positive factor; one that slows to a stop before
    // the AOI never reaches it, and its factor says so.
    r.intruder = MotionOver(U, -a, e, g);
    // MotionOver takes a deceleration factor, hence the minus sign on a. Stopping short does not
    // end the calculation: the intruder's time stays blank, and what is derived from it becomes
    // blank in turn.
    if (r.intruder.status == Motion::Stops) r.notes.push_back({&c.in(IntruderAcceleration), IntruderStopsShort()});
    const Quantity pT = r.primary.reached() ? Quantity(r.primary.time) : Quantity();
    const Quantity iT = r.intruder.reached() ? Quantity(r.intruder.time) : Quantity();
    // Before its start point the vehicle is taken to run at V.
    const Quantity lead = pT.given() && iT.given() ? Finite(iT.or0() - pT.or0()) : Quantity();
    // The lead is how much longer the intruder needs than the vehicle needs for d. With V 60, d
    // 90, vehicle time 2 and intruder time 3, the lead is 1 s and the intrusion starts with the
    // vehicle 150 ft away; the decision point is then 1.3 * 60 = 78 ft further back, at 228.
    r.intrusionStart = lead.given() ? Finite(lead.or0() * V + d) : Quantity();
    r.decisionPoint = Sum(Finite(DecisionLead * V), r.intrusionStart);

    // The intruder's distances stand from its distance to the AOI, and the first
    // manoeuvre's from the vehicle's: one not typed (blank, or the zeros a new window
    // shows) forms no "0 ft" row from nothing.
    const bool anythingTyped = !rule::NothingTyped(c.inputs);
    const bool intruderPlaced = anythingTyped && c.in(IntruderDistance).given();
    const bool vehiclePlaced = anythingTyped && c.in(PrimaryDistance).given();
    ImpactRow& dp = r.rows[DecisionPointRow];
    dp.vehicle = dp.sightDistance = r.decisionPoint;
    if (intruderPlaced) dp.intruder = Finite(DecisionLead * U + e);
    // Row times count down to impact, so an earlier event has the larger time.
    dp.time = Sum(iT, DecisionLead);

    ImpactRow& st = r.rows[IntrusionStartRow];
    st.vehicle = st.sightDistance = r.intrusionStart;
    if (intruderPlaced) st.intruder = Finite(e);
    st.time = iT;

    if (r.intrusionStart.given()) {
        if (S > r.intrusionStart.or0())
            r.maxTimeBeforeResponse = lead;  // within the sight line from the start
        else if (V != 0)
            r.maxTimeBeforeResponse = Sum(Finite(S / V), pT.given() ? Quantity(-pT.or0()) : Quantity());
    }

    ImpactRow& mv = r.rows[ManeuverRow];
    if (vehiclePlaced) mv.vehicle = mv.sightDistance = Finite(d);
    if (lead.given()) {
        const double t = lead.or0();
        mv.intruder = Finite(a != 0 ? t * U + 0.5 * g * a * t * t : t * U);
    }
    mv.time = pT;

    // In this row the two party fields hold speeds, not distances, so it must be formatted
    // separately from the others.
    ImpactRow& im = r.rows[ImpactRowAt];
    im.vehicle = r.primary.reached() ? Quantity(r.primary.speedAtEnd) : Quantity();
    im.intruder = r.intruder.reached() ? Quantity(r.intruder.speedAtEnd) : Quantity();

    if (v == Variant::Side) {
        // Looking to the opposite side first costs a second more.
        const double L = c.lastLookSide == 2 ? 1 : 0;
        ImpactRow& ll = r.rows[LastLookRow];
        // With L at 0 the row equals the decision point. With L at 1, V 60 and a decision point of
        // 228 ft, it moves back to 288 ft, and an intruder time of 3 s becomes 5.3 s.
        ll.vehicle = ll.sightDistance = Sum(Finite(L * V), r.decisionPoint);
        if (intruderPlaced) ll.intruder = Finite((L + DecisionLead) * U + e);
        ll.time = Sum(iT, DecisionLead + L);
        r.lastLookShown = true;
    }
    // Solved means the vehicle did not stop short; single rows may still be blank.
    r.status = SolveStatus::Solved;
    return r;
}

QString SightTest(double distance, double sightLine) {
    // Equality is exact, with no tolerance. A sight line left empty arrives from OutputTexts as 0,
    // so any distance above 0 gives "No".
    if (distance < sightLine) return QStringLiteral("Yes");
    if (distance == sightLine) return QStringLiteral("Same");
    return QStringLiteral("No");
}

std::array<QString, OutputCount + 1> OutputTexts(const PathIntrusionResult& r, const PathIntrusionCase& c,
                                                 const Settings& s) {
    // Element 0 stays empty so that indices match the label numbers.
    std::array<QString, OutputCount + 1> t;
    const NumberFormat fmt = NumberFormat::From(s);
    const Estimate& e = r.estimate;
    const double N = e.mean;

    // Response times.
    t[1] = WholeMsText(N);
    t[2] = ShortSecondsText(N / 1000, fmt);
    t[3] = WholeMsText(r.rangeMs);
    t[4] = FixedSecondsText(r.rangeSeconds, fmt);
    t[7] = WholeMsText(N + r.rangeMs);
    t[8] = ShortSecondsText(N / 1000 + r.rangeSeconds, fmt);

    // Background data.
    t[9] = WholeMsText(e.sae);
    t[10] = FixedSecondsText(e.sae / 1000, fmt);
    t[11] = WholeMsText(e.drt2006);
    t[12] = ShortSecondsText(e.drt2006 / 1000, fmt);
    const int groupStart[3] = {13, 31, 43};
    // Each study takes two cells, reported then adjusted, and the group's two averages follow.
    // Eight studies from cell 13 fill 13 to 28 and their averages 29 and 30, so the next group can
    // start at 31. A changed study count needs new start cells, and the last group must end before
    // 53, where the impact grid begins.
    for (size_t g = 0; g < StudyGroups.size(); ++g) {
        int cell = groupStart[g];
        for (int k = 0; k < StudyGroups[g].count; ++k) {
            const size_t study = size_t(StudyGroups[g].first + k);
            t[size_t(cell++)] = WholeMsText(ReportedResponse[study]);
            t[size_t(cell++)] = WholeMsText(e.adjusted[study]);
        }
        t[size_t(cell++)] = WholeMsText(e.reportedAverage[g]);
        t[size_t(cell)] = WholeMsText(e.adjustedAverage[g]);
    }
    // Without a solution, the cells for the maximum time and the grid stay empty and do not read
    // "NA".
    if (!r.solved()) return t;

    // Maximum time before response.
    if (r.maxTimeBeforeResponse.given()) {
        t[6] = ShortSecondsText(r.maxTimeBeforeResponse.or0(), fmt);
        // The milliseconds follow the seconds text: if that comes back empty, both are left empty.
        t[5] = t[6].isEmpty() ? QString() : WholeMsText(r.maxTimeBeforeResponse.or0() * 1000);
    } else {
        t[5] = t[6] = QStringLiteral("NA");
    }

    // Data To Impact.
    const QString na = QStringLiteral("NA");
    const double S = c.in(SightLineInput).or0();
    const auto length = [&s, &na](const Quantity& q) { return q.given() ? FmtLengthFt(q.or0(), s).text.mid(1) : na; };
    const auto speed = [&s, &na](const Quantity& q) {
        return q.given() ? FmtSpeedPrimary(q.or0(), s).text.mid(1) : na;
    };
    const auto seconds = [fmt, &na](const Quantity& q) {
        const QString x = q.given() ? ShortSecondsText(q.or0(), fmt) : QString();
        // Here an empty text becomes "NA", unlike the maximum time above.
        return x.isEmpty() ? na : x;
    };
    for (int row = LastLookRow; row < ImpactRowAt; ++row) {
        // The front window's cells 53 to 56 stay empty, not "NA".
        if (row == LastLookRow && !r.lastLookShown) continue;
        const ImpactRow& x = r.rows[size_t(row)];
        // Four cells per row: the last look starts at 53, the decision point at 57, the intrusion
        // start at 61 and the manoeuvre at 65, ending at 68 just before the impact cells.
        const size_t cell = size_t(53 + 4 * row);
        t[cell] = length(x.vehicle);
        t[cell + 1] = length(x.intruder);
        t[cell + 2] = seconds(x.time);
        t[cell + 3] = x.sightDistance.given() ? SightTest(x.sightDistance.or0(), S) : na;
    }
    const ImpactRow& im = r.rows[ImpactRowAt];
    t[69] = speed(im.vehicle);
    t[70] = speed(im.intruder);
    t[71] = QStringLiteral("0.0 s");
    t[72] = QStringLiteral("Impact");
    return t;
}

rmc::RangeHandOver RangeOf(const PathIntrusionResult& r, Variant v) {
    rmc::RangeHandOver h;
    h.description =
        v == Variant::Front ? QStringLiteral("Path Intrusion Front") : QStringLiteral("Path Intrusion Side");
    h.significance = 0.05;
    h.values = r.estimate.rangeValues;
    // Taken from the list itself, so the count cannot disagree with the values handed over.
    h.count = int(h.values.size());
    return h;
}

const char* RangeFileName(Variant v) { return v == Variant::Front ? "PINF.RMC" : "PINS.RMC"; }

Approach ApproachFrom(double O, double L) {
    Approach a;
    // Written as negated comparisons so that a NaN also lands here.
    if (!(O > 0) || !(L > 0)) {
        a.distance = std::isfinite(L) ? L : 0;
        return a;
    }
    const double small = O < L ? O : L, large = O < L ? L : O;
    // Radius of the arc that starts along the longer side and ends displaced by the shorter one. O
    // 10 and L 30 give 1000 / 20 = 50; the sine of the turn is 30 / 50 = 0.6, the angle about
    // 36.87 degrees and the arc about 32.2 ft.
    a.radius = (O * O + L * L) / (2 * small);
    const double x = large / a.radius;
    const double degPerRad = 45 / std::atan(1.0);
    a.angle = x >= 1 ? 45 : std::atan(x / std::sqrt(1 - x * x)) * degPerRad;
    // Swapping O and L keeps the arc but shows the complement: O 30 and L 10 show about 53.13
    // degrees.
    a.shownAngle = O < L ? a.angle : 90 - a.angle;
    a.distance = 2 * a.radius * (4 * std::atan(1.0)) * a.angle / 360;
    // Squaring very large inputs can overflow; the result then falls back to the straight distance
    // with no arc.
    if (!std::isfinite(a.distance) || !std::isfinite(a.radius))
        return Approach{false, 0, 0, 0, std::isfinite(L) ? L : 0};
    a.arc = true;
    return a;
}

}  // namespace molvane::pia
