#include "core/finite_difference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/settings.h"

using namespace molvane;

namespace {

// d = v*t - a*t^2/2; inputs 0 speed, 1 time, 2 deceleration. A time of 0 cannot be
// solved (the evaluator divides by it, as the real windows' solvers do).
struct Fake {
    double v = 20, t = 2, a = 4;
    int solves = 0;
};

FdEvaluator Distance(const Fake& nominal, int* calls = nullptr) {
    return MakeFdEvaluator(nominal, [calls](Fake& w, int input, double value) -> std::optional<double> {
        if (calls) ++*calls;
        ++w.solves;
        if (w.solves != 1) return std::nullopt;  // would reveal a shared working set
        if (input == 0) w.v = value;
        if (input == 1) w.t = value;
        if (input == 2) w.a = value;
        if (w.t == 0) return std::nullopt;
        return w.v * w.t - w.a * w.t * w.t / 2;
    });
}

// An input whose cells show their values as typed.
FdInput Cells(const char* name, const Quantity& high, const Quantity& low) {
    const auto text = [](const Quantity& q) { return q.given() ? QString::number(q.or0()) : QString(); };
    return {QString::fromLatin1(name), text(high), text(low), {high, low}};
}

const Quantity Blank;

}  // namespace

TEST(FiniteDifference, UncertaintyAgainstAHandComputation) {
    Settings s = Settings::imperialDefaults();
    const Fake nominal;
    // Speed 18..22, time 1.8..2.2, deceleration high 4.4 with the low cell blank.
    const std::vector<FdInput> inputs{Cells("Speed", 22.0, 18.0), Cells("Time", 2.2, 1.8), Cells("Decel", 4.4, Blank)};
    const FdResult r = RunFiniteDifference(inputs, Distance(nominal), s);
    ASSERT_TRUE(r.complete());
    EXPECT_DOUBLE_EQ(r.nominal, 32);
    // Highs first, then lows.
    ASSERT_EQ(r.rows.size(), 6u);
    EXPECT_TRUE(r.rows[0].high && r.rows[1].high && r.rows[2].high && !r.rows[3].high);
    EXPECT_EQ(r.rows[2].input, 2);
    EXPECT_NEAR(r.row(0, true)->difference, 4, 1e-12);
    EXPECT_NEAR(r.row(0, false)->difference, -4, 1e-12);
    EXPECT_NEAR(r.row(1, true)->result, 34.32, 1e-12);
    EXPECT_NEAR(r.row(1, false)->result, 29.52, 1e-12);
    EXPECT_NEAR(r.row(2, true)->difference, -0.8, 1e-12);
    EXPECT_EQ(r.row(2, false)->status, FdRowStatus::Blank);
    EXPECT_EQ(r.row(2, false)->result, 32);
    EXPECT_EQ(r.row(2, false)->valueText, "");
    EXPECT_NEAR(r.inputs[0].average, 16, 1e-12);
    EXPECT_NEAR(r.inputs[1].average, (2.32 * 2.32 + 2.48 * 2.48) / 2, 1e-12);
    EXPECT_NEAR(r.inputs[2].average, 0.32, 1e-12);  // half the High square
    EXPECT_NEAR(r.sum, 22.0864, 1e-12);
    EXPECT_NEAR(r.uncertainty, std::sqrt(22.0864), 1e-12);
    EXPECT_EQ(r.row(0, true)->valueText, "22");
}

TEST(FiniteDifference, OrderIsAnOption) {
    Settings s = Settings::imperialDefaults();
    Fake nominal;
    const std::vector<FdInput> inputs{Cells("Speed", 22.0, Blank), Cells("Time", Blank, Blank)};
    FdOptions o;
    o.order = FdOrder::HighLowPerInput;
    const FdResult r = RunFiniteDifference(inputs, Distance(nominal), s, o);
    EXPECT_EQ(r.row(0, true)->value, 22);
    EXPECT_TRUE(r.rows[0].high && !r.rows[1].high && r.rows[1].input == 0);
    EXPECT_EQ(r.inputs[1].average, 0);
}

