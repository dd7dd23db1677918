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
        // Intended, not mended: a digital momentum case holds "the text of the value
        // boxes ... exactly as the boxes give them", and an emptied box is a 0 there. A
        // box holding text that is no number holds no value and is saved as it stands,
        // which opens again as it stood, with its reason and no value.
        {"DLM", "1 '12,5': line 6 '12,5' where 'abc' gives 'abc'; 1 '12e': line 6 '12e' where 'abc' gives 'abc'; 1 '1e400': line 6 '1e400' where 'abc' gives 'abc'; 2 '12,5': line 7 '12,5' where 'abc' gives 'abc'; 2 '12e': line 7 '12e' where 'abc' gives 'abc'; 2 '1e400': line 7 '1e400' where 'abc' gives 'abc'; 3 '12,5': line 8 '12,5' where 'abc' gives 'abc'; 3 '12e': line 8 '12e' where 'abc' gives 'abc'; 3 '1e400': line 8 '1e400' where 'abc' gives 'abc'; 4 '12,5': line 9 '12,5' where 'abc' gives 'abc'; 4 '12e': line 9 '12e' where 'abc' gives 'abc'; 4 '1e400': line 9 '1e400' where 'abc' gives 'abc'; 5 '12,5': line 10 '12,5' where 'abc' gives 'abc'; 5 '12e': line 10 '12e' where 'abc' gives 'abc'; 5 '1e400': line 10 '1e400' where 'abc' gives 'abc'; 6 '12,5': line 11 '12,5' where 'abc' gives 'abc'; 6 '12e': line 11 '12e' where 'abc' gives 'abc'; 6 '1e400': line 11 '1e400' where 'abc' gives 'abc'; 7 '12,5': line 12 '12,5' where 'abc' gives 'abc'; 7 '12e': line 12 '12e' where 'abc' gives 'abc'; 7 '1e400': line 12 '1e400' where 'abc' gives 'abc'; 8 '12,5': line 13 '12,5' where 'abc' gives 'abc'; 8 '12e': line 13 '12e' where 'abc' gives 'abc'; 8 '1e400': line 13 '1e400' where 'abc' gives 'abc'; 9 '12,5': line 14 '12,5' where 'abc' gives 'abc'; 9 '12e': line 14 '12e' where 'abc' gives 'abc'; 9 '1e400': line 14 '1e400' where 'abc' gives 'abc'; 10 '12,5': line 15 '12,5' where 'abc' gives 'abc'; 10 '12e': line 15 '12e' where 'abc' gives 'abc'; 10 '1e400': line 15 '1e400' where 'abc' gives 'abc'; 11 '12,5': line 16 '12,5' where 'abc' gives 'abc'; 11 '12e': line 16 '12e' where 'abc' gives 'abc'; 11 '1e400': line 16 '1e400' where 'abc' gives 'abc'; 12 '12,5': line 17 '12,5' where 'abc' gives 'abc'; 12 '12e': line 17 '12e' where 'abc' gives 'abc'; 12 '1e400': line 17 '1e400' where 'abc' gives 'abc'; 13 '12,5': line 18 '12,5' where 'abc' gives 'abc'; 13 '12e': line 18 '12e' where 'abc' gives 'abc'; 13 '1e400': line 18 '1e400' where 'abc' gives 'abc'; 14 '12,5': line 19 '12,5' where 'abc' gives 'abc'; 14 '12e': line 19 '12e' where 'abc' gives 'abc'; 14 '1e400': line 19 '1e400' where 'abc' gives 'abc'; 15 '12,5': line 20 '12,5' where 'abc' gives 'abc'; 15 '12e': line 20 '12e' where 'abc' gives 'abc'; 15 '1e400': line 20 '1e400' where 'abc' gives 'abc'; 16 '12,5': line 21 '12,5' where 'abc' gives 'abc'; 16 '12e': line 21 '12e' where 'abc' gives 'abc'; 16 '1e400': line 21 '1e400' where 'abc' gives 'abc'; 17 '12,5': line 22 '12,5' where 'abc' gives 'abc'; 17 '12e': line 22 '12e' where 'abc' gives 'abc'; 17 '1e400': line 22 '1e400' where 'abc' gives 'abc'; 18 '12,5': line 23 '12,5' where 'abc' gives 'abc'; 18 '12e': line 23 '12e' where 'abc' gives 'abc'; 18 '1e400': line 23 '1e400' where 'abc' gives 'abc'; 19 '12e': line 24 '12e' where 'abc' gives ''; 20 '12e': line 25 '12e' where 'abc' gives ''"},
        // Over the second cases. Kinetic energy's phase number, as over the first.
        {"KER", "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'", true},
        // Intended, not mended: the pedestrian vault's correction cleared is 1, a
        // meaning only an empty input has; a text that holds no number holds none and
        // is saved as not given.
        {"P2D", "5 'abc': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '12,5': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '12e': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '1e400': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'", true},
        // Over the second cases. Digital momentum's boxes, as over the first.
        {"DLM", "1 '12,5': line 6 '12,5' where 'abc' gives 'abc'; 1 '12e': line 6 '12e' where 'abc' gives 'abc'; 1 '1e400': line 6 '1e400' where 'abc' gives 'abc'; 2 '12,5': line 7 '12,5' where 'abc' gives 'abc'; 2 '12e': line 7 '12e' where 'abc' gives 'abc'; 2 '1e400': line 7 '1e400' where 'abc' gives 'abc'; 3 '12,5': line 8 '12,5' where 'abc' gives 'abc'; 3 '12e': line 8 '12e' where 'abc' gives 'abc'; 3 '1e400': line 8 '1e400' where 'abc' gives 'abc'; 4 '12,5': line 9 '12,5' where 'abc' gives 'abc'; 4 '12e': line 9 '12e' where 'abc' gives 'abc'; 4 '1e400': line 9 '1e400' where 'abc' gives 'abc'; 5 '12,5': line 10 '12,5' where 'abc' gives 'abc'; 5 '12e': line 10 '12e' where 'abc' gives 'abc'; 5 '1e400': line 10 '1e400' where 'abc' gives 'abc'; 6 '12,5': line 11 '12,5' where 'abc' gives 'abc'; 6 '12e': line 11 '12e' where 'abc' gives 'abc'; 6 '1e400': line 11 '1e400' where 'abc' gives 'abc'; 7 '12,5': line 12 '12,5' where 'abc' gives 'abc'; 7 '12e': line 12 '12e' where 'abc' gives 'abc'; 7 '1e400': line 12 '1e400' where 'abc' gives 'abc'; 8 '12,5': line 13 '12,5' where 'abc' gives 'abc'; 8 '12e': line 13 '12e' where 'abc' gives 'abc'; 8 '1e400': line 13 '1e400' where 'abc' gives 'abc'; 9 '12,5': line 14 '12,5' where 'abc' gives 'abc'; 9 '12e': line 14 '12e' where 'abc' gives 'abc'; 9 '1e400': line 14 '1e400' where 'abc' gives 'abc'; 10 '12,5': line 15 '12,5' where 'abc' gives 'abc'; 10 '12e': line 15 '12e' where 'abc' gives 'abc'; 10 '1e400': line 15 '1e400' where 'abc' gives 'abc'; 11 '12,5': line 16 '12,5' where 'abc' gives 'abc'; 11 '12e': line 16 '12e' where 'abc' gives 'abc'; 11 '1e400': line 16 '1e400' where 'abc' gives 'abc'; 12 '12,5': line 17 '12,5' where 'abc' gives 'abc'; 12 '12e': line 17 '12e' where 'abc' gives 'abc'; 12 '1e400': line 17 '1e400' where 'abc' gives 'abc'; 13 '12,5': line 18 '12,5' where 'abc' gives 'abc'; 13 '12e': line 18 '12e' where 'abc' gives 'abc'; 13 '1e400': line 18 '1e400' where 'abc' gives 'abc'; 14 '12,5': line 19 '12,5' where 'abc' gives 'abc'; 14 '12e': line 19 '12e' where 'abc' gives 'abc'; 14 '1e400': line 19 '1e400' where 'abc' gives 'abc'; 15 '12,5': line 20 '12,5' where 'abc' gives 'abc'; 15 '12e': line 20 '12e' where 'abc' gives 'abc'; 15 '1e400': line 20 '1e400' where 'abc' gives 'abc'; 16 '12,5': line 21 '12,5' where 'abc' gives 'abc'; 16 '12e': line 21 '12e' where 'abc' gives 'abc'; 16 '1e400': line 21 '1e400' where 'abc' gives 'abc'; 17 '12,5': line 22 '12,5' where 'abc' gives 'abc'; 17 '12e': line 22 '12e' where 'abc' gives 'abc'; 17 '1e400': line 22 '1e400' where 'abc' gives 'abc'; 18 '12,5': line 23 '12,5' where 'abc' gives 'abc'; 18 '12e': line 23 '12e' where 'abc' gives 'abc'; 18 '1e400': line 23 '1e400' where 'abc' gives 'abc'; 19 '12e': line 24 '12e' where 'abc' gives ''; 20 '12e': line 25 '12e' where 'abc' gives ''", true},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
