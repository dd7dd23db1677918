#pragma once
// The windows whose key walk is known to go wrong today, one line per window and view:
// the registered window's tag, the view's name (as its layoutViews() names it) and
// what goes wrong. The key walk test fails on a fault not listed here and on a line
// whose window now walks right, so the list only ever shrinks: whoever mends a walk
// deletes its line.
//
// The fault reads as the test says it: "Tab/Enter/Down from A to B, not C" is the first
// step that goes wrong (the keys named went from input A to B where C was due),
// followed by the inputs the walk lands on though they are hidden and those it never
// reaches; "the declared walk leaves out ..." names inputs on show that the window's
// own walk declaration (keyWalk) does not list. Inputs are Label indices. The test run
// with MOLVANE_KEY_WALK_REPORT=1 prints every fault as such a line.

namespace molvane::test {

struct KnownKeyWalkFault {
    const char* window;
    const char* view;
    const char* fault;
};

// clang-format off
inline constexpr KnownKeyWalkFault KnownKeyWalkFaults[] = {
    {"ADF", "finite difference menu", "the declared walk leaves out 15"},
    {"TDD", "Iteration/FD menu, PRT row", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (11 in all)"},
    {"TDD", "Iteration/FD menu", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (11 in all)"},
    {"TDD", "Iteration/FD menu, Distance row", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (11 in all)"},
    {"TDD", "Iteration/FD menu, Time row", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (11 in all)"},
    {"TDD", "Iteration/FD menu, final speed row", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (11 in all)"},
    {"TDA", "Iteration/FD menu", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TDA", "Iteration/FD menu, Distance row", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TDA", "Iteration/FD menu, Time row", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TDA", "Iteration/FD menu, final speed row", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TD3", "inputs, empty", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9"},
    {"TD3", "two events", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9"},
    {"TD3", "constant speed", "Tab/Enter/Down from 6 to 6, not 9, never reaches 9"},
    {"TD3", "graph beside the inputs", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9"},
    {"TD3", "table settings", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9 0"},
    {"TDS", "inputs, empty", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9"},
    {"TDS", "two events", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9"},
    {"TDS", "constant speed", "Tab/Enter/Down from 7 to 7, not 9, never reaches 9"},
    {"TDS", "graph beside the inputs", "Tab/Enter/Down from 7 to 7, not 9, never reaches 9"},
    {"TDS", "table settings", "Tab/Enter/Down from 8 to 8, not 9, never reaches 9 0"},
    {"ATD", "Iteration/FD menu", "the declared walk leaves out 29 30"},
    {"ATD", "Iteration/FD menu, Distance row", "the declared walk leaves out 29 30"},
    {"ATD", "Iteration/FD menu, Time row", "the declared walk leaves out 29 30"},
    {"ATD", "Iteration/FD menu, final speed row", "the declared walk leaves out 29 30"},
    {"EDM", "inputs", "Tab/Enter/Down from 1 to 2, not 5, never reaches 5 6 7; Shift+Tab/Up from 5 to 4, not 1"},
    {"EDM", "two phases", "Tab/Enter/Down from 1 to 2, not 5, never reaches 5 6 7; Shift+Tab/Up from 5 to 4, not 1"},
    {"EDM", "graph", "Tab/Enter/Down from 1 to 2, not 5, never reaches 5 6 7; Shift+Tab/Up from 5 to 4, not 1"},
    {"TCB", "Iteration/FD menu", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TCB", "Iteration/FD menu, Distance row", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TCB", "Iteration/FD menu, Time row", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"TCB", "Iteration/FD menu, final speed row", "the declared walk leaves out 1 5 6 7 8 9 10"},
    {"MAN", "inputs", "the declared walk leaves out 0"},
    {"MAN", "animation options", "the declared walk leaves out 0"},
    {"MAN", "animation beside the inputs", "the declared walk leaves out 0"},
    {"TDM", "inputs and results", "Tab/Enter/Down from 16 to hidden 17, not 1, lands on hidden 17; Shift+Tab/Up from 1 to hidden 25, not 16, lands on hidden 25"},
    {"TDM", "tables panel", "Tab/Enter/Down from 16 to hidden 17, not 31, lands on hidden 17 18 19, never reaches 31 32; Shift+Tab/Up from 31 to hidden 25, not 16, lands on hidden 25 24 22 21 20 19 18 17, never reaches 1 2 3 4 5 6 7"},
    {"TDM", "closure panel", "Tab/Enter/Down from 16 to hidden 17, not 31, lands on hidden 17 18 19 20 21, never reaches 31 32 29 30; Shift+Tab/Up from 29 to hidden 25, not 32, lands on hidden 25 24 22 21 20 19 18 17, never reaches 1 2 3 4 5 31 32"},
    {"TDM", "graphics panel", "Tab/Enter/Down from 16 to hidden 17, not 33, lands on hidden 17 18, never reaches 33; Shift+Tab/Up from 33 to hidden 25, not 16, lands on hidden 25 24 22 21 20 19 18 17, never reaches 1 2 3 4 5 6 7"},
    {"TDM", "animation panel, 360", "Tab/Enter/Down from 16 to 17, not 34; Shift+Tab/Up from 17 to 16, not 35"},
    {"TDM", "animation panel, parallel", "Tab/Enter/Down from 16 to 26, not 34; Shift+Tab/Up from 26 to 16, not 35"},
    {"CSF", "minimum speed", "the declared walk leaves out 1 2"},
    {"KER", "inputs, empty", "the declared walk leaves out 0"},
    {"KER", "phase and critical vehicle", "the declared walk leaves out 0"},
    {"KER", "formulae", "the declared walk leaves out 0"},
    {"ABG", "averaging", "Shift+Tab/Up from 1 to 5, not 7"},
    {"MCC", "tables menu", "the declared walk leaves out 1 2 3"},
    {"POL", "alternate energies, measured widths", "the declared walk leaves out 26 27 28"},
    {"P2D", "tables menu", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (18 in all)"},
    {"FLV", "menu", "the declared walk leaves out 1 2 3 4 5 6 7 17 ... (9 in all)"},
    {"VSI", "key frame", "the declared walk leaves out 1 2 3 4 5"},
    {"VSI", "menu", "the declared walk leaves out 1 2 3 4 5 22 23"},
};
// clang-format on

}  // namespace molvane::test
