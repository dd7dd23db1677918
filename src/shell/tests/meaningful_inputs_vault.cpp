// The meaningful inputs of the vault windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsVault() {
    return {
        // Vault and slide: at 80 ft/s the vault alone covers 127.759 ft of the 100, and
        // the friction factor that slide needs is negative, shown as such.
        {"VSI",
         "a vault longer than the throw gives a negative friction factor, shown as such",
         {{1, "100"}, {2, "0"}, {3, ".7"}, {4, "20"}, {5, "80"}, MeaningfulStep::Click("Command2")},
         {{"Dataout3", "127.759 ft"}, {"Dataout4", "-27.759 ft"}}},
        // Pedestrian vault: the friction, the throw or the centre of mass typed as 0
        // counts as missing.
        {"P2D",
         "a throw of 0 counts as missing",
         {{1, ".7"}, {2, "0"}, {3, "3"}},
         {{"Dataout1", ""}},
         {{2, "Missing"}}},
    };
}

}  // namespace molvane::test
