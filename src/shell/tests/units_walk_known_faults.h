#pragma once
// The units walk's tries (units_walk_test.cpp) that fail today: one line per window and
// try, each naming what the window shows otherwise. A try that passes fails the walk
// while its line is here: whoever mends a window deletes its line, so the list only
// shrinks. A new fault is not listed here but mended; behaviour by design that the walk
// would flag stands in intended_behaviour.h.
//
// A line: the window's tag, the try (the unit set the case was typed in, "M/H",
// "metric" or "metric, kg", after "second case, " for the second case or after the
// name of a case of the walk's own and ", "), and what the walk found.

#include <vector>

namespace molvane {

struct KnownUnitsWalkFault {
    const char* window;
    const char* units;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownUnitsWalkFault>& KnownUnitsWalkFaults() {
    static const std::vector<KnownUnitsWalkFault> v = {
    };
    return v;
}
// clang-format on

}  // namespace molvane
