#include "momentum/inline/inline_momentum_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_format.h"
#include "momentum/core/velocity_change.h"
#include "momentum/inline/inline_momentum_formulae.h"
#include "momentum/inline/tests/inline_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vim {
namespace {

using examples::MetricKgSettings;

InlineCase Case(Quantity dv1, Quantity w1, Quantity w2, Quantity e, Quantity v1) {
    InlineCase c;
    c.deltaV1 = dv1;
    c.weight1 = w1;
    c.weight2 = w2;
    c.restitution = e;
    c.impactSpeed1 = v1;
    return c;
}

// A result as the window shows it: cut to the decimals, "" when blank.
QString Cut(const Quantity& q) {
    if (!q.given()) return {};
    double v = q.or0();
    return FormatDecimals(v, NumberFormat{4});
}

TEST(InlineMomentumModel, WorkedCasesGiveTheirResults) {
    const struct {
        const char* name;
        InlineCase c;
        const char *vc, *dv2, *vs, *v2, *p, *v3, *v4, *ratio;
    } cases[] = {
        {"rear-end", Case(10, 3000, 3000, 0, 30), "20.0000", "10.0000", ".0000", "-10.0000", "120000.0000", "20.0000",
         "20.0000", ".0000"},
        {"head-on", Case(20, 3000, 3000, .1, 30), "36.3636", "20.0000", "3.6363", "6.3636", "70909.0909", "10.0000",
         "13.6363", ".1000"},
        // Vehicle 2 brings the larger momentum head-on: both move off its way, vehicle 1
        // (ahead in that direction) the faster.
        {"head-on, vehicle 2 heavier", Case(40, 3000, 3000, 0, 30), "80.0000", "40.0000", ".0000", "50.0000",
         "60000.0000", "10.0000", "10.0000", ".0000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const InlineResult r = SolveInlineMomentum(k.c, test::FpsWithFpsSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(Cut(r.closingSpeed), k.vc);
        EXPECT_EQ(Cut(r.deltaV2), k.dv2);
        EXPECT_EQ(Cut(r.separationSpeed), k.vs);
        EXPECT_EQ(Cut(r.impactSpeed2), k.v2);
        EXPECT_EQ(Cut(r.momentumBefore), k.p);
        EXPECT_EQ(Cut(r.postImpactSpeed3), k.v3);
        EXPECT_EQ(Cut(r.postImpactSpeed4), k.v4);
        EXPECT_EQ(Cut(r.ratio), k.ratio);
        EXPECT_EQ(Cut(r.momentumAfter), k.p);
    }
}

TEST(InlineMomentumModel, FormulaLinesShowTheNumbersAsShown) {
    const FormulaLines rear = InlineFormulae(
        SolveInlineMomentum(Case(10, 3000, 3000, 0, 30), test::FpsWithFpsSecondary()), test::FpsWithFpsSecondary());
    EXPECT_EQ(rear.symbols[0], "Vc = 10 * (3000 + 3000) / (3000 * (1 + 0))");
    EXPECT_EQ(rear.evaluated[0], "Vc = 20 = 10 * 6000 / 3000");
    EXPECT_EQ(rear.symbols[1], "DV2 = 10 * 3000 / 3000");
    EXPECT_EQ(rear.evaluated[1], "DV2 = 10 = 10 * 1");
    EXPECT_EQ(rear.symbols[2], "Vs = 20 * 0");
    EXPECT_EQ(rear.evaluated[3], "V2 = -10 = 20 - 30");
    const FormulaLines head = InlineFormulae(
        SolveInlineMomentum(Case(20, 3000, 3000, .1, 30), test::FpsWithFpsSecondary()), test::FpsWithFpsSecondary());
    EXPECT_EQ(head.evaluated[0], "Vc = 36.3636 = 20 * 6000 / 3300");
    EXPECT_EQ(head.evaluated[2], "Vs = 3.6363 = 36.3636 * .1");
    // The numbers are those of the units on show: km/h and kg.
    const FormulaLines metric =
        InlineFormulae(SolveInlineMomentum(Case(10, 3000, 3000, 0, 30), MetricKgSettings()), MetricKgSettings());
    EXPECT_EQ(metric.symbols[0].toStdString(), "Vc = 10.9728 * (1360.8 + 1360.8) / (1360.8 * (1 + 0))");
    EXPECT_EQ(metric.symbols[3].toStdString(), "V2 = 21.9456 - 32.9184");
}

// The solution does not depend on the units on show: every result is in ft/s and lb.
TEST(InlineMomentumModel, SolvesInInternalUnitsWhateverTheDisplay) {
    const InlineCase c = Case(20, 3000, 4000, .25, 45);
    const InlineResult fps = SolveInlineMomentum(c, test::FpsWithFpsSecondary());
    const InlineResult metric = SolveInlineMomentum(c, MetricKgSettings());
    ASSERT_TRUE(fps.solved() && metric.solved());
    for (auto field : {&InlineResult::closingSpeed, &InlineResult::deltaV2, &InlineResult::separationSpeed,
                       &InlineResult::impactSpeed2, &InlineResult::momentumBefore, &InlineResult::postImpactSpeed3,
                       &InlineResult::postImpactSpeed4})
        EXPECT_EQ(fps.*field, metric.*field);
    EXPECT_DOUBLE_EQ(fps.closingSpeed.or0(), 20.0 * 7000 / (4000 * 1.25));
}

TEST(InlineMomentumModel, NoSolutionLeavesEveryResultBlank) {
    const struct {
        const char* name;
        InlineCase c;
    } cases[] = {
        {"W2 = 0", Case(10, 3000, 0.0, 0, 30)},
        {"e = -1", Case(10, 3000, 3000, -1, 30)},
        {"a negative weight", Case(10, -3000, 3000, 0, 30)},
        {"too large to hold", Case(1e300, 1e300, 1e-300, 0, 30)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const InlineResult r = SolveInlineMomentum(k.c, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        for (const Quantity* q : {&r.closingSpeed, &r.deltaV2, &r.separationSpeed, &r.impactSpeed2, &r.ratio,
                                  &r.momentumBefore, &r.postImpactSpeed3, &r.postImpactSpeed4, &r.momentumAfter})
            EXPECT_TRUE(q->blank());
        EXPECT_TRUE(InlineFormulae(r, test::FpsWithFpsSecondary()).symbols[0].isEmpty());
    }
}

// A delta-V or weight left blank is none, as 0 typed there is: no result, and each
// one left blank is missing once anything is typed (a blank weight of vehicle 1 solved
// as 0 lb). A blank restitution or impact speed reads 0, a case of its own.
TEST(InlineMomentumModel, ABlankDeltaVOrWeightIsMissing) {
    const Settings s = test::FpsWithFpsSecondary();
    const InlineCase typed = Case(10, 3000, 3000, 0, 30);
    for (Quantity InlineCase::*field : {&InlineCase::deltaV1, &InlineCase::weight1, &InlineCase::weight2}) {
        InlineCase c = typed;
        c.*field = Quantity();
        const InlineResult r = SolveInlineMomentum(c, s);
        EXPECT_EQ(r.status, SolveStatus::NotEnoughInputs);
        EXPECT_TRUE(r.closingSpeed.blank() && r.impactSpeed2.blank() && r.momentumBefore.blank());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &(c.*field));
        EXPECT_EQ(r.notes[0].reason, "Missing");
    }
    EXPECT_TRUE(SolveInlineMomentum(InlineCase{}, s).notes.empty());  // nothing typed says nothing
    const InlineResult zeros = SolveInlineMomentum(Case(10, 3000, 3000, Quantity(), Quantity()), s);
    ASSERT_TRUE(zeros.solved());
    EXPECT_EQ(Cut(zeros.closingSpeed), "20.0000");
}

// Equal momenta head-on with a restitution above 0: nothing moves on after the
// impact that carries P = 0 with the vehicles separating, so the post-impact speeds
// are blank while the impact results stand. A delta-V of 0 closes nothing: no result.
TEST(InlineMomentumModel, PostImpactSpeedsBlankWhenNoMotionMeetsTheMomentum) {
    const InlineResult equal = SolveInlineMomentum(Case(30, 3000, 3000, .2, 25), test::FpsWithFpsSecondary());
    ASSERT_TRUE(equal.solved());
    EXPECT_EQ(Cut(equal.impactSpeed2), "25.0000");
    EXPECT_EQ(Cut(equal.momentumBefore), ".0000");
    EXPECT_TRUE(equal.postImpactSpeed3.blank() && equal.postImpactSpeed4.blank() && equal.momentumAfter.blank());
    const InlineResult still = SolveInlineMomentum(Case(0, 3000, 3000, .2, 25), test::FpsWithFpsSecondary());
    EXPECT_FALSE(still.solved());
    EXPECT_TRUE(still.closingSpeed.blank() && still.ratio.blank());
    ASSERT_EQ(still.notes.size(), 1u);
}

// Over a grid of ordinary impacts the post-impact speeds obey the impact: vehicle 1
// loses DV1, vehicle 2 gains DV2, the momentum is kept and the vehicles close at Vc
// and separate at Vs along the line (the core's closing and separation speeds).
// A rear-end impact in which vehicle 2 ahead carries the larger momentum is one of them.
TEST(InlineMomentumModel, PostImpactSpeedsKeepMomentumAndRestitution) {
    int checked = 0;
    for (double dv1 : {5.0, 10.0, 20.0, 40.0})
        for (auto [w1, w2] : {std::pair{3000.0, 3000.0}, {2000.0, 6000.0}, {6000.0, 2000.0}})
            for (double e : {0.0, 0.1, 0.5, 1.0})
                for (double v1 : {10.0, 30.0, 60.0}) {
                    const InlineResult r = SolveInlineMomentum(Case(dv1, w1, w2, e, v1), test::FpsWithFpsSecondary());
                    ASSERT_TRUE(r.solved());
                    if (r.postImpactSpeed3.blank()) continue;
                    ++checked;
                    const double v2 = r.impactSpeed2.or0(), v3 = r.postImpactSpeed3.or0(),
                                 v4 = r.postImpactSpeed4.or0();
                    // Velocities along vehicle 1's direction: the vehicles move off the way
                    // the larger signed momentum takes them.
                    const double way = v2 * w2 > v1 * w1 ? -1 : 1;
                    const double tol = 1e-9 * (std::abs(v1) + std::abs(v2) + dv1);
                    SCOPED_TRACE(testing::Message() << dv1 << " " << w1 << " " << w2 << " " << e << " " << v1);
                    EXPECT_NEAR(v1 - way * v3, dv1, tol);
                    EXPECT_NEAR(way * v4 - -v2, r.deltaV2.or0(), tol);
                    EXPECT_NEAR(w1 * v1 - w2 * v2, way * (w1 * v3 + w2 * v4), tol * (w1 + w2));
                    // Collinear directions: vehicle 1 travels along 0, vehicle 2 along 180
                    // head-on (along 0 when it runs ahead); after the impact both share one.
                    const double a2 = v2 >= 0 ? 180 : 0;
                    const momentum::ClosingSeparation cs =
                        momentum::ClosingAndSeparation(0, a2, 0, 0, v1, std::abs(v2), v3, v4);
                    EXPECT_NEAR(cs.closingSpeed, r.closingSpeed.or0(), tol);
                    EXPECT_NEAR(cs.separationSpeed, r.separationSpeed.or0(), tol);
                }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace molvane::vim
