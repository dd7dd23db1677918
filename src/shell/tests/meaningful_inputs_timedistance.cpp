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
         "a test grade below 0 is downhill",
         {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {2, "-.05"}},
         {{"Dataout3", ".7508"}, {"Dataout9", "71.6436 ft"}, {"Dataout15", "11.6436 f/s"}}},
    };
    AddChainCases(cases, "TD3");
    AddChainCases(cases, "TDS");
    return cases;
}

}  // namespace molvane::test
