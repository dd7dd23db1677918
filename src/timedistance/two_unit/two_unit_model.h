#pragma once
// Two units (two vehicles, or a vehicle and a pedestrian) followed side by side: the
// model of the two-unit time-distance window.
//
// Everything here is pure: the window passes its typed case and settings in and gets
// a named result back. It holds
//  - the 35 inputs of the window by name;
//  - each unit's typed inputs (`UnitCase`), its factors and the two-of-four solve
//    (through the shared kinematic solver), the gate that needs both units complete
//    and consistent, and the values of both result panels (`TwoUnitResult`);
//  - the panel inputs 29 to 35 and the table axis conversions;
//  - the motion of one unit at any time (`UnitMotionAt`): ONE function for the table
//    rows, the graph and the animation, so all of them move a unit exactly as it was
//    solved; and its inverse, the time at which a unit has covered a distance;
//  - the closure of the two units (separation, closing speed, triangle angles).
//
// Internal units: ft, s, ft/s, ft/s^2 for rates, factors of g, grades as fractions
// (rise over run), braking in percent, angles in degrees.

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/input_count.h"
#include "core/quantity.h"
#include "core/solve_status.h"
#include "timedistance/common/kinematic_unit_solver.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdmv {

// ---- Inputs -------------------------------------------------------------------------

inline constexpr int UnitCount = 2;
inline constexpr int UnitInputCount = 8;
inline constexpr int InputCount = 35;

// The eight inputs of a unit in the order of the index map: input k of unit u is
// Label(8u - 8 + k).
enum UnitInput : int {
    MuInput = 1,        // "Mu": drag factor, or acceleration factor or rate
    GradeTestInput,     // "Grade" (Test), fraction
    GradeSceneInput,    // "Grade" (Scene), fraction
    BrakingInput,       // "Braking", percent
    DistanceInput,      // "Distance", ft
    TimeInput,          // "Time", s
    SpeedInitialInput,  // "Speed (Initial)", ft/s
    SpeedFinalInput,    // "Speed (Final)", ft/s
};
constexpr int UnitLabelIndex(int unit, int k) { return 8 * unit - 8 + k; }

// The animation set-up inputs.
enum : int {
    Angle1Input = 17,
    Angle2Input = 18,
    Size1Input = 19,
    Size2Input = 20,
    RingIntervalInput = 21,
    ObstructionDistanceInput = 22,
    ObstructionBearingInput = 23,
    AxisRotationInput = 24,
    TiltInput = 25,
    InitialSeparationInput = 26,
    PauseSeparationInput = 27,
    ReactionTimeInput = 28,
};

// Panel inputs (closure angles, table total and interval, graph total, animation
// total, time scale).
inline constexpr int ClosureAngle1Input = 29, ClosureAngle2Input = 30, TableTotalInput = 31, TableIntervalInput = 32,
                     GraphTotalInput = 33, AnimationTotalInput = 34, TimeScaleInput = 35;

// Motion of a unit as the window and its file code it.
inline constexpr std::int16_t MotionNone = 0, MotionAcceleration = 1, MotionDeceleration = 2, MotionConstant = 3;
// The solver's motion of a window motion: 1 acceleration, 3 constant speed, anything
// else deceleration.
KinematicMotion KinematicMotionOf(int UnitMotion);

// ---- One unit --------------------------------------------------------------------------

// What the user typed for one unit, in internal units: a box left empty is blank, kept
// apart from a typed 0. The fields hold every digit typed; nothing here is a caption.
struct UnitCase {
    std::int16_t motion = MotionNone;
    Quantity mu;                        // factor of g (typed as a factor or a rate)
    Quantity gradeTest, gradeScene;     // fractions, rise over run
    Quantity braking;                   // percent
    Quantity distance;                  // ft
    Quantity time;                      // s
    Quantity speedInitial, speedFinal;  // ft/s
    // Input k (UnitInput, 1..8) of the index map; another k gives a scratch blank.
    Quantity& at(int k);
    const Quantity& at(int k) const;
};

// The animation set-up as typed (inputs 17 to 28) with the animation's total (34) and
// time scale (35): what the case file keeps besides the units. Internal units:
// lengths in ft, the total in s or, for a distance total, in ft; angles in degrees
// as typed (the user's convention; the window turns them to its own when it applies
// them). A box left empty is blank.
struct SetupInputs {
    Quantity angle1, angle2;                          // 17, 18
    Quantity size1, size2;                            // 19, 20 (1 to 5)
    Quantity ringInterval, obstructionDistance;       // 21, 22 (ft)
    Quantity obstructionBearing, axisRotation, tilt;  // 23, 24, 25 (degrees)
    Quantity initialSeparation, pauseSeparation;      // 26, 27 (ft)
    Quantity reactionTime;                            // 28 (s)
    Quantity total;                                   // 34 (s, or ft)
    Quantity timeScale;                               // 35
    // The field of input `index` (17..28, 34, 35); another index gives a scratch blank.
    Quantity& at(int index);
    const Quantity& at(int index) const;
};

