/*
 * Checks the event solver, the chaining of one event to the next, and the list of events without
 * opening a window. Typed texts go through Typed and Panel into an EventPanel. SolveEvents then
 * writes its results into the current event of a MultipleEventsCase and returns an EventsSolution
 * with the output texts, so the tests look at both. The direction policy decides which speed links
 * two events: the final speed for events, the initial speed for surfaces. The chain tests solve or
 * fill event 1 before AddEvent, because the added event takes its linked speed from there.
 */
#include "timedistance/multi_events/multi_events_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "timedistance/multi_events/multi_events_file.h"
#include "timedistance/multi_events/tests/multi_events_settings.h"

namespace molvane::tdme {
namespace {

// A number as an input keeps it when typed: text that is no number leaves it blank.
Quantity Typed(const char* text) {
    bool ok = false;
    const double v = QString::fromLatin1(text).toDouble(&ok);
    return ok ? Quantity(v) : Quantity();
}

// The panel of an event: what is typed by input number and the selected mode.
EventPanel Panel(int mode, std::initializer_list<std::pair<int, const char*>> typed) {
    // Inputs that are not listed keep the state a new EventPanel gives them. A number listed twice
    // would keep its last text.
    EventPanel p;
    p.selectedMode = mode;
    // The input number is the index itself, with no shift by one, so it has to stay within the
    // array. The records of the case file are different: they start at 0.
    for (const auto& [k, text] : typed) p.inputs[std::size_t(k)] = Typed(text);
    return p;
}

TEST(MultipleEventsSolver, DragFactorFromGradesAndBraking) {
    MultipleEventsCase c;
    const Settings s = testing::ImperialAt();
    // Test grade 0 leaves Mu as the level factor, .7. Half braking on a flat scene then gives .7 *
    // 50 / 100 = .35.
    EventsSolution r =
        SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {2, "0"}, {3, "0"}, {4, "50"}, {7, "60"}, {8, "0"}}),
                    DirectionPolicy::Events(), s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_DOUBLE_EQ(c.event(1).EventLevelFactor, .7);
    EXPECT_DOUBLE_EQ(c.event(1).EventDragFactor, .35);
    // Factor texts have no 0 before the point and no space in front, unlike the outputs that carry
    // a unit.
    EXPECT_EQ(r.Data[3], ".7");
    EXPECT_EQ(r.Data[6], ".35");

    // The same case is solved again, so event 1 is overwritten. The scene grade .05 counts as an
    // angle: .99875 * .35 + .04994 = .3995, where simply adding the grade would give .4.
    r = SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {2, "0"}, {3, ".05"}, {4, "50"}, {7, "60"}, {8, "0"}}),
                    DirectionPolicy::Events(), s);
    EXPECT_NEAR(c.event(1).EventDragFactor, std::cos(std::atan(.05)) * .35 + std::sin(std::atan(.05)), 1e-12);
}

TEST(MultipleEventsSolver, AccelerationFromStandstill) {
    MultipleEventsCase c;
    const EventsSolution r = SolveEvents(c, Panel(ModeAcceleration, {{1, ".5"}, {5, "100"}, {7, "0"}}),
                                         DirectionPolicy::Events(), testing::ImperialAt());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    const EventData& e = c.event(1);
    // From D = a * T * T / 2 with a = 32.2 * .5 = 16.1: T = sqrt(200 / 16.1) = 3.5245 s, and the
    // final speed is 16.1 * 3.5245 = 56.745 f/s.
    const double T = std::sqrt(2 * 100 / (testing::Gravity * .5));
    EXPECT_NEAR(e.EventTime, T, 1e-9);
    EXPECT_NEAR(e.EventSpeedFinal, testing::Gravity * .5 * T, 1e-9);
    EXPECT_EQ(e.EventBraking, 100);  // acceleration has full braking
    // The rest values are those of a stop from the final speed at the event's drag factor. Here
    // that factor equals Mu, so stopping takes the same 100 ft and the same time as speeding up
    // did.
    EXPECT_NEAR(r.RestDistance, 100, 1e-9);
    EXPECT_NEAR(r.RestTime, T, 1e-9);
    EXPECT_EQ(r.Data[2], "");  // deceleration-only outputs stay empty
    // A text with a unit has one space in front and two before the unit. The comparison is exact,
    // so a change of spacing fails here.
    EXPECT_EQ(r.Data[9], " 100  ft");
    EXPECT_EQ(*r.totals.distance, " 100  ft");
    EXPECT_TRUE(r.complete);
    // The optional has three states. Comparing with an optional true also fails when the solve
    // left the button's state unset, as it does for an event it could not solve.
    EXPECT_EQ(r.addEventEnabled, std::optional<bool>(true));
}

