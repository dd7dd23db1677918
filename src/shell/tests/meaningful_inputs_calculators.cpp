// The meaningful inputs of the calculators windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsCalculators() {
    return {
        // Lean angle: a value of 0 or below counts as not given, and the two given solve it.
        {"MLA",
         "a turn radius below 0 counts as not given",
         {{1, "30"}, {4, "30"}, {2, "-100"}},
         {{"Dataout3", "48.4113 ft"}, {"Dataout4", ".5773"}}},
        {"MLA",
         "a turn radius typed as 0 is solved",
         {{1, "30"}, {4, "30"}, {2, "0"}},
         {{"Dataout3", "48.4113 ft"}, {"Dataout4", ".5773"}}},
        // Tangent offset: 0 or a length below 0 is not given; the interval and the scene
        // keep their sign.
        {"TOF",
         "a chord below 0 counts as not given",
         {{3, "100"}, {6, "50"}, {7, "10"}, {1, "-100"}, MeaningfulStep::Click("Command1")},
         {{"Label2_6", "50.0000"}, {"Label3_6", "13.3974"}}},
        {"TOF",
         "an interval below 0 walks the tangent back",
         {{3, "25"}, {6, "50"}, {7, "-10"}, MeaningfulStep::Click("Command1")},
         {{"Label2_3", "-20.0000"}, {"Label3_3", "10.0000"}, {"Label2_4", ""}}},
        {"TOF",
         "a scene below 0 shows the scale with its sign",
         {{3, "25"}, {4, "10"}, {5, "-245"}, MeaningfulStep::Click("Command1")},
         {{"Labela13", "1 :-24.5"}}},
        // Weight shift: the superelevation is a bank with its sign.
        {"WST",
         "a superelevation below 0 is a bank falling away from the centre",
         {{2, "60"}, {5, "250"}, {6, ".7"}, {7, "-.05"}},
         {{"Data1_17", "71.9734 f/s"}}},
        // Weight shift: a chord or a middle ordinate of 0 leaves the curve to its radius.
        {"WST",
         "a middle ordinate of 0 takes the radius typed",
         {{2, "60"}, {3, "100"}, {4, "0"}, {5, "250"}, {6, ".7"}, {7, "-.05"}},
         {{"Data1_17", "71.9734 f/s"}}},
        {"WST",
         "a chord of 0 takes the radius typed",
         {{2, "60"}, {3, "0"}, {4, "5"}, {5, "250"}, {6, ".7"}, {7, "-.05"}},
         {{"Data1_17", "71.9734 f/s"}}},
        // Critical speed: the superelevation keeps its sign.
        {"YAW",
         "a superelevation below 0 lowers the speed",
         {{2, "200"}, {3, "20"}, {4, ".7"}, {5, "-.02"}},
         {{"Dataout7", "-.02"}, {"Dataout13", "75.4517 f/s"}}},
        // Drawing pad: an aspect ratio of 0 is a circle, as a blank one is.
        {"PAD", "an aspect ratio typed as 0 draws circles round", {{0, "0"}}, {}},
        // Conversions: any number converts, with its sign.
        {"CNV",
         "a value of 0 converts to 0",
         {MeaningfulStep::Click("Option2_4"), {1, "0"}},
         {{"Option3_2", "0"}, {"Option3_4", "0"}, {"Option3_9", "0"}}},
        {"CNV",
         "a value below 0 converts with its sign",
         {MeaningfulStep::Click("Option2_4"), {1, "-60"}},
         {{"Option3_2", "-88"}, {"Option3_9", "-52.1385"}}},
    };
}

}  // namespace molvane::test
