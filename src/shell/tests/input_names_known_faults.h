#pragma once
// The windows of the input-names walk (input_names_test.cpp) where two inputs on show
// share a name today: one line per window, naming the names shared (in its first view
// that shares any). A window that passes fails the walk while its line is here:
// whoever names those inputs deletes the line, so the list only shrinks. A new fault
// is not listed here but mended.

#include <vector>

namespace molvane {

struct KnownInputNameFault {
    const char* window;
    const char* fault;
};

inline const std::vector<KnownInputNameFault>& KnownInputNameFaults() {
    // clang-format off
    static const std::vector<KnownInputNameFault> faults = {
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