TEST(MultipleEventsSolver, AccelerationMovesByMuAlone) {
    // Grades left over from a deceleration change the drag factor, and with it only
    // the rest distance and the rates; the motion uses Mu.
    MultipleEventsCase plain, graded;
    const Settings s = testing::ImperialAt();
    SolveEvents(plain, Panel(ModeAcceleration, {{1, ".5"}, {5, "100"}, {7, "0"}}), DirectionPolicy::Events(), s);
    const EventsSolution r =
        SolveEvents(graded, Panel(ModeAcceleration, {{1, ".5"}, {2, ".1"}, {3, ".05"}, {5, "100"}, {7, "0"}}),
                    DirectionPolicy::Events(), s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    // Compared exactly, with no tolerance: the grades must not enter the motion at all, not even
    // as a rounding difference.
    EXPECT_EQ(graded.event(1).EventTime, plain.event(1).EventTime);
    EXPECT_EQ(graded.event(1).EventSpeedFinal, plain.event(1).EventSpeedFinal);
    const double F = graded.event(1).EventDragFactor;
    // Without this check the next one would prove little, since with F still at .5 the rest
    // distance would be 100 ft whether or not the grades were used.
    EXPECT_NE(F, .5);
    EXPECT_NEAR(r.RestDistance, std::pow(graded.event(1).EventSpeedFinal, 2) / (2 * testing::Gravity * F), 1e-9);
}

TEST(MultipleEventsSolver, DecelerationToAStop) {
    MultipleEventsCase c;
    const EventsSolution r = SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {5, "80"}, {8, "0"}}),
                                         DirectionPolicy::Events(), testing::ImperialAt());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    // From V * V = 2 * a * D with a = 32.2 * .7 = 22.54: Vi = sqrt(2 * 22.54 * 80) = 60.053 f/s,
    // and the stop takes 60.053 / 22.54 = 2.664 s.
    const double Vi = std::sqrt(2 * testing::Gravity * .7 * 80);
    EXPECT_NEAR(c.event(1).EventSpeedInitial, Vi, 1e-9);
    EXPECT_NEAR(c.event(1).EventTime, Vi / (testing::Gravity * .7), 1e-9);
    EXPECT_EQ(c.event(1).EventSpeedFinal, 0);
    EXPECT_NEAR(r.RestDistance, 80, 1e-9);
}

// Each row must give its status and leave the whole solution empty, so that no output of a failed
// solve can be taken for a result.
TEST(MultipleEventsSolver, EventsThatCannotBeSolvedShowNothing) {
    struct Case {
        const char* name;
        EventPanel panel;
        SolveStatus status;
    };
    // Too few values and values that cannot work have separate statuses. Braking 101 is
    // NoSolution, and so is a constant speed with a distance but no speed. In the stop with an
    // initial speed of 0, that 0 does not count as a known speed, so Mu, braking and the final
    // speed are one value short.
    const Case cases[] = {
        {"acceleration with Mu and one speed", Panel(ModeAcceleration, {{1, ".3"}, {8, "40"}}),
         SolveStatus::NotEnoughInputs},
        {"deceleration without braking", Panel(ModeDeceleration, {{1, ".7"}, {5, "50"}, {7, "40"}}),
         SolveStatus::NotEnoughInputs},
        {"constant speed without distance or time", Panel(ModeConstantSpeed, {{7, "40"}}),
         SolveStatus::NotEnoughInputs},
        {"constant speed without a speed", Panel(ModeConstantSpeed, {{5, "100"}}), SolveStatus::NoSolution},
        {"a stop with the initial speed typed as 0 and nothing else",
         Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {7, "0"}, {8, "0"}}), SolveStatus::NotEnoughInputs},
        {"braking above 100", Panel(ModeDeceleration, {{1, ".7"}, {4, "101"}, {7, "60"}, {8, "0"}}),
         SolveStatus::NoSolution},
        {"letters", Panel(ModeDeceleration, {{1, "abc"}, {4, "x"}, {5, "1e"}, {7, "-"}}), SolveStatus::NotEnoughInputs},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new case for each row, so nothing solved in one row can fill in for what the next row
        // lacks.
        MultipleEventsCase c;
        const EventsSolution r = SolveEvents(c, k.panel, DirectionPolicy::Events(), testing::ImperialAt());
        EXPECT_EQ(r.status, k.status);
        for (const QString& d : r.Data) EXPECT_TRUE(d.isEmpty());
        // These must hold no value at all, which differs from holding an empty text or false.
        EXPECT_FALSE(r.totals.distance.has_value());
        EXPECT_FALSE(r.addEventEnabled.has_value());
        EXPECT_FALSE(r.complete);
    }
    // With its factor, an event that is not determined says how many more values it needs.
    MultipleEventsCase c;
    // Mu and braking give the factor and the final speed is 0, so one more value, such as the
    // distance, settles the event.
    EXPECT_EQ(SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {7, "0"}, {8, "0"}}),
                          DirectionPolicy::Events(), testing::ImperialAt())
                  .countMessage,
              "Increase by 1");
    EXPECT_EQ(SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {5, "50"}}), DirectionPolicy::Events(),
                          testing::ImperialAt())
                  .countMessage,
              "");  // no braking: the factor is what is missing
}

