#include "timedistance/deceleration/deceleration_table_rows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"

namespace molvane::tdd {
namespace {

TEST(DecelerationTableRows, TimeTableRows) {
    TableRowContext k;
    k.iterationVariable = "T";
    TableRowResults res;
    TableRow first{0, 0, .7, 0, 1.5, 60, 0};
    ASSERT_TRUE(SolveTableRow(first, k, res));
    EXPECT_EQ(first.T, 0);
    EXPECT_EQ(first.Vf, 60);
    k.rowNumber = 2;
    TableRow row{0, 0, .7, 0, 2, 60, 0};
    ASSERT_TRUE(SolveTableRow(row, k, res));
    EXPECT_NEAR(row.Vf, 14.92, 1e-9);
    EXPECT_NEAR(row.D, 74.92, 1e-9);
    EXPECT_NEAR(res.StopDistance, 3600 / (2 * 32.2 * .7), 1e-9);
}

TEST(DecelerationTableRows, SwerveSignFollowsTheMainSolver) {
    TableRowContext k;
    k.testGrade = 0.1;  // the level factor (about .6035) lies below Mu, so the
                        // full-braking stop R (about 92.6 ft) passes the Mu stop (79.86 ft)
    TableRowResults res;
    TableRow row{85, 0, .7, 0, 1, 60, 0};
    ASSERT_TRUE(SolveTableRow(row, k, res));
    EXPECT_GT(res.StopDistanceFull, 85);
    EXPECT_LT(res.SwerveDistance, 0);  // the sign of (Mu stop - L), not of (R - L)
    row = {70, 0, .7, 0, 1, 60, 0};
    ASSERT_TRUE(SolveTableRow(row, k, res));
    EXPECT_GT(res.SwerveDistance, 0);
}

TEST(DecelerationTableRows, ZeroFactorFailsWithoutInfiniteValues) {
    TableRowContext k;
    k.braking = 0;
    TableRowResults res;
    TableRow row{0, 0, .7, 0, 0, 60, 14};
    EXPECT_FALSE(SolveTableRow(row, k, res));
    EXPECT_TRUE(std::isfinite(row.T));
}

TEST(DecelerationTableRows, FdResults) {
    Settings s = Settings::imperialDefaults();
    s.Gravity = 32.2;
    FdGiven given;
    given.initial = given.time = given.timePositive = true;
    FdWorkingSet w{.7, 60, 0, 0, 2, 1, 1, 0};
    ASSERT_TRUE(SolveFdResult(w, given, s));
    EXPECT_NEAR(w.Result, 74.92 + 60, 1e-9);  // plus the reaction distance
    w = {.7, 60, 0, 0, 2, 0, 4, 0};
    ASSERT_TRUE(SolveFdResult(w, given, s));
    EXPECT_NEAR(w.Result, 14.92, 1e-9);
    // Stop before the distance: the longer root.
    FdGiven g2;
    g2.initial = g2.distance = g2.distancePositive = true;
    w = {.7, 60, 0, 100, 0, 0, 2, 0};
    ASSERT_TRUE(SolveFdResult(w, g2, s));
    const double gf = 32.2 * .7;
    EXPECT_NEAR(w.Result, (60 + std::sqrt(std::abs(3600 - 2 * gf * 100))) / gf, 1e-9);
    // Over-determined choice 3 is refused and leaves the result alone.
    FdGiven all;
    all.distance = all.time = all.final_ = true;
    w = {.7, 60, 10, 50, 1, 0, 3, 42};
    EXPECT_FALSE(SolveFdResult(w, all, s));
    EXPECT_EQ(w.Result, 42);
}

}  // namespace
}  // namespace molvane::tdd
