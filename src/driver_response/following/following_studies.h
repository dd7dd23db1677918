#pragma once
// The vehicle-following study data, constant: each study condition and the user's case
// are coded by eleven factor codes; the 41 rows of the three-page comparison grid with
// what each study reports; the 105 study conditions with their baseline response
// times; and the weight of each code in the adjustment to baseline.

#include <array>

namespace molvane::vfl {

// The code positions, in the grid's order.
enum Code {
    BrkLight,
    Driving,
    Lighting,
    Ecc,
    ExpType,
    HeadwayCode,
    Road,
    Complexity,
    Stimuli,
    Topography,
    Transition,
    CodeCount
};
using StudyCodes = std::array<double, CodeCount>;

// Milliseconds per unit by which the case's code exceeds a condition's.
inline constexpr StudyCodes CodeWeights{583, -740, 97.5, 26, 56.5, 279, 0, -210, 509, -703, 350};

struct StudyCondition {
    StudyCodes codes;
    double baselineMs = 0;
};
inline constexpr int ConditionCount = 105;
// Conditions 1 to 105 as elements 0 to 104.
const std::array<StudyCondition, ConditionCount>& StudyConditions();

// The four source studies, in the order of the background panel's rows, with their
// conditions (1-based, first..last).
struct SourceStudy {
    const char *caption, *tip;
    int first, last;
};
inline constexpr std::array<SourceStudy, 4> SourceStudies{{{"S #2", "Vove et al.", 1, 2},
                                                           {"S #3", "RoRovov et al.", 7, 9},
                                                           {"S #6", "Deredid et al.", 10, 105},
                                                           {"S #7", "van Zeziva et al.", 3, 6}}};

// One study row of the comparison grid: its page (0 to 2), row (1 to 16), codes, the
// lead and following speeds (km/h; the following one below 0 when not given), the
// MuFV figure and the reported response time.
struct StudyGridRow {
    int page = 0, row = 0;
    StudyCodes codes;
    double leadKmh = 0, muFV = 0, followKmh = 0, reportedMs = 0;
};
inline constexpr int GridRowCount = 41;
const std::array<StudyGridRow, GridRowCount>& StudyGridRows();

}  // namespace molvane::vfl
