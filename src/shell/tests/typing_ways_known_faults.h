#pragma once
// The ways of typing of the typing walk (typing_ways_test.cpp) that fail today: one
// line per window and way, each naming what the window does wrong. A way that passes
// fails the walk while its line is here: whoever mends a window deletes its lines, so
// the list only shrinks. A new fault is not listed here but mended.
//
// A line: the window's tag, the way ("pasted whole", "in reverse order", "on the number
// pad", "over a first value", "with a Backspace in the middle": the case typed so,
// against the case typed key by key; "its first input changed after the case": the
// case typed, then its first input typed another value, against that case typed afresh; "key by key" itself where an
// input's text is not the value the window computes with; each again after "second case, " for the window's second
// case; "12,5", "1,000", "12e" (left with Enter), "1e400", "-100" or "1e40": that text typed into each input on show,
// key by key and, for the last three, pasted whole, the input named first in the fault), and what the walk found.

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
        // Intended, not mended: the order of the inputs is the window's rule, so the case
        // typed in reverse is another case.
        // The key time follows a key frame typed after it.
        {"MAN", "in reverse order", "input 22 '0.033' was '1'"},
        // The number of speeds starts the entries again from the first.
        {"CSF", "in reverse order", "input 2 '' was '30'"},
        {"CSF", "second case, in reverse order", "input 2 '' was '52.5'"},
        // Of energy, speed, drag factor and distance the one typed last stands.
        {"KER", "in reverse order", "input 1 '1' was ''; input 2 '' was '1'; input 5 '' was '1'"},
        {"KER", "its first input changed after the case", "input 1 '3' was ''; input 2 '' was '1'; input 5 '' was '1'"},
        // Intended, not mended: editing that reaches one side of the current point empties
        // the other, which the window works out again and shows in its sign form (" 5"); the
        // Enter that leaves Photograph Y goes on to Scale Diagram X.
        {"PGM", "over a first value", "input 17 ' 5' was '5'"},
        {"PGM", "second case, over a first value", "input 17 ' 250' was '250'"},
        {"PGM", "on the number pad", "input 17 ' 5' was '5'; input 18 ' 5' was '5'"},
        {"PGM", "second case, on the number pad", "input 17 ' 250' was '250'; input 18 ' 200' was '200'"},
        // Intended, not mended: a value box is taken by Enter or a click on its caption; a
        // value typed over a first one without either waits, and the diagram taken with the
        // next Enter shows the box's value taken before.
        {"DLM", "over a first value", "the boxes typed over show the first values again"},
        {"DLM", "second case, over a first value", "the boxes typed over show the first values again"},
        // Intended, not mended: an End Phase beyond the phases, or a Start Phase above the
        // End, is corrected one step each time either input is selected, so the End Phase
        // the walk's Start of 12 raised past the one phase differs by how many selections
        // each way made ("abc" spends one on the Start).
        {"EDM", "12e", "0: input 1 '8' where 'abc' gives '10'"},
        {"EDM", "1e400", "0: pasted: input 1 '6' where 'abc' gives '7'; 0: input 1 '1E+40' where 'abc' gives '6'"},
        {"EDM", "second case, 12e", "0: input 1 '8' where 'abc' gives '10'"},
        {"EDM", "second case, 1e400", "0: pasted: input 1 '5' where 'abc' gives '6'; 0: input 1 '1E+40' where 'abc' gives '5'"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