// What the solve works out from a typed 0, and a deceleration carried past its stop
// (g = 32.2, Mu .7 at full braking: 22.54 f/s/s).
TEST(MultipleEventsSolver, TypedZerosAreSolvedAndAStopPassedShowsItsSign) {
    // D, T, Vi and Vf are the values the event must hold after the solve. Row 2, for example: D =
    // 60 * 2 - 22.54 * 4 / 2 = 74.92 and Vf = 60 - 22.54 * 2 = 14.92, so the distance typed as 0
    // is worked out anew. In the last row Vf squared comes to 3600 - 4508 = -908. The speed is
    // then the root of 908 with a minus sign, -30.133, and the time follows from it: (60 + 30.133)
    // / 22.54 = 3.9988.
    const struct {
        const char* name;
        EventPanel panel;
        double D, T, Vi, Vf;
    } cases[] = {
        {"initial speed typed as 0 to a stop over 100 ft",
         Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {5, "100"}, {7, "0"}, {8, "0"}}), 100, 2.97878, 67.1416, 0},
        {"distance typed as 0 from 60 f/s for 2 s",
         Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {5, "0"}, {6, "2"}, {7, "60"}}), 74.92, 2, 60, 14.92},
        {"time typed as 0 from 60 f/s to 20 f/s",
         Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {6, "0"}, {7, "60"}, {8, "20"}}), 70.9849, 40 / 22.54, 60, 20},
        {"final speed typed as 0 from standstill for 3 s at .3",
         Panel(ModeAcceleration, {{1, ".3"}, {6, "3"}, {7, "0"}, {8, "0"}}), 43.47, 3, 0, 28.98},
        {"60 f/s over 100 ft, longer than the stop",
         Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {5, "100"}, {7, "60"}}), 100, 3.99882, 60, -30.1330},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        MultipleEventsCase c;
        const EventsSolution r = SolveEvents(c, k.panel, DirectionPolicy::Events(), testing::ImperialAt());
        ASSERT_EQ(r.status, SolveStatus::Solved);
        // A typed 0 that gets replaced, or a stop that is passed, counts as an ordinary solution
        // and leaves no note.
        EXPECT_TRUE(r.notes.empty());
        const EventData& e = c.event(1);
        // The expected numbers are written with a few decimals only, so the tolerances are wider
        // than in the tests that compute their own.
        EXPECT_NEAR(e.EventDistance, k.D, 1e-3);
        EXPECT_NEAR(e.EventTime, k.T, 1e-4);
        EXPECT_NEAR(e.EventSpeedInitial, k.Vi, 1e-4);
        EXPECT_NEAR(e.EventSpeedFinal, k.Vf, 1e-4);
        EXPECT_TRUE(r.complete);
    }
    // A time past the stop: the distance the solve forms is below 0, and the time it
    // then forms from that distance is below 0 as well, which no event can take.
    MultipleEventsCase c;
    // D = 30 * 3 - 22.54 * 9 / 2 = 90 - 101.43 = -11.43 ft. The vehicle would have stopped after
    // 30 / 22.54 = 1.33 s, well before the 3 s typed.
    const EventsSolution r = SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {6, "3"}, {7, "30"}}),
                                         DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    // The flag is checked beside the status because NoSolution has other causes too, such as
    // braking above 100.
    EXPECT_TRUE(r.impossible);
}

