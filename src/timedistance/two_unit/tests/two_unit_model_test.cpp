/*
 * Types entries into two units through the fixtures, solves them and compares the results with
 * motion worked out by hand, then checks the helpers that build on a solved pair. Solve turns
 * display text into internal units before the solver sees it, so the expected numbers are internal
 * (feet, seconds, factors) unless a formatter is called. The solve tests cover the two messages
 * and the gate on both units. Later tests feed motion profiles, panel inputs and triangles
 * directly into their functions, so a failure there does not point at the solver. The cases share
 * no state, and each starts from its own settings and entries.
 */
#include "timedistance/two_unit/two_unit_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "timedistance/two_unit/tests/two_unit_fixtures.h"

namespace molvane::tdmv {
namespace {

using testing::Captions;
using testing::Cruising;
using testing::ImperialAt;
using testing::MetricLengths;
using testing::Solve;

// ---- Solve ------------------------------------------------------------------------------------

struct PairCase {
    // Only labels the failing row in the trace.
    const char* name;
    int motion;
    // Typed text in display units; "" leaves the input empty, which is not the same as typing 0.
    const char *D, *T, *Vi, *Vf;
};

// Every pair of knowns of each motion gives the same motion back. Acceleration at
// factor .3 (9.66 ft/s^2): 20 -> 39.32 ft/s in 2 s over 59.32 ft. Deceleration at .5
// (16.1 ft/s^2): 40 -> 7.8 ft/s in 2 s over 47.8 ft.
TEST(TwoUnitSolve, EveryPairOfKnownsGivesTheSameMotion) {
    // Two of the four values are filled in each row, which gives six pairs per motion. The missing
    // ones follow from the same movement: accelerating, 20 + 9.66 x 2 = 39.32 and 20 x 2 + 9.66 x
    // 4 / 2 = 59.32; decelerating, 40 - 16.1 x 2 = 7.8 and 40 x 2 - 16.1 x 4 / 2 = 47.8.
    const PairCase cases[] = {
        {"acc D T", MotionAcceleration, "59.32", "2", "", ""},
        {"acc D Vi", MotionAcceleration, "59.32", "", "20", ""},
        {"acc D Vf", MotionAcceleration, "59.32", "", "", "39.32"},
        {"acc T Vi", MotionAcceleration, "", "2", "20", ""},
        {"acc T Vf", MotionAcceleration, "", "2", "", "39.32"},
        {"acc Vi Vf", MotionAcceleration, "", "", "20", "39.32"},
        {"dec D T", MotionDeceleration, "47.8", "2", "", ""},
        {"dec D Vi", MotionDeceleration, "47.8", "", "40", ""},
        {"dec D Vf", MotionDeceleration, "47.8", "", "", "7.8"},
        {"dec T Vi", MotionDeceleration, "", "2", "40", ""},
        {"dec T Vf", MotionDeceleration, "", "2", "", "7.8"},
        {"dec Vi Vf", MotionDeceleration, "", "", "40", "7.8"},
    };
    for (const PairCase& k : cases) {
        SCOPED_TRACE(k.name);
        const bool acc = k.motion == MotionAcceleration;
        // Braking is typed for the decelerating unit only: without it that unit is not solved,
        // while an accelerating one solves with the field empty.
        const auto u1 = Captions(acc ? ".3" : ".5", "", "", acc ? "" : "100", k.D, k.T, k.Vi, k.Vf);
        // Unit 2 is solved from its own entries in the same store.
        const auto r = Solve(k.motion, u1, MotionDeceleration, Captions(".5", "", "", "100", "", "2", "40", ""));
        // Stops this row here, since the values below mean nothing unless both units were solved.
        ASSERT_TRUE(r.r.solved());
        const UnitResult& u = r.r.unit(1);
        EXPECT_NEAR(u.distance.or0(), acc ? 59.32 : 47.8, 1e-9);
        EXPECT_NEAR(u.time.or0(), 2, 1e-9);
        EXPECT_NEAR(u.speedInitial.or0(), acc ? 20 : 40, 1e-9);
        EXPECT_NEAR(u.speedFinal.or0(), acc ? 39.32 : 7.8, 1e-9);
        // The acceleration is a magnitude: a decelerating unit also holds a positive number, and
        // its motion kind tells the direction.
        EXPECT_NEAR(u.acceleration, acc ? 9.66 : 16.1, 1e-12);
        // Unit 2 gives the same 47.8 ft beside every row of unit 1, which shows that the entries
        // of one unit do not leak into the other.
        EXPECT_NEAR(r.r.unit(2).distance.or0(), 47.8, 1e-9);
        // Exactly two knowns ask for no change in their number.
        EXPECT_EQ(u.countMessage, "");
    }
}

// Rest is a typed 0 at one end of the motion. It has to count as a known, or the unit would be one
// value short and stay unsolved.
TEST(TwoUnitSolve, StartFromRestAndStopAtRest) {
    // Acceleration from rest over 100 ft at .3: the initial speed entered as 0 counts.
    auto r = Solve(MotionAcceleration, Captions(".3", "", "", "", "100", "", "0", ""), MotionConstant, Cruising("30"));
    ASSERT_TRUE(r.r.solved());
    const double a = .3 * testing::Gravity;
    // From rest D = a x T x T / 2, so T is the root of 2D / a: with a = 9.66 that is about 4.55 s,
    // and the speed reached is about 43.95 ft/s.
    EXPECT_NEAR(r.r.unit(1).time.or0(), std::sqrt(2 * 100 / a), 1e-9);
    EXPECT_NEAR(r.r.unit(1).speedFinal.or0(), a * std::sqrt(2 * 100 / a), 1e-9);

    // Deceleration from 60 ft/s to a final speed entered as 0: the stop equals the rest values.
    r = Solve(MotionDeceleration, Captions(".5", "", "", "100", "", "", "60", "0"), MotionConstant, Cruising("30"));
    ASSERT_TRUE(r.r.solved());
    const UnitResult& u = r.r.unit(1);
    // d is 16.1 ft/s^2, so the stop from 60 ft/s takes about 3.73 s and 3600 / 32.2, about 111.8
    // ft.
    const double d = .5 * testing::Gravity;
    // The time is re-derived from the distance through a root of a difference that
    // is 0 at the stop, so it carries the rounding of that difference.
    EXPECT_NEAR(u.time.or0(), 60 / d, 1e-6);
    EXPECT_NEAR(u.distance.or0(), 3600 / (2 * d), 1e-9);
    EXPECT_NEAR(u.restDistance.or0(), u.distance.or0(), 1e-9);
    // Inherits the looser tolerance of the time it is compared with.
    EXPECT_NEAR(u.restTime.or0(), u.time.or0(), 1e-6);
}

// One bad unit keeps the whole pair unsolved. The messages explain a wrong number of knowns or a
// wrong speed order; a missing factor or braking value holds the result back with both messages
// empty.
TEST(TwoUnitSolve, GateNeedsBothUnitsCompleteAndConsistent) {
    struct GateCase {
        const char* name;
        int motion;
        testing::TypedUnit unit1;
        // Expected messages for unit 1; an empty string means that nothing is reported.
        QString count, order;
    };
    // Distance, time and the two speeds are what is counted. The first row has 40 ft, 2 s and 40
    // ft/s, one too many; the second has only the speed. The last row has the right count, two
    // speeds, and fails on their order instead.
    const GateCase cases[] = {
        {"three knowns", MotionDeceleration, Captions(".5", "", "", "100", "40", "2", "40", ""), "Decrease by 1", ""},
        {"one known", MotionDeceleration, Captions(".5", "", "", "100", "", "", "40", ""), "Increase by 1", ""},
        {"no braking", MotionDeceleration, Captions(".5", "", "", "", "", "2", "40", ""), "", ""},
        {"no factor", MotionAcceleration, Captions("", "", "", "", "", "2", "20", ""), "", ""},
        {"equal speeds accelerating", MotionAcceleration, Captions(".3", "", "", "", "", "", "30", "30"), "",
         "ERROR: Speed 1 >= Speed 2"},
    };
    for (const GateCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Unit 2 cruises and is complete by itself, so a refusal can only come from unit 1.
        const auto r = Solve(k.motion, k.unit1, MotionConstant, Cruising("30"));
        EXPECT_FALSE(r.r.solved());
        EXPECT_EQ(r.r.unit(1).countMessage, k.count);
        EXPECT_EQ(r.r.unit(1).speedOrderMessage, k.order);
    }
}

// Calls the order check directly, without a solve, so that each motion's comparison is seen alone.
TEST(TwoUnitSolve, SpeedOrderMessages) {
    struct OrderCase {
        int motion;
        const char *s1, *s2, *message;
    };
    // Equal speeds are an error for a unit that speeds up or slows down and the only accepted
    // order for one at constant speed. A blank speed or a unit without a motion gives no message.
    // The texts are compared character by character, spacing included.
    const OrderCase cases[] = {
        {MotionAcceleration, "30", "30", "ERROR: Speed 1 >= Speed 2"},
        {MotionAcceleration, "30", "20", "ERROR: Speed 1 >= Speed 2"},
        {MotionDeceleration, "30", "30", "ERROR: Speed 1 <= Speed 2"},
        {MotionConstant, "30", "31", "ERROR: Speed 1 < Speed 2"},
        {MotionConstant, "31", "30", "ERROR: Speed 1 >Speed 2"},
        {MotionConstant, "30", "30", ""},
        {MotionAcceleration, "", "30", ""},
        {MotionNone, "31", "30", ""},
    };
    for (const OrderCase& k : cases) {
        SCOPED_TRACE(std::string(k.s1) + " " + k.s2);
        // An empty text must become a blank Quantity and not 0: a 0 as the first speed would be
        // compared with the second like a typed one.
        const auto speed = [](const char* t) { return *t ? Quantity(Val(QString::fromLatin1(t))) : Quantity(); };
        EXPECT_EQ(SpeedOrderMessage(k.motion, speed(k.s1), speed(k.s2)), k.message);
    }
}

TEST(TwoUnitSolve, ResultPanelsByMotion) {
    const auto r = Solve(MotionDeceleration, Captions(".5", "", "", "100", "", "1.23456", "40", ""), MotionConstant,
                         Cruising("30"));
    ASSERT_TRUE(r.r.solved());
    // The shown time is cut to the decimals; the result, and the typed time, keep
    // every digit.
    const Settings s = ImperialAt();
    const UnitResult& u = r.r.unit(1);
    // Cut, not rounded: 1.23456 rounded to four decimals would show 1.2346.
    EXPECT_EQ(shows::Seconds(u.time.or0(), s), " 1.2345  seconds");
    EXPECT_EQ(u.time, Quantity(1.23456));
    EXPECT_EQ(r.c.unit(1).time, Quantity(1.23456));
    EXPECT_EQ(FixedNumber(u.dragFactor.or0(), s), ".5000");
    // Constant speed: only the speed rows, in both speed units.
    const UnitResult& cv = r.r.unit(2);
    EXPECT_EQ(shows::SpeedPrimary(cv.speedInitial.or0(), s), " 30  f/s");
    // 30 ft/s x 3600 / 5280 = 20.4545 miles per hour.
    EXPECT_EQ(shows::SpeedSecondary(cv.speedInitial.or0(), s), " 20.4545  M/H");
    EXPECT_EQ(shows::SpeedPrimary(cv.speedFinal.or0(), s), " 30  f/s");
    // Asks for blank rather than 0, because a row holding 0 would claim a result that a unit at
    // constant speed does not have.
    for (const Quantity* row : {&cv.mu, &cv.gradeTest, &cv.levelFactor, &cv.gradeScene, &cv.braking, &cv.dragFactor,
                                &cv.rateFactor, &cv.distance, &cv.restDistance, &cv.time, &cv.restTime})
        EXPECT_TRUE(row->blank());
}

TEST(TwoUnitSolve, RateEntryStoresTheFactorAndShowsTheRateBack) {
    Settings s = ImperialAt();
    // The two options are switched as a pair, so that the first input is read as a rate and no
    // longer as a factor.
    s.CfgOpt[opt::AccelFactor] = 0;
    s.CfgOpt[opt::AccelRate] = 1;
    const auto r =
        Solve(MotionAcceleration, Captions("9.66", "", "", "", "", "2", "20", ""), MotionConstant, Cruising("30"), s);
    // The typed 9.66 ft/s^2 is divided by 32.2 on entry, so the case holds .3 whichever way it was
    // typed; the rate is made again only for display.
    EXPECT_NEAR(r.c.unit(1).mu.or0(), .3, 1e-12);
    EXPECT_EQ(shows::AccelPrimary(r.r.unit(1).rateFactor.or0(), s), " 9.66  f/s/s");
    EXPECT_EQ(ShowFactorCaptions(MotionAcceleration, s).row1, "g(Base):");
}

// The one acceleration of a unit: hidden grades shape the drag factor of an
// accelerating unit, but its motion (solve, tables, graph, animation) runs at g x Mu.
TEST(TwoUnitSolve, AcceleratingUnitMovesAtTheRateItWasSolvedWith) {
    const auto r =
        Solve(MotionAcceleration, Captions(".3", ".1", ".05", "", "", "2", "20", ""), MotionConstant, Cruising("30"));
    ASSERT_TRUE(r.r.solved());
    const UnitResult& u = r.r.unit(1);
    // Makes sure first that the grades do change the factor. If they had no effect, the next check
    // would pass without proving anything.
    EXPECT_GT(std::abs(u.rateFactor.or0() - .3), .01);
    EXPECT_NEAR(u.acceleration, .3 * testing::Gravity, 1e-12);
    const UnitMotionProfile p = MotionProfileOf(u);
    // Runs the profile to the end of the phase, where it has to land on the solved end values:
    // 39.32 ft/s after 59.32 ft. A profile built on the drag factor would miss both.
    const UnitMotionSample end = UnitMotionAt(p, u.time.or0(), RowTiming::StartsTogether);
    EXPECT_NEAR(end.speed, u.speedFinal.or0(), 1e-9);
    EXPECT_NEAR(end.distance, u.distance.or0(), 1e-9);
}

// There is no check that the pair was solved, since such entries may well be refused. What counts
// is that no infinity or NaN reaches a result.
TEST(TwoUnitSolve, OutlandishEntriesNeverCrash) {
    for (const char* typed : {"1e308", "-1e308", "abc", "1e999", "-99.9999", "0"}) {
        SCOPED_TRACE(typed);
        // Each unit gets two of its four motion values, so the count alone does not turn the
        // entries away. A number like 1e308 is finite and is kept, but its square no longer fits a
        // double; TypedCase drops numbers that are not finite, leaving the field blank.
        const auto r = Solve(MotionDeceleration, Captions(typed, typed, typed, typed, typed, "", typed, ""),
                             MotionAcceleration, Captions(".3", "", "", "", typed, typed, "", ""));
        for (int u = 1; u <= 2; ++u) {
            const UnitResult& res = r.r.unit(u);
            for (const Quantity* q : {&res.mu, &res.levelFactor, &res.dragFactor, &res.distance, &res.restDistance,
                                      &res.time, &res.restTime, &res.speedInitial, &res.speedFinal})
                EXPECT_TRUE(std::isfinite(q->or0()));
            EXPECT_TRUE(std::isfinite(res.acceleration));
        }
    }
}

// ---- Layout and walk -----------------------------------------------------------------------

TEST(TwoUnitLayout, MotionDecidesInputsAndRows) {
    // Unit 1 is left without a motion on purpose.
    TwoUnitCase c;
    c.unit(2).motion = MotionAcceleration;
    const MotionLayout m = ShowMotionLayout(c, ImperialAt());
    EXPECT_TRUE(m.defaulted[0]);  // a unit without a motion decelerates
    EXPECT_FALSE(m.defaulted[1]);
    // The default is written back into the case and not only reported in the layout, so the call
    // changes its argument.
    EXPECT_EQ(c.unit(1).motion, MotionDeceleration);
    EXPECT_TRUE(m.units[0].gradesBrakingShown);
    EXPECT_FALSE(m.units[1].gradesBrakingShown);
    const UnitLayout cv = LayoutForMotion(MotionConstant, ImperialAt());
    // A constant-speed unit needs both of its speeds, as its other inputs are hidden.
    EXPECT_EQ(cv.inputsCaption, "Inputs: (2 of 2)");
    EXPECT_FALSE(cv.factorDistanceTimeShown);
    EXPECT_FALSE(cv.factorPickupShown);
    std::set<int> shown;
    // Rows are indexed by their own number, starting at MuRow. Collecting them in a set checks the
    // hidden rows too: one row too many fails like one too few.
    for (int row = MuRow; row <= ResultRowCount; ++row)
        if (m.units[1].resultRowShown[std::size_t(row)]) shown.insert(row);
    EXPECT_EQ(shown,
              (std::set<int>{MuRow, RateRow, RateSecondaryRow, DistanceRow, RestDistanceRow, TimeRow, RestTimeRow,
                             SpeedInitialRow, SpeedInitialSecondaryRow, SpeedFinalRow, SpeedFinalSecondaryRow}));
}

// ---- Panel inputs ---------------------------------------------------------------------------

TEST(TwoUnitPanelInputs, TypedValuesApplyToTablesAndAnimation) {
    Settings rightHand = ImperialAt();
    rightHand.CfgOpt[opt::LeftHand] = 0;
    rightHand.CfgOpt[opt::RightHand] = 1;
    struct PanelCase {
        const char* name;
        int index;
        // Lengths are already in feet here, so 10 / .3048 stands for 10 m typed and must come
        // through without a second conversion.
        Quantity typed;  // internal units, as the window keeps it
        bool timeTotal;
        Settings s;
        // Names the one result that the row checks, so a single loop can serve all inputs.
        double PanelValues::*field;
        double expected;
    };
    // A blank interval becomes 0, but a blank time scale and a time scale of 0 both become 1. With
    // the right-hand options on, a typed 30 degrees comes out as 60.
    const PanelCase cases[] = {
        {"distance interval", 32, Quantity(10 / .3048), true, MetricLengths(), &PanelValues::TableInterval, 10 / .3048},
        {"blank interval", 32, Quantity(), true, ImperialAt(), &PanelValues::TableInterval, 0},
        {"time total", 31, Quantity(2.5), true, MetricLengths(), &PanelValues::TableTotal, 2.5},
        {"angle", 29, Quantity(30), true, MetricLengths(), &PanelValues::ClosureAngle1, 30},
        {"right-hand angle", 30, Quantity(30), true, rightHand, &PanelValues::ClosureAngle2, 60},
        {"time scale 0", 35, Quantity(0), true, ImperialAt(), &PanelValues::TimeScale, 1},
        {"blank time scale", 35, Quantity(), true, ImperialAt(), &PanelValues::TimeScale, 1},
        {"time scale", 35, Quantity(2), true, ImperialAt(), &PanelValues::TimeScale, 2},
        {"distance total", 34, Quantity(100 / .3048), false, MetricLengths(), &PanelValues::TotalDistance, 100 / .3048},
        {"time total 34", 34, Quantity(3), true, MetricLengths(), &PanelValues::TotalTime, 3},
    };
    for (const PanelCase& k : cases) {
        SCOPED_TRACE(k.name);
        PanelInputs typed;
        SetupInputs setup;
        // One numbering runs across two stores: indexes up to GraphTotalInput belong to
        // PanelInputs, higher ones to SetupInputs. An index sent to the wrong store would not
        // reach the value under test.
        if (k.index <= GraphTotalInput)
            typed.at(k.index) = k.typed;
        else
            setup.at(k.index) = k.typed;
        const PanelValues p = PanelValuesOf(typed, setup, k.timeTotal, k.s);
        EXPECT_NEAR(p.*(k.field), k.expected, 1e-9);
        // The animation total is a time or a distance, never both.
        if (k.index == 34) {
            // The total that is not in use must be 0, so that code reading the wrong one does not
            // pick up the typed number.
            EXPECT_EQ(k.timeTotal ? p.TotalDistance : p.TotalTime, 0);
        }
    }
}

TEST(TwoUnitPanelInputs, LengthsByTheChoicesInForce) {
    // The same inputs are asked about under both extremes, so the ones that follow a choice stand
    // apart from those with a fixed kind.
    const PanelUnitChoice times{}, distances{true, true, true};
    // Lengths in any case, whichever totals are chosen.
    for (int i : {RingIntervalInput, ObstructionDistanceInput, InitialSeparationInput, PauseSeparationInput}) {
        EXPECT_TRUE(PanelInputIsLength(i, times)) << i;
        EXPECT_TRUE(PanelInputIsLength(i, distances)) << i;
    }
    // These follow the choice: seconds under one, a length under the other. A wrong answer would
    // convert a time as if it were a distance.
    for (int i : {TableTotalInput, TableIntervalInput, GraphTotalInput, AnimationTotalInput}) {
        EXPECT_FALSE(PanelInputIsLength(i, times)) << i;
        EXPECT_TRUE(PanelInputIsLength(i, distances)) << i;
    }
    // Only the first flag differs from the distances above, which ties the table total to that
    // flag and not to the other two.
    EXPECT_FALSE(PanelInputIsLength(TableTotalInput, {false, true, true}));  // a time table's total
    for (int i : std::initializer_list<int>{Angle1Input, Size1Input, ObstructionBearingInput, TiltInput,
                                            ReactionTimeInput, ClosureAngle1Input, TimeScaleInput})
        EXPECT_FALSE(PanelInputIsLength(i, distances)) << i;
}

TEST(TwoUnitPanelInputs, DefaultTotalsAsTheirRowsShowThem) {
    TwoUnitResult c;
    c.unit(1).movedTime = 3.25;
    c.unit(2).movedTime = 4.8;
    c.unit(1).movedDistance = 123.456789;
    // The longer of the two moved times is taken, here unit 2's 4.8 s against 3.25 s.
    EXPECT_EQ(DefaultTableTotal(c, TimeAxis(), 1, ImperialAt()), 4.8);
    // 123.456789 is cut to 123.4567; rounding would give 123.4568 and fail the tolerance.
    EXPECT_NEAR(DefaultTableTotal(c, DistanceAxis(), 1, ImperialAt()), 123.4567, 1e-12);
    // In metres the total is the distance its row shows (37.6296 m), kept in ft.
    Settings metric = MetricLengths();
    const double metres = FmtLengthFt(DefaultTableTotal(c, DistanceAxis(), 1, metric), metric).display;
    EXPECT_EQ(TrimmedNumberText(metres, metric), "37.6296");
    // Only the proposed total is cut; the solved distance keeps its digits.
    EXPECT_EQ(c.unit(1).movedDistance, 123.456789);
    // The second argument picks the kind of total: false for a distance, true for a time.
    EXPECT_NEAR(DefaultPanelTotal(c, false, 1, ImperialAt()), 123.4567, 1e-12);
    EXPECT_EQ(DefaultPanelTotal(c, true, 1, ImperialAt()), 4.8);
    // A time with more decimals gives its total cut, as its row shows it.
    c.unit(2).movedTime = 4.812345678;
    EXPECT_NEAR(DefaultTableTotal(c, TimeAxis(), 1, ImperialAt()), 4.8123, 1e-12);
    EXPECT_NEAR(DefaultPanelTotal(c, true, 1, ImperialAt()), 4.8123, 1e-12);
    EXPECT_EQ(FmtTableAxisValue(.5, TimeAxis(), ImperialAt()), " .5  seconds");
}

// ---- Motion over time -----------------------------------------------------------------------

TEST(TwoUnitMotion, RowMotionOfBothTimings) {
    struct RowCase {
        const char* name;
        KinematicMotion motion;
        RowTiming timing;
        // T is the length of the speed-changing phase and t the time of the row asked for; speed
        // and distance are the expected answers.
        double vi, vf, a, T, t, speed, distance;
    };
    const auto acc = KinematicMotion::Acceleration, dec = KinematicMotion::Deceleration;
    const auto ends = RowTiming::EndsTogether, starts = RowTiming::StartsTogether;
    // When units end together, t counts back from the end and the distance is what is still to go.
    // First row: the phase covers 20 x 2 + 10 x 4 / 2 = 60 ft, and the third second lies before it
    // at 20 ft/s, so 80 ft. When they start together, t runs forward: a stop from 40 ft/s covers
    // 40 - 20 / 2 = 30 ft in one second and stays at 40 ft once it is over.
    const RowCase cases[] = {
        {"ends, accelerating, past the phase", acc, ends, 20, 40, 10, 2, 3, 20, 80},
        {"starts, decelerating, within", dec, starts, 40, 0, 20, 2, 1, 20, 30},
        {"starts, decelerating, stopped", dec, starts, 40, 0, 20, 2, 3, 0, 40},
        {"starts, accelerating, within", acc, starts, 20, 40, 10, 2, 1, 30, 25},
        {"ends, decelerating, within", dec, ends, 40, 0, 20, 2, 1, 20, 10},
        {"ends, first row", dec, ends, 40, 10, 15, 2, 0, 10, 0},
        {"starts, first row", acc, starts, 20, 40, 10, 2, 0, 20, 0},
    };
    for (const RowCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The phase distance, last in the profile, is passed as 0, so the distance must come from
        // the speeds, the acceleration and the times.
        const UnitMotionSample m = UnitMotionAt({k.motion, k.a, k.vi, k.vf, k.T, 0}, k.t, k.timing);
        EXPECT_NEAR(m.speed, k.speed, 1e-12);
        EXPECT_NEAR(m.distance, k.distance, 1e-12);
    }
    const UnitMotionSample cv = RowMotionConstant(2, 30);
    EXPECT_EQ(cv.distance, 60);
    EXPECT_EQ(cv.speed, 30);
    EXPECT_EQ(RowMotionConstant(0, 30).distance, 0);
    // Same numbers as the first table row, this time through the function for accelerating units,
    // with the acceleration first, then t and T.
    EXPECT_NEAR(RowMotionAccelerating(10, 3, 2, 20, 40, ends).distance, 80, 1e-12);
}

// With a reaction time the unit holds its initial speed before its phase and the
// phase continues from where the reaction left it: no jump back to 0, no freeze.
TEST(TwoUnitMotion, ReactionTimeContinuesTheMotion) {
    const UnitMotionProfile accel{KinematicMotion::Acceleration, 10, 20, 40, 2, 60};
    const UnitMotionProfile decel{KinematicMotion::Deceleration, 20, 40, 0, 2, 40};
    const UnitMotionProfile cruise{KinematicMotion::ConstantSpeed, 0, 30, 30, 0, 0};
    const auto starts = RowTiming::StartsTogether;
    // Half a second into a reaction of 1 s the unit still rolls at 20 ft/s: 10 ft.
    EXPECT_NEAR(UnitMotionAt(accel, .5, starts, 1).distance, 10, 1e-12);
    EXPECT_TRUE(UnitMotionAt(accel, .5, starts, 1).reacting);
    // 20 ft during the reaction, then one second of the phase: 20 ft from the initial speed and 10
    // / 2 = 5 ft from the acceleration.
    EXPECT_NEAR(UnitMotionAt(accel, 2, starts, 1).distance, 20 + 20 + 5, 1e-12);
    // The reaction gives 20 ft, the whole phase 60 ft, and the last second at the final speed 40
    // ft.
    EXPECT_NEAR(UnitMotionAt(accel, 4, starts, 1).distance, 20 + 60 + 40, 1e-12);
    EXPECT_NEAR(UnitMotionAt(cruise, 10, starts, 1).distance, 300, 1e-12);

    // Distance never jumps and speed stays within the two end speeds, in both timings.
    for (const UnitMotionProfile& p : {accel, decel, cruise}) {
        for (RowTiming timing : {RowTiming::EndsTogether, starts}) {
            const double h = .001;
            const double top = std::max(p.SpeedInitial, p.SpeedFinal);
            // Five seconds reach past the reaction of .75 s and the longest phase of 2 s, so both
            // seams between the parts are crossed.
            for (double t = 0; t < 5; t += h) {
                const UnitMotionSample a = UnitMotionAt(p, t, timing, .75), b = UnitMotionAt(p, t + h, timing, .75);
                // A step may cover from 0 to top x h, for the accelerating unit at most .04 ft. A
                // phase that began again at 0 after the reaction would drop the distance from 15
                // ft and fail here.
                ASSERT_GE(b.distance - a.distance, -1e-9) << t;
                ASSERT_LE(b.distance - a.distance, top * h + 1e-9) << t;
                ASSERT_LE(a.speed, top + 1e-9);
                ASSERT_GE(a.speed, std::min(p.SpeedInitial, p.SpeedFinal) - 1e-9);
            }
        }
    }
}

TEST(TwoUnitMotion, TimeAtDistanceInvertsTheMotion) {
    const UnitMotionProfile profiles[] = {
        {KinematicMotion::Acceleration, 10, 20, 40, 2, 60},
        {KinematicMotion::Deceleration, 16.1, 40, 7.8, 2, 47.8},
        {KinematicMotion::Deceleration, 20, 40, 0, 2, 40},
        {KinematicMotion::ConstantSpeed, 0, 30, 30, 0, 0},
    };
    for (const UnitMotionProfile& p : profiles) {
        for (RowTiming timing : {RowTiming::EndsTogether, RowTiming::StartsTogether}) {
            // Covers the start, points inside a phase, its exact end and 10 ft beyond, where the
            // motion goes on at constant speed.
            for (double X : {0.0, 5.0, 20.0, p.PhaseDistance, p.PhaseDistance + 10}) {
                const std::optional<double> t = TimeAtDistance(p, X, timing);
                // A unit that has braked to rest gets no further than its phase distance. Counted
                // back from the end the same distance is reached, because the unit was rolling at
                // its initial speed before it braked.
                const bool stopped = p.SpeedFinal == 0 && timing == RowTiming::StartsTogether && X > p.PhaseDistance;
                SCOPED_TRACE(X);
                if (stopped) {
                    EXPECT_FALSE(t);  // it never gets there
                    continue;
                }
                ASSERT_TRUE(t);
                // Checked by going back through the motion. For the first profile starting
                // together, 70 ft is the 60 ft phase in 2 s and 10 ft more at 40 ft/s, so 2.25 s.
                EXPECT_NEAR(UnitMotionAt(p, *t, timing).distance, X, 1e-9);
            }
        }
    }
    // A standing unit has no time to offer for 10 ft, and dividing by its speed must not produce
    // one.
    EXPECT_FALSE(TimeAtDistance({KinematicMotion::ConstantSpeed, 0, 0, 0, 0, 0}, 10, RowTiming::StartsTogether));
}

// ---- Closure --------------------------------------------------------------------------------

TEST(TwoUnitClosure, WorkedExample) {
    const Settings s = ImperialAt();
    // A right angle with legs of 30 and 40 ft gives 50 ft between the units. The closing speed is
    // (30 x 30 + 40 x 40) / 50 = 50, and the two angles add up to 90 degrees.
    const ClosureValues c = ClosureAt(30, 30, 40, 40, ClosureAngleBetween(0, 90));
    double v[] = {c.separation, c.closingSpeed, c.angleToV2, c.angleToV1};
    EXPECT_EQ(FormatDecimals(v[0], s), "50.0000");
    EXPECT_EQ(FormatDecimals(v[1], s), "50.0000");
    EXPECT_EQ(FormatDecimals(v[2], s), "53.1301");
    EXPECT_EQ(FormatDecimals(v[3], s), "36.8698");
    // The headings are 340 degrees apart one way and 20 the other; the smaller is taken, in either
    // order.
    EXPECT_EQ(ClosureAngleBetween(10, 350), 20);
    EXPECT_EQ(ClosureAngleBetween(350, 10), 20);
    // With both units at the meeting point the separation is 0 and there is no triangle, so the
    // angles are set to 0 instead of coming from a division by 0.
    const ClosureValues together = ClosureAt(0, 30, 0, 40, 90);
    EXPECT_EQ(together.angleToV2, 0);
    EXPECT_EQ(together.angleToV1, 0);
}

// The angles are the triangle's own (law of cosines), also where the angle at unit 1
// is obtuse, which an arcsine alone cannot give.
TEST(TwoUnitClosure, TriangleAnglesIncludingObtuse) {
    struct Triangle {
        double d1, d2, between;
    };
    // Triangle 10, 30, 60 has a separation of about 26.46 and an angle of about 100.9 degrees at
    // unit 1, where an arcsine would give 79.1. Triangle 40, 10, 60 puts the obtuse angle at unit
    // 2 instead.
    for (const Triangle& k : {Triangle{30, 40, 90}, Triangle{10, 30, 60}, Triangle{40, 10, 60}, Triangle{20, 20, 120},
                              Triangle{10, 50, 20}, Triangle{5, 12, 150}}) {
        // Packs both distances into one number for the trace: 10030 is the triangle with 10 and
        // 30.
        SCOPED_TRACE(k.d1 * 1000 + k.d2);
        const ClosureValues c = ClosureAt(k.d1, 0, k.d2, 0, k.between);
        const double S = c.separation;
        // angleToV2 sits at unit 1, opposite the side d2. The arccosine covers 0 to 180 degrees,
        // so it tells an obtuse angle from its acute counterpart.
        const double at1 = std::acos((k.d1 * k.d1 + S * S - k.d2 * k.d2) / (2 * k.d1 * S)) * DegPerRad();
        const double at2 = std::acos((k.d2 * k.d2 + S * S - k.d1 * k.d1) / (2 * k.d2 * S)) * DegPerRad();
        EXPECT_NEAR(c.angleToV2, at1, 1e-9);
        EXPECT_NEAR(c.angleToV1, at2, 1e-9);
    }
}

}  // namespace
}  // namespace molvane::tdmv