struct TwoUnitCase {
    std::array<UnitCase, UnitCount> units;
    SetupInputs setup;
    UnitCase& unit(int u) { return units[std::size_t(u == 2 ? 1 : 0)]; }
    const UnitCase& unit(int u) const { return units[std::size_t(u == 2 ? 1 : 0)]; }
};

// ---- Solve and result panels -------------------------------------------------------------

// The sixteen rows of a unit's result panel, top to bottom; a speed, a rate and the
// distance and time are each shown twice (a rate and a speed in both configured units).
enum ResultRow : int {
    MuRow = 1,                 // "Mu:", the factor or acceleration factor
    GradeTestRow,              // "Grade (T):"
    LevelFactorRow,            // "f(Level):"
    GradeSceneRow,             // "Grade (S):"
    BrakingRow,                // "%Braking:"
    DragFactorRow,             // "f(Drag):"
    RateRow,                   // "Rate:" in the primary unit
    RateSecondaryRow,          // "Rate:" in the secondary unit
    DistanceRow,               // "Distance:"
    RestDistanceRow,           // "Distance:", the rest of the solve
    TimeRow,                   // "Time:"
    RestTimeRow,               // "Time:", the rest of the solve
    SpeedInitialRow,           // "Speed:" initial, primary unit
    SpeedInitialSecondaryRow,  // secondary unit
    SpeedFinalRow,             // "Speed:" final, primary unit
    SpeedFinalSecondaryRow,    // secondary unit
};
inline constexpr int ResultRowCount = 16;

// What one unit's solve gives: the values of its result rows (blank where its motion
// shows no row) and what the tables, the graph and the animation read. While the gate
// is closed the values are the unit's inputs as given (its rows then show nothing).
struct UnitResult {
    std::int16_t motion = MotionNone;
    Quantity mu;                        // row 1 (moving units)
    Quantity gradeTest, levelFactor;    // rows 2, 3 (decelerating units)
    Quantity gradeScene, braking;       // rows 4, 5
    Quantity dragFactor;                // row 6
    Quantity rateFactor;                // rows 7, 8: the drag factor shown as rates (moving units)
    Quantity distance, restDistance;    // rows 9, 10 (moving units)
    Quantity time, restTime;            // rows 11, 12: the full solved time, cut only when shown
    Quantity speedInitial, speedFinal;  // rows 13, 14 and 15, 16
    // What the unit moves by whatever its rows show: its distance (ft) and time (s),
    // solved, or as given while the gate is closed or at constant velocity.
    double movedDistance = 0, movedTime = 0;
    // The one acceleration (ft/s^2, magnitude) the unit moves with: g x Mu when
    // accelerating, g x drag factor when decelerating, 0 at constant speed. The solve,
    // the tables, the graph and the animation all use it.
    double acceleration = 0;
    int dragInputCount = 0, knownCount = 0;
    GivenValueCount known;  // the distance, time and speeds counted, by the unit's fields
    bool speedOrderError = false;
    QString countMessage;       // "", "Increase by 1", "Decrease by 1"
    QString speedOrderMessage;  // "" or "ERROR: Speed 1 >= Speed 2" ...
};

struct TwoUnitResult {
    // Solved when both units passed the gate (complete and consistent) and were
    // solved: the panels are enabled and show their rows. Otherwise both panels are
    // empty and disabled.
    // NoSolution: a unit's braking below 0 or above 100; `notes` says which, and which
    // factor input a unit with its knowns complete lacks.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::array<UnitResult, UnitCount> units;
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
    const UnitResult& unit(int u) const { return units[std::size_t(u == 2 ? 1 : 0)]; }
    UnitResult& unit(int u) { return units[std::size_t(u == 2 ? 1 : 0)]; }
};

// The speed-order message of a unit from its two speeds (checked only when both are
// given): "ERROR: Speed 1 >= Speed 2" when accelerating, "... <= ..." when
// decelerating, "... < ..." or "... >..." at constant velocity; "" when they agree.
QString SpeedOrderMessage(int motion, const Quantity& speedInitial, const Quantity& speedFinal);

