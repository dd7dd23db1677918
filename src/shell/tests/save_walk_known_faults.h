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
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
