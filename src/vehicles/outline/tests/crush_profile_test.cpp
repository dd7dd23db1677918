#include "vehicles/outline/crush_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/case_file.h"
#include "core/number_format.h"

namespace molvane {
namespace {

// A profile input with the depths (blank where NAN) at equal spacing, or at the given
// positions when there are any.
CrushProfileInput Profile(const std::vector<double>& depths, double width, CentroidMethod method,
                          const std::vector<double>& positions = {}) {
    CrushProfileInput in;
    for (std::size_t i = 0; i < depths.size(); ++i)
        in.crush.depths[i + 1] = std::isnan(depths[i]) ? BlankMarker : depths[i];
    in.crush.equidistant = positions.empty();
    for (std::size_t i = 0; i < positions.size(); ++i) in.crush.positions[i + 1] = positions[i];
    in.pointCount = CountCrushPoints(in.crush.depths, int(method));
    in.damageWidth = width;
    in.method = method;
    return in;
}

QString Cut(double v) { return FormatDecimals(v, NumberFormat{4}); }

// Q, half the integral of C^2, is the same whatever the centroid method, and Q / area
// is the exact centroid depth: four crushes of 10 in over 60 in give Q 3000 and 5 in.
TEST(CrushProfileTest, HalfSquareIntegral) {
    for (CentroidMethod m : {CentroidMethod::Molvane, CentroidMethod::Parkka, CentroidMethod::Mitchell}) {
        const CrushProfileResult p = ComputeCrushProfile(Profile({10, 10, 10, 10}, 60, m));
        EXPECT_NEAR(p.halfSquareIntegral, 3000, 1e-9);
        EXPECT_NEAR(p.halfSquareIntegral / p.area, 5, 1e-12);
    }
    const CrushProfileResult slope = ComputeCrushProfile(Profile({0, 10}, 10, CentroidMethod::Molvane));
    EXPECT_NEAR(slope.halfSquareIntegral, 10 * 100 / 6.0, 1e-9);  // half of the integral of x^2 over 0..10
    EXPECT_NEAR(slope.halfSquareIntegral / slope.area, *slope.codX, 1e-12);
    EXPECT_EQ(ComputeCrushProfile(Profile({10}, 60, CentroidMethod::Molvane)).halfSquareIntegral, 0);
}

TEST(CrushProfileTest, CentroidByEachMethod) {
    using M = CentroidMethod;
    struct Case {
        std::vector<double> depths;
        std::vector<double> positions;
        double width;
        M method;
        double area, codX, codY;
    };
    const std::vector<Case> cases = {
        {{0, 10}, {}, 10, M::Molvane, 50, 3.333333, 6.666667},
        {{0, 10}, {}, 10, M::Mitchell, 50, 2.5, 6.666667},
        {{0, 10}, {}, 10, M::Parkka, 50, 3.535534, 6.464466},
        {{5, 10, 5}, {}, 20, M::Molvane, 150, 3.888889, 10},
        {{5, 10, 5}, {}, 20, M::Mitchell, 150, 3.75, 10},
        {{5, 10, 5}, {}, 20, M::Parkka, 150, 4.045085, 10},
        {{0, 4, 10}, {0, 5, 20}, 20, M::Molvane, 115, 3.507246, 12.681159},
        {{0, 4, 10}, {0, 5, 20}, 20, M::Mitchell, 115, 3.282609, 12.681159},
        // A uniform profile: half the depth, half the width, whatever the method.
        {{6, 6, 6, 6}, {}, 30, M::Molvane, 180, 3, 15},
        {{6, 6, 6, 6}, {}, 30, M::Mitchell, 180, 3, 15},
        {{6, 6, 6, 6}, {}, 30, M::Parkka, 180, 3, 15},
        // Two points span the damage width even when no positions are given.
        {{0, 10}, {BlankMarker, BlankMarker}, 10, M::Molvane, 50, 3.333333, 6.666667},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " first depth " << c.depths[0]);
        const CrushProfileResult p = ComputeCrushProfile(Profile(c.depths, c.width, c.method, c.positions));
        EXPECT_NEAR(p.area, c.area, 1e-9);
        ASSERT_TRUE(p.codX && p.codY);
        EXPECT_NEAR(*p.codX, c.codX, 1e-6);
        EXPECT_NEAR(*p.codY, c.codY, 1e-6);
        ASSERT_TRUE(p.averageDepth);
        EXPECT_NEAR(*p.averageDepth, c.area / c.width, 1e-9);
    }
    // As shown: cut, never rounded.
    const auto shown = ComputeCrushProfile(Profile({0, 10}, 10, M::Parkka));
    EXPECT_EQ(Cut(*shown.codY), QStringLiteral("6.4644"));
    EXPECT_EQ(Cut(*shown.codX), QStringLiteral("3.5355"));
}

TEST(CrushProfileTest, BlankDepthsCountZeroForEveryMethod) {
    const double blank = NAN;
    for (CentroidMethod m : {CentroidMethod::Molvane, CentroidMethod::Parkka, CentroidMethod::Mitchell}) {
        SCOPED_TRACE(int(m));
        const CrushProfileResult withBlank = ComputeCrushProfile(Profile({10, blank, 10}, 20, m));
        const CrushProfileResult withZero = ComputeCrushProfile(Profile({10, 0, 10}, 20, m));
        EXPECT_EQ(withBlank.pointCount, 3);
        EXPECT_DOUBLE_EQ(withBlank.area, 100);
        ASSERT_TRUE(withBlank.codX && withZero.codX);
        EXPECT_DOUBLE_EQ(*withBlank.codX, *withZero.codX);
        EXPECT_DOUBLE_EQ(*withBlank.codY, 10);
        EXPECT_GT(*withBlank.codX, 0);
        EXPECT_LT(*withBlank.codX, 10);
    }
}

TEST(CrushProfileTest, PointCountIsTheLastFilledCellOffered) {
    CrushPointArray d;
    d.fill(BlankMarker);
    EXPECT_EQ(CountCrushPoints(d, 20), 0);  // nothing filled: no points, not a previous count
    d[3] = 7;
    EXPECT_EQ(CountCrushPoints(d, 20), 3);
    d[1] = d[2] = 1;
    d[8] = 0;
    EXPECT_EQ(CountCrushPoints(d, 20), 8);
    EXPECT_EQ(CountCrushPoints(d, 6), 3);  // "ME" offers six rows
    d[20] = -99;                           // a typed -99 is a value, the marker below it is not
    EXPECT_EQ(CountCrushPoints(d, 20), 20);
}

TEST(CrushProfileTest, EnergyLinearZonesAndMultiplier) {
    CrushProfileInput in = Profile({0, 10}, 10, CentroidMethod::Molvane);
    in.stiffnessA = 100;
    in.stiffnessB = 50;
    in.stiffnessG = 100;
    in.energyMultiplier = 1;
    in.weight = 3000;
    CrushProfileResult p = ComputeCrushProfile(in);
    EXPECT_NEAR(p.energyInchPounds, 14333.333333, 1e-5);
    EXPECT_EQ(Cut(p.energy), QStringLiteral("1194.4444"));
    ASSERT_TRUE(p.barrierSpeed);
    EXPECT_EQ(Cut(*p.barrierSpeed), QStringLiteral("5.0636"));

    // A segment share of 50 percent halves the linear energy.
    in.crush.segmentPercents[1] = 50;
    EXPECT_NEAR(ComputeCrushProfile(in).energy, 1194.444444 / 2, 1e-5);

    // Multiplier not chosen: 1 + tan^2 of the intercept angle.
    in.crush.segmentPercents[1] = 100;
    in.energyMultiplier = 0;
    in.interceptAngle = 30;
    p = ComputeCrushProfile(in);
    EXPECT_EQ(Cut(p.multiplier), QStringLiteral("1.3333"));
    EXPECT_NEAR(p.energy, 1194.444444 * 4 / 3, 1e-5);

    // Uniform depth 10 over 10 in: linear 3000; zones 50/30/20 with factors
    // 100/150/200 give 4020.8333, typed in percent of C or in inches alike.
    CrushProfileInput u = Profile({10, 10}, 10, CentroidMethod::Molvane);
    u.stiffnessA = 100;
    u.stiffnessB = 50;
    u.stiffnessG = 100;
    u.energyMultiplier = 1;
    EXPECT_NEAR(ComputeCrushProfile(u).energy, 3000, 1e-9);
    u.crush.zonesEnabled = true;
    for (int unit : {int(ZoneUnitPercent), int(ZoneUnitInches)}) {
        SCOPED_TRACE(unit);
        u.crush.zoneUnit = unit;
        const double sizes[] = {50, 30, 20};
        const double factors[] = {100, 150, 200};
        for (int j = 1; j <= 2; ++j) {
            for (int z = 1; z <= 3; ++z) {
                const int cell = unit == ZoneUnitInches ? ZoneInchCell(j, z) : ZonePercentCell(j, z);
                u.crush.zoneValues[std::size_t(cell)] = unit == ZoneUnitInches ? sizes[z - 1] / 10 : sizes[z - 1];
                u.crush.zonePercents[std::size_t(cell)] = factors[z - 1];
            }
        }
        const CrushProfileResult z = ComputeCrushProfile(u);
        EXPECT_NEAR(z.energyInchPounds, 48250, 1e-6);
        EXPECT_EQ(Cut(z.energy), QStringLiteral("4020.8333"));
    }
}

TEST(CrushProfileTest, QuantitiesThatCannotBeFormedStayEmpty) {
    // No filled cell, no width, no weight: no centroid, no average, no speed, no energy.
    CrushProfileInput in = Profile({}, 0, CentroidMethod::Molvane);
    in.stiffnessA = 100;
    in.stiffnessB = 50;
    in.stiffnessG = 100;
    CrushProfileResult p = ComputeCrushProfile(in);
    EXPECT_EQ(p.pointCount, 0);
    EXPECT_EQ(p.area, 0);
    EXPECT_FALSE(p.codX || p.codY || p.averageDepth || p.barrierSpeed);
    EXPECT_EQ(p.energy, 0);

    // One point: no segment, no area.
    in = Profile({5}, 10, CentroidMethod::Molvane);
    p = ComputeCrushProfile(in);
    EXPECT_EQ(p.area, 0);
    EXPECT_FALSE(p.codX);
    ASSERT_TRUE(p.averageDepth);
    EXPECT_EQ(*p.averageDepth, 0);

    // An energy that overflows is not formed, and no speed comes from it.
    CrushProfileInput huge = Profile({10, 10}, 10, CentroidMethod::Molvane);
    huge.stiffnessA = huge.stiffnessB = huge.stiffnessG = 100;
    huge.energyMultiplier = 1e308;
    huge.weight = 3000;
    p = ComputeCrushProfile(huge);
    EXPECT_FALSE(p.energyFormed);
    EXPECT_FALSE(p.barrierSpeed);

    // A centroid moved by hand is taken as it stands, even without an area.
    in.codComputed = false;
    in.codX = 1.5;
    in.codY = -2;
    p = ComputeCrushProfile(in);
    ASSERT_TRUE(p.codX && p.codY);
    EXPECT_EQ(*p.codX, 1.5);
    EXPECT_EQ(*p.codY, -2);
}

}  // namespace
}  // namespace molvane
