#include "momentum/core/velocity_change.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molvane::momentum {
namespace {

TEST(VelocityChangeTest, DeltaVAndPdofOfOneVehicle) {
    struct Case {
        const char* name;
        double v, s, theta, sign;
        double deltaV;
        std::optional<double> pdof;
    } cases[] = {
        // A quarter turn, 30 in and 40 out: the 3-4-5 triangle; left-hand sign.
        {"quarter turn", 30, 40, -270, -1, 50, -53.130102},
        {"right-hand sign", 30, 40, -270, 1, 50, 53.130102},
        // No change at all: no direction of force.
        {"no change", 30, 30, 360, -1, 0, std::nullopt},
        // Straight on, slower: PDOF 0; faster: folded to the rear.
        {"straight slower", 40, 30, 0, -1, 10, 0},
        {"straight faster", 30, 40, 0, -1, 10, -180},
    };
    for (const Case& c : cases) {
        const VelocityChange r = DeltaVAndPdof(c.v, c.s, c.theta, c.sign);
        EXPECT_NEAR(r.deltaV, c.deltaV, 1e-9) << c.name;
        ASSERT_EQ(r.pdof.has_value(), c.pdof.has_value()) << c.name;
        if (c.pdof) {
            EXPECT_NEAR(*r.pdof, *c.pdof, 1e-6) << c.name;
        }
    }
}

TEST(VelocityChangeTest, RearSurfacePdofIsMeasuredFromStraightRearward) {
    const struct {
        double pdof, expected;
    } cases[] = {{170, -10}, {-170, 10}, {150, -30}, {-150, 30}, {180, 0}, {-180, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RearSurfacePdof(c.pdof), c.expected) << c.pdof;
}

TEST(VelocityChangeTest, ClosingSeparationAndRestitution) {
    const ClosingSeparation cs = ClosingAndSeparation(180, 270, 20, 60, 44, 29.3, 28.8925, 25.2748);
    EXPECT_DOUBLE_EQ(cs.closingAngle, 90);
    EXPECT_DOUBLE_EQ(cs.separationAngle, 40);
    EXPECT_NEAR(cs.closingSpeed, std::hypot(44, 29.3), 1e-9);
    // Head-on along the force line, vehicle 1's speed handed on whole: e = 1.
    EXPECT_EQ(RestitutionAlongForceLine(0, 180, 0, 0, 0, 10, 0, 0, 10), 1.0);
    // Equal closing components: no figure rather than a division by zero.
    EXPECT_FALSE(RestitutionAlongForceLine(0, 180, 180, 0, 0, 10, 10, 0, 10).has_value());
}

}  // namespace
}  // namespace molvane::momentum
