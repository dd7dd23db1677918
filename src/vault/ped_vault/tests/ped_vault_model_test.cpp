/*
 * Checks the vault's calculation on plain data, with no window open: a case goes through
 * SolvePedVault, and the result feeds the range hand-over and the author details. The result is a
 * separate value, so a test that changes the case solves again before it looks at speeds or marks.
 * The table builders take the case itself and do their own solving, while the file test sends a
 * case through writer and reader. Display settings are passed into the calls as arguments, which
 * fixes the units that the expected texts rely on.
 */
#include "vault/ped_vault/ped_vault_model.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/settings.h"
#include "statistics/range/range_file.h"
#include "support/settings_presets.h"
#include "vault/ped_vault/ped_vault_details.h"
#include "vault/ped_vault/ped_vault_file.h"
#include "vault/ped_vault/ped_vault_tables.h"

namespace molvane::p2d {
namespace {

using namespace vault;

// Both resets run before the four inputs are set, so that they cannot wipe them. The case is
// returned by value: a test may alter its copy without touching another test. Inputs such as Aws
// and AMu are not set here, so formulas that need them stay without a speed until a test supplies
// them.
PedVaultCase WorkedCase() {
    PedVaultCase c;
    ResetP2dCase(c);
    ResetChoices(c);
    c.input(F) = 0.7;
    c.input(Dt) = 50;
    c.input(Pcg) = 3;
    c.input(Prt) = 1.5;
    return c;
}

TEST(PedVaultModel, FastestAndSlowestSkipExcludedAndFailedAuthors) {
    PedVaultCase c = WorkedCase();
    PedVaultResult r = SolvePedVault(c, test::FpsWithFpsSecondary());
    ASSERT_TRUE(r.solved());
    // Clark without a windshield angle has no speed: it is neither shown as 0 nor the slowest.
    EXPECT_TRUE(r.speeds[Clark].blank());
    EXPECT_FALSE(r.hasSpeed(Clark));
    EXPECT_NE(r.slowest, Clark);
    // Authors count from 1, so element 0 of the speeds belongs to no author.
    for (int a = 1; a <= AuthorCount; ++a)
        if (r.hasSpeed(a)) {
            EXPECT_LE(r.speeds[size_t(a)].or0(), r.speeds[size_t(r.fastest)].or0());
            EXPECT_GE(r.speeds[size_t(a)].or0(), r.speeds[size_t(r.slowest)].or0());
        }
    // The fastest left out: the next one takes the mark; its speed shows 0.
    const int fastest = r.fastest;
    // The old index was copied out first because the next solve replaces r.
    c.excluded[size_t(fastest)] = true;
    r = SolvePedVault(c, test::FpsWithFpsSecondary());
    EXPECT_NE(r.fastest, fastest);
    EXPECT_EQ(r.speeds[size_t(fastest)], Quantity(0.0));
    // The largest speed moves with the mark; the excluded author's former speed must not remain
    // the scale.
    EXPECT_EQ(r.largest, r.speeds[size_t(r.fastest)]);

    // f, Dt or Pcg missing (or reading 0 as shown): nothing is worked out.
    c.input(Pcg) = 0.00001;
    r = SolvePedVault(c, test::FpsWithFpsSecondary());
    EXPECT_FALSE(r.solved());
    // Stops here if the count is wrong, as notes[0] would then be out of range. A note names its
    // input by address within the solved case, so that case has to outlive the result.
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].field, &c.input(Pcg));
}

