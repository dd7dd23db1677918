#pragma once
// Behaviour by design that a registry walk would flag: what the window does there is its
// rule, quoted in the words of its design, not a fault that must go. Each entry names
// the walk, the window, the walk's try (a way of typing, a case, an input and what was
// typed there, a view) and exactly what the walk finds there; the walk takes that
// finding as the window's rule and still flags any other finding of the same try. An
// entry the walk no longer meets fails nothing (the rule may be reached another way
// now); whoever changes the window's rule changes or deletes its entry. The lists of
// known faults (the *_known_faults.h files beside this one) hold faults alone, and they
// only shrink.

#include <QtCore/QString>
#include <algorithm>
#include <string>
#include <vector>

namespace molvane::test {

struct IntendedBehaviour {
    // "typing ways", "saved texts", "impossible input", "key walk", "platform key walk",
    // "save walk" (one fault of a way's list, each on its own), "open walk" (one change
    // a refused Open made, each on its own), "edit box" (what a key changes in another
    // input), "layout" (one offence of a view, on any screen), "robustness" (a text on
    // show, by its control's name, that reads as a broken number)
    const char* walk;
    const char* window;  // the window's tag
    // The walk's try, as its list of known faults names it, "<any>" in it standing for
    // any text ("<any>" alone: every try).
    const char* where;
    // What the walk finds there, exactly as it would list it, "<any>" standing for any
    // text (what was typed, where each try types another); null: whatever it finds in
    // that try, for a finding that differs from run to run.
    const char* found;
    const char* rule;  // the window's rule, in the words of its design
};

// The motion analysis's common values that the file keeps blank, in the words of its design.
inline constexpr const char* MotionAnalysisBlankCommonValue =
    "values (2) to (4) of line 2 are written as -99.9999 when the caption of their input label (`Label(18)` to "
    "`Label(20)`) is empty or its value is negative [...] The caller refreshes the window afterwards "
    "(`Form_Resize`), which shows the values, turns blank common inputs into 0";

// The inputs a window computes or clears from the input typed, in the words of its design.
inline constexpr const char* SlowMotionDefaults =
    "For index 13, 14 or 15, fill the empty slow-motion inputs with defaults: an empty `Label(10)` gets "
    "`frmTDDec.EventTime` and an empty `Label(11)` gets `SolvedResults.StopDistance` expressed in the configured "
    "length unit";
inline constexpr const char* LateralDeltaVFollows =
    "with t = |`SlipAngle`| + `InputValues`(2) degrees (`SlipAngle` as the last solution run left it), "
    "`InputValues`(1) := |`InputValues`(0) / cos t| x sin |t|, and `Label(1)` shows it in the primary speed unit";
inline constexpr const char* LoadCountEmptied =
    "When index is 20 and the value of `Label(20)` is 0 or less (blank counts as 0): set `LoadCount` to 0 and run "
    "`ResizeLoadArrays` [...], which leaves one empty load, shows \"1\" as the current load and makes load 1 of 1 "
    "current.";
inline constexpr const char* OtherGroupEmptied =
    "Every change of the text of `TextS` first sets `ComputeReady` false and then, by `EditLabelIndex` (the input "
    "being edited), empties the captions of the other group";
inline constexpr const char* CurrentPointCarried =
    "for i = 17 or 18 first blank Label(19) and Label(20); for i = 19 or 20 first blank Label(17) and Label(18) [...] "
    "Entering the current point on one side therefore erases its other side, which the computation fills in again";
inline constexpr const char* RadiusOrChord =
    "if the Radius text is not empty and the edited input is the Radius (1), empty the Chord (2) and Middle Ordinate "
    "(3) texts; then, if the edited input is the Middle Ordinate and its text is not empty, or the edited input is "
    "the Chord and its text is not empty, empty the Radius text.";
inline constexpr const char* SteerAngleSolved =
    "`SteerRadiusChoice` 1: set `Option1`(2) (the inner angle becomes the one to solve), `SAO` := `ResultValue`, "
    "`Label`(11) := its text.";
inline constexpr const char* ThirdPointGivesAngle =
    "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle.";
inline constexpr const char* CombinedSpeedAccepted =
    "`Label106(3)` \"and Press ACCEPT ENTRY\" [...] 1, \"ACCEPT   ENTRY\": when the numeric value v of the caption "
    "of `Label(2)` is greater than 0: [...] `Label1`(count) shows v [...] Otherwise the prompt becomes \"Enter "
    "and Press ACCEPT ENTRY\" and \"Entry \" followed by the next number (count + 1), and editing moves to "
    "`Label(2)`.";
inline constexpr const char* FootprintLength =
    "Element 4 := the length (full precision); `Label(4)` := the length through `FmtLengthIn`, the truncated display "
    "value as text without leading blanks.";

// The triangle's fixed texts of a right angle, in the words of its design.
inline constexpr const char* RightAngleTangent =
    "`frmTriangle.SineText`, `frmTriangle.CosineText`, `frmTriangle.TangentText`: for θ = `frmTriangle.TrigAngle` "
    "exactly 0 or exactly 90 the value text is fixed [...] `frmTriangle.TangentText` | \"Tan:  \" | \"0\" | "
    "\"Infinity\"";

// The uncertainty table's percentages as each window's case file reads them back, in the
// words of its design.
inline constexpr const char* AmoPercentages =
    "Then, when `frmANGmo.TableSettings(19)` is above 100 or exactly −99.9999, it becomes 5 and `Label(60)` \" 5\"; "
    "when `frmANGmo.TableSettings(39)` is above 200 or exactly −99.9999, it becomes 1 and `Label(80)` \" 1\".";
inline constexpr const char* AtdPercentages =
    "8. Defaults of the finite-difference percentages: when `InputValues`(29) is above 100 or equals -99.9999, it "
    "becomes 5 and the caption of Label(29) becomes \"5\"; when `InputValues`(30) is above 200 or equals -99.9999, it "
    "becomes 1 and Label(30) becomes \"1\".";
inline constexpr const char* FlvPercentages =
    "7. When the stored Range (input 17) is above 100 or its caption is empty, it becomes 5 and the caption \"5\". 8. "
    "When the stored Interval (input 18) is above 200 or its caption is empty, it becomes 1 and the caption \"1\".";
inline constexpr const char* RpmPercentages =
    "the saved file holds 150, and opening it gives the default range 5; a blank range or interval opens as 5 and 1, a "
    "zero range opens as 0.";
inline constexpr const char* YawPercentages =
    "loading sets the percentage inputs to 5 and 1 when they are missing or out of range.";
inline constexpr const char* TddPercentages =
    "A range percentage above 100 or an interval percentage above 200 in the file comes back as 5 or 1; an empty one "
    "also.";

inline constexpr const char* TdaPercentages =
    "An empty range or interval label is stored as -99.9999 and comes back as 5 and 1.";
inline constexpr const char* TcbPercentages =
    "A finite-difference range of 150 in the file comes back as 5; an interval of 250 comes back as 1; a blank range "
    "or interval comes back as 5 or 1.";
inline constexpr const char* VsiPercentages =
    "5. When `frmVSI.InputValues`(22) is above 100 or `Label`(22) is empty: `frmVSI.InputValues`(22) := 5 and "
    "`Label`(22) := \"5\". 6. When `frmVSI.InputValues`(23) is above 200 or `Label`(23) is empty: "
    "`frmVSI.InputValues`(23) := 1 and `Label`(23) := \"1\".";

// What a case file leaves out, in the words of its design.
inline constexpr const char* LinearMomentumFileKeepsNoDisplayOption =
    "The case file keeps no input mode [...], no inline-collision option and no display option [...] 4. Defaults: "
    "`Label(28)` and `Label(29)` (vehicle sizes) := \"4\" when empty; `Label(30)` and `Label(31)` (rotation, tilt) := "
    "\"0\" when empty. [...] `frmLM.TimeFrame` := the largest integer not above the numeric value of `Label(32)`; when "
    "that is 0 it becomes 1 and the caption of `Label(32)` becomes \"1\".";
inline constexpr const char* EventsFileKeepsEventsAlone =
    "`MultipleEventsFile` (\".td3\", \".tds\" and the hand-over files above). Plain text, one value on each line, "
    "every "
    "line ended by carriage return and line feed. With N event records the file has 2 + 9 × N lines";
inline constexpr const char* ThresholdInputIsItsCaption =
    "| 16 | caption \"Other\" in `Frame(3)`, white on dark grey (tip \"Illumination Threshold (fc)\") | in the "
    "threshold "
    "heading [...] | `IlluminationThreshold` | `InPathMetric` | not shown again |";

// What every command of the deceleration window does first, in the words of its design.
inline constexpr const char* DecelerationCommandsBegin =
    "Every `Command_Click`(index) first does this, whatever the index: 1. `FiniteDiffShown` := False; "
    "`ShowInputFrames`. [...] 2. `Option1(1)` to `Option1(3)` and `Label1(1)` to `Label1(3)` are made visible. 3. If "
    "the formulae panel `FrameF` is visible, it is hidden";

// clang-format off
inline const std::vector<IntendedBehaviour>& IntendedBehaviours() {
    static const std::vector<IntendedBehaviour> v = {
        // The order of the inputs is the window's rule, so the case typed in reverse is
        // another case.
        {"typing ways", "MAN", "in reverse order", "input 22 '0.033' was '1'",
         "21: `Label(22)` := the value of `Label(21)` times 0.033 as plain text (the time in seconds of that key "
         "frame, 0.033 s a frame); nothing is stored."},
        {"typing ways", "CSF", "in reverse order", "input 2 '' was '30'",
         "if the numeric value of the caption (its leading number) is above 15, or the caption is empty, act as "
         "\"CLEAR  ALL  ENTRIES\" (below) and stop. [...] \"CLEAR  ALL  ENTRIES\": [...] `Label(1)` and `Label(2)` "
         "emptied"},
        {"typing ways", "CSF", "second case, in reverse order", "input 2 '' was '52.5'",
         "if the numeric value of the caption (its leading number) is above 15, or the caption is empty, act as "
         "\"CLEAR  ALL  ENTRIES\" (below) and stop. [...] \"CLEAR  ALL  ENTRIES\": [...] `Label(1)` and `Label(2)` "
         "emptied"},
        // Return in the entry is the ACCEPT ENTRY its prompt asks for: it takes the speed and
        // editing stays on the entry for the next one, so no number typed after it reaches
        // the number of speeds. The number pad's Enter is that Return.
        {"typing ways", "CSF", "on the number pad", "QLabel#3 'Entry 2' was 'Entry 1'; input 2 '' was '<any>'",
         CombinedSpeedAccepted},
        {"typing ways", "CSF", "second case, on the number pad",
         "QLabel#3 'Entry 2' was 'Entry 1'; input 2 '' was '<any>'", CombinedSpeedAccepted},
        {"typing ways", "CSF", "over a first value", "QLabel#3 'Entry 2' was 'Entry 1'", CombinedSpeedAccepted},
        {"typing ways", "CSF", "second case, over a first value", "QLabel#3 'Entry 2' was 'Entry 1'",
         CombinedSpeedAccepted},
        {"key walk", "CSF", "<any>", "Enter from 2 to 2, not 1", CombinedSpeedAccepted},
        {"typing ways", "KER", "in reverse order", "input 1 '1' was ''; input 2 '' was '1'; input 5 '' was '1'",
         "Every change of the text of `TextS` first sets `ComputeReady` false and then, by `EditLabelIndex` (the "
         "input being edited), empties the captions of the other group"},
        {"typing ways", "KER", "its first input changed after the case",
         "input 1 '3' was ''; input 2 '' was '1'; input 5 '' was '1'",
         "Every change of the text of `TextS` first sets `ComputeReady` false and then, by `EditLabelIndex` (the "
         "input being edited), empties the captions of the other group"},
        // Editing that reaches one side of the current point empties the other, which the
        // window works out again and shows in its sign form (" 5"); the Enter that leaves
        // Photograph Y goes on to Scale Diagram X.
        {"typing ways", "PGM", "over a first value", "input 17 ' 5' was '5'",
         "for i = 17 or 18 first blank Label(19) and Label(20); for i = 19 or 20 first blank Label(17) and Label(18) "
         "[...] Entering the current point on one side therefore erases its other side, which the computation fills "
         "in again"},
        {"typing ways", "PGM", "second case, over a first value", "input 17 ' 250' was '250'",
         "for i = 17 or 18 first blank Label(19) and Label(20); for i = 19 or 20 first blank Label(17) and Label(18) "
         "[...] Entering the current point on one side therefore erases its other side, which the computation fills "
         "in again"},
        {"typing ways", "PGM", "on the number pad", "input 17 ' 5' was '5'; input 18 ' 5' was '5'",
         "write them into Label(17) and Label(18) in the same way [...] truncated by `FormatDecimals` in sign form "
         "(\" 12.5\")"},
        {"typing ways", "PGM", "second case, on the number pad", "input 17 ' 250' was '250'; input 18 ' 200' was '200'",
         "write them into Label(17) and Label(18) in the same way [...] truncated by `FormatDecimals` in sign form "
         "(\" 12.5\")"},
        // A value box is taken by Enter or a click on its caption; a value typed over a
        // first one without either waits, and the diagram taken with the next Enter shows
        // the box's value taken before (in coordinate mode its departure speeds too, which
        // the diagram gives).
        {"typing ways", "DLM", "over a first value", "Text1_25 '18.4363' was '18.4349'; Text1_26 '-71.5636' was '-71.5650'; Text2_3 '69.9950 f/s' was '35.0000 f/s'; Text2_4 '63.2408 f/s' was '31.6227 f/s'; Text2_5 '23.3344 f/s' was '11.6666 f/s'; Text2_6 '42.1640 f/s' was '21.0818 f/s'; input 19 '22.3606' was '11.1803'; input 20 '41.2310' was '20.6155'",
         "So the normal way to enter a value is: type into a box, then press Enter (which takes the box typed into "
         "last) or click its caption."},
        {"typing ways", "DLM", "second case, over a first value", "Text1_25 '32.5465' was '18.4349'; Text1_26 '-45.1887' was '-71.5650'; Text2_3 '19.7370 f/s' was '35.0000 f/s'; Text2_4 '20.1379 f/s' was '31.6227 f/s'; Text2_5 '24.8686 f/s' was '11.6666 f/s'; Text2_6 '28.1915 f/s' was '21.0818 f/s'; input 3 '347.7352' was '.0000'",
         "So the normal way to enter a value is: type into a box, then press Enter (which takes the box typed into "
         "last) or click its caption."},
        // An End Phase beyond the phases, or a Start Phase above the End, is corrected one
        // step each time either input is selected, so the End Phase the walk's Start of 12
        // raised past the one phase differs by how many selections each way made ("abc"
        // spends one on the Start).
        {"typing ways", "EDM", "12e", "0: input 1 '8' where 'abc' gives '10'",
         "Each correction moves one value by one step; the user selects the input again to step further."},
        {"typing ways", "EDM", "1e400", "0: pasted: input 1 '5' where 'abc' gives '6'; 0: input 1 '1E+40' where 'abc' gives '5'",
         "Each correction moves one value by one step; the user selects the input again to step further."},
        {"typing ways", "EDM", "second case, 12e", "0: input 1 '8' where 'abc' gives '10'",
         "Each correction moves one value by one step; the user selects the input again to step further."},
        {"typing ways", "EDM", "second case, 1e400",
         "0: pasted: input 1 '5' where 'abc' gives '6'; 0: input 1 '1E+40' where 'abc' gives '5'",
         "Each correction moves one value by one step; the user selects the input again to step further."},

        // An empty braking input is the window's full braking: a text that holds no number
        // there is read again as 100.
        {"save walk", "TD3", "<any>", "4: saved 4 'Braking': '100' where the window saved showed <any>",
         "An input whose `EventInputText` is empty is shown empty; an empty braking input is shown as \"100\"."},
        {"save walk", "TDS", "<any>", "4: saved 4 'Braking': '100' where the window saved showed <any>",
         "in step 5 [...] an empty braking input is also stored: its text becomes \"100\" and `EventBraking` 100."},

        // Motion analysis: a common value that holds none (empty, no number, or a speed or
        // weight share below 0, which the row does not take) is saved as the blank marker,
        // and a blank common value reopens as 0, the value the window computes with.
        {"save walk", "MAN", "<any>", "<any>saved 18 'Final Speed': '0' where the window saved showed ''",
         MotionAnalysisBlankCommonValue},
        {"save walk", "MAN", "<any>", "<any>saved 18 'Final Speed': '0' where the window saved showed <any> (no number)",
         MotionAnalysisBlankCommonValue},
        {"save walk", "MAN", "<any>", "<any>saved 19 'Front Weight (%)': '0' where the window saved showed ''",
         MotionAnalysisBlankCommonValue},
        {"save walk", "MAN", "<any>", "<any>saved 19 'Front Weight (%)': '0' where the window saved showed <any> (no number)",
         MotionAnalysisBlankCommonValue},
        {"save walk", "MAN", "<any>", "<any>saved 20 'Initial Slip Angle': '0' where the window saved showed ''",
         MotionAnalysisBlankCommonValue},
        {"save walk", "MAN", "<any>", "<any>saved 20 'Initial Slip Angle': '0' where the window saved showed <any> (no number)",
         MotionAnalysisBlankCommonValue},

        // The phase typed names the phase computed up to, and the file keeps it as its
        // phase end: a case reopens on the last phase computed, whichever phase the field
        // showed when it was saved.
        {"save walk", "KER", "<any>", "0: saved <any>",
         "Index 0: `CurrentPhase` = the caption's value minus 1, rounded to an integer (halves to even); "
         "`ComputePhase` runs [...] a full computation of phase p sets `LastComputedPhase` = p, `PhaseEnd` at least "
         "p + 1 [...] When `PhaseEnd` is 2 or more and `CriticalOnly` is not set, the input block then shows the "
         "phase `PhaseEnd` − 1 and the outputs the phase before it."},
        // An unknown speed is the empty one: a blank speed or weight of the case comes back
        // as "X", the unknown the solver works out.
        {"save walk", "COE", "<any>", "<any>: 'X' where the window saved showed ''",
         "a value equal to -99.9999 marks a blank input, whose caption is emptied (`frmCOE` shows \"X\" in its "
         "inputs 5 to 16 instead)"},
        // An empty headway takes the computed one; a text that is no number is neither
        // empty nor "0", so it is saved as not given, and the window that opens that file
        // computes the headway for its empty input.
        {"save walk", "VFL", "<any>", "<any>saved 6 'Headway': '2.3836' where the window saved showed <any> (no number)",
         "b. The candidate headway is above 0 and the headway caption is exactly \"0\" or empty: [...] The headway "
         "input's caption becomes the candidate as plain decimal text (\"2.3836\") [...] c. Otherwise `HeadwayTime` "
         "keeps its stored value"},
        {"saved texts", "VFL", "second case",
         "6 'abc': line 17 '-99.9999' where emptied '2.3836'; 6 '12,5': line 17 '-99.9999' where emptied '2.3836'; "
         "6 '12e': line 17 '-99.9999' where emptied '2.3836'; 6 '1e400': line 17 '-99.9999' where emptied '2.3836'",
         "b. The candidate headway is above 0 and the headway caption is exactly \"0\" or empty: [...] The headway "
         "input's caption becomes the candidate as plain decimal text (\"2.3836\") [...] c. Otherwise `HeadwayTime` "
         "keeps its stored value"},
        // The collision engine's input carries no output interval changes: they stay in the
        // project deck, and its engine input opened again shows none.
        // The derived lengths are sums of their own two fields each: a field none of them
        // reads leaves them standing.
        {"impossible input", "SI5", "<any>", "<any>: results shown while the input is no number: <any>",
         "Derived lengths, for every n: n = 29 or 30: `Vehicle1Wheelbase` := `FormatDecimals`(value of A1 + value "
         "of B1), `Label8(1)` caption := text of it; n = 35 or 36: `Vehicle1Length` := `FormatDecimals`(value of XF1 "
         "+ magnitude of the value of XR1) into `Label8(2)`; n = 38 or 39: `Vehicle2Wheelbase` from A2 and B2 into "
         "`Label8(3)`; n = 44 or 45: `Vehicle2Length` from XF2 and XR2 into `Label8(4)`."},
        {"save walk", "SI5", "<any>", "given to the run 11 'TChange2': '0' where the window saved showed <any>",
         "\"INPUT.DAT\" differs in: the two-line engine header instead of the ten-line project header; converted "
         "values in the fields marked above [...]; no second card 1; with two vehicles, card 9999 follows card 14 "
         "directly."},
        // An angle is kept in the window's frame, from 0 to below 360: -100 comes back as
        // the same direction, 260.
        {"save walk", "LMO", "<any>", "<any>: '260' where the window saved showed '-100'",
         "`AngleSumConvention(offset)`: converts a departure angle R [...] into the internal frame: [...] then 360 "
         "is added once when R < 0 and subtracted once when R ≥ 360."},
        {"save walk", "PFL", "<any>", "<any>: '260' where the window saved showed '-100'",
         "`AngleSumConvention`: (O). When RH, R := 90 − (R − O), else R := R + O; then once + 360 when "
         "negative, and once − 360 when 360 or more."},
        // Shown again from the frame, an angle reads from 0 to below 360: -5 comes back as
        // the same direction, 355.
        {"save walk", "LMO", "<any>", "<any>: '355' where the window saved showed '-5'",
         "`AngleDiffConvention(offset)`: turns an internal approach angle R in `ResultValue` back into the user's "
         "convention: R := R - offset; with right-hand coordinates R := 90 - R; with heading approach angles R := R "
         "+ 180; then 360 is added once when R < 0 and subtracted once when R ≥ 360. `AngleDiffRhcs(offset)`: the "
         "same for a departure angle, without the heading step."},
        {"save walk", "PFL", "<any>", "<any>: '355' where the window saved showed '-5'",
         "approach angle out (`AngleDiffConvention`) | R := R - O; if RH then R := 90 - R; if HD then R := R + 180; "
         "then once: + 360 when negative, - 360 when 360 or more | departure angle out (`AngleDiffRhcs`) | R := R - "
         "O; if RH then R := 90 - R; then once: + 360 when negative, - 360 when 360 or more"},

        // The phase number navigates: each number typed on the way names the phase on show
        // ("12" of "12,5", "1e40" of "1e400" held to 15), a text that holds none leaves
        // it, and the case keeps the phase on show.
        {"saved texts", "KER", "first case",
         "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' "
         "where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'",
         "Index 0: `CurrentPhase` = the caption's value minus 1, rounded to an integer (halves to even); "
         "`ComputePhase` runs; the procedure ends here. [...] `PhaseEnd` [...] stored in the case file"},
        {"saved texts", "KER", "second case",
         "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' "
         "where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'",
         "Index 0: `CurrentPhase` = the caption's value minus 1, rounded to an integer (halves to even); "
         "`ComputePhase` runs; the procedure ends here. [...] `PhaseEnd` [...] stored in the case file"},
        // A distance typed gives up the speed, the two excluding each other, from its first
        // key on ("1" of "12,5"), where a word gives up nothing. The window shows the speed
        // given up, and the case holds what it shows.
        {"saved texts", "CAM", "first case",
         "0 '12,5': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 -99.9999 30 12 "
         "1.5 73.333...'; 0 '12e': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 "
         "-99.9999 30 12 1.5 73.333...'; 0 '1e400': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' "
         "gives '.7 -99.9999 -99.9999 30 12 1.5 73.333...'",
         "Inputs 0 and 4 are alternatives [...]: while Distance (X) holds a value the speed follows from the arc [...] "
         "a case with Distance (X) entered saves a blank initial speed."},
        // The uncertainty table's range and interval come back as 5 and 1 percent where
        // the file holds none (a blank) or one beyond its bounds.
        {"save walk", "AMO", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         AmoPercentages},
        {"save walk", "AMO", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         AmoPercentages},
        {"save walk", "ATD", "<any>",
         "Iteration/FD menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>", AtdPercentages},
        {"save walk", "ATD", "<any>", "Iteration/FD menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         AtdPercentages},
        {"save walk", "FLV", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         FlvPercentages},
        {"save walk", "FLV", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         FlvPercentages},
        {"save walk", "RPM", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         RpmPercentages},
        {"save walk", "RPM", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         RpmPercentages},
        {"save walk", "YAW", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         YawPercentages},
        {"save walk", "YAW", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         YawPercentages},
        {"save walk", "TDD", "<any>",
         "Iteration/FD menu, PRT row: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         TddPercentages},
        {"save walk", "TDD", "<any>",
         "Iteration/FD menu, PRT row: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         TddPercentages},
        {"save walk", "TDA", "<any>",
         "Iteration/FD menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>", TdaPercentages},
        {"save walk", "TDA", "<any>", "Iteration/FD menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         TdaPercentages},
        {"save walk", "TCB", "<any>",
         "Iteration/FD menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>", TcbPercentages},
        {"save walk", "TCB", "<any>", "Iteration/FD menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         TcbPercentages},
        {"save walk", "VSI", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         VsiPercentages},
        {"save walk", "VSI", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         VsiPercentages},
        {"save walk", "ADF", "<any>",
         "finite difference menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         "7. When element 15 is greater than 100, or the text of input 15 is empty, element 15 := 5 and the text of input "
         "15 := \"5\"."},
        // The comment of the point being measured goes into the case with its point
        // ("Add Current ..."): typed alone, the case holds none.
        {"save walk", "PGM", "<any>", "45: saved '(X) (Comment (5)/[25 Max])': '' where the window saved showed <any>",
         "the current point of inputs 17 to 20 [...] and its comment (input 45) are appended to a list with \"Add Current "
         "Non-Calibration Points  to Graphics and Table\". The list is drawn on the picture [...], saved with the case "
         "file"},
        // A view's own steps fill some of its inputs afresh as it opens: from the case
        // read (a table's or an animation's total, the circles' radius step) or with
        // their defaults (the units' sizes).
        {"save walk", "MOT", "<any>", "graphics 1: 14: saved 14 'Radius': <any> where the window saved showed <any>",
         "Every Graphics 1 run first sets the `Label`(14) caption to \"Radius\" and, in its end stage, to the radius of "
         "the rearmost wheel's path, `SR` - `OffTrackingResult`, as `FormatDecimals` text"},
        {"save walk", "TDM", "<any>", "tables panel: 31: saved 31 'Total': <any> where the window saved showed <any>",
         "Command 3 \"Time\": [...] 2. Total := the larger of the two units' `UnitValues.Time` [...]. `Label(31)` := Str(T) "
         "without its leading blank"},
        {"save walk", "TDM", "<any>", "graphics panel: 33: saved 33 'Total': <any> where the window saved showed <any>",
         "3. Caption of `Label(33)` := caption of `Label9` (the default total); `Label_Click(33)`."},
        {"save walk", "TDM", "<any>", "animation panel, 360: 34: saved 34 'Total': <any> where the window saved showed <any>",
         "5. When Val(caption of `Label(34)`) ≠ D: caption of `Label(34)` := caption of `Label12`"},
        {"save walk", "TDM", "<any>",
         "animation panel, 360: <any>: saved <any> 'Unit <any> Size (1 - 5)': '4' where the window saved showed <any>",
         "7. Defaults: [...] An empty `Label(19)` or `Label(20)` gets \"4\"."},
        {"save walk", "VSI", "<any>", "key frame: 0: saved 0 'KeyFrame': '' where the window saved showed <any>",
         "The starting key frame (input 0) is not stored."},
        {"save walk", "LMO", "<any>", "barrier data: <any>: saved <any> 'EBSpeed <any>': '' where the window saved showed <any>",
         "The case file of the window `frmLM` keeps one linear momentum case: the angle frame, the approach angles, the "
         "fragment options, the departure data of all eight exit vehicles, the motion-analysis and crush vehicle file "
         "names, the iteration grid, the delta-V bounds, the uncertainty settings and the known speed of unit 2."},
        // What the case file does not keep comes back as a fresh window shows it: the
        // display settings of the animation (with their defaults), the inline options,
        // the motion analysis' tilt, the multiple events' table interval, the simulation
        // calculators and scene boxes (a copy of the cards until Transfer), its
        // animation's fit (a project file of its own) and its graph's time limit (a
        // slider of the view), the deceleration's slow-motion
        // choices (with their defaults), the PDOF window's delta-V entry and the path
        // intrusion's threshold input (its design caption).
        {"save walk", "LMO", "<any>", "animation settings: <any>: saved <any> where the window saved showed <any>",
         LinearMomentumFileKeepsNoDisplayOption},
        {"save walk", "LMO", "<any>", "inline options: <any>: saved <any> where the window saved showed <any>",
         LinearMomentumFileKeepsNoDisplayOption},
        {"save walk", "MAN", "<any>", "animation options: 16: saved 16 'Tilt of the Z axis': '' where the window saved showed <any>",
         "The motion-analysis file (`MotionAnalysisFile`, extension \".spn\") keeps one case of the motion-analysis "
         "window: the common inputs, the inputs of every phase, three results of the computation and the airborne flags. "
         "[...] | 16 | tilt of the Z axis (Animation Options) | `Frame(8)` | `TiltText` when \"Accept\" is pressed [...] "
         "| caption only | not refreshed |"},
        {"save walk", "TD3", "<any>", "table settings: 0: saved 0 'Interval': '' where the window saved showed <any>",
         EventsFileKeepsEventsAlone},
        {"save walk", "TDS", "<any>", "table settings: 0: saved 0 'Interval': '' where the window saved showed <any>",
         EventsFileKeepsEventsAlone},
        {"save walk", "SI5", "<any>", "calculators: <any>: saved <any> where the window saved showed <any>",
         "Open (0 and 1): `TireCalcVehicle` := index; [...] copy the texts of card fields 47 + 4v to 50 + 4v into "
         "`Label26(1)` to `Label26(4)` [...] The panel's labels are a scratch copy: nothing reaches the card before "
         "Transfer."},
        {"save walk", "SI5", "<any>", "scene: <any>: saved <any> where the window saved showed <any>",
         "`ScenePositions` | 16 Doubles | the scene image: see the next table; filled from the cards by "
         "`LoadScenePositions` [...], changed by the label drags [...], the position boxes [...] and the nudge buttons "
         "[...], copied back into the cards by \"Transfer\""},
        {"save walk", "SI5", "<any>", "animation view: <any>: saved <any> where the window saved showed <any>",
         "The two buttons `Command11(1)` \"Load Project File\" (tool tip \"Loads Saved Settings for the Project\") and "
         "`Command11(2)` \"Save Project File\" (tool tip \"Saves Settings for the Project\") on the animation picture "
         "`Picture2` keep these settings of a project in a small text file with the extension \".sas\", the animation "
         "settings file"},
        {"save walk", "SI5", "<any>", "damage view: <any>: saved <any> 'Time limit (intervals)': <any>",
         "| `Slider3` | | under `Picture1`: the graph's time limit [...] and the zoom of the exemplar and SMAC views |"},
        {"save walk", "TDD", "<any>", "slow-motion choices: <any>: saved <any> where the window saved showed <any>",
         "The slots 10 to 12 are not the labels `Label(10)` to `Label(12)`: those three are the slow-motion inputs of "
         "`Frame(9)` and keep their values only as caption text [...] For index 13, 14 or 15, fill the empty slow-motion "
         "inputs with defaults: an empty `Label(10)` gets `frmTDDec.EventTime` and an empty `Label(11)` gets "
         "`SolvedResults.StopDistance` [...]; an empty `Label(12)` gets \"1\"."},
        {"save walk", "PFL", "<any>", "delta-V entry: <any>: saved <any> where the window saved showed <any>",
         "Not stored: the three delta-V inputs of the \"DeltaV Computation Inputs\" frame (`Label(13)` to `Label(15)`), "
         "the vehicle choice `Check2(1)`/`Check2(2)`, [...] and every output."},
        {"save walk", "PIA", "<any>",
         "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed <any>",
         ThresholdInputIsItsCaption},
        {"save walk", "PIN", "<any>",
         "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed <any>",
         ThresholdInputIsItsCaption},

        // Alpha that holds no number computes with 0.05 and says so for as long as its text
        // stands; the case holds the 0.05 it computes with, as an emptied alpha does.
        {"save walk", "RMC", "12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "pasted 12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "pasted 12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "second case, 12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "second case, 12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "second case, pasted 12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        {"save walk", "RMC", "second case, pasted 12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "A Label(0) text that is not a number gives α = 0, so the default 0.05 is put in"},
        // A C/TTD that is not taken (text that holds no number, or one at or below 0) leaves
        // the one in force, which the input names as kept; the case holds the one it
        // computes with, and a fresh window shows that one.
        {"save walk", "SCAM", "<any>", "2: <any>saved 2 'C/TTD (100)': '100' where the window saved showed <any>",
         "v at or below 0: unchanged [...] a text that is no number stores 0 [...] Rows 2 to 13 and 16 to 20 come "
         "straight from the window values"},
        {"save walk", "SCAM", "<any>", "2: <any>saved 2 'C/TTD (100)': '90' where the window saved showed <any>",
         "v at or below 0: unchanged [...] a text that is no number stores 0 [...] Rows 2 to 13 and 16 to 20 come "
         "straight from the window values"},
        // The finite-difference range left empty, or holding no number, is saved as 5 and
        // reads back as 5.
        {"save walk", "SCAM", "<any>",
         "finite-difference menu: 34: saved 34 'Range (+/-) (Clear Table)': '5' where the window saved showed <any>",
         "An empty `Label(34)` is saved as 5; a stored range of 150 loads as \"5\"."},
        // A digital momentum case holds the text of its value boxes as the boxes give them,
        // and an emptied box is a 0 there: a box holding text that is no number holds no
        // value and is saved as it stands, which opens again as it stood, with its reason.
        {"saved texts", "DLM", "first case",
         "1 '12,5': line 6 '12,5' where 'abc' gives 'abc'; 1 '12e': line 6 '12e' where 'abc' gives 'abc'; 1 '1e400': line 6 '1e400' where 'abc' gives 'abc'; 2 '12,5': line 7 '12,5' where 'abc' gives 'abc'; 2 '12e': line 7 '12e' where 'abc' gives 'abc'; 2 '1e400': line 7 '1e400' where 'abc' gives 'abc'; 4 '12,5': line 9 '12,5' where 'abc' gives 'abc'; 4 '12e': line 9 '12e' where 'abc' gives 'abc'; 4 '1e400': line 9 '1e400' where 'abc' gives 'abc'; 5 '12,5': line 10 '12,5' where 'abc' gives 'abc'; 5 '12e': line 10 '12e' where 'abc' gives 'abc'; 5 '1e400': line 10 '1e400' where 'abc' gives 'abc'; 7 '12,5': line 12 '12,5' where 'abc' gives 'abc'; 7 '12e': line 12 '12e' where 'abc' gives 'abc'; 7 '1e400': line 12 '1e400' where 'abc' gives 'abc'; 8 '12,5': line 13 '12,5' where 'abc' gives 'abc'; 8 '12e': line 13 '12e' where 'abc' gives 'abc'; 8 '1e400': line 13 '1e400' where 'abc' gives 'abc'; 9 '12,5': line 14 '12,5' where 'abc' gives 'abc'; 9 '12e': line 14 '12e' where 'abc' gives 'abc'; 9 '1e400': line 14 '1e400' where 'abc' gives 'abc'; 10 '12,5': line 15 '12,5' where 'abc' gives 'abc'; 10 '12e': line 15 '12e' where 'abc' gives 'abc'; 10 '1e400': line 15 '1e400' where 'abc' gives 'abc'; 11 '12,5': line 16 '12,5' where 'abc' gives 'abc'; 11 '12e': line 16 '12e' where 'abc' gives 'abc'; 11 '1e400': line 16 '1e400' where 'abc' gives 'abc'; 12 '12,5': line 17 '12,5' where 'abc' gives 'abc'; 12 '12e': line 17 '12e' where 'abc' gives 'abc'; 12 '1e400': line 17 '1e400' where 'abc' gives 'abc'; 14 '12,5': line 19 '12,5' where 'abc' gives 'abc'; 14 '12e': line 19 '12e' where 'abc' gives 'abc'; 14 '1e400': line 19 '1e400' where 'abc' gives 'abc'; 15 '12,5': line 20 '12,5' where 'abc' gives 'abc'; 15 '12e': line 20 '12e' where 'abc' gives 'abc'; 15 '1e400': line 20 '1e400' where 'abc' gives 'abc'; 17 '12,5': line 22 '12,5' where 'abc' gives 'abc'; 17 '12e': line 22 '12e' where 'abc' gives 'abc'; 17 '1e400': line 22 '1e400' where 'abc' gives 'abc'; 18 '12,5': line 23 '12,5' where 'abc' gives 'abc'; 18 '12e': line 23 '12e' where 'abc' gives 'abc'; 18 '1e400': line 23 '1e400' where 'abc' gives 'abc'",
         "the other lines hold texts exactly as the boxes and buttons give them"},
        {"saved texts", "DLM", "second case",
         "1 '12,5': line 6 '12,5' where 'abc' gives 'abc'; 1 '12e': line 6 '12e' where 'abc' gives 'abc'; 1 '1e400': line 6 '1e400' where 'abc' gives 'abc'; 2 '12,5': line 7 '12,5' where 'abc' gives 'abc'; 2 '12e': line 7 '12e' where 'abc' gives 'abc'; 2 '1e400': line 7 '1e400' where 'abc' gives 'abc'; 4 '12,5': line 9 '12,5' where 'abc' gives 'abc'; 4 '12e': line 9 '12e' where 'abc' gives 'abc'; 4 '1e400': line 9 '1e400' where 'abc' gives 'abc'; 5 '12,5': line 10 '12,5' where 'abc' gives 'abc'; 5 '12e': line 10 '12e' where 'abc' gives 'abc'; 5 '1e400': line 10 '1e400' where 'abc' gives 'abc'; 7 '12,5': line 12 '12,5' where 'abc' gives 'abc'; 7 '12e': line 12 '12e' where 'abc' gives 'abc'; 7 '1e400': line 12 '1e400' where 'abc' gives 'abc'; 8 '12,5': line 13 '12,5' where 'abc' gives 'abc'; 8 '12e': line 13 '12e' where 'abc' gives 'abc'; 8 '1e400': line 13 '1e400' where 'abc' gives 'abc'; 9 '12,5': line 14 '12,5' where 'abc' gives 'abc'; 9 '12e': line 14 '12e' where 'abc' gives 'abc'; 9 '1e400': line 14 '1e400' where 'abc' gives 'abc'; 10 '12,5': line 15 '12,5' where 'abc' gives 'abc'; 10 '12e': line 15 '12e' where 'abc' gives 'abc'; 10 '1e400': line 15 '1e400' where 'abc' gives 'abc'; 11 '12,5': line 16 '12,5' where 'abc' gives 'abc'; 11 '12e': line 16 '12e' where 'abc' gives 'abc'; 11 '1e400': line 16 '1e400' where 'abc' gives 'abc'; 12 '12,5': line 17 '12,5' where 'abc' gives 'abc'; 12 '12e': line 17 '12e' where 'abc' gives 'abc'; 12 '1e400': line 17 '1e400' where 'abc' gives 'abc'; 14 '12,5': line 19 '12,5' where 'abc' gives 'abc'; 14 '12e': line 19 '12e' where 'abc' gives 'abc'; 14 '1e400': line 19 '1e400' where 'abc' gives 'abc'; 15 '12,5': line 20 '12,5' where 'abc' gives 'abc'; 15 '12e': line 20 '12e' where 'abc' gives 'abc'; 15 '1e400': line 20 '1e400' where 'abc' gives 'abc'; 17 '12,5': line 22 '12,5' where 'abc' gives 'abc'; 17 '12e': line 22 '12e' where 'abc' gives 'abc'; 17 '1e400': line 22 '1e400' where 'abc' gives 'abc'; 18 '12,5': line 23 '12,5' where 'abc' gives 'abc'; 18 '12e': line 23 '12e' where 'abc' gives 'abc'; 18 '1e400': line 23 '1e400' where 'abc' gives 'abc'",
         "the other lines hold texts exactly as the boxes and buttons give them"},
        // The pedestrian vault's correction emptied is 1, a meaning only an empty input has;
        // a text that holds no number holds none and is saved as not given.
        {"saved texts", "P2D", "second case",
         "5 'abc': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 "
         "-99.9999 -99...'; 5 '12,5': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 "
         "10 1 -99.9999 -99.9999 -99...'; 5 '12e': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied "
         "'.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '1e400': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' "
         "where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'",
         "Correction (Cf2mu) [...] as typed; an empty entry or one below 1 becomes 1"},

        // Omni's event says nothing of what it cannot form: an initial speed of 0 or below
        // beside the factor alone leaves the results empty but the final speed's 0.
        {"impossible input", "TCB", "7 -1", "Initial Speed: results gone without a reason on show (nothing noted)",
         "No message, no error state and no status text: a quantity that cannot be solved keeps the value 0 and its "
         "result label stays empty (the final speed shows 0)."},
        {"impossible input", "TCB", "7 0", "Initial Speed: results gone without a reason on show (nothing noted)",
         "No message, no error state and no status text: a quantity that cannot be solved keeps the value 0 and its "
         "result label stays empty (the final speed shows 0)."},
        // A lateral delta-V typed gives PDOF1 with the longitudinal one, so the lateral typed
        // back to 0 leaves that PDOF1 (-45 from -1, 90 from 1e308, which gives no delta-V) in
        // place of the one the case had.
        {"impossible input", "VEC", "1 -1", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_7 'DV1 = 1.4142 f/s' was 'DV1 = 1 f/s', Label1_8 'DV1 = .9642 M/H' was 'DV1 = .6818 M/H'",
         "otherwise, index 1, `ComputeReady` set, `InputValues`(0) <> 0 and `InputValues`(1) <> 0: `InputValues`(2) := atan(`InputValues`(1) / `InputValues`(0)) in degrees minus |`InputValues`(6)|, shown in `Label(2)` as display text."},
        {"impossible input", "VEC", "1 1e308", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_51 '' was 'A1 = 0', Label1_52 '' was 'A2 = 0', Label1_53 '' was 'A3 = 0', Label1_54 '' was 'A4 = 0', Label1_7 '' was 'DV1 = 1 f/s', Label1_8 '' was 'DV1 = .6818 M/H'",
         "otherwise, index 1, `ComputeReady` set, `InputValues`(0) <> 0 and `InputValues`(1) <> 0: `InputValues`(2) := atan(`InputValues`(1) / `InputValues`(0)) in degrees minus |`InputValues`(6)|, shown in `Label(2)` as display text."},

        // The typical case's one input, the longitudinal delta-V, typed 0: every input is 0
        // or blank, a window with nothing typed yet, which shows no result and says nothing.
        {"impossible input", "VEC", "0 0", "Lng. DeltaV1 (X): results gone without a reason on show (nothing noted)",
         "A window with nothing typed says nothing and shows no result: none of its typed fields holds a value other than 0, blank or showing the zeros a new window shows."},

        // The pole window's typical case, its test weight alone, with the weight typed 0: a
        // window with nothing typed yet, which shows no result and says nothing.
        {"impossible input", "POL", "1 0", "Weight (Test): results gone without a reason on show (nothing noted)",
         "A window with nothing typed says nothing and shows no result: none of its typed fields holds a value other than 0, blank or showing the zeros a new window shows."},

        // A Distance (X) typed, above 0 or below, solves for the speed and replaces the typed
        // one, so the distance blanked again leaves that speed in place.
        {"impossible input", "CAM", "0 -1", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'",
         "Inputs 0 and 4 are alternatives [...]: while Distance (X) holds a value the speed follows from the arc [...] When `EditLabelIndex` is 0 or 4 (the user is editing Distance (X) or Speed (Initial)), set `ComputeReady` False and blank the caption of `Label(4)`."},
        {"impossible input", "CAM", "0 1e308", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'",
         "Inputs 0 and 4 are alternatives [...]: while Distance (X) holds a value the speed follows from the arc [...] When `EditLabelIndex` is 0 or 4 (the user is editing Distance (X) or Speed (Initial)), set `ComputeReady` False and blank the caption of `Label(4)`."},

        // A target speed solves and keeps the engine speed it needs (typed key by key, "1e3"
        // sets it), so the target blanked again leaves that engine speed in place of the typed
        // one.
        {"impossible input", "RPM", "5 1e308", "Target Speed: typed back to '', the case does not solve again: Dataout1 '27149.3847' was '2000', Dataout5 '999.9999 f/s' was '73.6664 f/s', Dataout6 '681.8181 M/H' was '50.2271 M/H'",
         "Direction. The window computes in one of two directions, chosen by whether the target speed caption `Label`(5) is empty [...] Written: [...] the engine speed caption `Label`(1) (by the engine speed for a target speed)"},

        // A third point typed gives up the take-off angle (the two are exclusive), so the
        // third point blanked again leaves only the optimum.
        {"impossible input", "FLV", "4 -1", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "4 0", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "4 1e308", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "4 abc", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "5 -1", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "5 0", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "5 1e308", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},
        {"impossible input", "FLV", "5 abc", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         "Typing an angle removes a typed third point, and typing either third-point coordinate removes the angle."},

        // A radius typed gives up the chord and middle ordinate (the two are exclusive), so
        // the radius blanked again leaves no curve to solve.
        {"impossible input", "YAW", "1 -1", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         "if the Radius text is not empty and the edited input is the Radius (1), empty the Chord (2) and Middle Ordinate (3) texts"},
        {"impossible input", "YAW", "1 0", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         "if the Radius text is not empty and the edited input is the Radius (1), empty the Chord (2) and Middle Ordinate (3) texts"},
        {"impossible input", "YAW", "1 1e308", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         "if the Radius text is not empty and the edited input is the Radius (1), empty the Chord (2) and Middle Ordinate (3) texts"},
        {"impossible input", "YAW", "1 abc", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         "if the Radius text is not empty and the edited input is the Radius (1), empty the Chord (2) and Middle Ordinate (3) texts"},

        // While a root is to be chosen the inputs wait for it: none is on show to walk.
        {"key walk", "TRI", "root chosen", "the declared walk names no input on show",
         "While the choice is pending, the inputs cannot be clicked (`Frame(1)` disabled) and the root controls stay "
         "shown until a root button is pressed"},
        // The solve runs on in slices between the keys (the event loop runs as on a desktop,
        // where the keys sent to the control alone let no timer run), ends while the keys
        // walk and shows its result page in the inputs' place; where it ends varies from run
        // to run.
        {"platform key walk", "SCAM", "initial-speed solve in progress (offscreen)", nullptr,
         "Each pass: [...] Show the distance of the latest run [...] and `InitialSpeed` [...] `Label(23)` and `Label(35)` := n as text with a leading blank."},
        {"platform key walk", "SCAM", "initial-speed solve in progress (xcb)", nullptr,
         "Each pass: [...] Show the distance of the latest run [...] and `InitialSpeed` [...] `Label(23)` and `Label(35)` := n as text with a leading blank."},
        // A key typed into one input changes another the window computes or clears from
        // it by its rule: the edit box stays, and the other input shows what the rule
        // gives. The try is the input typed ("<any>": every input).
        {"edit box", "TDD", "<any>", "key <any> changes 10 (<any>", SlowMotionDefaults},
        {"edit box", "TDD", "<any>", "key <any> changes 11 (<any>", SlowMotionDefaults},
        {"edit box", "EDM", "0", "key <any> changes 1 (<any>",
         "every solution corrects a Start Phase below 1 and an End Phase below the Start Phase itself"},
        {"edit box", "MAN", "21", "key <any> changes 22 (<any>",
         "21: `Label(22)` := the value of `Label(21)` times 0.033 as plain text (the time in seconds of that key "
         "frame, 0.033 s a frame); nothing is stored."},
        {"edit box", "LMO", "39", "key <any> changes 38 (<any>", "\"Energy (D)\" | caption; entering it empties 38"},
        {"edit box", "VEC", "0", "key <any> changes 1 (<any>", LateralDeltaVFollows},
        {"edit box", "VEC", "1", "key <any> changes 2 (<any>",
         "otherwise, index 1, `ComputeReady` set, `InputValues`(0) <> 0 and `InputValues`(1) <> 0: `InputValues`(2) "
         ":= atan(`InputValues`(1) / `InputValues`(0)) in degrees minus |`InputValues`(6)|, shown in `Label(2)` as "
         "display text."},
        {"edit box", "VEC", "2", "key <any> changes 1 (<any>", LateralDeltaVFollows},
        {"edit box", "VEC", "6", "key <any> changes 1 (<any>", LateralDeltaVFollows},
        {"edit box", "CSF", "1", "key <any> changes 2 (<any>",
         "Index 1 with the caption \"0\" exactly: [...] `Label(2)` is emptied [...] if the numeric value of the "
         "caption (its leading number) is above 15, or the caption is empty, act as \"CLEAR  ALL  ENTRIES\""},
        {"edit box", "SCAM", "9", "key <any> changes <any>",
         "`frmScam5.LastGridPage` | Integer 0..3 | index of the last page of the brake grid and of the result tables, "
         "from `AxleCount`: 0 below 7 axles, 1 below 13, 2 below 19, else 3"},
        {"edit box", "LCA", "20", "key <any> changes <any>", LoadCountEmptied},
        {"edit box", "LCB", "20", "key <any> changes <any>", LoadCountEmptied},
        {"edit box", "MOT", "2", "key <any> changes 11 (<any>", SteerAngleSolved},
        {"edit box", "MOT", "13", "key <any> changes 11 (<any>", SteerAngleSolved},
        {"edit box", "MOT", "11", "key <any> changes 12 (<any>", "Solve one steer angle from the other."},
        {"edit box", "MOT", "12", "key <any> changes 11 (<any>", "Solve one steer angle from the other."},
        {"edit box", "KER", "0", "key <any> changes <any>",
         "Index 0: `CurrentPhase` = the caption's value minus 1, rounded to an integer (halves to even); "
         "`ComputePhase` runs; the procedure ends here."},
        {"edit box", "KER", "<any>", "key <any> changes 1 (<any>", OtherGroupEmptied},
        {"edit box", "KER", "<any>", "key <any> changes 2 (<any>", OtherGroupEmptied},
        {"edit box", "KER", "<any>", "key <any> changes 3 (<any>", OtherGroupEmptied},
        {"edit box", "KER", "<any>", "key <any> changes 4 (<any>", OtherGroupEmptied},
        {"edit box", "FLV", "4", "key <any> changes 3 (<any>", ThirdPointGivesAngle},
        {"edit box", "FLV", "5", "key <any> changes 3 (<any>", ThirdPointGivesAngle},
        {"edit box", "PGM", "<any>", "key <any> changes 17 (<any>", CurrentPointCarried},
        {"edit box", "PGM", "<any>", "key <any> changes 18 (<any>", CurrentPointCarried},
        {"edit box", "PGM", "<any>", "key <any> changes 19 (<any>", CurrentPointCarried},
        {"edit box", "PGM", "<any>", "key <any> changes 20 (<any>", CurrentPointCarried},
        {"edit box", "RPM", "5", "key <any> changes 1 (<any>",
         "Written: [...] the engine speed caption `Label`(1) (by the engine speed for a target speed)"},
        {"edit box", "H2O", "<any>", "key <any> changes 2 (<any>",
         "element 2 := W / L, and `Label(2)` := \"\" (the typed aspect ratio is hidden while width and length are in "
         "use; the ratio in use shows in `Dataout(2)`)."},
        {"edit box", "H2O", "5", "key <any> changes 4 (<any>", FootprintLength},
        {"edit box", "H2O", "6", "key <any> changes 4 (<any>", FootprintLength},
        {"edit box", "YAW", "1", "key <any> changes 2 (<any>", RadiusOrChord},
        {"edit box", "YAW", "1", "key <any> changes 3 (<any>", RadiusOrChord},
        {"edit box", "YAW", "2", "key <any> changes 1 (<any>", RadiusOrChord},
        {"edit box", "YAW", "3", "key <any> changes 1 (<any>", RadiusOrChord},

        // A right angle's tangent is shown as a word, which the sweeps would take for a
        // number gone wrong.
        {"robustness", "TRI", "<any>", "<any>: Tan:  Infinity", RightAngleTangent},
        {"impossible input", "TRI", "<any>", "<any>: not finite shows 'Tan: Infinity'", RightAngleTangent},

        // Every command of these windows first puts the window back on its inputs, so
        // the Open, answered or not, closes the formula panel (and in the deceleration
        // window brings back the uncertainty options the iteration rows hide); only the
        // Open's file, read or refused, is the Open's own.
        {"open walk", "TDD", "formulae: Open .TDD File, <any>", "panel Formulae 'on show' became 'hidden'",
         DecelerationCommandsBegin},
        {"open walk", "TDD", "Iteration/FD menu, <any> row: Open .TDD File, <any>",
         "QRadioButton#<any> '' became '<any> [K: <any>]'", DecelerationCommandsBegin},
        {"open walk", "TDD", "Iteration/FD menu, <any> row: Open .TDD File, <any>", "QLabel#<any> '' became 'Minimum'",
         DecelerationCommandsBegin},
        {"open walk", "TDD", "Iteration/FD menu, <any> row: Open .TDD File, <any>", "QLabel#<any> '' became 'Maximum'",
         DecelerationCommandsBegin},
        {"open walk", "TDD", "Iteration/FD menu, <any> row: Open .TDD File, <any>", "QLabel#<any> '' became 'Interval'",
         DecelerationCommandsBegin},
        {"open walk", "TDA", "formulae: Open .TDA File, <any>", "panel Formulae 'on show' became 'hidden'",
         "Every command (`frmTDAcc.Command_Click`(index)) begins the same way; from the first step on a failing step "
         "is skipped: [...] 3. If the formula frame `FrameF` is visible, hide it, and if index is 10 (\"Formulae*\") "
         "stop here"},
        {"open walk", "TCB", "formulae: Open .TCB File, <any>", "panel Formulae 'on show' became 'hidden'",
         "A. Every `Command_Click` first hides the inline editor `TextS`; for an index above 3 other than 13 it also "
         "hides the formula panel `FrameF`."},
        // The recorded-speed window draws its graph again after its Open, whatever the
        // Open's file did.
        {"open walk", "EDM", "<any>: Open .EDM File, <any>", "molvane::PictureBox '' became 'drawn <any>'",
         "when `CaseFileName` is then not empty, `LoadEdmFile` (open) or `SaveEdmFile` (save) runs [...]; then the "
         "dialog is unloaded, the current folder is set back to `ProgramFolder` and the graphs are redrawn"},
        {"open walk", "EDM", "<any>: Open .EDM File, <any>",
         "after the tries up to it, molvane::PictureBox '' became 'drawn <any>'",
         "The window draws its graphs again after every Open, whatever the file did, as above."},
        // A card deck opens with the cards it holds: the window names the cards a deck cut
        // short leaves unread, or what it could not read, and shows the rest.
        {"open walk", "SI5", "<any>: Open .si5 File, its own file cut short", "read as its case",
         "A deck that ends early opens with the cards it holds, and the window names those it did not reach."},
        {"open walk", "SI5", "<any>: Open .si5 File, its own file lengthened", "read as its case",
         "A deck opens with the cards it holds; what follows its last card is no card of it."},
        // The weight-shift window reads its file whatever marker stands first (older files
        // keep their wheels in another order): a three-phase case as long as a weight-shift
        // one, ending with 0 or 1 where "Roll Over" stands, is one by everything in it.
        // A range file may carry the samples of its last run after its values: values after
        // them are those samples.
        {"open walk", "RMC", "<any>: Open .RMC File, its own file lengthened", "read as its case",
         "A range file's values may be followed by the count and the samples of a run, which it opens with."},
        {"open walk", "WST", "<any>: Open .WST File, the case of ATD", "read as its case",
         "A weight-shift file opens whatever its first value; only its length and its last value tell it."},

        // The factor window's command bar stands in the right column below the room of the
        // menu and formula panels, which share one place and never show together, with
        // nothing above it while neither shows: drawn up into the empty room, the bar and
        // its number pad would jump each time the menu or the formula panel opens or closes.
        {"layout", "ADF", "<any>", "an empty band <any> px high lies above QGroupBox in QWidget Page, below nothing (at most <any>)",
         "Two pairs of panels share one place each: [...] the menu and the formula panel are never shown together. "
         "[...] `Frame(0)` | \"Finite Difference Analysis Menu\" | 6300, 60, 5295, 5475 [...] `FrameF` | \"Formula\" "
         "| the place of `Frame(0)` [...] `Frame(3)` | none | 6300, 5640, 5295, 1755 | the command bar"},
    };
    return v;
}
// clang-format on

// Whether `text` is what `pattern` says, "<any>" in it standing for any text.
inline bool MatchesFinding(const QString& text, const QString& pattern) {
    const QStringList parts = pattern.split(QStringLiteral("<any>"));
    if (parts.size() == 1) return text == pattern;
    if (!text.startsWith(parts.front()) || !text.endsWith(parts.back())) return false;
    qsizetype at = parts.front().size();
    for (qsizetype k = 1; k + 1 < parts.size(); ++k) {
        at = text.indexOf(parts[k], at);
        if (at < 0) return false;
        at += parts[k].size();
    }
    return at <= text.size() - parts.back().size();
}

// The entry of `walk` for window `window`'s try `where` that takes `found` as the
// window's rule; null where there is none.
inline const IntendedBehaviour* IntendedFinding(const char* walk, const std::string& window, const std::string& where,
                                                const QString& found) {
    const auto& v = IntendedBehaviours();
    const auto it = std::find_if(v.begin(), v.end(), [&](const IntendedBehaviour& b) {
        return std::string(b.walk) == walk && window == b.window &&
               MatchesFinding(QString::fromStdString(where), QString::fromUtf8(b.where)) &&
               (!b.found || MatchesFinding(found, QString::fromUtf8(b.found)));
    });
    return it == v.end() ? nullptr : &*it;
}

}  // namespace molvane::test
