/*
 * Checks the critical-speed solver, its range tables, the uncertainty grid, the case file and the
 * curve sketch, with no window involved. Two sample cases feed nearly all the tests: one describes
 * the curve by chord and middle ordinate, the other by a radius of 300 ft, and a test copies one
 * and changes the field it is about. Settings are passed into the solver and table builders, so
 * each test chooses its units through a local copy. Expected texts are compared as displayed,
 * which fixes the cutting of decimals as well as the arithmetic.
 */
#include "calculators/yaw/yaw_model.h"

#include <gtest/gtest.h>

#include "calculators/yaw/yaw_file.h"
#include "calculators/yaw/yaw_sketch.h"
#include "calculators/yaw/yaw_tables.h"
#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "support/settings_presets.h"

namespace molvane::yaw {
namespace {

// f/s primary, M/H secondary, ft, four decimals, g 32.2.
Settings Fps(bool metric = false) {
    // Only the units on show change with these settings. The sample cases keep their lengths in
    // feet, so 300 appears as 91.44 when metric is chosen.
    Settings s = Settings::imperialDefaults();
    if (metric) {
        s.set(opt::Imperial, 0);
        s.set(opt::Metric);
    }
    return s;
}

// The radius follows as chord² / (8 x middle ordinate) + middle ordinate / 2, here 40000 / 160 +
// 10 = 260 ft. The track is in feet.
YawCase Chorded() {
    YawCase c;
    c.chord = 200;
    c.middleOrdinate = 20;
    c.mu = 0.7;
    c.superelevation = 0.02;
    c.track = 5;
    return c;
}

YawCase Radius300() {
    YawCase c = Chorded();
    // Both curve inputs must go blank before the radius is set, because a radius beside a chord or
    // middle ordinate is reported as a conflict and not solved.
    c.chord = Quantity();
    c.middleOrdinate = Quantity();
    c.radius = 300;
    return c;
}

// Decimals beyond the setting are cut off, not rounded: a time of 11.2537995 s reads "11.2537". A
// zero before the point is dropped as well, so 0.72 reads ".7200".
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

TEST(YawModel, ChordAndMiddleOrdinateGiveTheRadiusArcAndSpeed) {
    const Settings s = Fps();
    const YawResult r = SolveCriticalSpeed(Chorded(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(Cut(r.radius.or0(), s), "260.0000");
    // Half the track comes off the radius, 260 - 5 / 2. Speed, arc angle and arc length all use
    // this adjusted radius: the angle is 2 x asin(100 / 257.5), and the speed SQR(257.5 x .72 x
    // 32.2) is 77.264998, cut to 77.2649.
    EXPECT_EQ(Cut(r.adjustedRadius.or0(), s), "257.5000");
    EXPECT_EQ(Cut(r.arcAngle.or0(), s), "45.7036");
    EXPECT_EQ(FmtSpeedPrimary(r.speed.or0(), s).text, " 77.2649  f/s");
    EXPECT_EQ(Cut(r.arcLength.or0(), s), "205.4025");
    EXPECT_EQ(Cut(r.time.or0(), s), "2.6584");
    EXPECT_EQ(Cut(r.friction.or0(), s), ".7200");
}

TEST(YawModel, RadiusWithoutChordIsAHalfCircleOfThePathRadius) {
    const Settings s = Fps();
    const YawResult r = SolveCriticalSpeed(Radius300(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(FmtSpeedPrimary(r.speed.or0(), s).text, " 83.0496  f/s");
    EXPECT_EQ(FmtSpeedSecondary(r.speed.or0(), s).text, " 56.6247  M/H");
    EXPECT_DOUBLE_EQ(r.arcAngle.or0(), 180);
    // pi x (300 - 5 / 2), the path the speed is computed on, not pi x (300 - 5).
    EXPECT_EQ(Cut(r.arcLength.or0(), s), "934.6238");
    EXPECT_EQ(Cut(r.time.or0(), s), "11.2537");
    EXPECT_EQ(r.formula[0], "V = SQR((Radius - track / 2) * (f + e) * g)");
    EXPECT_EQ(r.formula[1], "V = SQR((300-5/2)*(.7+(.02))*32.2)");
    EXPECT_EQ(r.formula[2], "83.0496 = SQR((300-2.5)*(.72)*32.2)");
    EXPECT_EQ(r.formula[3], " 83.0496  f/s");
    // The last formula line repeats the speed in the primary unit of the settings, so the same
    // case ends in M/H here and in f/s above.
    EXPECT_EQ(SolveCriticalSpeed(Radius300(), molvane::test::MphWithMphSecondary()).formula[3], " 56.6247  M/H");
}

TEST(YawModel, FormulaShowsTheGravityAndUnitsItComputesWith) {
    // Metric lengths: the numbers are metres, m/s and g in m/s^2.
    YawCase c = Radius300();
    c.superelevation = -0.02;
    const YawResult m = SolveCriticalSpeed(c, Fps(true));
    ASSERT_TRUE(m.solved());
    // Choosing metric lengths alone keeps the gravity of 32.2 ft/s² and converts it: 32.2 x .3048
    // = 9.81456, cut to 9.8145. The negative superelevation shows that its sign stays inside the
    // brackets.
    EXPECT_EQ(m.formula[1], "V = SQR((91.44-1.524/2)*(.7+(-.02))*9.8145)");
    // Metric lengths with a metric speed: g is 9.81 m/s^2.
    Settings kph = Fps(true);
    kph.set(opt::SpeedFps, 0);
    kph.set(opt::SpeedKph);
    // GravityFor derives the value from the chosen units, so it has to be called after the speed
    // options are changed.
    kph.Gravity = GravityFor(kph);
    EXPECT_TRUE(SolveCriticalSpeed(c, kph).formula[1].endsWith(")*9.81)"));
    // Imperial lengths with a metric speed: g in ft/s^2 as used.
    Settings mps = Fps();
    mps.set(opt::SpeedFps, 0);
    mps.set(opt::SpeedMps);
    mps.Gravity = GravityFor(mps);
    // 9.81 m/s² divided by .3048 gives 32.185 ft/s², which differs from the 32.2 of the f/s
    // settings.
    EXPECT_TRUE(SolveCriticalSpeed(c, mps).formula[1].endsWith(")*32.185)"));
}

TEST(YawModel, InputsThatGiveNoCurveOrNoSpeed) {
    const Settings s = Fps();
    struct Row {
        const char* name;
        YawCase c;
        SolveStatus status;
        bool conflict;
    };
    YawCase noMu = Radius300();
    noMu.mu = Quantity();
    YawCase both = Chorded();
    both.radius = 300;
    YawCase chordOnly = Chorded();
    chordOnly.middleOrdinate = Quantity();
    YawCase zeroRadius = Radius300();
    zeroRadius.radius = 0;
    YawCase negative = Radius300();
    negative.radius = -50;
    YawCase wideTrack = Radius300();
    // Half of 600 ft takes the whole radius away, 300 - 300 = 0, so this row stands exactly on the
    // limit: an adjusted radius of 0 already gives no solution.
    wideTrack.track = 600;
    YawCase negativeFriction = Radius300();
    // Mu + e is .7 - .8 = -.1, which would put a negative number under the square root.
    negativeFriction.superelevation = -0.8;
    YawCase shortChord = Chorded();
    shortChord.chord = 10;  // shorter than the middle ordinate
    const Row rows[] = {
        {"no Mu", noMu, SolveStatus::NotEnoughInputs, false},
        {"radius with a chord", both, SolveStatus::NotEnoughInputs, true},
        {"chord alone", chordOnly, SolveStatus::NotEnoughInputs, false},
        {"radius 0", zeroRadius, SolveStatus::NoSolution, false},
        {"negative radius", negative, SolveStatus::NoSolution, false},
        {"track wider than the curve", wideTrack, SolveStatus::NoSolution, false},
        {"Mu + e below 0", negativeFriction, SolveStatus::NoSolution, false},
        {"chord shorter than the middle ordinate", shortChord, SolveStatus::NoSolution, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const YawResult r = SolveCriticalSpeed(row.c, s);
        EXPECT_EQ(r.status, row.status);
        EXPECT_EQ(r.conflict, row.conflict);
        // A refused case leaves no partial answer. Even the radius stays blank when it was typed,
        // so callers can test the outputs for blank, and the notes carry the reason.
        EXPECT_TRUE(r.speed.blank() && r.radius.blank() && r.formula[1].isEmpty());
        EXPECT_FALSE(r.notes.empty());
        EXPECT_EQ(CurveMessage(r), row.conflict ? "Delete Radius or Chord/Middle Ord." : "or");
    }
}

TEST(YawModel, ChordOfTwiceTheMiddleOrdinateIsAHalfCircle) {
    YawCase c = Chorded();
    // This is the limit for a chord: 1600 / 160 + 10 = 20 ft, so the radius equals the middle
    // ordinate. Any shorter chord with the same middle ordinate has no solution.
    c.chord = 40;
    c.track = 0;
    const YawResult r = SolveCriticalSpeed(c, Fps());
    ASSERT_TRUE(r.solved());
    EXPECT_DOUBLE_EQ(r.radius.or0(), 20);
    EXPECT_DOUBLE_EQ(r.arcAngle.or0(), 180);
    EXPECT_TRUE(r.adjustedRadius.blank());  // no track: no adjusted radius
}

TEST(YawTables, RadiusRowsPagesAndUnsolvedRows) {
    const Settings s = Fps();
    YawCase c = Radius300();
    c.cells[RadiusRow] = {100.0, 200.0, 10.0};
    YawTable t = BuildYawTable(c, RadiusRow, 0, false, s);
    ASSERT_TRUE(t.page.usable);
    // Both ends of the range are included: 100 to 200 in steps of 10 gives 11 rows, the last at
    // index 10.
    EXPECT_EQ(t.page.rowCount, 11);
    EXPECT_EQ(t.page.caption, "Page  1 of  1");
    EXPECT_EQ(t.headings,
              (QStringList{"Radius (ft)", "Surface Mu", "Time (S)", "Distance (ft)", "Speed (f/s)", "Speed (M/H)"}));
    EXPECT_EQ(t.page.rows[10].cells[0], "200.0000");
    EXPECT_EQ(t.page.rows[10].cells[1], ".7000");

    // 200 to 350 in steps of 10 makes 16 rows. A page holds 15, so the first ends at 340 and 350
    // stands alone on the second.
    c.cells[RadiusRow] = {200.0, 350.0, 10.0};
    t = BuildYawTable(c, RadiusRow, 1, false, s);
    EXPECT_EQ(t.page.caption, "Page  2 of  2");
    EXPECT_EQ(t.page.rows[0].cells[0], "350.0000");
    // 300 ft in a row gives the main solve's speed.
    t = BuildYawTable(c, RadiusRow, 0, false, s);
    EXPECT_EQ(t.page.rows[10].cells[4], "83.0496");

    // A chord shorter than twice the middle ordinate puts it beyond the radius: "NA".
    YawCase m = Chorded();
    m.cells[ChordRow] = {30.0, 50.0, 10.0};
    t = BuildYawTable(m, ChordRow, 0, false, s);
    EXPECT_EQ(t.headings[1], "Radius (ft)");
    // The row keeps its chord although it can't be solved: 900 / 160 + 10 = 15.625 ft is less than
    // the middle ordinate of 20. The chord of 50 two rows on gives 25.625 ft and is solved.
    EXPECT_EQ(t.page.rows[0].cells[0], "30.0000");
    EXPECT_EQ(t.page.rows[0].cells[4], "NA");
    EXPECT_NE(t.page.rows[2].cells[4], "NA");

    // A step of 0 would never reach the maximum, so the page is reported as unusable.
    m.cells[ChordRow].interval = 0.0;
    EXPECT_FALSE(BuildYawTable(m, ChordRow, 0, false, s).page.usable);
}

TEST(YawTables, AutoFillBaseInTheLengthUnitOnShow) {
    const YawCase c = Radius300();
    EXPECT_EQ(AutoFillBase(RadiusRow, c, Fps()), (std::pair<double, double>{300, 300}));
    EXPECT_NEAR(AutoFillBase(RadiusRow, c, Fps(true)).first, 91.44, 1e-9);
    // A blank input gives a base of 0, not a blank, and AutoFill then writes zeros into that row.
    EXPECT_EQ(AutoFillBase(ChordRow, c, Fps()), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(AutoFillBase(FrictionRow, c, Fps()), (std::pair<double, double>{0.7, 0.7}));
}

TEST(YawTables, FiniteDifferenceOfARadiusCurve) {
    const Settings s = Fps();
    YawCase c = Radius300();
    // The range is 300 ft plus and minus 10 percent, and the friction row below does the same
    // around .7.
    c.cells[RadiusRow] = {270.0, 330.0, 15.0};
    c.cells[FrictionRow] = {0.63, 0.77, 0.035};
    const YawFdGrid g = BuildYawFdTable(
        c, [](int) { return QString(); }, s);
    ASSERT_TRUE(g.fd.complete());
    // The grid is indexed by column first, then row: cell[0][1] is the label of row 1.
    EXPECT_EQ(g.cell[0][1], "High         Radius");
    EXPECT_EQ(g.cell[0][7], "Low          Mid Ord");
    EXPECT_EQ(g.summary[3], "Yaw Speed");
    EXPECT_EQ(g.summary[4], " 83.0496  f/s");
    EXPECT_EQ(g.summary[5], "Y Uncertainty (+/-) =");
    // The chord and middle-ordinate cases are blank and vary nothing.
    EXPECT_EQ(g.cell[4][4], ".0000");
    EXPECT_EQ(g.cell[5][12], ".0000");
    EXPECT_GT(g.fd.uncertainty, 0);
    // Exchanging Minimum and Maximum leaves the uncertainty as it was.
    YawCase swapped = c;
    std::swap(swapped.cells[RadiusRow].minimum, swapped.cells[RadiusRow].maximum);
    EXPECT_DOUBLE_EQ(BuildYawFdTable(
                         swapped, [](int) { return QString(); }, s)
                         .fd.uncertainty,
                     g.fd.uncertainty);
}

TEST(YawTables, AnUnsolvableCaseIsAFailedRowNotAStaleSpeed) {
    YawCase c = Chorded();
    // With the chord of 200 ft, a middle ordinate of 150 gives a radius of 40000 / 1200 + 75 =
    // 108.33 ft, too small for it. The low value of 10 gives 505 ft and is solved.
    c.cells[MidOrdinateRow] = {10.0, 150.0, 1.0};  // 150 ft exceeds the radius it gives
    const YawFdGrid g = BuildYawFdTable(
        c, [](int) { return QString(); }, Fps());
    EXPECT_FALSE(g.fd.complete());
    // Row 6 is the high middle ordinate and row 7 the low one. The failure text replaces the speed
    // in its own row only, the cell after it stays empty, and the grid as a whole counts as
    // incomplete.
    EXPECT_EQ(g.cell[3][6], FdFailedText());
    EXPECT_TRUE(g.cell[4][6].isEmpty());
    EXPECT_NE(g.cell[3][7], FdFailedText());
}

TEST(YawFile, WritesTwentyValuesAndReadsThemBack) {
    YawCase c = Radius300();
    c.cells[RadiusRow] = {270.0, 330.0, 15.0};
    c.cells[ChordRow] = {Quantity(), Quantity(), Quantity()};
    c.rangePercent = 150;  // out of range: reads back as 5
    c.intervalPercent = Quantity();
    CaseWriter w;
    WriteYawFile(w, c);
    const QByteArray bytes = w.bytes();
    EXPECT_TRUE(bytes.startsWith(" 2000 \r\n 300 "));
    // The last value is not followed by a line end.
    EXPECT_FALSE(bytes.endsWith("\n"));
    CaseReader r(bytes);
    YawCase back;
    ReadYawFile(r, back);
    EXPECT_DOUBLE_EQ(back.radius.or0(), 300);
    EXPECT_TRUE(back.chord.blank());
    EXPECT_DOUBLE_EQ(back.track.or0(), 5);
    EXPECT_DOUBLE_EQ(back.cells[RadiusRow].maximum.or0(), 330);
    EXPECT_TRUE(back.cells[ChordRow].minimum.blank());
    EXPECT_DOUBLE_EQ(back.rangePercent.or0(), 5);
    // A blank percentage is replaced by its default on reading, 1 for the interval, while a blank
    // length or table cell above stays blank.
    EXPECT_DOUBLE_EQ(back.intervalPercent.or0(), 1);
}

TEST(YawSketch, TickStepAndBlankRadius) {
    // The argument is the scale in drawing units per foot, 230 / radius in these examples. The
    // step is that scale times a power of ten feet, chosen so that the ticks don't crowd on a
    // large curve.
    EXPECT_DOUBLE_EQ(SketchTickStep(2.3), 23);     // radius 100 ft: a tick is 10 ft
    EXPECT_NEAR(SketchTickStep(0.23), 23, 1e-9);   // radius 1000 ft: 100 ft
    EXPECT_NEAR(SketchTickStep(4.6), 4.6, 1e-12);  // radius 50 ft: 1 ft
    EXPECT_DOUBLE_EQ(SketchTickStep(35), 35);
    EXPECT_EQ(SketchTickStep(0), 0);
    // A scale of 0 or infinity gives a step of 0, which callers must take as no ticks.
    EXPECT_EQ(SketchTickStep(std::numeric_limits<double>::infinity()), 0);

    DrawingRecorder rec(482 * 15, 482 * 15);
    GraphColours palette{};
    DrawCurveSketch(rec, {0, 180, 0}, palette);
    DrawCurveSketch(rec, {-10, 180, 0}, palette);
    // A radius this small is above 0, yet a scale divided by it overflows to infinity, so a test
    // for a positive radius alone would not be enough.
    DrawCurveSketch(rec, {1e-320, 180, 0}, palette);
    EXPECT_TRUE(rec.primitives().empty());
    DrawCurveSketch(rec, {300, 180, 0}, palette);
    EXPECT_FALSE(rec.primitives().empty());
}

}  // namespace
}  // namespace molvane::yaw