// Counts, checks and solves both units: factors of each, then the gate (neither unit
// is solved unless both have their two factors, exactly two knowns and speeds in
// order), then the two-of-four solve of each through the shared kinematic solver. A
// unit without a motion counts nothing. Mu, distance and time count only above 0.
// Speeds out of order are noted at the unit's speed typed below 0 where the unit
// speeds up or brakes, else at its initial speed.
TwoUnitResult SolveTwoUnits(const TwoUnitCase& c, const Settings& s);

// The input the impossible results of a solved case come from, so that the reason
// stands there whichever input was typed last. Of the first unit whose results cannot
// be shown (a size below 0, a value too large to write plainly): its input whose value
// cannot be written plainly; else, for a deceleration, an initial speed below 0 (the
// deceleration's formulae slow a unit moving forward); else `edited` when it is one of
// the unit's inputs; else the unit's first known given. Null when both units' results
// can be shown.
const Quantity* ImpossibleResultInput(const TwoUnitCase& c, const TwoUnitResult& r, const Quantity* edited);

// The row formats: rows 1 to 6 show their number with every configured decimal (".5000").
QString FixedNumber(double v, const Settings& s);

// Layout of one unit by its motion.
struct UnitLayout {
    bool factorDistanceTimeShown = true;                    // inputs 8u-7, 8u-3, 8u-2 and their headings
    bool gradesBrakingShown = true;                         // inputs 8u-6 .. 8u-4 and their headings
    bool factorPickupShown = true;                          // the "f" pick-up beside the factor input
    QString inputsCaption;                                  // "Inputs: (2 of 4)" / "Inputs: (2 of 2)"
    QString lengthLabel;                                    // the distance input's unit ("ft " / "m ")
    QString speedLabel;                                     // the speed inputs' unit ("f/s " ...)
    std::array<bool, ResultRowCount + 1> resultRowShown{};  // by ResultRow
};
// Default motion (deceleration) for a unit without one, then the layout of each.
// `defaulted[u-1]` says that the window must select unit u's "Deceleration".
struct MotionLayout {
    std::array<UnitLayout, UnitCount> units;
    std::array<bool, UnitCount> defaulted{};
};
MotionLayout ShowMotionLayout(TwoUnitCase& c, const Settings& s);
UnitLayout LayoutForMotion(int UnitMotion, const Settings& s);

// Captions and tool tips of the factor input and result rows of one unit.
struct FactorCaptions {
    QString inputToolTip;            // tool tip of input 8u-7
    QString headingCaption;          // the factor input's heading
    QString headingToolTip;          // and its tool tip
    QString unitCaption;             // the factor input's unit
    QString brakingCaption;          // the braking input's heading
    QString row1, row3, row5, row6;  // the captions of MuRow, LevelFactorRow, BrakingRow, DragFactorRow
};
FactorCaptions ShowFactorCaptions(int UnitMotion, const Settings& s);

// ---- Panel inputs ----------------------------------------------------------------------

// The inputs of the closure, tables and graphics panels as typed (29 to 33): the
// window's own state, not kept in case files. Angles in degrees as typed; the table
// total and interval in s or, for a distance table, in ft; the graph total in s or,
// on a distance graph, in ft.
struct PanelInputs {
    Quantity closureAngle1, closureAngle2;  // 29, 30
    Quantity tableTotal, tableInterval;     // 31, 32
    Quantity graphTotal;                    // 33
    // The field of input `index` (29..33); another index gives a scratch blank.
    Quantity& at(int index);
    const Quantity& at(int index) const;
};

// The unit input `index` (17..35) is typed in: lengths for the set-up's distances,
// for the table total and interval of a distance table, and for the graph and
// animation totals when they are distances; the rest as typed.
struct PanelUnitChoice {
    bool distanceTable = false;  // the table axis is "D"
    bool distanceGraph = false;  // the graph's axis is distance
    bool distanceTotal = false;  // the animation total is a distance
};
bool PanelInputIsLength(int index, const PanelUnitChoice& choice);

// What the panels' inputs apply to the tables and the animation, derived from what is
// typed each time it is used.
struct PanelValues {
    double ClosureAngle1 = 0, ClosureAngle2 = 0;  // degrees, internal convention
    double TableTotal = 0, TableInterval = 0;     // s, or ft for a distance table
    double TotalTime = 0, TotalDistance = 0;      // animation total, s or ft
    double TimeScale = 1;                         // never 0
};

// "T" time table, "D" distance table.
inline QString TimeAxis() { return QStringLiteral("T"); }
inline QString DistanceAxis() { return QStringLiteral("D"); }

