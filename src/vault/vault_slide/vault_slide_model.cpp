#include "vault/vault_slide/vault_slide_model.h"

#include <cmath>
#include <numbers>

#include "core/input_rules.h"
#include "core/settings.h"

namespace molvane::vsi {

namespace {

constexpr double DegPerRad = 180.0 / std::numbers::pi;
// The optimum search and the angle bisections of the high and low modes.
constexpr int OptimumPassLimit = 2000;
constexpr int AnglePassLimit = 200;
constexpr int OptimumRaiseLimit = 20000;
const QString UnableVaultSpeed = QStringLiteral("Unable to Compute with current inputs (Vault Speed)!");

bool Converged(double X, double thrown) {
    const double miss = std::abs(X - thrown);
    return miss < 1e-9 || miss <= std::abs(X) * 1e-12;
}

// The angle bisection of the high and low modes: the angle between `lower` and `upper`
// at which the needed vault speed is V (it falls towards the optimum).
std::optional<Split> AngleForSpeed(double X, double Y, double f, double V, double g, double lower, double upper,
                                   double vaultUpper, bool high, int& iterations) {
    double A = lower + (upper - lower) / 2;
    std::optional<Split> last;
    for (int pass = 0; pass < AnglePassLimit; ++pass) {
        SplitFailure why = SplitFailure::None;
        const std::optional<Split> s = SplitThrow(X, Y, f, A, g, vaultUpper, &why);
        if (!s) return std::nullopt;
        iterations += s->iterations;
        last = s;
        const double need = s->vaultSpeed;
        if (std::abs(V - need) < 1e-9) return last;
        // Above the optimum a higher angle needs more speed; below it, a lower one.
        if ((V - need > 0) == high)
            lower = A;
        else
            upper = A;
        A = upper - (upper - lower) / 2;
    }
    // Bisected to the resolution of the angle: a match when the speed agrees closely.
    if (last && std::abs(V - last->vaultSpeed) <= 1e-6 * std::max(1.0, V)) return last;
    return std::nullopt;
}

}  // namespace

QString ModeCaption(Mode m) {
    switch (m) {
        case Mode::Friction:
            return QStringLiteral("Output:  Computed Friction");
        case Mode::Optimum:
            return QStringLiteral("Output:  Optimum Angle");
        case Mode::High:
            return QStringLiteral("Output:  Computed Angle (High)");
        case Mode::Low:
            return QStringLiteral("Output:  Computed Angle (Low)");
        case Mode::GivenAngle:
            break;
    }
    return QStringLiteral("Output:  Given Angle");
}

double LevelOptimumAngle(double f) { return std::atan(4 * f) / 2 * DegPerRad; }

std::optional<Split> SplitThrow(double X, double Y, double f, double angle, double g, double upperD,
                                SplitFailure* why) {
    const auto fail = [why](SplitFailure w) {
        if (why) *why = w;
        return std::nullopt;
    };
    const double a = angle / DegPerRad;
    const double cosA = std::cos(a), tanA = std::tan(a);
    double upper = upperD, lower = 0, D = upperD / 2;
    Split s;
    s.angle = angle;
    for (int pass = 1; pass <= SplitPassLimit; ++pass) {
        s.iterations = pass;
        // A path at this angle that rises no higher than the landing height at D (the
        // line of the launch at or below it) never comes down there.
        const double rise = D * tanA - Y;
        if (!(rise > 0)) return fail(SplitFailure::Unreachable);
        const double q = (g / 2 * D * D) / (cosA * cosA * rise);
        const double V = std::sqrt(q);
        const double Vs = V * cosA;
        const double S = Vs * Vs / (2 * f * g);
        const double thrown = D + S;
        if (!std::isfinite(V) || !std::isfinite(thrown)) return fail(SplitFailure::NotFormed);
        s.vaultSpeed = V;
        s.slideSpeed = Vs;
        s.vaultDistance = D;
        s.slideDistance = S;
        if (Converged(X, thrown)) return s;
        if (X - thrown > 0)
            lower = D;
        else
            upper = D;
        D = upper - (upper - lower) / 2;
    }
    return fail(SplitFailure::NoSettle);
}

std::optional<VaultPath> ComputeVaultPath(double D, double Y, double V, double angle, double g) {
    const double a = angle / DegPerRad;
    const double cosA = std::cos(a), sinA = std::sin(a);
    VaultPath p;
    p.flightTime = D / (V * cosA);
    const double s = std::sqrt((V * sinA) * (V * sinA) - 2 * Y * g);
    p.levelTime = (V * sinA - s) / g;
    p.descentTime = (p.flightTime - p.levelTime) / 2;
    p.maxHeight = p.descentTime * p.descentTime * g / 2 + Y;
    p.apexDistance = (p.levelTime + p.descentTime) * V * cosA;
    for (double v : {p.flightTime, p.levelTime, p.descentTime, p.maxHeight, p.apexDistance})
        if (!std::isfinite(v)) return std::nullopt;
    return p;
}

std::optional<Split> OptimumSplit(double X, double Y, double f, bool levelRule, double g, SplitFailure* why) {
    const double A0 = LevelOptimumAngle(f);
    if (levelRule) return SplitThrow(X, Y, f, A0, g, X, why);
    // A pattern search on the angle: steps of 2.5 degrees, a fifth as long and turned
    // back whenever a step does not lower the speed, until the speed stops changing.
    double step = 2.5, direction = 1, A = A0, previous = 0;
    int iterations = 0, raises = 0;
    std::optional<Split> best;
    for (int pass = 0; pass < OptimumPassLimit; ++pass) {
        std::optional<Split> s;
        // An angle that cannot reach the landing height is raised until one can (a
        // budget of raises for the whole search).
        for (; raises < OptimumRaiseLimit && !s; ++raises) {
            SplitFailure w = SplitFailure::None;
            s = SplitThrow(X, Y, f, A, g, X, &w);
            if (s) break;
            if (w != SplitFailure::Unreachable || A <= 0 || A >= 90) {
                if (why) *why = w;
                return std::nullopt;
            }
            A *= 1.00001;
        }
        if (!s) return std::nullopt;
        iterations += s->iterations;
        const double speed = s->vaultSpeed;
        if (!(speed <= previous)) {
            step *= 0.2;
            direction = -direction;
        }
        const bool settled = std::abs(speed - previous) < 1e-9;
        previous = speed;
        best = s;
        best->iterations = iterations;
        if (settled) return best;
        A += direction * step;
    }
    if (why) *why = SplitFailure::NoSettle;
    return std::nullopt;
}

VaultSlideResult SolveVaultSlide(const VaultSlideCase& typed, Mode requested, const Settings& s) {
    VaultSlideResult r;
    // A launch angle must lie strictly between -90 and 90 degrees: one that does not
    // stays as typed, is noted and counts as blank.
    VaultSlideCase c = typed;
    if (c.angle.given() && !(std::abs(c.angle.or0()) < 90)) {
        c.angle.clear();
        r.notes.push_back({&typed.angle, QStringLiteral("Out of range")});
    }
    // An empty form says nothing: nothing is missing from it yet.
    if (rule::NothingTyped({&c.keyFrame, &c.throwX, &c.vertical, &c.friction, &c.angle, &c.vaultSpeed})) return r;
    const double g = s.Gravity;
    if (c.keyFrame.given()) r.keyFrameTime = c.keyFrame.or0() * KeyFrameSeconds;
    const double X = c.throwX.or0(), Y = c.vertical.or0(), fTyped = c.friction.or0();
    Mode mode = requested;
    // A mode that finds the friction or an angle does so for a vault speed: none, or
    // one not above 0, leaves the given angle to compute.
    if ((mode == Mode::Friction || mode == Mode::High || mode == Mode::Low) && !(c.vaultSpeed.or0() > 0)) {
        r.message = QStringLiteral("Requires Vault Speed Input!");
        r.notes.push_back(
            {&typed.vaultSpeed, c.vaultSpeed.or0() == 0 ? QStringLiteral("Missing") : rule::MustBeAboveZero()});
        mode = Mode::GivenAngle;
    }
    // The throw is a distance ahead of separation: a blank one is missing, one typed as
    // 0 or below is none.
    if (c.throwX.blank()) {
        r.notes.push_back({&typed.throwX, QStringLiteral("Missing")});
        return r;
    }
    if (!rule::AboveZero(r.notes, typed.throwX)) return r;
    // A throw or a landing height whose square no number holds has no flight to form.
    if (!std::isfinite(g * X * X) || !std::isfinite(g * Y * Y)) {
        r.notes.push_back(
            {std::abs(X) >= std::abs(Y) ? &typed.throwX : &typed.vertical, QStringLiteral("Out of range")});
        return r;
    }
    if (mode != Mode::Friction && !(fTyped > 0)) {
        // Nothing slides without friction: no split of the throw can be formed.
        const QString why = c.friction.blank() ? QStringLiteral("Missing")
                            : fTyped == 0      ? QStringLiteral("No slide with a friction factor of 0")
                                               : rule::MustBeAboveZero();
        r.notes.push_back({&typed.friction, why});
        return r;
    }
    // A blank angle on level ground is the level optimum.
    const bool levelRule = c.angle.blank() && Y == 0;
    const double typedAngle = levelRule ? LevelOptimumAngle(fTyped) : c.angle.or0();
    const auto unable = [&](const QString& why) {
        r.status = SolveStatus::NoSolution;
        if (!r.message.isEmpty()) r.message += QStringLiteral("  ");
        r.message += why;
        r.caption = ModeCaption(mode);
        return r;
    };
    const QString unreachable = QStringLiteral(
        "Unable to compute using the current Launch Angle with a Vertical Distance this large.  Try "
        "computing the Optimum Angle.");

    double f = fTyped;
    std::optional<Split> split;
    SplitFailure why = SplitFailure::None;
    switch (mode) {
        case Mode::Friction: {
            const double V = c.vaultSpeed.or0();
            const double a = typedAngle / DegPerRad;
            const double Vx = V * std::cos(a), Vy = V * std::sin(a);
            const double up = Vy / g;
            const double down = (std::sqrt(Vy * Vy - 2 * Y * g) - Vy) / g;
            const double D = (2 * up + down) * Vx;
            const double S = X - D;
            f = Vx * Vx / (2 * S * g);
            // A vault longer than the throw leaves a slide of negative length and a
            // friction factor below 0: both are shown as they come, the sign saying
            // that the speed throws too far.
            if (!std::isfinite(f)) return unable(UnableVaultSpeed);
            split = Split{typedAngle, V, D, S, Vx, 0};
            break;
        }
        case Mode::Optimum:
            split = OptimumSplit(X, Y, f, Y == 0, g, &why);
            if (!split)
                return unable(why == SplitFailure::Unreachable
                                  ? QStringLiteral("Unable to compute for an Optimum Angle with a Vertical Distance "
                                                   "this large.")
                                  : UnableVaultSpeed);
            break;
        case Mode::High:
        case Mode::Low: {
            const std::optional<Split> best = OptimumSplit(X, Y, f, Y == 0, g, &why);
            if (!best) return unable(unreachable);
            const double V = c.vaultSpeed.or0();
            int iterations = best->iterations;
            if (V >= best->vaultSpeed) {
                split = mode == Mode::High
                            ? AngleForSpeed(X, Y, f, V, g, best->angle, 90, X, true, iterations)
                            : AngleForSpeed(X, Y, f, V, g, -10, best->angle, best->vaultDistance, false, iterations);
            }
            if (!split) {
                // The speed is below the least that throws X (or no angle gives it): say
                // so and show the optimum.
                r.message = UnableVaultSpeed;
                mode = Mode::Optimum;
                split = best;
            } else {
                split->iterations = iterations;
            }
            break;
        }
        case Mode::GivenAngle:
            split = SplitThrow(X, Y, f, typedAngle, g, X, &why);
            if (!split)
                return unable(why == SplitFailure::Unreachable ? unreachable
                                                               : QStringLiteral("Unable to split the throw."));
            break;
    }

    const Split& sp = *split;
    r.mode = mode;
    r.caption = ModeCaption(mode);
    r.iterations = mode == Mode::Friction ? 0 : sp.iterations;
    r.throwX = X;
    r.vertical = Y;
    r.angle = sp.angle;
    r.friction = f;
    r.vaultSpeed = sp.vaultSpeed;
    r.slideSpeed = sp.slideSpeed;
    r.vaultDistance = sp.vaultDistance;
    r.slideDistance = sp.slideDistance;
    r.totalDistance = sp.vaultDistance + sp.slideDistance;
    const double slideTime = sp.slideSpeed / (g * f);
    if (std::isfinite(slideTime)) r.slideTime = slideTime;
    r.path = ComputeVaultPath(sp.vaultDistance, Y, sp.vaultSpeed, sp.angle, g);
    if (r.path) {
        const VaultPath& p = *r.path;
        r.vaultTime = p.flightTime;
        if (r.slideTime.given()) r.totalTime = slideTime + p.flightTime;
        r.maxHeight = p.maxHeight;
        r.apexDistance = p.apexDistance;
        r.apexTime = p.flightTime - p.descentTime;
        // The drop from the highest point to the landing height, for a landing above
        // separation too.
        const double drop = p.maxHeight - Y;
        r.dropToLanding = drop;
        if (drop >= 0) {
            r.fallTime = std::sqrt(2 * g * drop) / g;
            r.verticalSpeedFinal = std::sqrt(2 * g * drop);
        }
        r.verticalSpeedInitial = p.maxHeight > 0 ? std::sqrt(2 * g * p.maxHeight) : 0.0;
    }
    r.status = SolveStatus::Solved;
    return r;
}

}  // namespace molvane::vsi
