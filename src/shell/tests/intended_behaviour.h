#pragma once
// Behaviour by design that a registry walk would flag: what the window does there is its
// rule, said with what it keeps and why that serves the user, not a fault that must go.
// Each entry names the walk, the window, the walk's try (a way of typing, a case, an
// input and what was typed there, a view) and exactly what the walk finds there; the
// walk takes that finding as the window's rule and still flags any other finding of the
// same try. An entry the walk no longer meets fails nothing (the rule may be reached
// another way now); whoever changes the window's rule changes or deletes its entry. The
// lists of known faults (the *_known_faults.h files beside this one) hold faults alone,
// and they only shrink.

#include <QtCore/QString>
#include <algorithm>
#include <string>
#include <vector>

namespace molvane::test {

struct IntendedBehaviour {
    // "typing ways", "saved texts", "impossible input", "key walk", "platform key walk",
    // "band walk" (a kind of fault of a view, "kind: what was found"),
    // "save walk" (one fault of a way's list, each on its own), "open walk" (one change
    // a refused Open made, each on its own), "edit box" (what a key changes in another
    // input), "layout" (one offence of a view, on any screen), "robustness" (a text on
    // show, by its control's name, that reads as a broken number), "units walk" (one
    // control a unit set shows otherwise, each on its own), "window size" (an input whose
    // long text grows the window, under the document area's name)
    const char* walk;
    const char* window;  // the window's tag
    // The walk's try, as its list of known faults names it, "<any>" in it standing for
    // any text ("<any>" alone: every try).
    const char* where;
    // What the walk finds there, exactly as it would list it, "<any>" standing for any
    // text (what was typed, where each try types another); null: whatever it finds in
    // that try, for a finding that differs from run to run.
    const char* found;
    const char* rule;  // the window's rule: what it keeps, and why that serves the user
};

// The motion analysis's common values that the file keeps blank.
inline constexpr const char* MotionAnalysisBlankCommonValue =
    "A common value the window does not hold (empty, no number, or a speed or weight share below 0) is kept blank in "
    "the file, and a blank common value opens as 0, the value the window computes with, so the case reopens as it "
    "computed.";

// The inputs a window computes or clears from the input typed.
inline constexpr const char* SlowMotionDefaults =
    "When a replay starts, empty slow-motion inputs take the event's time and its stopping distance, in the units "
    "configured.";
inline constexpr const char* LateralDeltaVFollows =
    "The lateral delta-V follows from the longitudinal one and the angle PDOF1 makes with it less the slip angle, "
    "shown in its input in the primary speed unit.";
inline constexpr const char* LoadCountEmptied =
    "A load count of 0 or below, or emptied, leaves one empty load, shown as load 1 of 1, so the window always has a "
    "load to type into.";
inline constexpr const char* OtherGroupEmptied =
    "The inputs come in two groups that each describe the phase: typing into one group empties the other, so the "
    "window never computes with two descriptions that disagree.";
inline constexpr const char* CurrentPointCarried =
    "The current point is given on the photograph or on the diagram: typing one side empties the other, which the "
    "calibration works out again and shows, so both sides belong to one point.";
inline constexpr const char* RadiusOrChord =
    "The curve is given by its radius or by its chord and middle ordinate: typing the radius empties the chord and "
    "middle ordinate, and typing either of them empties the radius.";
inline constexpr const char* SteerAngleSolved =
    "With the inner steer angle chosen as the one to solve, its result is shown in its input.";
inline constexpr const char* ThirdPointGivesAngle =
    "The approach is given by an angle or by a third point: typing an angle removes a typed third point, and typing a "
    "third-point coordinate removes the angle.";
inline constexpr const char* CombinedSpeedAccepted =
    "Return in the entry takes the speed as ACCEPT ENTRY does: it is listed, the entry empties and the next one is "
    "asked for, so no speed counts twice and the next is typed straight away.";
inline constexpr const char* FootprintLength =
    "The footprint length worked out from the inputs is shown in its input, cut to the decimals configured.";

// The triangle's fixed texts of a right angle.
inline constexpr const char* RightAngleTangent =
    "At exactly 0 or 90 degrees the trigonometric values are fixed texts: the tangent of a right angle is the word "
    "\"Infinity\".";

// The uncertainty table's percentages as a case file brings them back.
inline constexpr const char* UncertaintyPercentages =
    "A range above 100 percent, an interval above 200 percent, or either left blank, opens as 5 and 1 percent, so the "
    "uncertainty table always opens with steps it can run.";

// What a case file leaves out.
inline constexpr const char* LinearMomentumFileKeepsNoDisplayOption =
    "The case file keeps the collision, not how it is looked at: the input mode, the inline options and the animation "
    "settings come back as a fresh window shows them (sizes 4, rotation and tilt 0, a time frame of at least 1).";
inline constexpr const char* EventsFileKeepsEventsAlone =
    "The events file keeps the events alone, one value a line; the table's interval is a setting of the table view and "
    "comes back as a fresh window shows it.";
inline constexpr const char* ThresholdInputIsItsCaption =
    "The illumination threshold shows \"Other\" until a value is typed: the word is a hint, not a value, and the file "
    "keeps the threshold itself.";

// What every command of the deceleration window does first.
inline constexpr const char* DecelerationCommandsBegin =
    "Every command first puts the window back on its inputs: the uncertainty choices come back and the formula panel "
    "closes, so each command starts from the case on show.";

// A panel that says why no solution was found holds its place while hidden.
inline constexpr const char* ErrorPanelKeepsItsRoom =
    "The error message shows in its own place below the results when a case has no solution; the place stays "
    "kept while it is hidden, so the commands below never jump when it comes and goes.";

// clang-format off
inline const std::vector<IntendedBehaviour>& IntendedBehaviours() {
    static const std::vector<IntendedBehaviour> v = {
        // The order of the inputs is the window's rule, so the case typed in reverse is
        // another case.
        {"typing ways", "MAN", "in reverse order", "input 22 '0.033' was '1'",
         "Typing a key frame gives its time beside it (0.033 s a frame); the time is shown to read, and kept nowhere."},
        {"typing ways", "CSF", "in reverse order", "input 2 '' was '30'",
         "A number of speeds above 15, or an emptied one, clears every entry and starts the list again, so no speed typed for another count stays in the combination."},
        {"typing ways", "CSF", "second case, in reverse order", "input 2 '' was '52.5'",
         "A number of speeds above 15, or an emptied one, clears every entry and starts the list again, so no speed typed for another count stays in the combination."},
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
         OtherGroupEmptied},
        {"typing ways", "KER", "its first input changed after the case",
         "input 1 '3' was ''; input 2 '' was '1'; input 5 '' was '1'",
         OtherGroupEmptied},
        // Editing that reaches one side of the current point empties the other, which the
        // window works out again and shows in its sign form (" 5"); the Enter that leaves
        // Photograph Y goes on to Scale Diagram X.
        {"typing ways", "PGM", "over a first value", "input 17 ' 5' was '5'",
         CurrentPointCarried},
        {"typing ways", "PGM", "second case, over a first value", "input 17 ' 250' was '250'",
         CurrentPointCarried},
        {"typing ways", "PGM", "on the number pad", "input 17 ' 5' was '5'; input 18 ' 5' was '5'",
         "The computed side of the current point is written in its sign form (\" 12.5\"), cut to the decimals configured, as every computed point is."},
        {"typing ways", "PGM", "second case, on the number pad", "input 17 ' 250' was '250'; input 18 ' 200' was '200'",
         "The computed side of the current point is written in its sign form (\" 12.5\"), cut to the decimals configured, as every computed point is."},
        // A value box is taken by Enter or a click on its caption; a value typed over a
        // first one without either waits, and the diagram taken with the next Enter shows
        // the box's value taken before (in coordinate mode its departure speeds too, which
        // the diagram gives).
        {"typing ways", "DLM", "over a first value", "Text1_25 '18.4363' was '18.4349'; Text1_26 '-71.5636' was '-71.5650'; Text2_3 '69.9950 f/s' was '35.0000 f/s'; Text2_4 '63.2408 f/s' was '31.6227 f/s'; Text2_5 '23.3344 f/s' was '11.6666 f/s'; Text2_6 '42.1640 f/s' was '21.0818 f/s'; input 19 '22.3606' was '11.1803'; input 20 '41.2310' was '20.6155'",
         "A value box is taken by Enter or by a click on its caption; a value typed over another without either waits until it is taken, so the diagram never redraws half a value."},
        {"typing ways", "DLM", "second case, over a first value", "Text1_25 '32.5465' was '18.4349'; Text1_26 '-45.1887' was '-71.5650'; Text2_3 '19.7370 f/s' was '35.0000 f/s'; Text2_4 '20.1379 f/s' was '31.6227 f/s'; Text2_5 '24.8686 f/s' was '11.6666 f/s'; Text2_6 '28.1915 f/s' was '21.0818 f/s'; input 3 '347.7352' was '.0000'",
         "A value box is taken by Enter or by a click on its caption; a value typed over another without either waits until it is taken, so the diagram never redraws half a value."},
        // An End Phase beyond the phases, or a Start Phase above the End, is corrected one
        // step each time either input is selected, so the End Phase the walk's Start of 12
        // raised past the one phase differs by how many selections each way made ("abc"
        // spends one on the Start).
        {"typing ways", "EDM", "12e", "0: input 1 '8' where 'abc' gives '10'",
         "A phase range out of order is put right one step at each selection of its inputs, so the user sees each correction and steps further by selecting again."},
        {"typing ways", "EDM", "1e400", "0: pasted: input 1 '5' where 'abc' gives '6'; 0: input 1 '1E+40' where 'abc' gives '5'",
         "A phase range out of order is put right one step at each selection of its inputs, so the user sees each correction and steps further by selecting again."},
        {"typing ways", "EDM", "second case, 12e", "0: input 1 '8' where 'abc' gives '10'",
         "A phase range out of order is put right one step at each selection of its inputs, so the user sees each correction and steps further by selecting again."},
        {"typing ways", "EDM", "second case, 1e400",
         "0: pasted: input 1 '5' where 'abc' gives '6'; 0: input 1 '1E+40' where 'abc' gives '5'",
         "A phase range out of order is put right one step at each selection of its inputs, so the user sees each correction and steps further by selecting again."},

        // An empty braking input is the window's full braking: a text that holds no number
        // there is read again as 100.
        {"save walk", "TD3", "<any>", "4: saved 4 'Braking': '100' where the window saved showed <any>",
         "An empty braking input means full braking: it shows and keeps 100, the braking the event computes with."},
        {"save walk", "TDS", "<any>", "4: saved 4 'Braking': '100' where the window saved showed <any>",
         "An empty braking input means full braking: it shows and keeps 100, the braking the event computes with."},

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
         "The phase number chooses the phase computed up to; the file keeps the last phase computed, and a case reopens on it, with the results last worked out."},
        // An unknown speed is the empty one: a blank speed or weight of the case comes back
        // as "X", the unknown the solver works out.
        {"save walk", "COE", "<any>", "<any>: 'X' where the window saved showed ''",
         "A blank speed or weight is the unknown the window solves for, shown as \"X\": a case saved with one comes back with \"X\" in its place."},
        // With weights in kilograms the reduced mass works in kilograms (a weight in kg is
        // its mass) where pounds take a weight over g: the converted masses show in kgs,
        // and the energies from them in N*m differ from the pound figures by the ratio of
        // the pound-to-kilogram factor to g (32.2 ft/s^2).
        // Pounds with metres: the energy formulae show the masses' and velocities' own
        // product and the factor that takes it into the lbf*m of the energy's label.
        {"units walk", "ERM", "<any>metric", "Dataout0 '0.5*<any>' where f/s shows '0.5*<any>'",
         "The energy formulae work in the converted masses and velocities as shown; where their product is not the "
         "unit the energy is labelled in, the formula shows the factor between the two, so the numbers on show give "
         "the energy shown."},
        {"units walk", "ERM", "<any>metric", "Dataout2#1 '0.5*<any>' where f/s shows '0.5*<any>'",
         "The energy formulae work in the converted masses and velocities as shown; where their product is not the "
         "unit the energy is labelled in, the formula shows the factor between the two, so the numbers on show give "
         "the energy shown."},
        {"units walk", "ERM", "<any>metric, kg", "Dataout<any>",
         "With kilograms the converted masses are the weights in kgs and the energies are in N*m: W1 = W2 = 1000, "
         "Vc = 36 K/H gives velocity 10 m/s, masses 1000 and 1000 kgs and Emax 25000 N*m."},
        // An empty headway takes the computed one; a text that is no number is neither
        // empty nor "0", so it is saved as not given, and the window that opens that file
        // computes the headway for its empty input.
        {"save walk", "VFL", "<any>", "<any>saved 6 'Headway': '2.3836' where the window saved showed <any> (no number)",
         "An empty headway, or one of exactly 0, takes the headway the window works out and shows it; the file keeps a text that holds no number as not given, so a fresh window works the headway out again."},
        {"saved texts", "VFL", "second case",
         "6 'abc': line 17 '-99.9999' where emptied '2.3836'; 6 '12,5': line 17 '-99.9999' where emptied '2.3836'; "
         "6 '12e': line 17 '-99.9999' where emptied '2.3836'; 6 '1e400': line 17 '-99.9999' where emptied '2.3836'",
         "An empty headway, or one of exactly 0, takes the headway the window works out and shows it; the file keeps a text that holds no number as not given, so a fresh window works the headway out again."},
        // The collision engine's input carries no output interval changes: they stay in the
        // project deck, and its engine input opened again shows none.
        // The derived lengths are sums of their own two fields each: a field none of them
        // reads leaves them standing.
        {"impossible input", "SI5", "<any>", "<any>: results shown while the input is no number: <any>",
         "A vehicle's wheelbase and length are each the sum of two card fields, worked out as those fields are typed; a field that feeds neither leaves them as they stand."},
        {"save walk", "SI5", "<any>", "given to the run 11 'TChange2': '0' where the window saved showed <any>",
         "The engine's input holds what its run needs, so it differs from the project deck in its header, its converted fields and its cards; the project deck keeps the output interval changes."},
        // An angle is kept in the window's frame, from 0 to below 360: -100 comes back as
        // the same direction, 260.
        {"save walk", "LMO", "<any>", "<any>: '260' where the window saved showed '-100'",
         "A departure angle is kept in the window's frame, from 0 to below 360: an angle typed outside that range comes back as the same direction within it."},
        {"save walk", "PFL", "<any>", "<any>: '260' where the window saved showed '-100'",
         "A departure angle is kept in the window's frame, from 0 to below 360: an angle typed outside that range comes back as the same direction within it."},
        // Shown again from the frame, an angle reads from 0 to below 360: -5 comes back as
        // the same direction, 355.
        {"save walk", "LMO", "<any>", "<any>: '355' where the window saved showed '-5'",
         "An angle shown again from the window's frame reads from 0 to below 360 in the convention chosen: a negative angle comes back as the same direction."},
        {"save walk", "PFL", "<any>", "<any>: '355' where the window saved showed '-5'",
         "An angle shown again from the window's frame reads from 0 to below 360 in the convention chosen: a negative angle comes back as the same direction."},

