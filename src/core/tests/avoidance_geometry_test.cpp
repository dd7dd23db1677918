#include "core/avoidance_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace molvane;

// The turn's forward run at a lateral distance measured in radii: real below R, mirrored
// (negative) beyond it, 0 exactly at R.
TEST(AvoidanceGeometry, TurnRunAgainstRadius) {
    const double R = 100;
    const struct {
        double y, x;
    } cases[] = {{0.5 * R, std::sqrt(0.75) * R}, {1.2 * R, -std::sqrt(0.96) * R}, {3 * R, -std::sqrt(3.0) * R}, {R, 0}};
    for (const auto& c : cases) EXPECT_NEAR(TurnDistanceX(c.y, R), c.x, 1e-9) << c.y;
    // The lane change gains half the offset on each of two arcs.
    EXPECT_NEAR(LaneChangeDistanceX(12, 100), 2 * std::sqrt(1200 - 36), 1e-9);
    EXPECT_EQ(LaneChangeDistanceX(200, 100), 0);
}

TEST(AvoidanceGeometry, ArcSineRefusesRatiosOfOneOrMore) {
    EXPECT_NEAR(*ArcSine(0.5), std::asin(0.5), 1e-15);
    EXPECT_NEAR(*ArcSine(-0.5), -std::asin(0.5), 1e-15);
    for (double x : {1.0, -1.0, 1.0000001, double(NAN)}) EXPECT_FALSE(ArcSine(x)) << x;
}

TEST(AvoidanceGeometry, SteeringArcsFailWhereNoArcReaches) {
    const double R = 100;
    // 1.2 R and 3 R make arcs; 1.5 R fails at the lane change, R itself at the turn.
    EXPECT_TRUE(SolveSteeringArcs(1.2 * R, R, 50));
    EXPECT_TRUE(SolveSteeringArcs(3 * R, R, 50));
    EXPECT_FALSE(SolveSteeringArcs(1.5 * R, R, 50));
    EXPECT_FALSE(SolveSteeringArcs(R, R, 50));
    // A speed of 0 has no arc times.
    EXPECT_FALSE(SolveSteeringArcs(12, 0, 0));
    const SteeringArcs a = *SolveSteeringArcs(12, 100, 50);
    // The arc through the turn's end point is the path's own radius.
    EXPECT_NEAR(a.arcRadius, 100, 1e-9);
    EXPECT_NEAR(a.turnArcTime, a.turnArcLength / 50, 1e-12);
}

// Braking from the critical speed takes exactly as far as steering round: (2 + sqrt 3) y
// for a turn, (4 + sqrt 15) y for a lane change, when the whole factor turns the car.
TEST(AvoidanceGeometry, CriticalTurnawayMeetsBraking) {
    const double g = 32.2, f = 0.7, y = 12;
    const TurnawayBounds bounds{0, 500, 1e-6, 100};
    const TurnawayResult turn = CriticalTurnawaySpeed(y, f, RadiusRule{f, 1}, g, Steering::Turn, bounds);
    const TurnawayResult lane = CriticalTurnawaySpeed(y, f, RadiusRule{f, 1}, g, Steering::LaneChange, bounds);
    ASSERT_TRUE(turn.found);
    ASSERT_TRUE(lane.found);
    EXPECT_NEAR(turn.speed * turn.speed / (2 * g * f), (2 + std::sqrt(3.0)) * y, 1e-5);
    EXPECT_NEAR(lane.speed * lane.speed / (2 * g * f), (4 + std::sqrt(15.0)) * y, 1e-5);
    EXPECT_LE(turn.passes, 100);
}

TEST(AvoidanceGeometry, CriticalTurnawayStopsAtItsBound) {
    // So wide that braking never overtakes steering below 500 ft/s: the bound ends it.
    const TurnawayResult r =
        CriticalTurnawaySpeed(5000, 0.7, RadiusRule{0.7, 1}, 32.2, Steering::Turn, TurnawayBounds{0, 500, 1e-6, 100});
    EXPECT_FALSE(r.found);
    EXPECT_LE(r.passes, 100);
    // No braking factor: the distances cannot be formed, the search ends at once.
    const TurnawayResult none =
        CriticalTurnawaySpeed(12, 0, RadiusRule{0.7, 1}, 32.2, Steering::Turn, TurnawayBounds{0, 500, 1e-6, 100});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.passes, 1);
}

// The pass window's radius rule halves the following window's radius; an arc over a
// chord is the arc sine's, and a chord of a diameter or more has none.
TEST(AvoidanceGeometry, PathRadiusAndArcOverChord) {
    EXPECT_NEAR(PathRadius(RadiusRule{0.5, 2}, 88, 32.2), 88.0 * 88 / (2 * 32.2 * 0.5), 1e-9);
    EXPECT_NEAR(PathRadius(RadiusRule{0.5, 1}, 88, 32.2), 2 * PathRadius(RadiusRule{0.5, 2}, 88, 32.2), 1e-9);
    const std::optional<ChordArc> half = ArcOverChord(std::sqrt(2.0) * 10, 10);
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->angle, 90, 1e-9);
    EXPECT_NEAR(half->length, 10 * std::acos(-1.0) / 2, 1e-9);
    EXPECT_FALSE(ArcOverChord(20, 10));
    EXPECT_FALSE(ArcOverChord(1, 0));
}
