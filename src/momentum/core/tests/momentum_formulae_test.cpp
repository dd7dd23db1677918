/*
 * Checks the worked-formula panels as exact text, so spacing, brackets and hyphen counts all
 * matter. A panel has two columns, F1 and F2, read by slot number. In the plane case slots 1 to 3
 * give the formula in symbols, 4 to 6 the same with numbers put in, and 7 to 9 the products worked
 * out. The solved speeds are part of the input, and Settings decides the units and decimals they
 * are shown in.
 */
#include "momentum/core/momentum_formulae.h"

#include <gtest/gtest.h>

#include "core/settings.h"

namespace molvane::momentum {
namespace {

QString Hyphens(int n) { return QString(n, QLatin1Char('-')); }

PlaneFormulaInput PlaneFormulaExample() {
    PlaneFormulaInput in;
    in.v3 = 40;
    in.v4 = 30;
    in.w1 = 3000;
    in.w2 = 4000;
    in.a3 = 30;
    in.a4 = 60;
    // The formula uses the direction of travel, 270 - 180 = 90, which is why the tests expect
    // sin(90) and cos(90).
    in.solverApproachAngle2 = 270;
    // Both speeds follow from the other fields: V2 = (60000 + 103923.0484) / 4000 and V1 =
    // (103923.0484 + 60000 - 0) / 3000.
    in.v1 = 54.64101615137755;
    in.v2 = 40.98076211353316;
    return in;
}

TEST(MomentumFormulaeTest, PlaneCase) {
    const Settings s = Settings::imperialDefaults();
    const FormulaPanel p = PlaneFormulae(PlaneFormulaExample(), s);
    EXPECT_EQ(p.F1[1], "V3*W1*sin(A3) + V4*W2*sin(A4)");
    EXPECT_EQ(p.F1[2], "V2 = " + Hyphens(77));
    EXPECT_EQ(p.F1[3], "W2*sin(A2)");
    EXPECT_EQ(p.F1[4], "[40*3000*sin(30)] + [30*4000*sin(60)]");
    EXPECT_EQ(p.F1[5], p.F1[2]);
    EXPECT_EQ(p.F1[6], "[4000*sin(90)]");
    EXPECT_EQ(p.F1[7], "[60000] + [103923.0484]");
    EXPECT_EQ(p.F1[8], "40.9807 = " + Hyphens(69));
    EXPECT_EQ(p.F1[9], "[4000]");
    EXPECT_EQ(p.F2[1], "V3*W1*cos(A3) + V4*W2*cos(A4) - V2*W2*cos(A2)");
    EXPECT_EQ(p.F2[2], "V1 = " + Hyphens(77));
    EXPECT_EQ(p.F2[3], "W1");
    EXPECT_EQ(p.F2[4], "[40*3000*cos(30)] + [30*4000*cos(60)]");
    // The V1 numerator has a third term, which continues in slot 0 because slot 5 is not next in
    // use for it.
    EXPECT_EQ(p.F2[0], "- [40.9807*4000*cos(90)]");
    EXPECT_EQ(p.F2[6], "3000");
    EXPECT_EQ(p.F2[7], "[103923.0484] + [60000] - [0]");
    EXPECT_EQ(p.F2[8], "54.641 = " + Hyphens(70));
    EXPECT_EQ(p.F2[9], "3000");
    EXPECT_EQ(p.F1[8].size(), 79);

    // A known V2: the V2 column only says so.
    PlaneFormulaInput known = PlaneFormulaExample();
    // Only the flag changes and v2 keeps its value, so the V1 column, which still subtracts the V2
    // term, must come out the same.
    known.knownV2 = true;
    const FormulaPanel k = PlaneFormulae(known, s);
    EXPECT_EQ(k.F1[2], "OVERRIDE");
    EXPECT_EQ(k.F1[5], "OVERRIDE");
    EXPECT_EQ(k.F1[8], "40.9807 = OVERRIDE");
    EXPECT_EQ(k.F1[1], "");
    EXPECT_EQ(k.F1[4], "");
    EXPECT_EQ(k.F2[7], p.F2[7]);
}

TEST(MomentumFormulaeTest, UnitsAndPrecisionOfTheNumbers) {
    // Metric speed and weight: the numbers lines show km/h and kg; values below 1
    // lose their leading zero.
    Settings s = Settings::imperialDefaults();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedKph);
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    s.DecimalPlaces = 2;
    PlaneFormulaInput in = PlaneFormulaExample();
    in.v3 = 0.5;  // .54864 km/h
    const FormulaPanel p = PlaneFormulae(in, s);
    // Speeds are cut, not rounded: 30 ft/s is 32.9184 km/h and shows as 32.91. The weights fit a
    // factor of 0.4536 kg per lb, since 3000 * 0.4536 = 1360.8.
    EXPECT_EQ(p.F1[4], "[.54*1360.8*sin(30)] + [32.91*1814.4*sin(60)]") << qPrintable(p.F1[4]);
    EXPECT_EQ(FormulaNumber(-0.25, s), "-.25");
    EXPECT_EQ(FormulaNumber(0, s), "0");
    EXPECT_EQ(FormulaNumber(2.999, s), "2.99");

