// The meaningful inputs of the roadway windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsRoadway() {
    return {
        // School bus stop: a vehicle at a standstill needs no distance to stop.
        {"SBS",
         "a speed typed as 0 stops in no distance",
         {{1, "0"}},
         {{"Command2_3", "Time (Braking): 0 seconds"}, {"Command2_1", "Deceleration Rate: 11.2 f/s/s"}}},
        // The grade is signed: downhill lowers the deceleration.
        {"SBS",
         "a grade below 0 is a downgrade",
         {{1, "66"}, {2, "-.05"}},
         {{"Command2_1", "Deceleration Rate: 9.578 f/s/s"}, {"Command2_3", "Time (Braking): 6.8907 seconds"}}},
        // Vertical alignment: an elevation change below 0 lies below the rail.
        {"AVA",
         "an elevation change below 0 lies below its rail",
         {{1, "-2"}, {3, "-3"}},
         {{"Dataout1", "-2 in"}, {"Dataout3", "-3 in"}}},
    };
}

}  // namespace molvane::test
