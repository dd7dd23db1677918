#pragma once
// The windows whose saved case the saved-texts walk (saved_texts_test.cpp) finds holding
// what an input did not hold: one line per window, what the walk found. A window that
// passes fails the walk while its line is here: whoever mends a window deletes its
// line, so the list only shrinks. A fault found later is not listed here but mended.

#include <vector>

namespace molvane {

struct KnownSavedTextsFault {
    const char* window;
    const char* faults;
    bool secondCase = false;  // found over the window's second case (second_cases.h)
};

inline const std::vector<KnownSavedTextsFault>& KnownSavedTextsFaults() {
    // clang-format off
    static const std::vector<KnownSavedTextsFault> faults = {
        // Intended, not mended: the phase number navigates. Each number typed on the way
        // names the phase on show ("12" of "12,5", "1e40" of "1e400" held to 15), a text
        // that holds none leaves it, and the case keeps the phase on show.
        {"KER", "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'"},
        // Intended, not mended: a distance typed gives up the speed, the two excluding
        // each other, from its first key on ("1" of "12,5"), where a word gives up
        // nothing. The window shows the speed given up, and the case holds what it shows.
        {"CAM", "0 '12,5': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 -99.9999 30 12 1.5 73.333...'; 0 '12e': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 -99.9999 30 12 1.5 73.333...'; 0 '1e400': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 -99.9999 30 12 1.5 73.333...'"},
        // Over the second cases. Kinetic energy's phase number, as over the first.
        {"KER", "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'", true},
        // Intended, not mended: the pedestrian vault's correction cleared is 1, a
        // meaning only an empty input has; a text that holds no number holds none and
        // is saved as not given.
        {"P2D", "5 'abc': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '12,5': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '12e': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '1e400': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'", true},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
