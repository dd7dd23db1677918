/*
 * Checks the speed calculation, its case file and its tables without opening a window. Apart from
 * the list of cases that do not solve, the tests start from Worked(), change a few inputs and
 * compare results, often as displayed text, so the settings from Mph() decide the expected units.
 * A case holds its radius in inches and its speed in feet per second whatever the settings
 * display. The file tests send a case through Written() and ReadRpmFile and compare what comes
 * back.
 */
#include "calculators/rpm_speed/rpm_model.h"

#include <gtest/gtest.h>

#include "calculators/common/tests/calculator_test_support.h"
#include "calculators/rpm_speed/rpm_file.h"
#include "calculators/rpm_speed/rpm_tables.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::rpm {
namespace {

Settings Mph(bool metric = false) {
    const Settings s = molvane::test::MphWithFpsSecondary();
    return metric ? molvane::test::WithMetricLengths(s) : s;
}

// Leaves the target speed blank, so SolveRpm works from engine speed to road speed: 2000 / 3.08 =
// 649.35 wheel turns a minute, times 26 * Pi / 12 = 6.8068 ft a turn, over 60, is 73.6664 ft/s or
// 50.2271 M/H.
RpmCase Worked() {
    RpmCase c;
    c.engineRpm = 2000;
    c.transmission = 1;
    c.differential = 3.08;
    c.tireRadius = 13;
    return c;
}

TEST(RpmModel, SpeedFromEngineSpeedWithItsFormulae) {
    const RpmResult r = SolveRpm(Worked(), Mph());
    ASSERT_TRUE(r.solved());
    EXPECT_FALSE(r.fromTarget);
    EXPECT_EQ(r.formula[0], "V = (RPM / (TGR * DGR) * T(radius) * 2 * Pi /12) / 60");
    EXPECT_EQ(r.formula[1], "V = (2000/(1*3.08)*13*2*Pi/12)/60");
    EXPECT_EQ(r.formula[2], "73.6664 = (2000/(3.08)*26*Pi/12)/60");
    EXPECT_EQ(r.formula[3], " 50.2271  M/H");
    EXPECT_EQ(FmtSpeedPrimary(r.speed.or0(), Mph()).text, " 50.2271  M/H");
}

TEST(RpmModel, EngineSpeedForATargetSpeed) {
    RpmCase c = Worked();
    c.engineRpm = Quantity();
    double target = 50;
    // Converts in place from the displayed unit to the one the case holds: 50 M/H becomes 73.3333
    // ft/s, the figure the formulae below show.
    InSpeed(target, Mph());
    c.targetSpeed = target;
    const RpmResult r = SolveRpm(c, Mph());
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.fromTarget);
    EXPECT_EQ(r.formula[0], "RPM = (Velocity * TGR * DGR * 60 * 12 / (Radius * 2 * Pi)");
    EXPECT_EQ(r.formula[1], "RPM = (73.3333 * 1 * 3.08 * 60 * 12) / (13 * 2 * Pi)");
    EXPECT_EQ(r.formula[2], " 1990.9548 = (73.3333 * 3.08 * 720) / (26 * Pi)");
    EXPECT_EQ(r.formula[3], "RPM = 1990.9548");
    EXPECT_DOUBLE_EQ(r.engineRpm.or0(), 1990.9548);
    // The engine speed is cut, not rounded, to four decimals (1990.95488 becomes 1990.9548), so
    // the speed it yields is a hair under 50 and shows as 49.9999.
    EXPECT_EQ(FmtSpeedPrimary(r.speed.or0(), Mph()).text, " 49.9999  M/H");

    // The same with metric lengths and the radius typed as 33.02 cm.
    const RpmResult m = SolveRpm(c, Mph(true));
    // The case itself is unchanged; only the displayed figures differ. 73.3333 ft/s reads as
    // 22.352 m/s, 13 in as 33.02 cm, and 100 cm to the metre replaces 12 in to the foot, so the
    // engine speed must come out the same.
    EXPECT_EQ(m.formula[1], "RPM = (22.352 * 1 * 3.08 * 60 * 100) / (33.02 * 2 * Pi)");
    EXPECT_DOUBLE_EQ(m.engineRpm.or0(), 1990.9548);
}

