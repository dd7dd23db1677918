#pragma once
// The tries of the impossible-input walk (impossible_input_test.cpp) that fail today:
// one line per try, grouped by window, each naming what the window does wrong. A try
// that passes fails the walk while its line is here: whoever mends a window deletes
// the lines of the tries it mended, so the list only shrinks. A new fault is not
// listed here but mended; behaviour by design that the walk would flag stands in
// intended_behaviour.h.
//
// A line: the window's tag, the input, what was typed into it ("-1", "0", "1e308",
// "abc"), and the fault the walk found ("input name: what was wrong"). Input -1 is the
// window itself: "typical case" its case as typed, before any try; "declared
// magnitudes" a window that binds outputs without declaring which are sizes
// (Bindings::declareMagnitudes, an empty list where none is).

#include <vector>

namespace molvane {

struct KnownImpossibleInputFault {
    const char* window;
    int input;
    const char* typed;
    const char* fault;
};

inline const std::vector<KnownImpossibleInputFault>& KnownImpossibleInputFaults() {
    // clang-format off
    static const std::vector<KnownImpossibleInputFault> faults = {
    };
    // clang-format on
    return faults;
}

// The clicks on an input's caption, after a try typed into it and left with Enter, that
// end the program today (and so would any click that edits the input again), so that the
// walk cannot survive them and leaves out that Enter and that click: the window, the
// input and what was typed. Whoever mends the window deletes its line; the
// walk then makes the click again.
struct KnownCaptionClickCrash {
    const char* window;
    int input;
    const char* typed;
};

inline const std::vector<KnownCaptionClickCrash>& KnownCaptionClickCrashes() {
    // clang-format off
    static const std::vector<KnownCaptionClickCrash> crashes = {
    };
    // clang-format on
    return crashes;
}

}  // namespace molvane
