// The meaningful inputs of the time-distance windows (see meaningful_inputs.h). The
// windows open in f/s (secondary M/H), feet, four decimals, g = 32.2.

#include "meaningful_inputs.h"

namespace molvane::test {

namespace {

// The multiple-events and multiple-surfaces windows solve alike: what a typed 0 and a
// stop passed mean in either.
void AddChainCases(std::vector<MeaningfulInputCase>& cases, const char* tag) {
    // Mu .7 at full braking: 22.54 f/s/s.
    cases.push_back({tag,
                     "an initial speed typed as 0 is worked out",
                     {{1, ".7"}, {4, "100"}, {5, "100"}, {8, "0"}, {7, "0"}},
                     {{"Dataout13", "67.1416 f/s"}, {"Dataout11", "2.9787 seconds"}, {"Dataout15", "0 f/s"}}});
    cases.push_back({tag,
                     "a distance typed as 0 is worked out",
                     {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {5, "0"}},
                     {{"Dataout9", "74.92 ft"}, {"Dataout15", "14.92 f/s"}}});
    cases.push_back({tag,
                     "a time typed as 0 is worked out",
                     {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "20"}, {6, "0"}},
                     {{"Dataout11", "1.7746 seconds"}, {"Dataout9", "70.9849 ft"}}});
    cases.push_back({tag,
                     "a distance past the stop: the final speed below 0 shown as such",
                     {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "100"}},
                     {{"Dataout11", "3.9988 seconds"}, {"Dataout15", "-30.133 f/s"}, {"Dataout10", "79.858 ft"}}});
    cases.push_back({tag,
                     "an acceleration's final speed typed as 0 is worked out",
                     {MeaningfulStep::Click("Option1_1"), {1, ".3"}, {6, "3"}, {7, "0"}, {8, "0"}},
                     {{"Dataout15", "28.98 f/s"}, {"Dataout9", "43.47 ft"}}});
}

}  // namespace

