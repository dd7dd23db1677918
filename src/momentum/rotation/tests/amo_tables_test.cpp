#include "momentum/rotation/amo_tables.h"

#include <gtest/gtest.h>

#include "momentum/rotation/amo_file.h"
#include "momentum/rotation/amo_model.h"

namespace molvane::amo {
namespace {

AmoCase Worked() {
    AmoCase c;
    ResetAmoCase(c);
    c.axle = true;
    const std::pair<int, double> typed[] = {{Length, 15},         {CenterToCg, 1}, {Width, 6},      {Weight1, 3220},
                                            {Wheelbase, 9},       {WeightA, 1400}, {Friction, .7},  {RotationAngle, 90},
                                            {Dcom, 4.5},          {MomentArm, 3},  {Weight2, 3864}, {ApproachAngle, 0},
                                            {DepartureAngle, 30}, {SpeedV4, 20}};
    for (auto [i, v] : typed) Input(c, i) = v;
    return c;
}

// Each row solves a copy of the case: a varied V1 weight enters the computed inertia.
TEST(AmoTables, AVariedWeightChangesAComputedInertia) {
    const Settings s = Settings::imperialDefaults();
    AmoCase c = Worked();
    c.cells[WeightRow] = {3220.0, 6440.0, 3220.0};
    const AmoTable t = BuildAmoTable(c, WeightRow, 0, s);
    ASSERT_TRUE(t.page.usable);
    ASSERT_EQ(t.page.rows.size(), 2u);
    EXPECT_EQ(t.page.rows[0].cells[2], "2166.6666");
    EXPECT_EQ(t.page.rows[1].cells[2], "4333.3333");
    EXPECT_EQ(t.page.rows[0].cells[6], ".0000");  // the nominal row differs by nothing
    EXPECT_EQ(t.headings[7], "DeltaV2  f/s");
}

TEST(AmoTables, RangesOfTheMenu) {
    Settings s = Settings::imperialDefaults();
    AmoCase c = Worked();
    // Minimum above Maximum: upward from the smaller.
    c.cells[FrictionRow] = {10.0, 0.0, 3.0};
    AmoTable t = BuildAmoTable(c, FrictionRow, 0, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.page.rows.size(), 5u);
    EXPECT_EQ(t.page.rows.back().cells[0], "10.0000");
    // 0 to 9 by 3: four rows, no row beyond.
    c.cells[FrictionRow] = {0.0, 9.0, 3.0};
    EXPECT_EQ(BuildAmoTable(c, FrictionRow, 0, s).page.rows.size(), 4u);
    // A tiny interval would make an immense table: refused.
    c.cells[FrictionRow] = {0.0, 1.0, 1e-9};
    EXPECT_FALSE(BuildAmoTable(c, FrictionRow, 0, s).page.usable);
    // The speed row keeps ft/s and shows the primary unit: 33 M/H is 48.4 f/s.
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    c.cells[SpeedRow] = {48.4, 48.4, 1.0};
    t = BuildAmoTable(c, SpeedRow, 0, s);
    ASSERT_EQ(t.page.rows.size(), 1u);
    EXPECT_EQ(t.page.rows[0].cells[0], "33.0000");
}

TEST(AmoTables, UncertaintyWithEveryInputSkippedIsZero) {
    const Settings s = Settings::imperialDefaults();
    const AmoFdGrid g = BuildAmoFdTable(
        Worked(), [](int) { return QString(); }, s);
    ASSERT_TRUE(g.impactSpeed.nominalSolved);
    EXPECT_EQ(g.impactSpeed.uncertainty, 0);
    EXPECT_EQ(g.summary[4], "V2 Uncertainty (+/-) = 0  f/s");
    EXPECT_EQ(g.summary[1], "deltaV2 Nominal = 29.9364  f/s");
}

}  // namespace
}  // namespace molvane::amo
