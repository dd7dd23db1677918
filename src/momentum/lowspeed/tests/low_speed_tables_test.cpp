// The four sensitivity tables: the worked example's cells, the title row, the axes,
// and the cells that cannot be formed.
#include "momentum/lowspeed/low_speed_tables.h"

#include <gtest/gtest.h>

#include "momentum/lowspeed/tests/lsc_test_support.h"
#include "support/settings_presets.h"

namespace molvane::lsc {
namespace {

// Friction .5, dT .1, e 0, W1 = W2 = 3000 lb and dV1 5.805 f/s: Vc is 10 f/s.
LowSpeedCase TableCase() {
    LowSpeedCase c;
    c.friction = .5;
    c.deltaT = .1;
    c.restitution = 0.0;
    c.weight1 = 3000;
    c.weight2 = 3000;
    c.deltaV1 = 5.805;
    return c;
}

const QString& Cell(const CollisionTableView& v, int row, int column) {
    return v.cells[size_t(row - 1)][size_t(column - 1)];
}

TEST(LowSpeedTables, WorkedExampleRowAtOneTenthOfASecond) {
    const LowSpeedCase c = TableCase();
    const LowSpeedResult r = SolveLowSpeedCollision(c, molvane::test::FpsWithFpsSecondary());
    ASSERT_NEAR(r.closingSpeed.or0(), 10, 1e-12);
    const struct {
        CollisionTable table;
        const char *caption, *constant, *atE0, *atE50;
    } cases[] = {
        {CollisionTable::DeltaV1, "Low Speed Collision Table for Delta V1", "Vc = 10  f/s", "5.805", "8.305"},
        {CollisionTable::DeltaV2, "Low Speed Collision Table for Delta V2", "Vc = 10  f/s", "4.195", "6.695"},
        {CollisionTable::ClosingAtDeltaV1, "Low Speed Collision Table for Closure Velocity", "dV1 = 5.805  f/s",
         "10.000", "6.666"},
    };
    for (const auto& k : cases) {
        const CollisionTableView v = BuildCollisionTable(k.table, c, r, molvane::test::FpsWithFpsSecondary());
        EXPECT_EQ(v.caption, k.caption);
        EXPECT_EQ(v.friction, "Friction = .5");
        EXPECT_EQ(v.weight1, "Weight 1 = 3000");
        EXPECT_EQ(v.weight2, "Weight 2 = 3000");
        EXPECT_EQ(v.constant, k.constant);
        EXPECT_EQ(Cell(v, 5, 1), k.atE0) << k.caption;    // row .10, e = 0
        EXPECT_EQ(Cell(v, 5, 11), k.atE50) << k.caption;  // row .10, e = .50
    }
    // Table 4 holds the solved dV2 (4.195 f/s) and returns Vc 10 at the row of the case.
    const CollisionTableView four =
        BuildCollisionTable(CollisionTable::ClosingAtDeltaV2, c, r, molvane::test::FpsWithFpsSecondary());
    EXPECT_EQ(four.constant, "dV2 = 4.195  f/s");
    EXPECT_EQ(Cell(four, 5, 1), "10.000");
}

TEST(LowSpeedTables, AxesAndHeadings) {
    EXPECT_DOUBLE_EQ(TableDeltaT(1), .06);
    EXPECT_DOUBLE_EQ(TableDeltaT(20), .25);
    EXPECT_DOUBLE_EQ(TableRestitution(18), .85);
    EXPECT_EQ(TableRowHeading(5), ".10");
    EXPECT_EQ(TableRowHeading(20), ".25");
    EXPECT_EQ(TableColumnHeading(1), "e = 0");
    EXPECT_EQ(TableColumnHeading(3), ".1");
    EXPECT_EQ(TableColumnHeading(5), ".20");
    EXPECT_EQ(TableColumnHeading(19), "");
    EXPECT_EQ(TableOfCommand(3), CollisionTable::ClosingAtDeltaV1);
    EXPECT_EQ(TableOfCommand(9), CollisionTable::None);
}

// Without friction every row of a column holds the same value; a negative value keeps
// its sign; three decimals whatever the display precision.
TEST(LowSpeedTables, CellsFollowTheFrictionAndKeepThreeDecimals) {
    LowSpeedCase c = TableCase();
    c.friction = 0.0;
    Settings twoDecimals = molvane::test::FpsWithFpsSecondary();
    twoDecimals.DecimalPlaces = 2;
    twoDecimals.CfgOpt[opt::DecimalPlacesInForce] = 2;
    const CollisionTableView v =
        BuildCollisionTable(CollisionTable::DeltaV1, c, SolveLowSpeedCollision(c, twoDecimals), twoDecimals);
    for (int row = 1; row <= TableRows; ++row) EXPECT_EQ(Cell(v, row, 1), Cell(v, 1, 1)) << row;
    EXPECT_EQ(Cell(v, 1, 1), "5.805");

    // dV2 at constant Vc goes below 0 when the impulse outweighs W1 (1 + e) Vc.
    LowSpeedCase strong = TableCase();
    strong.friction = 3;
    const LowSpeedResult r = SolveLowSpeedCollision(strong, molvane::test::FpsWithFpsSecondary());
    const CollisionTableView neg =
        BuildCollisionTable(CollisionTable::DeltaV2, strong, r, molvane::test::FpsWithFpsSecondary());
    EXPECT_TRUE(Cell(neg, 20, 1).startsWith(u'-')) << Cell(neg, 20, 1).toStdString();
    EXPECT_EQ(Cell(neg, 20, 1).section(u'.', 1).size(), 3);
}

// Metric units: cells in the primary unit, weights in the weight unit.
TEST(LowSpeedTables, MetricUnits) {
    const Settings s = test::MetricSettings();
    const LowSpeedCase c = TableCase();
    const CollisionTableView v = BuildCollisionTable(CollisionTable::DeltaV1, c, SolveLowSpeedCollision(c, s), s);
    EXPECT_EQ(v.weight1, "Weight 1 = 1360.8");
    EXPECT_TRUE(v.constant.endsWith("  K/H")) << v.constant.toStdString();
    EXPECT_FALSE(Cell(v, 5, 1).isEmpty());
}

// Tables 1 and 2 need the closing speed of a solve: without one their cells stay
// empty (never a closing speed of an earlier case). Tables 3 and 4 hold the typed
// delta-V (blank counting 0). A divisor of 0 leaves the cell empty.
TEST(LowSpeedTables, CellsThatCannotBeFormedAreEmpty) {
    LowSpeedCase both = TableCase();
    both.deltaV2 = 3.0;
    const LowSpeedResult none = SolveLowSpeedCollision(both, molvane::test::FpsWithFpsSecondary());
    ASSERT_TRUE(none.wrongInputCount());
    const CollisionTableView one =
        BuildCollisionTable(CollisionTable::DeltaV1, both, none, molvane::test::FpsWithFpsSecondary());
    EXPECT_EQ(one.constant, "Vc =");
    EXPECT_EQ(Cell(one, 5, 1), "");
    const CollisionTableView three =
        BuildCollisionTable(CollisionTable::ClosingAtDeltaV1, both, none, molvane::test::FpsWithFpsSecondary());
    EXPECT_EQ(three.constant, "dV1 = 5.805  f/s");
    EXPECT_EQ(Cell(three, 5, 1), "10.000");
    const CollisionTableView four =
        BuildCollisionTable(CollisionTable::ClosingAtDeltaV2, both, none, molvane::test::FpsWithFpsSecondary());
    EXPECT_EQ(four.constant, "dV2 = 3  f/s");

    LowSpeedCase noWeight1 = TableCase();
    noWeight1.weight1 = Quantity();
    const CollisionTableView zero = BuildCollisionTable(
        CollisionTable::ClosingAtDeltaV2, noWeight1,
        SolveLowSpeedCollision(noWeight1, molvane::test::FpsWithFpsSecondary()), molvane::test::FpsWithFpsSecondary());
    for (int row = 1; row <= TableRows; ++row)
        for (int column = 1; column <= TableColumns; ++column) EXPECT_EQ(Cell(zero, row, column), "");
    EXPECT_EQ(
        BuildCollisionTable(CollisionTable::None, TableCase(), none, molvane::test::FpsWithFpsSecondary()).constant,
        "");

    // A delta-V a file held that is finite in f/s but beyond what K/H can hold.
    LowSpeedCase huge = TableCase();
    huge.deltaV2 = 6e306;
    const CollisionTableView kph =
        BuildCollisionTable(CollisionTable::ClosingAtDeltaV2, huge,
                            SolveLowSpeedCollision(huge, test::MetricSettings()), test::MetricSettings());
    EXPECT_EQ(kph.constant, "dV2 =");
}

}  // namespace
}  // namespace molvane::lsc