TEST(FiniteDifference, AFailedSolveIsMarkedAndNeverReusesAnotherResult) {
    Settings s = Settings::imperialDefaults();
    Fake nominal;
    // Time low 0 cannot be solved; the row before it (speed low) solved to 28.
    const std::vector<FdInput> inputs{Cells("Speed", 22.0, 18.0), Cells("Time", 2.2, 0.0)};
    const FdResult r = RunFiniteDifference(inputs, Distance(nominal), s);
    const FdRow* failed = r.row(1, false);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->status, FdRowStatus::Failed);
    EXPECT_EQ(failed->result, 0);
    EXPECT_EQ(failed->difference, 0);
    EXPECT_EQ(r.failedRows, 1);
    EXPECT_FALSE(r.complete());
    EXPECT_TRUE(r.inputs[1].failed);
    // The uncertainty holds what did solve: speed 16 and the time High half square.
    EXPECT_NEAR(r.sum, 16 + 2.32 * 2.32 / 2, 1e-12);
    EXPECT_EQ(FdFailedText(), "No Solution");

    // A failed nominal: nothing else is solved.
    Fake broken;
    broken.t = 0;
    int calls = 0;
    const FdResult n = RunFiniteDifference(inputs, Distance(broken, &calls), s);
    EXPECT_FALSE(n.nominalSolved);
    EXPECT_TRUE(n.rows.empty());
    EXPECT_EQ(calls, 1);

    // An infinite result counts as failed.
    const FdResult inf = RunFiniteDifference(
        inputs,
        [](int input, double) -> std::optional<double> {
            return input == 0 ? std::numeric_limits<double>::infinity() : 1.0;
        },
        s);
    EXPECT_EQ(inf.row(0, true)->status, FdRowStatus::Failed);

    // A finite result whose difference cannot be squared and summed with the others
    // counts as failed too: the sum and the uncertainty stay finite.
    const double huge = std::numeric_limits<double>::max() / 4;
    const FdResult far = RunFiniteDifference(
        inputs, [huge](int input, double) -> std::optional<double> { return input < 0 ? 0.0 : huge; }, s);
    EXPECT_EQ(far.failedRows, 4);
    EXPECT_EQ(far.row(1, false)->square, 0);
    EXPECT_TRUE(std::isfinite(far.sum) && std::isfinite(far.uncertainty));
    const double large = 1e150;  // squares of 1e300, which four rows can sum
    const FdResult held = RunFiniteDifference(
        inputs, [large](int input, double) -> std::optional<double> { return input < 0 ? 0.0 : large; }, s);
    EXPECT_TRUE(held.complete());
    EXPECT_NEAR(held.uncertainty, std::sqrt(2.0) * large, 1e136);
}

TEST(FiniteDifference, SkipRuleLeavesUnvariedInputsOut) {
    Settings s = Settings::imperialDefaults();
    Fake nominal;
    FdOptions o;
    o.blank = FdBlankRule::SkipBothBlankOrZero;
    int calls = 0;
    const std::vector<FdInput> inputs{Cells("Speed", 0.0, Blank), Cells("Time", 2.2, Blank)};
    const FdResult r = RunFiniteDifference(inputs, Distance(nominal, &calls), s, o);
    EXPECT_FALSE(r.inputs[0].varied);
    EXPECT_EQ(r.row(0, true)->status, FdRowStatus::Skipped);
    EXPECT_EQ(calls, 2);  // nominal and time high
    EXPECT_NEAR(r.sum, 2.32 * 2.32 / 2, 1e-12);
}

// What is varied is what the cells' rows keep, never their texts: a cell whose text
// holds no number ("12e", "12,5", "1e400") keeps none, and its row is a blank one (the
// nominal result), never a solve with the digits before the letter nor with 0. The text
// stands in the row as it shows.
TEST(FiniteDifference, ACellThatHoldsNoNumberIsABlankCell) {
    Settings s = Settings::imperialDefaults();
    const Fake nominal;
    for (const char* text : {"12e", "12,5", "1e400"}) {
        int calls = 0;
        FdInput speed{"Speed", QString::fromLatin1(text), "18", {Blank, 18.0}};
        const FdResult r = RunFiniteDifference({speed, Cells("Time", 2.2, 0.0)}, Distance(nominal, &calls), s);
        ASSERT_TRUE(r.nominalSolved) << text;
        EXPECT_EQ(r.row(0, true)->status, FdRowStatus::Blank) << text;
        EXPECT_EQ(r.row(0, true)->valueText, QString::fromLatin1(text));
        EXPECT_EQ(r.row(0, true)->difference, 0) << text;
        EXPECT_NEAR(r.row(0, false)->difference, -4, 1e-12) << text;
        EXPECT_EQ(r.row(1, false)->status, FdRowStatus::Failed) << text;  // a time of 0
        EXPECT_EQ(calls, 4) << text;                                      // nominal, speed low, time high and low

        // Skipped as two blank cells are, whatever the texts show.
        FdOptions skip;
        skip.blank = FdBlankRule::SkipBothBlankOrZero;
        const FdInput both{"Speed", QString::fromLatin1(text), QString::fromLatin1(text), {}};
        const FdResult left = RunFiniteDifference({both, Cells("Time", 2.2, Blank)}, Distance(nominal), s, skip);
        EXPECT_FALSE(left.inputs[0].varied) << text;
    }
}
