#include "core/auto_cycler.h"

#include <gtest/gtest.h>

#include <set>

using namespace molvane;

TEST(AutoCycler, StepsToTheNextQualifyingOptionAndWraps) {
    const std::set<int> withData{2, 4};
    auto has = [&](int o) { return withData.count(o) > 0; };
    EXPECT_EQ(NextCycleOption(0, 5, has), 2);  // below 1 starts at 1: 2 is tried first
    EXPECT_EQ(NextCycleOption(2, 5, has), 4);
    EXPECT_EQ(NextCycleOption(4, 5, has), 2);  // after 5 comes 1
    EXPECT_EQ(NextCycleOption(9, 5, has), 2);
    // The only option with data is found again after a whole cycle.
    EXPECT_EQ(NextCycleOption(3, 5, [](int o) { return o == 3; }), 3);
}

TEST(AutoCycler, StopsAfterOneCycleWhenNothingQualifies) {
    int asked = 0;
    EXPECT_EQ(NextCycleOption(3, 5,
                              [&](int) {
                                  ++asked;
                                  return false;
                              }),
              0);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(NextCycleOption(1, 0, [](int) { return true; }), 0);
}

// The rules read the values the cells' rows keep: a cell whose text holds no number
// ("12,5", "12e") keeps none, as an empty one, and counts as 0.
TEST(AutoCycler, QualificationRules) {
    const Quantity none;
    EXPECT_TRUE(AnyCellNonZero({none, 0.0, 5.0}));
    EXPECT_FALSE(AnyCellNonZero({none, 0.0, 0.0}));
    EXPECT_TRUE(AllCellsNumbersAnyNonZero({0.0, 10.0, 1.0}));
    EXPECT_FALSE(AllCellsNumbersAnyNonZero({none, 10.0, 1.0}));  // an empty cell passes the row over
    EXPECT_FALSE(AllCellsNumbersAnyNonZero({0.0, 0.0, 0.0}));
    EXPECT_TRUE(NotVaried(0.0, 0.0));
    EXPECT_TRUE(NotVaried(none, 5.0));
    EXPECT_FALSE(NotVaried(1.0, 0.0));
    EXPECT_TRUE(BothReadZero(none, none));
    EXPECT_FALSE(BothReadZero(none, 5.0));
}
