/*
 * Checks the vector case file and the three hand-overs made from a solved case by passing bytes
 * from a writer straight to a reader, with no window and no disk. Cases go out through
 * WriteVecFile and come back through ReadVecFile, which must also cope with the older order, short
 * files and texts that are no numbers. For the hand-overs, a solved result is written for each
 * receiver and read back with that receiver's own reader, so a change of line order or unit on one
 * side alone fails here.
 */
#include "momentum/vector/vector_case_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/vector_file.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/pdof/pdof_file.h"
#include "momentum/pdof/pdof_model.h"
#include "momentum/vector/tests/vector_test_support.h"
#include "momentum/vector/vector_transfer.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

using examples::CaseOf;

// Splitting text that ends in a line break leaves one empty piece after it; that piece is dropped
// so that the size is the number of lines written.
QStringList Lines(const CaseWriter& w) {
    QStringList l = w.content().split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// The case is reset before it is read, so whatever a short file does not reach shows the reset
// state and not something left from before.
VectorCase Read(const QByteArray& bytes) {
    VectorCase c;
    ResetVecCase(c);
    CaseReader r(bytes);
    ReadVecFile(r, c);
    return c;
}

TEST(VecFile, CaseRoundTripsWithBlanksModesAndCells) {
    VectorCase c = CaseOf({{DV1Lng, 20}, {Pdof1, 30}, {Angle3, 20}, {Angle4, -12.5}, {Weight1, 3000}});
    // These cells agree with the percentages set below: 3000 less and plus 10 percent is 2700 and
    // 3300, and 20 percent of 3000 is 600.
    c.cells[W1Row] = {2700.0, 3300.0, 600.0};
    // Only the maximum is given, so a blank has to survive on both sides of a number in the same
    // row.
    c.cells[A2Row] = {Quantity(), 40.0, Quantity()};
    c.mode = InputMode::SpeedV3;
    c.speedV3 = 44.0;
    c.adjustmentAngle = 5.0;
    c.adjustMode = true;
    c.rangePercent = 10.0;
    c.intervalPercent = 20.0;
    CaseWriter w;
    WriteVecFile(w, c);
    const QStringList lines = Lines(w);
    ASSERT_EQ(lines.size(), 48);
    EXPECT_EQ(lines[0].trimmed(), "2011");
    EXPECT_EQ(lines[4].trimmed(), "-99.9999");       // Angle2 left empty
    EXPECT_EQ(lines[1 + 17].trimmed(), "2700");      // input 17: W1's Minimum
    EXPECT_EQ(lines[1 + 37].trimmed(), "600");       // input 37: W1's Interval
    EXPECT_EQ(lines[1 + 19].trimmed(), "-99.9999");  // no input 19

    const VectorCase back = Read(w.bytes());
    for (int i = 0; i < MainInputs; ++i) EXPECT_EQ(back.input(i), c.input(i)) << i;
    // The blank was written as -99.9999; it must come back as no value, not as an angle of that
    // size.
    EXPECT_FALSE(back.input(Angle2).given());
    for (int r = DV1LngRow; r <= W2Row; ++r) {
        EXPECT_EQ(back.cells[size_t(r)].minimum, c.cells[size_t(r)].minimum) << r;
        EXPECT_EQ(back.cells[size_t(r)].maximum, c.cells[size_t(r)].maximum) << r;
        EXPECT_EQ(back.cells[size_t(r)].interval, c.cells[size_t(r)].interval) << r;
    }
    EXPECT_EQ(back.mode, InputMode::SpeedV3);
    EXPECT_EQ(back.speedV3, c.speedV3);
    EXPECT_FALSE(back.speedV1.given());
    EXPECT_EQ(back.adjustmentAngle, c.adjustmentAngle);
    EXPECT_TRUE(back.adjustMode);
    EXPECT_EQ(back.rangePercent.or0(), 10);
    EXPECT_EQ(back.intervalPercent.or0(), 20);
}

TEST(VecFile, OlderOrderAndShortFilesLoadAsFarAsTheyGo) {
    // A first value other than 2011: the next seven go to 0, 3, 1, 4, 2, 6, 5.
    VectorCase c = Read("2000\r\n10\r\n30\r\n5\r\n20\r\n15\r\n2\r\n40\r\n3000\r\n");
    const std::pair<int, double> expected[] = {{DV1Lng, 10}, {Angle2, 30},   {DV1Lat, 5},  {Angle3, 20},
                                               {Pdof1, 15},  {SlipAngle, 2}, {Angle4, 40}, {Weight1, 3000}};
    for (const auto& [i, v] : expected) EXPECT_EQ(c.input(i).or0(), v) << i;
    // The file ends after its eighth value, Weight1, which comes after the seven reordered ones
    // and keeps its own place.
    EXPECT_FALSE(c.input(Weight2).given());
    EXPECT_EQ(c.rangePercent.or0(), 5);  // AutoFill's defaults for a file without them
    EXPECT_EQ(c.intervalPercent.or0(), 1);

    // The linear momentum window's hand-over: inputs 0 to 8 only; the modes stay.
    CaseWriter w;
    momentum::WriteVectorFile(w, {30, 20, {150, 20, 60}, 3000, 3500}, test::FpsWithMphSecondary());
    VectorCase before = CaseOf({});
    before.mode = InputMode::SpeedV1;
    // ReadVecFile is called directly, not through Read, whose reset comes first: the mode set
    // above must still be there afterwards.
    CaseReader r(w.bytes());
    ReadVecFile(r, before);
    // 20 * Cos(30) = 17.3205: the hand-over carries the component along the vehicle, not the
    // delta-V of 20 itself, and to four decimals, as the narrow tolerance shows.
    EXPECT_NEAR(before.input(DV1Lng).or0(), 17.3205, 1e-9);
    EXPECT_FALSE(before.input(DV1Lat).given());
    EXPECT_EQ(before.input(Pdof1).or0(), 30);
    EXPECT_EQ(before.input(Weight2).or0(), 3500);
    EXPECT_FALSE(before.cells[DV1LngRow].minimum.given());
    EXPECT_EQ(before.mode, InputMode::SpeedV1);

    // Texts that are no numbers leave their inputs blank; reading goes on.
    c = Read("2011\r\nabc\r\n.5000\r\n 7 \r\n");
    EXPECT_FALSE(c.input(DV1Lng).given());
    EXPECT_EQ(c.input(DV1Lat).or0(), 0.5);
    EXPECT_EQ(c.input(Pdof1).or0(), 7);
}

TEST(VecTransfer, EachHandOverIsReadByItsReceiversReader) {
    const Settings s = test::FpsWithMphSecondary();
    VectorCase c = CaseOf(
        {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3500}});
    // One result feeds all three writers. V3 is replaced by a round 44 only after the PDOF part,
    // which compares with the solved speeds.
    VectorResult r = SolveVectorMomentum(c, s);
    ASSERT_TRUE(r.v3.given());

    // ">DI Ruzi": 13 lines; A2 - 180 on line 9 with the decimals in force.
    CaseWriter pw;
    WritePdofTransfer(pw, r, s);
    const QStringList pl = Lines(pw);
    ASSERT_EQ(pl.size(), 13);
    // 140 - 180 = -40, written with its trailing zeros.
    EXPECT_EQ(pl[8], "-40.0000");
    EXPECT_EQ(pl[3], "-180.0000");
    CaseReader pr(pw.bytes());
    const pdof::PdofRead p = pdof::ReadPdofFile(pr);
    // The values below are dereferenced, so the test stops here if the read was not complete.
    ASSERT_EQ(p.status, pdof::PdofReadStatus::Complete);
    EXPECT_EQ(p.file.offset, 0);
    EXPECT_TRUE(p.file.omni);
    EXPECT_EQ(*p.file.values[pdof::A2], -40);
    EXPECT_EQ(*p.file.values[pdof::W2], 3500);
    EXPECT_NEAR(*p.file.values[pdof::V1], r.v1.or0(), 1e-9);

    // ">LMO": V3 of 44 ft/s arrives as 30 mph on line 6.
    r.v3 = 44.0;
    CaseWriter lw;
    momentum::WriteTransferFile(lw, LmTransferOf(r, s), s);
    const QStringList ll = Lines(lw);
    EXPECT_EQ(ll[0], "Vectors (EDR-Momentum)");
    EXPECT_EQ(ll[5].trimmed(), "30");
    const momentum::TransferReadResult lm =
        momentum::ReadTransferFile(lw.bytes(), {momentum::TransferSource::HandOver, false});
    ASSERT_TRUE(lm.complete());
    // 44 ft/s * 3600 / 5280 = 30 mph on the line; the reader must turn it back into ft/s.
    EXPECT_NEAR(*lm.v3.value, 44, 1e-9);
    EXPECT_EQ(*lm.a2.value, 140);
    EXPECT_EQ(*lm.w1.value, 3000);

    // ">DLM": the speeds and weights in the receiver's display unit, the angles in their
    // own boxes.
    Settings metric = s;
    // The ft/s choice is switched off before km/h is switched on, so that the two do not stand
    // together.
    metric.set(opt::SpeedFps, 0);
    metric.set(opt::SpeedKph);
    CaseWriter dw;
    dlm::WriteDlmFile(dw, DlmTransferOf(r, metric));
    EXPECT_EQ(Lines(dw).size(), dlm::DlmLineCount);
    CaseReader dr(dw.bytes());
    const dlm::DlmRead d = dlm::ReadDlmFile(dr);
    ASSERT_EQ(d.status, dlm::DlmReadStatus::Complete);
    ASSERT_EQ(d.displayUnit, dlm::DisplayUnit::Kph);
    // The file holds about 48.28 km/h for V3; converting it back must give the 44 ft/s that went
    // in.
    EXPECT_NEAR(dlm::SpeedFromDisplayUnit(*d.values[dlm::box::S3], dlm::DisplayUnit::Kph), 44, 1e-9);
    EXPECT_NEAR(dlm::WeightFromDisplayUnit(*d.values[dlm::box::W1], dlm::DisplayUnit::Kph), 3000, 1e-9);
    EXPECT_EQ(*d.values[dlm::box::A1], 0);
    EXPECT_EQ(*d.values[dlm::box::A2], 140);
    EXPECT_EQ(*d.values[dlm::box::A3], 20);
    EXPECT_EQ(*d.values[dlm::box::V2Y], 0);
}

}  // namespace
}  // namespace molvane::vec