        // The phase number navigates: each number typed on the way names the phase on show
        // ("12" of "12,5", "1e40" of "1e400" held to 15), a text that holds none leaves
        // it, and the case keeps the phase on show.
        {"saved texts", "KER", "first case",
         "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' "
         "where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'",
         "The phase number chooses the phase computed up to; the file keeps the last phase computed, and a case reopens on it, with the results last worked out."},
        {"saved texts", "KER", "second case",
         "0 'abc': line 2 '1' where emptied '0'; 0 '12,5': line 2 '12' where 'abc' gives '1'; 0 '12e': line 2 '12' "
         "where 'abc' gives '1'; 0 '1e400': line 2 '15' where 'abc' gives '1'",
         "The phase number chooses the phase computed up to; the file keeps the last phase computed, and a case reopens on it, with the results last worked out."},
        // A distance typed gives up the speed, the two excluding each other, from its first
        // key on ("1" of "12,5"), where a word gives up nothing. The window shows the speed
        // given up, and the case holds what it shows.
        {"saved texts", "CAM", "first case",
         "0 '12,5': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 -99.9999 30 12 "
         "1.5 73.333...'; 0 '12e': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' gives '.7 -99.9999 "
         "-99.9999 30 12 1.5 73.333...'; 0 '1e400': line 2 '.7 -99.9999 -99.9999 30 12 1.5 -99.99...' where 'abc' "
         "gives '.7 -99.9999 -99.9999 30 12 1.5 73.333...'",
         "Distance (X) and the initial speed are alternatives: while the distance holds a value the speed follows from the arc, and a case with the distance given saves the speed blank."},
        // The uncertainty table's range and interval come back as 5 and 1 percent where
        // the file holds none (a blank) or one beyond its bounds.
        {"save walk", "AMO", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "AMO", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        // The angular momentum solves with the inertia as it shows, cut to one decimal in
        // its unit on show (lb*ft*s^2 or kg*m^2), so the rotation and the delta-V that
        // follow from it differ between the two by that cut alone.
        {"units walk", "AMO", "<any>metric<any>", "Dataout2<any>",
         "The inertia in use is the one shown, cut to its one decimal in the unit on show."},
        {"save walk", "ATD", "<any>",
         "Iteration/FD menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>", UncertaintyPercentages},
        {"save walk", "ATD", "<any>", "Iteration/FD menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "FLV", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "FLV", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "RPM", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "RPM", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "YAW", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "YAW", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "TDD", "<any>",
         "Iteration/FD menu, PRT row: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "TDD", "<any>",
         "Iteration/FD menu, PRT row: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "TDA", "<any>",
         "Iteration/FD menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>", UncertaintyPercentages},
        {"save walk", "TDA", "<any>", "Iteration/FD menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "TCB", "<any>",
         "Iteration/FD menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>", UncertaintyPercentages},
        {"save walk", "TCB", "<any>", "Iteration/FD menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "VSI", "<any>", "menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "VSI", "<any>", "menu: <any>: saved <any> 'Interval': '1' where the window saved showed <any>",
         UncertaintyPercentages},
        {"save walk", "ADF", "<any>",
         "finite difference menu: <any>: saved <any> 'Range (+/-)': '5' where the window saved showed <any>",
         UncertaintyPercentages},
        // The comment of the point being measured goes into the case with its point
        // ("Add Current ..."): typed alone, the case holds none.
        {"save walk", "PGM", "<any>", "45: saved '(X) (Comment (5)/[25 Max])': '' where the window saved showed <any>",
         "The comment of the point being measured goes into the case with its point, when \"Add Current Non-Calibration Points  to Graphics and Table\" adds it; a comment typed alone belongs to no point, and the file keeps none."},
        // A view's own steps fill some of its inputs afresh as it opens: from the case
        // read (a table's or an animation's total, the circles' radius step) or with
        // their defaults (the units' sizes).
        {"save walk", "MOT", "<any>", "graphics 1: 14: saved 14 'Radius': <any> where the window saved showed <any>",
         "Each drawing of the off-tracking view puts the radius of the rearmost wheel's path into Radius, worked out anew from the case, so the view states the radius it drew."},
        {"save walk", "TDM", "<any>", "tables panel: 31: saved 31 'Total': <any> where the window saved showed <any>",
         "\"Time\" fills the tables' Total with the longer of the two units' times, so the tables cover both units."},
        {"save walk", "TDM", "<any>", "graphics panel: 33: saved 33 'Total': <any> where the window saved showed <any>",
         "The graphics view opens with its default total time in Total."},
        {"save walk", "TDM", "<any>", "animation panel, 360: 34: saved 34 'Total': <any> where the window saved showed <any>",
         "The animation's Total follows the event's time whenever the animation opens, so it runs the whole event."},
        {"save walk", "TDM", "<any>",
         "animation panel, 360: <any>: saved <any> 'Unit <any> Size (1 - 5)': '4' where the window saved showed <any>",
         "An empty unit size takes the default size, 4, as the animation opens."},
        {"save walk", "VSI", "<any>", "key frame: 0: saved 0 'KeyFrame': '' where the window saved showed <any>",
         "The starting key frame is where a replay begins, chosen anew each time; the case does not keep it."},
        {"save walk", "LMO", "<any>", "barrier data: <any>: saved <any> 'EBSpeed <any>': '' where the window saved showed <any>",
         "The linear momentum file keeps the collision case (angles, fragments, departure data, vehicle files, the iteration grid and bounds, the uncertainty settings, the known speed of unit 2); the barrier speeds are the barrier panel's own and are not kept."},
        // What the case file does not keep comes back as a fresh window shows it: the
        // display settings of the animation (with their defaults), the inline options,
        // the motion analysis' tilt, the multiple events' table interval, the simulation
        // calculators and scene boxes (a copy of the cards until Transfer), its
        // animation's fit (a project file of its own) and its graph's time limit (a
        // slider of the view), the deceleration's slow-motion
        // choices (with their defaults), the PDOF window's delta-V entry and the path
        // intrusion's threshold input (its hint "Other").
        {"save walk", "LMO", "<any>", "animation settings: <any>: saved <any> where the window saved showed <any>",
         LinearMomentumFileKeepsNoDisplayOption},
        {"save walk", "LMO", "<any>", "inline options: <any>: saved <any> where the window saved showed <any>",
         LinearMomentumFileKeepsNoDisplayOption},
        {"save walk", "MAN", "<any>", "animation options: 16: saved 16 'Tilt of the Z axis': '' where the window saved showed <any>",
         "The motion-analysis file keeps the case and its phases; the tilt of the Z axis is a setting of the animation view, taken when its panel is accepted, and not part of the case."},
        {"save walk", "TD3", "<any>", "table settings: 0: saved 0 'Interval': '' where the window saved showed <any>",
         EventsFileKeepsEventsAlone},
        {"save walk", "TDS", "<any>", "table settings: 0: saved 0 'Interval': '' where the window saved showed <any>",
         EventsFileKeepsEventsAlone},
        {"save walk", "SI5", "<any>", "calculators: <any>: saved <any> where the window saved showed <any>",
         "The calculators work on a copy of the cards: nothing reaches the deck before Transfer, so a case saved meanwhile holds the cards as they stand."},
        {"save walk", "SI5", "<any>", "scene: <any>: saved <any> where the window saved showed <any>",
         "The scene boxes are a working copy of the vehicles' positions, moved by drags, boxes and nudges; they reach the cards with Transfer alone."},
        {"save walk", "SI5", "<any>", "animation view: <any>: saved <any> where the window saved showed <any>",
         "The animation's fit and settings are kept in a project file of their own (\".sas\", by \"Load Project File\" and \"Save Project File\"), not in the case."},
        {"save walk", "SI5", "<any>", "damage view: <any>: saved <any> 'Time limit (intervals)': <any>",
         "The graph's time limit is a slider of the view, set as the user looks; the case does not keep it."},
        {"save walk", "TDD", "<any>", "slow-motion choices: <any>: saved <any> where the window saved showed <any>",
         "The slow-motion inputs are settings of the replay, kept on show only; empty ones take the event's time, its stopping distance and 1 when a replay starts."},
        {"save walk", "PFL", "<any>", "delta-V entry: <any>: saved <any> where the window saved showed <any>",
         "The delta-V inputs are a calculator beside the case: they, the vehicle choice and the outputs are not part of the case file."},
        {"save walk", "PIA", "<any>",
         "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed <any>",
         ThresholdInputIsItsCaption},
        {"save walk", "PIN", "<any>",
         "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed <any>",
         ThresholdInputIsItsCaption},

        // Alpha that holds no number computes with 0.05 and says so for as long as its text
        // stands; the case holds the 0.05 it computes with, as an emptied alpha does.
        {"save walk", "RMC", "12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "pasted 12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "pasted 12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "second case, 12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "second case, 12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "second case, pasted 12,5", "0: saved 0 'Alpha': '0.05' where the window saved showed '12,5' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        {"save walk", "RMC", "second case, pasted 12e", "0: saved 0 'Alpha': '0.05' where the window saved showed '12e' (no number)",
         "Alpha that holds no number is taken as the default 0.05, said beside it while the text stands; the case holds the 0.05 it computes with, as for an emptied alpha."},
        // A C/TTD that is not taken (text that holds no number, or one at or below 0) leaves
        // the one in force, which the input names as kept; the case holds the one it
        // computes with, and a fresh window shows that one.
        {"save walk", "SCAM", "<any>", "2: <any>saved 2 'C/TTD (100)': '100' where the window saved showed <any>",
         "A C/TTD that is not taken (no number, or 0 or below) leaves the one in force, which the input says is kept; the case holds the value computed with, so a fresh window shows it."},
        {"save walk", "SCAM", "<any>", "2: <any>saved 2 'C/TTD (100)': '90' where the window saved showed <any>",
         "A C/TTD that is not taken (no number, or 0 or below) leaves the one in force, which the input says is kept; the case holds the value computed with, so a fresh window shows it."},
        // The finite-difference range left empty, or holding no number, is saved as 5 and
        // reads back as 5.
        {"save walk", "SCAM", "<any>",
         "finite-difference menu: 34: saved 34 'Range (+/-) (Clear Table)': '5' where the window saved showed <any>",
         "An empty uncertainty range is saved as 5, and a range of 150 opens as 5, a step the table can run."},
        // The rollover speeds go by the g of the speed units in force, 9.81 m/s^2 with K/H
        // or m/s, as the settings' own g does; the units walk holds g at 32.2 ft/s^2 in
        // every set, so in metric these speeds differ by that g alone.
        {"units walk", "ROL", "<any>metric<any>", "Dataout1<any>",
         "The rollover threshold speeds take g as 32.2 ft/s^2 where the primary speed is in f/s, M/H or knots, and "
         "as 9.81 m/s^2 otherwise, the turn radius then in metres."},
        // A digital momentum case holds the text of its value boxes as the boxes give them,
        // and an emptied box is a 0 there: a box holding text that is no number holds no
        // value and is saved as it stands, which opens again as it stood, with its reason.
        {"saved texts", "DLM", "first case",
         "1 '12,5': line 6 '12,5' where 'abc' gives 'abc'; 1 '12e': line 6 '12e' where 'abc' gives 'abc'; 1 '1e400': line 6 '1e400' where 'abc' gives 'abc'; 2 '12,5': line 7 '12,5' where 'abc' gives 'abc'; 2 '12e': line 7 '12e' where 'abc' gives 'abc'; 2 '1e400': line 7 '1e400' where 'abc' gives 'abc'; 4 '12,5': line 9 '12,5' where 'abc' gives 'abc'; 4 '12e': line 9 '12e' where 'abc' gives 'abc'; 4 '1e400': line 9 '1e400' where 'abc' gives 'abc'; 5 '12,5': line 10 '12,5' where 'abc' gives 'abc'; 5 '12e': line 10 '12e' where 'abc' gives 'abc'; 5 '1e400': line 10 '1e400' where 'abc' gives 'abc'; 7 '12,5': line 12 '12,5' where 'abc' gives 'abc'; 7 '12e': line 12 '12e' where 'abc' gives 'abc'; 7 '1e400': line 12 '1e400' where 'abc' gives 'abc'; 8 '12,5': line 13 '12,5' where 'abc' gives 'abc'; 8 '12e': line 13 '12e' where 'abc' gives 'abc'; 8 '1e400': line 13 '1e400' where 'abc' gives 'abc'; 9 '12,5': line 14 '12,5' where 'abc' gives 'abc'; 9 '12e': line 14 '12e' where 'abc' gives 'abc'; 9 '1e400': line 14 '1e400' where 'abc' gives 'abc'; 10 '12,5': line 15 '12,5' where 'abc' gives 'abc'; 10 '12e': line 15 '12e' where 'abc' gives 'abc'; 10 '1e400': line 15 '1e400' where 'abc' gives 'abc'; 11 '12,5': line 16 '12,5' where 'abc' gives 'abc'; 11 '12e': line 16 '12e' where 'abc' gives 'abc'; 11 '1e400': line 16 '1e400' where 'abc' gives 'abc'; 12 '12,5': line 17 '12,5' where 'abc' gives 'abc'; 12 '12e': line 17 '12e' where 'abc' gives 'abc'; 12 '1e400': line 17 '1e400' where 'abc' gives 'abc'; 14 '12,5': line 19 '12,5' where 'abc' gives 'abc'; 14 '12e': line 19 '12e' where 'abc' gives 'abc'; 14 '1e400': line 19 '1e400' where 'abc' gives 'abc'; 15 '12,5': line 20 '12,5' where 'abc' gives 'abc'; 15 '12e': line 20 '12e' where 'abc' gives 'abc'; 15 '1e400': line 20 '1e400' where 'abc' gives 'abc'; 17 '12,5': line 22 '12,5' where 'abc' gives 'abc'; 17 '12e': line 22 '12e' where 'abc' gives 'abc'; 17 '1e400': line 22 '1e400' where 'abc' gives 'abc'; 18 '12,5': line 23 '12,5' where 'abc' gives 'abc'; 18 '12e': line 23 '12e' where 'abc' gives 'abc'; 18 '1e400': line 23 '1e400' where 'abc' gives 'abc'",
         "A digital momentum case keeps its boxes' texts as the boxes hold them: a text that holds no number opens again as it stood, with its reason."},
        {"saved texts", "DLM", "second case",
         "1 '12,5': line 6 '12,5' where 'abc' gives 'abc'; 1 '12e': line 6 '12e' where 'abc' gives 'abc'; 1 '1e400': line 6 '1e400' where 'abc' gives 'abc'; 2 '12,5': line 7 '12,5' where 'abc' gives 'abc'; 2 '12e': line 7 '12e' where 'abc' gives 'abc'; 2 '1e400': line 7 '1e400' where 'abc' gives 'abc'; 4 '12,5': line 9 '12,5' where 'abc' gives 'abc'; 4 '12e': line 9 '12e' where 'abc' gives 'abc'; 4 '1e400': line 9 '1e400' where 'abc' gives 'abc'; 5 '12,5': line 10 '12,5' where 'abc' gives 'abc'; 5 '12e': line 10 '12e' where 'abc' gives 'abc'; 5 '1e400': line 10 '1e400' where 'abc' gives 'abc'; 7 '12,5': line 12 '12,5' where 'abc' gives 'abc'; 7 '12e': line 12 '12e' where 'abc' gives 'abc'; 7 '1e400': line 12 '1e400' where 'abc' gives 'abc'; 8 '12,5': line 13 '12,5' where 'abc' gives 'abc'; 8 '12e': line 13 '12e' where 'abc' gives 'abc'; 8 '1e400': line 13 '1e400' where 'abc' gives 'abc'; 9 '12,5': line 14 '12,5' where 'abc' gives 'abc'; 9 '12e': line 14 '12e' where 'abc' gives 'abc'; 9 '1e400': line 14 '1e400' where 'abc' gives 'abc'; 10 '12,5': line 15 '12,5' where 'abc' gives 'abc'; 10 '12e': line 15 '12e' where 'abc' gives 'abc'; 10 '1e400': line 15 '1e400' where 'abc' gives 'abc'; 11 '12,5': line 16 '12,5' where 'abc' gives 'abc'; 11 '12e': line 16 '12e' where 'abc' gives 'abc'; 11 '1e400': line 16 '1e400' where 'abc' gives 'abc'; 12 '12,5': line 17 '12,5' where 'abc' gives 'abc'; 12 '12e': line 17 '12e' where 'abc' gives 'abc'; 12 '1e400': line 17 '1e400' where 'abc' gives 'abc'; 14 '12,5': line 19 '12,5' where 'abc' gives 'abc'; 14 '12e': line 19 '12e' where 'abc' gives 'abc'; 14 '1e400': line 19 '1e400' where 'abc' gives 'abc'; 15 '12,5': line 20 '12,5' where 'abc' gives 'abc'; 15 '12e': line 20 '12e' where 'abc' gives 'abc'; 15 '1e400': line 20 '1e400' where 'abc' gives 'abc'; 17 '12,5': line 22 '12,5' where 'abc' gives 'abc'; 17 '12e': line 22 '12e' where 'abc' gives 'abc'; 17 '1e400': line 22 '1e400' where 'abc' gives 'abc'; 18 '12,5': line 23 '12,5' where 'abc' gives 'abc'; 18 '12e': line 23 '12e' where 'abc' gives 'abc'; 18 '1e400': line 23 '1e400' where 'abc' gives 'abc'",
         "A digital momentum case keeps its boxes' texts as the boxes hold them: a text that holds no number opens again as it stood, with its reason."},
        // The pedestrian vault's correction emptied is 1, a meaning only an empty input has;
        // a text that holds no number holds none and is saved as not given.
        {"saved texts", "P2D", "second case",
         "5 'abc': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 10 1 -99.9999 "
         "-99.9999 -99...'; 5 '12,5': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied '.65 72 3.2 "
         "10 1 -99.9999 -99.9999 -99...'; 5 '12e': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' where emptied "
         "'.65 72 3.2 10 1 -99.9999 -99.9999 -99...'; 5 '1e400': line 2 '.65 72 3.2 10 -99.9999 -99.9999 -99.9...' "
         "where emptied '.65 72 3.2 10 1 -99.9999 -99.9999 -99...'",
         "An empty correction, or one below 1, is 1, a meaning only an empty input has; a text that holds no number holds none and is saved as not given."},

        // Omni's event says nothing of what it cannot form: an initial speed of 0 or below
        // beside the factor alone leaves the results empty but the final speed's 0.
        {"impossible input", "TCB", "7 -1", "Initial Speed: results gone without a reason on show (nothing noted)",
         "An initial speed of 0 or below beside the factor alone forms no event: its results stay empty and the final speed shows 0, as the event tables show it."},
        {"impossible input", "TCB", "7 0", "Initial Speed: results gone without a reason on show (nothing noted)",
         "An initial speed of 0 or below beside the factor alone forms no event: its results stay empty and the final speed shows 0, as the event tables show it."},
        // A lateral delta-V typed gives PDOF1 with the longitudinal one, so the lateral typed
        // back to 0 leaves that PDOF1 (-45 from -1, 90 from 1e308, which gives no delta-V) in
        // place of the one the case had.
        {"impossible input", "VEC", "1 -1", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_7 'DV1 = 1.4142 f/s' was 'DV1 = 1 f/s', Label1_8 'DV1 = .9642 M/H' was 'DV1 = .6818 M/H'",
         "A lateral delta-V typed beside the longitudinal one gives PDOF1 at once (the angle of the two, less the slip angle), shown in its input; typed back to 0 it leaves that PDOF1 in place."},
        {"impossible input", "VEC", "1 1e308", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_51 '' was 'A1 = 0', Label1_52 '' was 'A2 = 0', Label1_53 '' was 'A3 = 0', Label1_54 '' was 'A4 = 0', Label1_7 '' was 'DV1 = 1 f/s', Label1_8 '' was 'DV1 = .6818 M/H'",
         "A lateral delta-V typed beside the longitudinal one gives PDOF1 at once (the angle of the two, less the slip angle), shown in its input; typed back to 0 it leaves that PDOF1 in place."},

        // The typical case's one input, the longitudinal delta-V, typed 0: every input is 0
        // or blank, a window with nothing typed yet, which shows no result and says nothing.
        {"impossible input", "VEC", "0 0", "Lng. DeltaV1 (X): results gone without a reason on show (nothing noted)",
         "A window with nothing typed says nothing and shows no result: inputs all blank or 0 are a window not yet used."},

        // The pole window's typical case, its test weight alone, with the weight typed 0: a
        // window with nothing typed yet, which shows no result and says nothing.
        {"impossible input", "POL", "1 0", "Weight (Test): results gone without a reason on show (nothing noted)",
         "A window with nothing typed says nothing and shows no result: inputs all blank or 0 are a window not yet used."},

        // A Distance (X) typed, above 0 or below, solves for the speed and replaces the typed
        // one, so the distance blanked again leaves that speed in place.
        {"impossible input", "CAM", "0 -1", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'",
         "Distance (X) and the initial speed are alternatives: typing the distance gives up the speed, and the distance blanked again leaves the speed it gave."},
        {"impossible input", "CAM", "0 1e308", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'",
         "Distance (X) and the initial speed are alternatives: typing the distance gives up the speed, and the distance blanked again leaves the speed it gave."},

        // A target speed solves and keeps the engine speed it needs (typed key by key, "1e3"
        // sets it), so the target blanked again leaves that engine speed in place of the typed
        // one.
        {"impossible input", "RPM", "5 1e308", "Target Speed: typed back to '', the case does not solve again: Dataout1 '27149.3847' was '2000', Dataout5 '999.9999 f/s' was '73.6664 f/s', Dataout6 '681.8181 M/H' was '50.2271 M/H'",
         "The window works out the engine speed for a target speed, or the speed for an engine speed, by whether the target speed is given; the engine speed a target speed gives stands in its input."},

        // A third point typed gives up the take-off angle (the two are exclusive), so the
        // third point blanked again leaves only the optimum.
        {"impossible input", "FLV", "4 -1", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "4 0", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "4 1e308", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "4 abc", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "5 -1", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "5 0", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "5 1e308", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},
        {"impossible input", "FLV", "5 abc", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'",
         ThirdPointGivesAngle},

        // A radius typed gives up the chord and middle ordinate (the two are exclusive), so
        // the radius blanked again leaves no curve to solve.
        {"impossible input", "YAW", "1 -1", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         RadiusOrChord},
        {"impossible input", "YAW", "1 0", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         RadiusOrChord},
        {"impossible input", "YAW", "1 1e308", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         RadiusOrChord},
        {"impossible input", "YAW", "1 abc", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '200 ft', Dataout10 '' was '15.8072 M/H/s', Dataout11 '' was '2.6441 seconds', Dataout12 '' was '205.2913 ft', Dataout13 '' was '77.6391 f/s', Dataout14 '' was '52.9357 M/H', Dataout2 '' was '20 ft', Dataout3 '' was '0 in', Dataout4 '' was '260 ft', Dataout5 '' was '45.2397 degrees', Dataout6 '' was '.7', Dataout7 '' was '.02', Dataout8 '' was '.72', Dataout9 '' was '23.184 f/s/s'",
         RadiusOrChord},

        // While a root is to be chosen the inputs wait for it: none is on show to walk.
        {"key walk", "TRI", "root chosen", "the declared walk names no input on show",
         "While a root is to be chosen, the inputs wait: they cannot be clicked and the root buttons stay until one is pressed."},
        // Through the platform the click lands on the edit box already over the first
        // input, which checks nothing; the first key then moves on and checks again.
        {"platform key walk", "TRI", "root chosen (<any>)",
         "the declared walk names no input on show; Tab from 1 to hidden 2, not 2, lands on hidden 2, never reaches 2 3 4 5 6",
         "A root picked holds for the solve it was picked for: moving on to another part checks the parts again, and parts that are still ambiguous ask for the root anew. The inputs wait for it, and the edit box stays on the part moved to, where typing still changes that part and checks again."},
        // The solve runs on in slices between the keys (the event loop runs as on a desktop,
        // where the keys sent to the control alone let no timer run), ends while the keys
        // walk and shows its result page in the inputs' place; where it ends varies from run
        // to run.
        {"platform key walk", "SCAM", "initial-speed solve in progress (offscreen)", nullptr,
         "The initial-speed search runs in passes between the keys, showing each run's distance and speed as it goes; the pass it ends on varies with the time it is given."},
        {"platform key walk", "SCAM", "initial-speed solve in progress (xcb)", nullptr,
         "The initial-speed search runs in passes between the keys, showing each run's distance and speed as it goes; the pass it ends on varies with the time it is given."},
        // A key typed into one input changes another the window computes or clears from
        // it by its rule: the edit box stays, and the other input shows what the rule
        // gives. The try is the input typed ("<any>": every input).
        {"edit box", "TDD", "<any>", "key <any> changes 10 (<any>", SlowMotionDefaults},
        {"edit box", "TDD", "<any>", "key <any> changes 11 (<any>", SlowMotionDefaults},
        {"edit box", "EDM", "0", "key <any> changes 1 (<any>",
         "Every solution puts a Start Phase below 1, or an End Phase below the Start, back into the range, so the inputs name phases that exist."},
        {"edit box", "MAN", "21", "key <any> changes 22 (<any>",
         "Typing a key frame gives its time beside it (0.033 s a frame); the time is shown to read, and kept nowhere."},
        {"edit box", "LMO", "39", "key <any> changes 38 (<any>", "V' goes with either DeltaV1 or Energy (D): typing the energy empties DeltaV1."},
        {"edit box", "VEC", "0", "key <any> changes 1 (<any>", LateralDeltaVFollows},
        {"edit box", "VEC", "1", "key <any> changes 2 (<any>",
         "A lateral delta-V typed beside the longitudinal one gives PDOF1 at once (the angle of the two, less the slip angle), shown in its input; typed back to 0 it leaves that PDOF1 in place."},
        {"edit box", "VEC", "2", "key <any> changes 1 (<any>", LateralDeltaVFollows},
        {"edit box", "VEC", "6", "key <any> changes 1 (<any>", LateralDeltaVFollows},
        {"edit box", "CSF", "1", "key <any> changes 2 (<any>",
         "A number of speeds of exactly 0 empties the entry; one above 15, or emptied, clears every entry."},
        {"edit box", "SCAM", "9", "key <any> changes <any>",
         "The axle count decides how many pages the brake grid and the result tables have (a page for each six axles), so typing it lays those pages out."},
        {"edit box", "LCA", "20", "key <any> changes <any>", LoadCountEmptied},
        {"edit box", "LCB", "20", "key <any> changes <any>", LoadCountEmptied},
        {"edit box", "MOT", "2", "key <any> changes 11 (<any>", SteerAngleSolved},
        {"edit box", "MOT", "13", "key <any> changes 11 (<any>", SteerAngleSolved},
        {"edit box", "MOT", "11", "key <any> changes 12 (<any>", "One steer angle is worked out from the other and shown in its input."},
        {"edit box", "MOT", "12", "key <any> changes 11 (<any>", "One steer angle is worked out from the other and shown in its input."},
        {"edit box", "KER", "0", "key <any> changes <any>",
         "The phase number chooses the phase on show, which is computed at once."},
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
         "The engine speed a target speed gives is shown in the engine speed input."},
        {"edit box", "H2O", "<any>", "key <any> changes 2 (<any>",
         "With width and length given, their ratio is the aspect ratio in use: the typed aspect ratio is emptied meanwhile, and the ratio used shows among the results."},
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
         "Every command first puts the window back on its inputs, closing the formula panel."},
        {"open walk", "TCB", "formulae: Open .TCB File, <any>", "panel Formulae 'on show' became 'hidden'",
         "Every command closes the edit box, and every command but the first ones of the table also the formula panel."},
        // The recorded-speed window draws its graph again after its Open, whatever the
        // Open's file did.
        {"open walk", "EDM", "<any>: Open .EDM File, <any>", "molvane::PictureBox '' became 'drawn <any>'",
         "After every Open or Save the graphs are drawn again from the case on show."},

