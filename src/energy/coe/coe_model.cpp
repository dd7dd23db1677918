#include "energy/coe/coe_model.h"

#include <cmath>

#include "core/angles.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "core/solver_support.h"
#include "momentum/core/velocity_change.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::coe {

namespace {

// The result panel's titles, each naming what the case was solved as (or why not).
constexpr const char* SuspectTitle = "INPUT DATA IS SUSPECT";
constexpr const char* NoUnknownsTitle = "NO UNKNOWNS";
constexpr const char* TooManyUnknownsTitle = "TOO MANY UNKNOWNS";
constexpr const char* BarrierTitle = "EQUIVALENT BARRIER";
constexpr const char* IndependentTitle = "Independent E/M Solutions";
constexpr const char* TwoSpeedsTitle = "V1 = Energy / V2 = Momentum";

// Each search stops after this many passes, and ends when the two laws agree this
// closely or its step has shrunk this far.
constexpr int PassLimit = 9999;
constexpr double Agreement = 0.00001, SmallestStep = 0.000005;

double SR(double x) { return Sgn(x) * std::sqrt(std::fabs(x)); }  // the signed root
double R(double x) { return std::sqrt(std::fabs(x)); }

enum class Move { None, Up, Down };

// One move of a search: down when the energy value is below the momentum value, up when
// above; the step is halved after a move whose direction differs from the last.
void Step(double& value, double& step, Move& last, double energy, double momentum) {
    if (energy < momentum) {
        value -= step;
        if (last != Move::Down) {
            last = Move::Down;
            step /= 2;
        }
    } else if (energy > momentum) {
        value += step;
        if (last != Move::Up) {
            last = Move::Up;
            step /= 2;
        }
    }
}

// The working values of one run.
struct Working {
    double w1 = 0, w2 = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0, eb1 = 0, eb2 = 0;
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, s2 = 0, s3 = 0, s4 = 0;
    double& at(int input) {
        double* v[] = {&w1, &w2, &v1, &v2, &v3, &v4, &eb1, &eb2};
        return *v[input - Weight1];
    }
};

void Clear(CollinearResult& r, const QString& message = {}) {
    const std::array<bool, InputCount + 1> x = r.x;
    const int n = r.unknownCount;
    const std::array<int, 3> u = r.unknowns;
    std::vector<FieldNote> notes = std::move(r.notes);
    r = CollinearResult{};
    r.x = x;
    r.unknownCount = n;
    r.unknowns = u;
    r.notes = std::move(notes);
    r.message = message;
    r.status = message.isEmpty() && r.notes.empty() ? SolveStatus::NotEnoughInputs : SolveStatus::NoSolution;
}

// A search that found no solution: said at V1, the unknown both searches start from.
void Suspect(CollinearResult& r, const CollinearCase& c) {
    const QString message = QString::fromLatin1(SuspectTitle);
    r.notes.push_back({InputOf(c, SpeedV1), message});
    Clear(r, message);
}

// A value the run could not form as a number: nothing is shown, and the window says so.
void NotFormed(CollinearResult& r) {
    Clear(r);
    r.notFormed = true;
    r.status = SolveStatus::NoSolution;
}

// The delta-V, energy and restitution results of a solved collision.
void Outputs(CollinearResult& r, const CollinearCase& c, const Working& k, const std::array<double, 5>& A,
             const Settings& s) {
    const double g = s.Gravity;
    r.w1 = k.w1;
    r.w2 = k.w2;
    r.v1 = k.v1;
    r.v2 = k.v2;
    r.v3 = k.v3;
    r.v4 = k.v4;
    r.angles = A;
    // A value that overflows is never shown as a number it is not: the run gives no
    // solution at all.
    bool formed = true;
    const auto finite = [&formed](Quantity& q, double v) {
        if (std::isfinite(v))
            q = v;
        else
            formed = false;
    };
    const momentum::ClosingSeparation cs =
        momentum::ClosingAndSeparation(A[1], A[2], A[3], A[4], k.v1, k.v2, k.v3, k.v4);
    finite(r.closureAngle, cs.closingAngle);
    finite(r.separationAngle, cs.separationAngle);
    finite(r.closingSpeed, cs.closingSpeed);
    finite(r.separationSpeed, cs.separationSpeed);

    // Delta-V and direction of force: unit 1 turns through A3 from its approach, unit 2
    // through A4 - (A2 + 180). A rear-struck unit 2 is pushed from straight behind.
    const momentum::VelocityChange d1 = momentum::DeltaVAndPdof(k.v1, k.v3, A[3], 1);
    const momentum::VelocityChange d2 = momentum::DeltaVAndPdof(k.v2, k.v4, A[4] - (A[2] + 180), 1);
    finite(r.deltaV1, d1.deltaV);
    finite(r.deltaV2, d2.deltaV);
    finite(r.impulse1, d1.deltaV * k.w1);
    finite(r.impulse2, d2.deltaV * k.w2);
    r.pdof1 = d1.pdof.value_or(0);
    r.pdof2 = c.rearEnd ? 180 : d2.pdof.value_or(0);

    const double p1 = std::fabs(k.v1 * k.w1), p2 = std::fabs(k.v2 * k.w2);
    const double p3 = std::fabs(k.v3 * k.w1), p4 = std::fabs(k.v4 * k.w2);
    const auto law = [](double a, double b, double angle) {
        return std::sqrt(std::fabs(a * a + b * b - 2 * a * b * CosDeg(180 - angle)));
    };
    finite(r.momentumBefore, law(p1, p2, cs.closingAngle));
    finite(r.momentumAfter, law(p3, p4, cs.separationAngle));
    const double m1 = k.w1 / g, m2 = k.w2 / g;
    const double before = k.v2 * k.v2 * (m2 * 0.5) + k.v1 * k.v1 * (m1 * 0.5);
    const double after = k.v4 * k.v4 * (m2 * 0.5) + k.v3 * k.v3 * (m1 * 0.5);
    finite(r.impactEnergy, before);
    finite(r.postImpactEnergy, after);
    finite(r.damageEnergy, before - after);
    const double radicand = k.v1 * k.v1 + k.v2 * k.v2 - 2 * k.v1 * k.v2 * CosDeg(cs.closingAngle);
    const double vr = radicand > 0 ? std::sqrt(radicand) : 0;
    finite(r.maximumDamageEnergy, vr * vr * (m1 * 0.5 * m2) / (m1 + m2));
    if (cs.closingSpeed != 0) finite(r.retainedRatio, cs.separationSpeed / cs.closingSpeed);
    if (const auto e =
            momentum::RestitutionAlongForceLine(r.pdof1.or0(), A[1], A[2], A[3], A[4], k.v1, k.v2, k.v3, k.v4))
        r.restitution = *e;
    finite(r.speed1, k.v1);
    finite(r.speed2, k.v2);
    finite(r.speed3, k.v3);
    finite(r.speed4, k.v4);
    if (!formed) {
        NotFormed(r);
        return;
    }
    r.status = SolveStatus::Solved;
}

}  // namespace

