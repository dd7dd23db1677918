#pragma once
// The tries of the impossible-input walk (impossible_input_test.cpp) that fail today:
// one line per try, grouped by window, each naming what the window does wrong. A try
// that passes fails the walk while its line is here: whoever mends a window deletes
// the lines of the tries it mended, so the list only shrinks. A new fault is not
// listed here but mended.
//
// A line: the window's tag, the input (-1: the typical case as typed, before any
// try), what was typed into it ("-1", "0", "1e308", "abc"; "typical case"), and the
// fault the walk found ("input name: what was wrong").

#include <vector>

namespace molvane {

struct KnownImpossibleInputFault {
    const char* window;
    int input;
    const char* typed;
    const char* fault;
};

inline const std::vector<KnownImpossibleInputFault>& KnownImpossibleInputFaults() {
    // clang-format off
    static const std::vector<KnownImpossibleInputFault> faults = {
        // ---- LMO
        {"LMO", 0, "1e308", "Input 0: results gone without a reason"},
        {"LMO", 0, "abc", "Input 0: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 3, "-1", "Input 3: results gone without a reason"},
        {"LMO", 3, "0", "Input 3: results gone without a reason"},
        {"LMO", 3, "1e308", "Input 3: results gone without a reason"},
        {"LMO", 4, "1e308", "Input 4: results gone without a reason"},
        {"LMO", 4, "abc", "Input 4: results shown while the input is no number: Dataout1 '.75 - (e)', Dataout1 '0 degrees*', Dataout2 '-90 degrees*', Dataout2 '.9149 - (Vs/Vc)'"},
        {"LMO", 5, "abc", "Input 5: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 6, "abc", "Input 6: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 7, "abc", "Input 7: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 8, "abc", "Input 8: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 9, "abc", "Input 9: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 12, "-1", "Input 12: results gone without a reason"},
        {"LMO", 12, "0", "Input 12: results gone without a reason"},
        {"LMO", 12, "1e308", "Input 12: results gone without a reason"},
        {"LMO", 13, "1e308", "Input 13: results gone without a reason"},
        {"LMO", 13, "abc", "Input 13: results shown while the input is no number: Dataout1 '90 degrees*', Dataout2 '0 degrees', Dataout2 '1.0596 - (Vs/Vc)'"},
        {"LMO", 14, "abc", "Input 14: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 15, "abc", "Input 15: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 16, "abc", "Input 16: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 17, "abc", "Input 17: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        {"LMO", 18, "abc", "Input 18: results shown while the input is no number: Dataout1 '.2679 - (e)', Dataout1 '45 degrees*', Dataout2 '-45 degrees*', Dataout2 '.3006 - (Vs/Vc)'"},
        // ---- CRS
        {"CRS", 3, "-1", "Input 3: results gone without a reason"},
        {"CRS", 3, "0", "Input 3: results gone without a reason"},
        {"CRS", 3, "1e308", "Input 3: an exponent shows '2.5879917184265E+305'"},
        {"CRS", 4, "-1", "Input 4: results gone without a reason"},
        {"CRS", 4, "0", "Input 4: results gone without a reason"},
        {"CRS", 4, "1e308", "Input 4: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 6, "1e308", "Input 6: an exponent shows '1E+308° | 180° | N/A'"},
        {"CRS", 7, "-1", "Input 7: results gone without a reason"},
        {"CRS", 7, "0", "Input 7: results gone without a reason"},
        {"CRS", 7, "1e308", "Input 7: results gone without a reason"},
        {"CRS", 8, "-1", "Input 8: results gone without a reason"},
        {"CRS", 8, "0", "Input 8: results gone without a reason"},
        {"CRS", 8, "1e308", "Input 8: results gone without a reason"},
        {"CRS", 9, "1e308", "Input 9: an exponent shows '1E+308 in^2'; not finite shows 'Inf'"},
        {"CRS", 101, "1e308", "Input 101: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 102, "1e308", "Input 102: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 103, "1e308", "Input 103: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 104, "1e308", "Input 104: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 105, "1e308", "Input 105: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 106, "1e308", "Input 106: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 107, "1e308", "Input 107: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 108, "1e308", "Input 108: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 109, "1e308", "Input 109: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 110, "1e308", "Input 110: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 111, "1e308", "Input 111: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 112, "1e308", "Input 112: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 113, "1e308", "Input 113: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 114, "1e308", "Input 114: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 115, "1e308", "Input 115: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 116, "1e308", "Input 116: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 117, "1e308", "Input 117: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 118, "1e308", "Input 118: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 119, "1e308", "Input 119: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 120, "1e308", "Input 120: not finite shows 'Inf in^2'; results gone without a reason"},
        {"CRS", 141, "1e308", "Input 141: results gone without a reason"},
        // ---- LSC
        {"LSC", 1, "1e308", "Friction: an exponent shows Dataout1 '1E+308'"},
        {"LSC", 2, "1e308", "Delta T: an exponent shows Dataout2 '1E+308 seconds'"},
        {"LSC", 3, "1e308", "Restitution (e): an exponent shows Dataout3 '1E+308'"},
        {"LSC", 4, "1e308", "Weight 1: an exponent shows Dataout4 '1E+308 lbs'"},
        {"LSC", 5, "1e308", "Weight 2: an exponent shows Dataout5 '1E+308 lbs'"},
        // ---- VIM
        {"VIM", 1, "0", "Delta V1: results gone without a reason"},
        {"VIM", 1, "1e308", "Delta V1: results gone without a reason"},
        {"VIM", 2, "-1", "Weight V1: results gone without a reason"},
        {"VIM", 2, "1e308", "Weight V1: results gone without a reason"},
        {"VIM", 3, "-1", "Weight V2: results gone without a reason"},
        {"VIM", 3, "0", "Weight V2: results gone without a reason"},
        {"VIM", 3, "1e308", "Weight V2: results gone without a reason"},
        {"VIM", 4, "-1", "Restitution (e): results gone without a reason"},
        {"VIM", 5, "1e308", "Impact V1: results gone without a reason"},
        // ---- VEC
        {"VEC", 0, "1e308", "Lng. DeltaV1 (X): an exponent shows Label1_7 'DV1 = 1E+308 f/s'; not finite shows Label1_8 'DV1 = Inf M/H'"},
        {"VEC", 3, "1e308", "Angle2: an exponent shows Label1_52 'A2 = 1E+308'"},
        {"VEC", 4, "1e308", "Angle3: an exponent shows Label1_53 'A3 = 1E+308'"},
        {"VEC", 5, "1e308", "Angle4: an exponent shows Label1_54 'A4 = 1E+308'"},
        // ---- RMC
        // ---- CAF
        {"CAF", 1, "0", "V1 Speed (I): results gone without a reason"},
        {"CAF", 5, "-1", "Min. Lat. Dist.: results gone without a reason"},
        {"CAF", 5, "0", "Min. Lat. Dist.: results gone without a reason"},
        {"CAF", 5, "1e308", "Min. Lat. Dist.: results gone without a reason"},
        {"CAF", 9, "0", "V1 Lat Acceleration: results gone without a reason"},
        {"CAF", 11, "0", "V1 Max Decel (g): results gone without a reason"},
        {"CAF", 11, "1e308", "V1 Max Decel (g): an exponent shows 'Critical Turnaway (1E+308)'; an exponent shows 'Critical Turnaway (1E+308)'"},
        // ---- BTA
        {"BTA", 1, "-1", "Mu: results gone without a reason"},
        {"BTA", 1, "0", "Mu: results gone without a reason"},
        {"BTA", 2, "-1", "Grade: results gone without a reason"},
        {"BTA", 3, "-1", "Grade: results gone without a reason"},
        {"BTA", 4, "-1", "% Braking: results gone without a reason"},
        {"BTA", 4, "0", "% Braking: results gone without a reason"},
        {"BTA", 5, "-1", "Speed (Veh 1): results gone without a reason"},
        {"BTA", 5, "0", "Speed (Veh 1): results gone without a reason"},
        // ---- PSM
        {"PSM", 1, "0", "V1 Speed (I): results gone without a reason"},
        {"PSM", 5, "0", "Lane Centers (D): results gone without a reason"},
        {"PSM", 5, "1e308", "Lane Centers (D): results gone without a reason"},
        {"PSM", 8, "0", "Lat. Accel (V1-1): results gone without a reason"},
        {"PSM", 10, "-1", "Lat. Accel (V1-2): results gone without a reason"},
        {"PSM", 10, "0", "Lat. Accel (V1-2): results gone without a reason"},
        // ---- CAM
        {"CAM", 0, "-1", "Distance (X): results gone without a reason; typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'"},
        {"CAM", 0, "1e308", "Distance (X): results gone without a reason; typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'"},
        {"CAM", 1, "-1", "Mu: results gone without a reason"},
        {"CAM", 1, "0", "Mu: results gone without a reason"},
        {"CAM", 3, "-1", "Grade: results gone without a reason"},
        {"CAM", 4, "0", "Speed (Initial): results gone without a reason"},
        {"CAM", 6, "-1", "Acceleration (Lat): results gone without a reason"},
        {"CAM", 6, "0", "Acceleration (Lat): results gone without a reason"},
        {"CAM", 7, "-1", "Lateral Distance: results gone without a reason"},
        {"CAM", 7, "0", "Lateral Distance: results gone without a reason"},
        {"CAM", 8, "-1", "Braking in Turn: results gone without a reason"},
        {"CAM", 8, "0", "Braking in Turn: results gone without a reason"},
        // ---- LCA
        {"LCA", 1, "1e308", "Wheelbase: an exponent shows '1e+308'"},
        {"LCA", 2, "1e308", "Front - SA: an exponent shows '1e+308'"},
        {"LCA", 3, "1e308", "5W - cDA: an exponent shows '1e+308'"},
        {"LCA", 9, "1e308", "Length: an exponent shows '1e+308'"},
        {"LCA", 10, "1e308", "Height: an exponent shows '1e308'"},
        {"LCA", 16, "1e308", "Front - KP: an exponent shows '-1e+308'"},
        // ---- LCB
        {"LCB", 3, "1e308", "Front - cBx: an exponent shows '1e+308'"},
        {"LCB", 9, "1e308", "Length - cBx: an exponent shows '1e+308'"},
        {"LCB", 10, "1e308", "Height - cBx: an exponent shows '1e308'"},
        // ---- ERM
        {"ERM", 1, "1e308", "Velocity (C): an exponent shows Dataout0 '0.5*0*0*1E+308^2 / (0+0)'; an exponent shows Dataout1 '1E+308 f/s'"},
        {"ERM", 2, "1e308", "Velocity (S): an exponent shows Dataout2 '0.5*0*0*1E+308^2 / (0+0)'; an exponent shows Dataout2 '1E+308 f/s'"},
        {"ERM", 3, "1e308", "Weight (1): an exponent shows 'S1 (f/s) = Sqr(2 * (0 / 1) / 3.105590...'; an exponent shows Dataout0 '0.5*3.1055900621118E+306*0*0^2 / (3.1...'; an exponent shows Dataout2 '0.5*3.1055900621118E+306*0*0^2 / (3.1...'; an exponent shows Dataout3 '3.1055900621118E+306 lb/ft/sec^2'"},
        {"ERM", 4, "1e308", "Weight (2-B/I): an exponent shows 'S2 (f/s) = Sqr(2 * (0 / 1) / 3.105590...'; an exponent shows Dataout0 '0.5*0*3.1055900621118E+306*0^2 / (0+3...'; an exponent shows Dataout2 '0.5*0*3.1055900621118E+306*0^2 / (0+3...'; an exponent shows Dataout4 '3.1055900621118E+306 lb/ft/sec^2'"},
        // ---- SI5
        {"SI5", 29, "1e308", "Input 29: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 30, "1e308", "Input 30: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 35, "1e308", "Input 35: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 36, "1e308", "Input 36: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 38, "1e308", "Input 38: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 39, "1e308", "Input 39: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 44, "1e308", "Input 44: too many digits shows '1000000000000000000000000000000000000...'"},
        {"SI5", 45, "1e308", "Input 45: too many digits shows '1000000000000000000000000000000000000...'"},
        // ---- PIA
        {"PIA", 1, "1e308", "Initial Speed: an exponent shows '1E+308 f/s'"},
        {"PIA", 3, "1e308", "Distance: an exponent shows '1E+308 ft'"},
        {"PIA", 5, "1e308", "Initial Speed: an exponent shows '1.3E+308 ft'; an exponent shows '1E+308 f/s'"},
        // ---- PIN
        {"PIN", 1, "1e308", "Initial Speed: an exponent shows '1E+308 f/s'"},
        {"PIN", 3, "1e308", "Distance: an exponent shows '1E+308 ft'"},
        {"PIN", 5, "1e308", "Initial Speed: an exponent shows '1.3E+308 ft'; an exponent shows '1.3E+308 ft'; an exponent shows '1E+308 f/s'"},
        {"PIN", 7, "1e308", "Distance (Start to AOI): an exponent shows '1E+308 ft'; an exponent shows '1E+308 ft'; an exponent shows '1E+308 ft'"},
        // ---- VCL
        {"VCL", 1, "1e308", "Initial Speed: an exponent shows '1E+308 f/s'; an exponent shows '7.57583333333333E+307 ft'"},
        // ---- VFL
        {"VFL", 3, "1e308", "Initial Speed: an exponent shows '1E+308 f/s'"},
        {"VFL", 5, "1e308", "Distance: an exponent shows '1E+308 ft'"},
        {"VFL", 9, "1e308", "Sight Line: an exponent shows '1E+308 ft'"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
