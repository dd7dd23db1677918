#pragma once
// The ways of typing of the typing walk (typing_ways_test.cpp) that fail today: one
// line per window and way, each naming what the window does wrong. A way that passes
// fails the walk while its line is here: whoever mends a window deletes its lines, so
// the list only shrinks. A new fault is not listed here but mended.
//
// A line: the window's tag, the way ("pasted whole", "in reverse order", "on the number
// pad", "over a first value", "with a Backspace in the middle": the case typed so,
// against the case typed key by key; "key by key" itself where an input's text is not
// the value the window computes with; each again after "second case, " for the
// window's second case; "12,5", "1,000", "12e" (left with Enter) or "1e400": that text
// typed into each input on show, the input named first in the fault), and what the walk
// found.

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
        // The current point is carried to the scale diagram only while it is edited: typed
        // before the calibration points are all there, it has no other side.
        {"PGM", "in reverse order", "input 19 '' was '10'; input 20 '' was '10'"},
        {"PGM", "second case, in reverse order", "input 19 '' was '15.7863'; input 20 '' was '9.7752'"},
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
        // What a window works out from a number while it is typed stays once "12e" is left
        // and is no number: another input, a phase or a result keeps the value of 12.
        {"EDM", "12e", "the End Phase keeps what a Start Phase of 12 made of it"},
        {"DLM", "12e", "the diagram's results stay those of 12"},
        {"SCAM", "12e", "the wheel data stay those of 12 where a word gives 'INOP'"},
        {"KER", "12e", "the phase, its energy and the speed and distance stay those of 12"},
        {"PGM", "12e", "the scale points stay those of 12"},
        {"RPM", "12e", "the Engine RPM worked out from a Target Speed of 12 stays"},
        {"SI5", "12e", "a card field keeps 12 and the lengths derived from it stay on show"},
        // A count the window holds to its limits shows its limit in place of what was
        // typed, so the last key of "1e400" is never the one refused, and nothing says why.
        {"MAN", "1e400", "17: no reason on show naming 'Number of Phases'"},
        {"SI5", "1e400", "the wheel-force and steer-angle intervals and counts say nothing"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
