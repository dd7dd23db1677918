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
// (Bindings::declareMagnitudes, an empty list where none is).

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
        // Intended, not mended: a lateral delta-V typed gives PDOF1 with the longitudinal
        // one, so the lateral typed back to 0 leaves that PDOF1 (-45 from -1, 90 from
        // 1e308, which gives no delta-V) in place of the one the case had.
        {"VEC", 1, "-1", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_7 'DV1 = 1.4142 f/s' was 'DV1 = 1 f/s', Label1_8 'DV1 = .9642 M/H' was 'DV1 = .6818 M/H'"},
        {"VEC", 1, "1e308", "Lat. DeltaV1 (Y): typed back to '0', the case does not solve again: Label1_51 '' was 'A1 = 0', Label1_52 '' was 'A2 = 0', Label1_53 '' was 'A3 = 0', Label1_54 '' was 'A4 = 0', Label1_7 '' was 'DV1 = 1 f/s', Label1_8 '' was 'DV1 = .6818 M/H'"},
        // Intended, not mended: a Distance (X) typed, above 0 or below, solves for the
        // speed and replaces the typed one, so the distance blanked again leaves that
        // speed in place.
        {"CAM", 0, "-1", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'"},
        {"CAM", 0, "1e308", "Distance (X): typed back to '', the case does not solve again: Dataout0 '' was '194.7349 ft', Dataout0 '0 ft' was '119.2939 ft', Dataout1 '' was '226.824 ft', Dataout10 '0 ft' was '229.2939 ft', Dataout12 '1.5 seconds' was '4.7534 seconds', Dataout13 '0 f/s' was '73.3333 f/s', Dataout14 '0 M/H' was '49.9999 M/H', Dataout17 '0 seconds' was '3.2534 seconds', Dataout2 '0 ft' was '10.7375 ft', Dataout21 '-12 ft' was '198.7273 ft', Dataout22 '16.9705 ft' was '199.5351 ft', Dataout23 '90.0000 degrees' was '15.4045 degrees', Dataout24 '12 ft' was '334.0231 ft', Dataout25 '18.8495 ft' was '89.8054 ft', Dataout26 '' was '1.2246 seconds', Dataout3 '' was '2.7246 seconds', Dataout31 '-12 ft' was '236.0519 ft', Dataout32 '13.4164 ft' was '236.1946 ft', Dataout33 '67.9756 degrees' was '21.7773 degrees', Dataout34 '12 ft' was '334.0231 ft', Dataout35 '14.2367 ft' was '126.9575 ft', Dataout36 '' was '1.7312 seconds', Dataout4 '' was '3.2312 seconds', Dataout5 '' was '65.0524 f/s', Dataout6 '' was '44.3539 M/H', Dataout7 '' was '61.6266 f/s', Dataout8 '' was '42.0181 M/H', Dataout9 '0 ft' was '109.9999 ft', Dataout9 '0 ft' was '22.0289 ft'"},
        // Intended, not mended: a third point typed gives up the take-off angle (the two
        // are exclusive), so the third point blanked again leaves only the optimum.
        {"FLV", 4, "-1", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 4, "0", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 4, "1e308", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 4, "abc", "Third point X: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 5, "-1", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 5, "0", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 5, "1e308", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
        {"FLV", 5, "abc", "Third point Y: typed back to '', the case does not solve again: Dataout12 '.0000 degrees' was '30.0000 degrees', Dataout13 '' was '6.1514 ft', Dataout14 '' was '21.3091 ft', Dataout15 '' was '.6181 seconds', Dataout16 '' was '1.4503 seconds', Dataout17 '' was '39.8071 f/s', Dataout18 '' was '27.1412 M/H'"},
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
