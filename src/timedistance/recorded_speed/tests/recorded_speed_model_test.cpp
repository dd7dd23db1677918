#include "timedistance/recorded_speed/recorded_speed_model.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "timedistance/multi_events/tests/multi_events_settings.h"

namespace molvane::edm {
namespace {

using tdme::testing::Gravity;
using tdme::testing::MilesPerHourAt;

constexpr double Mph = 88.0 / 60.0;  // ft/s per M/H

// Phases from V1 of phase 1 through the final speeds (M/H), logged at 1, 2, 3... s
// unless times are given.
RecordedSpeedCase Chain(double v1Mph, std::vector<double> v2Mph, std::vector<double> times = {}) {
    RecordedSpeedCase c;
    c.PhaseCount = int(v2Mph.size());
    c.ResizePhaseArrays();
    double before = v1Mph;
    for (size_t k = 1; k <= v2Mph.size(); ++k) {
        c.Phases[k].v1 = before * Mph;
        c.Phases[k].v2 = v2Mph[k - 1] * Mph;
        c.Phases[k].timeAtV2 = times.empty() ? double(k) : times[k - 1];
        before = v2Mph[k - 1];
    }
    return c;
}

TEST(RecordedSpeedModel, OnePhaseFactorRateAndDistance) {
    const Settings s = MilesPerHourAt(4);
    RecordedSpeedCase c = Chain(60, {30}, {2});
    PhaseSolution sol;
    PhaseOutput o = ComputePhases(c, sol, 1, 1, s);
    EXPECT_NEAR(c.PhaseDragFactor[1], 44 / 64.4, 1e-12);
    EXPECT_NEAR(c.PhaseDistance[1], 132, 1e-9);
    EXPECT_EQ(o.Data[8], QStringLiteral(" .6832"));
    EXPECT_TRUE(o.Data[9].startsWith(QStringLiteral(" 15 "))) << o.Data[9].toStdString();
    EXPECT_TRUE(o.Data[1].startsWith(QStringLiteral(" 132 "))) << o.Data[1].toStdString();
    EXPECT_EQ(o.Data[0], QStringLiteral("2  sec"));
    EXPECT_EQ(o.Data[2], QStringLiteral(" 60  M/H"));
    EXPECT_EQ(o.Data[11], QStringLiteral(" .6832"));
    EXPECT_EQ(o.frameCaption, QStringLiteral("Output for Phase 1"));

    // Speeds swapped: the factor and rates turn negative, the shown factor stays unsigned.
    c = Chain(30, {60}, {2});
    o = ComputePhases(c, sol, 1, 1, s);
    EXPECT_LT(c.PhaseDragFactor[1], 0);
    EXPECT_EQ(o.Data[8], QStringLiteral(" .6832"));
    EXPECT_TRUE(o.Data[9].startsWith(QStringLiteral("-15 "))) << o.Data[9].toStdString();
}

TEST(RecordedSpeedModel, EqualSpeedsAndTheChainStartingSpeed) {
    const Settings s = MilesPerHourAt(4);
    RecordedSpeedCase c = Chain(60, {60, 40}, {1.5, 2.5});
    c.Phases[2].v1 = 70 * Mph;  // typed V1 that disagrees with the end of phase 1
    PhaseSolution sol;
    c.CurrentPhase = 2;
    const PhaseOutput o = ComputePhases(c, sol, 1, 2, s);
    EXPECT_EQ(c.PhaseDragFactor[1], 0);
    EXPECT_DOUBLE_EQ(c.PhaseDistance[1], 1.5 * 88);
    // Phase 2 starts from the end of phase 1, and its output shows that speed; the
    // V1 typed stays as it was.
    EXPECT_DOUBLE_EQ(c.PhaseDistance[2], (88 + 40 * Mph) / 2);
    EXPECT_EQ(o.Data[2], QStringLiteral(" 60  M/H"));
    EXPECT_DOUBLE_EQ(c.V1(2), 70 * Mph);
    EXPECT_DOUBLE_EQ(sol.RangeTime, 2.5);
}

TEST(RecordedSpeedModel, IgnoredPhasesMergeIntoTheNextKeptPhase) {
    const Settings s = MilesPerHourAt(4);
    RecordedSpeedCase c = Chain(60, {50, 40, 45});
    c.PhaseIgnore[2] = 1;
    c.PhaseDragFactor[2] = 0.123;  // kept from before
    PhaseSolution sol;
    c.CurrentPhase = 2;
    PhaseOutput o = ComputePhases(c, sol, 1, 3, s);
    EXPECT_EQ(c.PhaseDistance[2], 0);
    EXPECT_EQ(c.PhaseDragFactor[2], 0.123);
    EXPECT_TRUE(o.frameCaption.endsWith(QStringLiteral(" :   Checked for IGNORE")));
    // Phase 3: from 50 M/H at 1 s to 45 M/H at 3 s.
    EXPECT_DOUBLE_EQ(c.PhaseDistance[3], 2 * (50 + 45) * Mph / 2);
    EXPECT_DOUBLE_EQ(sol.RangeTime, 3);

    // An ignored phase 1 hands its own V1 on, not a speed of 0.
    c = Chain(60, {50, 40});
    c.PhaseIgnore[1] = 1;
    SolvePhases(c, 1, 2, Gravity);
    EXPECT_DOUBLE_EQ(c.PhaseDistance[2], 2 * (60 + 40) * Mph / 2);
}

TEST(RecordedSpeedModel, ARangeIsSolvedFromPhaseOneEveryTime) {
    RecordedSpeedCase c = Chain(60, {50, 40, 30});
    // Never solved before: the range 2..3 still starts from the end of phase 1.
    const PhaseSolution later = SolvePhases(c, 2, 3, Gravity);
    EXPECT_DOUBLE_EQ(c.PhaseDistance[2], (50 + 40) * Mph / 2);
    EXPECT_DOUBLE_EQ(later.RangeStartSpeed, 50 * Mph);
    EXPECT_DOUBLE_EQ(later.RangeEndSpeed, 30 * Mph);
    EXPECT_DOUBLE_EQ(later.RangeTime, 2);
    // An ignored Start and End Phase: the range's first and last kept phases speak.
    c.PhaseIgnore[1] = 1;
    c.PhaseIgnore[3] = 1;
    const PhaseSolution r = SolvePhases(c, 1, 3, Gravity);
    EXPECT_DOUBLE_EQ(r.RangeStartSpeed, 60 * Mph);
    EXPECT_DOUBLE_EQ(r.RangeEndSpeed, 40 * Mph);
    EXPECT_DOUBLE_EQ(r.RangeDistance, 2 * (60 + 40) * Mph / 2);
    // Start below 1 and End below Start are corrected.
    const PhaseSolution bad = SolvePhases(c, 0, -3, Gravity);
    EXPECT_EQ(bad.startLabel, QStringLiteral("1"));
    EXPECT_EQ(bad.endLabel, QStringLiteral("1"));
    // An End Phase beyond the count covers the phases there are.
    const PhaseSolution beyond = SolvePhases(c, 1, 9, Gravity);
    EXPECT_DOUBLE_EQ(beyond.RangeTime, 3);
}

TEST(RecordedSpeedModel, AnEqualLoggedTimeWithASpeedChangeIsNoSolution) {
    const Settings s = MilesPerHourAt(4);
    RecordedSpeedCase c = Chain(60, {50, 40, 30}, {1, 1, 2});
    PhaseSolution sol;
    c.CurrentPhase = 2;
    const PhaseOutput o = ComputePhases(c, sol, 1, 3, s);
    EXPECT_FALSE(c.PhaseSolvable[2]);
    EXPECT_EQ(sol.unsolvablePhase, 2);
    EXPECT_EQ(o.Data[8], QStringLiteral("No Solution"));
    EXPECT_EQ(o.Data[6], QStringLiteral("No Solution (Phase 2)"));
    EXPECT_EQ(o.Data[11], QStringLiteral("No Solution"));
    // The phases after it are still solved from its end speed.
    EXPECT_DOUBLE_EQ(c.PhaseDistance[3], (40 + 30) * Mph / 2);
    // A zero duration at constant speed is no failure.
    c = Chain(60, {60, 60}, {1, 1});
    EXPECT_EQ(SolvePhases(c, 1, 2, Gravity).unsolvablePhase, 0);
    EXPECT_EQ(c.PhaseDistance[2], 0);
}

TEST(RecordedSpeedModel, TablePagesRowsAndSums) {
    const Settings s = MilesPerHourAt(4);
    RecordedSpeedCase c;
    c.PhaseCount = 20;
    c.ResizePhaseArrays();
    for (int k = 1; k <= 20; ++k) {
        c.Phases[size_t(k)].v1 = 30;
        c.Phases[size_t(k)].v2 = 30;
        c.Phases[size_t(k)].timeAtV2 = k;
    }
    c.Phases[1].v2 = 20;  // 30 to 20 ft/s in 1 s
    c.Phases[2].v1 = 20;
    c.Phases[2].v2 = 20;
    c.PhaseIgnore[4] = 1;
    PhaseSolution sol = SolvePhases(c, 1, 20, Gravity);
    PhaseTablePage p = ShowPhaseTablePage(c, sol, 0, s);
    EXPECT_EQ(p.caption, QStringLiteral("Page 1 of 2"));
    EXPECT_TRUE(p.pageButtonsVisible);
    ASSERT_EQ(p.rows.size(), 15u);
    EXPECT_EQ(p.rows[0].cells[ColFactor], QStringLiteral(" .3105"));
    EXPECT_EQ(p.rows[0].cells[ColTime], QStringLiteral("1"));
    EXPECT_TRUE(p.rows[3].ignored);
    p = ShowPhaseTablePage(c, sol, 5, s);  // clamped to the last page
    EXPECT_EQ(p.PhasePageIndex, 1);
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_EQ(p.rows[0].phase, 16);

    sol = SolvePhases(c, 3, 20, Gravity);
    p = ShowPhaseTablePage(c, sol, 0, s);
    EXPECT_EQ(p.rows.front().phase, 3);
    EXPECT_EQ(p.rows.back().phase, 17);
    EXPECT_EQ(PhaseOfTableRow(sol, 0, 2), 4);
    // Rows 3 to 17 at 20 ft/s for phase 3 (after 30 -> 20 -> 20), then 30: the
    // ignored phase 4 is left out of the sum.
    double sum = 0;
    for (int k = 3; k <= 17; ++k)
        if (k != 4) sum += c.PhaseDistance[size_t(k)];
    double display = FmtLengthFt(sum, s).display;
    EXPECT_EQ(p.sum, FormatDecimals(display, s));

    // An End Phase far beyond the count pages only the phases there are.
    sol = SolvePhases(c, 1, 1e17, Gravity);
    EXPECT_EQ(ShowPhaseTablePage(c, sol, 0, s).PhasePageCount, 2);

    // The same logged time twice leaves the factor, rate and distance cells empty.
    c.Phases[6].timeAtV2 = c.Phases[5].timeAtV2;
    c.Phases[6].v2 = 10;
    sol = SolvePhases(c, 1, 20, Gravity);
    p = ShowPhaseTablePage(c, sol, 0, s);
    EXPECT_TRUE(p.rows[5].cells[ColFactor].isEmpty());
    EXPECT_TRUE(p.rows[5].cells[ColDistance].isEmpty());
}

TEST(RecordedSpeedModel, AddAndRemovePhases) {
    RecordedSpeedCase c;
    AddResult a = AddPhase(c);
    EXPECT_TRUE(a.appended);
    EXPECT_EQ(c.TimeAtV2(1), 1);
    EXPECT_EQ(c.TimeAtV2(2), 2);
    a = AddPhase(c);
    EXPECT_EQ(a.timeText, QStringLiteral(" 3"));
    EXPECT_EQ(c.PhaseCount, 3);
    // Moving onto an existing phase proposes its time again but appends nothing.
    c.CurrentPhase = 1;
    a = AddPhase(c);
    EXPECT_FALSE(a.appended);
    EXPECT_EQ(c.PhaseCount, 3);

    EXPECT_TRUE(RemoveLastPhase(c));
    EXPECT_TRUE(RemoveLastPhase(c));
    EXPECT_FALSE(RemoveLastPhase(c));
    EXPECT_EQ(c.PhaseCount, 1);
    EXPECT_EQ(c.CurrentPhase, 1);

    c.PhaseCount = MaxPhases;
    c.ResizePhaseArrays();
    c.CurrentPhase = MaxPhases;
    EXPECT_FALSE(AddPhase(c).added);
    EXPECT_EQ(c.PhaseCount, MaxPhases);
    SolvePhases(c, 1, MaxPhases, Gravity);  // 250 phases of nothing: no failure
}

TEST(RecordedSpeedModel, EventsForTheMultipleEventsWindow) {
    RecordedSpeedCase c = Chain(60, {50, 45, 45, 55});
    std::vector<Td3Event> e = PhaseEvents(c, Gravity);
    ASSERT_EQ(e.size(), 4u);
    const std::int16_t modes[] = {2, 2, 3, 1};
    const std::optional<double> braking[] = {100, 100, std::nullopt, std::nullopt};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(e[k].mode, modes[k]) << k;
        EXPECT_EQ(e[k].inputs[3], braking[k]) << k;
        EXPECT_EQ(e[k].inputs[5], 1.0) << k;
        EXPECT_FALSE(e[k].inputs[1] || e[k].inputs[2] || e[k].inputs[4] || e[k].inputs[7]);
    }
    EXPECT_FALSE(e[2].inputs[0]);  // no factor at constant speed
    EXPECT_NEAR(*e[0].inputs[0], 10 * Mph / Gravity, 1e-12);
    EXPECT_DOUBLE_EQ(*e[0].inputs[6], 88);