TEST(MultipleEventsSolver, AnEventWithoutModeIsADeceleration) {
    MultipleEventsCase c;
    // Mode 0 stands for no mode selected. The solve writes ModeDeceleration into the event and
    // reports it through modeDefaulted. The inputs are those of a stop over 80 ft, which solves as
    // usual.
    const EventsSolution r = SolveEvents(c, Panel(0, {{1, ".7"}, {4, "100"}, {5, "80"}, {8, "0"}}),
                                         DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_TRUE(r.modeDefaulted);
    EXPECT_EQ(c.event(1).EventMode, ModeDeceleration);
    EXPECT_EQ(r.status, SolveStatus::Solved);
}

TEST(MultipleEventsSolver, ConstantSpeedShowsNoRest) {
    MultipleEventsCase c;
    const EventsSolution r = SolveEvents(c, Panel(ModeConstantSpeed, {{5, "100"}, {7, "50"}}),
                                         DirectionPolicy::Events(), testing::ImperialAt());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    // 100 / 50 is exactly 2, so no tolerance is needed. The final speed was left blank and takes
    // over the initial one.
    EXPECT_EQ(c.event(1).EventTime, 2);
    EXPECT_EQ(c.event(1).EventSpeedFinal, 50);
    // Outputs 1 to 8 hold the factors and rates, which an event without acceleration leaves empty.
    // The rest distance and rest time below do get a text, a 0 with its unit.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(r.Data[std::size_t(i)], "") << i;
    EXPECT_EQ(r.Data[10], " 0  ft");
    EXPECT_EQ(r.Data[12], " 0  seconds");
}

// Event 1 decelerates from 60 ft/s to 20 ft/s; event 2 is added after it.
MultipleEventsCase TwoEvents(const DirectionPolicy& p, const Settings& s) {
    MultipleEventsCase c;
    SolveEvents(c, Panel(ModeDeceleration, {{1, ".5"}, {4, "100"}, {7, "60"}, {8, "20"}}), p, s);
    // An EXPECT, because the ASSERT macros of GoogleTest cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(AddEvent(c, p));
    return c;
}

TEST(MultipleEventsChain, NewEventTakesTheChainedSpeed) {
    const Settings s = testing::MilesPerHourAt(2);
    // Multiple events: 20 ft/s = 13.636 M/H, shown cut to 13.63 in the locked initial
    // speed and kept whole, so the chain goes on from the speed the event ended at.
    MultipleEventsCase events;
    // The speed is set directly, without a solve. The event holds it in ft/s whatever unit the
    // window shows, hence the factor 30 / 44 below.
    events.event(1).EventSpeedFinal = 20;
    AddEvent(events, DirectionPolicy::Events());
    const NextEventInputs next = PrepareNextEventInputs(events, DirectionPolicy::Events(), s);
    EXPECT_EQ(next.chainedInput, SpeedInitialInput);
    EXPECT_EQ(next.shown.texts[SpeedInitialInput], "13.63");
    EXPECT_NEAR(next.shown.values[SpeedInitialInput].or0(), 20 * 30.0 / 44, 1e-12);
    EXPECT_FALSE(next.chainedEnabled);
    // Input 7, the initial speed, is left out because it holds the chained speed. The others must
    // be blank in text and value alike, so nothing of event 1 is carried over unseen.
    for (int k : {1, 2, 3, 4, 5, 6, 8}) {
        EXPECT_EQ(next.shown.texts[std::size_t(k)], "") << k;
        EXPECT_TRUE(next.shown.values[std::size_t(k)].blank()) << k;
    }

    // Multiple surfaces: the initial speed of surface 1 goes into the final speed of
    // surface 2, which stays clickable.
    MultipleEventsCase surfaces;
    surfaces.event(1).EventSpeedInitial = 20;
    AddEvent(surfaces, DirectionPolicy::Surfaces());
    const NextEventInputs back = PrepareNextEventInputs(surfaces, DirectionPolicy::Surfaces(), s);
    EXPECT_EQ(back.chainedInput, SpeedFinalInput);
    EXPECT_EQ(back.shown.texts[SpeedFinalInput], "13.63");
    EXPECT_TRUE(back.chainedEnabled);

    // The first event has no chained speed.
    MultipleEventsCase first;
    // With nothing before it, the initial speed of the first event is open for typing: blank and
    // enabled.
    EXPECT_TRUE(PrepareNextEventInputs(first, DirectionPolicy::Events(), s).shown.values[SpeedInitialInput].blank());
    EXPECT_TRUE(PrepareNextEventInputs(first, DirectionPolicy::Events(), s).chainedEnabled);
}

TEST(MultipleEventsChain, TotalsAndAverageFactor) {
    const Settings s = testing::ImperialAt();
    const DirectionPolicy& p = DirectionPolicy::Events();
    MultipleEventsCase c = TwoEvents(p, s);
    // Kept now because the solve of event 2 changes the totals, which are checked against these
    // two values.
    const double D1 = c.event(1).EventDistance, T1 = c.event(1).EventTime;
    // 100 ft at 20 ft/s add 5 s. The totals become 199.379 ft and 7.484 s.
    const EventsSolution r = SolveEvents(c, Panel(ModeConstantSpeed, {{5, "100"}, {7, "20"}}), p, s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(c.TotalDistance, D1 + 100, 1e-9);
    EXPECT_NEAR(c.TotalTime, T1 + 5, 1e-9);
    // From 60 ft/s at the start of event 1 to 20 ft/s at the end of event 2.
    double expected = std::abs((20.0 * 20 - 60.0 * 60) / (2 * testing::Gravity * (D1 + 100)));
    // The average factor is cut to four decimals, not rounded: 3200 / (64.4 * 199.379) = .24922
    // becomes .2492. A rounded value would fail in cases where the fifth decimal is 5 or more.
    expected = std::trunc(expected * 1e4) / 1e4;
    EXPECT_NEAR(r.totals.AverageFactor, expected, 1e-12);
    EXPECT_TRUE(r.totals.averageFactor->startsWith(' '));
    EXPECT_EQ(r.addEventEnabled, std::optional<bool>(true));

    // Back on event 1: the totals cover event 1 only and "Add Event" is off.
    c.CurrentEvent = 1;
    const EventsSolution back =
        SolveEvents(c, Panel(ModeDeceleration, {{1, ".5"}, {4, "100"}, {7, "60"}, {8, "20"}}), p, s);
    EXPECT_NEAR(c.TotalDistance, D1, 1e-9);
    EXPECT_EQ(back.addEventEnabled, std::optional<bool>(false));
}

TEST(MultipleEventsChain, SurfacesAverageFromTheCurrentSurfaceToTheEnd) {
    const Settings s = testing::ImperialAt();
    const DirectionPolicy& p = DirectionPolicy::Surfaces();
    MultipleEventsCase c;
    SolveEvents(c, Panel(ModeDeceleration, {{1, ".5"}, {4, "100"}, {5, "40"}, {8, "0"}}), p, s);
    AddEvent(c, p);
    // Surface 1 starts at sqrt(2 * 16.1 * 40) = 35.8887 ft/s, and that is typed as the final speed
    // of surface 2, the one earlier in time. Surface 2 then starts at sqrt(1288 + 2 * 22.54 * 30)
    // = 51.385 ft/s.
    const EventsSolution r =
        SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {5, "30"}, {8, "35.8887"}}), p, s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    // The last motion ends at rest, so no final speed is subtracted: 2640.4 / (64.4 * 70) =
    // .58571, cut to .5857. Weighting the factors by distance agrees: (.5 * 40 + .7 * 30) / 70.
    double expected = std::pow(c.event(2).EventSpeedInitial, 2) / (2 * testing::Gravity * c.TotalDistance);
    expected = std::trunc(expected * 1e4) / 1e4;
    EXPECT_NEAR(r.totals.AverageFactor, expected, 1e-12);
}

