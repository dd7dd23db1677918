#pragma once
// The tries of the impossible-input walk (impossible_input_test.cpp) that fail today:
// one line per try, grouped by window, each naming what the window does wrong. A try
// that passes fails the walk while its line is here: whoever mends a window deletes
// the lines of the tries it mended, so the list only shrinks. A new fault is not
// listed here but mended.
//
// A line: the window's tag, the input, what was typed into it ("-1", "0", "1e308",
// "abc"), and the fault the walk found ("input name: what was wrong"). Input -1 is the
// window itself: "typical case" its case as typed, before any try; "declared
// magnitudes" a window that binds outputs without declaring which are sizes
// (Form::declareMagnitudes, an empty list where none is).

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
        // ---- VEC
        // Intended, not mended: a lateral delta-V typed gives PDOF1 with the longitudinal
        // one, so the lateral typed back to 0 leaves that PDOF1 (-45 from -1, 90 from
        // 1e308, which gives no delta-V) in place of the one the case had.
        {"VEC", 1, "-1", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_7 'DV1 = 1.4142 f/s' was 'DV1 = 1 f/s', Label1_8 'DV1 = .9642 M/H' was 'DV1 = .6818 M/H'"},
        {"VEC", 1, "1e308", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_51 '' was 'A1 = 0', Label1_52 '' was 'A2 = 0', Label1_53 '' was 'A3 = 0', Label1_54 '' was 'A4 = 0', Label1_7 '' was 'DV1 = 1 f/s', Label1_8 '' was 'DV1 = .6818 M/H'"},
        // ---- CAM
        // Intended, not mended: a Distance (X) typed solves for the speed and replaces the
        // typed one, so the distance blanked again leaves that speed in place.
        {"CAM", 0, "1e308", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'"},
        // ---- CLT
        {"CLT", -1, "declared magnitudes", "magnitudes: binds 2 outputs and declares none a magnitude"},
        {"CLT", 1, "-1", "Crush Factor (CF): results gone without a reason"},
        {"CLT", 1, "0", "Crush Factor (CF): results gone without a reason"},
        {"CLT", 1, "1e308", "Crush Factor (CF): results gone without a reason"},
        {"CLT", 1, "abc", "Crush Factor (CF): results shown while the input is no number: Dataout2 '1 in', Dataout5 '10.616 f/s', Dataout6 '7.2381 M/H', Dataout7 '12.0374 f/s', Dataout8 '8.2073 M/H'"},
        {"CLT", 2, "-1", "Max. Ind. Dpth.: results gone without a reason"},
        {"CLT", 2, "0", "Max. Ind. Dpth.: results gone without a reason"},
        {"CLT", 2, "1e308", "Max. Ind. Dpth.: an exponent shows Dataout2 '1E+308 in'; results gone without a reason"},
        // ---- ERM
        {"ERM", 1, "1e308", "Velocity (C): an exponent shows Dataout0 '0.5*0*0*1E+308^2 / (0+0)'; an exponent shows Dataout1 '1E+308 f/s'"},
        {"ERM", 1, "abc", "Velocity (C): results shown while the input is no number: Dataout0 '0.5*0*0*0^2 / (0+0)', Dataout1 '0 f/s', Dataout2 '0 f/s', Dataout2 '0.5*0*0*0^2 / (0+0)', Dataout3 '0 lb/ft/sec^2', Dataout4 '0 lb/ft/sec^2', Dataout5 '1.0000', Dataout8 '0'"},
        {"ERM", 2, "1e308", "Velocity (S): an exponent shows Dataout2 '0.5*0*0*1E+308^2 / (0+0)'; an exponent shows Dataout2 '1E+308 f/s'; an exponent shows Dataout8 '1E+308'"},
        {"ERM", 2, "abc", "Velocity (S): results shown while the input is no number: Dataout0 '0.5*0*0*1^2 / (0+0)', Dataout1 '1 f/s', Dataout2 '0 f/s', Dataout2 '0.5*0*0*0^2 / (0+0)', Dataout3 '0 lb/ft/sec^2', Dataout4 '0 lb/ft/sec^2', Dataout5 '1.0000', Dataout8 '0'"},
        {"ERM", 3, "1e308", "Weight (1): an exponent shows 'S1 (f/s) = Sqr(2 * (0 / 1) / 3.105590...'; an exponent shows Dataout0 '0.5*3.1055900621118E+306*0*1^2 / (3.1...'; an exponent shows Dataout2 '0.5*3.1055900621118E+306*0*0^2 / (3.1...'; an exponent shows Dataout3 '3.1055900621118E+306 lb/ft/sec^2'"},
        {"ERM", 3, "abc", "Weight (1): results shown while the input is no number: Dataout0 '0.5*0*0*1^2 / (0+0)', Dataout1 '1 f/s', Dataout2 '0 f/s', Dataout2 '0.5*0*0*0^2 / (0+0)', Dataout3 '0 lb/ft/sec^2', Dataout4 '0 lb/ft/sec^2', Dataout5 '1.0000', Dataout8 '0'"},
        {"ERM", 4, "1e308", "Weight (2-B/I): an exponent shows 'S2 (f/s) = Sqr(2 * (0 / 1) / 3.105590...'; an exponent shows Dataout0 '0.5*0*3.1055900621118E+306*1^2 / (0+3...'; an exponent shows Dataout2 '0.5*0*3.1055900621118E+306*0^2 / (0+3...'; an exponent shows Dataout4 '3.1055900621118E+306 lb/ft/sec^2'"},
        {"ERM", 4, "abc", "Weight (2-B/I): results shown while the input is no number: Dataout0 '0.5*0*0*1^2 / (0+0)', Dataout1 '1 f/s', Dataout2 '0 f/s', Dataout2 '0.5*0*0*0^2 / (0+0)', Dataout3 '0 lb/ft/sec^2', Dataout4 '0 lb/ft/sec^2', Dataout5 '1.0000', Dataout8 '0'"},
        {"ERM", 5, "abc", "Angle (Theta): results shown while the input is no number: Dataout0 '0.5*0*0*1^2 / (0+0)', Dataout1 '1 f/s', Dataout2 '0 f/s', Dataout2 '0.5*0*0*0^2 / (0+0)', Dataout3 '0 lb/ft/sec^2', Dataout4 '0 lb/ft/sec^2', Dataout5 '1.0000', Dataout8 '0'"},
        // ---- ABG
        {"ABG", -1, "declared magnitudes", "magnitudes: binds 4 outputs and declares none a magnitude"},
        {"ABG", 1, "-1", "Crush Energy Equivalent Speed: results gone without a reason"},
        {"ABG", 1, "1e308", "Crush Energy Equivalent Speed: results gone without a reason"},
        {"ABG", 2, "-1", "Maximum CEES without Permanent Damage: results gone without a reason"},
        {"ABG", 2, "1e308", "Maximum CEES without Permanent Damage: results gone without a reason"},
        {"ABG", 3, "-1", "Average Crush - Enter 0 (Zero) to Compute: results gone without a reason"},
        {"ABG", 4, "-1", "Test Vehicle Weight: results gone without a reason"},
        {"ABG", 4, "1e308", "Test Vehicle Weight: results gone without a reason"},
        {"ABG", 5, "-1", "Test Vehicle Damage Width: results gone without a reason"},
        {"ABG", 5, "0", "Test Vehicle Damage Width: results gone without a reason"},
        // ---- POL
        {"POL", -1, "declared magnitudes", "magnitudes: binds 48 outputs and declares none a magnitude"},
        // ---- SI5
        {"SI5", 1, "abc", "Input 1: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 2, "abc", "Input 2: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 3, "abc", "Input 3: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 4, "abc", "Input 4: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 5, "abc", "Input 5: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 6, "abc", "Input 6: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 7, "abc", "Input 7: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 8, "abc", "Input 8: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 9, "abc", "Input 9: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 10, "abc", "Input 10: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 11, "abc", "Input 11: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 12, "abc", "Input 12: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 13, "abc", "Input 13: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 14, "abc", "Input 14: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 15, "abc", "Input 15: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 16, "abc", "Input 16: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 17, "abc", "Input 17: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 18, "abc", "Input 18: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 19, "abc", "Input 19: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 20, "abc", "Input 20: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 21, "abc", "Input 21: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 22, "abc", "Input 22: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 23, "abc", "Input 23: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 24, "abc", "Input 24: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 25, "abc", "Input 25: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 26, "abc", "Input 26: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 27, "abc", "Input 27: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 28, "abc", "Input 28: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 29, "abc", "Input 29: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 30, "abc", "Input 30: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 31, "abc", "Input 31: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 32, "abc", "Input 32: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 33, "abc", "Input 33: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 34, "abc", "Input 34: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 35, "abc", "Input 35: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 36, "abc", "Input 36: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 37, "abc", "Input 37: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 38, "abc", "Input 38: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 39, "abc", "Input 39: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 40, "abc", "Input 40: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 41, "abc", "Input 41: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 42, "abc", "Input 42: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 43, "abc", "Input 43: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 44, "abc", "Input 44: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 45, "abc", "Input 45: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 46, "abc", "Input 46: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 47, "abc", "Input 47: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 48, "abc", "Input 48: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 49, "abc", "Input 49: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 50, "abc", "Input 50: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 51, "abc", "Input 51: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 52, "abc", "Input 52: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 53, "abc", "Input 53: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 54, "abc", "Input 54: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 57, "abc", "Input 57: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 60, "abc", "Input 60: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 63, "abc", "Input 63: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 66, "abc", "Input 66: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 67, "abc", "Input 67: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 68, "abc", "Input 68: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 69, "abc", "Input 69: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 70, "abc", "Input 70: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 71, "abc", "Input 71: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 72, "abc", "Input 72: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 73, "abc", "Input 73: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 74, "abc", "Input 74: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 75, "abc", "Input 75: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 76, "abc", "Input 76: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 77, "abc", "Input 77: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 78, "abc", "Input 78: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 79, "abc", "Input 79: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 80, "abc", "Input 80: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 81, "abc", "Input 81: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 82, "abc", "Input 82: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 83, "abc", "Input 83: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 84, "abc", "Input 84: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 85, "abc", "Input 85: results shown while the input is no number: '0', '0', '0', '0'"},
        {"SI5", 86, "abc", "Input 86: results shown while the input is no number: '0', '0', '0', '0'"},
        // ---- VSI
        {"VSI", -1, "declared magnitudes", "magnitudes: binds 25 outputs and declares none a magnitude"},
        // Intended, not mended: a target speed solves and keeps the engine speed it needs
        // (typed key by key, "1e3" sets it), so the target blanked again leaves that engine
        // speed in place of the typed one. ("Results gone" no longer holds: it says why.)
        {"RPM", 5, "1e308", "Target Speed: results gone without a reason; typed back to '', the case does not solve again: Dataout1 '' was '1', Dataout2 '' was '1', Dataout3 '' was '1', Dataout4 '' was '1 in', Dataout5 '' was '.0087 f/s', Dataout6 '' was '.0059 M/H'"},
        // Intended, not mended: a radius typed gives up the chord and middle ordinate (the
        // two are exclusive), so the radius blanked again leaves no curve to solve.
        {"YAW", 1, "-1", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '1 ft', Dataout10 '' was '21.9545 M/H/s', Dataout11 '' was '.2583 seconds', Dataout12 '' was '1.1591 ft', Dataout13 '' was '4.486 f/s', Dataout14 '' was '3.0586 M/H', Dataout2 '' was '1 ft', Dataout3 '' was '0 in', Dataout4 '' was '.625 ft', Dataout5 '' was '106.2602 degrees', Dataout6 '' was '1', Dataout7 '' was '0', Dataout8 '' was '1', Dataout9 '' was '32.2 f/s/s'"},
        {"YAW", 1, "0", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '1 ft', Dataout10 '' was '21.9545 M/H/s', Dataout11 '' was '.2583 seconds', Dataout12 '' was '1.1591 ft', Dataout13 '' was '4.486 f/s', Dataout14 '' was '3.0586 M/H', Dataout2 '' was '1 ft', Dataout3 '' was '0 in', Dataout4 '' was '.625 ft', Dataout5 '' was '106.2602 degrees', Dataout6 '' was '1', Dataout7 '' was '0', Dataout8 '' was '1', Dataout9 '' was '32.2 f/s/s'"},
        {"YAW", 1, "1e308", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '1 ft', Dataout10 '' was '21.9545 M/H/s', Dataout11 '' was '.2583 seconds', Dataout12 '' was '1.1591 ft', Dataout13 '' was '4.486 f/s', Dataout14 '' was '3.0586 M/H', Dataout2 '' was '1 ft', Dataout3 '' was '0 in', Dataout4 '' was '.625 ft', Dataout5 '' was '106.2602 degrees', Dataout6 '' was '1', Dataout7 '' was '0', Dataout8 '' was '1', Dataout9 '' was '32.2 f/s/s'"},
        {"YAW", 1, "abc", "Radius: typed back to '', the case does not solve again: Dataout1 '' was '1 ft', Dataout10 '' was '21.9545 M/H/s', Dataout11 '' was '.2583 seconds', Dataout12 '' was '1.1591 ft', Dataout13 '' was '4.486 f/s', Dataout14 '' was '3.0586 M/H', Dataout2 '' was '1 ft', Dataout3 '' was '0 in', Dataout4 '' was '.625 ft', Dataout5 '' was '106.2602 degrees', Dataout6 '' was '1', Dataout7 '' was '0', Dataout8 '' was '1', Dataout9 '' was '32.2 f/s/s'"},
    };
    // clang-format on
    return faults;
}

}  // namespace molvane