// The interval heading: " .5  seconds", " .5  ft" or the value in metres with "  m".
// Formats a copy.
QString FmtTableAxisValue(double value, const QString& TableAxisLetter, const Settings& s);

// The panels' values of what is typed (internal units, a blank read as 0): the closure
// angles turned to the internal convention, the table total and interval, the
// animation total as a time or a distance by the choice in force, the time scale (0
// runs at 1).
PanelValues PanelValuesOf(const PanelInputs& typed, const SetupInputs& setup, bool animationTotalIsTime,
                          const Settings& s);

// The total the "Time" and "Distance (1)/(2)" commands put in the table: the larger
// unit time, or the unit's distance as its row shows it (cut to the decimals in the
// configured length unit), kept in ft. Nothing stored is changed.
double DefaultTableTotal(const TwoUnitResult& r, const QString& TableAxisLetter, int DistanceTableUnit,
                         const Settings& s);

// Default total of the graphics and animation panels: the larger unit time (unit
// 2's when strictly greater) cut to the decimals, or the distance of unit `DistanceUnit` (2, else 1) in
// the configured length unit, cut to the decimals.
double DefaultPanelTotal(const TwoUnitResult& r, bool timeChoice, int DistanceUnit, const Settings& s);

// ---- Motion of a unit over time ------------------------------------------------------------

// How a unit's clock runs: back from its end point (ends together, "To Impact") or
// forward from its start ("Start Together", "From Start").
enum class RowTiming { EndsTogether, StartsTogether };
// TimingMode 1 is ends together; any other value starts together.
inline RowTiming RowTimingOf(int TimingMode) {
    return TimingMode == 1 ? RowTiming::EndsTogether : RowTiming::StartsTogether;
}

// What a unit does over time, taken from its solution.
struct UnitMotionProfile {
    KinematicMotion motion = KinematicMotion::ConstantSpeed;
    double rate = 0;  // ft/s^2, magnitude (UnitResult::acceleration)
    double SpeedInitial = 0, SpeedFinal = 0;
    double PhaseTime = 0;      // s, the untruncated solved time (0 at constant speed)
    double PhaseDistance = 0;  // ft
};
UnitMotionProfile MotionProfileOf(const UnitResult& u);

struct UnitMotionSample {
    double distance = 0;     // ft travelled since the start, or back from the end point
    double speed = 0;        // ft/s
    bool pastPhase = false;  // the time lies beyond the unit's phase (with the ends together:
                             // before it, in the reaction or earlier)
    bool reacting = false;   // the time lies within the reaction that precedes the phase
};

// The unit at time t (s, 0 or more). Within its phase it accelerates or decelerates
// at `rate`; outside it moves at the speed of that end of the phase (the initial
// speed before it, the final speed after it). `reactionTime` (s) is a stretch at the
// initial speed that comes before the phase in time: with the ends together it lies
// farther back than the phase, with the starts together it comes first and the
// phase continues from where it left the unit. A profile whose phase time is 0 or
// less is never past its phase.
UnitMotionSample UnitMotionAt(const UnitMotionProfile& p, double t, RowTiming timing, double reactionTime = 0);

// The table's row motions, as the tables name them (no reaction time).
UnitMotionSample RowMotionAccelerating(double rate, double t, double phaseTime, double vi, double vf, RowTiming timing);
UnitMotionSample RowMotionConstant(double t, double v);

// The time at which the unit has covered distance X (ft): the inverse of
// UnitMotionAt without reaction. Empty when it never does (a zero speed where the
// unit would have to go on at constant speed, a rate of 0 within the phase, a
// deceleration that stops short of X).
std::optional<double> TimeAtDistance(const UnitMotionProfile& p, double X, RowTiming timing);

// ---- Closure -----------------------------------------------------------------------------

// The angle between two directions, 0 to 180 degrees.
double ClosureAngleBetween(double ClosureAngle1, double ClosureAngle2);

struct ClosureValues {
    double separation = 0;    // ft
    double closingSpeed = 0;  // ft/s
    double angleToV2 = 0;     // degrees, at unit 1
    double angleToV1 = 0;     // degrees, at unit 2
};
// The triangle of the two units' distances d1, d2 (ft) from the common point with the
// angle `between` (degrees) between them; speeds v1, v2 (ft/s). The angle at unit 1
// is obtuse when d2^2 > d1^2 + S^2: it is then 180 minus the arcsine.
ClosureValues ClosureAt(double d1, double v1, double d2, double v2, double between);

}  // namespace molvane::tdmv