        // The error panel keeps its room at the foot of the data panel (low speed) and of the
        // calibration panel (photogrammetry) while it is hidden, so that when a case gives no
        // solution it appears without moving the commands the user is about to click.
        {"band walk", "LSC", "formulae", "kept room band: <any>", ErrorPanelKeepsItsRoom},
        {"band walk", "LSC", "inputs and results", "kept room band: <any>", ErrorPanelKeepsItsRoom},

        // Off-tracking's trailer count is held to three: a long number typed there is
        // three trailers, whose rows come as they do for a 3 typed. Rows a count does
        // without keep no room, so the window grows with them.
        {"window size", "MOT", "<any>", "typed into input 3 grows the window",
         "The trailer count decides how many trailers' rows the window shows (at most three); a count's rows come with it, and rows a count does without keep no room."},
        {"band walk", "LSC", "inputs, empty", "kept room band: <any>", ErrorPanelKeepsItsRoom},
        {"band walk", "PGM", "inputs and view", "kept room band: <any>", ErrorPanelKeepsItsRoom},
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
        // The acceleration file is its marker and its 25 numbers, taken in order whatever
        // the lines they stand on; a motion-analysis case of one phase is 25 numbers too.
        {"open walk", "TDA", "<any>: Open .TDA File, the case of MAN", "read as its case",
         "An acceleration file's numbers are read in their order, whatever lines they stand on, so a file edited "
         "by hand or written with other line breaks opens; a file of as many numbers is read as such a case."},
        {"open walk", "WST", "<any>: Open .WST File, the case of ATD", "read as its case",
         "A weight-shift file opens whatever its first value; only its length and its last value tell it."},
        // A vault-slide file is one line with no marker and no line end: a copy cut at half
        // its lines is the whole file again, and opens as the case it is.
        {"open walk", "VSI", "<any>: Open .VSI File, its own file cut short", "read as its case",
         "A vault-slide file is its one line of values: every line of it is the whole case, which opens as saved."},

        // The wheel table's column heads and entry numbers stand beside its cells, outside
        // their scrolling, and follow them: where the cells scroll, the part of each strip
        // beside the cells out of sight is out of sight too.
        {"layout", "SI5", "<any>wheel table<any>",
         "QWidget in QGroupBox \"Wheel Forces - Vehicle <any>\" is cut off: <any>",
         "The heads and entry numbers of the wheel table stay in sight while its cells scroll, each showing the part "
         "beside the cells on show, so the user always sees which entry and column a cell is."},

        // The factor window's command bar stands in the right column below the room of the
        // menu and formula panels, which share one place and never show together, with
        // nothing above it while neither shows: drawn up into the empty room, the bar and
        // its number pad would jump each time the menu or the formula panel opens or closes.
        {"layout", "ADF", "<any>", "an empty band <any> px high lies above QGroupBox in QWidget Page, below nothing (at most <any>)",
         "The menu and the formula panel share one place and never show together; the command bar stands below that place, so it never jumps when either opens or closes."},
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