std::vector<MeaningfulInputCase> MeaningfulInputsTimeDistance() {
    std::vector<MeaningfulInputCase> cases = {
        // Deceleration: Mu .7 at full braking, 22.54 f/s/s.
        {"TDD",
         "a distance past the stop: the final speed below 0 shown as such",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "100"}},
         {{"Dataout11", "3.9988 seconds"},
          {"Dataout15", "-30.133 f/s"},
          {"Dataout10", "79.858 ft"},
          {"Dataout12", "2.6619 seconds"}}},
        {"TDD",
         "a final speed typed as 0 is a stop",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}},
         {{"Dataout9", "79.858 ft"}, {"Dataout11", "2.6619 seconds"}, {"Dataout15", "0 f/s"}}},
        {"TDD",
         "a lateral distance typed as 0 is no swerve",
         {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {9, "0"}},
         {{"Dataout9", "74.92 ft"}, {"Dataout15", "14.92 f/s"}}},
        {"TDD",
         "a test grade below 0 is downhill",
         {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {2, "-.05"}},
         {{"Dataout3", ".7508"}, {"Dataout9", "71.6436 ft"}, {"Dataout15", "11.6436 f/s"}}},
    };
    AddChainCases(cases, "TD3");
    AddChainCases(cases, "TDS");
    const std::vector<MeaningfulInputCase> more = {
        // Factor: a distance or time below 0 counts as missing for the formula and is
        // shown as typed; one of 0 is not given; a counterpart speed below 0 is shown.
        {"ADF",
         "a distance below 0 counts as missing and is shown as typed",
         {{1, "30"}, {3, "-50"}, {4, "2"}},
         {{"Dataout1", ".4658"}, {"Dataout4", "2 seconds"}, {"Dataout5", "-50 ft"}}},
        {"ADF",
         "a time below 0 counts as missing and is shown as typed",
         {{1, "30"}, {3, "50"}, {4, "-1"}},
         {{"Dataout1", ".2795"}, {"Dataout4", "-1 seconds"}, {"Dataout5", "50 ft"}}},
        {"ADF",
         "a time of 0 is not given",
         {{1, "30"}, {3, "50"}, {4, "0"}},
         {{"Dataout1", ".2795"}, {"Dataout4", "3.3333 seconds"}}},
        {"ADF",
         "a distance of 0 is not given beside both speeds and a time",
         {{1, "30"}, {2, "10"}, {4, "2"}, {3, "0"}},
         {{"Dataout1", ".3105"}, {"Dataout5", "40 ft"}, {"Dataout4", "2 seconds"}}},
        {"ADF",
         "a counterpart speed below 0 is shown with its sign",
         {{1, "30"}, {3, "30"}, {4, "3"}},
         {{"Dataout8", "70 f/s"}, {"Dataout10", "-10 f/s"}, {"Dataout12", "150 ft"}}},
        // Acceleration: a factor below 0 is a vehicle that slows; an initial speed
        // typed as 0 is a start from standstill.
        {"TDA",
         "a factor below 0 slows the vehicle",
         {{1, "-.3"}, {7, "60"}, {6, "2"}},
         {{"Dataout10", "40.68 f/s"}, {"Dataout4", "100.68 ft"}, {"Dataout1", "-.3"}}},
        {"TDA",
         "an initial speed typed as 0 is a start from standstill",
         {{1, ".2"}, {7, "0"}, {6, "2"}},
         {{"Dataout10", "12.88 f/s"}, {"Dataout4", "12.88 ft"}, {"Dataout5", "12.88 ft"}}},
        // Three phase: an acceleration factor below 0 slows the first phase.
        {"ATD",
         "an acceleration factor below 0 is a phase that slows",
         {{7, "150"}, {2, "-.05"}, {3, "1"}, {4, ".1"}, {5, ".7"}, {6, "0"}, {1, "30"}},
         {{"Dataout19", "120.6474 ft"},
          {"Dataout20", "21.0067 ft"},
          {"Dataout21", "8.3458 ft"},
          {"Dataout22", "6.4464 s"},
          {"Dataout9", "-.05"}}},
        {"ATD",
         "a final speed above the end of the transition: a deceleration time below 0 shown",
         {{7, "150"}, {2, ".2"}, {3, "1"}, {4, ".1"}, {5, ".7"}, {6, "50"}, {1, "30"}},
         {{"Dataout25", "-.208 s"}},
         {{6, "No Solution Possible for Data Entered!"}}},
        // Recorded speed: a phase that speeds up has rates below 0 beside its factor.
        {"EDM",
         "a phase that speeds up shows its rates below 0",
         {{2, "20"}, {3, "40"}, {4, "2.5"}},
         {{"Dataout8", ".2484"}, {"Dataout9", "-8 f/s/s"}, {"Dataout1", "75 ft"}}},
        // Omni: past the stop the time is offered and the final speed shows 0; a
        // factor or distance below 0 counts as missing.
        {"TCB",
         "a distance past the stop: the time offered and a final speed of 0",
         {{1, ".7"}, {7, "44"}, {5, "100"}},
         {{"LabelA4", "Click to use 4.202 in computations"}, {"Dataout15", "0 f/s"}, {"Dataout10", "42.9458 ft"}}},
        {"TCB",
         "a factor below 0 counts as missing",
         {{1, "-.7"}, {7, "44"}, {5, "100"}},
         {{"Dataout6", ".3006"}, {"LabelA2", "Minimum of 2"}, {"Dataout9", "100 ft"}}},
        {"TCB",
         "a time below the shown decimals reads as 0 and counts as missing",
         {{1, ".7"}, {7, "44"}, {6, ".00004"}},
         {{"Dataout9", "42.9458 ft"}, {"Dataout15", "0 f/s"}}},
        {"TCB",
         "a distance below 0 counts as missing",
         {{1, ".7"}, {7, "44"}, {5, "-100"}},
         {{"Dataout9", "42.9458 ft"}, {"Dataout15", "0 f/s"}}},
        // Motion analysis: a wheel at 0 % braking without slip angle rolls freely; with
        // no Final Speed and no drag in any phase the vehicle never moves, and the data
        // screen's zeros are said at the Final Speed.
        {"MAN",
         "0 % braking is a free roll: a vehicle at rest at the end never moves",
         {{0, ".7"}, {17, "1"}, {4, "100"}, MeaningfulStep::Click("Command2")},
         {},
         {{18,
           "0, and no phase slows the vehicle (a wheel at 0 % braking without slip angle rolls freely, against the "
           "rolling resistance alone): every speed is 0"}}},
        // Two units: a distance or time of 0 or below is no entry, a Mu below 0 is blank.
        {"TDM",
         "a distance typed as 0 is worked out",
         {MeaningfulStep::Click("Option1_1"),
          {1, ".3"},
          {7, "0"},
          {6, "3"},
          {5, "0"},
          {9, ".7"},
          {12, "100"},
          {15, "60"},
          {16, "0"}},
         {{"Dataout9", "43.47 ft"}, {"Dataout15", "28.98 f/s"}}},
        {"TDM",
         "a time below 0 is no entry",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "40"}, {6, "-1"}, {9, ".7"}, {12, "100"}, {15, "60"}, {16, "0"}},
         {{"Dataout11", ".7813 seconds"}, {"Dataout15", "42.3886 f/s"}}},
        {"TDM",
         "a Mu below 0 is blank: the unit has no factor",
         {{1, "-.7"}, {4, "100"}, {7, "60"}, {8, "0"}, {9, ".7"}, {12, "100"}, {15, "60"}, {16, "0"}},
         {},
         {{1, "Must be above 0"}}},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

}  // namespace molvane::test
