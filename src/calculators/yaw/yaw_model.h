#pragma once
// The critical speed of a curve: the highest speed at which a vehicle can follow a
// curve given by its radius, or by a chord and its middle ordinate, with the surface
// friction Mu, the superelevation and the vehicle's track; with the arc angle, the
// length of the arc and the time on it. Everything here is pure: the typed case and
// the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::yaw {

// The window's control indices (its Label array), named once.
inline constexpr int Radius = 1, Chord = 2, MiddleOrdinate = 3, Mu = 4, Superelevation = 5, Track = 6;
inline constexpr int FirstCell = 7, LastCell = 18;
inline constexpr int RangePercent = 19, IntervalPercent = 20;
// The rows of the Iteration / FDA menu, in the order of the inputs they vary.
enum MenuRow { RadiusRow = 1, ChordRow, MidOrdinateRow, FrictionRow, MenuRows = FrictionRow };
// First cell (Minimum) of menu row r; Maximum and Interval follow it.
constexpr int RowCell(int r) { return 3 * r + 4; }

// What the user types, in internal units.
struct YawCase {
    Quantity radius;                              // ft
    Quantity chord;                               // ft
    Quantity middleOrdinate;                      // ft
    Quantity mu;                                  // surface friction, factor of g
    Quantity superelevation;                      // plain number
    Quantity track;                               // ft (typed in in or cm)
    std::array<MenuCells, MenuRows + 1> cells{};  // by MenuRow (element 0 unused)
    Quantity rangePercent, intervalPercent;       // AutoFill's percentages
};

// One curve solved: the radius used, the path radius of the vehicle's centre, the
// speed, the arc's half angle (radians, 0 for a half circle) and length, the time.
struct CurveSpeed {
    double radius = 0, pathRadius = 0, speed = 0, halfAngle = 0, arcLength = 0, time = 0;
    double arcAngle() const;  // degrees; 180 for a half circle
};

// The radius of a curve: from chord and middle ordinate when both are above 0 and the
// chord is not the shorter (C^2 / 8M + M / 2), else the radius given.
double CurveRadiusOf(double radius, double chord, double middleOrdinate);

// Solves one curve; nullopt when it has no speed: a path radius (R - T / 2) of 0 or
// less, Mu + superelevation of 0 or less, or a value out of range. With
// `refuseMiddleOrdinateAboveRadius` (the table rows) a middle ordinate above the
// radius has none either. Without a chord the arc is the half circle of the path.
std::optional<CurveSpeed> SolveCurve(double radius, double chord, double middleOrdinate, double mu,
                                     double superelevation, double track, double gravity,
                                     bool refuseMiddleOrdinateAboveRadius = false);

struct YawResult {
    // NotEnoughInputs: Mu missing, no curve, or a radius given with a chord or middle
    // ordinate (`conflict`); NoSolution: the curve has no speed.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    bool conflict = false;  // "Delete Radius or Chord/Middle Ord."
    // Blank unless solved. `adjustedRadius` (R - T / 2) only with a track other than 0.
    Quantity adjustedRadius, chord, middleOrdinate, track, radius, arcAngle, mu, superelevation, friction;
    Quantity time, arcLength, speed;
    std::array<QString, 4> formula;  // the formula panel's lines; empty unless solved
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

YawResult SolveCriticalSpeed(const YawCase& c, const Settings& s);

// The message beside the curve inputs: "or", or the conflict.
QString CurveMessage(const YawResult& r);

}  // namespace molvane::yaw
