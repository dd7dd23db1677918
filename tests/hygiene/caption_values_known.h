#pragma once
// The places where a window still reads a number back from an input's caption or puts
// a text into an input through its caption, in place of asking the input's row or
// going through it (bindings().setBound, setBoundText). The architecture rules test
// fails on a place that is not here and on a place here that is gone, so the lists
// only shrink and end empty: whoever moves a place deletes its line. A place is its
// file and a part of its line's text, without the indentation.

#include <vector>

#include "source_rules.h"

namespace molvane::hygiene::known {

inline const char* const AskTheRow = "ask the input's row for the value it holds";
inline const char* const OwnResultsKept = "keep the calculator's own results, never read them back from its labels";
inline const char* const ThroughTheRow = "put the value in through its row: bindings().setBound";
inline const char* const ThroughTheTextRow = "put the words in through their text row: bindings().setBoundText";
inline const char* const Hint = "the hint an empty input shows (showsHint), which holds no value";

// clang-format off
inline const std::vector<AllowedLine> NumbersReadFromCaptions = {
};

inline const std::vector<AllowedLine> TextsPutIntoCaptions = {
    {"src/animation/stride/stride_window.cpp", "Label(index)->setCaption(text);", ThroughTheRow},
    {"src/energy/stiffness/stiffness_window.cpp", "Label(AverageCrush)", ThroughTheRow},
    {"src/momentum/crush/crush_commands.cpp", "Label(in::ColmAngle2 + k)->setCaption(captions[size_t(k)]);", ThroughTheRow},
    {"src/momentum/crush/crush_display.cpp", "Label(in::ColmAngle2 + int(k))", ThroughTheRow},
    {"src/momentum/crush/crush_inputs.cpp", "->setCaption(PlainCaption(ColmAngles[k].or0()));", ThroughTheRow},
    {"src/momentum/linear/lm_graphics_view.cpp", "Label(index)->setCaption(f->field->given() ? NumberText(", ThroughTheRow},
    {"src/statistics/combined/combined_speed_window.cpp", "Label(EntryInput)->setCaption(index == TransferToEntry ?", ThroughTheRow},
    {"src/trucks/air_brakes/air_brakes_wheel_grid.cpp", "Label(edited)->setCaption(gridShown(i));", ThroughTheTextRow},
};
// clang-format on

// Captions put into an input that hold no value of it: a hint over an empty input, a
// design caption that names a cell's range. They stay.
inline const std::vector<AllowedLine> CaptionsThatHoldNoValue = {
    {"src/momentum/pdof/pdof_window.cpp", "Label(p.k)->setCaption(SeeToolTip);", Hint},
    {"src/momentum/pdof/pdof_window.cpp", "Label(k)->setCaption(SeeToolTip);", Hint},
    {"src/timedistance/adf/adf_window.cpp", "Label(adf::Range)->setCaption(adf::InitialRangeText);",
     "the design caption of the menu's range cell (\"1-100\"), as a literal is"},
};

}  // namespace molvane::hygiene::known
