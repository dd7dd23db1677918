#pragma once
// The windows whose layout is known to go wrong today, one line per window, view,
// screen and kind of fault: the registered window's tag, the view as the layout walk
// names it (its layoutViews() name, after "larger font, " or "metric and rates, " for
// those walks; "typical case" for the window with its typical case typed in; "ticking
// the options", "typing a case" and "every input typed" for the walk that keeps the
// inputs in place), the screen's name and the kind of offence (test::OffenceKind). The layout walk fails on a fault
// not listed here and on a line whose window now passes on that screen, so the list
// only ever shrinks: whoever mends a layout deletes its line. The walk run with
// MOLVANE_LAYOUT_REPORT=1 prints every fault as such a line.

#include <vector>

namespace molvane::test {

struct KnownLayoutFault {
    const char* window;
    const char* view;
    const char* screen;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownLayoutFault> KnownLayoutFaults = {
    {"ADF", "asked for a factor, formula", "1366x768 at 100%", "empty band"},
    {"ADF", "asked for a factor, formula", "1920x1080 at 100%", "empty band"},
    {"ADF", "asked for a factor, formula", "2560x1600 at 200%", "empty band"},
    {"ADF", "finite difference menu", "1366x768 at 100%", "empty band"},
    {"ADF", "finite difference menu", "1920x1080 at 100%", "empty band"},
    {"ADF", "finite difference menu", "2560x1600 at 200%", "empty band"},
    {"ADF", "formula", "1366x768 at 100%", "empty band"},
    {"ADF", "formula", "1920x1080 at 100%", "empty band"},
    {"ADF", "formula", "2560x1600 at 200%", "empty band"},
    {"ADF", "formula, number pad", "1366x768 at 100%", "empty band"},
    {"ADF", "formula, number pad", "1920x1080 at 100%", "empty band"},
    {"ADF", "formula, number pad", "2560x1600 at 200%", "empty band"},
    {"ADF", "larger font, finite difference menu", "1920x1080 at 100%", "empty band"},
    {"ADF", "larger font, formula", "1366x768 at 100%", "empty band"},
    {"ADF", "larger font, formula", "1920x1080 at 100%", "empty band"},
    {"ADF", "larger font, formula", "2560x1600 at 200%", "empty band"},
    {"ADF", "larger font, formula, number pad", "1366x768 at 100%", "empty band"},
    {"ADF", "larger font, formula, number pad", "1920x1080 at 100%", "empty band"},
    {"ADF", "larger font, formula, number pad", "2560x1600 at 200%", "empty band"},
    {"ADF", "metric and rates, finite difference menu", "1366x768 at 100%", "empty band"},
    {"ADF", "metric and rates, finite difference menu", "1920x1080 at 100%", "empty band"},
    {"ADF", "metric and rates, finite difference menu", "2560x1600 at 200%", "empty band"},
    {"ADF", "metric and rates, formula", "1366x768 at 100%", "empty band"},
    {"ADF", "metric and rates, formula", "1920x1080 at 100%", "empty band"},
    {"ADF", "metric and rates, formula", "2560x1600 at 200%", "empty band"},
    {"ADF", "metric and rates, formula, number pad", "1366x768 at 100%", "empty band"},
    {"ADF", "metric and rates, formula, number pad", "1920x1080 at 100%", "empty band"},
    {"ADF", "metric and rates, formula, number pad", "2560x1600 at 200%", "empty band"},
    {"CAM", "finite-difference report", "1920x1080 at 100%", "empty band"},
    {"CAM", "larger font, finite-difference report", "1920x1080 at 100%", "empty band"},
    {"CAM", "metric and rates, finite-difference report", "1920x1080 at 100%", "empty band"},
    {"PAD", "circle", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "circle", "1920x1080 at 100%", "overlap"},
    {"PAD", "crop", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "crop", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, circle", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, circle", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, crop", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, crop", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, line", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, line", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, move", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, move", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, palette 1", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, palette 1", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, picture 2", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, picture 2", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, picture", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, picture", "1920x1080 at 100%", "overlap"},
    {"PAD", "larger font, rectangle", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "larger font, rectangle", "1920x1080 at 100%", "overlap"},
    {"PAD", "line", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "line", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, circle", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, circle", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, crop", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, crop", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, line", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, line", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, move", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, move", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, palette 1", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, palette 1", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, picture 2", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, picture 2", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, picture", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, picture", "1920x1080 at 100%", "overlap"},
    {"PAD", "metric and rates, rectangle", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "metric and rates, rectangle", "1920x1080 at 100%", "overlap"},
    {"PAD", "move", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "move", "1920x1080 at 100%", "overlap"},
    {"PAD", "palette 1", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "palette 1", "1920x1080 at 100%", "overlap"},
    {"PAD", "picture 2", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "picture 2", "1920x1080 at 100%", "overlap"},
    {"PAD", "picture", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "picture", "1920x1080 at 100%", "overlap"},
    {"PAD", "rectangle", "1920x1080 at 100%", "edit box over no input"},
    {"PAD", "rectangle", "1920x1080 at 100%", "overlap"},
    {"RMC", "graphics beside the data", "1366x768 at 100%", "cut off"},
    {"RMC", "graphics beside the data", "1920x1080 at 100%", "cut off"},
    {"RMC", "graphics beside the data", "2560x1600 at 200%", "cut off"},
    {"RMC", "graphics beside the data, number pad", "1366x768 at 100%", "cut off"},
    {"RMC", "graphics beside the data, number pad", "1920x1080 at 100%", "cut off"},
    {"RMC", "graphics beside the data, number pad", "2560x1600 at 200%", "cut off"},
    {"RMC", "larger font, graphics beside the data", "1366x768 at 100%", "cut off"},
    {"RMC", "larger font, graphics beside the data", "1920x1080 at 100%", "cut off"},
    {"RMC", "larger font, graphics beside the data", "2560x1600 at 200%", "cut off"},
    {"RMC", "larger font, graphics beside the data, number pad", "1366x768 at 100%", "cut off"},
    {"RMC", "larger font, graphics beside the data, number pad", "1920x1080 at 100%", "cut off"},
    {"RMC", "larger font, graphics beside the data, number pad", "2560x1600 at 200%", "cut off"},
    {"RMC", "metric and rates, graphics beside the data", "1366x768 at 100%", "cut off"},
    {"RMC", "metric and rates, graphics beside the data", "1920x1080 at 100%", "cut off"},
    {"RMC", "metric and rates, graphics beside the data", "2560x1600 at 200%", "cut off"},
    {"RMC", "metric and rates, graphics beside the data, number pad", "1366x768 at 100%", "cut off"},
    {"RMC", "metric and rates, graphics beside the data, number pad", "1920x1080 at 100%", "cut off"},
    {"RMC", "metric and rates, graphics beside the data, number pad", "2560x1600 at 200%", "cut off"},
    {"SCAM", "larger font, simulation graph", "1366x768 at 100%", "empty band"},
    {"SCAM", "larger font, simulation graph", "1920x1080 at 100%", "empty band"},
    {"SCAM", "larger font, simulation graph", "2560x1600 at 200%", "empty band"},
    {"SCAM", "metric and rates, simulation graph", "1366x768 at 100%", "empty band"},
    {"SCAM", "metric and rates, simulation graph", "1920x1080 at 100%", "empty band"},
    {"SCAM", "metric and rates, simulation graph", "2560x1600 at 200%", "empty band"},
    {"SCAM", "simulation graph", "1366x768 at 100%", "empty band"},
    {"SCAM", "simulation graph", "1920x1080 at 100%", "empty band"},
    {"SCAM", "simulation graph", "2560x1600 at 200%", "empty band"},
    {"SI5", "typing a case", "1920x1080 at 100%", "input moved"},
};
// clang-format on

}  // namespace molvane::test
