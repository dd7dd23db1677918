// The formula panel: which blocks stand in symbols, the lines with the numbers put in
// for the worked examples, and g as the gravity the solve used.
#include "momentum/lowspeed/low_speed_formulae.h"

#include <gtest/gtest.h>

#include "momentum/lowspeed/tests/lsc_test_support.h"
#include "support/settings_presets.h"

namespace molvane::lsc {
namespace {

using test::WorkedCase;

// Checks the formula panel built from a solved or unsolved case. Each test runs a worked case
// through SolveLowSpeedCollision and hands the result to FormulaPanelFor with the same settings,
// so the lines quote the units and gravity of that solve. A solve from one delta-V uses two
// blocks, first the closing speed and then the other delta-V, and these carry numbers while the
// rest stay symbolic. The strings are compared character by character, so spacing and number
// format count as part of the result.
size_t Block(FormulaBlock b) { return size_t(b); }

TEST(LowSpeedFormulae, LinesOfTheFormulaeUsedWithTheirNumbers) {
    const struct {
        // Typed in M/H, while the lines show f/s: 6 * 5280 / 3600 = 8.8.
        std::optional<double> dV1, dV2;
        FormulaBlock closing, other;
        // The fourth decimal is cut, not rounded: (57200 - 2898) / 3600 = 15.08388... shows as
        // 15.0838, and 9.30066... as 9.3006.
        const char *closingFormula, *closingNumbers, *otherFormula, *otherNumbers;
    } cases[] = {
        {6, std::nullopt, FormulaBlock::ClosingFromDeltaV1, FormulaBlock::DeltaV2FromClosing,
         "Vc = (dV1 * (W1 + W2) - g * Sum (Fext) * W2 * dT) / (W2 * (1 + e))",
         "15.0838 = (8.8*(3500+3000)-32.2 * Sum(.25)*3000*.12) / (3000*(1+.2))",
         "dV2 = (W1 * (1 + e) * Vc - g * Sum (Fext) * W2 * dT) / (W1 + W2)",
         "9.3006 = (3500*(1+.2)*15.0838-32.2*Sum(.25)*3000*.12) / (3500+3000)"},
        {std::nullopt, 6, FormulaBlock::ClosingFromDeltaV2, FormulaBlock::DeltaV1FromClosing,
         "Vc = (dV2 * (W1 + W2) + g * Sum (Fext) * W2 * dT) / (W1 * (1 + e))",
         "14.309 = (8.8*(3500+3000)+32.2 * Sum(.25)*3000*.12) / (3500*(1+.2))",
         "dV1 = (W2 * (1 + e) * Vc + g * Sum (Fext) * W2 * dT) / (W1 + W2)",
         "8.3708 = (3000*(1+.2)*14.309+32.2*Sum(.25)*3000*.12) / (3500+3000)"},
    };
    for (const auto& c : cases) {
        const LowSpeedCase k = WorkedCase(c.dV1, c.dV2);
        const FormulaPanel p = FormulaPanelFor(k, SolveLowSpeedCollision(k, molvane::test::MphWithFpsSecondary()),
                                               molvane::test::MphWithFpsSecondary());
        for (int b = 0; b < FormulaBlocks; ++b) {
            // The block index is the enum value itself, so the loop reaches every block and also
            // catches one filled in by mistake.
            const bool used = FormulaBlock(b) == c.closing || FormulaBlock(b) == c.other;
            EXPECT_EQ(p.symbolic[size_t(b)], !used) << b;
            if (!used) {
                EXPECT_TRUE(p.formula[size_t(b)].isEmpty() && p.numbers[size_t(b)].isEmpty()) << b;
            }
        }
        EXPECT_EQ(p.formula[Block(c.closing)], c.closingFormula);
        EXPECT_EQ(p.numbers[Block(c.closing)], c.closingNumbers);
        EXPECT_EQ(p.formula[Block(c.other)], c.otherFormula);
        EXPECT_EQ(p.numbers[Block(c.other)], c.otherNumbers);
    }
}

// A case that was not solved shows every formula in symbols and no numbers.
TEST(LowSpeedFormulae, UnsolvedCaseShowsTheFormulaeInSymbols) {
    // Two given delta-Vs and none at all are both a wrong count, so neither case has a result to
    // put into the lines.
    for (const LowSpeedCase& k : {WorkedCase(6, 6), WorkedCase(std::nullopt, std::nullopt)}) {
        const FormulaPanel p = FormulaPanelFor(k, SolveLowSpeedCollision(k, molvane::test::MphWithFpsSecondary()),
                                               molvane::test::MphWithFpsSecondary());
        for (int b = 0; b < FormulaBlocks; ++b) {
            EXPECT_TRUE(p.symbolic[size_t(b)]);
            EXPECT_TRUE(p.numbers[size_t(b)].isEmpty());
        }
    }
    EXPECT_EQ(SymbolicFormulaOf(FormulaBlock::DeltaV2FromClosing).numerator,
              "W1 * (1 + e) * Vc - g * Sum (Fext) * W2 * dT");
    // As long as the numerator above, which has 44 characters.
    EXPECT_EQ(FormulaBar().size(), 44);
}

// g in the numbers lines is the gravity the solve used, in the length unit the speeds
// of the lines are shown in, whatever the length setting says.
TEST(LowSpeedFormulae, GravityIsShownAsUsed) {
    // Only the length options change here; the speeds stay in M/H and f/s, so g must stay 32.2.
    Settings mphMetricLengths = molvane::test::MphWithFpsSecondary();
    mphMetricLengths.set(opt::Imperial, 0);
    mphMetricLengths.set(opt::Metric);
    const struct {
        const char* what;
        Settings settings;
        // The secondary speed unit picks the length unit of g: 32.2 * 0.3048 = 9.81456 is cut to
        // 9.8145, and 9.81 / 0.3048 gives 32.185.
        const char* g;
    } cases[] = {
        {"M/H, f/s", molvane::test::MphWithFpsSecondary(), "32.2"},
        {"M/H, f/s, metric lengths", mphMetricLengths, "32.2"},
        {"K/H, m/s", test::MetricSettings(), "9.81"},
        {"M/H, m/s", test::LscSettings(opt::SpeedMph, opt::Speed2Mps), "9.8145"},
        {"K/H, f/s", test::LscSettings(opt::SpeedKph, opt::Speed2Fps), "32.185"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GravityText(c.settings), c.g) << c.what;
        const LowSpeedCase k = WorkedCase(6, std::nullopt);
        const FormulaPanel p = FormulaPanelFor(k, SolveLowSpeedCollision(k, c.settings), c.settings);
        // The text on both sides of g pins the whole number, so 9.81 cannot match inside 9.8145.
        EXPECT_TRUE(p.numbers[Block(FormulaBlock::ClosingFromDeltaV1)].contains(QStringLiteral(")-") + c.g + " * Sum("))
            << c.what;
    }
}

}  // namespace
}  // namespace molvane::lsc