TEST(MultipleEventsList, RedoNumbers) {
    struct Case {
        const char* typed;
        std::optional<int> n;
    };
    // There are 5 events in each row. Halves go to the even number, so 2.5 gives 2 while 3.5 gives
    // 4. Blank, text that is no number, 0 and negative numbers fall back to event 1. A number
    // above the count gives none, and that has to hold for 1e300 too, which no int can take.
    const Case cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"0", 1}, {"", 1}, {"-3", 1}, {"5", 5}, {"6", std::nullopt}, {"1e300", std::nullopt},
        {"x", 1}};
    for (const Case& k : cases) EXPECT_EQ(RedoEventNumber(Typed(k.typed), 5), k.n) << k.typed;

    MultipleEventsCase c;
    c.EventCount = 5;
    SetEventCount(c);
    // A refused redo must leave the list as it was. An accepted one cuts the list after the chosen
    // event and makes that event the current one.
    EXPECT_FALSE(RedoFromEvent(c, 6));
    EXPECT_EQ(c.EventCount, 5);
    EXPECT_TRUE(RedoFromEvent(c, 2));
    EXPECT_EQ(c.EventCount, 2);
    EXPECT_EQ(c.CurrentEvent, 2);
}

TEST(MultipleEventsList, CountCaptionsAndLimits) {
    // Event 2 is the current one of 5. The totals reach from event 1 to the current event, not to
    // the last one, so both the totals caption and the button end at 2.
    const EventCaptionTexts t = ShowEventCaptions(2, 5, DirectionPolicy::Events());
    EXPECT_EQ(t.modeFrame, "Time Distance - Event 2 of 5");
    EXPECT_EQ(t.outputFrame, "Output - Event 2 of 5");
    EXPECT_TRUE(t.totalsVisible);
    EXPECT_EQ(t.totalsFrame, "Output - Totals for Events 1 to 2");
    EXPECT_EQ(t.eventsButton, "Events 1 - 2");
    EXPECT_EQ(t.currentNumber, "2");
    // A single event has no totals frame, as its totals would repeat its own outputs.
    EXPECT_FALSE(ShowEventCaptions(1, 1, DirectionPolicy::Events()).totalsVisible);
    EXPECT_EQ(ShowEventCaptions(1, 3, DirectionPolicy::Surfaces()).modeFrame, "Time Distance - Surface 1 of 3");

    for (const DirectionPolicy* p : {&DirectionPolicy::Events(), &DirectionPolicy::Surfaces()}) {
        MultipleEventsCase c;
        // Ends when AddEvent returns false at the limit of the policy. The refused call must not
        // push the count or the current event past maxEvents.
        while (AddEvent(c, *p)) {
        }
        EXPECT_EQ(c.EventCount, p->maxEvents);
        EXPECT_EQ(c.CurrentEvent, p->maxEvents);
        EXPECT_FALSE(AddEventShown(c.EventCount, *p));
    }
}