    // The result rule of 23.81965 at four places: 79 characters.
    const Settings four = Settings::imperialDefaults();
    EXPECT_EQ(FormulaRule(FormulaNumber(23.81965, four) + " = ", 79), "23.8196 = " + Hyphens(69));
    // Text already wider than the rule comes back whole, without hyphens.
    EXPECT_EQ(FormulaRule("longer than the rule", 5), "longer than the rule");
}

TEST(MomentumFormulaeTest, CommonVelocityAndNotices) {
    const Settings s = Settings::imperialDefaults();
    // The last value is the common speed: (30 * 3000 + 40 * 1000) / 4000 = 32.5.
    const FormulaPanel p = CommonVelocityFormulae({30, 40, 3000, 1000, 32.5}, s);
    EXPECT_EQ(p.F1[1], "[V5(1) * W3] + [V5(2) * W4]");
    EXPECT_EQ(p.F2[1], p.F1[1]);
    EXPECT_EQ(p.F1[3], "[W3 + W4]");
    EXPECT_EQ(p.F2[3], "[(W3 + W4)]");
    EXPECT_EQ(p.F1[4], "[30 * 3000] + [40 * 1000]");
    // F2[4] carries the notice in this panel, so the numbers line stands in slot 0 instead.
    EXPECT_EQ(p.F2[0], p.F1[4]);
    EXPECT_EQ(p.F1[6], "[3000 + 1000]");
    EXPECT_EQ(p.F1[7], "[90000] + [40000]");
    EXPECT_EQ(p.F1[8], "32.5 = " + Hyphens(72));
    EXPECT_EQ(p.F2[2], "V2 = " + Hyphens(77));
    EXPECT_EQ(p.F1[9], "[4000]");
    EXPECT_EQ(p.F2[4], EbsNotice);

    EXPECT_EQ(FragmentedFormulae().F2[4], "Expandable Algotithm - Unavailable on Fragmented Vehicles");
    EXPECT_EQ(EbsFormulae().F2[4], "Iteration Algorithm - Unavailable for Inline Collisions using EBS");
    EXPECT_EQ(EbsFormulae().F1[1], "");
}

TEST(MomentumFormulaeTest, InlineVPrimeCase) {
    Settings s = Settings::imperialDefaults();
    InlineFormulaInput in;
    // The inputs agree with each other at e = 0: 20 * 6000 / 3000 = 40 closing, 40 * 3000 / 6000 +
    // 10 = 30 for V1, and |30 - 40| = 10 for V2.
    in.closingSpeed = 40;
    in.commonSpeed = 10;
    in.deltaV1 = 20;
    in.w1 = in.w2 = 3000;
    in.v1 = 30;
    in.v2 = 10;
    in.hasDeltaV1 = true;
    FormulaPanel p = InlineFormulae(in, s);
    EXPECT_EQ(p.F1[1], "Vclose = DeltaV1 * (W1 + W2) / (W2 * (1 + e))");
    EXPECT_EQ(p.F1[3], "Vclose = 20 * (3000 + 3000) / (3000 * (1 + 0))");
    EXPECT_EQ(p.F1[4], "V1 = Vclose * W2 / (W1 + W2) + V'common");
    EXPECT_EQ(p.F1[6], "V1 = 40 * 3000 / (3000 + 3000) + 10");
    EXPECT_EQ(p.F1[7], "Vclose = 40");
    EXPECT_EQ(p.F2[0], "V2 = V1 - Vclose");
    EXPECT_EQ(p.F2[6], "V2 = Abs(30 - 40)");
    EXPECT_EQ(p.F2[7], "V1 = 30");
    EXPECT_EQ(p.F2[9], "V2 = 10");

    // From the energy; the weights stay in lb whatever the weight unit.
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    in.hasDeltaV1 = false;
    in.hasEnergy = true;
    in.energy = 20000;
    // Square root of 2 * 32.2 * 20000 * 6000 / 9000000, about 29.30301; cut to four places it
    // loses its trailing zero and reads 29.303.
    in.closingSpeed = 29.30301;
    p = InlineFormulae(in, s);
    EXPECT_EQ(p.F1[1], "V1 = Sqr(2 * g * Edamage * (W1 + W2) / (W1 * W2))");
    EXPECT_EQ(p.F1[3], "V1 = Sqr(2 * 32.2 * 20000 * (3000 + 3000) / (3000 * 3000))");
    EXPECT_EQ(p.F1[7], "Vclose = 29.303");
    // Neither caption: the two lines stay empty.
    in.hasEnergy = false;
    EXPECT_EQ(InlineFormulae(in, s).F1[1], "");
}

TEST(MomentumFormulaeTest, PanelTexts) {
    const Settings s = Settings::imperialDefaults();
    EXPECT_EQ(PdofText(-12.345678, true, s), "-12.3456  degrees*");
    EXPECT_EQ(PdofText(0, false, s), " 0  degrees");
    struct Case {
        double e;
        const char* text;
    };
    // Values outside 0 to 1 read N/A, but 1.00004 still passes as 1, the same as it reads when cut
    // to four places.
    const Case cases[] = {{0.5, " .5"}, {1, " 1"}, {1.00004, " 1"}, {1.2, "N/A"}, {-0.1, "N/A"}, {0, " 0"}};
    for (const Case& c : cases) EXPECT_EQ(RestitutionText(c.e, s), c.text) << c.e;
}

}  // namespace
}  // namespace molvane::momentum
