#pragma once
// The three-phase picture: speed against time in the upper half and speed against
// distance in the lower half, each phase drawn back from its end speed with its
// factor, with a mark at the start and at the end of every phase.

#include <array>

#include "core/graph_scheme.h"
#include "timedistance/three_phase/three_phase_model.h"

namespace molvane {
class Surface;
struct Settings;
}  // namespace molvane

namespace molvane::atd {

struct ThreePhaseGraphCase {
    std::array<double, 5> PhaseSpeeds{};     // 1..4, ft/s
    std::array<double, 4> PhaseDistances{};  // 1..3, ft
    std::array<double, 4> PhaseTimes{};      // 1..3, s
    std::array<double, 4> PhaseFactors{};    // 1..3: fa, f (Trn), f (Dec)
    double TimeTotal = 0, GraphDistance = 0, GraphPeakSpeed = 0;
    double g = 32.2;
};

// The case of a solution (an empty case, all 0, when nothing is shown).
ThreePhaseGraphCase GraphCaseOf(const ThreePhaseInputs& in, const ThreePhaseSolution& r, double g);

struct ThreePhaseGraphLayout {
    bool drawn = false;              // false: a scale could not be formed; the picture is left cleared
    std::array<double, 2> xScale{};  // twips per s (upper) and per ft (lower), halved
    std::array<double, 2> yScale{};  // twips per ft/s
    std::array<double, 2> baseline{};
    int segments = 0;
};

// Draws both panels and their frames on `pic` (twips). With no time or no distance or
// no peak speed the picture is cleared and left without frames; with nothing solved at
// all only the two empty frames are drawn.
ThreePhaseGraphLayout DrawThreePhaseGraph(Surface& pic, const ThreePhaseGraphCase& c, const Settings& s,
                                          const GraphColours& palette);

}  // namespace molvane::atd