TEST(MultipleEventsList, ClearAllEventsKeepsModes) {
    MultipleEventsCase c;
    c.EventCount = 3;
    SetEventCount(c);
    c.event(2).EventMode = ModeAcceleration;
    c.event(2).EventMu = .4;
    c.event(2).EventInputShown[MuInput] = .4;
    // Event 2 can still be read after the count drops to 1, and its mode must survive there.
    ClearAllEvents(c, DirectionPolicy::Events());
    EXPECT_EQ(c.EventCount, 1);
    EXPECT_EQ(c.CurrentEvent, 1);
    EXPECT_EQ(c.event(2).EventMode, ModeAcceleration);
    EXPECT_EQ(c.event(2).EventMu, 0);
    // EventMu alone cannot tell a cleared input from a typed 0, so the blank state of the input is
    // checked as well.
    EXPECT_TRUE(c.event(2).blank(MuInput));
}

// Given distance, time and both speeds, the solve works the time out from the
// distance and replaces the typed one in the event; the inputs and the case file keep
// the time as typed, so the case reopens as typed and solves the same.
TEST(MultipleEventsList, ATimeTheSolveReplacesIsKeptAsTyped) {
    const Settings s = testing::ImperialAt();
    MultipleEventsCase c;
    ASSERT_EQ(
        SolveEvents(c, Panel(ModeDeceleration, {{1, ".7"}, {4, "100"}, {5, "50"}, {6, "9"}, {7, "60"}, {8, "20"}}),
                    DirectionPolicy::Events(), s)
            .status,
        SolveStatus::Solved);
    const double solved = c.event(1).EventTime;
    // The time comes from the initial speed and the distance: (60 - sqrt(1346)) / 22.54 = 1.034 s.
    // Neither the typed 9 s nor the typed final speed takes part; with 20 ft/s it would be 40 /
    // 22.54 = 1.775 s.
    EXPECT_NEAR(solved, (60 - std::sqrt(3600 - 2 * 22.54 * 50)) / 22.54, 1e-9);
    EXPECT_EQ(NavigationInputs(c, 1, DirectionPolicy::Events(), s).texts[TimeInput], "9");
    EXPECT_EQ(ResizeInputs(c, 1, DirectionPolicy::Events(), s).texts[TimeInput], "9");
    // The record keeps its inputs from index 0, so input number n is found at n - 1, and event 1
    // is record 0.
    EXPECT_EQ(MultipleEventsFile::recordsOf(c)[0].inputs[TimeInput - 1], 9.0);
    EXPECT_EQ(MultipleEventsFile::recordsOf(c)[0].inputs[DistanceInput - 1], 50.0);
}