    // Phase 2 ignored: three events, the merged one from 50 M/H over 2 s.
    c = Chain(60, {50, 40, 45, 55});
    c.PhaseIgnore[2] = 1;
    e = PhaseEvents(c, Gravity);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].mode, 2);
    EXPECT_DOUBLE_EQ(*e[1].inputs[5], 2);
    EXPECT_DOUBLE_EQ(*e[1].inputs[6], 50 * Mph);
    EXPECT_NEAR(*e[1].inputs[0], 5 * Mph / (2 * Gravity), 1e-12);
    EXPECT_EQ(e[2].mode, 1);

    // Phase 1 ignored: the first event starts from the V1 of phase 1.
    c = Chain(60, {50, 40});
    c.PhaseIgnore[1] = 1;
    e = PhaseEvents(c, Gravity);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].mode, 2);
    EXPECT_DOUBLE_EQ(*e[0].inputs[6], 88);
    EXPECT_NEAR(*e[0].inputs[0], 20 * Mph / (2 * Gravity), 1e-12);
    // Every phase ignored: no event.
    c.PhaseIgnore[2] = 1;
    EXPECT_TRUE(PhaseEvents(c, Gravity).empty());
}

}  // namespace
}  // namespace molvane::edm

namespace molvane::edm {
namespace {

TEST(RecordedSpeedModel, MarkersFindTimeDistanceAndSpeed) {
    // 88 to 44 ft/s over 2 s (132 ft), then 44 to 0 ft/s over 2 s (44 ft).
    RecordedSpeedCase c = Chain(60, {30, 0}, {2, 4});
    const PhaseSolution sol = SolvePhases(c, 1, 2, tdme::testing::Gravity);
    const struct {
        int mode;
        double value, time, distance, speed;
    } cases[] = {{MarkerTime, 1, 1, 77, 66},
                 {MarkerTime, 3, 3, 132 + 33, 22},
                 {MarkerDistance, 77, 1, 77, 66},
                 {MarkerSpeed, 22, 3, 165, 22},
                 {MarkerSpeed, 88, 0, 0, 88}};
    for (const auto& k : cases) {
        const MarkerPoint m = FindMarker(c, sol, k.mode, k.value);
        ASSERT_TRUE(m.found) << k.mode << " " << k.value;
        EXPECT_NEAR(m.time, k.time, 1e-9);
        EXPECT_NEAR(m.distance, k.distance, 1e-9);
        EXPECT_NEAR(m.speed, k.speed, 1e-9);
    }
    EXPECT_FALSE(FindMarker(c, sol, MarkerTime, 9).found);  // beyond the range
    EXPECT_FALSE(FindMarker(c, sol, MarkerSpeed, 100).found);
    EXPECT_FALSE(FindMarker(c, sol, MarkerNone, 1).found);
}

}  // namespace
}  // namespace molvane::edm
