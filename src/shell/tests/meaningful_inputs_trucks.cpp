// The meaningful inputs of the trucks windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsTrucks() {
    // The rollover case of the registered windows: a 96 in track on a 500 ft turn.
    const std::vector<MeaningfulStep> truck = {{1, "96"}, {2, "96"}, {3, "2"}, {4, "30"},
                                               {5, "80"}, {6, "40"}, {7, "0"}, {8, "500"}};
    const auto then = [](std::vector<MeaningfulStep> steps, std::initializer_list<MeaningfulStep> more) {
        steps.insert(steps.end(), more);
        return steps;
    };
    return {
        // Off-tracking: a fifth wheel ahead of the drive axle adds its square (a radicand
        // of 2500 - (400 + 1600 + 4)), one behind it takes it away.
        {"MOT",
         "a negative Distance 0 is a fifth wheel ahead of the drive axle",
         {{1, "50"}, {2, "20"}, {3, "1"}, {4, "40"}, {0, "-2"}},
         {{"Dataout0", "-2 ft"}, {"Dataout10", "27.7289 ft"}}},
        // "Enter 0 to Compute": a steer radius below 1, 0 or negative, asks for the radii
        // from the track and one steer angle; the other angle is solved.
        {"MOT",
         "a steer radius of 0 computes it from the steer angles",
         {{2, "20"}, {1, "0"}, {13, "6"}, {12, "30"}},
         {{"Label11", "26.2024"}},
         {{1, "Computed in the Turn Radius Computation"}}},
        {"MOT",
         "a negative steer radius computes it from the steer angles",
         {{2, "20"}, {1, "-5"}, {13, "6"}, {12, "30"}},
         {{"Label11", "26.2024"}},
         {{1, "Computed in the Turn Radius Computation"}}},
        // A B-train has no converter dolly: its second trailer hitches straight on.
        {"MOT",
         "a dolly wheelbase of 0 is a B-train",
         {{1, "100"}, {2, "15"}, {3, "2"}, {0, "1"}, {4, "30"}, {5, "2"}, {6, "0"}, {7, "20"}},
         {{"Dataout5", "0 ft"}, {"Dataout10", "7.913 ft"}}},
        // The trailers beyond the count take no part: a 0 left in Trailer 2 (WB) from two
        // trailers is no reason once the count is one (SR 60 at the inner wheel).
        {"MOT",
         "a wheelbase of 0 in a trailer beyond the count is not used",
         {{1, "60"}, {2, "18"}, {3, "2"}, {7, "0"}, {3, "1"}, {4, "42"}, {0, "1.5"}},
         {{"Dataout10", "21.0866 ft"}}},
        // Rollover: a "0" in either centre-of-mass input asks the calculator for it.
        {"ROL",
         "a C/M Vertical of 0 is computed from the trailer and its loads",
         then(truck, {{5, "0"}}),
         {{"Label9", ""}},
         {{5, "Computed in the C/M Computation"}}},
        {"ROL",
         "a C/M Lateral of 0 is computed from the trailer and its loads",
         then(truck, {{6, "0"}}),
         {{"Label9", ""}},
         {{6, "Computed in the C/M Computation"}}},
        // No turn: the thresholds stand, no speed (never "0 M/H").
        {"ROL",
         "a turn radius of 0 leaves the thresholds without speeds",
         then(truck, {{8, "0"}}),
         {{"Dataout10", ".4739"}, {"Dataout11", ".6739"}, {"Dataout12", ""}, {"Dataout14", ""}},
         {{8, "Must be above 0"}}},
        // A cross slope falling the other way lowers the thresholds.
        {"ROL",
         "a negative superelevation slopes the road the other way",
         then(truck, {{7, "-.05"}}),
         {{"Dataout8", "-.05"}, {"Dataout10", ".4141"}}},
        // Weight and balance: a trailer weight of 0 is no trailer; the tractor stands alone.
        {"WAB",
         "a trailer weight of 0 leaves the tractor alone",
         {{1, "15000"}, {2, "50"}, {3, "160"}, {4, "170"}, {6, "0"}},
         {{"Dataout14", "10588.2352 lbs"}, {"Dataout15", "4411.7647 lbs"}, {"Dataout23", "50 in"}}},
        // Air brakes: a C/TTD of 0 keeps the one before, and says so.
        {"SCAM",
         "a C/TTD of 0 keeps the one before",
         {{7, "1"}, {8, "1"}, {9, "0"}, {1, ".7"}, {2, "100"}, {2, "0"}},
         {{"Label2", "0"}},
         {{2, "Keeps 100 (a value above 0 is needed)"}}},
    };
}

}  // namespace molvane::test
