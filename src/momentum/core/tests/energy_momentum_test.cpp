#include "momentum/core/energy_momentum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace molvane::momentum {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

// A collision built forwards: both units leave together (a plastic impact), each
// unit's crush takes an equal share of the energy lost. The solution must find the
// impact speeds (and, when oblique, the approach angle) that built it.
EnergyMomentumInput Forward(double w1, double w2, double v1, double v2, double alpha) {
    const double px = w1 * v1 - w2 * v2 * std::cos(alpha * RadiansPerDegree);
    const double py = -w2 * v2 * std::sin(alpha * RadiansPerDegree);
    const double v = std::hypot(px, py) / (w1 + w2);
    const double theta = std::atan2(py, px) / RadiansPerDegree;
    const double lost = w1 * v1 * v1 + w2 * v2 * v2 - (w1 + w2) * v * v;
    const double eb = std::sqrt(lost / (w1 + w2));
    EnergyMomentumInput in;
    in.w1 = w1;
    in.w2 = w2;
    in.v3 = in.v4 = v;
    in.theta3 = in.theta4 = theta;
    in.alpha = alpha;
    in.eb1 = in.eb2 = eb;
    return in;
}

TEST(EnergyMomentumTest, ObliqueCollisionRecoversAngleAndSpeeds) {
    struct Case {
        double alpha;
    } cases[] = {{90}, {60}, {135}, {270}, {225}, {300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        const auto r = SolveEnergyMomentum(Forward(3000, 4000, 50, 40, c.alpha));
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->approachAngle2);
        EXPECT_NEAR(*r->approachAngle2, c.alpha, 1e-6);
        EXPECT_NEAR(r->v1, 50, 1e-6);
        EXPECT_NEAR(r->v2, 40, 1e-6);
    }
}

TEST(EnergyMomentumTest, InlineCollisionsGiveSpeedsOnly) {
    // Head-on (0 and 360) and one unit running into the back of the other (180).
    for (double alpha : {0.0, 360.0}) {
        SCOPED_TRACE(alpha);
        const auto r = SolveEnergyMomentum(Forward(3000, 4000, 50, 40, alpha));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->approachAngle2);
        EXPECT_NEAR(r->v1, 50, 1e-6);
        EXPECT_NEAR(r->v2, 40, 1e-6);
    }
    const auto rear = SolveEnergyMomentum(Forward(3000, 4000, 60, 30, 180));
    ASSERT_TRUE(rear);
    EXPECT_FALSE(rear->approachAngle2);
    EXPECT_NEAR(rear->v1, 60, 1e-6);
    EXPECT_NEAR(rear->v2, 30, 1e-6);
}

TEST(EnergyMomentumTest, MissingBarrierSpeedsOrWeightsGiveNoSolution) {
    const EnergyMomentumInput good = Forward(3000, 4000, 50, 40, 90);
    auto noEb1 = good, negativeEb2 = good, noW1 = good, noW2 = good, noLateral = good;
    noEb1.eb1 = 0;
    negativeEb2.eb2 = -5;
    noW1.w1 = 0;
    noW2.w2 = 0;
    noLateral.theta3 = noLateral.theta4 = 0;  // no lateral momentum: no angle exists
    for (const auto& in : {noEb1, negativeEb2, noW1, noW2, noLateral}) EXPECT_FALSE(SolveEnergyMomentum(in));
}

}  // namespace
}  // namespace molvane::momentum