TEST(PedVaultModel, CriteriaOfTheWizard) {
    // Rows come in contrasts where one value decides. Barzelay differs only in braking; Sturtz's
    // children's pontoon formula is accepted at a throw of 99 and broken at 99.5. Wood at an angle
    // of 0 breaks the wrap variant but not the forward one.
    const struct {
        int author, variant;
        double A, Dt;
        bool braking, broken;
    } cases[] = {
        {Barzelay, 0, 0, 50, true, true},
        {Barzelay, 0, 0, 50, false, false},
        {Nuti, NutiFall, 5, 50, false, true},
        {Wood, WoodNewWrapHigh, 0, 50, false, true},
        {Wood, WoodNewForwardLow, 0, 50, false, false},
        {Wood, WoodOld, 10, 50, false, false},
        {Rich, RichWrap, 0, 50, false, true},
        {Rich, RichForwardProjection, 0, 50, false, false},
        {Sturtz, SturtzPontoonChildren, 10, 99, false, false},
        {Sturtz, SturtzPontoonChildren, 10, 99.5, false, true},
        {Sturtz, SturtzBoxAdults, 0, 60, false, true},
        {Sturtz, SturtzBoxAdults, 5, 50, false, true},
        {Clark, 0, 0, 50, false, true},
        {Limpert, LimpertInput, 10, 50, false, true},
        {Pultar, 0, 10, 50, true, false},
        {Higgins, 0, 0, 50, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.author << " " << c.variant << " " << c.A << " " << c.Dt);
        EXPECT_EQ(BreaksCriteria(c.author, c.variant, c.A, c.Dt, c.braking), c.broken);
    }
    // The same braking breaks Barzelay's criteria in the table above, so only the wizard being off
    // can explain the missing mark.
    PedVaultCase off = WorkedCase();
    off.wizard = false;
    off.braking = true;
    EXPECT_FALSE(SolvePedVault(off, test::FpsWithFpsSecondary()).breaksCriteria[Barzelay]);
}

TEST(PedVaultModel, CaseFileKeepsEveryValueAtFullPrecision) {
    PedVaultCase c = WorkedCase();
    // In feet this is 32.8083989..., which has no short decimal form. The exact comparison after
    // reading fails if the writer drops digits, and the input would then no longer show as 10 m.
    c.input(Dt) = 10 / 0.3048;  // 10 m typed in metres
    // A blank must come back as a blank, not as 0, which would count as a given value.
    c.input(Pv).clear();
    // The order is minimum, maximum, interval.
    c.cells[VariableA] = {20.0, 40.0, 2.0};
    c.rangePercent = 10.0;
    c.intervalPercent = 2.0;
    c.spare[0] = 7.0;
    CaseWriter w;
    WriteP2dFile(w, c);
    const QByteArray text = w.bytes();
    EXPECT_TRUE(text.startsWith(" 2000 \r\n"));
    EXPECT_FALSE(text.endsWith("\r\n"));
    CaseReader r(text);
    PedVaultCase back;
    ResetP2dCase(back);
    ReadP2dFile(r, back);
    EXPECT_EQ(back.input(Dt).or0(), 10 / 0.3048);
    EXPECT_TRUE(back.input(Pv).blank());
    EXPECT_EQ(back.cells[VariableA].maximum, Quantity(40.0));
    EXPECT_EQ(back.rangePercent, Quantity(10.0));
    EXPECT_EQ(back.spare[0], Quantity(7.0));

    // Percentages out of their limits come back as 5 and 1; a short file leaves the rest blank.
    CaseReader shortFile(QByteArray(" 2000 \r\n .5  50"));
    // Values are taken by position, so .5 lands in F and 50 in Dt, and the text ends before Pcg.
    // Changing the order of the inputs in the file would make existing cases read wrongly.
    PedVaultCase partial;
    ResetP2dCase(partial);
    ReadP2dFile(shortFile, partial);
    EXPECT_EQ(partial.input(F), Quantity(0.5));
    EXPECT_EQ(partial.input(Dt), Quantity(50.0));
    EXPECT_TRUE(partial.input(Pcg).blank());
    EXPECT_EQ(partial.rangePercent, Quantity(5.0));
    EXPECT_EQ(partial.intervalPercent, Quantity(1.0));
}