TEST(MultipleEventsList, CaptionsOnNavigationAndResize) {
    const Settings s = testing::MilesPerHourAt(2);
    MultipleEventsCase c;
    EventData& e = c.event(1);
    e.EventMode = ModeDeceleration;
    // The event is filled by hand in both of its forms: the speed in ft/s, and the input in the
    // unit shown. The shown 13.6363 is deliberately shorter than the exact speed, so the check of
    // the value below tells which of the two it comes from.
    e.EventSpeedInitial = 20;  // 13.6363... M/H
    e.EventInputShown[SpeedInitialInput] = 13.6363;
    e.EventGradeTest = .05;
    e.EventInputShown[GradeTestInput] = .05;
    e.EventTime = 1.23456;
    e.EventInputShown[TimeInput] = 1.23456;

    // Both windows show every input in the configured decimals and keep every digit of
    // its display value, so an event brought back is solved from what it held.
    const MultipleEventsCase typed = c;
    for (const DirectionPolicy* p : {&DirectionPolicy::Events(), &DirectionPolicy::Surfaces()}) {
        SCOPED_TRACE(p->word.toStdString());
        c = typed;
        const ShownInputs nav = NavigationInputs(c, 1, *p, s);
        EXPECT_EQ(nav.texts[SpeedInitialInput], "13.63");
        // The value is formed from the 20 ft/s of the event, 13.63636..., and not from the 13.6363
        // kept as shown. Quantity is compared exactly here, so the shorter number would fail.
        EXPECT_EQ(nav.values[SpeedInitialInput], Quantity(20 * 30.0 / 44));
        EXPECT_EQ(nav.texts[GradeTestInput], ".05");  // the value it showed
        EXPECT_EQ(nav.texts[TimeInput], "1.23");
        EXPECT_EQ(nav.values[TimeInput], Quantity(1.23456));
        EXPECT_EQ(nav.texts[SpeedFinalInput], "");  // blank stays blank
        EXPECT_TRUE(nav.values[SpeedFinalInput].blank());

        const ShownInputs resized = ResizeInputs(c, 1, *p, s);
        EXPECT_EQ(resized.texts[TimeInput], "1.23");
        EXPECT_EQ(resized.values[TimeInput], Quantity(1.23456));
        EXPECT_EQ(resized.texts[GradeTestInput], ".05");
        // No braking was entered, yet a resize shows 100 in both windows.
        EXPECT_EQ(resized.texts[BrakingInput], "100");
    }
    // A resize stores the braking it shows for an empty one in the surfaces window only.
    c = typed;
    // The events window comes first, while the braking is still blank. After the surfaces call it
    // is filled, and this check could no longer tell anything.
    ResizeInputs(c, 1, DirectionPolicy::Events(), s);
    EXPECT_TRUE(c.event(1).blank(BrakingInput));
    ResizeInputs(c, 1, DirectionPolicy::Surfaces(), s);
    // Both forms must be stored: the input as shown, and the number the event is solved with.
    EXPECT_EQ(c.event(1).EventInputShown[BrakingInput], Quantity(100));
    EXPECT_EQ(c.event(1).EventBraking, 100);
}

}  // namespace
}  // namespace molvane::tdme