Quantity* InputOf(CollinearCase& c, int i) {
    if (i >= AngleA1 && i <= AngleA4) return &c.angles[std::size_t(i)];
    Quantity* fields[] = {&c.weight1,   &c.weight2,       &c.v1,        &c.v2,       &c.v3, &c.v4, &c.eb1, &c.eb2,
                          &c.testSpeed, &c.noDamageSpeed, &c.testCrush, &c.caseCrush};
    if (i < Weight1 || i > InputCount) return nullptr;
    return fields[i - Weight1];
}

const Quantity* InputOf(const CollinearCase& c, int i) { return InputOf(const_cast<CollinearCase&>(c), i); }

Quantity EquivalentBarrierSpeed(const CollinearCase& c) {
    const double vt = c.testSpeed.or0(), v0 = c.noDamageSpeed.or0();
    const double ct = c.testCrush.or0(), cc = c.caseCrush.or0();
    if (!(vt > 0 && v0 > 0 && ct > 0 && cc > 0) || IsUnknown(c.testSpeed) || IsUnknown(c.noDamageSpeed)) return {};
    const double eb = v0 + (vt - v0) * cc / ct;
    if (!std::isfinite(eb)) return {};
    return eb;
}

std::array<double, 5> WorkingAngles(const CollinearCase& c) {
    if (c.headOn) return {0, 180, 0, 0, 0};
    if (c.rearEnd) return {0, 180, 180, 0, 0};
    std::array<double, 5> a{};
    for (int i = 1; i <= 4; ++i) a[std::size_t(i)] = c.angles[std::size_t(i)].or0();
    return a;
}

