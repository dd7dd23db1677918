#pragma once
// One uniform motion solved from what was given: the two-of-four solve of distance,
// time, initial and final speed for an acceleration, a deceleration or a constant
// speed. Every window that follows a vehicle through such a motion (the multiple
// events chain, the animation's two units) completes its motion here; each keeps
// its own coding of the motion in its file layer and maps it onto `KinematicMotion`.
//
// The solve works the way these windows always have:
//  1. the initial speed, when its input shows 0 (blank or typed as 0), is formed
//     from the first rule that applies;
//  2. then exactly three passes (no convergence test), each in this order: the rest
//     distance and time (only when asked for), the final speed from the time, the
//     distance from the time, the time from the speeds, and the time from the
//     distance (which replaces a typed time whenever a distance is known).
// Some tests look at what the inputs SHOW (the number a caption begins with, in
// display units, or whether the caption is empty); the others at the stored values.
// Both are given in `KinematicUnitInput`.
//
// Units: ft, s, ft/s and ft/s^2. Nothing here reads settings.

#include "core/solve_status.h"

namespace molvane {

enum class KinematicMotion { Acceleration, Deceleration, ConstantSpeed };

// What a step whose arithmetic fails (a division by zero, the root of a negative
// number, an overflow) does.
enum class ArithmeticFaultRule {
    EndSolve,  // the first fault ends the solve; values stored before it stay
    SkipStep,  // the failing step stores nothing; the solve goes on
};

// The rules in which the windows differ.
struct KinematicRules {
    ArithmeticFaultRule faults = ArithmeticFaultRule::EndSolve;
    // Acceleration: the initial speed from the root of Vf^2 - 2 a D also asks for a
    // final speed above 0 in its input.
    bool accelerationRootNeedsFinalSpeed = false;
    // Deceleration: a distance beyond the stopping distance, or a time past the stop
    // (a final speed below 0), is no solution instead of a negative final speed.
    bool decelerationStopsAtRest = false;
    // Constant speed is solved (T from D, or D from T); false: left as given.
    bool solveConstantSpeed = true;
};

// The rest distance and time (from standstill to the final speed in an
// acceleration, from the initial speed to a stop in a deceleration), formed in the
// first pass in which `guardRate` gives a positive guard distance.
struct RestRates {
    double guardRate = 0;  // ft/s^2 of the guard distance (g x Mu)
    double rate = 0;       // ft/s^2 of the rest distance and time (g x drag factor)
};

struct KinematicUnitInput {
    KinematicMotion motion = KinematicMotion::Deceleration;
    double rate = 0;  // a, ft/s^2: the magnitude of the acceleration or deceleration
    // Stored values, internal units, 0 when blank.
    double D = 0, T = 0, Vi = 0, Vf = 0;
    // What the inputs show: the number each caption begins with (display units, 0
    // for an empty caption) and whether the caption is empty.
    double shownD = 0, shownT = 0, shownVi = 0, shownVf = 0;
    bool distanceEmpty = true, timeEmpty = true, finalEmpty = true;
    // Rest distance and time wanted (the multiple-events window shows them).
    bool wantRest = false;
    RestRates rest;
};

struct KinematicUnitResult {
    // Solved; NoSolution when a fault ended the solve (EndSolve) or a deceleration
    // cannot cover its distance (decelerationStopsAtRest). Values hold what was
    // stored up to there.
    SolveStatus status = SolveStatus::Solved;
    bool faulted = false;  // an arithmetic fault occurred (ended the solve or was skipped)
    double D = 0, T = 0, Vi = 0, Vf = 0;
    double RestDistance = 0, RestTime = 0;  // 0 unless wanted and formed
};

KinematicUnitResult SolveKinematicUnit(const KinematicUnitInput& in, const KinematicRules& rules);

}  // namespace molvane
