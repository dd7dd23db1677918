#pragma once
// The single-surface deceleration case: what the user types as a typed case, the
// input-count check and the solver, which returns every result by name. No widgets
// and no captions: the window binds its inputs to the case's fields and its outputs
// to the result's.
//
// Internal units: ft, s, ft/s, drag factors in g.

#include <QtCore/QString>
#include <array>

#include "core/input_count.h"
#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"
#include "timedistance/deceleration/deceleration_formulae.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdd {

// The window's control indices (its Label array), named once; the window's binding
// table ties each to its field of the case.
inline constexpr int MuInput = 1, TestGradeInput = 2, SceneGradeInput = 3, BrakingInput = 4, DistanceInput = 5,
                     TimeInput = 6, SpeedInitialInput = 7, SpeedFinalInput = 8, LateralInput = 9;
// The slow-motion inputs keep their text only; 13 is the slow-motion frame's editing index.
inline constexpr int ReplayTimeInput = 10, ReplayDistanceInput = 11, SlowMotionInput = 12, SlowMotionFrame = 13;
inline constexpr int RangePercentInput = 14, IntervalPercentInput = 15, FirstCell = 16, LastCell = 30;
inline constexpr int PrtMinimumInput = 31, PrtMaximumInput = 32, PrtNominalInput = 33;
// The rows of the Iteration/FD menu; the first cell of row r is 3 r + 13.
enum MenuRow { MuRow = 1, DistanceRow, TimeRow, SpeedInitialRow, SpeedFinalRow, MenuRows = SpeedFinalRow };
constexpr int RowCell(int r) { return 3 * r + 13; }

// What the user types into the deceleration window, in internal units.
struct DecelerationCase {
    Quantity mu;                                  // surface friction, or the base rate kept as a factor of g
    Quantity testGrade;                           // rise over run of the test surface, uphill positive
    Quantity sceneGrade;                          // of the scene
    Quantity braking;                             // braking efficiency, percent
    Quantity distance;                            // ft
    Quantity time;                                // s
    Quantity speedInitial;                        // ft/s
    Quantity speedFinal;                          // ft/s
    Quantity lateral;                             // lateral distance of a swerve, ft
    std::array<MenuCells, MenuRows + 1> cells{};  // by MenuRow (element 0 unused)
    // The perception-reaction time of the uncertainty table, s.
    Quantity prtMinimum, prtMaximum, prtNominal;
    Quantity rangePercent = 0.0, intervalPercent = 0.0;  // AutoFill's percentages
};

// ---- Input counts ----------------------------------------------------------------------
struct InputCheck {
    int FrictionInputCount = 0;
    int MotionInputCount = 0;
    GivenValueCount motion;  // the distance, time and speeds counted, by field
    bool SpeedOrderError = false;
    QString countMessage;       // "Increase by 1", "Decrease by 2" or empty
    QString speedOrderMessage;  // "ERROR: Speed 1 <= Speed 2" or empty
    bool complete() const { return FrictionInputCount == 2 && MotionInputCount == 2 && !SpeedOrderError; }
};
InputCheck CheckInputCount(const DecelerationCase& c);

// ---- Solver ------------------------------------------------------------------------------
struct DecelerationResult {
    // Solved: the counts let the run through and the values are possible.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    InputCheck count;
    // The drag factors, formed whatever the counts (blank when they cannot be formed).
    Quantity levelFactor, dragFactor, fullBrakingFactor;
    // The rest only when solved. The inputs as solved (a blank grade reads 0).
    Quantity mu, testGrade, sceneGrade, braking;
    // The completed event.
    Quantity distance, time, speedInitial, speedFinal;
    Quantity stopDistance, stopTime;          // from the initial speed at the drag factor
    Quantity stopDistanceMu, stopTimeMu;      // at Mu
    Quantity stopDistanceFull, stopTimeFull;  // at the full-braking factor
    // Swerve (to the lateral distance) and swerve and return, with a lateral distance.
    bool swerveSolved = false;
    Quantity lateral;
    Quantity swerveDistance, swerveChord, swerveAngle, swerveRadius, swerveArcLength, swerveArcTime;
    Quantity swerveReturnDistance, swerveReturnChord, swerveReturnAngle, swerveReturnArcLength, swerveReturnArcTime;
    Quantity maxLateralSwerve, maxLateralLaneChange;
    // The critical turnaway speeds and their stops; blank when the search found none.
    Quantity turnawaySpeed, turnawayDistance, turnawayStopTime;
    Quantity turnawayReturnSpeed, turnawayReturnDistance, turnawayReturnStopTime;
    TddFormulae formulae;
    // Why nothing was solved, said of the input that keeps the results from being formed.
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

// Solves the two missing motion values, stopping distances and times, swerve
// geometry and critical turnaway when the counts allow, with the formula texts.
DecelerationResult SolveDeceleration(const DecelerationCase& c, const Settings& s);

// The event the tables, graphs and replay work on: the completed event when the case
// solved, else the typed values (0 where blank); the drag factors as formed.
struct DecelerationEvent {
    double mu = 0, testGrade = 0, sceneGrade = 0, braking = 0;
    double D = 0, T = 0, Vi = 0, Vf = 0, L = 0;
    double levelFactor = 0, f = 0, fullBrakingFactor = 0;
};
DecelerationEvent EventOf(const DecelerationCase& c, const DecelerationResult& r);

// ---- Window state besides the case ---------------------------------------------------------

// Values the cursor read-out and the graphs share.
struct GraphReadout {
    double TimeSpan = 0, DistanceSpan = 0;
    std::array<double, 4> PanelTop{}, PanelBottom{};
    std::array<double, 3> SpeedTop{};
    double PlotWidth = 0, ValueScale = 0;
};

// The deceleration window's state besides its case and result; everything starts at
// zero, empty or false.
struct DecelerationData {
    int ActiveGraph = 1;
    int CursorMode = 0;
    QString IterationVariable;
    int SolveFor = 1;
    int IterationColumn = 0;
    int SlowMotionBasis = 0;
    int FdResultChoice = 0;      // the result of the last uncertainty table (1..4)
    double SlowMotionPoint = 0;  // ft; 0 = none
    // The slow-motion inputs: the replay time (s) and distance (ft) and the factor.
    Quantity replayTime, replayDistance, slowMotion;
    double GraphScaleX = 0, GraphScaleY = 0;
    GraphReadout Readout;
};

// The critical turnaway speed: the speed at which steering around the lateral
// distance L takes as far as braking to a stop at f, the path's radius that of the
// full-braking factor (the shared avoidance geometry). Bisection over 0..500 ft/s to
// within 1e-6 ft, at most 200 passes; `found` is false when the bound ended it first.
double CriticalTurnawaySpeed(double L, double f, double ffull, double g, bool returning, bool& found);

// The replay point and the replay time of the slow-motion panel: basis 1 is a time
// t (s) counted back from the stop, basis 2 a distance (ft) before the stop.
struct ReplayPoint {
    bool ok = false;   // false: basis 0, or the case cannot be replayed (no speed or factor)
    double point = 0;  // SlowMotionPoint, ft (0 = the whole stopping distance)
    double time = 0;   // the replay time, s
};
ReplayPoint SlowMotionReplayPoint(int basis, double timeEntry, double distanceEntryFt, double f, double Vi,
                                  double eventTime, double stopDistance, double g);

}  // namespace molvane::tdd
