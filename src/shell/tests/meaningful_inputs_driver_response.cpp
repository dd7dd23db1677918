// The meaningful inputs of the driver-response windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsDriverResponse() {
    return {
        // Speeds in f/s (66 f/s is 45 M/H). The grade is typed as a tangent: 5 is a slope
        // of 500 %, which the regression takes as it comes, saying that it lies outside
        // the studies' range. Downhill its average deceleration falls below 0, shown as
        // such, and there is no time to stop, never one below 0.
        {"YSR",
         "a grade below 0 lowers the deceleration below 0",
         {{1, "66"}, {3, "150"}, {4, "50"}, {6, "500"}, {2, "-5"}},
         {{"Label4_5", "-.8271 g"}, {"Label4_11", ""}, {"Label4_9", "2.2727 s"}},
         {{2,
           "Leaves no average deceleration above 0; Outside the studies' range of -.12 to .12 (a tangent: .05 for "
           "5 %)"}}},
        {"YSR",
         "a grade above 0 raises the deceleration",
         {{1, "66"}, {3, "150"}, {4, "50"}, {6, "500"}, {2, "5"}},
         {{"Label4_5", "1.8126 g"}, {"Label4_7", "100 %"}},
         {{2, "Outside the studies' range of -.12 to .12 (a tangent: .05 for 5 %)"}}},
        {"YSR",
         "a grade of a tangent within the studies' range says nothing",
         {{1, "66"}, {3, "150"}, {4, "50"}, {6, "500"}, {2, ".05"}},
         {{"Label4_5", ".5059 g"}}},
        // An adjustment below 0 (the foot over the brake) takes time off the response.
        {"YSR",
         "an adjustment below 0 shortens the response",
         {{1, "66"}, {3, "150"}, {4, "50"}, {6, "500"}, {5, "-400"}},
         {{"Label4_1", "205 ms"}}},
        // A deceleration below 0 is an accelerating vehicle: it reaches the impact faster.
        {"PIA",
         "a deceleration below 0 accelerates the vehicle",
         {{1, "66"}, {2, "-.2"}, {3, "200"}, {5, "3"}},
         {{"Label4_69", "83.2586 f/s"}}},
        {"PIN",
         "a deceleration below 0 accelerates the vehicle",
         {{1, "66"}, {2, "-.2"}, {3, "200"}, {5, "3"}, {7, "10"}},
         {{"Label4_69", "83.2586 f/s"}}},
        // The eccentricity is held to 0 to 50: while the value typed stays in the edit
        // box the input shows it and the message line says which limit is used (the
        // input shows the limit once the value is complete).
        {"PIA",
         "an eccentricity below 0 is held to 0",
         {{8, "-5"}},
         {{"Label8", "-5"}},
         {{8, "Held to its limit, 0 used"}}},
        {"PIN",
         "an eccentricity above 50 is held to 50",
         {{8, "75"}},
         {{"Label8", "75"}},
         {{8, "Held to its limit, 50 used"}}},
        {"VCL",
         "an eccentricity below 0 is held to 0",
         {{5, "-1"}},
         {{"Label5", "-1"}, {"Label4_9", "757 ms"}},
         {{5, "Held to its limit, 0 used"}}},
        {"VCL",
         "an eccentricity beyond any angle is held to 50",
         {{5, "1e308"}},
         {{"Label5", "1e308"}, {"Label4_9", "1407 ms"}},
         {{5, "Held to its limit, 50 used"}}},
        {"VFL",
         "an eccentricity below 0 is held to 0",
         {{8, "-1"}},
         {{"Label8", "-1"}, {"Label4_23", "718 ms"}},
         {{8, "Held to its limit, 0 used"}}},
        {"VFL",
         "an eccentricity beyond any angle is held to 50",
         {{8, "1e308"}},
         {{"Label8", "1e308"}, {"Label4_23", "2018 ms"}},
         {{8, "Held to its limit, 50 used"}}},
        // The intruder's acceleration changes its speed over its distance to the AOI.
        {"PIN",
         "an intruder slowing reaches the AOI slower",
         {{1, "66"}, {3, "200"}, {5, "44"}, {6, "-.2"}, {7, "43.5"}},
         {{"Label4_70", "37.0906 f/s"}}},
        // A headway typed as 0 takes the one computed from the threshold distance.
        {"VFL",
         "a headway of 0 takes the computed one",
         {{1, "6"}, {2, "44"}, {3, "88"}, {6, "0"}},
         {{"Label6", "2.3836"}}},
        // A headway outside .3 to 8 seconds, -1 among them, is used with its warning.
        {"VFL",
         "a headway below 0 is used with its warning",
         {{2, "44"}, {3, "88"}, {6, "-1"}},
         {},
         {{6, "Entered Headway value is outside of normal parameters of .3 seconds and 8 seconds!"}}},
        // A deceleration below 0 is an accelerating vehicle.
        {"VCL",
         "a deceleration below 0 accelerates the vehicle",
         {{1, "66"}, {2, "-.2"}, {3, "200"}},
         {{"Label4_17", "83.2586 f/s"}}},
    };
}

}  // namespace molvane::test
