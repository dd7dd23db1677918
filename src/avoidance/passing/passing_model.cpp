#include "avoidance/passing/passing_model.h"

#include <cmath>

#include "core/avoidance_geometry.h"
#include "core/solver_support.h"
#include "core/units.h"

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

PassingPhase SolvePassingPhase(double VF1, double V2, double a0, double a2, double gap, double g) {
    PassingPhase p;
    double lo = 0, hi = 100, t = 50;
    while (true) {
        const double D1 = 0.5 * a2 * g * t * t + VF1 * t;
        const double D2 = 0.5 * a0 * g * t * t + V2 * t + gap;
        const double diff = D1 - D2;
        // The first pass always bisects, even when t = 50 already fits.
        if (std::abs(diff) < 0.00001 && p.passes > 0) {
            p.found = true;
            p.Tp = t;
            p.Dp = D1;
            return p;
        }
        if (D1 >= D2)
            hi = t;
        else
            lo = t;
        t = hi - (hi - lo) / 2;
        ++p.passes;
        if (p.passes > 10000) {
            if (std::abs(diff) > 0.00001 || !std::isfinite(diff)) return p;
            p.found = true;
            p.Tp = t;
            p.Dp = D1;
            return p;
        }
    }
}

PassSolution ComputePassManeuver(const PassValues& v, TurnModel model, int side, const Settings& s) {
    PassSolution r;
    PassDisplay& d = r.display;
    const double g = s.Gravity;
    const int sd = side == RightSide ? 1 : 0;
    const double a0 = v[PassAccelV2Input], V1 = v[V1SpeedInput], V2 = v[V2SpeedInput];
    const double D = v[LaneCentersInput], a1 = v[AccelInitialInput], f1 = v[Lateral1Input];
    const double a2 = v[PassAccelV1Input], f2 = v[Lateral2Input], a3 = v[AccelFinalInput];

    const auto speeds = [&](int first, double x) {
        if (!std::isfinite(x)) return;
        d.Dataout[size_t(first)] = FmtSpeedPrimary(x, s).text;
        d.Dataout[size_t(first) + 1] = FmtSpeedSecondary(x, s).text;
    };
    const auto rates = [&](int first, double x) {
        d.Dataout[size_t(first)] = FmtAccelPrimary(x, s).text;
        d.Dataout[size_t(first) + 1] = FmtAccelSecondary(x, s).text;
    };
    speeds(1, V1);
    speeds(3, V2);
    speeds(5, V1 - V2);
    rates(7, a1);
    rates(9, f1);
    rates(11, a2);
    rates(13, f2);
    rates(15, a3);
    rates(19, a0);

    r.first = SolveLaneChange(V1, a1, f1, D, g, model);
    if (!r.first) return r;

    const double gap = v[V1LengthInput] + v[V2LengthInput] + v[SeparationIInput] + v[SeparationFInput];
    r.passing = SolvePassingPhase(r.first->exit, V2, a0, a2, gap, g);
    // A lane change alone (no second lateral factor) has no passing phase on show,
    // so it has no "No Solution" for one either.
    d.errorShown = !r.passing.found && f2 > 0;
    const double Tp = r.passing.Tp, Dp = r.passing.Dp;

    double V3 = 0;
    LaneChange second;  // none: T, Arc and the exit speed 0
    if (f2 > 0) {
        d.secondShown = true;
        V3 = r.first->exit + a2 * g * Tp;
        r.second = SolveLaneChange(V3, a3, f2, D, g, model);
        if (!r.second) return r;
        second = *r.second;
    }

    const auto phase = [&](int base, const LaneChange& c) {
        double T = c.T;
        d.Labela[size_t(base)] = FmtLengthFt(c.X2, s).text;
        d.Labela[size_t(base) + 1] = FmtLengthFt(c.H, s).text;
        d.Labela[size_t(base) + 2] = FmtDegrees(c.angle, s).text;
        d.Labela[size_t(base) + 3] = FmtLengthFt(c.Rc, s).text;
        d.Labela[size_t(base) + 4] = FmtLengthFt(c.Arc, s).text;
        d.Labela[size_t(base) + 5] = FmtSeconds(T, s).text;
        d.Labela[size_t(base) + 6] = FmtSpeedPrimary(c.entry, s).text;
        d.Labela[size_t(base) + 7] = FmtSpeedSecondary(c.entry, s).text;
        d.Labela[size_t(base) + 8] = FmtSpeedPrimary(c.exit, s).text;
        d.Labela[size_t(base) + 9] = FmtSpeedSecondary(c.exit, s).text;
    };
    // The diagram numbers stand at the labels mirrored by side.
    const auto diagram = [&](int index, const QString& text) { d.Label3[size_t(index)] = text; };
    phase(21, *r.first);
    diagram(5 * sd, d.Labela[25]);
    diagram(3 * sd + 1, d.Labela[26]);
    diagram(3 * sd + 10, d.Labela[27]);
    diagram(sd + 11, d.Labela[29]);
    if (f2 > 0) {
        phase(31, second);
        diagram(4 - 3 * sd, d.Labela[35]);
        diagram(5 - 5 * sd, d.Labela[36]);
        diagram(12 - sd, d.Labela[37]);
        diagram(13 - 3 * sd, d.Labela[39]);
    }
    d.Labela[9] = FmtLengthFt(D, s).text;
    double tp = Tp;
    d.Labela[0] = FmtLengthFt(Dp, s).text;
    d.Labela[1] = FmtSeconds(tp, s).text;
    diagram(sd + 2, d.Labela[0]);
    diagram(3 - sd, d.Labela[1]);
    double totalTime = r.first->T + Tp + second.T;
    d.Labela[2] = FmtLengthFt(r.first->Arc + Dp + second.Arc, s).text;
    d.Labela[3] = FmtSeconds(totalTime, s).text;
    diagram(6, d.Labela[2]);
    diagram(7, d.Labela[3]);
    speeds(17, second.exit);
    speeds(21, V2 + a0 * g * Tp);
    diagram(sd + 8, d.Dataout[3]);
    diagram(9 - sd, d.Dataout[21]);
    r.complete = true;
    return r;
}

}  // namespace molvane::psm
