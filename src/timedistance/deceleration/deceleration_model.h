#pragma once
// The single-surface deceleration case: the window's data as a plain struct, the
// input-count check and the solver. No widgets: the window hands in the captions of
// its input labels and shows what comes back.
//
// Internal units: ft, s, ft/s, drag factors in g. InputValues is indexed like the
// window's input labels: 1 Mu (or base rate), 2 test grade, 3 scene grade, 4 braking
// percent, 5 distance, 6 time, 7 initial speed, 8 final speed, 9 lateral distance,
// 10 level factor, 11 drag factor f, 12 full-braking factor, 14/15 table range and
// interval percent, 16..30 the iteration cells (min, max, interval of Mu, distance,
// time, initial speed, final speed), 31..33 perception-reaction time min/max/nominal.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"
#include "core/solver_support.h"
#include "timedistance/deceleration/deceleration_formulae.h"

namespace molvane::tdd {

inline constexpr int TddInputCount = 34;
// The captions of input labels 1 to 9 (index 0 unused); an empty caption is a value
// the user did not give.
using TddCaptions = std::array<QString, 10>;

struct SolvedResults {
    double StopDistanceMu = 0;  // stop from Vi at Mu
    double StopTimeMu = 0;
    double StopDistance = 0;      // stop from Vi at the drag factor f
    double StopDistanceFull = 0;  // stop from Vi at the full-braking factor
    double StopTimeFull = 0;
    double SwerveDistance = 0;        // longitudinal run of a swerve to L (signed)
    double SwerveReturnDistance = 0;  // the same for swerve and return (signed)
    double SwerveChord = 0;
    double SwerveReturnChord = 0;
    double SwerveRadius = 0;
    double SwerveArcLength = 0;
    double SwerveArcTime = 0;
    double SwerveReturnArcLength = 0;
    double SwerveReturnArcTime = 0;
    double TurnawayStopTime = 0;
    double TurnawayReturnStopTime = 0;
};

// Values the cursor read-out and the graphs share.
struct GraphReadout {
    double TimeSpan = 0, DistanceSpan = 0;
    std::array<double, 4> PanelTop{}, PanelBottom{};
    std::array<double, 3> SpeedTop{};
    double PlotWidth = 0, ValueScale = 0;
};

// One deceleration window's data; everything starts at zero, empty or false.
struct DecelerationData {
    std::array<double, TddInputCount> InputValues{};
    int ActiveGraph = 1;
    int CursorMode = 0;
    int FrictionInputCount = 0;
    int MotionInputCount = 0;
    bool SpeedOrderError = false;
    bool SwerveSolved = false;
    QString IterationVariable;
    int SolveFor = 1;
    int IterationColumn = 0;
    int SlowMotionBasis = 0;
    int FdResultChoice = 0;  // the result of the last uncertainty table (1..4)
    SolvedResults Solved;
    double EventTime = 0;        // stop time from Vi at the drag factor
    double SlowMotionPoint = 0;  // ft; 0 = none
    double GraphScaleX = 0, GraphScaleY = 0;
    GraphReadout Readout;
    // The formula texts of the last run that passed the gate.
    TddFormulae Formulae;
};

// ---- Input counts ----------------------------------------------------------------------
struct InputCheck {
    int FrictionInputCount = 0;
    int MotionInputCount = 0;
    bool SpeedOrderError = false;
    QString countMessage;       // "Increase by 1", "Decrease by 2" or empty
    QString speedOrderMessage;  // "ERROR: Speed 1 <= Speed 2" or empty
};
InputCheck CheckInputCount(const TddCaptions& captions);

// ---- Solver ------------------------------------------------------------------------------
// What a solving run shows. Texts are empty where the window shows nothing.
struct DecelerationDisplay {
    SolveStatus status = SolveStatus::NotEnoughInputs;  // Solved: the gate let the run through
    std::array<QString, 17> Dataout;                    // 1..16
    std::array<QString, 41> Labela;                     // 0, 9, 21..40
    QString Frame3Caption;
    bool showSwervePanels = false;
    // Values shown but not kept in the window data.
    double TurnawaySpeed = 0, TurnawayReturnSpeed = 0;
    double TurnawayDistance = 0, TurnawayReturnDistance = 0;
    bool TurnawayFound = false, TurnawayReturnFound = false;
    double SwerveAngle = 0, SwerveReturnAngle = 0;  // degrees
    double MaxLateralSwerve = 0, MaxLateralLaneChange = 0;
    bool solved() const { return status == SolveStatus::Solved; }
};

// Everything a solving run produces: what the window keeps (the values read and
// derived, and when solved the completed case) and what it shows.
struct DecelerationSolution {
    // InputValues 1..12 as read from the captions, with the derived factors 10..12
    // and, when solved, the completed distance, time and speeds 5..8.
    std::array<double, 13> values{};
    // Only when solved:
    SolvedResults Solved;
    double EventTime = 0;
    bool SwerveSolved = false;
    TddFormulae Formulae;
    DecelerationDisplay display;
    bool solved() const { return display.solved(); }
};

// Reads InputValues 1..9 from the captions, derives the factors 10..12 and, when the
// counts allow, solves the two missing motion values, stopping distances and times,
// swerve geometry and critical turnaway, and builds the formula texts. `counts`
// comes from CheckInputCount on the same captions.
DecelerationSolution SolveDeceleration(const TddCaptions& captions, const InputCheck& counts, const Settings& s);

// Keeps a run in the window data: the values read always, the solved case only when
// the run solved (an unsolved run leaves the last solved case as it was).
void StoreSolution(DecelerationData& d, const DecelerationSolution& r);

// The counts of `d` as the window last checked them.
InputCheck CountsOf(const DecelerationData& d);

// Convenience for callers without a window: the count check into `d`, the solver and
// the store.
DecelerationDisplay CheckAndSolve(DecelerationData& d, const TddCaptions& captions, const Settings& s);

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
