#pragma once
// The windows whose saved case the saved-texts walk (saved_texts_test.cpp) finds holding
// what an input did not hold: one line per window, what the walk found. A window that
// passes fails the walk while its line is here: whoever mends a window deletes its
// line, so the list only shrinks. A fault found later is not listed here but mended;
// behaviour by design that the walk would flag stands in intended_behaviour.h.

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
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