TEST(PedVaultModel, RangeHandOverSendsOnlyTheSpeedsOnShow) {
    PedVaultCase c = WorkedCase();
    // Together with the worked case, these inputs give all twenty formulas a speed, so the count
    // below starts from the full set.
    c.input(Range) = 10;
    c.input(Aws) = 30;
    c.input(Vle) = 2.5, c.input(Dlat) = 2, c.input(Phi) = 90, c.input(Pv) = 5, c.input(Pch) = 3;
    c.input(Pw) = 150, c.input(Vw) = 3000, c.input(AMu) = 0.66, c.input(A) = 10, c.input(Dc) = 5;
    PedVaultResult r = SolvePedVault(c, test::FpsWithFpsSecondary());
    EXPECT_EQ(P2dRangeHandOver(r).count, 20);
    c.excluded[Iptm] = c.excluded[Rich] = true;
    r = SolvePedVault(c, test::FpsWithFpsSecondary());
    const rmc::RangeHandOver h = P2dRangeHandOver(r);
    EXPECT_EQ(h.count, 18);
    // Left-out authors leave no gap: 20 less 2 gives 18 packed entries. The values are the speeds
    // as shown, not the full-precision ones.
    ASSERT_EQ(h.values.size(), 18u);
    EXPECT_EQ(h.values[0], r.shownPrimary[Barzelay]);
    EXPECT_EQ(h.values[2], r.shownPrimary[Nuti]);
    EXPECT_EQ(h.description, "Ped Vault Speed");
    // A formula without a speed is not sent.
    c.input(Aws) = 0;
    // The two exclusions still hold, and Clark loses its speed without the windshield angle: 18 -
    // 1 = 17.
    EXPECT_EQ(P2dRangeHandOver(SolvePedVault(c, test::FpsWithFpsSecondary())).count, 17);
}

