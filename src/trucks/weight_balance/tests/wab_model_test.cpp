/*
 * Runs ComputeWeightBalance on cases built in code, checks the results against fixed figures and
 * formulas, then writes a case to file text and reads it back. The computing tests start from one
 * shared tractor, and the inputs they add or blank decide which option applies or which division
 * fails. The file test goes through CaseWriter and CaseReader in memory, with no window and no
 * file on disk.
 */
#include "trucks/weight_balance/wab_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/case_file.h"
#include "trucks/weight_balance/wab_file.h"

namespace molvane::wab {
namespace {

// Four decimals, cut, as the window shows them.
double Cut4(double v) { return std::trunc(v * 10000) / 10000; }

// Gives no trailer weight and no weighing, so by itself this case applies no option; the tests add
// those.
WabCase Tractor() {
    WabCase c;
    c.inputs[TractorWeight] = 15000.0;
    c.inputs[SteerToTractorCg] = 50.0;
    c.inputs[SteerToFifthWheel] = 160.0;
    c.inputs[SteerToDriveAxle] = 170.0;
    c.inputs[KingpinToTrailerAxle] = 420.0;
    return c;
}

TEST(WeightBalance, OptionOne) {
    WabCase c = Tractor();
    c.inputs[TrailerWeight] = 12000.0;
    c.inputs[CargoWeight] = 30000.0;
    c.inputs[KingpinToTrailerCg] = 220.0;
    c.inputs[KingpinToCargoCg] = 200.0;
    const WabResult r = ComputeWeightBalance(c);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.option, WabOption::Option1);
    // Trailer and load put 12000 * 220 / 420 + 30000 * 200 / 420 = 20571.43 lb on the trailer axle
    // and leave 21428.57 on the kingpin. The drive axle takes 160 / 170 of that, 20168.07, plus 50
    // / 170 of the tractor, 4411.76; the steer axle keeps the rest.
    EXPECT_EQ(Cut4(r.steerAxle.or0()), 11848.7394);
    EXPECT_EQ(Cut4(r.driveAxle.or0()), 24579.8319);
    EXPECT_EQ(Cut4(r.trailerAxle.or0()), 20571.4285);
    EXPECT_NEAR(r.axleTotal.or0(), 57000, 1e-9);
    EXPECT_EQ(Cut4(r.kingpinToTrailerLoadCg.or0()), 205.7142);
    EXPECT_EQ(Cut4(r.steerToCombinedCg.or0()), 282.6315);
    EXPECT_EQ(r.steerToTrailerAxle, 580);
    EXPECT_EQ(r.componentACaption, "Trailer:");
    EXPECT_EQ(r.componentBCaption, "Load:");
    EXPECT_EQ(r.componentTotal.or0(), 57000);
}

TEST(WeightBalance, TractorAloneAndFailures) {
    WabCase c = Tractor();
    WabResult r = ComputeWeightBalance(c);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.option, WabOption::None);
    EXPECT_DOUBLE_EQ(r.driveAxle.or0(), 50 * 15000.0 / 170);
    EXPECT_DOUBLE_EQ(r.steerAxle.or0(), 15000 - 50 * 15000.0 / 170);
    EXPECT_EQ(r.trailerAxle.or0(), 0);
    EXPECT_DOUBLE_EQ(r.steerToCombinedCg.or0(), 50);
    EXPECT_EQ(r.componentACaption, "Kingpin:");
    EXPECT_EQ(r.componentBCaption, "Trailer Axle:");
    EXPECT_EQ(r.kingpinToTrailerLoadCg.or0(), 0);
    // Everything blank: nothing to compute yet. The tractor without "Steer Axle-DA":
    // the division by it fails, and says so.
    EXPECT_EQ(ComputeWeightBalance(WabCase{}).status, SolveStatus::NotEnoughInputs);
    WabCase noWheelbase = Tractor();
    noWheelbase.inputs[SteerToDriveAxle] = Quantity();
    r = ComputeWeightBalance(noWheelbase);
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    ASSERT_EQ(r.notes.size(), 1u);
    // The note points into the case that was passed in, so that case must outlive the result.
    EXPECT_EQ(r.notes[0].field, &noWheelbase.inputs[SteerToDriveAxle]);
    // A trailer-axle weight alone applies no option: no stale trailer values.
    c.inputs[MeasuredTrailerAxleWeight] = 9000.0;
    r = ComputeWeightBalance(c);
    EXPECT_EQ(r.option, WabOption::None);
    EXPECT_EQ(r.trailerAxle.or0(), 0);
    EXPECT_EQ(r.kingpinTotal, 0);
    // Option 1 with a zero kingpin-to-axle span fails.
    c = Tractor();
    // A blank reads as 0 yet passes the rule that refuses a typed 0, so the failure comes from the
    // division inside Option 1.
    c.inputs[KingpinToTrailerAxle] = Quantity();
    c.inputs[TrailerWeight] = 12000.0;
    EXPECT_EQ(ComputeWeightBalance(c).status, SolveStatus::NoSolution);
}

