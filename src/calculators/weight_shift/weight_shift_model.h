#pragma once
// The three-axis weight shift: from the wheel weights measured level and with one axle
// raised (or a centre of gravity placed by hand), the vehicle's centre of gravity, the
// weight shifted onto the front wheels under braking with per-wheel drag factors, the
// average drag factor, the braking ratio and the speed from per-wheel skid distances;
// with "Roll Over", the critical speed of a curve on the path of the centre of gravity
// and the critical frictions and rollover speeds to either side. Pure: the typed case
// and the settings in, a named result out.

#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::wst {

// The window's control indices (its Label array), named once; the case file lists
// the inputs in this order.
inline constexpr int Wheelbase = 1, Track = 2, Chord = 3, MiddleOrdinate = 4, Radius = 5, SurfaceFriction = 6,
                     Superelevation = 7, DragFactorLF = 8, SkidLF = 12, LevelAxleHeight = 16, LevelWeightLF = 17,
                     RaisedAxleHeight = 21, RaisedWeightLF = 22, CgVertical = 26, CgLateral = 27, CgLongitudinal = 28,
                     VehicleWeight = 29;
inline constexpr int InputCount = 29;

// The wheels, in the order of every group of four inputs.
enum Wheel { LF = 0, RF = 1, LR = 2, RR = 3 };

// What the user types, in internal units: vehicle lengths in inches, skid distances and
// the curve in feet, weights in pounds, factors as typed. Blank: not typed.
struct WeightShiftCase {
    Quantity wheelbase, track;
    Quantity chord, middleOrdinate, radius, friction, superelevation;
    std::array<Quantity, 4> dragFactor, skidDistance;
    Quantity levelAxleHeight;
    std::array<Quantity, 4> levelWeight;
    Quantity raisedAxleHeight;
    // LF and RF weighed with the rear axle raised, or LR and RR with the front raised.
    std::array<Quantity, 4> raisedWeight;
    Quantity cgVertical, cgLateral, cgLongitudinal, vehicleWeight;
    bool rollOver = true;  // the curve and rollover stage runs
};

// The field of input i (1 to 29).
Quantity& InputOf(WeightShiftCase& c, int i);
const Quantity& InputOf(const WeightShiftCase& c, int i);

// The curve stage: blank where it did not run or its arithmetic has no value.
struct CurveResult {
    Quantity radius;                     // ft
    Quantity criticalSpeed;              // Vc on the path of the centre of gravity, ft/s
    Quantity angle;                      // central angle of the chord, degrees (0 without a chord)
    Quantity distance;                   // arc on the path of the centre of gravity, ft
    Quantity time;                       // s
    Quantity friction;                   // the surface friction as typed
    Quantity frictionLeft, speedLeft;    // lever Y: f(Y), V(Y), "Roll Over Left"
    Quantity frictionRight, speedRight;  // lever T - Y: f(T - Y), V(T - Y), "Roll Over Right"
};

struct WeightShiftResult {
    // Solved once the entered values add up to 5 or more; results that a division by
    // zero or the root of a negative number leaves without a value stay blank.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    bool rollOver = false;  // the curve stage ran
    // Wheels without a drag factor above 0: their skid distance takes no value.
    std::array<bool, 4> skidDisabled{};
    Quantity cgLateral, cgLongitudinal, cgVertical;  // Y (from the left), X (from the rear axle), H; in
    Quantity weightShifted;                          // lb
    Quantity dragFactor;                             // D, the average of the braking wheels
    Quantity brakingPercent;                         // B x 100
    Quantity speed;                                  // ft/s, from the skid distances
    std::array<Quantity, 4> wheelWeight;             // at rest, lb
    std::array<Quantity, 4> loadedWeight;            // while braking, lb
    CurveResult curve;
    std::vector<FieldNote> notes;  // why a typed case has no result
    bool solved() const { return status == SolveStatus::Solved; }
};

WeightShiftResult ComputeWeightShift(const WeightShiftCase& c, const Settings& s);

// The curve stage alone, for the track T, the lateral centre of gravity Y and its height H
// (inches) of a weight shift run.
CurveResult ComputeCurveAndRollover(const WeightShiftCase& c, double track, double cgLateral, double cgHeight,
                                    const Settings& s);

}  // namespace molvane::wst
