// The meaningful inputs of the avoidance windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

namespace {

// The braking window's worked case: Mu .7, braking 100 %, V1 88 f/s, impact distance
// 100 ft, reaction 1.5 s, V2 44 f/s, clear distance 12 ft.
std::vector<MeaningfulStep> BrakingCase() {
    return {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}};
}

// The turning window's worked case: V 73.3333 f/s, Mu .7, Tr 1.5 s, Afy .5, L 12 ft.
std::vector<MeaningfulStep> TurningCase() { return {{4, "73.3333"}, {1, ".7"}, {5, "1.5"}, {6, ".5"}, {7, "12"}}; }

// The pass window's case: V1 88 f/s, V2 66 f/s, lengths 16 ft, lane centres 12 ft,
// separations 20 ft, lateral factors .3.
std::vector<MeaningfulStep> PassCase() {
    return {{1, "88"}, {2, "66"}, {3, "16"}, {4, "16"}, {5, "12"}, {6, "20"}, {8, ".3"}, {10, ".3"}, {12, "20"}};
}

std::vector<MeaningfulStep> With(std::vector<MeaningfulStep> steps, std::initializer_list<MeaningfulStep> more) {
    steps.insert(steps.end(), more);
    return steps;
}

}  // namespace

std::vector<MeaningfulInputCase> MeaningfulInputsAvoidance() {
    return {
        // Mu, the braking percent or V1 of 0 or below hides the result panels only: the
        // output column shows them as typed with f (Level) and f (Drag).
        {"BTA",
         "a Mu below 0 keeps the output column",
         With(BrakingCase(), {{1, "-.7"}}),
         {{"Dataout1", "-.7"}, {"Dataout3", "-.7"}, {"Dataout6", "-.7"}, {"Dataout9", "88 f/s"}},
         {{1, "Must be above 0"}}},
        {"BTA",
         "a braking of 0 keeps the output column",
         With(BrakingCase(), {{4, "0"}}),
         {{"Dataout5", "0"}, {"Dataout6", "0"}, {"Dataout1", ".7"}},
         {{4, "Must be above 0"}}},
        {"BTA",
         "a braking below 0 keeps the output column",
         With(BrakingCase(), {{4, "-1"}}),
         {{"Dataout5", "-1"}, {"Dataout6", "-.007"}},
         {{4, "Must be above 0"}}},
        {"BTA",
         "a V1 below 0 keeps the output column",
         With(BrakingCase(), {{5, "-88"}}),
         {{"Dataout9", "-88 f/s"}, {"Dataout6", ".7"}},
         {{5, "Must be above 0"}}},
        {"BTA",
         "a V2 below 0 hides the clear panel alone",
         With(BrakingCase(), {{8, "-44"}}),
         {{"Dataout13", "-44 f/s"}, {"Dataout0", ""}, {"Dataout7", "73.901 f/s"}},
         {{8, "Must be greater than 0 for vehicle 2 to clear"}}},
        // A clear distance of 0: vehicle 2 clears at once, so the highest speed to clear
        // is V1 itself.
        {"BTA",
         "a clear distance of 0 clears at the actual speed",
         With(BrakingCase(), {{9, "0"}}),
         {{"Dataout7", "88 f/s"}, {"Dataout0", "0 seconds"}}},
        // A second lateral factor of 0 or less is a lane change alone, -1 as 0.
        {"PSM",
         "a second lateral factor of 0 is a lane change alone",
         With(PassCase(), {{10, "0"}}),
         {{"Dataout17", "0 f/s"}},
         {{10, "0 or less: a lane change alone, no pass"}}},
        {"PSM",
         "a second lateral factor below 0 is a lane change alone",
         With(PassCase(), {{10, "-1"}}),
         {{"Dataout17", "0 f/s"}, {"Dataout13", "-32.2 f/s/s"}},
         {{10, "0 or less: a lane change alone, no pass"}}},
        // A lateral distance below 0 still forms the stop and the output table.
        {"CAM",
         "a lateral distance below 0 forms the stop and the table",
         With(TurningCase(), {{7, "-12"}}),
         {{"Dataout16", "-12 ft"}, {"Dataout0", "119.2939 ft"}, {"Dataout13", "73.3333 f/s"}},
         {{7, "Must be above 0"}}},
        // A 0 typed into Distance (X) hands the approach to the typed speed.
        {"CAM",
         "a Distance (X) of 0 hands over to the speed",
         With(TurningCase(), {{0, "0"}}),
         {{"Dataout13", "73.3333 f/s"}, {"Dataout0", "119.2939 ft"}},
         {{0, "0: the speed is typed"}}},
        // Distance (X) gives the speed, below 0 as its size does.
        {"CAM",
         "a Distance (X) below 0 gives the speed of its size",
         With(TurningCase(), {{0, "-100"}}),
         {{"Dataout13", "82.492 f/s"}, {"Dataout21", "223.738 ft"}}},
        {"CAM",
         "a Distance (X) above 0 gives the same speed",
         With(TurningCase(), {{0, "100"}}),
         {{"Dataout13", "82.492 f/s"}, {"Dataout21", "223.738 ft"}}},
        // V2's speed is signed: below 0 it is shown as such (in dark red); the speeds
        // never match, so the match's final speeds stay blank and the speed says why.
        {"CAF",
         "a V2 speed below 0 is shown as typed",
         {{1, "88"}, {2, "-10"}, {6, "1.5"}, {11, ".7"}},
         {{"Dataout3", "-10 f/s"}, {"Dataout7", ""}},
         {{2, "V2's speed falls below 0 before the speeds match"}}},
        // V2 slowing at .3 g passes 0 long before V1 matches it: no match forms (no
        // final speed below 0), and the acceleration says why.
        {"CAF",
         "a V2 that slows below 0 before the match forms no match",
         {{1, "88"}, {2, "10"}, {6, "1.5"}, {10, "-.3"}, {11, ".7"}},
         {{"Dataout7", ""}, {"Dataout3", "10 f/s"}, {"Dataout13", "1.5 seconds"}},
         {{10, "V2's speed falls below 0 before the speeds match"}}},
        // Equal speeds: V1 brakes for no time, over no distance.
        {"CAF",
         "equal speeds brake over no distance",
         {{1, "88"}, {2, "88"}, {6, "1.5"}, {11, ".7"}},
         {{"Dataout5", "0 ft"}, {"Dataout5", "88 f/s"}}},
        // The separation is signed: a front vehicle that needs longer to stop than the
        // rear one leaves less than the safe distance.
        {"MSD",
         "a separation below 0 is shown as such",
         {{1, ".7"}, {2, "30"}, {4, "0"}, {5, "0"}, {6, ".7"}, {7, "60"}},
         {{"Dataout1", "-59.8935 ft"}}},
    };
}

}  // namespace molvane::test
