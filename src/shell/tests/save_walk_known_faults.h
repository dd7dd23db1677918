#pragma once
// The ways of the save walk (save_walk_test.cpp) that fail today: one line per window
// and way, each naming what the window does wrong. A way that passes fails the walk
// while its line is here: whoever mends a window deletes its lines, so the list only
// shrinks. A new fault is not listed here but mended; behaviour by design that the walk
// would flag stands in intended_behaviour.h.
//
// A line: the window's tag, the way ("key by key", "pasted whole", "in reverse order",
// "on the number pad", "over a first value", "with a Backspace in the middle": the
// case typed so; "12e", "12,5", "1e400", "1e40", "-100", "-5": that text typed key by
// key over each input of the binding table on show, "pasted " and the text: pasted
// whole; "emptied": the input emptied;
// "run": the file the window's run is given; each again after "second case, " for the
// window's second case), and what the walk found: the input first, then the file it
// was read from again ("saved" through the window's Save, "autosaved" at its close,
// both where the two hold the same bytes, "given to the run") and what it showed; an
// input that another of the window's views brings on show is led by that view's name.

#include <vector>

namespace molvane {

struct KnownSaveWalkFault {
    const char* window;
    const char* way;
    const char* fault;
};

inline const std::vector<KnownSaveWalkFault>& KnownSaveWalkFaults() {
    // clang-format off
    static const std::vector<KnownSaveWalkFault> faults = {
    {"AMO", "12e", "menu: 39: saved 39 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 40: saved 40 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"AMO", "emptied", "menu: 39: saved 39 'Range (+/-)': '5' where the window saved showed ''; menu: 40: saved 40 'Interval': '1' where the window saved showed ''"},
    {"AMO", "second case, 12e", "menu: 39: saved 39 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 40: saved 40 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"AMO", "second case, emptied", "menu: 39: saved 39 'Range (+/-)': '5' where the window saved showed ''; menu: 40: saved 40 'Interval': '1' where the window saved showed ''"},
    {"ATD", "12e", "Iteration/FD menu: 29: saved 29 'Range (+/-)': '5' where the window saved showed '12e' (no number); Iteration/FD menu: 30: saved 30 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"ATD", "emptied", "Iteration/FD menu: 29: saved 29 'Range (+/-)': '5' where the window saved showed ''; Iteration/FD menu: 30: saved 30 'Interval': '1' where the window saved showed ''"},
    {"ATD", "second case, 12e", "Iteration/FD menu: 29: saved 29 'Range (+/-)': '5' where the window saved showed '12e' (no number); Iteration/FD menu: 30: saved 30 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"ATD", "second case, emptied", "Iteration/FD menu: 29: saved 29 'Range (+/-)': '5' where the window saved showed ''; Iteration/FD menu: 30: saved 30 'Interval': '1' where the window saved showed ''"},
    {"FLV", "12e", "menu: 17: saved 17 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 18: saved 18 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"FLV", "emptied", "menu: 17: saved 17 'Range (+/-)': '5' where the window saved showed ''; menu: 18: saved 18 'Interval': '1' where the window saved showed ''"},
    {"FLV", "second case, 12e", "menu: 17: saved 17 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 18: saved 18 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"FLV", "second case, emptied", "menu: 17: saved 17 'Range (+/-)': '5' where the window saved showed ''; menu: 18: saved 18 'Interval': '1' where the window saved showed ''"},
    {"LMO", "12e", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed '12e' (no number); animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed '12e' (no number); animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed '12e' (no number); animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed '12e' (no number)"},
    {"LMO", "second case, 12e", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed '12e' (no number); animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed '12e' (no number); animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed '12e' (no number); animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed '12e' (no number)"},
    {"LMO", "emptied", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed ''; animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed ''; animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed ''; animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed ''"},
    {"LMO", "second case, emptied", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed ''; animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed ''; animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed ''; animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed ''"},
    {"MAN", "-5", "animation options: 16: saved 16 'Tilt of the Z axis': '' where the window saved showed '-5'"},
    {"MAN", "second case, -5", "animation options: 16: saved 16 'Tilt of the Z axis': '' where the window saved showed '-5'"},
    {"PIA", "emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"PIA", "second case, emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"PIN", "emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"PIN", "second case, emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"RPM", "12e", "menu: 22: saved 22 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 23: saved 23 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"RPM", "emptied", "menu: 22: saved 22 'Range (+/-)': '5' where the window saved showed ''; menu: 23: saved 23 'Interval': '1' where the window saved showed ''"},
    {"RPM", "second case, 12e", "menu: 22: saved 22 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 23: saved 23 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"RPM", "second case, emptied", "menu: 22: saved 22 'Range (+/-)': '5' where the window saved showed ''; menu: 23: saved 23 'Interval': '1' where the window saved showed ''"},
    {"SI5", "-5", "calculators: 200: saved 200 'Static Margin': '0' where the window saved showed '-5'; calculators: 201: saved 201 'CSTF - RF': '0' where the window saved showed '-5'; calculators: 202: saved 202 'CSTF - LF': '0' where the window saved showed '-5'; calculators: 203: saved 203 'CSTF - RR': '0' where the window saved showed '-5'; calculators: 204: saved 204 'CSTF - LR': '0' where the window saved showed '-5'"},
    {"SI5", "12e", "calculators: 200: saved 200 'Static Margin': '0' where the window saved showed '12e' (no number); calculators: 201: saved 201 'CSTF - RF': '0' where the window saved showed '12e' (no number); calculators: 202: saved 202 'CSTF - LF': '0' where the window saved showed '12e' (no number); calculators: 203: saved 203 'CSTF - RR': '0' where the window saved showed '12e' (no number); calculators: 204: saved 204 'CSTF - LR': '0' where the window saved showed '12e' (no number)"},
    {"SI5", "emptied", "calculators: 200: saved 200 'Static Margin': '0' where the window saved showed ''; calculators: 201: saved 201 'CSTF - RF': '0' where the window saved showed ''; calculators: 202: saved 202 'CSTF - LF': '0' where the window saved showed ''; calculators: 203: saved 203 'CSTF - RR': '0' where the window saved showed ''; calculators: 204: saved 204 'CSTF - LR': '0' where the window saved showed ''"},
    {"SI5", "second case, -5", "calculators: 200: saved 200 'Static Margin': '0' where the window saved showed '-5'; calculators: 201: saved 201 'CSTF - RF': '0' where the window saved showed '-5'; calculators: 202: saved 202 'CSTF - LF': '0' where the window saved showed '-5'; calculators: 203: saved 203 'CSTF - RR': '0' where the window saved showed '-5'; calculators: 204: saved 204 'CSTF - LR': '0' where the window saved showed '-5'"},
    {"SI5", "second case, 12e", "calculators: 200: saved 200 'Static Margin': '0' where the window saved showed '12e' (no number); calculators: 201: saved 201 'CSTF - RF': '0' where the window saved showed '12e' (no number); calculators: 202: saved 202 'CSTF - LF': '0' where the window saved showed '12e' (no number); calculators: 203: saved 203 'CSTF - RR': '0' where the window saved showed '12e' (no number); calculators: 204: saved 204 'CSTF - LR': '0' where the window saved showed '12e' (no number)"},
    {"SI5", "second case, emptied", "calculators: 200: saved 200 'Static Margin': '0' where the window saved showed ''; calculators: 201: saved 201 'CSTF - RF': '0' where the window saved showed ''; calculators: 202: saved 202 'CSTF - LF': '0' where the window saved showed ''; calculators: 203: saved 203 'CSTF - RR': '0' where the window saved showed ''; calculators: 204: saved 204 'CSTF - LR': '0' where the window saved showed ''"},
    {"TD3", "-5", "table settings: 0: saved 0 'Interval': '' where the window saved showed '-5'"},
    {"TD3", "second case, -5", "table settings: 0: saved 0 'Interval': '' where the window saved showed '-5'"},
    {"TDD", "-5", "slow-motion choices: 10: saved 10 'Time (Slow Motion)': '2.1174' where the window saved showed '-5'; slow-motion choices: 11: saved 11 'Distance (Slow Motion)': '50.53' where the window saved showed '-5'; slow-motion choices: 12: saved 12 'Slow Motion ( X :1)': '1' where the window saved showed '-5'"},
    {"TDD", "12e", "Iteration/FD menu, PRT row: 14: saved 14 'Range (+/-)': '5' where the window saved showed '12e' (no number); Iteration/FD menu, PRT row: 15: saved 15 'Interval': '1' where the window saved showed '12e' (no number); slow-motion choices: 10: saved 10 'Time (Slow Motion)': '2.1174' where the window saved showed '12e' (no number); slow-motion choices: 11: saved 11 'Distance (Slow Motion)': '50.53' where the window saved showed '12e' (no number); slow-motion choices: 12: saved 12 'Slow Motion ( X :1)': '1' where the window saved showed '12e' (no number)"},
    {"TDD", "emptied", "Iteration/FD menu, PRT row: 14: saved 14 'Range (+/-)': '5' where the window saved showed ''; Iteration/FD menu, PRT row: 15: saved 15 'Interval': '1' where the window saved showed ''; slow-motion choices: 10: saved 10 'Time (Slow Motion)': '2.1174' where the window saved showed ''; slow-motion choices: 11: saved 11 'Distance (Slow Motion)': '50.53' where the window saved showed ''; slow-motion choices: 12: saved 12 'Slow Motion ( X :1)': '1' where the window saved showed ''"},
    {"TDD", "second case, -5", "slow-motion choices: 10: saved 10 'Time (Slow Motion)': '2.1174' where the window saved showed '-5'; slow-motion choices: 11: saved 11 'Distance (Slow Motion)': '50.53' where the window saved showed '-5'; slow-motion choices: 12: saved 12 'Slow Motion ( X :1)': '1' where the window saved showed '-5'"},
    {"TDD", "second case, 12e", "Iteration/FD menu, PRT row: 14: saved 14 'Range (+/-)': '5' where the window saved showed '12e' (no number); Iteration/FD menu, PRT row: 15: saved 15 'Interval': '1' where the window saved showed '12e' (no number); slow-motion choices: 10: saved 10 'Time (Slow Motion)': '2.1174' where the window saved showed '12e' (no number); slow-motion choices: 11: saved 11 'Distance (Slow Motion)': '50.53' where the window saved showed '12e' (no number); slow-motion choices: 12: saved 12 'Slow Motion ( X :1)': '1' where the window saved showed '12e' (no number)"},
    {"TDD", "second case, emptied", "Iteration/FD menu, PRT row: 14: saved 14 'Range (+/-)': '5' where the window saved showed ''; Iteration/FD menu, PRT row: 15: saved 15 'Interval': '1' where the window saved showed ''; slow-motion choices: 10: saved 10 'Time (Slow Motion)': '2.1174' where the window saved showed ''; slow-motion choices: 11: saved 11 'Distance (Slow Motion)': '50.53' where the window saved showed ''; slow-motion choices: 12: saved 12 'Slow Motion ( X :1)': '1' where the window saved showed ''"},
    {"TDS", "-5", "table settings: 0: saved 0 'Interval': '' where the window saved showed '-5'"},
    {"TDS", "second case, -5", "table settings: 0: saved 0 'Interval': '' where the window saved showed '-5'"},
    {"YAW", "12e", "menu: 19: saved 19 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 20: saved 20 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"YAW", "emptied", "menu: 19: saved 19 'Range (+/-)': '5' where the window saved showed ''; menu: 20: saved 20 'Interval': '1' where the window saved showed ''"},
    {"YAW", "second case, 12e", "menu: 19: saved 19 'Range (+/-)': '5' where the window saved showed '12e' (no number); menu: 20: saved 20 'Interval': '1' where the window saved showed '12e' (no number)"},
    {"YAW", "second case, emptied", "menu: 19: saved 19 'Range (+/-)': '5' where the window saved showed ''; menu: 20: saved 20 'Interval': '1' where the window saved showed ''"},
    {"LMO", "-5", "inline options: 37: saved 37 'V' (Common - Post-Impact)': '' where the window saved showed '-5'; inline options: 38: saved 38 'DeltaV1': '' where the window saved showed '-5'; inline options: 39: saved 39 'Energy (D)': '' where the window saved showed '-5'; animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed '-5'; animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed '-5'; animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed '-5'; animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed '-5'; animation settings: 32: saved 32 'Time Frame (1-10)': '1' where the window saved showed '-5'"},
    {"LMO", "second case, -5", "inline options: 37: saved 37 'V' (Common - Post-Impact)': '' where the window saved showed '-5'; inline options: 38: saved 38 'DeltaV1': '' where the window saved showed '-5'; inline options: 39: saved 39 'Energy (D)': '' where the window saved showed '-5'; animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed '-5'; animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed '-5'; animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed '-5'; animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed '-5'; animation settings: 32: saved 32 'Time Frame (1-10)': '1' where the window saved showed '-5'"},
    {"PFL", "-5", "delta-V entry: 13: saved 13 'DeltaV (X)': '' where the window saved showed '-5'; delta-V entry: 14: saved 14 'PDOF1': '' where the window saved showed '-5'; delta-V entry: 15: saved 15 'Slip Angle': '' where the window saved showed '-5'"},
    {"PFL", "second case, -5", "delta-V entry: 13: saved 13 'DeltaV (X)': '' where the window saved showed '-5'; delta-V entry: 14: saved 14 'PDOF1': '' where the window saved showed '-5'; delta-V entry: 15: saved 15 'Slip Angle': '' where the window saved showed '-5'"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