TEST(RpmModel, TireRadiusFromTheTireSize) {
    RpmCase c = Worked();
    c.tireWidth = 255;
    c.aspectRatio = 60;
    c.rimDiameter = 15;
    const RpmResult r = SolveRpm(c, Mph());
    // The height is the width times the aspect ratio: 255 mm * 60 % = 153 mm, or 6.0236 in. Half
    // the 15 in rim added to it gives the alternate radius, 7.5 + 6.0236 = 13.5236 in.
    EXPECT_EQ(FmtLengthIn(r.tireHeight.or0(), Mph()).text, " 6.0236  in");
    EXPECT_EQ(FmtLengthIn(r.alternateRadius.or0(), Mph()).text, " 13.5236  in");
    EXPECT_EQ(FmtLengthIn(r.tireHeight.or0(), Mph(true)).text, " 15.3  cm");
    EXPECT_EQ(FmtLengthIn(r.alternateRadius.or0(), Mph(true)).text, " 34.35  cm");
    EXPECT_TRUE(r.alternateSpeed.given());
}

// An engine speed of 0 without a target counts as an input still to come, while a zero ratio or
// radius, or a negative value, has no solution. In the overflow row the quotient cannot be held as
// a finite number, which must be reported rather than shown.
TEST(RpmModel, CasesThatDoNotSolveShowNothing) {
    const struct {
        const char* name;
        double rpm, tgr, dgr, radius;
        bool target;
        SolveStatus status;
    } cases[] = {
        {"transmission 0", 2000, 0, 3.08, 13, false, SolveStatus::NoSolution},
        {"engine speed 0", 0, 1, 3.08, 13, false, SolveStatus::NotEnoughInputs},
        {"radius 0, speed direction", 2000, 1, 3.08, 0, false, SolveStatus::NoSolution},
        {"radius below 0", 2000, 1, 3.08, -13, false, SolveStatus::NoSolution},
        {"engine speed below 0", -2000, 1, 3.08, 13, false, SolveStatus::NoSolution},
        {"ratio below 0", 2000, 1, -3.08, 13, false, SolveStatus::NoSolution},
        {"radius 0, target direction", 0, 1, 3.08, 0, true, SolveStatus::NoSolution},
        {"transmission 0, target direction", 0, 0, 3.08, 13, true, SolveStatus::NoSolution},
        {"overflow", 1e308, 1e-300, 1e-300, 13, false, SolveStatus::NoSolution},
    };
    for (const auto& k : cases) {
        RpmCase c;
        c.engineRpm = k.rpm;
        c.transmission = k.tgr;
        c.differential = k.dgr;
        c.tireRadius = k.radius;
        // Giving a target is what switches the direction. The value is already in ft/s, so it does
        // not go through InSpeed.
        if (k.target) c.targetSpeed = 73.3333;
        const RpmResult r = SolveRpm(c, Mph());
        EXPECT_EQ(r.status, k.status) << k.name;
        EXPECT_TRUE(r.speed.blank()) << k.name;
        EXPECT_TRUE(r.formula[0].isEmpty()) << k.name;
    }
}

QByteArray Written(const RpmCase& c) {
    CaseWriter w;
    WriteRpmFile(w, c);
    return w.bytes();
}

// Writing, reading and writing again must give the same bytes, so reopening and saving a file
// alters nothing in it.
TEST(RpmFile, RoundTripIsByteIdenticalAtFullPrecision) {
    RpmCase c = Worked();
    c.engineRpm = 2000.123456789;
    c.spare = 7;
    c.cells[RpmRow] = {1900, 2100, 20};
    c.tireWidth = 255;
    c.aspectRatio = 60;
    c.rimDiameter = 15;
    // Both percentages must be within bounds here: the reader replaces others with defaults, and
    // the second writing would then differ from the first.
    c.rangePercent = 5;
    c.intervalPercent = 1;
    const QByteArray first = Written(c);
    EXPECT_TRUE(first.startsWith(" 2000 \r\n 2000.12345678"));
    EXPECT_FALSE(first.endsWith("\n"));
    CaseReader r(first);
    RpmCase back;
    ReadRpmFile(r, back);
    EXPECT_DOUBLE_EQ(back.engineRpm.or0(), 2000.123456789);  // not cut to the decimals
    EXPECT_TRUE(back.targetSpeed.blank());
    // Unlike the blank target speed, a cell this test never set comes back as a given 0.
    EXPECT_EQ(back.cells[TransmissionRow].minimum.or0(), 0);
    EXPECT_TRUE(back.cells[TransmissionRow].minimum.given());
    EXPECT_EQ(back.spare, 7);
    EXPECT_EQ(Written(back), first);
}

