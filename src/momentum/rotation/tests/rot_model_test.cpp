/*
 * Checks the rotation factor of a vehicle turning between two headings, along with the text table
 * and the case file that belong to it. Case() builds inputs that solve as they stand, and the
 * tests then change single fields. ComputeRotationFactor walks the sweep degree by degree and
 * returns the steps, their total and their average, or no steps and a reason. RotationTableFile
 * lays a result out as text in fixed columns, while WriteRotFile and ReadRotFile have to agree on
 * the order of the values.
 */
#include "momentum/rotation/rot_model.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/settings.h"
#include "momentum/rotation/rot_file.h"
#include "support/settings_presets.h"

namespace molvane::rot {
namespace {

// Gives a vehicle with straight, rolling wheels. The four weights are percentages that must total
// 100, so a test that changes one has to adjust the others or expect a refusal.
RotCase Case(double initial, double final, bool ccw, double rotations = 0) {
    RotCase c;
    Input(c, InitialHeading) = initial;
    Input(c, FinalHeading) = final;
    Input(c, Rotations) = rotations;
    for (int n = 0; n < Wheels; ++n) {
        Input(c, FirstSteer + n) = 0.0;
        Input(c, FirstLockup + n) = 0.0;
        Input(c, FirstWeight + n) = 25.0;
    }
    c.counterClockwise = ccw;
    return c;
}

TEST(RotModel, WorkedQuarterTurn) {
    const RotResult r = ComputeRotationFactor(Case(0, 90, true), test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    // Both end headings count, so 90 degrees make 91 steps, and the average divides by 91.
    EXPECT_EQ(r.steps.size(), 91u);
    EXPECT_DOUBLE_EQ(r.sweep, 90);
    EXPECT_NEAR(r.total, 57.2896, 1e-9);
    // 57.2896 / 91 is .62955, and the average itself is cut to .6295, not just its text.
    EXPECT_NEAR(r.average, .6295, 1e-9);
    const QString file = QString::fromUtf8(RotationTableFile(r, test::FpsWithMphSecondary()));
    EXPECT_TRUE(file.endsWith("Solution:   57.2896 / 91 = .6295\r\n")) << file.right(60).toStdString();
    EXPECT_TRUE(
        file.startsWith("Abs(Sin((ANG+SA(N))))/4 + Abs(Cos(ANG)*F(N)/100*PW(N)/100)|ValA|PW(N)/100|ValB|ValC|"
                        "Total\r\n \r\nMolvane\r\n"));
    // Step 2 (heading 1), wheel 4: every field at its column.
    const QStringList lines = file.split("\r\n");
    const QString wheel4 = lines[2 + 5 + 4];
    EXPECT_EQ(wheel4.left(3), " 2 ");
    // Sin(1 degree) / 4 is .00436, cut to four decimals. With no lockup the cosine part adds
    // nothing.
    EXPECT_EQ(wheel4.mid(6, 6), " .0043");
    EXPECT_EQ(wheel4.mid(14, 5), " +  0");
    EXPECT_EQ(wheel4.mid(39, 4), " .25");

    // Two decimals cut every step: a smaller total.
    Settings two = test::FpsWithMphSecondary();
    two.DecimalPlaces = 2;
    const RotResult r2 = ComputeRotationFactor(Case(0, 90, true), two);
    EXPECT_NEAR(r2.total, 56.85, 0.02);
    EXPECT_NEAR(r2.average, .62, 1e-9);
}

TEST(RotModel, SweepsAcrossTheSeamAndDirections) {
    // The step count is the degrees swept plus one: 350 to 10 is 20 degrees one way and 340 the
    // other. Full rotations add 360 each, so two and a quarter turns make 810 degrees and 811
    // steps.
    struct Sweep {
        double initial, final;
        bool ccw;
        double rotations;
        size_t steps;
        double firstHeadings[3];
    } cases[] = {
        {350, 10, true, 0, 21, {350, 351, 352}}, {350, 10, false, 0, 341, {350, 349, 348}},
        {10, 350, false, 0, 21, {10, 9, 8}},     {30, 30, true, 0, 1, {30, 30, 30}},
        {30, 0, true, 0, 331, {30, 31, 32}},  // a final 0 below the initial heading is 360
        {0, 90, true, 2, 811, {0, 1, 2}},        {0, 90, true, 2.5, 811, {0, 1, 2}},  // 2.5 counts as 2
    };
    for (const Sweep& sw : cases) {
        const RotResult r =
            ComputeRotationFactor(Case(sw.initial, sw.final, sw.ccw, sw.rotations), test::FpsWithMphSecondary());
        ASSERT_TRUE(r.solved()) << sw.initial << " " << sw.final;
        EXPECT_EQ(r.steps.size(), sw.steps) << sw.initial << " " << sw.final << " " << sw.ccw;
        // A sweep may be shorter than the three headings listed, as with 30 to 30, whose last two
        // entries are then never compared.
        for (size_t k = 0; k < 3 && k < r.steps.size(); ++k) EXPECT_EQ(r.steps[k].heading, sw.firstHeadings[k]);
    }
    // A count of rotations below 0 is none a vehicle makes (it showed a rotation of
    // -1710 degrees): no result, and the count says why.
    const RotResult negative = ComputeRotationFactor(Case(0, 90, true, -5), test::FpsWithMphSecondary());
    EXPECT_FALSE(negative.solved());
    ASSERT_EQ(negative.notes.size(), 1u);
    EXPECT_EQ(negative.notes[0].reason, "Must not be below 0");
    // Clockwise from 2 through the seam: 2, 1, 360, 359.
    const RotResult r = ComputeRotationFactor(Case(2, 300, false), test::FpsWithMphSecondary());
    // Going down through the seam, the heading after 1 is given as 360 and not as 0.
    EXPECT_EQ(r.steps[2].heading, 360);
    EXPECT_EQ(r.steps[3].heading, 359);
}

TEST(RotModel, WeightsRotationsAndBadValues) {
    // A total a rounding away from 100 is the whole vehicle.
    RotCase c = Case(0, 90, true);
    const double shares[] = {0.1, 38.6, 27.6, 33.7};
    for (int n = 0; n < Wheels; ++n) Input(c, FirstWeight + n) = shares[n];
    EXPECT_TRUE(ComputeRotationFactor(c, test::FpsWithMphSecondary()).solved());
    // Brings the total to 99, a real shortfall and no longer a matter of rounding.
    Input(c, FirstWeight + 3) = 32.7;
    RotResult r = ComputeRotationFactor(c, test::FpsWithMphSecondary());
    EXPECT_FALSE(r.solved());
    EXPECT_EQ(r.message, WeightTotalMessage());
    EXPECT_TRUE(r.steps.empty());
    // 90 rotations run; 91 are refused, never a wrapped step count.
    EXPECT_TRUE(ComputeRotationFactor(Case(0, 359, true, 90), test::FpsWithMphSecondary()).solved());
    r = ComputeRotationFactor(Case(0, 90, true, 91), test::FpsWithMphSecondary());
    EXPECT_FALSE(r.solved());
    EXPECT_EQ(r.message, TooManyRotationsMessage());
    // Headings far outside a turn would make an immense sweep: refused.
    EXPECT_FALSE(ComputeRotationFactor(Case(0, 1e9, true), test::FpsWithMphSecondary()).solved());
    // Locked wheels at heading 0 reach the cap every step.
    RotCase locked = Case(0, 0, true);
    Input(locked, FinalHeading) = 0.0;
    // At heading 0 the sine part is 0 and the cosine is 1, so each fully locked wheel gives its
    // whole share of .25 and the four together make 1.
    for (int n = 0; n < Wheels; ++n) Input(locked, FirstLockup + n) = 100.0;
    locked.counterClockwise = false;
    Input(locked, InitialHeading) = 0.0;
    r = ComputeRotationFactor(locked, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.steps.size(), 1u);
    EXPECT_DOUBLE_EQ(r.average, 1);
}

TEST(RotModel, FiveDigitStepsPushTheSecondFieldOntoANewLine) {
    // 30 * 360 + 359 degrees make 11160 steps, enough to reach five digits.
    const RotResult r = ComputeRotationFactor(Case(0, 359, true, 30), test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    ASSERT_GE(r.steps.size(), 10000u);
    const QStringList lines = QString::fromUtf8(RotationTableFile(r, test::FpsWithMphSecondary())).split("\r\n");
    // With its spaces the number is seven characters wide and runs past column 6, where the second
    // field begins. That field therefore starts on the next line, after six blanks.
    const int at = lines.indexOf(QStringLiteral(" 10000 "));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines[at + 1].startsWith("      ")) << lines[at + 1].toStdString();
}

TEST(RotFile, RoundTripBlanksZeroWeightsAndShortFiles) {
    RotCase c = Case(350, 10, true);
    // A blank and a 0 must stay apart in the file, so the case carries one of each.
    Input(c, FirstSteer) = Quantity();  // blank
    Input(c, FirstWeight) = 0.0;
    CaseWriter w;
    WriteRotFile(w, c);
    EXPECT_TRUE(w.content().startsWith(" 2000 \r\n 350 ")) << w.content().left(30).toStdString();
    CaseReader r(w.bytes());
    RotCase back;
    ReadRotFile(r, back);
    EXPECT_TRUE(back.counterClockwise);
    EXPECT_TRUE(Input(back, FirstSteer).blank());
    EXPECT_EQ(Input(back, FirstWeight).or0(), 0);  // a weight saved as 0 stays 0
    EXPECT_EQ(Input(back, FinalHeading).or0(), 10);
    // A file that ends early: the rest 0, the weights 25.
    CaseReader shortFile(QByteArray("2000\r\n 30  40"));
    RotCase s;
    ReadRotFile(shortFile, s);
    EXPECT_EQ(Input(s, FinalHeading).or0(), 40);
    EXPECT_EQ(Input(s, Rotations).or0(), 0);
    EXPECT_FALSE(s.counterClockwise);
    for (int n = 0; n < Wheels; ++n) EXPECT_EQ(Input(s, FirstWeight + n).or0(), 25);
}

}  // namespace
}  // namespace molvane::rot
