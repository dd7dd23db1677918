// The meaningful inputs of the momentum windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsMomentum() {
    using S = MeaningfulStep;
    return {
        // Linear momentum: an A1 of 0 turns the frame against unit 1's approach, and the
        // momentum along its line gives V1 below 0.
        {"LMO",
         "an impact speed solved below 0 is shown with its sign",
         {{1, "0"}, {10, "270"}, {2, "30"}, {3, "3000"}, {4, "40"}, {11, "60"}, {12, "4000"}, {13, "30"}},
         {{"Frame5/Dataout1", "-54.641 f/s"}, {"Frame5/Dataout1", "-37.2552 M/H"}}},
        // The measured delta-V is divided by the cosine as typed: -20 at a PDOF of 30
        // proposes departure speeds below 0, which the speed inputs then refuse.
        {"LMO",
         "a measured delta-V below 0 keeps its sign",
         {{1, "180"},
          {10, "270"},
          {2, "30"},
          {3, "3000"},
          {4, "40"},
          {11, "60"},
          {12, "4000"},
          {13, "30"},
          {4, "x"},
          {23, "-20"},
          {24, "30"},
          {25, "0"},
          S::Click("Frame11/Command3")},
         {{"Label4", "-23.0940"}},
         {{4, "Must not be below 0"}, {13, "Must not be below 0"}}},
        // Digital momentum, analytical mode: vehicle 2 leaves backwards faster than
        // vehicle 1 came, so V1's impact speed comes out below 0.
        {"DLM",
         "an impact speed solved below 0 is shown with its sign",
         {S::Click("Command1"),
          {3, "0\r"},
          {6, "90\r"},
          {13, "0\r"},
          {16, "170\r"},
          {17, "3000\r"},
          {18, "3000\r"},
          {19, "20\r"},
          {20, "40\r"}},
         {{"Text2_3", "-19.3923 f/s"}, {"Text2_4", "39.3923 f/s"}}},
        // The PDOF triangle in ZADA Didi: a speed below 0 stays as typed and only its
        // vehicle's delta-V and PDOF stay out.
        {"PFL",
         "a speed below 0 is taken as typed",
         {S::Click("Option1_1"), {1, "0"}, {3, "90"}, {5, "-30"}, {7, "40"}},
         {{"Label5", "-30"}, {"Dataout1", "0"}, {"Dataout3", "90"}, {"Dataout11", ""}, {"Dataout17", ""}},
         {{5, "Not above 0: no delta-V or PDOF for vehicle 1"}}},
        // The vector window: PDOF1 + A2 beyond 180 sends vehicle 2 against its side of
        // the force, and the sine law gives V4 below 0.
        {"VEC",
         "a speed solved below 0 is shown with its sign",
         {{2, "30"}, {0, "20"}, {3, "170"}, {4, "20"}, {5, "60"}, {7, "3000"}, {8, "3500"}},
         {{"Label1_17", "V4 =-7.2047 f/s"}}},
        // An A3 of 0 leaves vehicle 1's triangle without V1 and V3: the rest of the case
        // shows, and A3 says why.
        {"VEC",
         "an A3 of 0 gives no V1 or V3, and says so",
         {{2, "30"}, {0, "20"}, {3, "120"}, {4, "0"}, {5, "60"}, {7, "3000"}, {8, "3500"}},
         {{"Label1_11", ""}, {"Label1_15", ""}, {"Label1_7", "DV1 = 23.094 f/s"}},
         {{4, "Must not be 0: no V1 or V3"}}},
        // Rotation factor: a weight share left blank counts as 0; while the typed ones
        // fall short of 100 it is what is missing.
        {"ROT",
         "a weight share left blank is missing while the others fall short of 100",
         {{13, "25"}, {14, "25"}, {15, "25"}, {16, ""}},
         {},
         {{16, "Missing"}}},
        // Crush: a size of the vehicle below 0 has no meaning (0 has one: a yaw radius of
        // 0 is the rectangle's, one not given, as the input says and the file keeps it).
        {"CRS",
         "a yaw radius below 0 is refused, one of 0 is the rectangle's",
         {{3, "3000"}, {4, "60"}, {6, "10"}, {7, "300"}, {8, "50"}, {101, "10"}, {102, "12"}, {9, "0"}, {10, "-1"}},
         {},
         {{9, "Counts as not given"}, {10, "Must not be below 0"}}},
        // Crush: "0" as the test's average crush, once the input is left, asks for the C
        // measurements; "0.0" is a crush of 0.
        {"CRS",
         "an average crush typed as 0 starts the averaging",
         {MeaningfulStep::Click("Command2"), {43, "0\r"}},
         {{"Label46", ""}}},
        {"CRS",
         "an average crush typed as 0.0 is a crush of 0",
         {MeaningfulStep::Click("Command2"), {43, "0.0\r"}},
         {{"Label43", "0.0"}}},
        // Inline momentum: an impact speed of vehicle 1 above the closing speed leaves
        // vehicle 2 moving ahead of it, V2 below 0.
        {"VIM",
         "an impact speed of vehicle 2 below 0 is shown with its sign",
         {{1, "20"}, {2, "3000"}, {3, "3000"}, {4, ".1"}, {5, "60"}},
         {{"Dataout19", "-23.6363 f/s"}}},
        // Low speed: a delta-V of 0 or below counts as not given; the other one solves.
        {"LSC",
         "a delta-V below 0 counts as not given",
         {{1, ".25"}, {2, ".12"}, {3, ".2"}, {4, "3500"}, {5, "3000"}, {8, "6"}, {7, "-6"}},
         {{"Dataout9", "9.9757 f/s"}}},
        {"LSC",
         "a delta-V typed as 0 counts as not given",
         {{1, ".25"}, {2, ".12"}, {3, ".2"}, {4, "3500"}, {5, "3000"}, {8, "6"}, {7, "0"}},
         {{"Dataout9", "9.9757 f/s"}}},
        // Alone, it leaves the case without one given, and says so.
        {"LSC",
         "a delta-V below 0 alone leaves none given",
         {{1, ".25"}, {2, ".12"}, {3, ".2"}, {4, "3500"}, {5, "3000"}, {7, "-6"}},
         {{"Dataout9", ""}, {"NoteLine", "Delta V1: Counts as not given"}},
         {{7, "Counts as not given"}}},
        // Angular momentum (about the CG): vehicle 2 leaving straight back faster than
        // its delta-V.
        {"AMO",
         "an impact speed of vehicle 2 below 0 is shown with its sign",
         {{1, "15"},
          {2, "1"},
          {3, "6"},
          {4, "3220"},
          {5, "9"},
          {6, "1400"},
          {7, ".7"},
          {8, "90"},
          {9, "4.5"},
          {10, "3"},
          {11, "3864"},
          {12, "0"},
          {13, "180"},
          {14, "40"}},
         {{"Dataout26", "-17.1166 f/s"}}},
    };
}

}  // namespace molvane::test
