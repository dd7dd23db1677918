#include "energy/pole/pole_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "core/solver_support.h"
#include "momentum/core/velocity_change.h"
#include "vehicles/outline/crush_profile.h"

namespace molvane::pol {

namespace {

// Break fracture energy of a pole of circumference C (in): 0.014 x C^4.38 ft*lbf.
constexpr double FractureCoefficient = 1.4e-2, FractureExponent = 4.38;
// Miles per hour to feet per second.
constexpr double MphToFps = 44.0 / 30.0;

// A step of the method that cannot be formed keeps its target (0 at the start of a
// run, or what an earlier step of the run left there).
void Store(double& target, double value) { StoreIfFinite(target, value); }

// The crush offset x (ft) and the average force of a method with collision energy E:
// E0 the energy at the no-damage speed, Ca half the maximum deformation (ft), x the
// positive root of K x^2 - 2 E0 x - Ca E0 = 0 with K = (E - E0) / Ca.
struct Offset {
    double ca = 0, x = 0;
};
Offset CrushOffset(double E, double W, double V0, double dmax, double g) {
    Offset o;
    double e0 = 0;
    Store(e0, W * V0 * V0 / (2 * g));
    Store(o.ca, dmax / 24);
    if (o.ca > 0) {
        double k = 0;
        Store(k, (E - e0) / o.ca);
        Store(o.x, (2 * e0 + std::sqrt(4 * e0 * e0 + 4 * k * o.ca * e0)) / (2 * k));
    }
    return o;
}

// The tail every method shares: the effective force, the pole-translation energy and,
// when the collision energy is above 0, the total energy and the impact speed.
void Tail(MethodResult& m, double E, double favg, const PoleResult& r, const PoleCase& c, double g) {
    const double W = c.weight.or0(), dp = c.poleTranslation.or0();
    m.averageForce = favg;
    const double feff = r.coefficient * favg;
    m.effectiveForce = std::isfinite(feff) ? feff : 0;
    double epole = 0;
    Store(epole, m.effectiveForce.or0() * dp);
    m.poleTranslationEnergy = epole < 0 ? 0 : epole;
    if (!(E > 0)) return;
    double total = 0, v = 0;
    Store(total, r.postImpact + r.breakFracture + E + m.poleTranslationEnergy.or0());
    Store(v, std::sqrt(2 * g * total / W));
    m.totalEnergy = total;
    m.impactSpeed = v;
}

void Shared(MethodResult& m, const PoleResult& r) {
    m.coefficient = r.coefficient;
    m.poleDamageEnergy = r.breakFracture;
    m.postImpactEnergy = r.postImpact;
}

// The crush profile and the Crush/Crash3 energy through the program's one crush
// geometry.
void CrushCrash3Energy(PoleResult& r, const PoleCase& c, double g) {
    const double A = c.stiffnessA.or0(), B = c.stiffnessB.or0(), DW = c.damageWidth.or0();
    CrushProfileInput in;
    int n = 0;
    for (int j = 1; j <= CrushPoints; ++j)
        if (c.crush[std::size_t(j - 1)].given()) n = j;
    r.pointCount = n;
    in.pointCount = n;
    in.crush.equidistant = c.equidistant;
    double position = 0;
    for (int j = 1; j <= n; ++j) {
        const auto u = std::size_t(j);
        in.crush.depths[u] = c.crush[u - 1].or0();
        if (j > 1) position += c.equidistant ? DW / (n - 1) : c.widths[u - 2].or0();
        r.positions[u] = std::isfinite(position) ? position : 0;
        in.crush.positions[u] = r.positions[u];
    }
    in.damageWidth = DW;
    in.method = CentroidMethod::Molvane;
    in.stiffnessA = A;
    in.stiffnessB = B;
    if (B != 0) Store(r.stiffnessG, A * A / (2 * B));
    in.stiffnessG = r.stiffnessG;
    in.interceptAngle = r.surfaceAngle;
    in.weight = c.weight.or0();
    in.gravity = g;
    const CrushProfileResult p = ComputeCrushProfile(in);
    r.area = p.area;
    r.halfSquareIntegral = p.halfSquareIntegral;
    if (r.area != 0 && DW != 0) {
        r.averageCrush = p.averageDepth.value_or(0);
        r.centroidDepth = p.codX.value_or(0);
    }
    r.energyInchPounds = p.energyInchPounds;
    r.crushEnergy = p.energy;
    r.barrierSpeed = p.barrierSpeed.value_or(0);
    Store(r.force, (A + B * r.averageCrush) * DW / CosDeg(r.surfaceAngle));
    if (r.force < 0) {
        // A force direction beyond the surface's side takes no crush energy.
        r.force = 0;
        r.energyInchPounds = r.crushEnergy = r.barrierSpeed = 0;
    }
    if (!(DW > 0)) r.crushEnergy = r.barrierSpeed = 0;
}

void WoodSpeed(PoleResult& r, const PoleCase& c) {
    const double Lv = c.length.or0(), Bv = c.frontWidth.or0(), Cp = c.circumference.or0();
    const double dmax = c.maxDeformation.or0(), W = c.weight.or0(), Wc = c.curbWeight.or0();
    double dw = 0, cw = 0, b = 0, a = 0, rr = 0, phi = 0, psi = 0, beta = 0, lambda = 0, e = 0, v = 0;
    Store(dw, (Cp / Pi()) / Bv);
    Store(cw, dmax / Bv);
    Store(b, 0.319 * Lv / Bv);
    a = (1 - dw) / 2;
    Store(rr, std::sqrt(a * a + (b - cw) * (b - cw)));
    if (rr + a > b) {
        Store(phi, std::atan(a / (b - cw)));
        Store(r.woodU, (rr * rr + a * a - b * b) / (2 * rr * a));
        const double u = r.woodU;
        if (std::fabs(u) < 1) Store(psi, Pi() - phi - std::acos(u));
        Store(beta, 1 - a * a * std::cos(psi) / cw);
    } else {
        Store(beta, 1 - a * a / cw);
    }
    Store(lambda, beta * std::log(1 / (1 - dmax / Lv)));
    e = lambda < 0.05 ? (lambda + 0.0072) * 537 : (lambda - 0.0235) * 1191;
    Store(v, 2.24 * std::sqrt(2 * e) * std::sqrt(Wc / W) * MphToFps);
    r.woodPsi = psi;
    r.woodBeta = beta;
    r.woodLambda = lambda;
    r.woodEnergy = e;
    r.woodSpeed = v;
}

// The inputs that are sizes. The weights and the vehicle's length have no meaning at 0
// or below; a width of the front of 0 leaves out Nystrom & Kost and Wood, a drag factor
// of 0 asks for an energy, a deformation or damage width of 0 gives no crush, so the
// other sizes may be 0 but never below. The inclination, the PDOF and the damage
// offset are signed, and the CG to front is not used. An input the case does not show
// (the circumference of a pole that stood, the widths of equidistant measurements) is
// not judged.
void CheckSizes(std::vector<FieldNote>& notes, const PoleCase& c) {
    for (const Quantity* q : {&c.weight, &c.curbWeight, &c.length}) rule::AboveZero(notes, *q);
    for (const Quantity* q : {&c.frontWidth, &c.dragFactor, &c.translation, &c.poleTranslation, &c.maxDeformation,
                              &c.noDamageSpeed, &c.damageWidth, &c.crushFactor, &c.stiffnessA, &c.stiffnessB})
        rule::NotBelowZero(notes, *q);
    rule::NotBelowZero(notes, c.fractured ? c.circumference : c.alternateEnergy);
    for (const Quantity& q : c.crush) rule::NotBelowZero(notes, q);
    if (!c.equidistant)
        for (const Quantity& q : c.widths) rule::NotBelowZero(notes, q);
}

// The inputs each method cannot do without that are left blank, in the order they are
// asked for. Crush/Crash3 needs a profile of
// two measurements at least (a blank one before the last given counts as 0), the
// damage width and both stiffness coefficients; Vomhof the crush factor and the maximum
// deformation; Nystrom & Kost the deformation and the width of the front; Wood the
// vehicle's and the pole's geometry (the circumference while it is asked for). Every
// method needs the test weight. Inputs the methods share (the energies of the pole and
// of the vehicle after the impact) may be left out: they then add nothing.
std::vector<const Quantity*> MissingFor(Method m, const PoleCase& c) {
    std::vector<const Quantity*> needed{&c.weight};
    switch (m) {
        case CrushCrash3: {
            int given = 0;
            for (const Quantity& q : c.crush) given += q.given() ? 1 : 0;
            if (given < 2)
                for (std::size_t j = 0; j < 2; ++j)
                    if (!c.crush[j].given()) needed.push_back(&c.crush[j]);
            for (const Quantity* q : {&c.damageWidth, &c.stiffnessA, &c.stiffnessB}) needed.push_back(q);
            break;
        }
        case Vomhof:
            needed.insert(needed.end(), {&c.crushFactor, &c.maxDeformation});
            break;
        case NystromKost:
            needed.insert(needed.end(), {&c.maxDeformation, &c.frontWidth});
            break;
        default:
            needed.insert(needed.end(), {&c.curbWeight, &c.length, &c.frontWidth, &c.maxDeformation});
            if (c.fractured) needed.push_back(&c.circumference);
            break;
    }
    std::vector<const Quantity*> missing;
    for (const Quantity* q : needed)
        if (!q->given()) missing.push_back(q);
    return missing;
}

}  // namespace

Quantity* InputOf(PoleCase& c, int i) {
    if (i >= C1 && i < C1 + CrushPoints) return &c.crush[std::size_t(i - C1)];
    if (i >= Width1 && i < Width1 + WidthCount) return &c.widths[std::size_t(i - Width1)];
    Quantity* fields[] = {nullptr,        &c.weight,         &c.curbWeight,    &c.length,          &c.frontWidth,
                          &c.dragFactor,  &c.translation,    &c.circumference, &c.alternateEnergy, &c.poleTranslation,
                          &c.inclination, &c.maxDeformation, &c.noDamageSpeed, &c.cgToFront,       &c.pdof,
                          &c.damageWidth, &c.damageOffset,   &c.crushFactor,   &c.stiffnessA,      &c.stiffnessB};
    if (i < 1 || i >= int(std::size(fields))) return nullptr;
    return fields[i];
}

const Quantity* InputOf(const PoleCase& c, int i) { return InputOf(const_cast<PoleCase&>(c), i); }

double ComputeSurfaceAngle(int surface, double pdof, double previous) {
    switch (surface) {
        case Front:
            return pdof;
        case Rear:
            return momentum::RearSurfacePdof(pdof);
        case Right:
            return pdof - 90;
        case Left:
            return pdof + 90;
        default:
            return previous;
    }
}

bool AlternatePostImpact(const PoleCase& c) {
    return c.dragFactorTypedZero && c.dragFactor.given() && c.dragFactor.or0() == 0;
}

int RangeSlotOf(Method m) {
    switch (m) {
        case CrushCrash3:
            return 1;
        case Vomhof:
            return 2;
        case Wood:
            return 3;
        default:
            return 4;
    }
}

PoleResult ComputePoleImpact(const PoleCase& c, const Settings& s) {
    PoleResult r;
    // Nothing typed: no result, and nothing is missing from it yet.
    std::vector<const Quantity*> inputs;
    for (int i = 1; i <= InputCount; ++i) inputs.push_back(InputOf(c, i));
    if (rule::NothingTyped(inputs)) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    const double g = s.Gravity;
    const double W = c.weight.or0(), dmax = c.maxDeformation.or0(), V0 = c.noDamageSpeed.or0();
    r.alternatePostImpact = AlternatePostImpact(c);
    r.surfaceAngle = ComputeSurfaceAngle(c.surface, c.pdof.or0());

    CrushCrash3Energy(r, c, g);

    // The shared energies and the collision coefficient of an inclined pole. An upright
    // pole (inclination 0) takes the limit of sin(theta) / theta, 1.
    if (c.fractured)
        Store(r.breakFracture, FractureCoefficient * std::pow(c.circumference.or0(), FractureExponent));
    else
        r.breakFracture = c.alternateEnergy.or0();
    if (r.alternatePostImpact)
        r.postImpact = c.translation.or0();
    else
        Store(r.postImpact, W * c.dragFactor.or0() * c.translation.or0());
    const double theta = c.inclination.or0() / DegPerRad();
    r.coefficient = theta == 0 ? 1 : std::sin(theta) / theta;
    if (!std::isfinite(r.coefficient)) r.coefficient = 0;
    for (MethodResult& m : r.methods) Shared(m, r);

    // Crush/Crash3.
    MethodResult& crush = r.methods[CrushCrash3];
    crush.barrierSpeed = r.barrierSpeed;
    crush.collisionEnergy = r.crushEnergy;
    Tail(crush, r.crushEnergy, r.force / 2, r, c, g);

    // Vomhof: 0.6 x CF x the maximum deformation in feet, as a barrier speed.
    Store(r.vomhofSpeed, std::sqrt(2 * g * 0.6 * c.crushFactor.or0() * dmax / 12));
    MethodResult& vomhof = r.methods[Vomhof];
    vomhof.barrierSpeed = r.vomhofSpeed;
    {
        double E = 0, favg = 0;
        Store(E, W * r.vomhofSpeed * r.vomhofSpeed / (2 * g));
        vomhof.collisionEnergy = E;
        const Offset o = CrushOffset(E, W, V0, dmax, g);
        vomhof.crushOffset = o.x;
        if (o.x != 0 || o.ca != 0) Store(favg, E / (o.x + o.ca));
        // A negative average force is no force, as in the other methods.
        Tail(vomhof, E, favg < 0 ? 0 : favg, r, c, g);
    }

    // Nystrom & Kost: (0.954 - 0.0000351 W) x Dmax in miles per hour, plus V0.
    Store(r.nystromKostSpeed, (0.954 - 0.0000351 * W) * dmax * MphToFps + V0);
    if (!(r.nystromKostSpeed > V0)) r.nystromKostSpeed = 0;

    // Without the front width neither Nystrom & Kost nor Wood is shown.
    if (c.frontWidth.or0() != 0) {
        WoodSpeed(r, c);
        const std::pair<Method, double> late[] = {{NystromKost, r.nystromKostSpeed}, {Wood, r.woodSpeed}};
        for (const auto& [method, v] : late) {
            MethodResult& m = r.methods[method];
            m.barrierSpeed = v;
            double E = 0, favg = 0;
            Store(E, W * v * v / (2 * g));
            m.collisionEnergy = E;
            const Offset o = CrushOffset(E, W, V0, dmax, g);
            m.crushOffset = o.x;
            Store(favg, E / (o.x + o.ca));
            Tail(m, E, favg < 0 ? 0 : favg, r, c, g);
        }
    }
    // A method without its inputs shows none of its own results, only the rows every
    // method shares (as a method left out by a front width of 0 does), and the first input
    // it lacks says so.
    for (Method m : {CrushCrash3, Vomhof, NystromKost, Wood}) {
        const std::vector<const Quantity*> missing = MissingFor(m, c);
        if (missing.empty()) continue;
        MethodResult& shown = r.methods[std::size_t(m)];
        shown = MethodResult{};
        Shared(shown, r);
        const Quantity* first = missing.front();
        const bool noted =
            std::any_of(r.notes.begin(), r.notes.end(), [first](const FieldNote& n) { return n.field == first; });
        if (!noted) r.notes.push_back({first, QStringLiteral("Missing")});
    }
    for (int k = 0; k < MethodCount; ++k) r.impactSpeeds[std::size_t(k)] = r.methods[std::size_t(k)].impactSpeed.or0();
    // The panels and their captions follow the case even when it is refused; no speed
    // stands for it.
    std::vector<FieldNote> sizes;
    CheckSizes(sizes, c);
    r.notes.insert(r.notes.end(), sizes.begin(), sizes.end());
    if (!sizes.empty()) {
        r.status = SolveStatus::NoSolution;
        r.impactSpeeds = {};
    }
    return r;
}

}  // namespace molvane::pol
