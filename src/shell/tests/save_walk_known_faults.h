#pragma once
// The ways of the save walk (save_walk_test.cpp) that fail today: one line per window
// and way, each naming what the window does wrong. A way that passes fails the walk
// while its line is here: whoever mends a window deletes its lines, so the list only
// shrinks. A new fault is not listed here but mended; behaviour by design that the walk
// would flag stands in intended_behaviour.h.
//
// A line: the window's tag, the way ("key by key", "pasted whole", "in reverse order",
// "on the number pad", "over a first value", "with a Backspace in the middle": the
// case typed so; "12e", "12,5", "1e400", "1e40", "-100", "-5": that text typed key by
// key over each input of the binding table on show, "pasted " and the text: pasted
// whole; "emptied": the input emptied;
// "run": the file the window's run is given; "words car.crs", "words A B": those words
// typed into each input that takes a text; each again after "second case, " for the
// window's second case), and what the walk found: the input first, then the file it
// was read from again ("saved" through the window's Save, "autosaved" at its close,
// both where the two hold the same bytes, "given to the run") and what it showed; an
// input that another of the window's views brings on show is led by that view's name.

#include <vector>

namespace molvane {

struct KnownSaveWalkFault {
    const char* window;
    const char* way;
    const char* fault;
};

inline const std::vector<KnownSaveWalkFault>& KnownSaveWalkFaults() {
    // clang-format off
    static const std::vector<KnownSaveWalkFault> faults = {
    {"SCAM", "-5", "inputs and brake grid: 1113: saved 1113 'Vload (3L)': '' where the window saved showed '-5'; inputs and brake grid: 1114: saved 1114 'Vload (3R)': '' where the window saved showed '-5'; grid, second page: 1109: saved 1109 'Vload (7L)': '' where the window saved showed '-5'; grid, second page: 1110: saved 1110 'Vload (7R)': '' where the window saved showed '-5'; grid, second page: 1111: saved 1111 'Vload (8L)': '' where the window saved showed '-5'; grid, second page: 1112: saved 1112 'Vload (8R)': '' where the window saved showed '-5'; grid, second page: 1113: saved 1113 'Vload (9L)': '' where the window saved showed '-5'; grid, second page: 1114: saved 1114 'Vload (9R)': '' where the window saved showed '-5'; grid, second page: 1115: saved 1115 'Vload (10L)': '' where the window saved showed '-5'; grid, second page: 1116: saved 1116 'Vload (10R)': '' where the window saved showed '-5'"},
    {"SCAM", "second case, -5", "grid, second page: 1109: saved 1109 'Vload (7L)': '' where the window saved showed '-5'; grid, second page: 1110: saved 1110 'Vload (7R)': '' where the window saved showed '-5'; grid, second page: 1111: saved 1111 'Vload (8L)': '' where the window saved showed '-5'; grid, second page: 1112: saved 1112 'Vload (8R)': '' where the window saved showed '-5'; grid, second page: 1113: saved 1113 'Vload (9L)': '' where the window saved showed '-5'; grid, second page: 1114: saved 1114 'Vload (9R)': '' where the window saved showed '-5'; grid, second page: 1115: saved 1115 'Vload (10L)': '' where the window saved showed '-5'; grid, second page: 1116: saved 1116 'Vload (10R)': '' where the window saved showed '-5'"},
    {"SI5", "second case, emptied", "wheel table: 1101: saved 1101 'Entry 1 RF': '0' where the window saved showed ''; wheel table: 1102: saved 1102 'Entry 2 RF': '0' where the window saved showed ''; ... (each of the 400 cells, to 1500 'Entry 100 LR')"},
    {"LMO", "words A B", "animation settings: 26: 'Unit 1' says 'Not a number'; animation settings: 27: 'Unit 2' says 'Not a number'"},
    {"LMO", "words car.crs", "animation settings: 26: 'Unit 1' says 'Not a number'; animation settings: 27: 'Unit 2' says 'Not a number'"},
    {"PIA", "12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    {"PIA", "second case, 12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    {"PIN", "12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    {"PIN", "second case, 12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
