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
inline const char* const Hint = "the hint an empty input shows (showsHint), which holds no value";

// clang-format off
inline const std::vector<AllowedLine> NumbersReadFromCaptions = {
    {"src/forms/form_case_files.cpp", "const TypedNumber read = ReadCompleteNumber(text);",
     "Save's refusal tells a text that is no number from a number the input refuses: the row's reading "
     "(readInput(i)) says the same"},
};

inline const std::vector<AllowedLine> TextsPutIntoCaptions = {
};
// clang-format on

// Texts read as numbers that are no input's caption: what the user types into an entry
// box of the window's own, outside the inputs, read once as a whole, and a result copied
// as it shows. They stay.
// clang-format off
inline const std::vector<AllowedLine> TypedTextsReadAsNumbers = {
    {"src/forms/output_copy.cpp", "clip->setText(NumberText(Val(output->text())).trimmed());",
     "the Copy option puts on the clipboard the number a result label shows, in its shortest form: a result, "
     "none of the inputs, copied as the user reads it"},
    {"src/momentum/crush/crush_display.cpp", "const TypedNumber read = ReadTypedNumber(entry);",
     "the force balance's entry box (Text2), which asks for the no-damage speed (Bo) and is none of the inputs: "
     "what is typed there is read once, as a whole"},
};
// clang-format on

// Captions put into an input that hold no value of it: a hint over an empty input, a
// design caption that names a cell's range, a word shown in place of a number the
// window sets aside. They stay.
inline const char* const DesignRange =
    "the design caption of a menu's range cell (\"1-100\", \"1-200\"), a hint over the empty cell";
inline const char* const Unknown =
    "an input ticked unknown shows nothing while the solve works it out; its row keeps the value typed, "
    "shown again when the box is unticked";

// clang-format off
inline const std::vector<AllowedLine> CaptionsThatHoldNoValue = {
    {"src/driver_response/path_intrusion/path_intrusion_layout.cpp", "Label(Threshold)->setCaption(QStringLiteral(\"Other\"));",
     "the design caption \"Other\" over the empty threshold the user may type, a hint that holds no value"},
    {"src/driver_response/path_intrusion/path_intrusion_window.cpp", "Label(Threshold)->setCaption(QStringLiteral(\"Other\"));",
     "the design caption \"Other\" shown again over an empty threshold after a case read, a hint that holds no value"},
    {"src/momentum/linear/linear_momentum_layout.cpp", "Label(in::RangePercent)->setCaption(QStringLiteral(\"1-100\"));", DesignRange},
    {"src/momentum/linear/linear_momentum_layout.cpp", "Label(in::IntervalPercent)->setCaption(QStringLiteral(\"1-200\"));", DesignRange},
    {"src/momentum/pdof/pdof_window.cpp", "Label(p.k)->setCaption(SeeToolTip);", Hint},
    {"src/momentum/pdof/pdof_window.cpp", "Label(k)->setCaption(SeeToolTip);", Hint},
    {"src/momentum/pdof/pdof_window.cpp", "if (omniMode() && Check1(k)->isChecked()) Label(k)->setCaption(QString());", Unknown},
    {"src/momentum/pdof/pdof_window.cpp", "Label(k)->setCaption(QString());", Unknown},
    {"src/momentum/pdof/pdof_window.cpp", "Label(k)->setCaption(QString());", Unknown},
    {"src/momentum/pdof/pdof_window.cpp", "Label(k)->setCaption(SeeToolTip);", Hint},
    {"src/timedistance/adf/adf_window.cpp", "Label(adf::Range)->setCaption(adf::InitialRangeText);", DesignRange},
    {"src/timedistance/deceleration/deceleration_window.cpp", "Label(RangePercentInput)->setCaption(QStringLiteral(\"1-100\"));", DesignRange},
    {"src/timedistance/deceleration/deceleration_window.cpp", "Label(IntervalPercentInput)->setCaption(QStringLiteral(\"1-200\"));", DesignRange},
    {"src/trucks/air_brakes/air_brakes_wheel_grid.cpp", "l->setCaption(text);",
     "a data cell of a wheel whose data are incomplete shows the word for them (\"Lock\", \"Inc\") over the "
     "number its row keeps; the word holds no value"},
    {"src/trucks/off_tracking/mot_window.cpp", "Label(SteerRadius)->setCaption(QStringLiteral(\"See ToolTip\"));", Hint},
    {"src/trucks/off_tracking/mot_window.cpp", "Label(TractorWheelbase)->setCaption(QStringLiteral(\"Enter First\"));", Hint},
    {"src/trucks/off_tracking/mot_window.cpp", "Label(VehicleTrack)->setCaption(QStringLiteral(\"Enter Next\"));", Hint},
};
// clang-format on

// Captions that show a value the input's row does not hold yet: the unknown a
// keystroke's solve found, shown in its ticked input over the value typed, which the
// row keeps until the value typed is complete; the case then takes the solved value
// through the row (setBound). An unknown solved to no value shows nothing. They stay.
inline const char* const SolvedOverTyped =
    "the unknown a keystroke's solve found, shown in its ticked input over the value typed that the row keeps; "
    "the case takes it through the row (setBound) once the value typed is complete";

// clang-format off
inline const std::vector<AllowedLine> SolvedValuesShownOverTyped = {
    {"src/momentum/pdof/pdof_window.cpp", "Label(v.index)->setCaption(shown);", SolvedOverTyped},
};
// clang-format on

}  // namespace molvane::hygiene::known
