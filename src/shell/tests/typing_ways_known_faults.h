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
// way: each input's caption clicked after the case was typed so), and what the walk found.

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
        // A grade that leaves no friction (from "-1") is put back to 0 at the key that makes
        // it so, and the keys after it type on after that 0: a key rewrote the text typed.
        {"SCAM", "-100", "4: 'Grade (Actual)' shows '00' without a word"},
        {"SCAM", "second case, -100", "4: pasted: 'Grade (Actual)' shows '0' without a word; 4: 'Grade (Actual)' shows '00' without a word"},
        // A brake-grid cell left holding text that is no number shows the value it keeps
        // again, and its reason goes with the text, so "12e" left with Enter has no reason
        // on show where "abc" still being typed has: the cell keeps a value the user took
        // back.
        {"SCAM", "12e", "no reason on show naming 'Psi(E) (1L)' (the cell shows its kept value)"},
        {"SCAM", "second case, 12e", "no reason on show naming 'Psi(E) (1L)' and each value cell of the five axles (each shows its kept value)"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
