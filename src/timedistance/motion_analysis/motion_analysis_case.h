#pragma once
// The window's typed case and the ".spn" file: what the user types, in internal units,
// the case the passes read from it, and which value of the file goes where, both ways.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "timedistance/motion_analysis/motion_analysis_model.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::man {

// One phase as typed (ft, degrees, factors of g, percent); a phase never typed holds 0.
struct PhaseFields {
    Quantity muAdjust = 0.0, rrAdjust = 0.0;
    Quantity linear = 0.0, offset = 0.0, height = 0.0;
    Quantity finalSlip = 0.0;
    std::array<Quantity, WheelCount> slipAdjust{0.0, 0.0, 0.0, 0.0};
    std::array<Quantity, WheelCount> braking{0.0, 0.0, 0.0, 0.0};
    int airborne = 0;  // 1: "Vehicle Airborne (Phase)"
};

// The phase's values in file order (and in the order of the window's phase inputs).
std::array<Quantity*, MotionPhaseValueCount> FieldsOf(PhaseFields& p);

// What the user types into the motion-analysis window.
struct MotionInputs {
    Quantity mu = 0.0, rollingResistance = 0.0;  // the common friction, shown as 0 when blank
    Quantity phaseCount;                         // "Number of Phases": a whole count, 1..99 as held
    Quantity finalSpeed;                         // ft/s at the end of the last phase
    Quantity frontWeight;                        // percent of the weight on the front axle
    Quantity initialSlipAngle;                   // degrees at the start of phase 1
    Quantity shownPhase = 1.0;                   // the phase on show, as typed
    // phases[0] is the state before phase 1: never edited, never saved.
    std::vector<PhaseFields> phases = std::vector<PhaseFields>(2);

    // The phases in force, 1..99: the count held, one while it holds none.
    int countInForce() const;
    // Grows the phases to hold 0..n, keeping their values (never shrinks).
    void reserve(int n);
};

// The case the passes read: every blank value counts 0.
MotionCase PassCaseOf(const MotionInputs& in);

// The data pass of the case. NoSolution when its values outgrow what can be computed
// (the initial speed is no finite number); the pass is formed either way.
struct MotionResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    DataPass pass;
};
MotionResult SolveMotion(const MotionInputs& in, const Settings& s);

// Takes what the file holds into the case, as far as it was read: the phase count
// (held to 1..99; the phases grow to it), the common values (a blank one becomes 0,
// a blank shown phase stays blank), every value of the phases read, the airborne
// flags, Mu and the rolling resistance. Returns whether the phase count was read.
bool ApplyMotionFile(const MotionAnalysisFile& f, MotionInputs& in);

// A file offered as a list of measured points, as the window takes it: the number of
// phases, then the running distance, offset and height of each phase, blanks, commas
// and line ends alike between them (a row a line, all on one line, a value a line). A
// count above 99 takes the first 99 rows. A file whose count asks for other than the
// values it holds (another window's case: a format number read as a count; a row of
// four values), an empty one, or one with a value that is no number is refused with
// why, before anything changes.
struct MotionPointsRead {
    QString refused;         // why the file is no such list; empty when it is one
    MotionCsvPoints points;  // when taken: the count in force and a whole row a phase
};
MotionPointsRead ReadMotionPoints(const QByteArray& bytes);

// The file of the case with the results of the data pass. A blank input is written
// blank, and so is a negative speed or weight share (the file reads them below 0 as
// none); a slip angle is written with its sign. A total of the pass that is not a
// number is written blank.
MotionAnalysisFile MotionFileOf(const MotionInputs& in, const DataPass& pass);

}  // namespace molvane::man
