#pragma once
// The windows the quit walk (quit_walk_test.cpp) finds at fault today: one line per
// window, what the walk found as it says it. A window that passes fails the walk while
// its line is here: whoever mends a window deletes its line, so the list only shrinks.

#include <map>
#include <string>

namespace molvane {

inline const std::map<std::string, std::string>& KnownQuitWalkFaults() {
    // clang-format off
    static const std::map<std::string, std::string> faults = {
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
