#pragma once
// The Opens the open walk (open_walk_test.cpp) finds at fault today: one line per
// window and way (the command's text, then ", another window's case" or ", empty"),
// what the walk found as it says it. A way that passes fails the walk while its line is
// here: whoever mends a window deletes its lines, so the list only shrinks.

#include <map>
#include <string>
#include <utility>

namespace molvane {

inline const std::map<std::pair<std::string, std::string>, std::string>& KnownOpenWalkFaults() {
    // clang-format off
    static const std::map<std::pair<std::string, std::string>, std::string> faults = {
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
