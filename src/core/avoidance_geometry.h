#pragma once
// The geometry of steering round an obstacle instead of braking, shared by every
// window that compares the two (deceleration, following, passing, turning):
//
//  - a turn: one circular arc of radius R that moves the vehicle y sideways;
//  - a lane change: two equal arcs of radius R, each moving it y/2 sideways;
//  - the chords, the radius of the arc through the turn's end point, the arc
//    angles, lengths and times;
//  - the largest lateral offsets reachable within a stopping distance;
//  - the critical turnaway speed: the speed at which steering round the lateral
//    distance needs exactly as far as braking to a stop, found by a bounded
//    bisection.
//
// Each window has its own rule for the path radius at a speed (V^2 / (g f) for the
// following and turning windows, V^2 / (2 g f) for the pass window) and its own way
// of handling a step that cannot be formed; the functions here therefore return
// plain values (possibly not finite) or an empty optional, and the caller decides.
// Internal units: ft, ft/s, s, factors of g.

#include <optional>

namespace molvane {

// The forward run of a turn of radius R that gains y sideways, without its sign:
// sqrt(|2 y R - y^2|).
double TurnRun(double y, double R);
// The forward run of a two-arc lane change (each arc gains y/2) at radius R,
// without its sign: 2 sqrt(|y R - (y/2)^2|).
double LaneChangeRun(double y, double R);
// The signed runs: negative when the radius is below y (turn) or y/2 (lane change),
// 0 when equal to it.
double TurnDistanceX(double y, double R);
double LaneChangeDistanceX(double y, double R);

// The radius of the arc that leaves tangentially and passes y to the side at x
// ahead: y/2 + (2x)^2 / (8y).
double ArcRadiusThrough(double x, double y);

// The arc sine as the arc tangent of x / sqrt(1 - x^2); empty for |x| >= 1 (no arc of
// that radius reaches across the chord) or a value that is not a number.
std::optional<double> ArcSine(double x);

// The largest lateral offset a turn (one arc) or a lane change (two arcs) of radius
// Rm reaches within the distance D: Rm - sqrt(Rm^2 - D^2) and
// 2 (Rm - sqrt(Rm^2 - (D/2)^2)).
double MaxLateralTurn(double Rm, double D);
double MaxLateralLaneChange(double Rm, double D);

// One steering manoeuvre, solved whole at the path radius R and speed V.
struct SteeringArcs {
    double turnDistX = 0, laneChangeDistX = 0;  // signed forward runs
    double turnHypotenuse = 0, laneChangeHypotenuse = 0;
    double arcRadius = 0;                       // through the turn's end point
    double turnAngle = 0, laneChangeAngle = 0;  // degrees
    double turnArcLength = 0, laneChangeArcLength = 0;
    double turnArcTime = 0, laneChangeArcTime = 0;
};
// Empty when a step cannot be formed: an arc sine of a ratio of 1 or more, a speed
// of 0 (the arc times), or a value that overflows.
std::optional<SteeringArcs> SolveSteeringArcs(double y, double R, double V);

// ---- Critical turnaway -----------------------------------------------------------------

enum class Steering { Turn, LaneChange };

// The bounds of one search: the speed range (ft/s), the tolerance on the distance
// difference (ft) and the most passes it may take. Every search passes its own.
struct TurnawayBounds {
    double low = 0, high = 500;
    double tolerance = 1e-6;
    int maxPasses = 100;
};

// The radius rule of the steering path at a speed V: R = V^2 / (divisor g f), with f
// the factor that turns the vehicle. `divisor` 1 is V^2 / (g f), 2 is V^2 / (2 g f).
struct RadiusRule {
    double steerFactor = 0;
    double divisor = 1;
};

// The path radius of the rule at the speed V: V^2 / (divisor g f).
double PathRadius(const RadiusRule& rule, double V, double g);

// The arc of radius R whose chord is c long: its angle, 2 asin(c / 2R) in degrees,
// and its length, 2 asin(c / 2R) R. Empty when no such arc exists (the chord is at
// least the diameter) or a value cannot be formed.
struct ChordArc {
    double angle = 0;  // degrees
    double length = 0;
};
std::optional<ChordArc> ArcOverChord(double chord, double R);

struct TurnawayResult {
    double speed = 0;    // where the search ended, ft/s
    bool found = false;  // the tolerance was met (not the pass bound or a fault)
    int passes = 0;
};

// The speed at which steering round the lateral distance L on the rule's radius needs
// exactly the distance of braking to a stop at `brakeFactor`. Bisection from the
// middle of the bounds: where steering still needs the longer way the speed rises.
// Ends at the tolerance, when the interval has closed, at a value that cannot be
// formed, or after bounds.maxPasses passes.
TurnawayResult CriticalTurnawaySpeed(double L, double brakeFactor, const RadiusRule& rule, double g, Steering kind,
                                     const TurnawayBounds& bounds);

}  // namespace molvane
