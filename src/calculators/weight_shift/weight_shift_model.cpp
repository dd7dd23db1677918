#include "calculators/weight_shift/weight_shift_model.h"

#include <cmath>
#include <numbers>

#include "core/input_rules.h"
#include "core/settings.h"

namespace molvane::wst {

namespace {

// A value taken only when it was entered and is 0 or more (the blank and negative
// values read as 0).
double Taken(const Quantity& q) { return q.given() && q.or0() >= 0 ? q.or0() : 0; }

template <class C>
auto& FieldOf(C& c, int i) {
    switch (i) {
        case Wheelbase:
            return c.wheelbase;
        case Track:
            return c.track;
        case Chord:
            return c.chord;
        case MiddleOrdinate:
            return c.middleOrdinate;
        case Radius:
            return c.radius;
        case SurfaceFriction:
            return c.friction;
        case Superelevation:
            return c.superelevation;
        case LevelAxleHeight:
            return c.levelAxleHeight;
        case RaisedAxleHeight:
            return c.raisedAxleHeight;
        case CgVertical:
            return c.cgVertical;
        case CgLateral:
            return c.cgLateral;
        case CgLongitudinal:
            return c.cgLongitudinal;
        case VehicleWeight:
            return c.vehicleWeight;
        default:
            break;
    }
    if (i >= DragFactorLF && i < DragFactorLF + 4) return c.dragFactor[size_t(i - DragFactorLF)];
    if (i >= SkidLF && i < SkidLF + 4) return c.skidDistance[size_t(i - SkidLF)];
    if (i >= LevelWeightLF && i < LevelWeightLF + 4) return c.levelWeight[size_t(i - LevelWeightLF)];
    if (i >= RaisedWeightLF && i < RaisedWeightLF + 4) return c.raisedWeight[size_t(i - RaisedWeightLF)];
    return c.vehicleWeight;  // not reached for 1 to 29
}

// Whether the axle raising can give the height of the centre of gravity (a vertical
// typed needs none of it): the readings it needs and lacks are noted.
bool RaisingGivesHeight(const WeightShiftCase& c, std::vector<FieldNote>& notes) {
    const size_t before = notes.size();
    const auto need = [&](const Quantity& q) {
        if (q.blank())
            notes.push_back({&q, QStringLiteral("Missing")});
        else if (!(q.or0() > 0))
            notes.push_back({&q, rule::MustBeAboveZero()});
    };
    if (c.levelAxleHeight.given() && c.levelAxleHeight.or0() == 0) {
        // The centre of gravity placed by hand: its height is typed there. A vertical
        // of 0 goes back to the axle data, which then needs a level axle height.
        if (c.cgVertical.blank())
            need(c.cgVertical);
        else
            need(c.levelAxleHeight);
        return notes.size() == before;
    }
    need(c.levelAxleHeight);
    need(c.raisedAxleHeight);
    const double level = Taken(c.levelAxleHeight), raised = Taken(c.raisedAxleHeight);
    if (level > 0 && raised > 0 && raised <= level)
        notes.push_back({&c.raisedAxleHeight, QStringLiteral("Must be above the Level Axle Height")});
    // The front wheels weighed with the rear axle raised, or the rear wheels with the
    // front raised: the pair begun needs both its weights, and one of the pairs is needed.
    const auto begun = [&](size_t a, size_t b) { return Taken(c.raisedWeight[a]) > 0 || Taken(c.raisedWeight[b]) > 0; };
    const bool front = begun(LF, RF), rear = begun(LR, RR);
    for (size_t k = 0; k < 4; ++k) {
        const bool ofFront = k < LR;
        if ((front && ofFront) || (!front && rear && !ofFront) || (!front && !rear)) need(c.raisedWeight[k]);
    }
    return notes.size() == before;
}

}  // namespace

Quantity& InputOf(WeightShiftCase& c, int i) { return FieldOf(c, i); }
const Quantity& InputOf(const WeightShiftCase& c, int i) { return FieldOf(c, i); }

CurveResult ComputeCurveAndRollover(const WeightShiftCase& c, double track, double cgLateral, double cgHeight,
                                    const Settings& s) {
    CurveResult out;
    const double g = s.Gravity;
    const double t = track / 12;
    const double chord = Taken(c.chord), middle = Taken(c.middleOrdinate);
    double r = 0;
    if (chord > 0 && middle > 0 && 2 * middle <= chord)
        r = chord * chord / (8 * middle) + middle / 2;
    else
        r = Taken(c.radius);
    // The superelevation keeps its sign: a bank that falls away from the centre of the
    // curve lowers the critical speed.
    const double f = Taken(c.friction), e = c.superelevation.or0();
    // The rollover thresholds belong to the vehicle; everything else needs a curve.
    const auto lever = [&](double a, Quantity& friction, Quantity& speed) {
        friction = FiniteOrBlank(a / cgHeight);
        if (!(r > 0)) return;
        const double below = cgHeight - a * e;
        speed = below > 0 ? FiniteOrBlank(std::sqrt(r * g * (a + cgHeight * e) / below)) : Quantity();
    };
    if (!(r > 0)) {
        lever(cgLateral, out.frictionLeft, out.speedLeft);
        lever(track - cgLateral, out.frictionRight, out.speedRight);
        return out;
    }
    out.radius = FiniteOrBlank(r);
    out.friction = f;

    // The path of the centre of gravity lies half a track inside the radius.
    const double path = r - t / 2;
    const double vc = path >= 0 ? std::sqrt((f + e) * path * g) : NAN;
    out.criticalSpeed = FiniteOrBlank(vc);

    double theta = 0, angle = 0;
    if (chord > 0) {
        const double sine = chord / 2 / r;
        if (1 - sine * sine > 0) theta = std::asin(sine);
        angle = theta > 0 ? 2 * theta * 180 / std::numbers::pi : 180;
        // The arc on the path: a chord longer than the path's diameter keeps the angle
        // of the radius.
        const double onPath = chord / 2 / path;
        if (1 - onPath * onPath > 0) theta = std::asin(onPath);
    }
    out.angle = FiniteOrBlank(angle);
    const double arc = theta > 0 ? 2 * theta * path : std::numbers::pi * path;
    double distance = 0, time = 0;
    if (arc > 0) {
        distance = arc;
        time = arc / vc;
    }
    out.distance = FiniteOrBlank(distance);
    out.time = FiniteOrBlank(time);

    // Rollover to either side: the lever is the distance from the centre of gravity to
    // the wheels it tips over.
    lever(cgLateral, out.frictionLeft, out.speedLeft);
    lever(track - cgLateral, out.frictionRight, out.speedRight);
    return out;
}

WeightShiftResult ComputeWeightShift(const WeightShiftCase& c, const Settings& s) {
    WeightShiftResult out;
    // Sizes, weights, distances and factors below 0 have no meaning, nor a vehicle or a
    // curve of no size (a level axle height or a vertical CG of 0 asks for the manual
    // placement and back; the superelevation is a bank with its sign, the CG's place a
    // coordinate).
    for (const Quantity* q : {&c.wheelbase, &c.track}) rule::AboveZero(out.notes, *q);
    // A chord or a middle ordinate of 0 leaves the curve to its radius, as the curve is
    // read; the radius must be above 0 only where it is the one the curve takes.
    for (const Quantity* q : {&c.chord, &c.middleOrdinate}) rule::NotBelowZero(out.notes, *q);
    const double chord = Taken(c.chord), middle = Taken(c.middleOrdinate);
    if (chord > 0 && middle > 0 && 2 * middle <= chord)
        rule::NotBelowZero(out.notes, c.radius);
    else
        rule::AboveZero(out.notes, c.radius);
    for (const Quantity* q : {&c.friction, &c.levelAxleHeight, &c.raisedAxleHeight, &c.cgVertical, &c.vehicleWeight})
        rule::NotBelowZero(out.notes, *q);
    for (size_t k = 0; k < 4; ++k)
        for (const Quantity* q : {&c.dragFactor[k], &c.skidDistance[k], &c.levelWeight[k], &c.raisedWeight[k]})
            rule::NotBelowZero(out.notes, *q);
    // No vehicle or curve measures more than this in any unit: a larger value would
    // only give results that overflow, and so none.
    constexpr double LargestMeasure = 1e12;
    for (int i = 1; i <= InputCount; ++i)
        if (std::fabs(InputOf(c, i).or0()) > LargestMeasure) {
            out.notes.push_back({&InputOf(c, i), QStringLiteral("Out of range")});
            break;
        }
    if (!out.notes.empty()) {
        out.status = SolveStatus::NoSolution;
        return out;
    }
    // Too little input: the entered values (blanks aside) add up to less than 5.
    double sum = 0;
    for (int i = 1; i <= InputCount; ++i) sum += InputOf(c, i).or0();
    if (!(sum >= 5)) return out;
    out.status = SolveStatus::Solved;
    out.rollOver = c.rollOver;

    const double L = Taken(c.wheelbase), T = Taken(c.track);
    std::array<double, 4> w{}, r{}, skid{}, d{};
    for (size_t k = 0; k < 4; ++k) {
        const double factor = c.dragFactor[k].or0();
        out.skidDisabled[k] = !(factor > 0);
        d[k] = factor > 0 ? factor : 0;
        skid[k] = factor > 0 ? Taken(c.skidDistance[k]) : 0;
        w[k] = Taken(c.levelWeight[k]);
    }
    const double levelHeight = Taken(c.levelAxleHeight), raisedHeight = Taken(c.raisedAxleHeight);
    const double cgHeight = Taken(c.cgVertical);
    double lat = 0, lon = 0, W = 0;
    if (levelHeight > 0 && raisedHeight > levelHeight) {
        for (size_t k = 0; k < 4; ++k) r[k] = Taken(c.raisedWeight[k]);
    } else {
        // Manual placement: a vehicle weight placed at a lateral and longitudinal position.
        lat = Taken(c.cgLateral);
        lon = Taken(c.cgLongitudinal);
        W = Taken(c.vehicleWeight);
        if (W > 0 && lon > 0) {
            // A centre of gravity outside the wheels would put a wheel's weight below 0.
            if (T > 0 && lat > T) out.notes.push_back({&c.cgLateral, QStringLiteral("Must not be beyond the Track")});
            if (L > 0 && lon > L)
                out.notes.push_back({&c.cgLongitudinal, QStringLiteral("Must not be beyond the Wheelbase")});
            if (!out.notes.empty()) {
                out.status = SolveStatus::NoSolution;
                return out;
            }
            const double front = W * lon / L, rear = W - front;
            w[LF] = lat / T * front;
            w[RF] = front - w[LF];
            w[LR] = lat / T * rear;
            w[RR] = rear - w[LR];
        }
    }

    // The average drag factor of the braking wheels, each weighted by itself.
    double sumD = 0, sumD2 = 0;
    for (double f : d) sumD += f, sumD2 += f * f;
    const double D = sumD > 0 ? sumD2 / sumD : 0;

    W = w[LF] + w[RF] + w[LR] + w[RR];
    const double front = w[LF] + w[RF], rear = w[LR] + w[RR], right = w[RF] + w[RR];
    if (lat == 0) lat = T * right / W;
    if (lon == 0) lon = L * front / W;
    const double Y = lat, X = lon;
    double H = cgHeight;
    if (!(H > 0) && !RaisingGivesHeight(c, out.notes)) {
        // No height: what needs it (the weight shifted, the loads, the braking, the
        // speed, the rollover) waits for the readings the notes name.
        H = NAN;
    } else if (!(H > 0)) {
        // From the axle raising: the weight that moved onto the wheels left on the scale.
        const double raise = raisedHeight - levelHeight;
        const double moved = r[LF] == 0 && r[RF] == 0 ? r[LR] + r[RR] - rear : r[LF] + r[RF] - front;
        const double root = L * L - raise * raise;
        const double z = root >= 0 ? moved * L * std::sqrt(root) / (raise * W) : NAN;
        H = z + levelHeight;
    }

    // The weight shifted forward under braking, in closed form.
    const double f0 = H / L * (w[LF] * d[LF] + w[RF] * d[RF] + w[LR] * d[LR] + w[RR] * d[RR]);
    const double shifted = f0 / (1 - (d[LF] + d[RF]) / 2 / L * H + (d[LR] + d[RR]) * H / 2 / L);
    const double q = Y / T;  // the left wheels' share
    std::array<double, 4> loaded{w[LF] + q * shifted, w[RF] + (1 - q) * shifted, w[LR] - q * shifted,
                                 w[RR] - (1 - q) * shifted};
    double braking = 0, work = 0;
    for (size_t k = 0; k < 4; ++k) {
        braking += loaded[k] * d[k];
        work += d[k] * skid[k] * loaded[k];
    }
    const double B = braking / (D * W);
    const double squared = 2 * s.Gravity * work / W;
    const double V = squared >= 0 ? std::sqrt(squared) : NAN;

    out.cgLateral = FiniteOrBlank(Y);
    out.cgLongitudinal = FiniteOrBlank(X);
    out.cgVertical = FiniteOrBlank(H);
    for (size_t k = 0; k < 4; ++k) out.wheelWeight[k] = FiniteOrBlank(w[k]);
    // The deceleration is that of the wheels that brake: with no drag factor above 0
    // there is none, and no weight shifted by it (never a factor, a rate or a speed of
    // 0 that no input gave).
    if (sumD > 0) {
        out.weightShifted = FiniteOrBlank(shifted);
        out.dragFactor = FiniteOrBlank(D);
        out.brakingPercent = FiniteOrBlank(B * 100);
        for (size_t k = 0; k < 4; ++k) out.loadedWeight[k] = FiniteOrBlank(loaded[k]);
        // The speed is the work of every braking wheel over its own skid distance: it
        // waits for the distances, and once one is given, for each braking wheel's.
        bool anyDistance = false;
        for (size_t k = 0; k < 4; ++k) anyDistance = anyDistance || (d[k] > 0 && c.skidDistance[k].given());
        const size_t before = out.notes.size();
        for (size_t k = 0; k < 4 && anyDistance; ++k)
            if (d[k] > 0 && c.skidDistance[k].blank())
                out.notes.push_back({&c.skidDistance[k], QStringLiteral("Missing")});
        if (anyDistance && out.notes.size() == before) out.speed = FiniteOrBlank(V);
    }
    if (c.rollOver) {
        out.curve = ComputeCurveAndRollover(c, T, Y, H, s);
        // A bank falling away from the centre by more than the friction holds leaves no
        // speed at which the curve can be taken.
        if (out.curve.radius.given() && Taken(c.friction) + c.superelevation.or0() < 0)
            out.notes.push_back(
                {&c.superelevation, QStringLiteral("Surface Friction + Superelevation must not be below 0")});
    }
    return out;
}

}  // namespace molvane::wst
