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
    {"src/energy/coe/coe_window.cpp", "ReadTypedNumber(Label(left) ? Label(left)->caption()", AskTheRow},
    {"src/momentum/linear/linear_momentum_commands.cpp", "= Val(Label(index)->caption());", AskTheRow},
    {"src/smac/window/smac_window.cpp", "ReadCompleteNumber(Label(left)->caption());", AskTheRow},
    {"src/smac/window/smac_window_calculators.cpp", "Val(Label2(calc::AxleA)->text()), b = Val(Label2(calc::AxleB)->text());", OwnResultsKept},
    {"src/smac/window/smac_window_calculators.cpp", "ComputeStiffness(sm, Val(Label2(calc::AxleA)->text())", OwnResultsKept},
    {"src/smac/window/smac_window_calculators.cpp", "Val(Label2(calc::Mass)->text()), Case.DeckUnits);", OwnResultsKept},
    {"src/smac/window/smac_window_calculators.cpp", "Val(Label(width)->caption()), Val(Label(xf)->caption())", AskTheRow},
    {"src/timedistance/omni/omni_window.cpp", "Val(l->caption());", AskTheRow},
    {"src/timedistance/recorded_speed/recorded_speed_window.cpp", "ReadCompleteNumber(Label(input)->caption()).isNumber()", AskTheRow},
    {"src/trucks/load_check/load_check_window.cpp", "ReadCompleteNumber(Label(i)->caption()).value", AskTheRow},
};

inline const std::vector<AllowedLine> TextsPutIntoCaptions = {
    {"src/animation/stride/stride_window.cpp", "Label(index)->setCaption(text);", ThroughTheRow},
    {"src/driver_response/common/duver3_form.cpp", "Label(0)->setCaption(caseName);", ThroughTheTextRow},
    {"src/driver_response/path_intrusion/path_intrusion_window.cpp", "Label(Description)->setCaption(Case.description);", ThroughTheTextRow},
    {"src/energy/kinetic_energy/kinetic_energy_window.cpp", "Label(PhaseNumber)->setCaption(QString::number(CurrentPhase));", ThroughTheRow},
    {"src/energy/stiffness/stiffness_window.cpp", "Label(AverageCrush)", ThroughTheRow},
    {"src/momentum/crush/crush_commands.cpp", "Label(in::ColmAngle2 + k)->setCaption(captions[size_t(k)]);", ThroughTheRow},
    {"src/momentum/crush/crush_commands.cpp", "Label(in::Description)->setCaption(c.description);", ThroughTheTextRow},
    {"src/momentum/crush/crush_display.cpp", "Label(in::ColmAngle2 + int(k))", ThroughTheRow},
    {"src/momentum/crush/crush_inputs.cpp", "Label(in::Description)->setCaption(d.description);", ThroughTheTextRow},
    {"src/momentum/crush/crush_inputs.cpp", "->setCaption(PlainCaption(ColmAngles[k].or0()));", ThroughTheRow},
    {"src/momentum/linear/linear_momentum_commands.cpp", "Label(in::RangePercent)->setCaption(NumberText(x.grid[19])", ThroughTheRow},
    {"src/momentum/linear/linear_momentum_commands.cpp", "Label(in::IntervalPercent)->setCaption(NumberText(x.grid[29])", ThroughTheRow},
    {"src/momentum/linear/lm_graphics_view.cpp", "Label(index)->setCaption(f->field->given() ? NumberText(", ThroughTheRow},
    {"src/momentum/linear/lm_graphics_view.cpp", "Label(in::Crs1)->setCaption(data.CrsFileNames[1]);", ThroughTheTextRow},
    {"src/momentum/linear/lm_graphics_view.cpp", "Label(in::Crs2)->setCaption(data.CrsFileNames[2]);", ThroughTheTextRow},
    {"src/momentum/linear/lm_graphics_view.cpp", "Label(in::Crs1 + index)->setCaption(name);", ThroughTheTextRow},
    {"src/statistics/combined/combined_speed_window.cpp", "Label(EntryInput)->setCaption(index == TransferToEntry ?", ThroughTheRow},
    {"src/statistics/range/range_window.cpp", "Label(i)->setCaption(v != 0 ? FormatDecimals(v, format) : QString());", ThroughTheRow},
    {"src/trucks/air_brakes/air_brakes_analysis_window.cpp", "Label(FdRangePercent)->setCaption(TrimmedNumberText(", ThroughTheRow},
    {"src/trucks/air_brakes/air_brakes_wheel_grid.cpp", "Label(edited)->setCaption(gridShown(i));", ThroughTheTextRow},
    {"src/trucks/air_brakes/air_brakes_window.cpp", "Label(left)->setCaption(row->shownText(row->kept(), currentSettings()));", ThroughTheRow},
    {"src/vehicles/exchange/exchange_window.cpp", "Label(j)->setCaption(Result.labels[std::size_t(j)]);", ThroughTheRow},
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
