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
    {{"BKE", "inputs, empty: Open .BFE File, another case with the common marker"}, "the title names the file, yet the case is the one typed"},
    {{"CAA", "inputs: Open .CAA File, a case with the common marker"}, "input 10 '0' became '.0000'; input 11 '1.5' became '1.5000'; input 12 '100' became '100.0000'; ..."},
    {{"CAA", "run on the inset picture: Open .CAA File, a case with the common marker"}, "QLabel#55 '3.453 seconds' became ''; QLabel#56 '108.9018 ft' became ''; QLabel#57 '0 f/s' became ''; ..."},
    {{"DLM", "DeltaV panel: Open .DLM File, 1 2 3"}, "the title names the file, yet the case is the one typed; NoteLine 'Waiting for Enter: V3 Speed; the resu...' became ''; Picture1 'drawn 67eeac7f7c9aa08b' became 'drawn 60b7e872952b9a78'; ..."},
    {{"DLM", "DeltaV panel: Open .DLM File, Esc"}, "NoteLine 'Waiting for Enter: V3 Speed; the resu...' became ''; Picture1 'drawn 67eeac7f7c9aa08b' became 'drawn 60b7e872952b9a78'; QLabel#16 'V1' became ''; ..."},
    {{"DLM", "DeltaV panel: Open .DLM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; NoteLine 'Waiting for Enter: V3 Speed; the resu...' became ''; Picture1 'drawn 67eeac7f7c9aa08b' became 'drawn 60b7e872952b9a78'; ..."},
    {{"DLM", "DeltaV panel: Open .DLM File, a page of words"}, "the title '360 Vozedev Arizevad' became '360 Vozedev Arizevad given.dlm'; NoteLine 'Waiting for Enter: V3 Speed; the resu...' became ''; Picture1 'drawn 67eeac7f7c9aa08b' became 'drawn 60b7e872952b9a78'; ..."},
    {{"DLM", "DeltaV panel: Open .DLM File, a picture"}, "the title '360 Vozedev Arizevad' became '360 Vozedev Arizevad given.dlm'; NoteLine 'Waiting for Enter: V3 Speed; the resu...' became ''; Picture1 'drawn 67eeac7f7c9aa08b' became 'drawn 60b7e872952b9a78'; ..."},
    {{"DLM", "DeltaV panel: Open .DLM File, another case with the common marker"}, "the title names the file, yet the case is the one typed; NoteLine 'Waiting for Enter: V3 Speed; the resu...' became ''; Picture1 'drawn 67eeac7f7c9aa08b' became 'drawn 60b7e872952b9a78'; ..."},
    {{"DLM", "analytical mode: Open .DLM File, 1 2 3"}, "the title names the file, yet the case is the one typed; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; QLabel#16 'V1' became ''; ..."},
    {{"DLM", "analytical mode: Open .DLM File, Esc"}, "Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; QLabel#16 'V1' became ''; QLabel#17 'V2' became ''; ..."},
    {{"DLM", "analytical mode: Open .DLM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; QLabel#16 'V1' became ''; ..."},
    {{"DLM", "analytical mode: Open .DLM File, a page of words"}, "the title '360 Vozedev Arizevad' became '360 Vozedev Arizevad given.dlm'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; QLabel#16 'V1' became ''; ..."},
    {{"DLM", "analytical mode: Open .DLM File, a picture"}, "the title '360 Vozedev Arizevad' became '360 Vozedev Arizevad given.dlm'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; QLabel#16 'V1' became ''; ..."},
    {{"DLM", "analytical mode: Open .DLM File, another case with the common marker"}, "the title names the file, yet the case is the one typed; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; QLabel#16 'V1' became ''; ..."},
    {{"DLM", "coordinate mode: Open .DLM File, 1 2 3"}, "the title names the file, yet the case is the one typed; Command1 'Coordinate Mode' became 'Analytical <-> DeltaV Mode'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; ..."},
    {{"DLM", "coordinate mode: Open .DLM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; Command1 'Coordinate Mode' became 'Analytical <-> DeltaV Mode'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; ..."},
    {{"DLM", "coordinate mode: Open .DLM File, a page of words"}, "the title '360 Vozedev Arizevad' became '360 Vozedev Arizevad given.dlm'; Command1 'Coordinate Mode' became 'Analytical <-> DeltaV Mode'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; ..."},
    {{"DLM", "coordinate mode: Open .DLM File, a picture"}, "the title '360 Vozedev Arizevad' became '360 Vozedev Arizevad given.dlm'; Command1 'Coordinate Mode' became 'Analytical <-> DeltaV Mode'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; ..."},
    {{"DLM", "coordinate mode: Open .DLM File, another case with the common marker"}, "the title names the file, yet the case is the one typed; Command1 'Coordinate Mode' became 'Analytical <-> DeltaV Mode'; Picture1 'drawn 609e2133d7de250f' became 'drawn 3f7bef0c7a1f4041'; ..."},
    {{"SCAM", "initial-speed solve in progress: Open .TRK File, Esc"}, "QLabel#745 '2' became '3'; QLabel#747 '194' became '141'; QLabel#749 '899.0922' became '474.9402'"},
    {{"SCAM", "initial-speed solve in progress: Open .TRK File, a page of words"}, "QLabel#745 '2' became '3'; QLabel#747 '194' became '141'; QLabel#749 '899.0922' became '474.9402'"},
    {{"SCAM", "initial-speed solve in progress: Open .TRK File, a picture"}, "QLabel#745 '2' became '3'; QLabel#747 '194' became '141'; QLabel#749 '899.0922' became '474.9402'"},
    {{"SCAM", "initial-speed solve in progress: Open .TRK File, another window's case"}, "QLabel#745 '2' became '3'; QLabel#747 '194' became '141'; QLabel#749 '899.0922' became '474.9402'"},
    {{"SCAM", "initial-speed solve in progress: Open .TRK File, empty"}, "QLabel#745 '2' became '3'; QLabel#747 '194' became '141'; QLabel#749 '899.0922' became '474.9402'"},
    {{"TDM", "animation panel, 360: Open .TDM File, 1 2 3"}, "the title names the file, yet the case is the one typed; panel Angles (App or Dep) 'on show' became 'hidden'; panel Animation Setup 'on show' became 'hidden'; ..."},
    {{"TDM", "animation panel, 360: Open .TDM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; panel Angles (App or Dep) 'on show' became 'hidden'; panel Animation Setup 'on show' became 'hidden'; ..."},
    {{"TDM", "animation panel, parallel: Open .TDM File, 1 2 3"}, "the title names the file, yet the case is the one typed; panel Animation Setup 'on show' became 'hidden'; panel Display 'on show' became 'hidden'; ..."},
    {{"TDM", "animation panel, parallel: Open .TDM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; panel Animation Setup 'on show' became 'hidden'; panel Display 'on show' became 'hidden'; ..."},
    {{"TDM", "closure panel: Open .TDM File, 1 2 3"}, "the title names the file, yet the case is the one typed; panel Closure 'on show' became 'hidden'; panel QGroupBox#3 'on show' became 'hidden'; ..."},
    {{"TDM", "closure panel: Open .TDM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; panel Closure 'on show' became 'hidden'; panel QGroupBox#3 'on show' became 'hidden'; ..."},
    {{"TDM", "graphics panel: Open .TDM File, 1 2 3"}, "the title names the file, yet the case is the one typed; panel Graphics Setup 'on show' became 'hidden'"},
    {{"TDM", "graphics panel: Open .TDM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; panel Graphics Setup 'on show' became 'hidden'"},
    {{"TDM", "inputs and results: Open .TDM File, 1 2 3"}, "the title names the file, yet the case is the one typed"},
    {{"TDM", "inputs and results: Open .TDM File, a case with the common marker"}, "the title names the file, yet the case is the one typed"},
    {{"TDM", "tables panel: Open .TDM File, 1 2 3"}, "the title names the file, yet the case is the one typed; panel QGroupBox#3 'on show' became 'hidden'; panel Time 'on show' became 'hidden'"},
    {{"TDM", "tables panel: Open .TDM File, a case with the common marker"}, "the title names the file, yet the case is the one typed; panel QGroupBox#3 'on show' became 'hidden'; panel Time 'on show' became 'hidden'"},
    {{"ZSTRIDE", "inputs: Open .ZSD File, 1 2 3"}, "the title names the file, yet the case is the one typed; input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "inputs: Open .ZSD File, a case with the common marker"}, "input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "inputs: Open .ZSD File, another case with the common marker"}, "input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "post-impact tracks: Open .ZSD File, 1 2 3"}, "the title names the file, yet the case is the one typed; input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "post-impact tracks: Open .ZSD File, a case with the common marker"}, "input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "post-impact tracks: Open .ZSD File, another case with the common marker"}, "input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "vehicle 2 turns: Open .ZSD File, 1 2 3"}, "the title names the file, yet the case is the one typed; input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "vehicle 2 turns: Open .ZSD File, a case with the common marker"}, "input 60 '.7' became '0.7'"},
    {{"ZSTRIDE", "vehicle 2 turns: Open .ZSD File, another case with the common marker"}, "input 60 '.7' became '0.7'"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
