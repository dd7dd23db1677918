#pragma once
// The air-brake window's uncertainty analysis: how far its main result (the stopping
// distance, or the initial speed when it computes for the initial speed) moves when
// five inputs move between the minimum and maximum of the menu table. Each run is a
// whole stopping simulation, or a whole initial-speed solve, of a copy of the window
// data; the window's inputs are never changed.
//
// What is particular here, beside the combining rule every window shares
// (core/finite_difference.h): the menu cells hold absolute values (typed, or written
// by AutoFill from one range percentage, without an interval); a blank cell makes no
// run; all Highs are run, then all Lows; the right friction is an input only while the
// two frictions differ (while they are equal both sides take the trial friction).

#include <QtCore/QString>
#include <array>
#include <functional>
#include <optional>

#include "core/finite_difference.h"
#include "core/input_unit.h"
#include "trucks/air_brakes/air_brakes_simulation.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::abk {

// The five inputs, in the order their runs are made.
enum AnalysedInput {
    AnalysedSpeedOrDistance = 0,  // the initial speed, or the target distance
    AnalysedLeftFriction,
    AnalysedRightFriction,
    AnalysedTemperature,
    AnalysedAirPressure,
    AnalysedInputs
};

// The menu cells of an input, as Label indices: {minimum, maximum}.
struct AnalysisCellPair {
    int minimum = 0, maximum = 0;
};
// The cells of input `i` in the mode the window computes in.
AnalysisCellPair AnalysisCells(int input, bool computeForInitialSpeed);
// The case field a menu cell keeps its value in (internal units; friction as typed);
// nullptr for an index that is no menu cell.
Quantity* AnalysisCellField(AirBrakeCase& c, int index);
const Quantity* AnalysisCellField(const AirBrakeCase& c, int index);
// The unit a menu cell is typed and shown in (a friction as typed); nullopt for an
// index that is no menu cell.
std::optional<InputUnit> AnalysisCellUnit(int index);
// The text a cell shows for its kept value ("" when blank).
QString AnalysisCellText(const AirBrakeCase& c, int index, const Settings& s);

// One run of the analysis, for a caller that shows its result pages.
struct AnalysisRun {
    int input = -1;                        // -1: the nominal run
    const BrakeSimulation* sim = nullptr;  // the run (in initial-speed mode: from the solved speed)
    const SpeedSolve* solve = nullptr;     // the solve, in initial-speed mode
};
// Called after every run; false ends the analysis (no further run is made).
using AnalysisRunSeen = std::function<bool(const AnalysisRun&)>;

inline constexpr int AnalysisRows = 16;  // table rows 0 (heads) to 15
// The report: the summary line (items 0..6) and the table by its label arrays, column
// 1 variable, 2 value, 3 result, 4 difference, 5 squared difference, 6 nominal (the
// screen order is 1, 6, 2, 3, 4, 5), rows 0..15.
struct BrakeAnalysis {
    bool made = false;  // false: no nominal speed or distance, nothing was run
    bool equalFrictions = false;
    bool stopped = false;  // a run's caller ended the analysis
    FdResult fd;
    QString title;
    std::array<QString, 7> summary{};
    std::array<std::array<QString, AnalysisRows>, 7> table{};
    QString resultName;  // "Distance" or "Initial Speed"
};

// The fixed texts of the report (captions, heads, the nominal column) with "Computing"
// and "Please Standby" in the summary: what shows while the runs are made.
BrakeAnalysis AnalysisReportHeads(const AirBrakeCase& c, const Settings& s);

// The whole analysis of the window data `c` on `chart`: the nominal run, then a run for
// every filled cell, Highs first. `seen` hears of every run.
BrakeAnalysis RunBrakeAnalysis(const AirBrakeCase& c, const pushrod::ChartTable& chart, const RunOptions& options,
                               const Settings& s, const AnalysisRunSeen& seen = {});

}  // namespace molvane::abk