QStringList SolutionTitles() {
    QStringList titles;
    for (const char* t :
         {SuspectTitle, NoUnknownsTitle, TooManyUnknownsTitle, BarrierTitle, IndependentTitle, TwoSpeedsTitle})
        titles << QString::fromLatin1(t);
    return titles;
}

CollinearResult SolveCollinear(const CollinearCase& c, ShownSolution shown, const Settings& s) {
    CollinearResult r;
    const std::array<double, 5> A = WorkingAngles(c);
    Working k;
    k.c1 = CosDeg(A[1]);
    k.c2 = CosDeg(A[2]);
    k.c3 = CosDeg(A[3]);
    k.c4 = CosDeg(A[4]);
    k.s2 = Sgn(k.c2);
    k.s3 = Sgn(k.c3);
    k.s4 = Sgn(k.c4);

    // Known values show at once; an input left empty stops the run with nothing shown.
    for (int i = Weight1; i <= BarrierSpeed2; ++i) {
        const Quantity& q = *InputOf(c, i);
        k.at(i) = q.or0();
        r.x[std::size_t(i)] = i >= SpeedV1 && IsUnknown(q);
        if (i >= SpeedV1 && q.given() && !IsUnknown(q)) r.pair[std::size_t(i)] = q.or0();
    }
    // The first empty one says so once anything is typed (the next, once it is given);
    // the result panel's title stays empty, as for a new window.
    std::vector<const Quantity*> typed;
    for (int i = 1; i <= BarrierSpeed2; ++i) typed.push_back(InputOf(c, i));
    bool empty = false;
    for (int i = Weight1; i <= BarrierSpeed2 && !empty; ++i) {
        if (!InputOf(c, i)->blank()) continue;
        empty = true;
        if (!rule::NothingTyped(typed)) r.notes.push_back({InputOf(c, i), QStringLiteral("Missing")});
    }
    if (empty) {
        Clear(r);
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    // Every law divides by the weights: a weight of 0 or below is no unit. Both are
    // checked, so each one is noted.
    const bool weight1 = rule::AboveZero(r.notes, c.weight1);
    const bool weight2 = rule::AboveZero(r.notes, c.weight2);
    const bool weights = weight1 && weight2;
    if (!weights) {
        Clear(r);
        return r;
    }

    // The unknowns: values below -99 by position (the first, the second, the last of any
    // further), and every value below zero counted.
    int& n = r.unknownCount;
    auto& u = r.unknowns;
    for (int i = Weight1; i <= BarrierSpeed2; ++i) {
        const double v = k.at(i);
        if (v < -99) {
            if (u[0] == 0)
                u[0] = i;
            else if (u[1] == 0)
                u[1] = i;
            else
                u[2] = i;
        }
        if (v < 0) ++n;
        // A speed typed below 0 counts as an unknown, but takes no unknown's place.
        if (v < 0 && v >= -99) r.notes.push_back({InputOf(c, i), QStringLiteral("Below 0: counted as an unknown")});
    }

    const double W1 = k.w1, W2 = k.w2;
    // Three unknowns go to the common-speed search, any other count to the two-speed
    // search. Each search takes the rest as typed: the common-speed search V2 and the
    // barrier speeds, writing V3 = V4; the two-speed search V3, V4 and the barrier
    // speeds. A case that would leave a search an unknown to read as a speed, or a
    // typed speed to write over (V1, V2 and V3 unknown with V4 typed), has more
    // unknowns than it can solve.
    const bool search = (u[0] == SpeedV1 && u[1] == SpeedV2) || (u[0] == SpeedV1 && u[1] == SpeedV3 && u[2] == SpeedV4);
    const bool solvable = n == 3 ? u[1] == SpeedV3 && u[2] == SpeedV4 : u[1] == SpeedV2 && u[2] == 0;
    if (n != 1 && !(search && solvable)) {
        // Said at an input the case decides, however it was typed: at V1, where an
        // unknown is looked for first, when none is left; else at the first unknown
        // that cannot be solved with the others.
        const QString message =
            n < 2 ? QString::fromLatin1(NoUnknownsTitle) : QString::fromLatin1(TooManyUnknownsTitle);
        const int beyond = search ? (u[2] != 0 ? u[2] : u[1]) : u[1];
        const int at = n < 2 ? SpeedV1 : (beyond != 0 ? beyond : (u[0] != 0 ? u[0] : SpeedV1));
        r.notes.push_back({InputOf(c, at), message});
        Clear(r, message);
        return r;
    }

    if (n == 1) {
        // A lone unknown: six formulas of their own, as the method states them.
        double esol = 0, msol = 0;
        bool momentum = true;
        const double V1 = k.v1, V2 = k.v2, V3 = k.v3, V4 = k.v4, EB1 = k.eb1, EB2 = k.eb2;
        const double c2 = k.c2, c3 = k.c3, c4 = k.c4, s2 = k.s2, s3 = k.s3, s4 = k.s4;
        switch (u[0]) {
            case SpeedV1:
                esol =
                    SR((s3 * W1 * V3 * V3 + s4 * W2 * V4 * V4 + W1 * EB1 * EB1 + W2 * EB2 * EB2 - W2 * V2 * V2) / W1);
                msol = (W1 * V3 * c3 + W2 * V4 * c4 + W2 * V2 * c2) / W1;
                break;
            case SpeedV2:
                esol = SR((s3 * W1 * V3 * V3 + s4 * W2 * V4 * V4 + W1 * EB1 * EB1 + W2 * EB2 * EB2 - W1 * V1 * V1) /
                          (s2 * W2));
                msol = (W1 * V1 - W1 * V3 * c3 - W2 * V4 * c4) / (W2 * c2);
                break;
            case SpeedV3:
                esol = R((W1 * V1 * V1 + s2 * W2 * V2 * V2 - W1 * EB1 * EB1 - W2 * EB2 * EB2 - s4 * W2 * V4 * V4) / W1);
                msol = (W1 * V1 - W2 * V2 * c2 - W2 * V4 * c4) / W1;
                break;
            case SpeedV4:
                esol = R((W1 * V1 * V1 + s2 * W2 * V2 * V2 - W1 * EB1 * EB1 - W2 * EB2 * EB2 - W1 * V3 * V3) / W2);
                msol = (W1 * V1 - W2 * V2 * c2 - W1 * V3 * c3) / W2;
                break;
            case BarrierSpeed1:
                esol =
                    R((W1 * V1 * V1 + s2 * W2 * V2 * V2 - s3 * W1 * V3 * V3 - s4 * W2 * V4 * V4 - W2 * EB2 * EB2) / W1);
                momentum = false;
                break;
            case BarrierSpeed2:
                esol =
                    R((W1 * V1 * V1 + s2 * W2 * V2 * V2 - s3 * W1 * V3 * V3 - s4 * W2 * V4 * V4 - W1 * EB1 * EB1) / W2);
                momentum = false;
                break;
            default:
                // A weight below -99 or a value typed below zero: no unknown to solve;
                // the known values stay on show.
                r.status = SolveStatus::NotEnoughInputs;
                return r;
        }
        // A quotient that cannot be formed (a weight of 0, an approach across the line)
        // gives no solution rather than a value that is not a number.
        if (!std::isfinite(esol) || (momentum && !std::isfinite(msol))) {
            NotFormed(r);
            return r;
        }
        r.energySolution = esol;
        if (momentum) r.momentumSolution = msol;
        if (u[0] >= BarrierSpeed1) {
            k.at(u[0]) = esol;
            r.kind = SolutionKind::Barrier;
            r.message = QString::fromLatin1(BarrierTitle);
            r.pair[std::size_t(u[0])] = esol;
        } else {
            const double value = shown == ShownSolution::Momentum ? msol : esol;
            k.at(u[0]) = value;
            r.kind = SolutionKind::Independent;
            r.message = QString::fromLatin1(IndependentTitle);
            r.solutionLine = shown == ShownSolution::Momentum ? QStringLiteral("Momentum Solution")
                                                              : QStringLiteral("Energy Solution");
            r.pair[std::size_t(u[0])] = value;
        }
        Outputs(r, c, k, A, s);
        return r;
    }

    const double EB1 = k.eb1, EB2 = k.eb2;
    if (n == 3) {
        // V1 with a common departure speed G = V3 = V4. Every run starts afresh, so a
        // result never depends on what an earlier run left behind.
        double G = 50, dG = 25, esol = 0, msol = 0, start = G;
        Move last = Move::None;
        double V1 = 0;
        for (;;) {
            if (++r.passes > PassLimit) {
                Suspect(r, c);
                return r;
            }
            start = G;
            const double V3 = G, V4 = G, V2 = k.v2;
            V1 =
                SR((k.s3 * W1 * V3 * V3 + k.s4 * W2 * V4 * V4 + W1 * EB1 * EB1 + W2 * EB2 * EB2 - k.s2 * W2 * V2 * V2) /
                   W1);
            esol = V1;
            msol = (W1 * V3 * k.c3 + W2 * V4 * k.c4 + W2 * V2 * k.c2) / W1;
            if (!std::isfinite(V1) || !std::isfinite(msol)) {
                NotFormed(r);
                return r;
            }
            Step(G, dG, last, V1, msol);
            if (!(std::fabs(std::fabs(V1) - std::fabs(msol)) >= Agreement && dG >= SmallestStep)) break;
        }
        k.v1 = V1;
        k.v3 = k.v4 = start;
        r.energySolution = esol;
        r.momentumSolution = msol;
    } else {
        // V1 and V2 together. The answer is the pass that met the test: its V1 and the
        // V2 it gave, never the V1 one move further on.
        double V1 = 50, step = 25, e2 = 0, met = V1;
        Move last = Move::None;
        const double SE = k.s3 * W1 * k.v3 * k.v3 + k.s4 * W2 * k.v4 * k.v4 + W1 * EB1 * EB1 + W2 * EB2 * EB2;
        const double SM = W1 * k.v3 * k.c3 + W2 * k.v4 * k.c4;
        for (;;) {
            if (++r.passes > PassLimit) {
                Suspect(r, c);
                return r;
            }
            e2 = SR((SE - W1 * V1 * V1) / W2);
            // Both units coming from the same side (the rear-end preset) move the same way.
            const double m2 = k.c2 == k.c1 ? (SM - W1 * V1) / W2 : (W1 * V1 - SM) / (W2 * k.c2);
            if (!std::isfinite(e2) || !std::isfinite(m2)) {
                NotFormed(r);
                return r;
            }
            met = V1;
            Step(V1, step, last, e2, m2);
            if (!(std::fabs(e2 - m2) >= Agreement && step >= SmallestStep)) break;
        }
        k.v1 = std::fabs(met);
        k.v2 = e2;
        if (c.rearEnd && k.v2 > k.v1) std::swap(k.v1, k.v2);
    }
    r.kind = SolutionKind::Simultaneous;
    r.solutionLine = QStringLiteral("Simultaneous Equations");
    if (n != 3) r.message = QString::fromLatin1(TwoSpeedsTitle);
    r.pair[SpeedV1] = k.v1;
    r.pair[SpeedV2] = k.v2;
    r.pair[SpeedV3] = k.v3;
    r.pair[SpeedV4] = k.v4;
    Outputs(r, c, k, A, s);
    return r;
}

}  // namespace molvane::coe

