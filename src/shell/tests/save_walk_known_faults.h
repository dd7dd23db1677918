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
// "run": the file the window's run is given; each again after "second case, " for the
// window's second case), and what the walk found: the input first, then the file it
// was read from again ("saved" through the window's Save, "autosaved" at its close,
// both where the two hold the same bytes, "given to the run") and what it showed.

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
    {"LMO", "-5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"LMO", "pasted -5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"LMO", "second case, -5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"LMO", "second case, pasted -5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"PFL", "-5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"PFL", "emptied", "1: saved 1 'Angle A1': 'See ToolTip' where the window saved showed ''; 10: saved 10 'Weight/Mass/Ratio W2': 'See ToolTip' where the window saved showed ''"},
    {"PFL", "pasted -5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"PFL", "second case, -5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"PFL", "second case, emptied", "1: saved 1 'Angle A1': 'See ToolTip' where the window saved showed ''; 10: saved 10 'Weight/Mass/Ratio W2': 'See ToolTip' where the window saved showed ''"},
    {"PFL", "second case, pasted -5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
