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
    {"LMO", "inputs and outputs", "Tab/Enter/Down from 9 to 10, not 0; Shift+Tab/Up from 10 to 9, not 0"},
    {"LMO", "formulae", "Tab/Enter/Down from 9 to 10, not 0; Shift+Tab/Up from 10 to 9, not 0"},
    {"LMO", "barrier data", "Tab/Enter/Down from 1 to 21, not 2, never reaches 2 3 4 5 6 7 8 9 ... (18 in all); Shift+Tab/Up from 21 to 22, not 18, never reaches 1 2 3 4 5 6 7 8 ... (19 in all)"},
    {"LMO", "inline options", "Tab/Enter/Down from 3 to 37, not 4, never reaches 4 5 6 7 8 9 12 13 ... (13 in all); Shift+Tab/Up from 37 to 39, not 18, never reaches 3 4 5 6 7 8 9 12 ... (14 in all)"},
    {"LMO", "iteration menu", "Tab/Enter/Down from 9 to 10, not 0; Shift+Tab/Up from 10 to 9, not 0"},
    {"LMO", "animation settings", "Tab/Enter/Down from 1 to 26, not 2, never reaches 2 3 4 5 6 7 8 9 ... (18 in all); Shift+Tab/Up from 26 to 32, not 18, never reaches 1 2 3 4 5 6 7 8 ... (19 in all)"},
    {"CRS", "as opened", "Tab/Enter/Down from 20 to 1, not 101, never reaches 101 102 103 104 105 106 107 108 ... (58 in all); Shift+Tab/Up from 101 to 159, not 20, never reaches 1 2 3 4 5 6 7 8 ... (20 in all)"},
    {"CRS", "measurements", "Tab/Enter/Down from 20 to 1, not 101, never reaches 101 102 103 104 105 106 107 108 ... (58 in all); Shift+Tab/Up from 101 to 159, not 20, never reaches 1 2 3 4 5 6 7 8 ... (20 in all)"},
    {"PFL", "delta-V entry", "the declared walk leaves out 1 2 3 4 9 10"},
    {"DLM", "coordinate mode", "Enter from 1 to 1, not 2, never reaches 2 3 11 12 13 17 19 4 ... (19 in all)"},
    {"DLM", "analytical mode", "Enter from 3 to 3, not 13, never reaches 13 17 19 6 16 18 20"},
    {"DLM", "DeltaV panel", "Enter from 3 to 3, not 13, never reaches 13 17 19 6 16 18 20 23 ... (10 in all)"},
    {"VIM", "menu", "the declared walk leaves out 1 2 3 4 5"},
    {"VEC", "menu", "the declared walk leaves out 0 1 2 3 4 5 6 7 ... (9 in all)"},
    {"AMO", "menu", "the declared walk leaves out 1 2 3 4 5 6 7 8 ... (14 in all)"},
    {"SCAM", "inputs and brake grid", "the declared walk leaves out 1001 1002 1003 1004 1005 1006 1037 1038 ... (48 in all)"},
    {"SCAM", "grid, second page", "the declared walk leaves out 1001 1002 1003 1004 1005 1006 1007 1008 ... (64 in all)"},
    {"SCAM", "set defaults prompt", "the declared walk leaves out 1001 1002 1003 1004 1005 1006 1007 1008 ... (64 in all)"},
    {"SCAM", "matrix panel", "the declared walk leaves out 101"},
    {"SCAM", "finite-difference menu", "the declared walk leaves out 14 15 24 25 26 27 30 31 ... (11 in all)"},
    {"SCAM", "initial-speed solve in progress", "the declared walk leaves out 1001 1002 1003 1004 1005 1006 1007 1008 ... (96 in all)"},
    {"LCA", "inputs", "the declared walk leaves out 31"},
    {"LCA", "views and results", "the declared walk leaves out 31"},
    {"LCA", "adjustments", "the declared walk leaves out 31"},
    {"LCB", "inputs", "the declared walk leaves out 31"},
    {"LCB", "views and results", "the declared walk leaves out 31"},
    {"LCB", "adjustments", "the declared walk leaves out 31"},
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
    {"PGM", "inputs and view", "the declared walk leaves out 19 20 45"},
    {"RPM", "menu", "the declared walk leaves out 22 23"},
    {"H2O", "menu", "the declared walk leaves out 15"},
    {"YAW", "menu", "the declared walk leaves out 1 2 3 4 5 6 19 20"},
};
// clang-format on

}  // namespace molvane::test
