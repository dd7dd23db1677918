#pragma once
// A second case of each window the typing walk walks (typing_ways_test.cpp), typed
// into a fresh window: other magnitudes than the window's typical case
// (registered_windows.h) or the case it opens with, other inputs given where the
// window solves from any few of them, and the 0 or the negative value the window gives
// a meaning (a 0 solved for, a grade downhill, a speed with its sign), so that no way
// of typing holds for one case only. Speeds in f/s, lengths in feet unless the input
// says otherwise, weights in pounds.

#include <QtCore/QString>
#include <map>
#include <utility>
#include <vector>

namespace molvane::test {

inline const std::map<QString, std::vector<std::pair<int, QString>>>& SecondInputs() {
    static const std::map<QString, std::vector<std::pair<int, QString>>> m = {
        // Time and distance: a factor from both speeds and a time (a distance of 0 not
        // given); a stop from .55 downhill; a start from standstill; a distance of 0
        // worked out in the chains; a three-phase case with a final speed; a phase that
        // speeds up; the omni window from a factor, a time and a final speed.
        {"ADF", {{1, "88"}, {2, "22"}, {4, "3.5"}, {3, "0"}}},
        {"TDD", {{1, ".55"}, {2, "-.03"}, {4, "80"}, {5, "120"}, {8, "0"}}},
        {"TDA", {{1, ".15"}, {7, "0"}, {5, "60"}}},
        {"TD3", {{1, ".45"}, {4, "75"}, {6, "1.5"}, {7, "88"}, {5, "0"}}},
        {"TDS", {{1, ".45"}, {4, "75"}, {6, "1.5"}, {7, "88"}, {5, "0"}}},
        {"ATD", {{7, "220"}, {2, ".15"}, {3, "1.5"}, {4, ".05"}, {5, ".65"}, {6, "10"}, {1, "44"}}},
        {"EDM", {{2, "44"}, {3, "66"}, {4, "1.5"}}},
        {"TCB", {{1, ".6"}, {6, "1.8"}, {8, "15"}}},
        // Motion analysis: one phase of 100 ft braking on all four wheels to a stop.
        {"MAN",
         {{0, ".7"}, {17, "1"}, {18, "0"}, {19, "60"}, {4, "100"}, {12, "100"}, {13, "100"}, {14, "100"}, {15, "100"}}},
        {"TDM", {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "40"}, {9, ".65"}, {12, "100"}, {15, "50"}, {16, "0"}}},
        // Momentum: an A1 of 0 with the other unit from the left; the digital diagram's
        // weights and a first point moved; a delta-V of 0 not given; a plastic impact;
        // the vector window's speed below 0; angular momentum about the centre of mass.
        {"LMO", {{1, "0"}, {10, "90"}, {2, "20"}, {3, "3500"}, {4, "35"}, {11, "70"}, {12, "2800"}, {13, "25"}}},
        {"CRS", {{3, "3800"}, {4, "48"}, {6, "0"}, {7, "250"}, {8, "75"}, {101, "4"}, {102, "9"}}},
        {"PFL", {{9, "3500"}, {10, "2500"}, {1, "10"}, {2, "100"}, {3, "30"}, {4, "75"}}},
        {"DLM", {{17, "3500"}, {18, "2500"}, {1, "12"}, {2, "-35"}}},
        {"LSC", {{1, ".3"}, {2, ".1"}, {3, ".15"}, {4, "2800"}, {5, "4200"}, {8, "5"}, {7, "0"}}},
        {"VIM", {{1, "15"}, {2, "3800"}, {3, "2600"}, {4, "0"}, {5, "45"}}},
        {"VEC", {{2, "25"}, {0, "18"}, {3, "150"}, {4, "15"}, {5, "45"}, {7, "3300"}, {8, "3900"}}},
        {"AMO",
         {{1, "15"},
          {2, "1"},
          {3, "6"},
          {4, "3220"},
          {5, "9"},
          {6, "1400"},
          {7, ".7"},
          {8, "90"},
          {10, "3"},
          {11, "3864"},
          {12, "0"},
          {13, "180"},
          {14, "40"}}},
        {"ROT",
         {{1, "0"},
          {2, "135"},
          {3, "0"},
          {5, ".7"},
          {6, ".7"},
          {7, ".7"},
          {8, ".7"},
          {9, "100"},
          {10, "0"},
          {11, "0"},
          {12, "100"},
          {13, "25"},
          {14, "30"},
          {15, "25"},
          {16, "20"}}},
        // Statistics: five speeds at alpha .1; two sides and the angle between them; a B
        // of 0; four speeds combined.
        {"RMC", {{1, "42.5"}, {2, "38"}, {3, "45.2"}, {4, "40.1"}, {5, "39"}, {0, ".1"}}},
        {"TRI", {{5, "25"}, {6, "18"}, {1, "35"}}},
        {"QUAD", {{1, "2"}, {2, "0"}, {3, "-8"}}},
        {"CSF", {{1, "4"}, {2, "52.5"}}},
        // Animation: both units given, vehicle 1 starting on the other side of the
        // reference point.
        {"ZSTRIDE",
         {{60, ".5"}, {61, "80"}, {64, "10"}, {65, ".3"}, {66, "60"}, {68, "30"}, {33, "-120"}, {34, "200"}}},
        // Avoidance: a slowing lead vehicle; a clear distance of 0; a lane change alone
        // behind a truck; other separations; crossing at 75 degrees; the approach from
        // its distance.
        {"CAF", {{1, "102.7"}, {2, "58.7"}, {6, "1.2"}, {5, "10"}, {9, ".4"}, {10, "-.1"}, {11, ".8"}}},
        {"BTA", {{1, ".62"}, {3, ".04"}, {4, "90"}, {5, "73.3"}, {6, "100"}, {7, "1.1"}, {8, "29.3"}, {9, "0"}}},
        {"PSM", {{1, "95"}, {2, "70"}, {3, "18"}, {4, "45"}, {5, "12"}, {6, "30"}, {8, ".25"}, {10, "0"}, {12, "25"}}},
        {"MSD", {{1, ".75"}, {2, "44"}, {4, "1.2"}, {5, "15"}, {6, ".6"}, {7, "66"}}},
        {"CAA",
         {{0, "75"},
          {1, ".6"},
          {2, "66"},
          {4, "1.2"},
          {5, "140"},
          {6, "15"},
          {7, "6"},
          {8, ".2"},
          {9, "44"},
          {11, "1.5"},
          {12, "90"},
          {13, "18"},
          {14, "6.5"}}},
        {"CAM", {{0, "100"}, {1, ".65"}, {5, "1.2"}, {6, ".4"}, {7, "10"}, {8, "50"}}},
        // Trucks: a loaded tractor, drive tandem and trailer tandem downhill at 88 f/s to
        // a stop; a longer tractor and trailer with one load; a straight truck with one
        // load; an empty trailer; a fifth wheel ahead of the drive axle; a tighter turn
        // on a cross slope falling away.
        {"SCAM",
         {{7, "1"},
          {8, "2"},
          {9, "2"},
          {1, ".6"},
          {13, ".65"},
          {2, "90"},
          {3, "-.02"},
          {10, "40"},
          {11, "110"},
          {5, "88"},
          {6, "0"}}},
        {"LCA",
         {{1, "210"},  {2, "40"},   {3, "14"},    {4, "2"},   {5, "20.5"}, {6, "70"},  {7, "42"},     {8, "19500"},
          {9, "636"},  {10, "162"}, {11, "102"},  {12, "50"}, {13, "318"}, {14, "70"}, {15, "15000"}, {16, "40"},
          {17, "530"}, {18, "2"},   {19, "20.5"}, {21, "48"}, {22, "96"},  {23, "48"}, {24, "12000"}, {28, "100"}}},
        {"LCB",
         {{1, "240"},
          {2, "40"},
          {3, "110"},
          {4, "2"},
          {5, "20.5"},
          {6, "110"},
          {7, "44"},
          {8, "18000"},
          {9, "288"},
          {10, "102"},
          {11, "96"},
          {12, "50"},
          {21, "40"},
          {22, "60"},
          {23, "40"},
          {24, "5000"}}},
        {"WAB",
         {{1, "17500"}, {2, "60"}, {3, "170"}, {4, "190"}, {5, "480"}, {6, "14000"}, {7, "0"}, {8, "240"}, {9, "230"}}},
        {"MOT", {{0, "-2"}, {1, "45"}, {2, "18"}, {3, "1"}, {4, "40"}}},
        {"ROL", {{1, "90"}, {2, "100"}, {3, "3"}, {4, "28"}, {5, "85"}, {6, "45"}, {7, "-.03"}, {8, "300"}}},
        // Energy: a car and a pole; a deeper crush; a phase's energy from its drag; a
        // closing velocity below 0; a test's crush; a lighter machine crushed deeper; a
        // pole impact with its crush; a rear-end with V2 unknown.
        {"BKE", {{1, "3500"}, {2, "14"}}},
        {"CLT", {{1, "1.1"}, {2, "18"}}},
        {"KER", {{2, "3500"}, {3, ".7"}, {4, "80"}, {6, "3000"}}},
        {"ERM", {{1, "-44"}, {3, "3220"}, {4, "2800"}, {5, "20"}}},
        {"ABG", {{1, "44"}, {2, "7.333333"}, {3, "12"}, {4, "3000"}, {5, "60"}}},
        {"MCC", {{1, "6.5"}, {2, "8"}, {3, "550"}}},
        {"POL",
         {{1, "3000"}, {2, "3200"}, {3, "180"}, {4, "70"}, {5, ".4"}, {6, "20"}, {7, "30"}, {11, "20"}, {17, "27"}}},
        {"COE",
         {{1, "0"},
          {2, "90"},
          {3, "20"},
          {4, "60"},
          {5, "3000"},
          {6, "3500"},
          {7, "44"},
          {8, "X"},
          {9, "20"},
          {10, "25"}}},
        // The collision simulation: both vehicles placed and weighed, the rear behind
        // the centre of gravity.
        {"SI5",
         {{2, "2"},
          {21, "50"},
          {23, "40"},
          {24, "-10"},
          {25, "90"},
          {27, "30"},
          {33, "3500"},
          {42, "3000"},
          {35, "100"},
          {36, "-70"}}},
        // Vault: a correction typed as 0 held to 1; an airborne take-off of 0 over a
        // fall of 12 ft; a landing 1.5 ft below the launch.
        {"P2D",
         {{1, ".65"}, {2, "72"}, {3, "3.2"}, {4, "10"}, {5, "0"}, {11, "150"}, {14, ".6"}, {16, "4200"}, {17, "1.2"}}},
        {"FLV", {{1, "35"}, {2, "-12"}, {3, "0"}}},
        {"VSI", {{1, "75"}, {2, "-1.5"}, {3, ".55"}, {4, "15"}}},
        // Roadway: elevation changes below the rail; a train at 88 f/s; two trains; a
        // bus stop downhill; a faster work zone.
        {"AVA", {{1, "-2"}, {2, "4.5"}, {3, "-3"}}},
        {"AST", {{1, "88"}, {2, "44"}, {3, ".15"}, {4, "40"}, {5, "2.5"}, {6, "20"}, {7, "8"}, {8, "15"}}},
        {"ERC", {{1, "88"}, {2, "66"}}},
        {"SBS", {{1, "66"}, {2, "-.05"}}},
        {"WKZ", {{1, "55"}, {2, "10"}}},
        // Calculators: a skewed photograph of a 30 by 20 ft rectangle and a point in it;
        // other gears; a narrower tire; a curve from chord and middle ordinate walked
        // back; a curve's radius and a bank falling away; a lean angle's turn radius
        // solved; a negative value converted; round circles; a sight at an angle.
        {"PGM",
         {{1, "100"},
          {2, "100"},
          {3, "0"},
          {4, "0"},
          {5, "400"},
          {6, "120"},
          {7, "30"},
          {8, "0"},
          {9, "380"},
          {10, "300"},
          {11, "30"},
          {12, "20"},
          {13, "90"},
          {14, "280"},
          {15, "0"},
          {16, "20"},
          {17, "250"},
          {18, "200"}}},
        {"RPM", {{1, "3500"}, {2, "1.5"}, {3, "3.73"}, {4, "12.5"}}},
        {"H2O", {{1, "28"}, {2, ".65"}, {3, "8.5"}, {4, "6"}}},
        {"TOF", {{1, "120"}, {2, "8"}, {4, "11"}, {5, "200"}, {6, "60"}, {7, "-10"}}},
        {"WST", {{1, "112"}, {2, "62"}, {5, "250"}, {6, ".75"}, {7, "-.05"}}},
        {"YAW", {{1, "180"}, {4, ".65"}, {5, "-.02"}, {6, "5.2"}}},
        {"MLA", {{1, "66"}, {3, ".6"}, {2, "0"}}},
        {"CNV", {{1, "-60"}}},
        {"PAD", {{0, "0"}, {1, "45"}}},
        // Driver response: an accelerating primary vehicle; an intruder slowing; a
        // grade within the studies' range and a foot over the brake; a lane change; a
        // headway of 0 taken from the threshold.
        {"PIA", {{1, "66"}, {2, "-.2"}, {3, "200"}, {5, "3"}, {8, "25"}, {9, "150"}}},
        {"PIN", {{1, "73"}, {2, ".3"}, {3, "180"}, {5, "44"}, {6, "-.2"}, {7, "43.5"}, {8, "10"}}},
        {"YSR", {{1, "66"}, {2, ".05"}, {3, "150"}, {4, "50"}, {5, "-400"}, {6, "500"}}},
        {"VCL", {{1, "66"}, {2, ".2"}, {3, "200"}, {5, "15"}}},
        {"VFL", {{1, "6"}, {2, "44"}, {3, "88"}, {4, ".3"}, {5, "150"}, {6, "0"}}},
    };
    return m;
}

}  // namespace molvane::test
