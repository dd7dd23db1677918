/*
 * Checks the uncertainty report, which re-solves a turn with one input at a time moved to its
 * maximum or minimum and combines the resulting changes. The tests share one example case and one
 * set of limits, and those needing another case alter their own copy. Each input's two squared
 * differences are averaged, the averages are summed, and the root of the sum is the uncertainty.
 * Further tests cover metric output, the speed found from Distance (X), failed evaluations, and
 * agreement with the comparison of methods.
 */
#include "avoidance/turning/turning_uncertainty.h"

#include <gtest/gtest.h>

#include <cmath>

#include "avoidance/turning/tests/turning_cases.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::cam {
namespace uncertainty_test {

using test::Cut4;

// The flags are, in order, whether Distance (X) gives the speed and whether the manoeuvre is a
// lane change.
const UncertaintyChoice DailyTurn{false, false, Author::Daily};

// V 88, Afy .5, L 12 with limits at -10 % and +10 % (Distance (X) not given).
TurningInputs Example() {
    return test::Inputs({{SpeedInput, 88}, {MuInput, 0.7}, {LateralAccelInput, 0.5}, {LateralDistanceInput, 12}});
}

// Numbers and texts are held separately, so a changed limit needs both edited. They run lateral
// acceleration, speed, Distance (X), lateral distance; for speed, 88 x .9 = 79.2 and 88 x 1.1 =
// 96.8. The empty Quantity leaves Distance (X) without limits.
UncertaintyLimits TenPercent() {
    UncertaintyLimits l;
    l.minimum = {0.45, 79.2, Quantity(), 10.8};
    l.maximum = {0.55, 96.8, Quantity(), 13.2};
    l.minimumText = {QStringLiteral(".45"), QStringLiteral("79.2"), QString(), QStringLiteral("10.8")};
    l.maximumText = {QStringLiteral(".55"), QStringLiteral("96.8"), QString(), QStringLiteral("13.2")};
    return l;
}

TEST(TurningUncertainty, DailyTurnOfTheWorkedExample) {
    const FdResult r = RunTurningUncertainty(Example(), DailyTurn, TenPercent(), molvane::test::FpsWithMphSecondary());
    ASSERT_TRUE(r.complete());
    EXPECT_NEAR(Cut4(r.nominal), 107.3464, 1e-9);
    const struct {
        UncertaintyInput input;
        bool high;
        double result, difference, square;
    } rows[] = {
        {FdLateralAccel, true, 102.3508, -4.9956, 24.9562},
        {FdLateralAccel, false, 113.153, 5.8066, 33.7171},
        {FdSpeed, true, 118.081, 10.7346, 115.2325},
        {FdSpeed, false, 96.6117, -10.7346, 115.2325},
        {FdDistanceX, true, 107.3464, 0, 0},
        {FdDistanceX, false, 107.3464, 0, 0},
        {FdLateralDistance, true, 112.5858, 5.2394, 27.4518},
        {FdLateralDistance, false, 101.8377, -5.5086, 30.3453},
    };
    for (const auto& e : rows) {
        const FdRow* row = r.row(e.input, e.high);
        // The lookup yields a pointer, so a missing row must end the test before it is
        // dereferenced.
        ASSERT_TRUE(row) << e.input;
        EXPECT_NEAR(Cut4(row->result), e.result, 1e-9) << e.input << e.high;
        EXPECT_NEAR(Cut4(row->difference), e.difference, 1e-9) << e.input << e.high;
        EXPECT_NEAR(Cut4(row->square), e.square, 1e-9) << e.input << e.high;
    }
    // A blank row still carries the nominal as its result, with difference and square 0, which is
    // why the loop above can check it like the others.
    EXPECT_EQ(r.row(FdDistanceX, true)->status, FdRowStatus::Blank);
    // Half the sum of each input's high and low squares, in enum order: (24.9562 + 33.7171) / 2
    // gives 29.3366 for the lateral acceleration.
    const double means[] = {29.3366, 115.2325, 0, 28.8986};
    for (int i = 0; i < UncertaintyInputCount; ++i) EXPECT_NEAR(Cut4(r.inputs[size_t(i)].average), means[i], 1e-9) << i;
    // The sum is taken before the means are cut to four places: the cut means would add up to
    // 173.4677. Its root is 13.1707.
    EXPECT_NEAR(Cut4(r.sum), 173.4679, 1e-9);
    EXPECT_NEAR(Cut4(r.uncertainty), 13.1707, 1e-9);
    EXPECT_EQ(UncertaintyAuthorLine(DailyTurn), QStringLiteral("Daily (P-Curve) ="));
    EXPECT_EQ(UncertaintyManeuverCaption(DailyTurn), QStringLiteral("Turn"));
}

// Metric lengths: the differences are in metres before they are squared, so the
// squares, means and sum are in square metres and the uncertainty in metres.
TEST(TurningUncertainty, MetricSquaresAreSquareMetres) {
    Settings metric = molvane::test::FpsWithMphSecondary();
    metric.set(opt::Imperial, 0);
    metric.set(opt::Metric);
    // Both runs take the same inputs in feet; only the settings differ.
    const FdResult feet =
        RunTurningUncertainty(Example(), DailyTurn, TenPercent(), molvane::test::FpsWithMphSecondary());
    const FdResult metres = RunTurningUncertainty(Example(), DailyTurn, TenPercent(), metric);
    ASSERT_TRUE(metres.complete());
    EXPECT_NEAR(metres.nominal, feet.nominal * 0.3048, 1e-9);
    EXPECT_NEAR(metres.sum, feet.sum * 0.3048 * 0.3048, 1e-6);
    EXPECT_NEAR(metres.uncertainty, feet.uncertainty * 0.3048, 1e-6);
}

// With Distance (X) given the report is of the arc's speed: the speed rows are not
// varied, and neither manoeuvre nor method changes a number.
TEST(TurningUncertainty, SpeedFromDistanceX) {
    TurningInputs in = Example();
    in.distanceX = 100;
    UncertaintyLimits limits = TenPercent();
    // Only the numbers are set here and the limit texts stay empty, yet the row is solved below.
    limits.minimum[FdDistanceX] = 90.0;
    limits.maximum[FdDistanceX] = 110.0;
    const UncertaintyChoice byX{true, false, Author::Daily};
    const FdResult r = RunTurningUncertainty(in, byX, limits, molvane::test::FpsWithMphSecondary());
    ASSERT_TRUE(r.complete());
    // The arc through X 100 and L 12 has radius (100² + 12²) / (2 x 12) = 422.6667 ft, and √(.5 x
    // 32.2 x 422.6667) = 82.492 f/s. The 88 f/s still in the inputs plays no part.
    EXPECT_NEAR(Cut4(r.nominal), 82.4920, 1e-9);
    EXPECT_EQ(r.row(FdSpeed, true)->status, FdRowStatus::Blank);
    EXPECT_EQ(r.row(FdDistanceX, true)->status, FdRowStatus::Solved);
    EXPECT_EQ(r.inputs[FdSpeed].average, 0);
    const FdResult other =
        RunTurningUncertainty(in, {true, true, Author::Mitchell}, limits, molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(other.uncertainty, r.uncertainty);
    EXPECT_EQ(UncertaintyAuthorLine(byX), QStringLiteral("Nominal Speed ="));
    EXPECT_EQ(UncertaintyManeuverCaption(byX), QString());
}

// A perturbation that cannot be evaluated is a failed row that adds nothing.
TEST(TurningUncertainty, FailedEvaluations) {
    UncertaintyLimits limits = TenPercent();
    // Only the limits become 0. The nominal keeps its .5, so it is still solved while both lateral
    // acceleration rows fail.
    limits.maximum[FdLateralAccel] = 0.0;
    limits.minimum[FdLateralAccel] = 0.0;
    const FdResult r = RunTurningUncertainty(Example(), DailyTurn, limits, molvane::test::FpsWithMphSecondary());
    ASSERT_TRUE(r.nominalSolved);
    EXPECT_EQ(r.failedRows, 2);
    EXPECT_EQ(r.row(FdLateralAccel, true)->status, FdRowStatus::Failed);
    EXPECT_EQ(r.inputs[FdLateralAccel].average, 0);
    const FdResult whole =
        RunTurningUncertainty(Example(), DailyTurn, TenPercent(), molvane::test::FpsWithMphSecondary());
    // The other inputs keep their full share: 173.4679 - 29.3366 leaves about 144.1313.
    EXPECT_NEAR(r.sum, whole.sum - whole.inputs[FdLateralAccel].average, 1e-9);

    // A nominal that cannot be evaluated solves nothing else.
    TurningInputs noAfy = Example();
    noAfy.lateralAccel = 0;
    const FdResult none = RunTurningUncertainty(noAfy, DailyTurn, TenPercent(), molvane::test::FpsWithMphSecondary());
    EXPECT_FALSE(none.nominalSolved);
    EXPECT_TRUE(none.rows.empty());

    // The true arc cannot turn L above twice the path radius.
    EXPECT_FALSE(EvaluateTurnaway({88, 0.5, 1000, 0}, {false, false, Author::VelbrinTrueArc}, 32.2));
}

// Each method evaluated alone gives the comparison page's distance.
TEST(TurningUncertainty, EvaluationsAgreeWithTheComparison) {
    TurningInputs in = Example();
    in.lateralAccel = 0.7;
    const auto c =
        CompareFormulae(in, ComputeBrakingVersusSteering(in, 32.2), false, molvane::test::FpsWithMphSecondary());
    ASSERT_TRUE(c);
    for (const ComparisonRow& row : c->rows) {
        // These literals repeat the example's speed and lateral distance and the .7 set above, so
        // they must change together.
        const std::optional<double> d = EvaluateTurnaway({88, 0.7, 12, 0}, {false, row.laneChange, row.author}, 32.2);
        ASSERT_TRUE(d) << int(row.author) << row.laneChange;
        EXPECT_NEAR(*d, row.distance, 1e-9) << int(row.author) << row.laneChange;
    }
}

}  // namespace uncertainty_test
}  // namespace molvane::cam
