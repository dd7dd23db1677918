#include "avoidance/passing/passing_model.h"

#include <cmath>

#include "core/avoidance_geometry.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "core/solver_support.h"

namespace molvane::psm {

namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The forward runs of the lane change at radius R = V^2 / (2 g f): X1 through the
// whole lateral distance, X2 through half of it, each signed by how R compares with
// the distance it turns through.
struct Runs {
    double X1 = 0, X2 = 0;
};
Runs RunsAt(double R, double D) { return {Sgn(R - D) * TurnRun(D, 2 * R), Sgn(R - D / 2) * LaneChangeRun(D, 2 * R)}; }

// The combined arcs at speed V: the arc through X1 carries the chord H.
std::optional<LaneChange> CircleAt(double V, double f, double D, double g) {
    LaneChange c;
    const double R = PathRadius({f, 2}, V, g);
    const Runs runs = RunsAt(R, D);
    c.X2 = runs.X2;
    c.H = std::sqrt((D / 2) * (D / 2) + c.X2 * c.X2);
    c.Rc = ArcRadiusThrough(runs.X1, D);
    const std::optional<ChordArc> arc = ArcOverChord(c.H, c.Rc);
    if (!arc) return std::nullopt;
    c.angle = arc->angle;
    c.Arc = arc->length;
    c.T = c.Arc / V;
    if (!AllFinite({c.X2, c.H, c.Rc, c.T})) return std::nullopt;
    return c;
}

LaneChangeRows LaneChangeRowsOf(const LaneChange& l) {
    return LaneChangeRows{l.X2, l.H, l.angle, l.Rc, l.Arc, l.T, l.entry, l.exit};
}

}  // namespace

std::optional<LaneChange> SolveLaneChange(double V0, double a, double f, double D, double g, TurnModel model) {
    if (model == TurnModel::Parabola) {
        LaneChange c;
        c.T = 2 * std::sqrt(D / (g * f));
        c.entry = V0;
        c.exit = a != 0 ? V0 + a * g * c.T : V0;
        const double Vm = (V0 + c.exit) / 2;
        c.X2 = RunsAt(PathRadius({f, 2}, Vm, g), D).X2;
        const double P = Vm * std::sqrt(2 * D / (g * f));
        const double L = 2 * Vm * std::sqrt(D / (g * f));
        c.Rc = ArcRadiusThrough(P, D);
        const std::optional<ChordArc> arc = ArcOverChord(L, c.Rc);
        if (!arc || !AllFinite({c.T, c.exit, c.X2, P, L, c.Rc})) return std::nullopt;
        c.angle = arc->angle;
        c.Arc = arc->length;
        c.H = std::sqrt((D / 2) * (D / 2) + L * L);
        if (!std::isfinite(c.H)) return std::nullopt;
        return c;
    }
    // Three passes: each refines the mean speed over the lane change from the time
    // the pass before took.
    const std::optional<LaneChange> start = CircleAt(V0, f, D, g);
    if (!start) return std::nullopt;
    const double t0 = start->X2 / V0;
    double V = V0;
    std::optional<LaneChange> pass = start;
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) pass = CircleAt(V, f, D, g);
        if (!pass) return std::nullopt;
        const double t = k == 1 ? (pass->X2 / V + pass->T) / 2 : k == 2 ? (t0 + pass->T) / 2 : pass->T;
        if (a != 0) V = V0 + a * g * t;
        if (!std::isfinite(V)) return std::nullopt;
    }
    pass->entry = V0;
    pass->exit = V;
    return pass;
}

namespace {

// The moment the passing vehicle has gained the gap, taken exactly from the quadratic
// the search closed in on: the search's tolerance of a hundred-thousandth of a foot
// would show as a last digit (287.9999 ft for a pass of 288). The root nearest the
// search's time is the one it found; the search alone says whether there is one.
double ExactPassingTime(double t, double VF1, double V2, double a0, double a2, double gap, double g) {
    const double A = 0.5 * (a2 - a0) * g, B = VF1 - V2;
    double exact = t;
    if (A == 0) {
        if (B != 0) exact = gap / B;
    } else {
        const double disc = B * B + 4 * A * gap;
        if (disc >= 0) {
            const double r = std::sqrt(disc);
            // The form without the difference of near-equal numbers for each root.
            const double q = -0.5 * (B + (B >= 0 ? r : -r));
            const double roots[] = {q != 0 ? -gap / q : t, q / A};
            exact = std::abs(roots[0] - t) < std::abs(roots[1] - t) ? roots[0] : roots[1];
        }
    }
    // A root the search was not near, or one outside the 0 to 100 s it searches, is no
    // refinement of what it found.
    return std::isfinite(exact) && std::abs(exact - t) < 0.001 && exact >= 0 && exact <= 100 ? exact : t;
}

}  // namespace

PassingPhase SolvePassingPhase(double VF1, double V2, double a0, double a2, double gap, double g) {
    PassingPhase p;
    double lo = 0, hi = 100, t = 50;
    const auto found = [&](double at) {
        p.found = true;
        p.Tp = ExactPassingTime(at, VF1, V2, a0, a2, gap, g);
        p.Dp = 0.5 * a2 * g * p.Tp * p.Tp + VF1 * p.Tp;
        return p;
    };
    while (true) {
        const double D1 = 0.5 * a2 * g * t * t + VF1 * t;
        const double D2 = 0.5 * a0 * g * t * t + V2 * t + gap;
        const double diff = D1 - D2;
        // The first pass always bisects, even when t = 50 already fits.
        if (std::abs(diff) < 0.00001 && p.passes > 0) return found(t);
        // At its limit the search answers with the pass it has just tested: the time
        // a further move would give is one no test has looked at.
        if (p.passes == 10000) {
            if (std::abs(diff) > 0.00001 || !std::isfinite(diff)) return p;
            return found(t);
        }
        if (D1 >= D2)
            hi = t;
        else
            lo = t;
        t = hi - (hi - lo) / 2;
        ++p.passes;
    }
}

