#include "momentum/core/momentum_results.h"

#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"

namespace molvane::momentum {

namespace {

// -1 for 0, as the side rule takes it: a PDOF of exactly 0 folds to -180.
double SideSign(double x) { return x > 0 ? 1.0 : -1.0; }

// sqrt(|a^2 + b^2 - 2ab cos(angle)|): the third side of a triangle.
double ThirdSide(double a, double b, double angleDegrees) {
    return std::sqrt(std::fabs(a * a + b * b - 2 * a * b * CosDeg(angleDegrees)));
}

// The angle in degrees whose cosine is r, through the shared arc cosine; none when
// |r| is 1 or more or r is not a number.
std::optional<double> AngleOfCosine(double r) {
    if (!(std::fabs(r) < 1)) return std::nullopt;
    const auto a = ArcCos(r);
    if (!a) return std::nullopt;
    return 180 - *a * DegPerRad();
}

}  // namespace

DeltaVComponents ComponentsOf(double deltaV, double pdof, const PdofConvention& convention) {
    return {convention.componentSign * SinDeg(pdof) * deltaV, convention.componentSign * CosDeg(pdof) * deltaV};
}

UnitImpulse ComputeUnitImpulse(const UnitImpulseInput& in, const PdofConvention& convention) {
    UnitImpulse out;
    out.pdof = in.startPdof;
    if (!(in.w > 0)) return out;
    out.computed = true;

    const double deltaV = ThirdSide(in.v, in.s, in.headingChange);
    const double deltaM = ThirdSide(in.v * in.w, in.s * in.ws, in.headingChange);
    if (std::isfinite(deltaV)) out.deltaV = deltaV;
    if (std::isfinite(deltaM)) out.deltaM = deltaM;
    out.impulse = out.deltaM / in.gravity;
    if (!std::isfinite(out.impulse)) out.impulse = 0;

    // The exit vehicle carries more forward momentum than the unit brought in: the
    // force pointed forwards, and the angles fold to the far side.
    const bool forward = in.s * in.ws * CosDeg(in.forwardAngle) > in.v * in.w;
    auto fold = [forward](double angle) { return forward ? (180 - std::fabs(angle)) * SideSign(angle) : angle; };

    bool foldPdof = true;
    if (out.deltaM != 0) {
        // Cross-check: the angle of the velocity triangle at the impact speed.
        double c = in.startPdof;
        if (in.v != 0 && out.deltaV != 0) {
            const double r = (in.v * in.v + out.deltaV * out.deltaV - in.s * in.s) / (2 * out.deltaV * in.v);
            if (const auto angle = AngleOfCosine(r)) c = *angle;
        }
        out.crossCheck = fold(in.crossCheckSign * c);

        const double x = in.s * in.ws * SinDeg(in.lateralAngle) / out.deltaM;
        if (!(1 - x * x > 0)) {
            out.pdof = -180;  // purely lateral: no arcsine, and no fold
            foldPdof = false;
        } else {
            out.pdof = std::atan(x / std::sqrt(1 - x * x)) * DegPerRad();
        }
    }
    if (foldPdof) out.pdof = fold(out.pdof);
    const DeltaVComponents d = ComponentsOf(out.deltaV, out.pdof, convention);
    out.lateral = d.lateral;
    out.longitudinal = d.longitudinal;
    return out;
}

ImpulseResult ImpulseAndPdof(const ImpulseInput& in, const Settings& s, const PdofConvention& convention) {
    ImpulseResult out;
    UnitImpulseInput u1;
    u1.v = in.v1;
    u1.w = in.w1;
    u1.s = in.s3;
    u1.ws = in.w3;
    u1.headingChange = in.x3 - 360;  // unit 1 travels along 0 degrees
    u1.lateralAngle = in.x3;
    u1.forwardAngle = in.x3;
    u1.startPdof = 0;
    u1.crossCheckSign = 1;
    u1.gravity = in.gravity;

    UnitImpulseInput u2;
    u2.v = in.v2;
    u2.w = in.w2;
    u2.s = in.s4;
    u2.ws = in.w4;
    u2.headingChange = in.x4 - (in.approachAngle2 + 180);
    u2.lateralAngle = in.solverApproachAngle2 - in.x4;
    u2.forwardAngle = std::fabs(in.solverApproachAngle2 - 180 - in.x4);
    u2.startPdof = -180;
    u2.crossCheckSign = -1;
    u2.gravity = in.gravity;

    // The shown PDOF is cut to the display precision; the components follow it and
    // the cross-check agrees when both angles give the same text.
    auto finish = [&s, &convention](UnitImpulse& u) {
        double pdof = u.pdof, check = u.crossCheck;
        const QString pdofText = FormatDecimals(pdof, s);
        u.crossCheckAgrees = pdofText == FormatDecimals(check, s);
        const DeltaVComponents d = ComponentsOf(u.deltaV, pdof, convention);
        u.lateral = d.lateral;
        u.longitudinal = d.longitudinal;
    };

    out.unit1 = ComputeUnitImpulse(u1, convention);
    if (!out.unit1.computed) {
        out.unit2.pdof = -180;
        return out;  // nothing is shown for either unit
    }
    out.pdofAngle1 = out.unit1.pdof + in.offset;
    out.unit2 = ComputeUnitImpulse(u2, convention);
    finish(out.unit1);
    if (out.unit2.computed) finish(out.unit2);
    return out;
}

EnergyResult EnergyAndRestitution(const EnergyInput& in) {
    EnergyResult out;
    auto fail = [&out] {
        out.failed = true;
        return out;
    };

    if (!in.inlineEbs) {
        out.approachAngleDifference = std::fabs(in.approachAngle1 - in.approachAngle2);
        out.exitAngleDifference = std::fabs(in.exitAngle1 - in.exitAngle2);
    }

    // Sector between the pre-impact headings; no wrap-around.
    double h1 = in.approachAngle1 - 180, h2 = in.approachAngle2 - 180;
    if (h1 < 0) h1 += 360;
    if (h2 < 0) h2 += 360;
    auto once = [](double x) {
        if (x < 0) x += 360;
        if (x >= 360) x -= 360;
        return x;
    };
    const double x3 = once(in.exitAngle1), x4 = once(in.exitAngle2);
    if (std::fabs(h1 - h2) != out.approachAngleDifference) h1 += 360;
    const double lo = std::min(h1, h2), hi = std::max(h1, h2);
    out.exitOutsideApproachSector = x3 < lo || x3 > hi || x4 < lo || x4 > hi;

    out.closingSpeed = ThirdSide(in.v1, in.v2, out.approachAngleDifference);
    out.separationSpeed = ThirdSide(in.d1, in.d2, out.exitAngleDifference);
    out.momentumBefore =
        ThirdSide(std::fabs(in.w1 * in.v1), std::fabs(in.w2 * in.v2), 180 - out.approachAngleDifference);
    out.momentumAfter = ThirdSide(std::fabs(in.we1 * in.d1), std::fabs(in.we2 * in.d2), 180 - out.exitAngleDifference);
    const double g = in.gravity;
    out.energyBefore = in.v1 * in.v1 * (in.w1 / g) * 0.5 + in.v2 * in.v2 * (in.w2 / g) * 0.5;
    out.energyAfter = in.d1 * in.d1 * (in.we1 / g) * 0.5 + in.d2 * in.d2 * (in.we2 / g) * 0.5;
    out.energyLost = out.energyBefore - out.energyAfter;

    const bool notApplicable = in.inlineEbs && !in.hasKnownV2;
    // The square of the relative speed; rounding can leave a tiny negative where it
    // is 0, which is a loss of 0, not a failure.
    double relative2 = 0;
    if (!notApplicable) {
        relative2 = in.v1 * in.v1 + in.v2 * in.v2 - 2 * in.v1 * in.v2 * CosDeg(out.approachAngleDifference);
        if (relative2 < 0) relative2 = 0;
    }
    const double m1 = in.w1 / g, m2 = in.w2 / g;
    if (m2 + m1 == 0) return fail();
    out.largestLoss = relative2 * (m1 * 0.5 * m2) / (m2 + m1);

    for (double v : {out.closingSpeed, out.separationSpeed, out.momentumBefore, out.momentumAfter, out.energyBefore,
                     out.energyAfter, out.energyLost, out.largestLoss})
        if (!std::isfinite(v)) return fail();
    out.panelShown = true;

    if (notApplicable) {
        out.restitutionNotApplicable = true;
        return out;
    }
    if (out.closingSpeed == 0) return fail();
    out.restitutionBySpeeds = out.separationSpeed / out.closingSpeed;
    if (in.diagramExitVehicle > 2) return out;

    SineRatio r;
    r.SineRatioMagnitudes = {in.v1, in.v2, in.postImpact1, in.postImpact2};
    r.SineRatioOffsets = {in.approachAngle1 - 180, in.approachAngle2 - 180, in.exitAngleOf1, in.exitAngleOf2};
    r.SineRatioBase = 90 - in.pdofAngle1;
    const auto e = FourAngleSineRatio(r, in.offset);
    if (!e || !std::isfinite(*e)) return fail();
    out.restitutionAlongPdof = *e;
    return out;
}

}  // namespace molvane::momentum
