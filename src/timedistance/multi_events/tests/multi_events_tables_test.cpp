/*
 * Checks the event data table, the iteration tables and the output files against chains of solved
 * events built by hand, so no solver or window runs. `Event` and `StopFrom60` make the events,
 * `Chain` joins them into a case, and `Table` turns a case and an interval text into iteration
 * rows, which the page view and the file writer then take as their input. The direction policy
 * passed along selects events, which run forward in time, or surfaces, which are walked from the
 * last moment back. Distances are in ft, times in s and speeds in ft/s unless a test sets metric
 * options.
 */
#include "timedistance/multi_events/multi_events_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "timedistance/multi_events/tests/multi_events_settings.h"

namespace molvane::tdme {
namespace {

// A solved event as the solver leaves it.
EventData Event(int mode, double f, double D, double T, double Vi, double Vf, double braking = 100) {
    // The one factor `f` serves as Mu, level and drag factor alike, and `braking` does not reduce
    // it. Nothing checks that distance, time and speeds agree, so the caller must pass values that
    // fit one motion.
    EventData e;
    e.EventMode = std::int16_t(mode);
    e.EventMu = f;
    e.EventLevelFactor = f;
    e.EventDragFactor = f;
    e.EventBraking = braking;
    e.EventDistance = D;
    e.EventTime = T;
    e.EventSpeedInitial = Vi;
    e.EventSpeedFinal = Vf;
    return e;
}

// 60 ft/s to rest at f = 0.5: about 111.8 ft and 3.73 s.
EventData StopFrom60() {
    // With Gravity at 32.2, a is 16.1 ft/s²: 3600 / 32.2 = 111.8012 ft and 60 / 16.1 = 3.7267 s,
    // the figures the tests below look for.
    const double a = testing::Gravity * .5;
    return Event(ModeDeceleration, .5, 60.0 * 60 / (2 * a), 60 / a, 60, 0);
}

// The last event becomes the current one, and `Table` hands that index on, so its tables run over
// the whole chain.
MultipleEventsCase Chain(std::initializer_list<EventData> events) {
    MultipleEventsCase c;
    c.events = events;
    c.EventCount = int(c.events.size());
    c.CurrentEvent = c.EventCount;
    return c;
}

IterationTable Table(const MultipleEventsCase& c, bool distance, const char* interval,
                     const DirectionPolicy& p = DirectionPolicy::Events()) {
    // A failed conversion also returns 0, so `ok` is what tells "abc" or an empty text, passed on
    // as a blank Quantity, from a typed "0", passed on as a value. Refusing zero and negative
    // intervals is left to BuildIterationTable.
    bool ok = false;
    const double v = QString::fromLatin1(interval).toDouble(&ok);
    return BuildIterationTable(c, {distance, ok ? Quantity(v) : Quantity(), c.CurrentEvent}, p, testing::ImperialAt());
}

// ---- Event data table ---------------------------------------------------------------------

TEST(EventDataTable, OneEvent) {
    const MultipleEventsCase c = Chain({StopFrom60()});
    const EventTablePage page = ShowEventTablePage(c, 0, DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_EQ(page.caption, "Page 1 of 1");
    EXPECT_FALSE(page.pageButtonsVisible);
    const TableRowCells& row = page.rows[0];
    EXPECT_EQ(row[ColNumber], "1");
    EXPECT_EQ(row[ColMu], ".5000");
    EXPECT_EQ(row[ColBrake], "100.0");  // one decimal whatever the precision
    EXPECT_EQ(row[ColDistance], "111.8012");
    EXPECT_EQ(row[ColSpeed1], "60.0000");
    EXPECT_EQ(row[ColElapsedDistance], "111.8012");
    // The mean of 60 and 0, which is also 111.8012 ft over 3.7267 s.
    EXPECT_EQ(row[ColSpeedAverage], "30.0000");
    for (int i = 1; i < TableRowsPerPage; ++i)
        for (const QString& cell : page.rows[std::size_t(i)]) EXPECT_TRUE(cell.isEmpty());
    // Acceleration and constant speed have no braking column.
    const MultipleEventsCase other =
        Chain({Event(ModeAcceleration, .3, 10, 1, 0, 9.66), Event(ModeConstantSpeed, 0, 10, 1, 10, 10)});
    const EventTablePage p2 = ShowEventTablePage(other, 0, DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_EQ(p2.rows[0][ColBrake], "N/A");
    EXPECT_EQ(p2.rows[1][ColBrake], "N/A");
}

TEST(EventDataTable, PagesAndRunningTotals) {
    // All 250 events stay stored while the tests below lower EventCount, so a page that went by
    // the vector's size instead of the count would fail. At 10 ft and 1 s each, event n ends at
    // 10n ft and n s.
    std::vector<EventData> many(250, Event(ModeConstantSpeed, 0, 10, 1, 10, 10));
    MultipleEventsCase c;
    c.events = many;
    // Exactly 15 events fill the first page. The caption already counts a second page, but the
    // page buttons appear only from the 16th event on.
    c.EventCount = c.CurrentEvent = 15;
    EXPECT_EQ(ShowEventTablePage(c, 0, DirectionPolicy::Events(), testing::ImperialAt()).caption, "Page 1 of 2");
    EXPECT_FALSE(ShowEventTablePage(c, 0, DirectionPolicy::Events(), testing::ImperialAt()).pageButtonsVisible);

    c.EventCount = c.CurrentEvent = 16;
    // The page index counts from 0, so index 1 starts at event 16. Its elapsed distance of 160 ft
    // includes the 15 events of the page before.
    const EventTablePage second = ShowEventTablePage(c, 1, DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_TRUE(second.pageButtonsVisible);
    EXPECT_EQ(second.rows[0][ColNumber], "16");
    EXPECT_EQ(second.rows[0][ColElapsedDistance], "160.0000");
    EXPECT_TRUE(second.rows[1][ColNumber].isEmpty());

    c.EventCount = c.CurrentEvent = 250;
    // Index 16 starts at event 16 x 15 + 1 = 241, which leaves ten events for rows 0 to 9.
    const EventTablePage last = ShowEventTablePage(c, 16, DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_EQ(last.caption, "Page 17 of 17");
    EXPECT_EQ(last.rows[0][ColNumber], "241");
    EXPECT_EQ(last.rows[0][ColElapsedTime], "241.0000");
    EXPECT_EQ(last.rows[9][ColNumber], "250");
    EXPECT_EQ(last.TotalDistance, 2500);

    // A page left over from an iteration table starts past the events: blank rows,
    // and sums that stay within the events that exist.
    c.EventCount = c.CurrentEvent = 5;
    // Index 2 would start at event 31, which is still stored but lies past the count of 5. The
    // total stays 5 x 10 = 50 ft.
    const EventTablePage beyond = ShowEventTablePage(c, 2, DirectionPolicy::Events(), testing::ImperialAt());
    EXPECT_EQ(beyond.caption, "Page 3 of 1");
    EXPECT_FALSE(beyond.pageButtonsVisible);
    for (const TableRowCells& row : beyond.rows) EXPECT_TRUE(row[ColNumber].isEmpty());
    EXPECT_EQ(beyond.TotalDistance, 50);

    // The surfaces window always shows its first page.
    EXPECT_EQ(ShowEventTablePage(c, 2, DirectionPolicy::Surfaces(), testing::ImperialAt()).PageIndex, 0);
}

TEST(EventDataTable, SurfaceHeads) {
    const auto events = EventTableHeads(DirectionPolicy::Events());
    const auto surfaces = EventTableHeads(DirectionPolicy::Surfaces());
    EXPECT_EQ(events[ColDistance].head, "Dist(E)");
    EXPECT_EQ(surfaces[ColDistance].head, "Dist(S)");
    EXPECT_EQ(surfaces[ColTime].hint, "Time (Total for Surface)");
    EXPECT_EQ(events[ColNumber].hint, "Event");
    EXPECT_EQ(events[ColLevel].hint, "f (Level)");
    // The two level hints differ by a space, and each is held to its exact text.
    EXPECT_EQ(surfaces[ColLevel].hint, "f(Level)");
}

// ---- Iteration tables -------------------------------------------------------------------------

TEST(IterationTables, DistanceRowsAndTheRedEnd) {
    const MultipleEventsCase c = Chain({StopFrom60()});
    const IterationTable t = Table(c, true, "25");
    ASSERT_TRUE(t.started);
    // 111.8 / 25 is 4.47, so the targets 0, 25, 50, 75 and 100 fit and the red end makes the sixth
    // row.
    ASSERT_EQ(t.rows.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(t.rows[std::size_t(i)].endOfEvent);
        EXPECT_NEAR(t.rows[std::size_t(i)].elapsedDistance, 25.0 * i, 1e-9);
    }
    const IterationRow& end = t.rows[5];
    EXPECT_TRUE(end.endOfEvent);
    EXPECT_NEAR(end.elapsedDistance, c.event(1).EventDistance, 1e-9);
    EXPECT_EQ(end.cells[ColElapsedTime], "3.7267");
    EXPECT_EQ(end.speed, 0);
    EXPECT_EQ(end.cells[ColBrake], "100");  // a whole number here
    EXPECT_EQ(t.pageCount(), 1);
    // Speed at 25 ft: root of 60^2 - 2 x 25 x 0.5 x 32.2.
    EXPECT_NEAR(t.rows[1].speed, std::sqrt(3600 - 2 * 25 * .5 * testing::Gravity), 1e-9);
}

TEST(IterationTables, TimeRowsEndOnTheRedRow) {
    const MultipleEventsCase c = Chain({StopFrom60()});
    const IterationTable t = Table(c, false, "1");
    // Rows at 0, 1, 2 and 3 s, then the end at 3.7267 s. At 3 s the speed is 60 - 48.3 = 11.7
    // ft/s.
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_NEAR(t.rows[3].elapsedTime, 3, 1e-12);
    EXPECT_NEAR(t.rows[3].speed, 60 - 3 * .5 * testing::Gravity, 1e-9);
    EXPECT_TRUE(t.rows[4].endOfEvent);
    EXPECT_EQ(t.rows[4].cells[ColElapsedTime], "3.7267");
    EXPECT_NEAR(t.rows[4].speed, 0, 1e-9);
}

TEST(IterationTables, ExactBoundaries) {
    // 100 ft at a constant 20 ft/s (5 s): a distance target on the end is a normal
    // row followed by a red row; a time target on the end is the red row alone.
    const MultipleEventsCase c = Chain({Event(ModeConstantSpeed, 0, 100, 5, 20, 20)});
    const IterationTable d = Table(c, true, "50");
    // Rows at 0, 50 and 100 ft, then the red row at 100 ft again.
    ASSERT_EQ(d.rows.size(), 4u);
    EXPECT_FALSE(d.rows[2].endOfEvent);
    EXPECT_TRUE(d.rows[3].endOfEvent);
    EXPECT_EQ(d.rows[2].elapsedDistance, d.rows[3].elapsedDistance);
    const IterationTable t = Table(c, false, "2.5");
    // Rows at 0 and 2.5 s, then the red row at 5 s with no normal row beside it.
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_TRUE(t.rows[2].endOfEvent);
}

TEST(IterationTables, TheStepPastAnEventIsMadeAgainInTheNext) {
    const MultipleEventsCase c =
        Chain({Event(ModeConstantSpeed, 0, 30, 1.5, 20, 20), Event(ModeConstantSpeed, 0, 40, 2, 20, 20)});
    const IterationTable t = Table(c, true, "25");
    // 0, 25, red at 30; then 50 (the step past 30) in event 2, red at 70.
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_TRUE(t.rows[2].endOfEvent);
    EXPECT_EQ(t.rows[2].event, 1);
    EXPECT_EQ(t.rows[3].event, 2);
    EXPECT_FALSE(t.rows[3].endOfEvent);
    EXPECT_NEAR(t.rows[3].elapsedDistance, 50, 1e-9);
    // The next target, 75, lies past the end of the chain at 70, so the red row closes the table
    // there.
    EXPECT_NEAR(t.rows[4].elapsedDistance, 70, 1e-9);
}

TEST(IterationTables, PagesAreCountedFromTheRows) {
    // 28.5 s at 1 s: 29 rows and the red end, two pages.
    const MultipleEventsCase longer = Chain({Event(ModeConstantSpeed, 0, 285, 28.5, 10, 10)});
    EXPECT_EQ(Table(longer, false, "1").pageCount(), 2);
    // 14 s at 1 s fills exactly one page (14 rows and the red end): no second page of
    // end points.
    const MultipleEventsCase exact = Chain({Event(ModeConstantSpeed, 0, 140, 14, 10, 10)});
    const IterationTable t = Table(exact, false, "1");
    EXPECT_EQ(t.rows.size(), 15u);
    EXPECT_EQ(t.pageCount(), 1);

    // Unlike the event data table, which keeps a page index past its end, this view brings page 5
    // back to the last one.
    const IterationPageView second = IterationTablePage(Table(longer, false, "1"), 5);
    EXPECT_EQ(second.PageIndex, 1);  // kept within the table
    EXPECT_EQ(second.caption, "Page 2 of 2");
    EXPECT_TRUE(second.pageButtonsVisible);
    EXPECT_EQ(second.rows[0][ColElapsedTime], "15.0000");
    // The 30th row is the red end and falls in the last slot of page 2; `red` runs parallel to the
    // page's rows.
    EXPECT_TRUE(second.red[14]);
    EXPECT_FALSE(second.red[13]);
}

TEST(IterationTables, IntervalsThatStartNoTable) {
    const MultipleEventsCase c = Chain({StopFrom60()});
    for (const char* interval : {"", "0", "-5", "abc"}) EXPECT_FALSE(Table(c, true, interval).started) << interval;
    // A metric interval is in metres.
    const Settings metric = testing::MetricLengths();
    // Lengths are converted to ft, so 10 m becomes 32.808 ft, while a time interval passes
    // unchanged.
    EXPECT_NEAR(IterationInterval(10.0, true, metric), 10 / .3048, 1e-9);
    EXPECT_EQ(IterationInterval(10.0, false, metric), 10);
    // A tiny interval is bounded.
    const IterationTable tiny = Table(c, true, "1e-9");
    // About 1.1e11 rows would be needed to cover the stop, so the table ends at MaxTableRows and
    // `cut` tells that it is incomplete.
    EXPECT_TRUE(tiny.cut);
    EXPECT_EQ(int(tiny.rows.size()), MaxTableRows);
}

TEST(IterationTables, SurfacesRunBackwardInTime) {
    // One decelerating surface of 40 ft/s to 20 ft/s, entered as the last in time.
    const double a = testing::Gravity * .5;
    // 1200 / 32.2 = 37.267 ft and 20 / 16.1 = 1.2422 s.
    const MultipleEventsCase c = Chain({Event(ModeDeceleration, .5, (1600 - 400) / (2 * a), 20 / a, 40, 20)});
    const IterationTable t = Table(c, false, ".5", DirectionPolicy::Surfaces());
    // Half a second before the end the speed was 20 + 0.5 a.
    EXPECT_NEAR(t.rows[1].speed, 20 + .5 * a, 1e-9);
    // Measured back from the end: from 20 to 28.05 ft/s the mean is 24.025, which over half a
    // second gives 12.0125 ft.
    EXPECT_NEAR(t.rows[1].elapsedDistance, 20 * .5 + .25 * a / 2, 1e-9);
}

// ---- Output files -------------------------------------------------------------------------------

TEST(EventsOutputFiles, ByteForByte) {
    MultipleEventsCase c =
        Chain({Event(ModeConstantSpeed, 0, 20, 1, 20, 20), Event(ModeConstantSpeed, 0, 10, .5, 20, 20), StopFrom60()});
    // The clock time is passed in, so the title line can be compared exactly.
    const QDateTime when(QDate(2026, 12, 17), QTime(5, 6, 7));
    const IterationTable t = Table(c, true, "20");
    const TableOutputFiles f = EventsOutputFiles(t, DirectionPolicy::Events(), testing::ImperialAt(), when);
    EXPECT_EQ(f.tableFileName(), "TDMEO.out");
    // Splitting at CR LF also tests the line ends, since a bare LF would leave two lines joined.
    const QStringList out = QString::fromUtf8(f.tableFileBytes()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(out[0], PrintZoneLine({"Molvane Time-Distance Multiple Events", "2026-12-17", "05:06:07"}));
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], PrintZoneLine({"Time", "XPos(ft)", "YPos(ft)", "ZPos(ft)", "Pitch", "Roll", "Yaw", "SpeedI (f/s)",
                                     "f", "Event"}));
    ASSERT_EQ(out.size(), qsizetype(3 + t.rows.size() + 1));  // and the empty end after the last CR LF
    // Row 2: 20 ft at the end of event 1, then the step again in event 2.
    EXPECT_EQ(out[3 + 1], PrintZoneLine({"1.0000", "20.0000", ".0000", ".0000", ".0000", ".0000", ".0000", "20.0000",
                                         ".0000", "C-1"}));
    // The last column joins a letter for the mode with the event number: C-1 for the constant
    // speed of event 1, D-3 for the deceleration of event 3.
    EXPECT_TRUE(out[3 + int(t.rows.size()) - 1].endsWith("D-3"));

    const QStringList csv = QString::fromUtf8(f.csvBytes()).split(QStringLiteral("\r\n"));
    // The .csv and .asc files stop at Yaw, without speed, f and event. The .csv quotes its heads
    // and writes plain numbers, while the .asc keeps the print zones and four decimals.
    EXPECT_EQ(csv[2], "\"Time\",\"XPos(ft)\",\"YPos(ft)\",\"ZPos(ft)\",\"Pitch\",\"Roll\",\"Yaw\"");
    EXPECT_EQ(csv[4], "1,20,0,0,0,0,0");
    const QStringList asc = QString::fromUtf8(f.ascBytes()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(asc[4], PrintZoneLine({"1.0000", "20.0000", ".0000", ".0000", ".0000", ".0000", ".0000"}));
}

TEST(EventsOutputFiles, MetricHeads) {
    Settings s = testing::ImperialAt();
    // Each unit has a flag of its own, and writing one here does not clear its counterpart, so the
    // imperial and ft/s flags are set to 0 by hand.
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    s.CfgOpt[opt::SpeedFps] = 0;
    s.CfgOpt[opt::SpeedKph] = 1;
    const TableOutputSpec spec = EventsOutputSpec(DirectionPolicy::Surfaces(), s);
    EXPECT_EQ(spec.outputName, "TDMS");
    EXPECT_EQ(spec.tableHeads[1], "XPos(m)");
    EXPECT_EQ(spec.tableHeads[7], "SpeedI (K/H)");
    EXPECT_EQ(spec.lengthUnit, "m");
}

}  // namespace
}  // namespace molvane::tdme
