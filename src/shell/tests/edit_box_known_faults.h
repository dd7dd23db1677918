#pragma once
// The views where a key typed into an input is known to leave it today, one line per
// window and view: the registered window's tag, the view's name (as its layoutViews()
// names it) and what goes wrong, as the edit-box test says it ("4 "30": key "1" moves
// the box to 1" is input 4, which held "30", and the key that sent the box to input 1).
// The test fails on a fault not listed here and on a line that no longer holds, so the
// list only shrinks.

#include <array>

namespace molvane::test {

struct KnownEditBoxFault {
    const char* window;
    const char* view;
    const char* fault;
};

// Every fault once listed here is mended.
inline constexpr std::array<KnownEditBoxFault, 0> KnownEditBoxFaults{};

// The inputs a window computes or clears from another input by its own rule, so that
// a key typed into the one changes the other: the window's tag, the input typed
// (AnyInput: every input), the input it changes (AnyInput: every other), and the rule.
inline constexpr int AnyInput = -1;
struct KnownEditBoxCoupling {
    const char* window;
    int typed, changed;
    const char* rule;
};

// clang-format off
inline constexpr KnownEditBoxCoupling KnownEditBoxCouplings[] = {
    {"TDD", AnyInput, 10, "a slow-motion time worked out for the case before goes with it"},
    {"TDD", AnyInput, 11, "a slow-motion distance worked out for the case before goes with it"},
    {"EDM", 0, 1, "an End Phase below the Start Phase follows it"},
    {"MAN", 21, 22, "the key time follows the key frame typed"},
    {"LMO", 39, 38, "of DeltaV1 and the energy the one typed last stands"},
    {"VEC", 0, 1, "the lateral delta-V is worked out from the longitudinal one and the PDOF"},
    {"VEC", 1, 2, "the PDOF is worked out from the two delta-V components"},
    {"VEC", 2, 1, "the lateral delta-V is worked out from the longitudinal one and the PDOF"},
    {"VEC", 6, 1, "the lateral delta-V follows the slip angle"},
    {"CSF", 1, 2, "the number of speeds starts the entries again from the first"},
    {"SCAM", 9, AnyInput, "the grid's pages show the wheels the axle counts make"},
    {"LCA", 20, AnyInput, "a count of loads emptied leaves one new, empty load"},
    {"LCB", 20, AnyInput, "a count of loads emptied leaves one new, empty load"},
    {"MOT", 2, 11, "the steer angles are worked out from the wheelbase, the track and the radius"},
    {"MOT", 11, 12, "the steer angles are worked out from each other"},
    {"MOT", 12, 11, "the steer angles are worked out from each other"},
    {"MOT", 13, 11, "the steer angles are worked out from the wheelbase, the track and the radius"},
    {"KER", 0, AnyInput, "each phase shows its own values"},
    {"KER", AnyInput, 1, "of energy, speed, drag factor and distance the one typed last stands"},
    {"KER", AnyInput, 2, "a weight with the energy typed last is worked out"},
    {"KER", AnyInput, 3, "of energy, speed, drag factor and distance the one typed last stands"},
    {"KER", AnyInput, 4, "of energy, speed, drag factor and distance the one typed last stands"},
    {"FLV", 4, 3, "a third point of the path gives the take-off angle"},
    {"FLV", 5, 3, "a third point of the path gives the take-off angle"},
    {"PGM", AnyInput, 17, "the current point is carried from the side typed"},
    {"PGM", AnyInput, 18, "the current point is carried from the side typed"},
    {"PGM", AnyInput, 19, "the current point is carried from the side typed"},
    {"PGM", AnyInput, 20, "the current point is carried from the side typed"},
    {"RPM", 5, 1, "a target speed gives the engine speed"},
    {"H2O", AnyInput, 2, "the aspect ratio is emptied while width and length give it"},
    {"H2O", 5, 4, "the diameters give the length of the footprint"},
    {"H2O", 6, 4, "the diameters give the length of the footprint"},
    {"YAW", 1, 2, "the curve is a radius or a chord with its middle ordinate"},
    {"YAW", 2, 1, "the curve is a radius or a chord with its middle ordinate"},
    {"YAW", 1, 3, "the curve is a radius or a chord with its middle ordinate"},
    {"YAW", 3, 1, "the curve is a radius or a chord with its middle ordinate"},
};
// clang-format on

}  // namespace molvane::test
