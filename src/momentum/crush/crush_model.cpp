/*
 * Works out a two-vehicle CRASH3 collision from crush damage and turns the results into display
 * text. Category defaults and a completed length prepare each vehicle; ComputeCrash3 then goes
 * from stiffness and crush profile to energy, delta-V, impulse, rotation, closing speed and
 * restitution, and FormatCrash3 renders that result with the same input. Separate helpers derive
 * stiffness from a staged test, search for the test speed that balances a collision force, propose
 * COLM angles and average crush depths. No state is kept between calls: the functions work on the
 * structures passed in and one constant table. A quantity that cannot be formed is mostly carried
 * as an empty optional, so later steps test for presence before using it.
 */
#include "momentum/crush/crush_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/solver_support.h"
#include "core/units.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/core/velocity_change.h"

namespace molvane::crush {

namespace {

std::optional<double> IfFinite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// The square root when it can be formed.
std::optional<double> Root(double v) {
    if (!std::isfinite(v) || v < 0) return std::nullopt;
    return std::sqrt(v);
}

// ---- Category table ----

struct CategoryRow {
    // The initialisers below are positional, so the order of these members is part of the table.
    // The yawRadius column is used as a squared radius of gyration, not as a length.
    double weight, yawRadius, cgToFront, cgToRear, wheelbase, cgToFrontAxle, width, track;
    double frontA, frontB, rearA, rearB, sideA, sideB;
};

// Row 0 is an empty filler so that a category number indexes its row directly. Rows 8 and 9 hold
// stiffness values but zero dimensions and weight, so applying them clears those fields of the
// vehicle.
constexpr std::array<CategoryRow, CategoryCount + 1> CategoryRows{{
    {},
    {2208, 2006, 76, 83.8, 93.2, 45.1, 60.8, 51.1, 302, 47, 366, 38, 77, 37},
    {3053, 2951, 83.3, 91.6, 96.4, 46.3, 67.2, 54.6, 259, 43, 391, 41, 140, 67},
    {3547, 3324, 89.8, 106.4, 106.8, 51.3, 72.6, 58.9, 317, 56, 410, 44, 173, 57},
    {4247, 3741, 98.8, 114, 113.9, 54.7, 77, 61.8, 356, 34, 357, 13, 143, 50},
    {4865, 4040, 101.8, 121.9, 121.1, 58.1, 79.8, 63.7, 325, 37, 297, 70, 177, 47},
    {5309, 4229, 104.2, 125.5, 125.2, 60.1, 79.8, 63.7, 325, 37, 297, 70, 177, 47},
    {4300, 3713, 75.6, 107, 117, 48.5, 79, 67.6, 383, 126, 300, 55, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 480, 50, 346, 25, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 373, 38, 0, 0, 0, 0},
    {4000, 4024, 84, 96, 120, 54, 78, 60, 0.0001, 0.0001, 0.0001, 0.0001, 0.0001, 0.0001},
    {1000000, 0, 50, 50, 100, 50, 100, 100, 0.0000001, 0.0000001, 0.0000001, 0.0000001, 0.0000001, 0.0000001},
}};

}  // namespace

// The surface must be set before this call because it picks the stiffness pair; no surface falls
// through to the front values. The vehicle length is not touched, so a nonzero length still
// overrides the table's cgToRear in CompleteLength.
bool ApplyCategoryDefaults(CrushVehicleData& v) {
    // Cleared before the range test, so an unknown category also drops an earlier multiplier
    // although nothing else changes.
    v.energyMultiplier = 0;
    if (v.category < 1 || v.category > CategoryCount) return false;
    const CategoryRow& r = CategoryRows[std::size_t(v.category)];
    v.weight = r.weight;
    v.yawRadius = r.yawRadius;
    v.cgToFront = r.cgToFront;
    v.cgToRear = r.cgToRear;
    v.wheelbase = r.wheelbase;
    v.cgToFrontAxle = r.cgToFrontAxle;
    v.vehicleWidth = r.width;
    v.frontTrack = v.rearTrack = r.track;
    if (v.surface == SurfaceRear) {
        v.stiffnessA = r.rearA;
        v.stiffnessB = r.rearB;
    } else if (v.surface == SurfaceRight || v.surface == SurfaceLeft) {
        v.stiffnessA = r.sideA;
        v.stiffnessB = r.sideB;
    } else {
        v.stiffnessA = r.frontA;
        v.stiffnessB = r.frontB;
    }
    if (v.category == 10) v.damageWidth = 78;
    if (v.category == 11) v.tireRadiusFront = v.tireRadiusRear = v.tireWidthFront = v.tireWidthRear = 0.0000001;
    return true;
}

// The result is negative when the length is shorter than the front distance; only a non-finite
// result becomes 0.
double RearDistance(double vehicleLength, double cgToFront) {
    const double rear = vehicleLength - cgToFront;
    return std::isfinite(rear) ? rear : 0;
}

void CompleteLength(CrushVehicleData& v) {
    // A nonzero length wins and the rear distance follows from it. Only with length 0 and a
    // positive rear distance does it work the other way: 76 in front and 83.8 behind give a length
    // of 159.8. ComputeCrash3 reads the length and not cgToRear, so a vehicle known only by its
    // rear distance has to pass through here first.
    if (v.vehicleLength != 0 || !(v.cgToRear > 0)) {
        v.cgToRear = RearDistance(v.vehicleLength, v.cgToFront);
    } else {
        const double length = v.cgToRear + v.cgToFront;
        v.vehicleLength = std::isfinite(length) ? length : 0;
    }
}

// ---- Test stiffness ----

TestStiffness ComputeTestStiffness(const CrushTestData& t, double gravity) {
    TestStiffness out;
    if (!t.complete()) return out;
    // Set ahead of the arithmetic so that the early return below reports a failed calculation,
    // which differs from the default status returned for incomplete input.
    out.status = TestStiffnessStatus::NotFormed;
    // Speeds come in per foot and crush in inches, hence the factors of 12. With bo 5, speed 35,
    // crush 18, weight 3000, width 60 and gravity 32.2: b0 is 60, b1 is (420 - 60) / 18 = 20, the
    // divisor is 23184, so a is about 155.3, b about 51.8 and g about 232.9.
    const double b0 = t.bo * 12;
    const double b1 = (t.speed * 12 - b0) / t.averageCrush;
    const double divisor = gravity * 12 * t.damageWidth;
    const double a = t.weight * b0 * b1 / divisor;
    const double b = t.weight * b1 * b1 / divisor;
    const double g = a * a / (2 * b);
    // A test speed equal to bo gives b1 = 0, and then g is 0 / 0; the finite test catches that
    // case as well as zero crush, width or gravity.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(g) || b == 0) return out;
    out = TestStiffness{TestStiffnessStatus::Computed, b0, b1, a, b, g};
    return out;
}

std::optional<double> StiffnessG(double a, double b) {
    // Written as negated comparisons so that NaN is refused together with zero and negative
    // values. An empty result here later blocks the energy and the peak force of the vehicle.
    if (!(a > 0) || !(b > 0)) return std::nullopt;
    return IfFinite(a * a / (2 * b));
}

// ---- Damaged surface and the PDOF limit rule ----

InterceptAngle DeriveInterceptAngle(int surface, double pdof, double previousAngle, int previousSideSign) {
    // The angle is measured from the perpendicular of the damaged surface, so a square hit gives
    // 0: PDOF 90 on the right side and -90 on the left both do. Without a surface the previous
    // angle and sign are handed back unchanged.
    const double p = pdof;
    switch (surface) {
        case SurfaceFront:
            return {p, 1, std::fabs(p) <= 45};
        case SurfaceRear:
            return {momentum::RearSurfacePdof(p), -1, std::fabs(p) >= 135};
        case SurfaceRight:
            return {p - 90, 1, p > 45 && p < 135};
        case SurfaceLeft:
            return {p + 90, -1, p >= -135 && p <= -45};
        default:
            return {previousAngle, previousSideSign, false};
    }
}

PdofLimit CheckPdofLimit(int surface, double pdof, double energyMultiplier, double previousCautionAngle) {
    PdofLimit out;
    const double p = pdof;
    // Within the limit the previous caution angle survives, and the multiplier further down is
    // computed from that kept value. Beyond the limit it is replaced by the deviation from a
    // square hit: rear at PDOF 120, right at 30 and left at -30 each give 60.
    out.cautionInterceptAngle = previousCautionAngle;
    switch (surface) {
        case SurfaceFront:
            // The limit tests are negated range checks, so a NaN PDOF counts as beyond the limit.
            out.beyondLimit = !(std::fabs(p) <= 45);
            if (out.beyondLimit) out.cautionInterceptAngle = p;
            break;
        case SurfaceRear:
            out.beyondLimit = !(std::fabs(p) >= 135);
            if (out.beyondLimit) out.cautionInterceptAngle = 180 - std::fabs(p);
            break;
        case SurfaceRight:
            out.beyondLimit = !(p >= 45 && p <= 135);
            if (out.beyondLimit) out.cautionInterceptAngle = std::fabs(90 - p);
            break;
        case SurfaceLeft:
            out.beyondLimit = !(p >= -135 && p <= -45);
            if (out.beyondLimit) out.cautionInterceptAngle = std::fabs(-90 - p);
            break;
        default:
            break;  // no surface: nothing to test, nothing to ask
    }
    out.computedMultiplier = PdofEnergyMultiplier(out.cautionInterceptAngle);
    // A multiplier above 0 means the question has been answered, so the caution stays hidden even
    // though beyondLimit remains true.
    out.showCaution = out.beyondLimit && !(energyMultiplier > 0);
    return out;
}

double MultiplierForChoice(MultiplierChoice choice, double cautionInterceptAngle) {
    switch (choice) {
        case MultiplierChoice::UseTwo:
            return 2;
        case MultiplierChoice::UseComputed:
            return PdofEnergyMultiplier(cautionInterceptAngle);
        case MultiplierChoice::Input:
        // Neither choice supplies a number here. The 0 counts as no multiplier in CheckPdofLimit,
        // so the caution can show again until a positive one is stored.
        case MultiplierChoice::ReenterPdof:
            return 0;
    }
    // Reached only by a value that matches none of the enumerators.
    return 0;
}

PdofCautionTexts PdofCautionMessage(double pdof, const PdofLimit& limit, const Settings& s) {
    PdofCautionTexts t;
    t.angleLine = QStringLiteral("A PDOF of") + NumberText(pdof) + QStringLiteral(" results in an INTERCEPT angle of") +
                  NumberText(limit.cautionInterceptAngle) + QStringLiteral(" Degrees");
    // A local copy, because FormatDecimals cuts its argument to the display precision and the
    // limit is const.
    double m = limit.computedMultiplier;
    t.multiplierLine = QStringLiteral("The COMPUTED multiplier is ") + FormatDecimals(m, s);
    return t;
}

// ---- CRASH3 ----

namespace {

// The centroid of damage relative to the centre of gravity (X forward, Y to the
// right), by the damaged surface; none when the centroid could not be formed.
struct CgOffset {
    double x = 0, y = 0;
};
// The two coordinates swap roles with the surface: codX runs inward from the damaged face and codY
// along it. The value across is codY shifted so that the middle of the damage width is 0, plus the
// offset: width 60, codY 40 and offset 5 give 15.
std::optional<CgOffset> CentroidFromCg(const CrushVehicleData& d, double cgToRear, const CrushProfileResult& p) {
    // No surface yields a zero offset rather than an empty one, so the moment arm becomes 0. The
    // range test relies on the four surface constants being consecutive, with front the lowest and
    // left the highest.
    if (d.surface < SurfaceFront || d.surface > SurfaceLeft) return CgOffset{};
    if (!p.codX || !p.codY) return std::nullopt;
    const double across = -d.damageWidth / 2 + *p.codY + d.damageOffset;
    switch (d.surface) {
        case SurfaceFront:
            return CgOffset{d.cgToFront - *p.codX, across};
        case SurfaceRear:
            return CgOffset{-cgToRear + *p.codX, across};
        case SurfaceRight:
            return CgOffset{across, d.vehicleWidth / 2 - *p.codX};
        default:
            return CgOffset{across, -d.vehicleWidth / 2 + *p.codX};
    }
}

// k^2 of a rectangle with the CG distances a, b and the width: (4 a b + W^2) / 12.
double RectangleGyration(double a, double b, double width) {
    // The difference of squares equals 4ab. For a = 76, b = 83.8 and width 60.8 that is 25475.2;
    // adding 3696.64 and dividing by 12 gives about 2431.
    const double inner = (a + b) * (a + b) - (a - b) * (a - b);
    // Distances of opposite sign make the product negative, and NaN fails the test too; both end
    // as 0, which the later steps treat as no usable gyration.
    if (!(inner >= 0)) return 0;
    const double k2 = (inner + width * width) / 12;
    return std::isfinite(k2) ? k2 : 0;
}

}  // namespace

Crash3Result ComputeCrash3(const Crash3Input& in) {
    Crash3Result r;
    const double g = in.gravity;
    // Any value other than 2 selects vehicle 1. Vehicles are stored at indexes 1 and 2, and the
    // current one decides only whether the solution goes on; both are always evaluated.
    const int current = in.currentVehicle == 2 ? 2 : 1;

    // Each vehicle from its own current data: stiffness, surface, limit rule, profile.
    for (int v = 1; v <= 2; ++v) {
        const CrushVehicleData& d = in.vehicles[std::size_t(v)];
        Crash3Vehicle& out = r.vehicles[std::size_t(v)];
        out.stiffnessG = StiffnessG(d.stiffnessA, d.stiffnessB);
        out.intercept = DeriveInterceptAngle(d.surface, d.pdof, d.interceptAngle, d.sideSign);
        out.limit = CheckPdofLimit(d.surface, d.pdof, d.energyMultiplier, d.interceptAngle);
        CrushProfileInput p;
        p.crush = d.crush;
        p.pointCount = CountCrushPoints(d.crush.depths, int(in.method));
        p.damageWidth = d.damageWidth;
        p.method = in.method;
        p.stiffnessA = d.stiffnessA;
        p.stiffnessB = d.stiffnessB;
        // The profile is run even without valid stiffness because its centroid and area are shown
        // regardless. The energy it returns is accepted further down only when stiffnessG exists.
        p.stiffnessG = out.stiffnessG.value_or(0);
        p.codComputed = d.codComputed;
        p.codX = d.codX;
        p.codY = d.codY;
        p.energyMultiplier = d.energyMultiplier;
        p.interceptAngle = out.intercept.angle;
        p.weight = d.weight;
        p.gravity = g;
        out.profile = ComputeCrushProfile(p);
        out.energyMultiplier = out.profile.multiplier;
        // A weight below 0 is no vehicle: none of its results is formed, not even the
        // ones that do not need the weight, so nothing plausible but wrong shows.
        out.weightOutOfRange = !(d.weight >= 0);
        // The barrier speed inside the profile has to be cleared as well, since the profile was
        // computed before the weight was judged. Weight 0 passes this test and stands for a
        // vehicle not entered yet.
        if (out.weightOutOfRange) {
            out.profile.barrierSpeed.reset();
        } else if (out.stiffnessG && out.profile.energyFormed) {
            out.energy = out.profile.energy;
            out.barrierSpeed = out.profile.barrierSpeed;
        }
        out.cgToRear = RearDistance(d.vehicleLength, d.cgToFront);
    }
    // Missing stiffness is reported ahead of a bad weight when both apply. Returning here leaves
    // intercept, limit and profile filled for both vehicles, which FormatCrash3 uses for its
    // cells. A fault in the other vehicle does not stop the run; its dependent results just stay
    // empty.
    if (!r.vehicles[std::size_t(current)].stiffnessG) {
        r.status = Crash3Status::NoStiffness;
        return r;
    }
    if (r.vehicles[std::size_t(current)].weightOutOfRange) {
        r.status = Crash3Status::WeightOutOfRange;
        return r;
    }
    r.status = Crash3Status::Solved;

    for (int v = 1; v <= 2; ++v) {
        const CrushVehicleData& d = in.vehicles[std::size_t(v)];
        Crash3Vehicle& out = r.vehicles[std::size_t(v)];
        // A nonzero yawRadius is taken as k^2 directly; only 0 asks for the rectangle estimate
        // from the vehicle's outline.
        out.gyrationSquared =
            d.yawRadius != 0 ? d.yawRadius : RectangleGyration(d.cgToFront, out.cgToRear, d.vehicleWidth);
        if (const auto at = CentroidFromCg(d, out.cgToRear, out.profile))
            out.momentArm = IfFinite(at->y * CosDeg(d.pdof) - at->x * SinDeg(d.pdof));
        if (out.momentArm) {
            const double k2 = out.gyrationSquared;
            const double denominator = *out.momentArm * *out.momentArm + k2;
            // Gamma is the share of the mass that acts at the centroid of damage. With k^2 = 2000
            // and an arm of 20 it is 2000 / 2400, about 0.83; an arm of 0 gives 1. The zero test
            // covers a vehicle with neither arm nor gyration.
            if (denominator != 0) out.gamma = IfFinite(k2 / denominator);
        }
        // Weight 0 leaves the mass empty instead of 0, which keeps the later divisions by mass
        // from being reached.
        if (d.weight > 0) out.mass = IfFinite(d.weight / g);
        if (out.energy && out.gamma && out.mass)
            out.effectiveBarrierSpeed = Root(2 * *out.energy * *out.gamma / *out.mass);
        if (out.stiffnessG && out.profile.averageDepth && !out.weightOutOfRange)
            out.peakForce = IfFinite(CollisionForce(d.stiffnessA, d.stiffnessB, *out.profile.averageDepth,
                                                    d.damageWidth, out.intercept.angle));
    }

    Crash3Vehicle& v1 = r.vehicles[1];
    Crash3Vehicle& v2 = r.vehicles[2];
    const CrushVehicleData& d1 = in.vehicles[1];
    const CrushVehicleData& d2 = in.vehicles[2];

    // Delta-V of both from the total crush energy.
    if (v1.energy && v2.energy && v1.gamma && v2.gamma && v1.mass && v2.mass && *v1.gamma != 0 && *v2.gamma != 0) {
        // The split follows from equal and opposite impulse on the effective masses. With both
        // masses 100, both gammas 1 and 200000 of energy in total, each delta-V is about 44.7 and
        // the impulse about 4472, which is mass times delta-V for either vehicle. The gammas must
        // be nonzero because their products with mass divide each other.
        const double e = *v1.energy + *v2.energy;
        const double gm1 = *v1.mass * *v1.gamma, gm2 = *v2.mass * *v2.gamma;
        v1.deltaV = Root(2 * *v1.gamma * e / ((gm1 / gm2 + 1) * *v1.mass));
        v2.deltaV = Root(2 * *v2.gamma * e / ((gm2 / gm1 + 1) * *v2.mass));
        r.impulse = Root(2 * e * gm1 * gm2 / (gm1 + gm2));
    } else if (v1.energy && !(d2.weight > 0) && !v2.weightOutOfRange) {
        r.impulse = Root(2 * *v1.energy);  // no second vehicle yet
    }
    if (v1.peakForce && v2.peakForce)
        r.forcesBalanced = std::fabs(*v1.peakForce - *v2.peakForce) <= 0.05 * (*v1.peakForce + *v2.peakForce) / 2;
    // The total needs only both energies, so it can be present while the delta-Vs are still
    // missing.
    if (v1.energy && v2.energy) r.totalEnergy = *v1.energy + *v2.energy;
    if (v1.deltaV && v2.deltaV && v1.gamma && v2.gamma && *v1.gamma != 0 && *v2.gamma != 0) {
        // Dividing by gamma turns the delta-V at the centre of gravity into the speed change at
        // the point of contact. The maximum energy is that of the reduced mass at this closing
        // speed; when both gammas are 1 it equals the total crush energy.
        r.centralClosingSpeed = IfFinite(*v1.deltaV / *v1.gamma + *v2.deltaV / *v2.gamma);
        if (r.centralClosingSpeed && v1.mass && v2.mass)
            r.maxEnergy = IfFinite(0.5 * *v1.mass * *v2.mass * *r.centralClosingSpeed * *r.centralClosingSpeed /
                                   (*v1.mass + *v2.mass));
    }

    // A third pass is needed because the impulse and the delta-Vs depend on both vehicles being
    // finished.
    for (int v = 1; v <= 2; ++v) {
        const CrushVehicleData& d = in.vehicles[std::size_t(v)];
        Crash3Vehicle& out = r.vehicles[std::size_t(v)];
        if (r.impulse && out.peakForce && *out.peakForce != 0) {
            // Half the peak force serves as the mean force over the contact, so an impulse of 4000
            // with a peak of 80000 lasts 0.1 seconds.
            out.duration = IfFinite(*r.impulse / (*out.peakForce / 2));
            if (out.deltaV && out.duration && *out.duration != 0)
                out.accelerationFactor = IfFinite(*out.deltaV / (*out.duration * g));
        }
        if (r.impulse && out.momentArm && out.mass && out.gyrationSquared != 0)
            out.angularVelocity = IfFinite(*r.impulse * *out.momentArm / ((*out.mass / 12) * out.gyrationSquared));
        // A missing or zero angular velocity also gives -1, so the sign means something only when
        // the velocity is present.
        out.spinSign = out.angularVelocity && *out.angularVelocity > 0 ? 1 : -1;
        if (out.deltaV) {
            // The 180 degrees turn the direction the force comes from into the direction of the
            // velocity change: PDOF 0 gives a longitudinal part of -deltaV, PDOF 90 a lateral part
            // of -deltaV.
            out.longitudinalDeltaV = *out.deltaV * CosDeg(d.pdof - 180);
            out.lateralDeltaV = *out.deltaV * SinDeg(d.pdof - 180);
        }
    }

    // COLM angles: an empty input or 0 counts as 0; any angle above 0 asks for the COLM
    // solution, otherwise the collision is taken as central.
    Crash3Colm& c = r.colm;
    const auto angle = [&in](int i) { return in.colmAngles[std::size_t(i)].value_or(0); };
    c.a2 = angle(0);
    c.a3 = angle(1);
    c.a4 = angle(2);
    // Only positive angles switch to COLM; a negative angle by itself leaves the collision
    // central.
    c.colm = c.a2 > 0 || c.a3 > 0 || c.a4 > 0;
    // A central collision derives its restitution from these stored speeds. In the COLM case they
    // are replaced, and until all four new ones exist speedsFormed stays false so that stale
    // speeds are not used.
    std::array<double, 4> speeds = in.storedColmSpeeds;
    bool speedsFormed = true;
    if (c.colm) {
        speedsFormed = false;
        if (v1.deltaV) {
            momentum::DeltaVTriangleInput t;
            t.deltaV = *v1.deltaV;
            t.pdof = d1.pdof;
            t.w1 = d1.weight;
            t.w2 = d2.weight;
            t.a2 = c.a2;
            t.a3 = c.a3;
            t.a4 = c.a4;
            t.alongPdof = true;
            t.angleTest = momentum::TriangleAngleTest::NonZero;
            const momentum::DeltaVTriangleResult tri = momentum::DeltaVTriangle(t);
            if (tri.solved()) {
                c.deltaV2 = tri.dv2;
                // Vehicle 1 cannot be resolved from a departure angle of 0, nor vehicle 2 when its
                // approach and departure angles agree or when an angle was left empty. Their
                // speeds are then set to 0, and FormatCrash3 repeats these conditions to keep the
                // zeros off the display.
                const bool vehicle1 = c.a3 != 0;
                const bool vehicle2 = c.a2 - c.a4 != 0 && in.colmAngles[1] && in.colmAngles[2];
                c.v1 = vehicle1 ? tri.speed1 : 0.0;
                c.v3 = vehicle1 ? tri.speed3 : 0.0;
                c.v2 = vehicle2 ? tri.speed2 : 0.0;
                c.v4 = vehicle2 ? tri.speed4 : 0.0;
                // These are optionals, so the test asks whether each speed exists; a speed of 0
                // passes.
                if (c.v1 && c.v2 && c.v3 && c.v4) {
                    speeds = {*c.v1, *c.v2, *c.v3, *c.v4};
                    speedsFormed = true;
                    // Law of cosines on the two approach speeds: 40 and 30 at 90 degrees close at
                    // 50, at 180 degrees at 70.
                    c.closingSpeed =
                        Root(speeds[1] * speeds[1] + speeds[0] * speeds[0] - 2 * speeds[0] * speeds[1] * CosDeg(c.a2));
                }
            }
        }
    } else {
        c.closingSpeed = r.centralClosingSpeed;
    }
    // Restitution: each speed's component along the line of action of the collision
    // forces (90 - PDOF of vehicle 1).
    if (speedsFormed) {
        SineRatio q;
        q.SineRatioMagnitudes = speeds;
        q.SineRatioOffsets = {0, c.a2, c.a3, c.a4};
        q.SineRatioBase = 90 - d1.pdof;
        const std::optional<double> e = FourAngleSineRatio(q, 0);
        // A ratio outside 0 to 1 is dropped rather than clamped, and the text then reads N/A.
        if (e && *e >= 0 && *e <= 1) c.restitution = e;
    }
    return r;
}

// ---- Texts ----

Settings WithSpeedUnit(const Settings& s, SpeedDisplayUnit unit) {
    int chosen = 0;
    switch (unit) {
        case SpeedDisplayUnit::Configured:
            // The caller's own unit flags stay as they are. In the other cases the loop below
            // writes all five flags, so exactly the chosen one is on whatever was set before.
            return s;
        case SpeedDisplayUnit::Fps:
            chosen = opt::SpeedFps;
            break;
        case SpeedDisplayUnit::Mph:
            chosen = opt::SpeedMph;
            break;
        case SpeedDisplayUnit::Mps:
            chosen = opt::SpeedMps;
            break;
        case SpeedDisplayUnit::Kph:
            chosen = opt::SpeedKph;
            break;
        case SpeedDisplayUnit::Knots:
            chosen = opt::SpeedKnots;
            break;
    }
    Settings out = s;
    for (int i : {opt::SpeedFps, opt::SpeedMph, opt::SpeedMps, opt::SpeedKph, opt::SpeedKnots})
        out.set(i, i == chosen ? 1 : 0);
    return out;
}

namespace {

// The value cut to the display precision, in its number text (" 12.3456", " .35").
QString CutText(double value, const Settings& s) {
    // Called for its effect on value, which it cuts in place; the text it returns is not needed.
    FormatDecimals(value, s);
    return NumberText(value);
}

template <typename Fmt>
QString TextOf(const std::optional<double>& v, const Settings& s, Fmt fmt) {
    return v ? fmt(*v, s, QString()).text : QString();
}

QString DegreeSign() { return QString(QChar(0xB0)); }

}  // namespace

Crash3Texts FormatCrash3(const Crash3Result& r, const Crash3Input& in, const Settings& configured,
                         SpeedDisplayUnit unit) {
    const Settings s = WithSpeedUnit(configured, unit);
    Crash3Texts t;
    const int current = in.currentVehicle == 2 ? 2 : 1;
    const Crash3Vehicle& cur = r.vehicles[std::size_t(current)];

    // Centroid and area cells come from the profiles whatever the outcome.
    for (int v = 1; v <= 2; ++v) {
        const Crash3Vehicle& out = r.vehicles[std::size_t(v)];
        const CrushVehicleData& d = in.vehicles[std::size_t(v)];
        // The suffix depends on the stored offset alone: nonzero gives (M), zero gives (C).
        const auto cell = [&s](const std::optional<double>& value, double offset) {
            if (!value) return QString();
            return FmtLengthIn(*value, s).text + (offset != 0 ? QStringLiteral(" (M)") : QStringLiteral(" (C)"));
        };
        // Cells 1 and 2 are the centroid of vehicle 1, 3 and 4 that of vehicle 2, and 5 and 6 the
        // two areas.
        t.centroidCells[std::size_t(2 * v - 1)] = cell(out.profile.codX, d.codOffsets[0]);
        t.centroidCells[std::size_t(2 * v)] = cell(out.profile.codY, d.codOffsets[1]);
        t.centroidCells[std::size_t(4 + v)] = FmtArea(out.profile.area, s).text;
    }

    if (r.status == Crash3Status::WeightOutOfRange) t.weightHint = WeightOutOfRangeHint;
    // Everything after this point assumes a solved result. The centroid cells and the weight hint
    // are set above it so that they appear in the unsolved case too.
    if (!r.solved() || !cur.stiffnessG) {
        t.stiffnessG = QStringLiteral(" A^2 / (2 * B)");
        t.note = true;
        return t;
    }
    t.stiffnessG = FmtForce(*cur.stiffnessG, s).text;

    const bool metric = s.on(opt::Metric);
    // Formats a zero length and removes the number in front, which leaves the unit label of the
    // current settings. It works as long as the length text begins with the plain number text.
    const QString lengthLabel = FmtLengthIn(0, s).text.mid(NumberText(0).size());
    t.massCaption = QStringLiteral("Mass") + FmtMassPerLength(0, s).text;
    for (int v = 1; v <= 2; ++v) {
        const auto u = std::size_t(v);
        const Crash3Vehicle& out = r.vehicles[u];
        const CrushVehicleData& d = in.vehicles[u];
        t.energy[u] = TextOf(out.energy, s, FmtEnergy);
        t.barrierSpeed[u] = TextOf(out.barrierSpeed, s, FmtSpeedPrimary);
        // The value is in square inches, so the conversion factor is applied twice.
        double gyration = out.gyrationSquared * (metric ? unit::CmPerIn * unit::CmPerIn : 1);
        FormatDecimals(gyration, s);
        t.gyration[u] = NumberText(gyration) + lengthLabel + QStringLiteral("^2");
        if (out.mass) {
            double mass = FmtMassPerLength(d.weight, s).display;
            FormatDecimals(mass, s);
            t.mass[u] = NumberText(mass);
            // Both factors have already been cut to display precision, so the inertia agrees with
            // the product of the two numbers on screen. Moving either cut below this line would
            // change the result.
            t.inertia[u] = CutText(mass * gyration, s);
        }
        t.momentArm[u] = TextOf(out.momentArm, s, FmtLengthIn);
        if (out.gamma) t.gamma[u] = CutText(*out.gamma, s);
        t.force[u] = TextOf(out.peakForce, s, FmtForce);
        if (out.duration) {
            double seconds = *out.duration;
            t.duration[u] = FmtSeconds(seconds, s).text;
        }
        if (out.accelerationFactor) t.accelerationFactor[u] = CutText(*out.accelerationFactor, s);
        if (out.angularVelocity) {
            t.angularRad[u] = CutText(*out.angularVelocity, s) + QStringLiteral("  rad/sec");
            t.angularDeg[u] = CutText(*out.angularVelocity * 180 / Pi(), s) + QStringLiteral("  deg/sec");
        }
        t.effectiveBarrierSpeed[u] = TextOf(out.effectiveBarrierSpeed, s, FmtSpeedPrimary);
        t.longitudinalDeltaV[u] = TextOf(out.longitudinalDeltaV, s, FmtSpeedPrimary);
        t.lateralDeltaV[u] = TextOf(out.lateralDeltaV, s, FmtSpeedPrimary);
        t.deltaV[u] = TextOf(out.deltaV, s, FmtSpeedPrimary);
    }
    if (r.impulse) t.impulse = FmtForce(*r.impulse, s).text + QStringLiteral("*sec");
    t.totalEnergy = TextOf(r.totalEnergy, s, FmtEnergy);
    t.maxEnergy = TextOf(r.maxEnergy, s, FmtEnergy);
    t.forcesBalanced = r.forcesBalanced;

    // The COLM or central row.
    const Crash3Colm& c = r.colm;
    t.colm = c.colm;
    if (c.restitution) {
        double e = *c.restitution;
        t.restitution = FmtPlain(e, s).text;
    } else {
        t.restitution = QStringLiteral(" N/A");
    }
    const double p1 = in.vehicles[1].pdof;
    const double p2 = in.vehicles[2].pdof;
    const double first = p1 == 90 ? p1 + 360 : p1;
    const QString approach2 = CutText(p2 + 180, s).trimmed();
    t.anglesLine = NumberText(first) + DegreeSign() + QStringLiteral(" | ") + approach2 + DegreeSign() +
                   QStringLiteral(" |") + t.restitution;
    t.closingSpeed = TextOf(c.closingSpeed, s, FmtSpeedPrimary);
    if (c.colm) {
        const auto angleText = [&s](double a) { return CutText(a, s).trimmed() + DegreeSign(); };
        // The speed cells use the numbering of the speeds, 1 to 4, and stay empty for a vehicle
        // whose speeds ComputeCrash3 filled with zeros.
        if (c.a3 != 0 && c.v1 && c.v3) {
            t.speedCells[1] = FmtSpeedPrimary(*c.v1, s).text + QStringLiteral(" @ 0") + DegreeSign();
            t.speedCells[3] = FmtSpeedPrimary(*c.v3, s).text + QStringLiteral(" @ ") + angleText(c.a3);
        }
        if (c.v2 && c.v4 && c.a2 - c.a4 != 0 && in.colmAngles[1] && in.colmAngles[2]) {
            t.speedCells[2] = FmtSpeedPrimary(*c.v2, s).text + QStringLiteral(" @ ") + angleText(p2 + 180 - p1);
            t.speedCells[4] = FmtSpeedPrimary(*c.v4, s).text + QStringLiteral(" @ ") + angleText(c.a4);
        }
    }
    return t;
}

// ---- Balance of collision forces ----

double CollisionForce(double a, double b, double averageCrush, double damageWidth, double interceptAngle) {
    // An angle of 90 degrees leaves a cosine of about 6e-17 in floating point, not 0.
    const double cosine = CosDeg(interceptAngle);
    // The cosine is compared with a small threshold because an exact zero test would miss 90
    // degrees and divide by the leftover.
    if (std::fabs(cosine) < 1e-12) return UnboundedForce;
    // Force per width rises linearly with crush from a at zero depth. With a = 300, b = 40, crush
    // 10 and width 60 the force is 42000 at 0 degrees and 84000 at 60 degrees. An angle past 90
    // makes it negative.
    return (b * averageCrush + a) * damageWidth / cosine;
}

QStringList BalanceMissingItems(int filledInputs, double damageWidth, bool pdofGiven, double weight) {
    QStringList missing;
    // Two depths are the fewest that TrapezoidAverageCrush can average.
    if (filledInputs < 2) missing << QStringLiteral("Crush Measurements");
    if (damageWidth == 0) missing << QStringLiteral("Damage Width");
    if (!pdofGiven) missing << QStringLiteral("PDOF");
    if (!(weight > 0)) missing << QStringLiteral("Weight");
    return missing;
}

BalanceResult BalanceCollisionForce(const BalanceInput& in) {
    BalanceResult out;
    if (!(in.weight > 0)) out.missing << QStringLiteral("Weight");
    if (!(in.damageWidth > 0)) out.missing << QStringLiteral("Damage Width");
    if (!(in.averageCrushDepth > 0)) out.missing << QStringLiteral("Crush Measurements");
    if (!out.missing.isEmpty()) return out;
    // This is judged after the missing items, so BadBo is reported only when the other inputs are
    // present.
    if (!(in.bo > 0) || !std::isfinite(in.bo)) {
        out.status = BalanceStatus::BadBo;
        return out;
    }
    const double b0 = in.bo * 12;
    const double divisor = in.gravity * 12 * in.damageWidth;
    // The stiffness of a staged test at speed V, and the force it gives this vehicle.
    struct Trial {
        double b1, a, b, force;
    };
    const auto trial = [&](double speed) {
        Trial t{};
        // The products reduce to b0 + b1 * crush = speed * 12, and the damage width cancels
        // against the divisor. With weight 3000, bo 5, crush 20, gravity 32.2, angle 0 and speed
        // 50, b1 is 27 and the force is 3000 * 27 * 600 / 386.4, about 125776.
        t.b1 = (speed * 12 - b0) / in.averageCrushDepth;
        t.a = b0 * in.weight * t.b1 / divisor;
        t.b = t.b1 * t.b1 * in.weight / divisor;
        t.force = CollisionForce(t.a, t.b, in.averageCrushDepth, in.damageWidth, in.interceptAngle);
        return t;
    };
    // Bisection over test speeds, starting at the midpoint. With a positive cosine the force is
    // zero or negative up to bo and rises steadily above it, so a positive target is crossed once
    // and the comparison always points to the correct half.
    double lo = 0, hi = 2000, speed = 1000;
    out.status = BalanceStatus::NotReached;
    for (int pass = 1; pass <= BalanceMaxPasses; ++pass) {
        const Trial t = trial(speed);
        out.passes = pass;
        // This must come before the comparisons: NaN would fail them all and be handled as a force
        // that is too low.
        if (!std::isfinite(t.force)) break;
        if (std::fabs(t.force - in.targetForce) < 0.000001) {
            out.status = BalanceStatus::Balanced;
            out.testSpeed = speed;
            out.b1 = t.b1;
            out.a = t.a;
            out.b = t.b;
            out.g = t.b != 0 ? t.a * t.a / (2 * t.b) : 0;
            out.force = t.force;
            // The figures stay in the result even when the status falls back, so the status has to
            // be read before they are used.
            if (!std::isfinite(out.g) || t.b == 0) out.status = BalanceStatus::NotReached;
            return out;
        }
        if (t.force > in.targetForce)
            hi = speed;
        else
            lo = speed;
        const double next = hi - (hi - lo) / 2;
        // At the limit of double precision the midpoint repeats, and further passes would only
        // evaluate the same speed again.
        if (next == speed) break;  // the bracket cannot narrow any more
        speed = next;
    }
    return out;
}

// ---- COLM angle defaults and the average crush ----

std::array<QString, 3> DefaultColmAngles(double pdof1, double pdof2, const Settings& s) {
    std::array<QString, 3> out;
    double a = pdof2 + 180 - pdof1;
    // This also cuts a to the display precision, so the comparisons below work on the shown value
    // and an angle that differs from 0, 180 or 360 only beyond it takes the collinear branch.
    out[0] = FormatDecimals(a, s).trimmed();
    // Collinear approaches get a tiny departure angle instead of 0, because ComputeCrash3 sets the
    // vehicle 1 speeds to 0 when a3 is 0 and needs an angle above 0 to choose the COLM solution.
    const QString tiny = QStringLiteral(".00001");
    if (a == 0 || a == 360) return {QStringLiteral("0"), tiny, tiny};
    if (a == 180) return {out[0], tiny, tiny};
    // Read back from the text so that the thirds are taken from the number the user sees.
    const double a2 = Val(out[0]);
    const auto plain = [](double v) { return NumberText(v).trimmed(); };
    // The departure angles divide the gap between the two approach paths on the side below 180
    // degrees. An approach of 270 gives 300 and 330, an approach of 90 gives 60 and 30.
    if (a2 >= 180) {
        const double third = (360 - a2) / 3;
        out[1] = plain(a2 + third);
        out[2] = plain(a2 + 2 * third);
    } else {
        const double third = a2 / 3;
        out[1] = plain(2 * third);
        out[2] = plain(third);
    }
    return out;
}

std::optional<double> TrapezoidAverageCrush(const std::vector<double>& c) {
    if (c.size() < 2) return std::nullopt;
    // The end depths count half, which suits evenly spaced points: 10, 20 and 30 give (20 + 20) /
    // 2 = 20.
    double sum = (c.front() + c.back()) / 2;
    for (std::size_t i = 1; i + 1 < c.size(); ++i) sum += c[i];
    return IfFinite(sum / double(c.size() - 1));
}

// Inputs are checked for the current vehicle only, results for both. The lists are written out by
// hand, so a new displayed quantity is covered only once it is added here. Empty optionals and
// blank crush entries do not count as beyond.
bool BeyondAnyCase(const Crash3Input& in, const Crash3Result& r) {
    const auto beyond = [](double v) { return !ShowsPlainly(v); };
    const auto beyondOpt = [&](const std::optional<double>& v) { return v && beyond(*v); };
    const CrushVehicleData& shown = in.vehicles[size_t(in.currentVehicle)];
    for (double v : {shown.stiffnessA, shown.stiffnessB, shown.weight, shown.pdof, shown.yawRadius, shown.damageWidth,
                     shown.damageOffset})
        if (beyond(v)) return true;
    for (const auto* values : {&shown.crush.depths, &shown.crush.positions})
        for (double v : *values)
            if (!IsBlankMarker(v) && beyond(v)) return true;
    for (double v : shown.crush.segmentPercents)
        if (!IsBlankMarker(v) && beyond(v)) return true;
    for (const std::optional<double>& a : in.colmAngles)
        if (beyondOpt(a)) return true;
    for (int v : {1, 2}) {
        const Crash3Vehicle& x = r.vehicles[size_t(v)];
        for (double d : {x.profile.area, x.profile.halfSquareIntegral, x.profile.energyInchPounds, x.gyrationSquared})
            if (beyond(d)) return true;
        for (const std::optional<double>* o :
             {&x.stiffnessG, &x.profile.averageDepth, &x.profile.codX, &x.profile.codY, &x.energy, &x.barrierSpeed,
              &x.momentArm, &x.gamma, &x.mass, &x.effectiveBarrierSpeed, &x.deltaV, &x.longitudinalDeltaV,
              &x.lateralDeltaV, &x.peakForce, &x.duration, &x.accelerationFactor, &x.angularVelocity})
            if (beyondOpt(*o)) return true;
    }
    for (const std::optional<double>* o :
         {&r.impulse, &r.totalEnergy, &r.centralClosingSpeed, &r.maxEnergy, &r.colm.deltaV2, &r.colm.v1, &r.colm.v2,
          &r.colm.v3, &r.colm.v4, &r.colm.closingSpeed})
        if (beyondOpt(*o)) return true;
    return false;
}

}  // namespace molvane::crush
