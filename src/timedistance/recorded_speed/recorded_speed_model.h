#pragma once
// The recorded-speed case: speeds an event data recorder logged at known times,
// turned into a chain of phases. Phase n runs from the speed at which the last kept
// phase before it ended (phase 1: its own V1) to its final speed V2, logged at its
// time at V2 (counted from the start of phase 1). An ignored phase drops its logged
// sample: it has no distance and its time is merged into the next kept phase.
//
// Everything here is a pure function of the case and the settings; the window binds
// it to its labels. Units: ft/s, s, ft, drag factors in g.

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/quantity.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::edm {

inline constexpr int MaxPhases = 250;
inline constexpr int RowsPerPage = 15;

// One phase as typed (read from a file, handed in): its initial and final speed in
// ft/s and the time logged at its final speed in s from the start of phase 1, each
// blank where nothing was given or the text typed holds no number. The solution counts
// a blank as 0; what it works out (the speed a phase starts from, its end) is a result
// of its own and never comes back into the record.
struct PhaseRecord {
    Quantity v1, v2, timeAtV2;
};

// The window data of the phases. Arrays are indexed by phase number; element 0
// stands for the start of phase 1 and is never written.
struct RecordedSpeedCase {
    int PhaseCount = 1;
    int CurrentPhase = 1;
    // The typed phases. A deque: growing it keeps the records in place, so an input
    // bound to one of them stays bound to it.
    std::deque<PhaseRecord> Phases;
    std::vector<std::int16_t> PhaseIgnore;  // 1 or more: ignored
    // Results of the last solution.
    std::vector<double> PhaseEndTime, PhaseEndSpeed, PhaseDuration, PhaseDistance, PhaseDragFactor, PhaseAxisPosition;
    // False for a kept phase whose logged time equals the one before while its speed
    // changes: no finite drag factor joins its speeds.
    std::vector<bool> PhaseSolvable;

    // A new case: one phase, with V1 and V2 of 0.
    RecordedSpeedCase();
    // Every per-phase array to 0..max(PhaseCount, 1), contents kept.
    void ResizePhaseArrays();
    // The number of phases the arrays hold (at least PhaseCount after a resize).
    int capacity() const { return int(Phases.size()) - 1; }
    bool ignored(int k) const { return PhaseIgnore[size_t(k)] >= 1; }
    // Phase i's values as the solution reads them: a blank counts 0.
    double V1(size_t i) const { return Phases[i].v1.or0(); }
    double V2(size_t i) const { return Phases[i].v2.or0(); }
    double TimeAtV2(size_t i) const { return Phases[i].timeAtV2.or0(); }
};

// The range and its sums as a solution left them.
struct PhaseSolution {
    double StartPhase = 1, EndPhase = 1;          // as read (a Start Phase below 1 reads 1)
    std::optional<QString> startLabel, endLabel;  // corrected label texts, when corrected
    double RangeTime = 0, RangeDistance = 0, RangeMaxSpeed = 0;
    double RangeStartSpeed = 0, RangeEndSpeed = 0;
    double RangeAxisTotal = 0;
    bool rangeHasKeptPhase = false;  // a kept phase lies in the range (start/end speeds set)
    int unsolvablePhase = 0;         // first phase of the range that has no solution, 0 none
};

// Whole phase number of a range value, half to the even neighbour.
int PhaseNumber(double v);

// Solves the chain from phase 1 (so a range that starts later starts from speeds and
// times of this solution, never of an earlier one) and sums the range Start..End.
// `start`/`end` are the values of the Start and End Phase inputs. `distanceAxis`:
// axis positions are cumulative distances (the distance graph), else logged times.
PhaseSolution SolvePhases(RecordedSpeedCase& c, double start, double end, double g, bool distanceAxis = false);

// ---- Output of the current phase and of the range ------------------------------------

struct PhaseOutput {
    QString frameCaption;            // "Output for Phase 3" (+ " :   Checked for IGNORE")
    std::array<QString, 14> Data{};  // Data(0)..Data(13)
    bool averageShown = false;       // Data(11..13) set; else they keep their texts
};

// ComputePhases: solves and forms the output of `CurrentPhase` and of the range. The
// speed the phase starts from (the end of the phase before, whatever V1 was typed)
// shows in its output, the typed speeds stay as they were.
PhaseOutput ComputePhases(RecordedSpeedCase& c, PhaseSolution& sol, double start, double end, const Settings& s);

// ---- Compute markers ------------------------------------------------------------------------

// A point of the range's motion, measured from the start of the range: the first
// point at a given time (mode 1), distance (2) or speed (3) on the kept phases.
enum MarkerKind { MarkerNone = 0, MarkerTime = 1, MarkerDistance = 2, MarkerSpeed = 3 };
struct MarkerPoint {
    bool found = false;
    double time = 0, distance = 0, speed = 0;  // s, ft, ft/s
};
MarkerPoint FindMarker(const RecordedSpeedCase& c, const PhaseSolution& sol, int mode, double value);

// ---- Data table ------------------------------------------------------------------------

enum PhaseColumn {
    ColTime,
    ColV1,
    ColV2,
    ColSV1,
    ColSV2,
    ColFactor,
    ColRatePrimary,
    ColRateSecondary,
    ColDistance,
    PhaseColumns
};

struct PhaseTableRow {
    int phase = 0;
    std::array<QString, PhaseColumns> cells{};
    bool ignored = false;  // box ticked, row in dark red
};

struct PhaseTablePage {
    int PhasePageIndex = 0, PhasePageCount = 1;
    QString caption;  // "Page 1 of 2"
    bool pageButtonsVisible = false;
    std::vector<PhaseTableRow> rows;  // up to 15
    QString sum;                      // distances of the page's kept phases
};

std::array<QString, PhaseColumns> PhaseTableHeads(const Settings& s);
// The page `pageIndex` (clamped into the pages) of the range of `sol`.
PhaseTablePage ShowPhaseTablePage(const RecordedSpeedCase& c, const PhaseSolution& sol, int pageIndex,
                                  const Settings& s);
// The phase the IGNORE box of `row` (1..15) on page `pageIndex` stands for.
int PhaseOfTableRow(const PhaseSolution& sol, int pageIndex, int row);

// ---- Phase list --------------------------------------------------------------------------

// "Add": appends a phase (or moves onto the next existing one) and proposes its time,
// which the phase keeps. False (a beep) at the limit. An appended phase takes the V2 of
// the phase before as its V1 and has no V2; `appended` tells the window to make it the
// End Phase.
struct AddResult {
    bool added = false, appended = false;
    QString timeText;  // the proposed time at V2, number text
};
AddResult AddPhase(RecordedSpeedCase& c);
// "Remove Last Phase": lowers the count by one but never below one; false at one.
bool RemoveLastPhase(RecordedSpeedCase& c);

// ---- Hand-over to the multiple-events window ------------------------------------------------

// One event per kept phase: mode 3 when its final speed equals the speed it starts from
// (the end of the last kept phase; phase 1 and an ignored run from phase 1: V1 of phase
// 1), 2 when it starts faster, 1 when slower; |factor| (blank at constant speed),
// braking 100 for a deceleration, its duration and the V1 of the first phase of its
// merged run. Inputs are in the multiple-events file order (0 factor ... 7 final speed).
struct Td3Event {
    std::int16_t mode = 2;
    std::array<std::optional<double>, 8> inputs{};
};
std::vector<Td3Event> PhaseEvents(const RecordedSpeedCase& c, double g);

}  // namespace molvane::edm
