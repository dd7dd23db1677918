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
// wholly as its own where that one does not take its case so (the passing window's
// reading takes the rest of a line as its model's word, whatever stands there). The same
// rule: a line that passes fails the walk.
inline const std::map<std::pair<std::string, std::string>, std::string>& KnownOtherCaseFaults() {
    // clang-format off
    static const std::map<std::pair<std::string, std::string>, std::string> faults = {
    {{"CAA", "inputs, empty: Open .CAA File, the case of RMC"}, "read as its case"},
    {{"CAM", "inputs, empty: Open .CAM File, the case of BTA"}, "read as its case"},
    {{"PGM", "inputs and view: Open .PGM File, the case of PSM"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of ABG"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of ADF"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of CAA"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of CAM"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of RMC"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of ROT"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of RPM"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of TDA"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of TDD"}, "read as its case"},
    {{"PSM", "inputs, empty: Open .PSM File, the case of YAW"}, "read as its case"},
    {{"ROT", "inputs, empty: Open .ROT File, the case of H2O"}, "read as its case"},
    {{"TD3", "inputs, empty: Open .TD3 File, the case of PSM"}, "read as its case"},
    {{"TDA", "inputs, empty: Open .TDA File, the case of MAN"}, "read as its case"},
    {{"TDD", "inputs, empty: Open .TDD File, the case of TCB"}, "read as its case"},
    {{"TDS", "inputs, empty: Open .TDS File, the case of PSM"}, "read as its case"},
    {{"VSI", "inputs, empty: Open .VSI File, its own file cut short"}, "read as its case"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
