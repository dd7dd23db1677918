#pragma once
// The airborne vault case: a body leaves the take-off point at speed V and angle A above
// the horizontal and lands at (X, Y) from it (Y negative below), without drag. From the
// landing point and either a take-off angle or a third point of the path the solver
// gives the take-off speed for that angle, the optimum angle and its speed, the highest
// point and the flight times of both, the formula with the numbers put in and the
// position of the body at a given time or horizontal distance.
// Pure: the typed case and the settings in, a named result out. Lengths in ft, speeds
// in ft/s, angles in degrees, times in seconds.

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

namespace molvane::flv {

// The window's inputs (its Label array), named once.
inline constexpr int LandingX = 1, LandingY = 2, Angle = 3, ThirdX = 4, ThirdY = 5;
inline constexpr int QueryTime = 6, QueryDistance = 7;
inline constexpr int FirstCell = 8, LastCell = 16, RangePercent = 17, IntervalPercent = 18;
// The rows of the "Iteration / FDA Menu".
enum MenuRow { DistanceRow = 1, HeightRow, AngleRow, MenuRows = AngleRow };
// The window's own frames (with vault::MenuFrame and vault::TablesFrame), commands,
// the position query's options (Option1 after the menu rows) and its labels (Label22).
enum AirborneFrame : int { InputFrame = 1, OutputFrame = 2, CommandFrame = 3, PositionFrame = 4 };
enum AirborneCommand : int {
    MenuCommand = 0,
    AnimationCommand = 1,
    FormulaDocCommand = 2,
    OpenCommand = 3,
    SaveCommand = 4,
    IterationCommand = 5,
    CancelMenuCommand = 6,
    FormulaCommand = 7,
    FdCommand = 8,
    FdaAnimationCommand = 9,
    ClearTableCommand = 10,
    AutoFillCommand = 11,
};
enum PositionOption : int { QueryTimeOption = 4, QueryDistanceOption = 5 };
enum PositionLabel : int { FirstResultCaption = 3, VerticalCaption = 4, FirstResultLabel = 5, VerticalLabel = 6 };
// Dataout(i): the outputs. The landing point and the third point as solved, the
// optimum angle with its flight, then the angle used (given or through the third
// point) with its flight; each speed in the primary and the secondary unit.
enum AirborneOutput : int {
    LandingXOut = 1,
    LandingYOut,
    ThirdXOut,
    ThirdYOut,
    OptimumAngleOut,
    OptimumHeightOut,
    OptimumApexDistanceOut,
    OptimumApexTimeOut,
    OptimumFlightTimeOut,
    OptimumSpeedPrimaryOut,
    OptimumSpeedSecondaryOut,
    AngleUsedOut,
    HeightOut,
    ApexDistanceOut,
    ApexTimeOut,
    FlightTimeOut,
    SpeedPrimaryOut,
    SpeedSecondaryOut,
};
// The output the copy option copies: the speed at the given angle.
inline constexpr int CopiedOutput = SpeedPrimaryOut;
// First cell (Minimum) of menu row r; Maximum and Interval follow it.
constexpr int RowCell(int r) { return 3 * r + 5; }

enum class PositionQuery { None, Time, Distance };

// What the user types, in internal units.
struct AirborneCase {
    Quantity landingX, landingY;  // ft
    Quantity angle;               // degrees
    Quantity thirdX, thirdY;      // ft
    Quantity queryTime;           // s
    Quantity queryDistance;       // ft
    PositionQuery query = PositionQuery::None;
    std::array<MenuCells, MenuRows + 1> cells{};  // by MenuRow (element 0 unused)
    Quantity rangePercent, intervalPercent;
};

// The take-off angle and the third point exclude each other: typing one removes the
// other. Returns the inputs it blanked.
std::vector<int> ApplyInputRules(AirborneCase& c, int typedIndex);

// The typed values outside their range, noted "Out of range": an angle beyond +-90
// degrees, a third-point X not between the take-off and the landing point (not
// beyond the take-off, while the landing X holds no value), a
// third-point Y at or below both the take-off and the landing point. The solver takes
// them as not given; the input keeps what was typed.
std::vector<FieldNote> OutOfRange(const AirborneCase& c);

// The note beside the angle ("or" between angle and third point) and whether the case
// can be solved: a landing coordinate and at most an angle or a whole third point.
struct InputCheck {
    bool valid = false;
    QString note;  // "or", "Delete Angle or Third Point Input", "Third Point Input Incomplete"
};
InputCheck CheckInputs(const AirborneCase& c);

// The path through the landing point for one angle.
struct Trajectory {
    double angle = 0, speed = 0;  // degrees, ft/s (full precision)
    double flightTime = 0;        // take-off to landing
    double levelTime = 0;         // the earlier time at the landing height (negative below)
    double descentTime = 0;       // highest point to landing
    double maxHeight = 0;         // above the take-off point
    double apexDistance = 0;      // horizontal, take-off to the highest point
    double apexTime() const { return flightTime - descentTime; }
};
// nullopt when no real speed reaches (X, Y) at this angle (X tan A not above Y) or a
// value cannot be formed. An angle at or below 0 has its highest point at take-off.
std::optional<Trajectory> ComputeTrajectory(double X, double Y, double angle, double g);

// The angle that needs the least speed to reach (X, Y): half the angle between the
// vertical and the line to the landing point (45 degrees for a level landing). The
// half-angle is cut to the shown decimals before a rising landing folds it above 45,
// so the angle shown for Y and -Y add up to 90.
double OptimumAngle(double X, double Y, const Settings& s);

// The angle of the path from the take-off point through (X3, Y3) to (X, Y): a
// bisection between -90 and 90 degrees to 1e-6 ft, bounded by ThirdPointPassLimit
// passes; nullopt when it does not settle or a value cannot be formed.
inline constexpr int ThirdPointPassLimit = 200;
std::optional<double> ThirdPointAngle(double X, double Y, double X3, double Y3, double g);

// The shown results of one column (optimum angle, given angle).
struct Column {
    Quantity maxHeight, apexDistance, apexTime, flightTime, speed;
};

struct AirborneResult {
    // NotEnoughInputs: CheckInputs failed; NoSolution: a value of the run could not be
    // formed (the third point search did not settle). Solved otherwise, also when the
    // given angle cannot reach the landing point (vaultImpossible).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    InputCheck check;
    bool vaultImpossible = false;  // the given angle has no real speed
    Quantity landingX, landingY, thirdX, thirdY;
    Quantity optimumAngle;
    Column optimum;
    Quantity angleUsed;  // typed, or through the third point; 0 with neither
    Column given;
    std::optional<Trajectory> optimumPath, givenPath;
    // The position query: the horizontal position (by time) or the time (by distance),
    // and the vertical position (0 while no value is given).
    Quantity queryX, queryTime, queryY;
    // The "Formula" panel, for the last path with a speed (the given one when there).
    std::array<QString, 4> formula;
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
    // The path the graph draws: the given one when it has a speed, else the optimum.
    const std::optional<Trajectory>& shownPath() const { return givenPath ? givenPath : optimumPath; }
};

AirborneResult SolveAirborne(const AirborneCase& c, const Settings& s);

// The formula of the take-off speed in symbols, with the numbers put in and the speed,
// lengths and g in the length unit shown (ft or m).
std::array<QString, 4> AirborneFormula(double X, double Y, const Trajectory& t, const Settings& s);

}  // namespace molvane::flv
