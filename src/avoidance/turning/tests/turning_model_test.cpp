#include "avoidance/turning/turning_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "avoidance/turning/tests/turning_cases.h"

namespace molvane::cam {
namespace model_test {

using test::Cut4;

constexpr double G = 32.2;

// V 73.3333, Mu 0.7, level, Tr 1.5, Afy 0.5, L 12.
TurningInputs Example(double brakingPercent = 0) {
    return test::Inputs({{SpeedInput, 73.3333},
                         {MuInput, 0.7},
                         {ReactionTimeInput, 1.5},
                         {LateralAccelInput, 0.5},
                         {LateralDistanceInput, 12},
                         {BrakingInTurnInput, brakingPercent}});
}

double Get(const std::optional<double>& v) { return v ? *v : std::numeric_limits<double>::quiet_NaN(); }

TEST(TurningModel, BrakingAgainstSteeringOfTheWorkedExample) {
    const TurningResults r = ComputeBrakingVersusSteering(Example(), G);
    ASSERT_TRUE(r.gatePassed);
    ASSERT_TRUE(r.maneuverResultsValid);
    ASSERT_TRUE(r.turn && r.laneChange && r.criticalTurn && r.criticalLaneChange);
    const struct {
        const char* name;
        double value, expected;
    } rows[] = {
        {"f (Level)", r.levelFactor, 0.7},
        {"f (Drag)", r.dragFactor, 0.7},
        {"stop distance", Get(r.stopDistance), 119.2939},
        {"stop time", Get(r.stopTime), 3.2534},
        {"turn distance X", Get(r.turnDistanceX), 88.7274},
        {"turn hypotenuse", Get(r.turnHypotenuse), 89.5352},
        {"turn radius", Get(r.turnRadius), 334.0231},
        {"turn angle", r.turn->angle, 15.4045},
        {"turn arc", r.turn->arcLength, 89.8054},
        {"turn time", Get(r.turn->time), 1.2246},
        {"lane distance X", Get(r.laneChangeDistanceX), 126.0520},
        {"lane hypotenuse", Get(r.laneChangeHypotenuse), 126.1947},
        {"lane angle", r.laneChange->angle, 21.7773},
        {"lane arc", r.laneChange->arcLength, 126.9575},
        {"lane time", Get(r.laneChange->time), 1.7312},
        {"critical turn speed", r.criticalTurn->speed, 44.9320},
        {"critical turn distance", Get(r.criticalTurn->distance), 44.7846},
        {"critical turn time", Get(r.criticalTurn->time), 1.9934},
        {"critical lane speed", r.criticalLaneChange->speed, 65.2607},
        {"critical lane distance", Get(r.criticalLaneChange->distance), 94.4757},
        {"critical lane time", Get(r.criticalLaneChange->time), 2.8953},
        {"max lateral turn", Get(r.maxLateralTurn), 22.0289},
        {"max lateral lane", Get(r.maxLateralLaneChange), 10.7375},
        {"shown turn distance X", r.reactionDistance + Get(r.turnDistanceX), 198.7273},
    };
    for (const auto& row : rows) EXPECT_NEAR(Cut4(row.value), row.expected, 1e-9) << row.name;
    EXPECT_TRUE(r.criticalTurn->found);
    EXPECT_TRUE(r.criticalLaneChange->found);
    EXPECT_FALSE(r.brakingInTurn);
    EXPECT_FALSE(r.brakedTurn);
    EXPECT_FALSE(r.frictionExceeded);
}

TEST(TurningModel, BrakingInTurnAndTheFrictionCondition) {
    const TurningResults r = ComputeBrakingVersusSteering(Example(30), G);
    ASSERT_TRUE(r.brakingInTurn);
    ASSERT_TRUE(r.brakedTurn && r.brakedLaneChange);
    EXPECT_NEAR(Cut4(r.turnBrakeFactor), 0.21, 1e-9);
    EXPECT_NEAR(Cut4(r.brakedTurn->distance), 194.7349, 1e-9);
    EXPECT_NEAR(Cut4(r.brakedTurn->time), 2.7246, 1e-9);
    EXPECT_NEAR(Cut4(r.brakedTurn->endSpeed), 65.0524, 1e-9);
    EXPECT_NEAR(Cut4(r.brakedLaneChange->distance), 226.8240, 1e-9);
    EXPECT_NEAR(Cut4(r.brakedLaneChange->time), 3.2312, 1e-9);
    EXPECT_NEAR(Cut4(r.brakedLaneChange->endSpeed), 61.6266, 1e-9);
    EXPECT_TRUE(r.frictionExceeded);  // 0.5 + 0.21 > 0.7

    // Exactly at the surface friction there is no excess: 0.35 + 0.7 x 0.5 = 0.7.
    TurningInputs atLimit = Example(50);
    atLimit.lateralAccel = 0.35;
    EXPECT_FALSE(ComputeBrakingVersusSteering(atLimit, G).frictionExceeded);
}

TEST(TurningModel, SpeedFromDistanceX) {
    TurningInputs in = Example();
    in.speed = 0;
    in.distanceX = 100;
    const TurningResults r = ComputeBrakingVersusSteering(in, G);
    EXPECT_NEAR(Cut4(Get(r.arcRadius)), 422.6666, 1e-9);
    EXPECT_NEAR(Cut4(Get(r.speed)), 82.4920, 1e-9);
    EXPECT_NEAR(Get(r.turnDistanceX), 100, 1e-9);

    // Distance (X) wins over a typed speed.
    in.speed = 10;
    EXPECT_NEAR(Get(ComputeBrakingVersusSteering(in, G).speed), Get(r.speed), 1e-12);
}

// The critical distances are (2 + sqrt 3) L and (4 + sqrt 15) L whatever f while the
// speed lies below the search bound; above it the search ends at the bound unmet.
TEST(TurningModel, CriticalTurnawayAgainstItsClosedForm) {
    const struct {
        double L, mu;
        bool below;
    } cases[] = {{12, 0.7, true}, {3, 0.3, true}, {40, 1.1, true}, {2000, 0.7, false}};
    for (const auto& c : cases) {
        TurningInputs in = Example();
        in.lateralDistance = c.L;
        in.mu = c.mu;
        const TurningResults r = ComputeBrakingVersusSteering(in, G);
        ASSERT_TRUE(r.criticalTurn && r.criticalLaneChange) << c.L;
        if (c.below) {
            EXPECT_NEAR(Get(r.criticalTurn->distance), (2 + std::sqrt(3.0)) * c.L, 1e-5) << c.L;
            EXPECT_NEAR(Get(r.criticalLaneChange->distance), (4 + std::sqrt(15.0)) * c.L, 1e-5) << c.L;
            EXPECT_TRUE(r.criticalTurn->found);
        } else {
            EXPECT_EQ(r.criticalTurn->speed, 500);
            EXPECT_EQ(r.criticalLaneChange->speed, 500);
            EXPECT_FALSE(r.criticalTurn->found);
        }
    }
}

// A stop distance beyond the turn radius leaves the maximum lateral distances empty.
TEST(TurningModel, MaximumLateralDistanceEmptyBeyondTheRadius) {
    TurningInputs in = Example();
    in.mu = 0.1;  // stop distance 835 ft, radius 334 ft
    const TurningResults r = ComputeBrakingVersusSteering(in, G);
    ASSERT_TRUE(r.maneuverResultsValid);
    EXPECT_FALSE(r.maxLateralTurn);
    EXPECT_FALSE(r.maxLateralLaneChange);

    in.mu = 0.3;  // stop 278 ft: within the radius, beyond nothing for the lane change
    const TurningResults within = ComputeBrakingVersusSteering(in, G);
    EXPECT_TRUE(within.maxLateralTurn);
    EXPECT_TRUE(within.maxLateralLaneChange);
}

// At low speed the lane change's arc cannot be formed for path radii of about
// 0.47 L to 0.75 L: its cells are empty and the turn keeps its own values.
TEST(TurningModel, FailedArcLeavesEmptyCellsAndLendsNothing) {
    TurningInputs in = Example();
    const double L = 12, Afy = 0.5;
    in.speed = std::sqrt(0.6 * L * G * Afy);  // path radius 0.6 L
    const TurningResults r = ComputeBrakingVersusSteering(in, G);
    ASSERT_TRUE(r.maneuverResultsValid);
    EXPECT_FALSE(r.laneChange);
    ASSERT_TRUE(r.turn);
    EXPECT_GT(r.turn->angle, 0);
    EXPECT_FALSE(r.brakedLaneChange);
}

// Inputs that stop the computation early, never with a value that is not a number.
TEST(TurningModel, EdgeInputs) {
    const auto with = [](int index, double value) {
        TurningInputs in = Example(30);
        in.*InputFields[index] = value;
        return ComputeBrakingVersusSteering(in, G);
    };
    {  // no lateral acceleration: stop distances only, no result panels
        const TurningResults r = with(LateralAccelInput, 0);
        EXPECT_TRUE(r.gatePassed);
        EXPECT_TRUE(r.stopDistance);
        EXPECT_FALSE(r.lateralStopDistance);
        EXPECT_FALSE(r.turnDistanceX);
        EXPECT_FALSE(r.maneuverResultsValid);
        EXPECT_FALSE(r.criticalTurn);
        EXPECT_FALSE(r.frictionExceeded);
    }
    {  // speed 0: no arc times, so no braked manoeuvres
        const TurningResults r = with(SpeedInput, 0);
        ASSERT_TRUE(r.maneuverResultsValid);
        EXPECT_TRUE(!r.turn || !r.turn->time);
        EXPECT_FALSE(r.brakedTurn);
        EXPECT_FALSE(r.brakedLaneChange);
    }
    {  // Mu blank: the gate stops the run
        const TurningResults r = with(MuInput, 0);
        EXPECT_FALSE(r.gatePassed);
        EXPECT_FALSE(r.stopDistance);
        EXPECT_FALSE(r.maneuverResultsValid);
    }
    {  // a negative lateral distance: stopping and runs, no arcs and no panels
        const TurningResults r = with(LateralDistanceInput, -12);
        EXPECT_TRUE(r.gatePassed);
        EXPECT_TRUE(r.turnDistanceX);
        EXPECT_FALSE(r.turn);
        EXPECT_FALSE(r.maneuverResultsValid);
    }
    {  // L above the path radius: negative runs
        const TurningResults r = with(LateralDistanceInput, 500);
        EXPECT_LT(Get(r.turnDistanceX), 0);
    }
    {  // an overflowing speed leaves its results empty
        const TurningResults r = with(SpeedInput, 1e308);
        EXPECT_FALSE(r.stopDistance);
        EXPECT_FALSE(r.turnDistanceX);
        EXPECT_FALSE(r.maxLateralTurn);
    }
    {  // Distance (X) with no lateral distance: no arc, no speed
        TurningInputs in = Example();
        in.distanceX = 100;
        in.lateralDistance = 0;
        const TurningResults r = ComputeBrakingVersusSteering(in, G);
        EXPECT_FALSE(r.arcRadius);
        EXPECT_FALSE(r.speed);
        EXPECT_FALSE(r.gatePassed);
    }
    {  // a downhill steeper than the friction: no stop time and no critical turnaway
        TurningInputs in = Example();
        in.mu = 0.05;
        in.sceneGrade = -0.1;
        const TurningResults r = ComputeBrakingVersusSteering(in, G);
        EXPECT_LT(r.dragFactor, 0);
        EXPECT_FALSE(r.stopDistance);
        EXPECT_FALSE(r.stopTime);
        EXPECT_FALSE(r.maxLateralTurn);
        EXPECT_FALSE(r.criticalTurn);
        EXPECT_FALSE(r.criticalLaneChange);
    }
}

}  // namespace model_test
}  // namespace molvane::cam