// Each percentage is judged by itself: a range of 0 is kept although the interval of 250 beside it
// falls back to 1. The limits 100 and 200 are still accepted, and blanks become 5 and 1.
TEST(RpmFile, RangeAndIntervalOutOfBoundsReloadAsDefaults) {
    const struct {
        Quantity range, interval;
        double range2, interval2;
    } cases[] = {{150, 1, 5, 1}, {Quantity(), Quantity(), 5, 1}, {0, 250, 0, 1}, {100, 200, 100, 200}};
    for (const auto& k : cases) {
        RpmCase c = Worked();
        c.rangePercent = k.range;
        c.intervalPercent = k.interval;
        CaseReader r(Written(c));
        RpmCase back;
        ReadRpmFile(r, back);
        EXPECT_EQ(back.rangePercent.or0(), k.range2);
        EXPECT_EQ(back.intervalPercent.or0(), k.interval2);
    }
    // A short file leaves what it lacks blank.
    CaseReader r(QByteArray(" 2000 \r\n 2000  1 "));
    RpmCase back;
    ReadRpmFile(r, back);
    EXPECT_EQ(back.engineRpm.or0(), 2000);
    EXPECT_TRUE(back.differential.blank());
}

TEST(RpmTables, IterationRowsAndPages) {
    RpmCase c = Worked();
    // The step does not divide the span: 1000 to 2000 by 100 makes eleven rows, and the maximum,
    // 2050, is added as the twelfth.
    c.cells[RpmRow] = {1000, 2050, 100};
    RpmTable t = BuildRpmTable(c, RpmRow, 0, false, Mph());
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.page.rowCount, 12);
    EXPECT_EQ(t.page.rows.back().cells[0], "2050.0000");
    EXPECT_EQ(t.variableHeading, "Engine RPM");
    EXPECT_EQ(t.headings[4], "Speed (M/H)");
    c.cells[RpmRow] = {1000, 2000, 0};
    EXPECT_FALSE(BuildRpmTable(c, RpmRow, 0, false, Mph()).page.usable);
    // Varying the transmission ratio keeps the engine speed in the first column.
    c.cells[TransmissionRow] = {1, 2, .5};
    // The engine speed cells still hold the step of 0 that was refused above; only the cells of
    // the varied row decide whether a table is usable.
    t = BuildRpmTable(c, TransmissionRow, 0, false, Mph());
    EXPECT_EQ(t.page.rowCount, 3);
    EXPECT_EQ(t.page.rows[0].cells[0], "2000.0000");
    // A ratio of 0 in a row says the row has no speed.
    c.cells[TransmissionRow] = {0, 1, 1};
    t = BuildRpmTable(c, TransmissionRow, 0, false, Mph());
    EXPECT_FALSE(t.page.rows[0].solved);
    EXPECT_TRUE(t.page.rows[1].solved);
    EXPECT_EQ(BuildRpmTable(c, RadiusRow, 0, false, Mph(true)).variableHeading, "Tire Radius (cm)");
}

TEST(RpmTables, FiniteDifferenceOfTheFourInputs) {
    RpmCase c = Worked();
    // With the other three inputs blank, only the engine speed contributes to the uncertainty.
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.cells[RpmRow] = {1900, 2100, 20};
    const auto text = [](int) { return QString(); };
    RpmFdGrid g = BuildRpmFdTable(c, text, Mph());
    // Speed is proportional to the engine speed: equal and opposite differences.
    const FdRow* hi = g.fd.row(0, true);
    const FdRow* lo = g.fd.row(0, false);
    // Stops the test before a missing row is dereferenced.
    ASSERT_TRUE(hi && lo);
    EXPECT_NEAR(hi->difference, -lo->difference, 1e-9);
    // The uncertainty is the square root of the summed squares, so a single contributing input
    // leaves just the size of its own difference.
    EXPECT_NEAR(g.fd.uncertainty, std::abs(hi->difference), 1e-9);
    EXPECT_EQ(g.cell[0][1], "High         Engine RPM");
    EXPECT_EQ(g.cell[0][2], "Low          Engine RPM");
    EXPECT_EQ(g.summary[3], "Speed");
    EXPECT_EQ(g.summary[4], " 50.2271  M/H");
    // All cells empty: every difference and the uncertainty are 0.
    RpmCase empty = Worked();
    for (MenuCells& m : empty.cells) m = {Quantity(), Quantity(), Quantity()};
    g = BuildRpmFdTable(empty, text, Mph());
    EXPECT_EQ(g.fd.uncertainty, 0);
    // Cells are indexed by column, then row; this is the uncertainty's place in the grid.
    EXPECT_EQ(g.cell[5][16], ".0000");
}

}  // namespace
}  // namespace molvane::rpm
