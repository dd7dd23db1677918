#include "calculators/yaw/yaw_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::yaw {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double DegPerRad = 180 / Pi;

bool Finite(double v) { return std::isfinite(v); }

// The formula lines are written in the configured length unit: ft, ft/s and g in
// ft/s^2, or m, m/s and g in m/s^2, so every number in them is the one computed with.
double FormulaLengthScale(const Settings& s) { return s.on(opt::Imperial) ? 1.0 : 12 * 2.54 / 100; }

QString Short(double v, const Settings& s) { return TrimmedNumberText(v, s); }

}  // namespace

double CurveSpeed::arcAngle() const { return halfAngle > 0 ? halfAngle * 2 * DegPerRad : 180.0; }

double CurveRadiusOf(double radius, double chord, double middleOrdinate) {
    if (chord > 0 && middleOrdinate > 0 && chord >= middleOrdinate)
        return chord * chord / (8 * middleOrdinate) + middleOrdinate / 2;
    return radius;
}

std::optional<CurveSpeed> SolveCurve(double radius, double chord, double middleOrdinate, double mu,
                                     double superelevation, double track, double gravity,
                                     bool refuseMiddleOrdinateAboveRadius) {
    CurveSpeed c;
    c.radius = CurveRadiusOf(radius, chord, middleOrdinate);
    if (!Finite(c.radius) || !(c.radius > 0)) return std::nullopt;
    if (refuseMiddleOrdinateAboveRadius && middleOrdinate > c.radius) return std::nullopt;
    c.pathRadius = c.radius - track / 2;
    const double friction = mu + superelevation;
    if (!Finite(c.pathRadius) || !(c.pathRadius > 0) || !Finite(friction) || !(friction > 0)) return std::nullopt;
    c.speed = std::sqrt(friction * c.pathRadius * gravity);
    if (!Finite(c.speed) || !(c.speed > 0)) return std::nullopt;
    if (chord > 0) {
        const double sine = chord / 2 / c.pathRadius;
        if (1 - sine * sine > 0) c.halfAngle = std::asin(sine);
    }
    // Without a chord (or with one as long as the path's diameter) the curve is taken
    // as a half circle of the path radius, the radius every other quantity uses.
    c.arcLength = c.halfAngle > 0 ? c.pathRadius * c.halfAngle * 2 : Pi * c.pathRadius;
    c.time = c.arcLength / c.speed;
    if (!Finite(c.arcLength) || !Finite(c.time)) return std::nullopt;
    return c;
}

YawResult SolveCriticalSpeed(const YawCase& c, const Settings& s) {
    YawResult r;
    // An empty form says nothing: nothing is missing from it yet.
    if (rule::NothingTyped({&c.radius, &c.chord, &c.middleOrdinate, &c.mu, &c.superelevation, &c.track})) return r;
    const bool haveCurve = c.radius.given() || (c.chord.given() && c.middleOrdinate.given());
    if (c.mu.blank()) r.notes.push_back({&c.mu, QStringLiteral("Missing")});
    if (!haveCurve) {
        if (c.chord.given() && c.middleOrdinate.blank())
            r.notes.push_back({&c.middleOrdinate, QStringLiteral("Missing")});
        else if (c.middleOrdinate.given() && c.chord.blank())
            r.notes.push_back({&c.chord, QStringLiteral("Missing")});
        else
            r.notes.push_back({&c.radius, QStringLiteral("Missing")});
    }
    if (c.mu.blank() || !haveCurve) return r;
    if (c.radius.given() && (c.chord.given() || c.middleOrdinate.given())) {
        r.conflict = true;
        r.notes.push_back({&c.radius, QStringLiteral("Radius or Chord and Middle Ordinate, not both")});
        return r;
    }
    // Sizes: a curve, a chord, a middle ordinate of 0 or below, a friction or a track
    // below 0 (the superelevation is a grade: either sign).
    rule::AboveZero(r.notes, c.radius);
    rule::AboveZero(r.notes, c.chord);
    rule::AboveZero(r.notes, c.middleOrdinate);
    rule::NotBelowZero(r.notes, c.mu);
    rule::NotBelowZero(r.notes, c.track);
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    const double C = c.chord.or0(), M = c.middleOrdinate.or0(), f = c.mu.or0(), e = c.superelevation.or0();
    const double T = c.track.or0();
    const auto curve = SolveCurve(c.radius.or0(), C, M, f, e, T, s.Gravity);
    if (!curve) {
        r.status = SolveStatus::NoSolution;
        const double R = CurveRadiusOf(c.radius.or0(), C, M);
        if (!(R > 0)) {
            if (c.radius.given())
                r.notes.push_back({&c.radius, QStringLiteral("Must be above 0")});
            else
                // The pair gives none (a middle ordinate longer than its chord): both say so.
                for (const Quantity* q : {&c.chord, &c.middleOrdinate})
                    r.notes.push_back({q, QStringLiteral("Chord and Middle Ordinate give no curve")});
        } else if (!(R - T / 2 > 0)) {
            r.notes.push_back({&c.track, QStringLiteral("Wider than the curve")});
        } else if (!(f + e > 0)) {
            // A bank falling away from the centre is what leaves no grip, where it is typed.
            r.notes.push_back(
                {e < 0 ? &c.superelevation : &c.mu, QStringLiteral("Mu + Superelevation must be above 0")});
        } else {
            // Every input can be held, but the speed, arc or time they give cannot: the
            // largest of them is too large.
            const Quantity* largest = std::fabs(e) > f ? &c.superelevation : &c.mu;
            if (R > std::max(f, std::fabs(e))) largest = c.radius.given() ? &c.radius : &c.chord;
            r.notes.push_back({largest, QStringLiteral("Out of range")});
        }
        return r;
    }
    const CurveSpeed& v = *curve;
    r.status = SolveStatus::Solved;
    r.chord = C;
    r.middleOrdinate = M;
    r.track = T;
    if (T != 0) r.adjustedRadius = v.pathRadius;
    r.radius = v.radius;
    r.arcAngle = v.arcAngle();
    r.mu = f;
    r.superelevation = e;
    r.friction = f + e;
    r.time = v.time;
    r.arcLength = v.arcLength;
    r.speed = v.speed;

    const double k = FormulaLengthScale(s);
    const QString g = Short(s.Gravity * k, s);
    const QString Rt = Short(v.radius * k, s), Tt = Short(T * k, s);
    const QString Mt = Short(f, s), Et = Short(e, s), St = Short(f + e, s);
    r.formula[0] = QStringLiteral("V = SQR((Radius - track / 2) * (f + e) * g)");
    r.formula[1] = "V = SQR((" + Rt + "-" + Tt + "/2)*(" + Mt + "+(" + Et + "))*" + g + ")";
    r.formula[2] = Short(v.speed * k, s) + " = SQR((" + Rt + "-" + Short(Val(Tt) / 2, s) + ")*(" + St + ")*" + g + ")";
    r.formula[3] = FmtSpeedPrimary(v.speed, s).text;
    return r;
}

QString CurveMessage(const YawResult& r) {
    return r.conflict ? QStringLiteral("Delete Radius or Chord/Middle Ord.") : QStringLiteral("or");
}

}  // namespace molvane::yaw
