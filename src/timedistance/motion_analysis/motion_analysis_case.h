#pragma once
// The window's case and the ".spn" file: which value of the file goes where, both ways.

#include <array>
#include <optional>

#include "timedistance/motion_analysis/motion_analysis_model.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::man {

// [0] the format marker, [1] "Number of Phases" as typed, [2] Final Speed ft/s, [3]
// Front Weight %, [4] Initial Slip Angle degrees, [5] the phase on show.
using CommonValues = std::array<double, 6>;

// Takes what the file holds into the case, as far as it was read: the phase count
// (held to 1..99; the phases grow to it), the common values (a blank one becomes 0),
// every value of the phases read, the airborne flags, Mu and the rolling
// resistance. Returns which of the common values [2..5] were read.
std::array<bool, 6> ApplyMotionFile(const MotionAnalysisFile& f, CommonValues& common, MotionCase& c);

// Which common inputs are empty on the window: they are written blank.
struct BlankInputs {
    bool finalSpeed = false, frontWeight = false, initialSlip = false, shownPhase = false;
};

// The file of the case (`c` as the passes read it) with the results of the data pass.
// An empty input is written blank, and so is a negative speed or weight; a negative
// slip angle is a direction and is written as it stands. A total of the pass that is
// not a number is written blank.
MotionAnalysisFile MotionFileOf(const MotionCase& c, const CommonValues& common, const BlankInputs& blank,
                                const DataPass& pass);

}  // namespace molvane::man
