#pragma once
// The ways of typing of the typing walk (typing_ways_test.cpp) that fail today: one
// line per window and way, each naming what the window does wrong. A way that passes
// fails the walk while its line is here: whoever mends a window deletes its lines, so
// the list only shrinks. A new fault is not listed here but mended; behaviour by design
// that the walk would flag stands in intended_behaviour.h.
//
// A line: the window's tag, the way ("pasted whole", "in reverse order", "on the number
// pad", "over a first value", "with a Backspace in the middle": the case typed so,
// against the case typed key by key; "its first input changed after the case": the
// case typed, then its first input typed another value, against that case typed afresh; "key by key" itself where an
// input's text is not the value the window computes with; each again after "second case, " for the window's second
// case; "12,5", "1,000", "12e" (left with Enter), "1e400", "-100" or "1e40": that text typed into each input on show,
// key by key and, for the last three, pasted whole, the input named first in the fault; "captions clicked after " and a
// way: each input's caption clicked after the case was typed so; "12e still typed": "12e" typed key by key into each
// input on show of the typical case, not left, against "abc" typed there), and what the walk found.

#include <vector>

namespace molvane {

struct KnownTypingWaysFault {
    const char* window;
    const char* way;
    const char* fault;
};

inline const std::vector<KnownTypingWaysFault>& KnownTypingWaysFaults() {
    // clang-format off
    static const std::vector<KnownTypingWaysFault> faults = {
        // "12e" still being typed has no value of its own: the solve sees its field blank
        // and the form refuses the results of the rows that solve through it. A window
        // that computes or derives on its own from the number typed so far, where that
        // rule does not reach, is listed here with why; none is today.
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
