#include "core/avoidance_geometry.h"

#include <cmath>

#include "core/solver_support.h"

namespace molvane {

namespace {
constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;
}

double TurnRun(double y, double R) { return std::sqrt(std::abs(2 * y * R - y * y)); }

double LaneChangeRun(double y, double R) { return 2 * std::sqrt(std::abs(y * R - (y / 2) * (y / 2))); }

double TurnDistanceX(double y, double R) { return TurnRun(y, R) * Sgn(R - y); }

double LaneChangeDistanceX(double y, double R) { return LaneChangeRun(y, R) * Sgn(R - y / 2); }

double ArcRadiusThrough(double x, double y) { return y / 2 + (2 * x) * (2 * x) / (8 * y); }

std::optional<double> ArcSine(double x) {
    if (!(std::abs(x) < 1)) return std::nullopt;
    const double a = std::atan(x / std::sqrt(1 - x * x));
    if (!std::isfinite(a)) return std::nullopt;
    return a;
}

double MaxLateralTurn(double Rm, double D) { return Rm - std::sqrt(Rm * Rm - D * D); }

double MaxLateralLaneChange(double Rm, double D) { return 2 * (Rm - std::sqrt(Rm * Rm - (D / 2) * (D / 2))); }

std::optional<SteeringArcs> SolveSteeringArcs(double y, double R, double V) {
    SteeringArcs a;
    a.turnDistX = TurnDistanceX(y, R);
    a.laneChangeDistX = LaneChangeDistanceX(y, R);
    a.laneChangeHypotenuse = std::sqrt(a.laneChangeDistX * a.laneChangeDistX + (y / 2) * (y / 2));
    a.turnHypotenuse = std::sqrt(a.turnDistX * a.turnDistX + y * y);
    a.arcRadius = ArcRadiusThrough(a.turnDistX, y);
    const std::optional<double> lane = ArcSine(a.laneChangeHypotenuse / (2 * a.arcRadius));
    if (!lane) return std::nullopt;
    a.laneChangeAngle = 2 * *lane * DegreesPerRadian;
    a.laneChangeArcLength = 2 * *lane * a.arcRadius;
    const std::optional<double> turn = ArcSine(a.turnHypotenuse / (2 * a.arcRadius));
    if (!turn) return std::nullopt;
    a.turnAngle = 2 * *turn * DegreesPerRadian;
    a.turnArcLength = 2 * *turn * a.arcRadius;
    a.laneChangeArcTime = a.laneChangeArcLength / V;
    a.turnArcTime = a.turnArcLength / V;
    for (double v : {a.turnDistX, a.laneChangeDistX, a.turnHypotenuse, a.laneChangeHypotenuse, a.arcRadius,
                     a.laneChangeArcTime, a.turnArcTime})
        if (!std::isfinite(v)) return std::nullopt;
    return a;
}

double PathRadius(const RadiusRule& rule, double V, double g) { return V * V / (rule.divisor * g * rule.steerFactor); }

std::optional<ChordArc> ArcOverChord(double chord, double R) {
    const std::optional<double> half = ArcSine(chord / (2 * R));
    if (!half) return std::nullopt;
    const ChordArc a{2 * *half * DegreesPerRadian, 2 * *half * R};
    if (!std::isfinite(a.length)) return std::nullopt;
    return a;
}

TurnawayResult CriticalTurnawaySpeed(double L, double brakeFactor, const RadiusRule& rule, double g, Steering kind,
                                     const TurnawayBounds& bounds) {
    TurnawayResult r;
    double high = bounds.high, low = bounds.low;
    double V = high - (high - low) / 2;
    while (r.passes < bounds.maxPasses) {
        ++r.passes;
        // B: the braking distance; H: half the steering radius (the stopping distance
        // at the steering factor when the rule is V^2 / (g f)).
        const double B = std::abs(V * V / (2 * g * brakeFactor));
        const double H = std::abs(V * V / (2 * g * rule.steerFactor * rule.divisor));
        const double S = kind == Steering::LaneChange ? std::sqrt(std::abs((4 * H - L / 2) * 4 * L / 2))
                                                      : std::sqrt(std::abs((4 * H - L) * 4 * L)) / 2;
        if (!std::isfinite(B) || !std::isfinite(S)) break;
        if (std::abs(S - B) < bounds.tolerance) {
            r.found = true;
            break;
        }
        if (S >= B)
            low = V;
        else
            high = V;
        V = high - (high - low) / 2;
        if (high == low) break;
    }
    r.speed = V;
    return r;
}

}  // namespace molvane