TEST(PedVaultModel, UncertaintyGridOfTheWorkedDifferences) {
    // Differences of 2 and -1.5 for f, 3 and -2.9 for Dt, nothing for Pcg and A.
    FdResult fd;
    // The result is filled by hand, so the grid's layout and texts are tested apart from the
    // solver.
    fd.nominalSolved = true;
    fd.nominal = 40;
    const double d[4][2] = {{2, -1.5}, {3, -2.9}, {0, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        FdInputSummary in;
        in.highSquare = d[i][0] * d[i][0];
        in.lowSquare = d[i][1] * d[i][1];
        in.average = (in.highSquare + in.lowSquare) / 2;
        fd.inputs.push_back(in);
        fd.sum += in.average;
    }
    fd.uncertainty = std::sqrt(fd.sum);
    const P2dFdGrid g = P2dFdGridOf(
        fd, Searle, [](int) { return QString(); }, test::FpsWithFpsSecondary());
    // The first index is the column and the second the row, the reverse of TablePanel's cell. For
    // f, (4 + 2.25) / 2 = 3.125; for Dt, (9 + 8.41) / 2 = 8.705.
    EXPECT_EQ(g.cell[2][11], " 3.125  (f/s)^2");
    EXPECT_EQ(g.cell[2][12], " 8.705  (f/s)^2");
    EXPECT_EQ(g.cell[5][13], " 11.83  (f/s)^2");
    // The root of 11.83 is 3.43947..., cut to four decimals; rounding would give 3.4395.
    EXPECT_EQ(g.cell[5][15], " 3.4394  f/s");
    EXPECT_EQ(g.summary[6], " 3.4394  f/s");
    EXPECT_EQ(g.title, "Finite Difference Analysis - Searle");
}

TEST(PedVaultModel, UncertaintyOfAFailingRowIsNoSpeed) {
    PedVaultCase c = WorkedCase();
    c.cells[VariableF] = {0.0, 0.8, 0.1};  // f of 0 has no IPTM speed
    const P2dFdGrid g = BuildP2dFdTable(
        c, Iptm, [](int) { return QString(); }, test::FpsWithFpsSecondary());
    // A single failed row is enough to withhold the whole uncertainty, rather than work it out
    // from the rows that remain.
    EXPECT_EQ(g.fd.failedRows, 1);
    EXPECT_EQ(g.cell[3][2], FdFailedText());
    EXPECT_EQ(g.summary[6], "N/A");
    EXPECT_EQ(g.cell[3][1].isEmpty(), false);
}

TEST(PedVaultModel, IterationTableShowsWhatTheRowRestsOn) {
    PedVaultCase c = WorkedCase();
    c.variant[Collins] = CollinsMu08;
    c.cells[VariableF] = {0.5, 0.7, 0.1};
    P2dIterationTable t = BuildP2dIterationTable(c, Collins, VariableF, 0, test::FpsWithFpsSecondary());
    ASSERT_TRUE(t.page.usable);
    // Both ends are included: .5, .6 and .7.
    ASSERT_EQ(t.page.rows.size(), 3u);
    for (const TableRowResult& row : t.page.rows) {
        EXPECT_EQ(row.cells[0], ".8000");  // the fixed friction in the friction column
        EXPECT_EQ(row.cells[3], "N/A");    // no launch angle in Collins' formula
        // The variant fixes the friction at .8, so stepping f leaves the speed unchanged from row
        // to row.
        EXPECT_EQ(row.cells[4], t.page.rows[0].cells[4]);
    }
    EXPECT_EQ(t.title, "Friction (f) - Collins");
    EXPECT_EQ(t.page.minimumText, " .5");  // a plain number keeps its sign blank
    // A length or an angle reads as the results do, without a blank before it.
    c.cells[VariableDt] = {40.0, 60.0, 10.0};
    t = BuildP2dIterationTable(c, Barzelay, VariableDt, 0, test::FpsWithFpsSecondary());
    EXPECT_EQ(t.page.minimumText, "40  ft");
    EXPECT_EQ(t.page.intervalText, "10  ft");
    // Angles from 60 to 120: the rows of 90 degrees and more are empty.
    c.cells[VariableA] = {60.0, 120.0, 10.0};
    t = BuildP2dIterationTable(c, Schmidt, VariableA, 0, test::FpsWithFpsSecondary());
    ASSERT_EQ(t.page.rows.size(), 7u);
    EXPECT_EQ(t.page.maximumText, "120  degrees");  // it read " 120  degrees"
    // Rows run 60, 70, 80 and so on, so index 2 is 80 degrees, the last angle with a speed, and
    // index 3 is 90.
    EXPECT_FALSE(t.page.rows[2].cells[4].isEmpty());
    for (size_t i = 3; i < 7; ++i) EXPECT_TRUE(t.page.rows[i].cells[4].isEmpty()) << i;
}

TEST(PedVaultModel, DetailsShowTheFormulaUsed) {
    PedVaultCase c = WorkedCase();
    c.variant[Galli] = GalliHood025;
    const PedVaultResult r = SolvePedVault(c, test::FpsWithFpsSecondary());
    const AuthorDetails g = BuildAuthorDetails(Galli, c, r, test::FpsWithFpsSecondary());
    // Lines are indexed from 1, matching the window's Label4.
    EXPECT_TRUE(g.lines[12].text.endsWith("B = 4 * PRT + CP"));
    EXPECT_TRUE(g.lines[7].text.startsWith("CFH: f (Pedestrian/Hood)  .25"));
    EXPECT_TRUE(g.lines[1].darkRed && g.lines[1].bold);
    const AuthorDetails b = BuildAuthorDetails(Barzelay, c, r, test::FpsWithFpsSecondary());
    EXPECT_EQ(b.lines[3].text, "Dt:  Throw Distance:  50");
    EXPECT_FALSE(b.lines[1].bold);
    // A blank correction is worked with as 1, and the panel says so.
    const AuthorDetails e = BuildAuthorDetails(Eubanks, c, r, test::FpsWithFpsSecondary());
    EXPECT_EQ(e.lines[4].text, "Cf2mu: Correction factor for mu (Pedestrian):  1");
    // The case sets no AMu; the .7 shown equals its f.
    EXPECT_EQ(e.lines[5].text, "mu: (Pedestrian):  .7");
    // Rich's variant by the angle shown while the wizard is off.
    c.wizard = false;
    EXPECT_EQ(RichVariantForAngle(c, test::FpsWithFpsSecondary()), RichForwardProjection);
    c.input(A) = 15;
    c.variant[Rich] = RichForwardProjection;
    // At 15 degrees forward projection no longer fits and gives way to the corrected wrap. A wrap
    // variant already chosen, as below, is kept.
    EXPECT_EQ(RichVariantForAngle(c, test::FpsWithFpsSecondary()), RichWrapCorrected);
    c.variant[Rich] = RichWrap;
    EXPECT_EQ(RichVariantForAngle(c, test::FpsWithFpsSecondary()), RichWrap);
}

}  // namespace
}  // namespace molvane::p2d
