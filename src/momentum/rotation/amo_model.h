#pragma once
// The angular momentum case: the struck vehicle (V1) turns after the impact, about its
// centre of gravity (high speed) or about the axle far from the damage (low speed),
// until its tyres' friction torque has stopped it. From that rotation the solver works
// back to V1's angular velocity, the delta-V of the striking vehicle (V2) through the
// angular momentum about the centre of rotation, and V2's impact speed from its
// departure speed and the change of its direction.
//
// Everything here is pure and works in internal units (ft, lb, ft/s, lb*ft*s^2, g =
// 32.2 ft/s^2) whatever the units on show: the settings only choose how the inertia is
// cut to one shown decimal and, in the formulae, which family of texts is written.

#include <array>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "core/solve_status.h"

namespace molvane::amo {

inline constexpr double DegPerRad = 57.29577951308232;  // 180 / pi

// The window's control indices (its Label array), named once.
inline constexpr int Inertia = 0, Length = 1, CenterToCg = 2, Width = 3, Weight1 = 4, Wheelbase = 5, WeightA = 6,
                     Friction = 7, RotationAngle = 8, Dcom = 9, MomentArm = 10, Weight2 = 11, ApproachAngle = 12,
                     DepartureAngle = 13, SpeedV4 = 14;
inline constexpr int Inputs = 15;
inline constexpr int RangePercent = 39, IntervalPercent = 40;
inline constexpr int FirstCell = 41;
// The rows of the Iteration/FDA menu.
enum MenuRow {
    InertiaRow = 1,
    WeightRow,
    WheelbaseRow,
    WeightARow,
    FrictionRow,
    RotationRow,
    DcomRow,
    MomentArmRow,
    Weight2Row,
    ApproachRow,
    DepartureRow,
    SpeedRow,
    MenuRows = SpeedRow
};
// First cell (Minimum) of menu row r; Maximum and Interval follow it.
constexpr int RowCell(int r) { return MenuRowCell(FirstCell, r); }
inline constexpr int LastCell = FirstCell + 3 * MenuRows - 1;
// The input a menu row varies (rows 2 to 12; row 1 is the inertia in use).
constexpr int RowInput(int r) { return r == InertiaRow ? Inertia : r + 2; }

// What the user types into the angular momentum window, in internal units.
struct AmoCase {
    // By control index: 0 inertia (lb*ft*s^2), 1-3 length, centre to CG, width (ft),
    // 4 W1 (lb), 5 wheelbase (ft), 6 W(A) (lb), 7 friction, 8 rotation (degrees),
    // 9 Dcom, 10 moment arm (ft), 11 W2 (lb), 12 A2, 13 A4 (degrees), 14 V4 (ft/s).
    std::array<Quantity, Inputs> inputs{};
    bool inertiaEntered = false;  // the inertia is input 0, not computed from 1 to 4
    bool axle = false;            // rotation about an axle ("Axle (Low Spd)"), else the CG
    bool counterClockwise = false;
    bool frontDamage = false;
    // By MenuRow (element 0 unused).
    std::array<MenuCells, MenuRows + 1> cells{};
    Quantity rangePercent = 5.0, intervalPercent = 1.0;  // AutoFill's percentages
    // The sketch's sliders (-10..10) and the check box that shows them.
    int sliderScale = 0, sliderX = 0, sliderY = 0;
    int showSliders = 0;
};

inline Quantity& Input(AmoCase& c, int i) { return c.inputs[size_t(i >= 0 && i < Inputs ? i : Inertia)]; }
inline const Quantity& Input(const AmoCase& c, int i) { return c.inputs[size_t(i >= 0 && i < Inputs ? i : Inertia)]; }

struct AmoResult {
    // NoSolution: an inertia that shows as 0, a zero W1 in CG mode, a negative work of
    // the torque (a rotation against it), a zero moment arm or V2 weight, or a value
    // that is not finite. Every result is then blank.
    SolveStatus status = SolveStatus::NoSolution;
    std::array<Quantity, Inputs> echo{};  // the inputs as the Output panel repeats them
    Quantity rotationRadians;
    Quantity inertia;          // in use: lb*ft*s^2, cut to one shown decimal when computed or entered
    Quantity torque;           // tyre torque, lb*ft
    Quantity angularVelocity;  // rad/s
    Quantity deltaV2;          // ft/s
    // ft/s; blank when no impact speed meets the delta-V (DV2 below |V4 sin(A2 - A4)|).
    Quantity impactSpeed2;
    // Why nothing (or no impact speed) could be formed, said of the inputs concerned.
    std::vector<FieldNote> notes;
    // Terms of the computed inertia, for the formulae (ft^2).
    double lengthSquares = 0, widthSquare = 0;
    bool solved() const { return status == SolveStatus::Solved; }
};

// Whether the formulae are written in the Imperial family (primary speed unit f/s or
// M/H) or the metric one; the numbers are the same quantities either way.
inline bool ImperialFamily(const Settings& s) { return s.on(opt::SpeedFps) || s.on(opt::SpeedMph); }

// `cutInertia` false uses the inertia as it comes (the tables' rows vary it freely).
AmoResult SolveAngularMomentum(const AmoCase& c, const Settings& s, bool cutInertia = true);

}  // namespace molvane::amo
