/*
 * Checks the side-by-side comparison of collision avoidance formulae: distances, formula texts in
 * symbols and in numbers, the caption, and the inputs that leave no comparison at all. The tests
 * take one worked set of inputs, vary a field or the settings, and pass it through the
 * braking-versus-steering computation into the comparison, whose optional result is tested before
 * it is read. Gravity travels inside the settings, so units and gravity have to be in place before
 * that call.
 */
#include "avoidance/turning/turning_formulae.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "avoidance/turning/tests/turning_cases.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::cam {
namespace formulae_test {

using test::Cut4;

Settings Metric() { return molvane::test::WithMetricLengths(molvane::test::FpsWithMphSecondary()); }

// V 88, Mu 0.7, Afy 0.7, L 12, no reaction time.
TurningInputs Example() {
    return test::Inputs({{SpeedInput, 88}, {MuInput, 0.7}, {LateralAccelInput, 0.7}, {LateralDistanceInput, 12}});
}

// Both stages get the same inputs, and g is taken from s.Gravity, so a caller that changes units
// must update Gravity first. An empty result means the page could not be formed.
std::optional<FormulaComparison> Compare(const TurningInputs& in, bool half,
                                         const Settings& s = molvane::test::FpsWithMphSecondary()) {
    return CompareFormulae(in, ComputeBrakingVersusSteering(in, s.Gravity), half, s);
}

// The reference points into c.rows, so the comparison must outlive it. A row that is not there
// throws, which ends the test as a failure.
const ComparisonRow& Row(const FormulaComparison& c, Author a, bool lane) {
    for (const ComparisonRow& r : c.rows)
        if (r.author == a && r.laneChange == lane) return r;
    throw std::logic_error("no row");
}

TEST(TurningFormulae, AuthorDistancesOfTheWorkedExample) {
    const auto c = Compare(Example(), false);
    ASSERT_TRUE(c);
    const struct {
        Author a;
        bool lane;
        double expected;
    } cases[] = {
        {Author::Daily, false, 90.7242},
        {Author::Daily, true, 181.8129},
        {Author::Mitchell, false, 90.8053},
        {Author::VelbrinParabolic, false, 90.8053},
        {Author::VelbrinParabolic, true, 128.4181},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(Cut4(Row(*c, k.a, k.lane).distance), k.expected, 1e-9) << AuthorCaption(k.a).toStdString();
    EXPECT_EQ(Row(*c, Author::Daily, false).distanceText, QStringLiteral(" 90.7242  ft"));
    EXPECT_EQ(Row(*c, Author::Daily, false).formula, QStringLiteral("D = 0.249 * V * Sqr (L / Afy)"));
    EXPECT_EQ(Row(*c, Author::Daily, false).withNumbers, QStringLiteral("D = 0.249 *  88 * Sqr (12 / .7)"));
    // The radicand is 185856 / 22.54 - 144 = 8101.608, so the true arc runs about 90.0089 ft, a
    // little under the parabola's 90.8053.
    EXPECT_EQ(Row(*c, Author::VelbrinTrueArc, false).withNumbers,
              QStringLiteral("D = Sqr (2 * 12 * 88^2 / (32.2 * .7) - 12^2)"));
    EXPECT_EQ(Row(*c, Author::Mitchell, true).withNumbers,
              QStringLiteral("D = 2 *  88 * Sqr (12 / (0.5 * 32.2 * .7))"));
    EXPECT_EQ(c->caption, ComparisonTitle());

    // The true arc is the turning computation's; the hand-over gets the six turns as shown.
    const TurningResults r = ComputeBrakingVersusSteering(Example(), 32.2);
    // Index 0 holds the true arc and index 2 Daily's turn, both cut to four decimals; the largest
    // distance below is taken from the uncut rows.
    EXPECT_EQ(c->turnDistancesShown[0], Cut4(*r.turnDistanceX));
    EXPECT_EQ(c->turnDistancesShown[2], 90.7242);
    double largest = 0;
    for (const ComparisonRow& row : c->rows) largest = std::max(largest, row.distance);
    EXPECT_EQ(c->largest, largest);
}

// The middle ordinate halves L in the four author lane rows only.
TEST(TurningFormulae, MiddleOrdinateHalvesOnlyTheAuthorLaneRows) {
    const auto full = Compare(Example(), false);
    const auto half = Compare(Example(), true);
    ASSERT_TRUE(full && half);
    for (size_t i = 0; i < full->rows.size(); ++i) {
        const ComparisonRow& a = full->rows[i];
        const ComparisonRow& b = half->rows[i];
        // Halving L under the square root divides the distance by sqrt 2: Daily's lane change goes
        // from 181.8129 to about 128.561 ft. Both Velbrin lane rows must stay exactly as they
        // were.
        const bool halved = a.laneChange && a.author != Author::VelbrinTrueArc && a.author != Author::VelbrinParabolic;
        if (halved) {
            EXPECT_NEAR(b.distance, a.distance / std::sqrt(2.0), 1e-9) << i;
            EXPECT_TRUE(b.formula.contains(QStringLiteral("(L/2)"))) << i;
            EXPECT_TRUE(b.withNumbers.contains(QStringLiteral("(6 /"))) << i;
        } else {
            EXPECT_EQ(b.distance, a.distance) << i;
            EXPECT_EQ(b.formula, a.formula) << i;
        }
    }
}

// 1.5 s at 88 f/s gives the 132 ft; without a reaction time the caption is the bare title.
TEST(TurningFormulae, ReactionDistanceInTheCaption) {
    TurningInputs in = Example();
    in.reactionTime = 1.5;
    const auto c = Compare(in, false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->caption, ComparisonTitle() + QStringLiteral(" without Reaction Distance of 132  ft"));
}

// Metric lengths: metric coefficients and 9.81 in the texts, the same distances.
TEST(TurningFormulae, MetricTexts) {
    const auto imperial = Compare(Example(), false);
    const auto metric = Compare(Example(), false, Metric());
    ASSERT_TRUE(imperial && metric);
    const ComparisonRow& daily = Row(*metric, Author::Daily, false);
    // In metres V * Sqr (L) shrinks by 0.3048^1.5 but D by 0.3048, so the coefficient grows by 1 /
    // Sqr (0.3048): 0.249 becomes 0.451.
    EXPECT_EQ(daily.formula, QStringLiteral("D = 0.451 * V * Sqr (L / Afy)"));
    EXPECT_TRUE(daily.withNumbers.startsWith(QStringLiteral("D = 0.451 *  26.8224 * Sqr (3.6576 / .7)")))
        << daily.withNumbers.toStdString();
    EXPECT_TRUE(Row(*metric, Author::Mitchell, false).withNumbers.contains(QStringLiteral("9.81")));
    // The row's distance stays in feet whatever the length unit; the conversion appears in
    // turnDistancesShown, here 27.6527 m.
    EXPECT_EQ(daily.distance, Row(*imperial, Author::Daily, false).distance);
    EXPECT_NEAR(metric->turnDistancesShown[2], Cut4(90.7242 * 0.3048), 1e-4);
}

// Lengths of one system and a primary speed of the other: g follows the speed unit,
// and the texts show that g in the texts' length system, so the numbers put in give
// the distance on the page.
TEST(TurningFormulae, MixedUnitSystemsShowTheGTheDistancesUse) {
    // With mixed systems g is converted for the text and cut: 32.2 x 0.3048 = 9.81456 reads
    // 9.8145, and 9.81 / 0.3048 reads 32.185.
    const struct {
        bool metricLengths, metricSpeed;
        const char* g;
    } cases[] = {{false, false, "32.2"}, {true, true, "9.81"}, {true, false, "9.8145"}, {false, true, "32.185"}};
    for (const auto& k : cases) {
        Settings s = k.metricLengths ? Metric() : molvane::test::FpsWithMphSecondary();
        if (k.metricSpeed) {
            s.set(opt::SpeedFps, 0);
            s.set(opt::SpeedKph);
        }
        // Must follow the unit options, since Compare takes its g from here.
        s.Gravity = GravityFor(s);
        const auto c = Compare(Example(), false, s);
        ASSERT_TRUE(c) << k.g;
        const ComparisonRow& mitchell = Row(*c, Author::Mitchell, false);
        // The leading space and the " * .7" after it pin the whole number, so 9.8145 cannot pass
        // for 9.81.
        EXPECT_TRUE(mitchell.withNumbers.contains(QStringLiteral(" %1 * .7").arg(QString::fromLatin1(k.g))))
            << k.g << ": " << mitchell.withNumbers.toStdString();
        // D = V * Sqr (L / (0.5 * g * Afy)) with the numbers as shown.
        const double toShown = k.metricLengths ? 0.3048 : 1;
        const double fromText = 88 * toShown * std::sqrt(12 * toShown / (0.5 * std::atof(k.g) * 0.7));
        EXPECT_NEAR(fromText, mitchell.distance * toShown, 2e-5 * mitchell.distance) << k.g;
    }
}

// Inputs that cannot form the page end it (the window returns to its inputs).
TEST(TurningFormulae, UnformablePages) {
    const struct {
        const char* name;
        int input;
        double value;
    } cases[] = {
        {"no lateral acceleration", LateralAccelInput, 0},
        {"negative lateral acceleration", LateralAccelInput, -0.5},
        {"speed 0", SpeedInput, 0},
        {"L above the turn radius", LateralDistanceInput, 500},
        {"negative L", LateralDistanceInput, -12},
        {"overflowing speed", SpeedInput, 1e308},
    };
    for (const auto& k : cases) {
        TurningInputs in = Example();
        // Each case changes one field of a fresh Example. The turn radius is 88^2 / (32.2 * .7) =
        // 343.57 ft, so L = 500 lies beyond it, and 1e308 squared overflows a double.
        in.*InputFields[k.input] = k.value;
        EXPECT_FALSE(Compare(in, false)) << k.name;
    }
}

}  // namespace formulae_test
}  // namespace molvane::cam
