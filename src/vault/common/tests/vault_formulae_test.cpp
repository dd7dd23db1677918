/*
 * Checks the speeds, failures and printed formula lines of a set of vault formulae, each chosen by
 * an author number and a variant number. The tests build one set of inputs, change the fields a
 * case needs, and pass it with gravity to ComputeAuthorSpeed. They then read the status before the
 * speed, because a failed formula reports a speed of 0. Expected values are either worked numbers
 * or relations put together again from the result, so a wrong step shows up as a broken balance.
 * The last test feeds the same inputs and results to AuthorFormulaLines and compares the text.
 */
#include "vault/common/vault_formulae.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vault/common/vault_formula_lines.h"

namespace molvane::vault {
namespace {

constexpr double G = 32.2;

// Sets only the inputs that the worked cases share; a test that needs an angle, a range or a
// vehicle size adds it to its own copy.
VaultInputs Base() {
    VaultInputs in;
    in.f = 0.7;
    in.Dt = 50;
    in.Pcg = 3;
    in.PRT = 1.5;
    return in;
}

struct Case {
    const char* name;
    int author, variant;
    double expected;  // ft/s, to four decimals
};

TEST(VaultFormulae, WorkedSpeedsOfTheAuthors) {
    // Barzelay can be followed by hand: the root of 58 + 24 * 50 is 35.468, less 7.6 gives 27.868
    // mph, and the factor 22 / 15 turns that into 40.8735 ft/s.
    const Case cases[] = {
        {"Barzelay", Barzelay, 0, 40.8735},
        {"Appel wrap", Appel, AppelWrap, 50.2519},
        {"Wood new wrap high", Wood, WoodNewWrapHigh, 48.7432},
        {"Collins with the input f", Collins, CollinsInput, 38.7488},
        {"Fall and slide", FallAndSlide, 0, 38.7333},
        {"Rich forward projection", Rich, RichForwardProjection, 38.7333},
        {"Sturtz pontoon children", Sturtz, SturtzPontoonChildren, 50.5433},
        {"Higgins", Higgins, 0, 24.4854},
        {"Stcherbatcheff with the input f", Stcherbatcheff, StcherbatcheffInput, 43.0776},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AuthorSpeed r = ComputeAuthorSpeed(c.author, c.variant, Base(), G);
        ASSERT_TRUE(r.solved());
        // The tolerance is half a unit of the fourth decimal, as close as the table's own rounding
        // allows.
        EXPECT_NEAR(r.speed, c.expected, 5e-5);
    }
}

// The relation is V = sqrt(Range * g / (2 sin Aws cos Aws)). With a range of 10 and 30 degrees
// that is sqrt(322 / 0.8660) = 19.2825. At 0 degrees the sine makes the divisor 0, which has to
// come back as a failure and not as an infinite speed.
TEST(VaultFormulae, ClarkTakesTheRootOfTheRangeRelation) {
    VaultInputs in;
    in.Range = 10;
    in.Aws = 30;
    const AuthorSpeed r = ComputeAuthorSpeed(Clark, 0, in, G);
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.speed, 19.2825, 5e-5);
    EXPECT_EQ(r.uses, (std::array<bool, 4>{false, false, false, false}));
    // A windshield angle of 0 has no speed.
    in.Aws = 0;
    EXPECT_EQ(ComputeAuthorSpeed(Clark, 0, in, G).status, AuthorStatus::Failed);
}

TEST(VaultFormulae, RichGivesItsSlideDistanceAndRestsOnTheRelations) {
    const AuthorSpeed forward = ComputeAuthorSpeed(Rich, RichForwardProjection, Base(), G);
    ASSERT_TRUE(forward.slideDistance);
    // Despite its name, slideDistance holds the part of Dt covered in flight. A drop of 3 ft takes
    // sqrt(6 / 32.2) = 0.4317 s, and 38.7333 ft/s over that time covers 16.72 ft; the other 33.28
    // ft are slid.
    EXPECT_NEAR(*forward.slideDistance, 16.7198, 5e-5);
    EXPECT_FALSE(forward.uses[VariableA]);

    VaultInputs in = Base();
    in.A = 15;
    in.Cf2mu = 1.3;
    const AuthorSpeed wrap = ComputeAuthorSpeed(Rich, RichWrapCorrected, in, G);
    ASSERT_TRUE(wrap.solved() && wrap.slideDistance);
    // The flight over Ds from the launch, then the slide of the rest on f * Cf2mu.
    EXPECT_NEAR(wrap.speed, *LaunchSpeedForLanding(*wrap.slideDistance, in.Pcg, in.A, G), 1e-9);
    // The two parts must add up to the whole distance of 50, with the slide worked at friction 0.7
    // * 1.3 = 0.91.
    EXPECT_NEAR(*wrap.slideDistance + *SlideDistance(wrap.speed, in.A, in.f * in.Cf2mu, G), in.Dt, 1e-9);
    // Without the correction the slide is on f alone, so the speed differs.
    EXPECT_NE(ComputeAuthorSpeed(Rich, RichWrap, in, G).speed, wrap.speed);
}

TEST(VaultFormulae, ParkkaWorksOutRichsDistanceItself) {
    // Nothing is kept between calls: Parkka works the same with or without Rich first.
    VaultInputs in = Base();
    // Parkka takes its distance from one of Rich's variants, so the input has to say which one.
    in.richVariant = RichForwardProjection;
    const AuthorSpeed alone = ComputeAuthorSpeed(Parkka, 0, in, G);
    ASSERT_TRUE(alone.solved() && alone.slideDistance);
    EXPECT_NEAR(*alone.slideDistance, 16.7198, 5e-5);
    const double Ds = *alone.slideDistance;
    // With Ds at 16.72 the root is 1.4304, less 0.75 leaves 0.6804; times 22.54 and 22 / 15 the
    // speed is about 22.49 ft/s.
    const double expected = (-3.0 / 4 + std::sqrt(0.75 * 0.75 + 4 * Ds / (2 * G * 0.7))) * (G * 0.7) * 22 / 15;
    EXPECT_NEAR(alone.speed, expected, 1e-9);
    // Rich's failing distance fails Parkka: no speed, never 0.
    in.f = 0;
    EXPECT_EQ(ComputeAuthorSpeed(Parkka, 0, in, G).status, AuthorStatus::Failed);
}

TEST(VaultFormulae, FixedFrictionVariantsSayWhatTheyUseAndChangeNoInput) {
    const VaultInputs in = Base();
    // Each row pairs a variant that carries its own friction with the value it must report in
    // frictionUsed. The input f stays at 0.7, so rows with another value show that the input was
    // not used.
    const struct {
        int author, variant;
        double friction;
    } fixed[] = {{Collins, CollinsMu08, 0.8},
                 {Limpert, Limpert07, 0.7},
                 {Limpert, Limpert12, 1.2},
                 {Stcherbatcheff, Stcherbatcheff04, 0.4},
                 {Stcherbatcheff, Stcherbatcheff071, 0.71}};
    for (const auto& c : fixed) {
        SCOPED_TRACE(c.variant);
        const AuthorSpeed r = ComputeAuthorSpeed(c.author, c.variant, in, G);
        // The assertion comes first because the next line dereferences the optional.
        ASSERT_TRUE(r.frictionUsed);
        EXPECT_EQ(*r.frictionUsed, c.friction);
        // The speed is the input variant's at that friction.
        VaultInputs same = in;
        same.f = c.friction;
        // For Limpert and Stcherbatcheff the first variant of the range serves as the one that
        // reads f; Collins has to name its own.
        const int byInput = c.author == Collins ? CollinsInput : VariantsOf(c.author).first;
        EXPECT_NEAR(r.speed, ComputeAuthorSpeed(c.author, byInput, same, G).speed, 1e-12);
    }
}

TEST(VaultFormulae, SearleGeneralUsesTheVehicleFrictionInItsDenominator) {
    VaultInputs in = Base();
    // aMu is kept different from f so that swapping them changes the result: 0.66 belongs under
    // the root and 0.7 beside the sine. The numbers give 45.178 / 1.1791, about 38.32 ft/s.
    in.aMu = 0.66;
    in.A = 20;
    const AuthorSpeed r = ComputeAuthorSpeed(Searle, SearleGeneral, in, G);
    ASSERT_TRUE(r.solved());
    const double a = 20 * M_PI / 180;
    EXPECT_NEAR(r.speed, std::sqrt(2 * 0.66 * G * (50 - 0.66 * 3)) / (std::cos(a) + 0.7 * std::sin(a)), 1e-9);
    EXPECT_FALSE(r.frictionUsed);
    EXPECT_EQ(*ComputeAuthorSpeed(Searle, SearleMaximum, in, G).frictionUsed, 0.66);
}

TEST(VaultFormulae, EveryAuthorAndVariantSolvesATypicalCase) {
    VaultInputs in = Base();
    // Gives the optional inputs non-zero values, since a formula that divides by one left at 0
    // would fail for lack of data.
    in.A = 10, in.Cf2mu = 1.2, in.Dlat = 2, in.Phi = 90, in.Pv = 5, in.Pch = 3, in.Pw = 150, in.Range = 10;
    in.Dc = 5, in.aMu = 0.66, in.Vle = 2.5, in.Vw = 3000, in.Aws = 30;
    for (int a = 1; a <= AuthorCount; ++a) {
        const VariantRange r = VariantsOf(a);
        // An author without variants has a range starting at 0, and variant 0 is passed for it.
        // Variant numbers are not reused between authors, so AuthorOfVariant can find the owner
        // from the number alone; for 0 it answers 0.
        for (int v = r.first; v <= r.last; ++v) {
            SCOPED_TRACE(testing::Message() << "author " << a << " variant " << v);
            const AuthorSpeed s = ComputeAuthorSpeed(a, v, in, G);
            EXPECT_TRUE(s.solved());
            EXPECT_GT(s.speed, 0);
            EXPECT_EQ(AuthorOfVariant(v), r.first ? a : 0);
            EXPECT_FALSE(AuthorFormulaLines(a, v, in, G, s).symbols.isEmpty());
        }
    }
}

TEST(VaultFormulae, FailuresGiveNoSpeed) {
    // Each row spoils one input through a small function, so the row's name gives the cause of the
    // failure. For Barzelay a Dt of -10 puts 58 - 240 = -182 under the root.
    const struct {
        const char* name;
        int author, variant;
        void (*change)(VaultInputs&);
    } cases[] = {
        {"f of 0 divides", Iptm, 0, [](VaultInputs& in) { in.f = 0; }},
        {"Pcg of 0 for NUTI", Nuti, NutiFall, [](VaultInputs& in) { in.Pcg = 0; }},
        {"Pv of 0 for Eubanks", Eubanks, 0, [](VaultInputs& in) { in.Pv = 0; }},
        {"CFH equal to f for Galli", Galli, GalliHood030, [](VaultInputs& in) { in.f = 0.3; }},
        {"Dt below Pcg for Sturtz", Sturtz, SturtzVShapedChildren, [](VaultInputs& in) { in.Dt = 1; }},
        {"a negative root for Barzelay", Barzelay, 0, [](VaultInputs& in) { in.Dt = -10; }},
        {"an overflow", Appel, AppelWrap, [](VaultInputs& in) { in.Dt = 1e308; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The inputs are built afresh on each pass, so one row's change cannot reach the next, and
        // the extra values below keep other divisors from being 0.
        VaultInputs in = Base();
        in.Pv = 5, in.Phi = 90, in.Dlat = 2, in.Vle = 2, in.Pch = 3;
        c.change(in);
        const AuthorSpeed r = ComputeAuthorSpeed(c.author, c.variant, in, G);
        EXPECT_EQ(r.status, AuthorStatus::Failed);
        EXPECT_EQ(r.speed, 0);
    }
    // An unknown author, or a variant that belongs to another author, is told apart from a formula
    // that ran and failed.
    EXPECT_EQ(ComputeAuthorSpeed(0, 0, Base(), G).status, AuthorStatus::NoFormula);
    EXPECT_EQ(ComputeAuthorSpeed(Wood, Limpert07, Base(), G).status, AuthorStatus::NoFormula);
}

TEST(VaultFormulae, RelationsMeetAtTheirWorkedCase) {
    // Fall and slide: the fall time covers V t and the slide V^2 / (2 f g).
    const double v = *FallAndSlideSpeed(0.7, 50, 3, G);
    // The two parts are about 16.72 ft of fall and 33.28 ft of slide.
    EXPECT_NEAR(v * std::sqrt(2 * 3 / G) + v * v / (2 * 0.7 * G), 50, 1e-9);
    // The two relations undo each other: 30 ft/s on 0.7 slides 900 / 45.08 = 19.96 ft, and that
    // distance gives 30 back.
    EXPECT_NEAR(*SlideSpeed(*SlideDistance(30, 0, 0.7, G), 0.7, G), 30, 1e-12);
    EXPECT_FALSE(SlideDistance(30, 0, 0, G));
    // A leading coefficient of 0 gives an empty result, not the root of the remaining linear
    // equation. Of two real roots the larger is expected, here 2 and not -2.
    EXPECT_FALSE(QuadraticRoot(0, 1, 1));
    EXPECT_NEAR(*QuadraticRoot(1, 0, -4), 2, 1e-12);
}

TEST(VaultFormulaLines, LinesWithTheNumbersPutIn) {
    VaultInputs in = Base();
    // The inputs are captured by reference, so changes made to them further down show in later
    // calls.
    const auto lines = [&](int author, int variant) {
        return AuthorFormulaLines(author, variant, in, G, ComputeAuthorSpeed(author, variant, in, G));
    };
    EXPECT_EQ(lines(Barzelay, 0).numbers, "V = ((Sqr(58 + 24 * 50)) - 7.6) * 22 / 15");
    // The fixed friction 0.8 must appear in the text although the input f is 0.7.
    EXPECT_EQ(
        lines(Collins, CollinsMu08).numbers,
        "A = 1 / (30 * 0.8)  :  B = Sqr(3) / 2.73  :  C = -50  |  [Quadratic]  V = (-B + Sqr(B ^ 2 - (4 * A * C))) "
        "/ (2 * A) * 22 / 15");
    EXPECT_EQ(lines(Wood, WoodNewWrapHigh).nameCaption, "Wood [NWH]");
    EXPECT_EQ(lines(Appel, AppelChild).nameCaption, "Appel [C]");
    EXPECT_TRUE(lines(Appel, AppelWrap).nameCaption.isEmpty());
    in.Range = 10, in.Aws = 30;
    EXPECT_EQ(lines(Clark, 0).symbols, "V = Sqr((Range * g) / (2 * Sin(Aws) * Cos(Aws)))");
    EXPECT_EQ(lines(Clark, 0).numbers, "V = Sqr((10 * 32.2) / (2 * Sin(30) * Cos(30)))");
    EXPECT_TRUE(lines(Galli, GalliHood025).symbols.startsWith("CFT = f   :   CFH = .25   :   CF = f * 1   :"));
    EXPECT_EQ(lines(Sturtz, SturtzPontoonChildren).symbols,
              "Sturtz [Pontoon Vehicles with Children]   |   A = 0.0001954   :   C = 0.76   :   D = -47");
    // The metric gravity with every digit; a value below 1 without its zero.
    in.f = 0.8;
    // 9.81 m/s2 is 981 cm, divided by 2.54 and 12 to give feet.
    const double metricG = 9.81 * 100 / 2.54 / 12;
    // An empty result is enough here: the numbers line is formed from the inputs and gravity.
    EXPECT_EQ(AuthorFormulaLines(Stcherbatcheff, StcherbatcheffInput, in, metricG, {}).numbers.left(40),
              "A = 1 / (2 * 32.1850393700787 * .8)  :  ");
    // The shown f where the line quotes the input.
    EXPECT_TRUE(AuthorFormulaLines(Iptm, 0, in, G, {}, QStringLiteral(".75")).numbers.endsWith("* 32.2 * .75"));
}

}  // namespace
}  // namespace molvane::vault
