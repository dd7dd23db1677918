#pragma once
// The Opens the open walk (open_walk_test.cpp) finds at fault today: one line per
// window and way (the view's name, the command's text, then what the Open was given:
// "another window's case", "a case with the common marker", "another case with the
// common marker", "empty", "a picture", "a page of words", "1 2 3", or "Esc" in the
// chooser), what the walk found as it says it. A way that passes fails the walk while
// its line is here: whoever mends a window deletes its lines, so the list only shrinks.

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

// What the walk of each window's case Open given its own file cut short or lengthened, or
// another window's whole case, finds at fault today ("its own file cut short", "its own
// file lengthened", "the case of <tag>"): a layout whose reading takes another's case
// wholly as its own where that one does not take its case so. The same rule: a line that
// passes fails the walk.
inline const std::map<std::pair<std::string, std::string>, std::string>& KnownOtherCaseFaults() {
    // clang-format off
    static const std::map<std::pair<std::string, std::string>, std::string> faults = {
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