TEST(WeightBalance, OptionsTwoAAndTwoB) {
    WabCase c = Tractor();
    c.inputs[MeasuredKingpinWeight] = 20000.0;
    c.inputs[MeasuredTrailerAxleWeight] = 30000.0;
    c.inputs[TrailerWeight] = 12000.0;  // Option 1 inputs beside 2A: 2A applies
    c.inputs[KingpinToTrailerCg] = 220.0;
    WabResult r = ComputeWeightBalance(c);
    EXPECT_EQ(r.option, WabOption::Option2A);
    EXPECT_EQ(r.trailerAxle.or0(), 30000);
    EXPECT_DOUBLE_EQ(r.kingpinToTrailerLoadCg.or0(), 420 * 30000.0 / 50000);
    // The separate trailer CG is cleared outside Option 1, though 220 was given.
    EXPECT_EQ(r.kingpinToTrailerCg, 0);
    EXPECT_EQ(r.componentACaption, "Trailer:");

    // 2B beside 2A: 2B stands, and the measured kingpin weight is counted nowhere.
    c = Tractor();
    c.inputs[MeasuredKingpinWeight] = 20000.0;
    c.inputs[MeasuredTrailerAxleWeight] = 30000.0;
    c.inputs[LandingGearWeight] = 20000.0;
    c.inputs[KingpinToLandingGear] = 40.0;
    r = ComputeWeightBalance(c);
    EXPECT_EQ(r.option, WabOption::Option2B);
    // The axle's 30000 of 50000 lb acts 380 in behind the landing gear: 40 + 380 * 0.6 = 268 in.
    // The trailer axle then carries 50000 * 268 / 420 = 31904.76 lb.
    const double W = 50000, cg = 40 + (420 - 40) * 30000 / W;
    EXPECT_DOUBLE_EQ(r.kingpinToTrailerLoadCg.or0(), cg);
    EXPECT_NEAR(r.trailerAxle.or0(), W * cg / 420, 1e-9);
    EXPECT_EQ(r.componentACaption, "LG Weight:");
    EXPECT_EQ(r.componentTotal.or0(), 15000 + 30000 + 20000);
    EXPECT_NEAR(r.axleTotal.or0(), r.componentTotal.or0(), 1e-9);
}

TEST(WeightBalanceFile, RoundTripsByteForByte) {
    WabCase c = Tractor();
    c.inputs[CargoWeight] = 30000.5;
    CaseWriter w;
    WriteWabFile(w, c);
    const QByteArray bytes = w.bytes();
    // The fifth value is input 10, which follows input 4 in FileOrder; it is blank here, so the
    // blank marker is written.
    EXPECT_TRUE(bytes.startsWith(" 2000 \r\n 15000         50            160           170          -99.9999"));
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    WabCase back;
    CaseReader r(bytes);
    ASSERT_TRUE(ReadWabFile(r, back));
    EXPECT_EQ(back.inputs, c.inputs);
    CaseWriter again;
    WriteWabFile(again, back);
    EXPECT_EQ(again.bytes(), bytes);
    // Cut short: the values before the cut are read.
    WabCase part;
    // Each input is stored as soon as it is read, so 15000 and 50 stay when the third value turns
    // out to be no number.
    CaseReader cut(QByteArray(" 2000 \r\n 15000  50  x"));
    EXPECT_FALSE(ReadWabFile(cut, part));
    EXPECT_EQ(part.inputs[SteerToTractorCg].or0(), 50);
}

}  // namespace
}  // namespace molvane::wab
