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
    {"LMO", "-5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"LMO", "pasted -5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"LMO", "second case, -5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"LMO", "second case, pasted -5", "1: saved 1 'Angle (1)': '355' where the window saved showed '-5'; 2: saved 2 'Angle (3)': '355' where the window saved showed '-5'; 10: saved 10 'Angle (2)': '355' where the window saved showed '-5'; 11: saved 11 'Angle (4)': '355' where the window saved showed '-5'"},
    {"PFL", "-5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"PFL", "emptied", "1: saved 1 'Angle A1': 'See ToolTip' where the window saved showed ''; 10: saved 10 'Weight/Mass/Ratio W2': 'See ToolTip' where the window saved showed ''"},
    {"PFL", "pasted -5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"PFL", "second case, -5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"PFL", "second case, emptied", "1: saved 1 'Angle A1': 'See ToolTip' where the window saved showed ''; 10: saved 10 'Weight/Mass/Ratio W2': 'See ToolTip' where the window saved showed ''"},
    {"PFL", "second case, pasted -5", "1: saved 1 'Angle A1': '355' where the window saved showed '-5'; 2: saved 2 'Angle A2': '355' where the window saved showed '-5'; 3: saved 3 'Angle A3': '355' where the window saved showed '-5'; 4: saved 4 'Angle A4': '355' where the window saved showed '-5'"},
    {"SCAM", "-5", "inputs and brake grid: 1113: saved 1113 'Vload (3L)': '' where the window saved showed '-5'; inputs and brake grid: 1114: saved 1114 'Vload (3R)': '' where the window saved showed '-5'; grid, second page: 1109: saved 1109 'Vload (7L)': '' where the window saved showed '-5'; grid, second page: 1110: saved 1110 'Vload (7R)': '' where the window saved showed '-5'; grid, second page: 1111: saved 1111 'Vload (8L)': '' where the window saved showed '-5'; grid, second page: 1112: saved 1112 'Vload (8R)': '' where the window saved showed '-5'; grid, second page: 1113: saved 1113 'Vload (9L)': '' where the window saved showed '-5'; grid, second page: 1114: saved 1114 'Vload (9R)': '' where the window saved showed '-5'; grid, second page: 1115: saved 1115 'Vload (10L)': '' where the window saved showed '-5'; grid, second page: 1116: saved 1116 'Vload (10R)': '' where the window saved showed '-5'"},
    {"SCAM", "second case, -5", "grid, second page: 1109: saved 1109 'Vload (7L)': '' where the window saved showed '-5'; grid, second page: 1110: saved 1110 'Vload (7R)': '' where the window saved showed '-5'; grid, second page: 1111: saved 1111 'Vload (8L)': '' where the window saved showed '-5'; grid, second page: 1112: saved 1112 'Vload (8R)': '' where the window saved showed '-5'; grid, second page: 1113: saved 1113 'Vload (9L)': '' where the window saved showed '-5'; grid, second page: 1114: saved 1114 'Vload (9R)': '' where the window saved showed '-5'; grid, second page: 1115: saved 1115 'Vload (10L)': '' where the window saved showed '-5'; grid, second page: 1116: saved 1116 'Vload (10R)': '' where the window saved showed '-5'"},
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
    {"LMO", "emptied", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed ''; animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed ''; animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed ''; animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed ''"},
    {"LMO", "second case, 12e", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed '12e' (no number); animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed '12e' (no number); animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed '12e' (no number); animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed '12e' (no number)"},
    {"LMO", "second case, emptied", "animation settings: 28: saved 28 'Vehicle 1 Size (1-5)': '4' where the window saved showed ''; animation settings: 29: saved 29 'Vehicle 2 Size (1-5)': '4' where the window saved showed ''; animation settings: 30: saved 30 'Rotate X && Y Axes (+/- 180) degrees': '0' where the window saved showed ''; animation settings: 31: saved 31 'Tilt Z Axis (0-90) degrees': '0' where the window saved showed ''"},
    {"MAN", "-5", "animation options: 16: saved 16 'Tilt of the Z axis': '' where the window saved showed '-5'"},
    {"MAN", "second case, -5", "animation options: 16: saved 16 'Tilt of the Z axis': '' where the window saved showed '-5'"},
    {"PIA", "12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    {"PIA", "emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"PIA", "second case, 12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    {"PIA", "second case, emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"PIN", "12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
    {"PIN", "emptied", "twilight distance: 16: saved 16 'Illumination Threshold': 'Other' where the window saved showed ''; twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed ''"},
    {"PIN", "second case, 12e", "twilight distance: 17: saved 17 'Headlight Height': '0' where the window saved showed '12e' (no number)"},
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
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