namespace molvane::coe {

VelocityDiagramShape VelocityDiagram(const CollinearResult& r, double width, double height) {
    VelocityDiagramShape d;
    const double sx = width / 640 * 0.997, sy = height / 480 * 0.997;
    d.centreX = std::nearbyint(320 * sx);
    d.centreY = std::nearbyint(240 * sy);
    d.markRadius = 2 * sy;
    double k = sy;
    for (double v : {r.v3, r.v4, r.v1, r.v2})
        if (v != 0 && std::fabs(230 / v) < k) k = std::fabs(230 / v);
    d.scale = k;
    const double cx = d.centreX, cy = d.centreY;
    const auto vector = [&](double angle, double speed, int unit, bool approach) {
        const double t = approach ? angle + 90 : angle - 90;
        const double side = approach ? 1 : -1;
        const double ex = cx + side * SinDeg(t) * speed * sx * k, ey = cy + side * CosDeg(t) * speed * sy * k;
        d.segments.push_back({cx, cy, ex, ey, unit});
        for (const ShapeSegment& s :
             NotchedArrowhead(approach ? cx : ex, approach ? cy : ey, t, 15, 10, sx, sy, DegPerRad()))
            d.segments.push_back({s.x1, s.y1, s.x2, s.y2, unit});
    };
    vector(r.angles[1], r.v1, 1, true);
    vector(r.angles[2], r.v2, 2, true);
    vector(r.angles[3], r.v3, 1, false);
    vector(r.angles[4], r.v4, 2, false);
    return d;
}

}  // namespace molvane::coe
