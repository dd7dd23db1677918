// The meaningful inputs of the energy windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsEnergy() {
    return {
        // Conservation of energy: the energy row of a lone V2 is a signed root; with the
        // rear-end preset and V1 = sqrt(600) unit 2 moves back along the line.
        {"COE",
         "a speed solved below 0 is shown with its sign",
         {MeaningfulStep::Click("Check2"),
          {5, "3000"},
          {6, "3000"},
          {7, "24.494897"},
          {8, "X"},
          {9, "20"},
          {10, "20"},
          {11, "0"},
          {12, "0"}},
         {{"Frame3/Dataout3", "-14.1421 f/s"}, {"Frame6/Dataout13", "-14.1421 f/s"}}},
        // Reduced mass: a velocity keeps its sign; only its square enters the energies.
        {"ERM",
         "a closing velocity below 0 is a velocity",
         {{3, "3220"}, {4, "3220"}, {1, "-44"}},
         {{"Dataout1", "-44 f/s"}, {"Dataout1", "48400 ft*lbf"}, {"Dataout6", "31.1126 f/s"}}},
        // Pole: a drag factor typed as exactly "0" makes the translation an energy.
        {"POL",
         "a drag factor typed as 0 asks for an alternate post-impact energy",
         {{1, "3000"}, {5, "0"}, {6, "20"}},
         {{"Dataout8", "20 ft*lbf"}}},
        // "0.0" is an ordinary drag factor of 0: no post-impact energy.
        {"POL",
         "a drag factor typed as 0.0 is a factor of 0",
         {{1, "3000"}, {5, "0.0"}, {6, "20"}},
         {{"Dataout8", "0 ft*lbf"}}},
        // Pole: no front width leaves out Nystrom & Kost and Wood.
        {"POL",
         "a front width of 0 leaves out Nystrom & Kost and Wood",
         {{1, "3000"}, {2, "3000"}, {3, "180"}, {4, "0"}, {7, "30"}, {11, "20"}, {17, "27"}},
         {{"Dataout18", "51.2377 f/s"}, {"Dataout21", ""}, {"Dataout31", ""}}},
        // Motorcycle crush: a weight below 0 is no motorcycle (it turned Limpert-1 into a
        // speed below 0): no speeds, and the weight says why.
        {"MCC",
         "a weight below 0 is refused",
         {{1, "10"}, {2, "5"}, {3, "-400"}},
         {{"Dataout1", ""}, {"Dataout7", ""}},
         {{3, "Must be above 0"}}},
        // Motorcycle crush: an input of 0 counts as not given; every formula waits for
        // all three, Limpert-1 too, which leaves the wheelbase change out.
        {"MCC",
         "a weight of 0 counts as not given",
         {{1, "10"}, {2, "5"}, {3, "0"}},
         {{"Dataout1", ""}},
         {{3, "Counts as not given"}}},
        {"MCC",
         "a wheelbase change of 0 counts as not given",
         {{1, "0"}, {2, "5"}, {3, "400"}},
         {{"Dataout1", ""}, {"Dataout7", ""}},
         {{1, "Counts as not given"}}},
        // So does a value that reads 0 at the four decimals shown (.00004 in).
        {"MCC",
         "a crush that reads 0 at the decimals shown counts as not given",
         {{1, "10"}, {2, ".00004"}, {3, "400"}},
         {{"Dataout1", ""}},
         {{2, "Counts as not given"}}},
        // Kinetic energy: a phase weight below 0 counts as none, as a blank one does; the
        // phase has no energy from its drag factor and distance, and no speed, and the
        // message line says why once the block has moved on to the next phase.
        {"KER",
         "a phase weight below 0 counts as missing",
         {{2, "-3000"}, {3, ".7"}, {4, "100"}, MeaningfulStep::Click("Command1")},
         {{"Dataout1", "0 ft*lbf"}, {"Dataout3", ""}, {"NoteLine", "Weight of phase 1: Counts as not given"}}},
        // Before "Compute" the weight says so itself.
        {"KER",
         "a phase weight below 0 says it counts as not given as it is typed",
         {{2, "-3000"}, {3, ".7"}, {4, "100"}},
         {{"NoteLine", "Weight: Counts as not given"}},
         {{2, "Counts as not given"}}},
        // Stiffness: 0 as the average crush, once the input is left, asks for the crush
        // measurements; "0.0" is a crush of 0, which has no coefficients.
        {"ABG", "an average crush typed as 0 starts the averaging", {{3, "0\r"}}, {{"Label6", "6"}}},
        {"ABG",
         "an average crush typed as 0.0 is a crush of 0",
         {{1, "44"}, {2, "7.333333"}, {4, "3000"}, {5, "60"}, {3, "0.0\r"}},
         {{"Dataout0", ""}},
         {{3, "Must be above 0"}}},
    };
}

}  // namespace molvane::test
