// The meaningful inputs of the statistics windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsStatistics() {
    return {
        // Range: a 0 ends the data; the 15 after it is not counted.
        {"RMC",
         "a value of 0 ends the data",
         {{1, "12"}, {2, "0"}, {3, "15"}},
         {{"Dataout1", "1"}, {"Dataout2", "12.0000"}},
         {{2, "Empty: the values after it are not counted"}}},
        // Range: the mean's interval takes N degrees of freedom (3 for three values).
        {"RMC",
         "Student's t of three values has 3 degrees of freedom",
         {{1, "10"}, {2, "20"}, {3, "30"}},
         {{"Dataout7", "3.1824"}, {"Dataout12", ".102586"}, {"Label0", "0.05"}}},
        // Range: negative values are data, and a negative mean a negative spread.
        {"RMC",
         "a negative mean gives a negative percent of spread",
         {{1, "-10"}, {2, "-20"}, {3, "-30"}},
         {{"Dataout2", "-20.0000"}, {"Dataout6", "-100%"}}},
        // Range: large values are data: a variance of 4e12 shows in full.
        {"RMC",
         "values of about 1e7 show their mean, deviation and variance in full",
         {{1, "1.0e7"}, {2, "1.2e7"}, {3, "1.4e7"}},
         {{"Dataout2", "12000000.0000"}, {"Dataout3", "2000000.000000"}, {"Dataout5", "4000000000000.000000"}}},
        // Range: an alpha of 1 gives no interval and says so; the values, their count
        // and their summary stay on show.
        {"RMC",
         "an alpha of 1 leaves the values and their count on show",
         {{1, "10"}, {2, "20"}, {3, "30"}, {0, "1"}},
         {{"Label1", "10"}, {"Label3", "30"}, {"Dataout1", "3"}, {"Dataout2", "20.0000"}, {"Dataout7", ""}},
         {{0, "Must be below 1"}}},
        {"RMC",
         "the interval comes back under 0.05 after an alpha of 1",
         {{1, "10"}, {2, "20"}, {3, "30"}, {0, "1"}, {0, ".05"}},
         {{"Label1", "10"}, {"Label3", "30"}, {"Dataout1", "3"}, {"Dataout0", "95%"}}},
        // Triangle: a part typed as 0 is one not given; three others still solve.
        {"TRI",
         "a part typed as 0 counts as not given",
         {{4, "3"}, {5, "4"}, {3, "90"}, {1, "0"}},
         {},
         {{1, "Counts as not given"}}},
        // Quadratic: a 0 typed for B is a value, not a blank.
        {"QUAD",
         "a B of 0 is a value",
         {{1, "1"}, {2, "0"}, {3, "-4"}},
         {{"Label6", "ROOTS ARE REAL"}, {"Label7", "X = ( 0 + Sqr ( 16)) / 2 = 2"}}},
        // Quadratic: an A of 0 leaves no quadratic to solve, whatever B and C are.
        {"QUAD",
         "an A of 0 is no quadratic: no roots",
         {{1, "0"}, {2, "2"}, {3, "-4"}},
         {{"Label6", ""}, {"Label7", ""}, {"Label8", ""}},
         {{1, "Must not be 0"}}},
        // Combined speed: 0 as the speed opens the minimum-speed panel.
        {"CSF", "a speed typed as 0 asks for a minimum speed", {{1, "3"}, {2, "0"}}, {{"Label3", ""}}},
    };
}

}  // namespace molvane::test