QString NoLaneChange() { return QStringLiteral("Forms no lane change"); }
QString LaneChangeAlone() { return QStringLiteral("0 or less: a lane change alone, no pass"); }
QString NoPass() { return QStringLiteral("No pass within 100 s"); }

PassResult SolvePass(const PassCase& c, const Settings& s) {
    PassResult r;
    // Speeds, lengths, the lane distance, the separations and the first lateral factor
    // are sizes: one below 0 is no case. The accelerations are signed, and a second
    // lateral factor of 0 or less means a lane change alone.
    bool possible = true;
    for (const Quantity* q : {&c.speed1, &c.speed2, &c.length1, &c.length2, &c.laneCenters, &c.separationInitial,
                              &c.lateral1, &c.separationFinal})
        possible = rule::NotBelowZero(r.notes, *q) && possible;
    if (!possible) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    const double g = s.Gravity;
    const double a0 = c.passAccelV2.or0(), V1 = c.speed1.or0(), V2 = c.speed2.or0();
    const double D = c.laneCenters.or0(), a1 = c.accelInitial.or0(), f1 = c.lateral1.or0();
    const double a2 = c.passAccelV1.or0(), f2 = c.lateral2.or0(), a3 = c.accelFinal.or0();

    // The echoes of what was typed: a blank input shows blank, though the run reads it
    // as 0, and the closure needs both speeds.
    const auto echo = [](const Quantity& typed) { return typed.given() ? FiniteOrBlank(typed.or0()) : Quantity(); };
    r.speed1 = echo(c.speed1);
    r.speed2 = echo(c.speed2);
    if (c.speed1.given() && c.speed2.given()) r.closure = FiniteOrBlank(V1 - V2);
    r.accelInitial = echo(c.accelInitial), r.lateral1 = echo(c.lateral1), r.passAccelV1 = echo(c.passAccelV1);
    r.lateral2 = echo(c.lateral2), r.accelFinal = echo(c.accelFinal);
    r.passAccelV2 = echo(c.passAccelV2);

    r.first = SolveLaneChange(V1, a1, f1, D, g, c.model);
    if (!r.first) {
        // Say which input keeps the lane change from being formed; nothing is missing
        // from a form with nothing typed yet. The inputs stand echoed beside the reason,
        // but for a V1 the reason refuses: that is no speed, nor closure, to show.
        if (rule::NothingTyped({&c.passAccelV2, &c.speed1, &c.speed2, &c.length1, &c.length2, &c.laneCenters,
                                &c.separationInitial, &c.accelInitial, &c.lateral1, &c.passAccelV1, &c.lateral2,
                                &c.accelFinal, &c.separationFinal}))
            return r;
        // A speed too large for any lane change is the one to blame.
        if (!std::isfinite(V1 * V1 * 1e6)) {
            r.notes.push_back({&c.speed1, rule::GivesNoPossibleResult()});
            r.status = SolveStatus::NoSolution;
            return r;
        }
        bool said = false;
        for (const Quantity* q : {&c.speed1, &c.laneCenters, &c.lateral1})
            if (!(q->or0() > 0)) {
                r.notes.push_back({q, q->given() ? rule::MustBeAboveZero() : QStringLiteral("Missing")});
                said = true;
                if (q == &c.speed1 && q->given()) r.status = SolveStatus::NoSolution;
            }
        if (!said) r.notes.push_back({&c.laneCenters, NoLaneChange()});
        return r;
    }

    const double gap = c.length1.or0() + c.length2.or0() + c.separationInitial.or0() + c.separationFinal.or0();
    r.passing = SolvePassingPhase(r.first->exit, V2, a0, a2, gap, g);
    // A lane change alone (no second lateral factor) has no passing phase on show,
    // so it has no "No Solution" for one either.
    r.errorShown = !r.passing.found && f2 > 0;
    const double Tp = r.passing.Tp, Dp = r.passing.Dp;

    if (c.lateral2.given() && !(f2 > 0)) r.notes.push_back({&c.lateral2, LaneChangeAlone()});
    if (r.errorShown) {
        // A pass that never happens has no passing phase, no lane change back, no whole
        // manoeuvre and no speeds after it: only the first lane change and the lateral
        // distance stand beside "No Solution", which V1's speed explains.
        r.notes.push_back({&c.speed1, NoPass()});
        r.firstRows = LaneChangeRowsOf(*r.first);
        r.lateralDistance = D;
        r.complete = true;
        return r;
    }
    LaneChange second;  // none: T, Arc and the exit speed 0
    if (f2 > 0) {
        r.secondShown = true;
        const double V3 = r.first->exit + a2 * g * Tp;
        r.second = SolveLaneChange(V3, a3, f2, D, g, c.model);
        if (!r.second) {
            r.notes.push_back({&c.lateral2, NoLaneChange()});
            return r;
        }
        second = *r.second;
    }

    r.firstRows = LaneChangeRowsOf(*r.first);
    if (f2 > 0) r.secondRows = LaneChangeRowsOf(second);
    r.lateralDistance = D;
    r.passingDistance = Dp;
    r.passingTime = Tp;
    r.totalDistance = r.first->Arc + Dp + second.Arc;
    r.totalTime = r.first->T + Tp + second.T;
    r.speed1Final = FiniteOrBlank(second.exit);
    r.speed2Final = FiniteOrBlank(V2 + a0 * g * Tp);
    r.complete = true;
    return r;
}

}  // namespace molvane::psm
