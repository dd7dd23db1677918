// The meaningful inputs of the vault windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsVault() {
    return {
        // Vault and slide: at 80 ft/s the vault alone covers 127.759 ft of the 100, and
        // the friction factor that slide needs is negative, shown as such (in full).
        {"VSI",
         "a vault longer than the throw gives a negative friction factor, shown as such",
         {{1, "100"}, {2, "0"}, {3, ".7"}, {4, "20"}, {5, "80"}, MeaningfulStep::Click("Command2")},
         {{"Dataout3", "127.759 ft"}, {"Dataout4", "-27.759 ft"}, {"Dataout19", "-3.16126923140473"}}},
        // A launch angle left blank on level ground is the flat-ground angle,
        // arctan(4 f) / 2.
        {"VSI",
         "a launch angle left blank on level ground takes the flat-ground angle",
         {{1, "100"}, {2, "0"}, {3, ".7"}},
         {{"Dataout12", "35.1730 degrees"}}},
        // Airborne: a take-off angle of 0 has no climb; the whole flight is the fall of
        // 5 ft over the 50.
        {"FLV",
         "a take-off angle of 0 puts the highest point at take-off",
         {{1, "50"}, {2, "-5"}, {3, "0"}},
         {{"Dataout15", "0 seconds"},
          {"Dataout13", "0 ft"},
          {"Dataout14", "0 ft"},
          {"Dataout16", ".5572 seconds"},
          {"Dataout17", "89.7217 f/s"}}},
        // Pedestrian vault: the friction, the throw or the centre of mass typed as 0
        // counts as missing.
        {"P2D",
         "a throw of 0 counts as missing",
         {{1, ".7"}, {2, "0"}, {3, "3"}},
         {{"Dataout1", ""}},
         {{2, "Missing"}}},
        // A correction below 1 is held to 1: the input shows what was typed and says
        // so, and Rich's wrap (f with the correction) uses 1.
        {"P2D",
         "a correction below 1 is 1",
         {{1, ".7"}, {2, "50"}, {3, "3"}, {4, "30"}, {5, "0"}, {17, "1.5"}},
         {{"Label5", "0"}, {"Dataout13", "32.336 f/s"}},
         {{5, "Held to its limit, 1 used"}}},
        // An author's speed below 0 is shown with its sign: Pultar's for a throw of 2 ft
        // from a centre of mass 3 ft high.
        {"P2D",
         "an author's speed below 0 is shown with its sign",
         {{1, ".7"}, {2, "50"}, {3, "3"}, {17, "1.5"}, {2, "2"}},
         {{"Dataout33", "-1.0621 f/s"}}},
    };
}

}  // namespace molvane::test
