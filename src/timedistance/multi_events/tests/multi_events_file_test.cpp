/*
 * Checks how a chain of events passes between memory and its outside forms: the case file with one
 * value per line, the choice of what a window loads on opening, and the comma-separated surface
 * list. The case tests build a chain, write it, and compare the exact bytes or the values read
 * back, so a change in the order or number format of the lines fails here. Parsing and applying
 * are separate steps for case files, which lets cut or odd input be tested from bytes alone. The
 * list tests go through one import call, which either fills the case or leaves it as it was.
 */
#include "timedistance/multi_events/multi_events_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/case_file.h"
#include "core/file_io.h"
#include "core/settings.h"
#include "support/molvane_test.h"
#include "timedistance/multi_events/tests/multi_events_settings.h"

namespace molvane::tdme {
namespace {

// Stores the same number as the internal value and as the shown input, so it fits only inputs
// whose display unit equals the internal one. The speeds given through it are 0, which needs no
// conversion.
void Give(EventData& e, int k, double v) {
    e.input(k) = v;
    e.EventInputShown[std::size_t(k)] = v;
}

// Two events: a deceleration with a blank time and an acceleration.
MultipleEventsCase TwoEvents() {
    MultipleEventsCase c;
    c.EventCount = 2;
    // The count goes into the case first and is taken up from there, before event 2 is touched.
    SetEventCount(c);
    EventData& a = c.event(1);
    a.EventMode = ModeDeceleration;
    Give(a, MuInput, .7);
    Give(a, BrakingInput, 100);
    Give(a, DistanceInput, 80);
    Give(a, SpeedFinalInput, 0);
    // Only the internal value is set here, not the shown one. The writer goes by the shown inputs,
    // so 2.25 must come out as -99.9999.
    a.EventTime = 2.25;  // solved, not typed: written blank
    EventData& b = c.event(2);
    b.EventMode = ModeAcceleration;
    Give(b, MuInput, .2);
    Give(b, GradeTestInput, -.02);
    Give(b, TimeInput, 3);
    Give(b, SpeedInitialInput, 0);
    return c;
}

// join puts the separator only between lines, so the closing line end is added here; without it
// the byte comparison would fail at the end of the last value.
QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// Tests that save or load files on disk use this fixture; those that parse bytes in memory use
// plain TEST.
class MultipleEventsFileTest : public test::MolvaneTest {};

TEST_F(MultipleEventsFileTest, LastFileLayout) {
    const MultipleEventsCase c = TwoEvents();
    const QString path = EventsFileSavePath(QStringLiteral("LastFile"), DirectionPolicy::Events());
    EXPECT_EQ(path, "LastFile.td3");
    EXPECT_EQ(EventsFileSavePath(QStringLiteral("LastFile"), DirectionPolicy::Surfaces()), "LastFile.tds");
    // The name is matched with its case: "lastfile" gets no extension.
    EXPECT_EQ(EventsFileSavePath(QStringLiteral("lastfile"), DirectionPolicy::Events()), "lastfile");
    ASSERT_TRUE(SaveEventsFile(path, c));
    // After the first line and the count come nine lines per event: mode, drag factor, the two
    // grades, braking, distance, time, initial speed, final speed. That makes 2 + 2 * 9 = 20
    // lines. A number has a blank on both sides, a minus sign takes the place of the leading
    // blank, and no zero stands before the decimal point.
    const QString expected = Lines({" 2000 ",    " 2 ",       " 2 ",       " .7 ", "-99.9999 ", "-99.9999 ", " 100 ",
                                    " 80 ",      "-99.9999 ", "-99.9999 ", " 0 ",  " 1 ",       " .2 ",      "-.02 ",
                                    "-99.9999 ", "-99.9999 ", "-99.9999 ", " 3 ",  " 0 ",       "-99.9999 "});
    EXPECT_EQ(QString::fromUtf8(readFile("LastFile.td3")), expected);
}

TEST_F(MultipleEventsFileTest, RoundTripShowsDisplayValues) {
    ASSERT_TRUE(SaveEventsFile(path("case.td3"), TwoEvents()));
    MultipleEventsCase c;
    ASSERT_TRUE(LoadEventsFile(path("case.td3"), c, testing::ImperialAt()));
    EXPECT_EQ(c.EventCount, 2);
    EXPECT_EQ(c.event(1).EventMode, ModeDeceleration);
    EXPECT_EQ(c.event(1).EventInputShown[MuInput], Quantity(.7));
    EXPECT_TRUE(c.event(1).blank(TimeInput));
    EXPECT_EQ(c.event(2).EventInputShown[GradeTestInput], Quantity(-.02));
    EXPECT_EQ(c.event(2).EventInputShown[SpeedInitialInput], Quantity(0));
    EXPECT_EQ(c.event(2).EventTime, 3);

    // Metric display: the shown values are in the display units, the values stay internal.
    const Settings metric = testing::MetricLengths();
    MultipleEventsCase m;
    ASSERT_TRUE(LoadEventsFile(path("case.td3"), m, metric));
    EXPECT_EQ(m.event(1).EventDistance, 80);
    // 80 ft * .3048 = 24.384 m. The file holds internal units, so the same file loads under either
    // display setting and only the shown value differs.
    EXPECT_NEAR(m.event(1).EventInputShown[DistanceInput].or0(), 24.384, 1e-12);
}

TEST(MultipleEventsFileRead, ShortAndOddFiles) {
    const Settings s = testing::ImperialAt();
    struct Case {
        const char* name;
        const char* text;
        int count;
    };
    // A count of 0 reads one event; a file cut inside event 2 keeps the count; letters
    // end the read.
    {
        MultipleEventsCase c;
        // The nine values after the count fill the mode and the eight inputs in file order: 3 is
        // the mode, -1 the drag factor, and so on until 8 lands in the final speed.
        ApplyEventsFile(
            c, MultipleEventsFile::read(QByteArray("2000\r\n0\r\n3\r\n-1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n")), s);
        EXPECT_EQ(c.EventCount, 1);
        EXPECT_EQ(c.event(1).EventMode, ModeConstantSpeed);
        EXPECT_EQ(c.event(1).EventSpeedFinal, 8);
    }
    {
        MultipleEventsCase c;
        ClearAllEvents(c, DirectionPolicy::Events());
        // Event 1 has all nine lines, event 2 stops after braking, and event 3 has none. So two
        // records are read while the announced count of 3 stands, and what was not reached stays
        // blank. Bare line feeds are accepted as well as the pairs the writer uses.
        const EventsFileRead read = MultipleEventsFile::read(
            QByteArray("2000\n3\n1\n.5\n0\n0\n100\n10\n1\n0\n-99.9999\n2\n.7\n-150\n0\n100\n"));
        EXPECT_EQ(read.records.size(), 2u);
        ApplyEventsFile(c, read, s);
        EXPECT_EQ(c.EventCount, 3);
        EXPECT_TRUE(c.event(1).blank(SpeedFinalInput));
        EXPECT_EQ(c.event(2).EventMode, ModeDeceleration);
        EXPECT_EQ(c.event(2).EventMu, .7);
        EXPECT_TRUE(c.event(2).blank(GradeTestInput));  // -150 reads as blank
        EXPECT_EQ(c.event(2).EventBraking, 100);
        EXPECT_TRUE(c.event(2).blank(DistanceInput));
        for (int k = 1; k <= InputCount; ++k) EXPECT_TRUE(c.event(3).blank(k));
    }
    {
        MultipleEventsCase c;
        // The read stops at "abc", after the count and the mode of event 1, so those two are kept
        // and the drag factor is blank.
        ApplyEventsFile(c, MultipleEventsFile::read(QByteArray("2000\n2\n1\nabc\n")), s);
        EXPECT_EQ(c.EventCount, 2);
        EXPECT_EQ(c.event(1).EventMode, ModeAcceleration);
        EXPECT_TRUE(c.event(1).blank(MuInput));
    }
    {
        MultipleEventsCase c;
        c.EventCount = 4;
        SetEventCount(c);
        // The letters stand on the first line, so the read ends before it reaches the count of 2.
        ApplyEventsFile(c, MultipleEventsFile::read(QByteArray("marker\n2\n")), s);
        EXPECT_EQ(c.EventCount, 4);  // nothing read, nothing changed
    }
    {
        // More events than the window's limit: every event announced is taken.
        CaseWriter w;
        // Default records are enough, as the test is about the count; the last one comes back as a
        // deceleration.
        std::vector<EventRecord> records(251);
        MultipleEventsFile::write(w, records);
        MultipleEventsCase c;
        ApplyEventsFile(c, MultipleEventsFile::read(w.bytes()), s);
        EXPECT_EQ(c.EventCount, 251);
        EXPECT_EQ(c.event(251).EventMode, ModeDeceleration);
    }
}

TEST_F(MultipleEventsFileTest, FailedSaveKeepsTheOldFile) {
    writeFile("keep.td3", "old");
    {
        // The write fails as on a full disk. The fault object lives only in this block, so it is
        // gone before the file is read back. The old content survives only if a save leaves the
        // target alone until the new data is written.
        SaveFaultInjection fault(SaveStep::Write, ENOSPC);
        EXPECT_FALSE(SaveEventsFile(path("keep.td3"), TwoEvents()));
    }
    EXPECT_EQ(readFile("keep.td3"), "old");
}

TEST(MultipleEventsOpening, WhatTheLoadReads) {
    const DirectionPolicy& events = DirectionPolicy::Events();
    // A hand-over from the following-manoeuvres module is read once and the flag cleared.
    OpeningLoad o = OpeningLoadFor(events, true, false, true, true, QStringLiteral("CAFMV1Transfer.csv"));
    EXPECT_TRUE(o.load);
    EXPECT_EQ(o.fileName, "CAFMV1Transfer.csv");
    EXPECT_TRUE(o.clearTdcafToTdme);
    EXPECT_TRUE(o.clearLoadOnOpen);
    // The surfaces window has no such hand-over.
    o = OpeningLoadFor(DirectionPolicy::Surfaces(), true, false, false, false, QStringLiteral("CAFMV1Transfer.csv"));
    EXPECT_FALSE(o.load);
    // The surfaces window does not ask for the flag to be cleared, so opening it does not use up a
    // hand-over.
    EXPECT_FALSE(o.clearTdcafToTdme);
    // AutoLoad of the last case.
    o = OpeningLoadFor(events, false, false, true, true, QString());
    EXPECT_TRUE(o.load);
    EXPECT_EQ(o.fileName, "LastFile.td3");
    // Same call with only the fourth flag off: that alone stops the load.
    EXPECT_FALSE(OpeningLoadFor(events, false, false, true, false, QString()).load);
    // A sender's file ("EDM.td3").
    o = OpeningLoadFor(events, false, true, false, false, QStringLiteral("EDM.td3"));
    EXPECT_TRUE(o.load);
    EXPECT_EQ(o.fileName, "EDM.td3");
    EXPECT_FALSE(o.clearTdcafToTdme);
}

// ---- Surface lists ------------------------------------------------------------------------------

QByteArray SurfaceList(std::initializer_list<const char*> lines) {
    QByteArray bytes("CadZone\r\nMultiple Surfaces\r\nName,x,Dist,y,f,Brake,Grade,Speed\r\n,,,,,,,\r\n");
    for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
    return bytes;
}

TEST(MultipleEventsCsv, SpeedsCombineOverLaterSurfaces) {
    // Each surface's speed is combined with those of the lines after it as the root of the sum of
    // squares: A gets sqrt(30² + 40²) = 50 mph, B keeps 40. The 10 on the closing line is left
    // out; with it A would get about 51. The factor 44 / 30 turns mph into ft/s.
    const QByteArray list = SurfaceList({"A,0,100,0,.7,1,0,30", "B,0,50,0,.5,.5,.02,40", "end,0,0,0,0,0,0,10"});
    MultipleEventsCase events;
    const CsvImportResult r = ImportEventsCsv(list, events, DirectionPolicy::Events(), testing::ImperialAt(), false);
    EXPECT_TRUE(r.counted && r.complete);
    EXPECT_FALSE(r.CsvMetric);
    ASSERT_EQ(events.EventCount, 2);
    EXPECT_NEAR(events.event(1).EventSpeedInitial, 50.0 * 44 / 30, 1e-9);  // 73.333 ft/s
    EXPECT_NEAR(events.event(2).EventSpeedInitial, 40.0 * 44 / 30, 1e-9);  // 58.667 ft/s
    EXPECT_EQ(events.event(1).EventMode, ModeDeceleration);
    // The list gives braking as a fraction, .5, and the input holds percent, 50.
    EXPECT_EQ(events.event(2).EventInputShown[BrakingInput], Quantity(50));
    EXPECT_EQ(events.event(2).EventGradeScene, .02);
    EXPECT_EQ(events.event(2).EventMu, .5);
    EXPECT_TRUE(events.event(1).blank(GradeTestInput));
    EXPECT_TRUE(events.event(1).blank(TimeInput));
    EXPECT_TRUE(events.event(1).blank(SpeedFinalInput));

    // The surfaces window takes the lines in the other order.
    MultipleEventsCase surfaces;
    // Only the numbering turns round: line A becomes event 2 and B event 1. The speeds still
    // combine in file order, so A keeps its 50 mph.
    ImportEventsCsv(list, surfaces, DirectionPolicy::Surfaces(), testing::ImperialAt(), false);
    EXPECT_NEAR(surfaces.event(2).EventSpeedInitial, 50.0 * 44 / 30, 1e-9);
    EXPECT_NEAR(surfaces.event(1).EventSpeedInitial, 40.0 * 44 / 30, 1e-9);
    EXPECT_EQ(surfaces.event(2).EventDistance, 100);
}

TEST(MultipleEventsCsv, MetricListsAndTheStickyFlag) {
    // One distance with the unit "m" makes the whole list metric, the speeds included: 25 m is
    // 82.021 ft, and 36 km/h is 10 m/s or 32.808 ft/s.
    const QByteArray metric = SurfaceList({"A,0,25.0 m,0,.7,1,0,0", "B,0,10,0,.7,1,0,36", "end,0,0,0,0,0,0,0"});
    MultipleEventsCase c;
    const CsvImportResult r = ImportEventsCsv(metric, c, DirectionPolicy::Events(), testing::ImperialAt(), false);
    EXPECT_TRUE(r.CsvMetric);
    EXPECT_NEAR(c.event(1).EventDistance, 82.021, 1e-3);
    EXPECT_NEAR(c.event(2).EventSpeedInitial, 32.808, 1e-3);  // 36 km/h

    // A later list without a unit is still metric while the flag stays set.
    const QByteArray plain = SurfaceList({"A,0,10,0,.7,1,0,36", "end,0,0,0,0,0,0,0"});
    MultipleEventsCase later;
    // The last argument carries the flag in from an earlier import; the caller has to keep it
    // between lists.
    EXPECT_TRUE(ImportEventsCsv(plain, later, DirectionPolicy::Events(), testing::ImperialAt(), true).CsvMetric);
    EXPECT_NEAR(later.event(1).EventDistance, 10 / .3048, 1e-9);
}

TEST(MultipleEventsCsv, OddLists) {
    const Settings s = testing::ImperialAt();
    const DirectionPolicy& p = DirectionPolicy::Events();
    {
        // One line after the headings is one surface.
        MultipleEventsCase c;
        // With two or more lines the last one closes the list and is no surface; a single line is
        // taken as a surface itself.
        const CsvImportResult r = ImportEventsCsv(SurfaceList({"A,0,100,0,.7,1,0,30"}), c, p, s, false);
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(c.EventCount, 1);
        EXPECT_NEAR(c.event(1).EventSpeedInitial, 44, 1e-9);
    }
    {
        // No line after the headings: nothing changes.
        MultipleEventsCase c;
        c.EventCount = 3;
        SetEventCount(c);
        const CsvImportResult r = ImportEventsCsv(SurfaceList({}), c, p, s, false);
        EXPECT_FALSE(r.counted);
        EXPECT_EQ(c.EventCount, 3);
    }
    {
        // Letters in a number field the import reads: the file is no surface list, the
        // reason names them, and nothing changes.
        MultipleEventsCase c;
        const CsvImportResult r = ImportEventsCsv(
            SurfaceList({"A,0,100,0,.7,1,0,30", "B,0,x,0,.5,1,0,40", "end,0,0,0,0,0,0,0"}), c, p, s, false);
        EXPECT_FALSE(r.counted);
        EXPECT_EQ(r.refused, "line 6 holds \"x\", which is no number");
        EXPECT_EQ(c.EventCount, 1);
        EXPECT_TRUE(c.event(1).blank(DistanceInput));
    }
    {
        // A blank speed term adds nothing to the speeds of the lines before it.
        MultipleEventsCase c;
        // The marker must be skipped before squaring. Taken as a number, it would give sqrt(30² +
        // 99.9999²), about 104 mph, instead of 30 mph = 44 ft/s.
        ImportEventsCsv(SurfaceList({"A,0,100,0,.7,1,0,30", "B,0,50,0,.5,1,0,-99.9999", "end,0,0,0,0,0,0,0"}), c, p, s,
                        false);
        EXPECT_NEAR(c.event(1).EventSpeedInitial, 44, 1e-9);
        EXPECT_TRUE(c.event(2).blank(SpeedInitialInput));
    }
    {
        // A surface line with fewer fields than eight is no surface: nothing changes
        // (the last line, no surface, may hold any fields).
        MultipleEventsCase c;
        const CsvImportResult r =
            ImportEventsCsv(SurfaceList({"A,0,100", "B,0,50,0,.5,1,0,40", "end"}), c, p, s, false);
        EXPECT_FALSE(r.counted);
        EXPECT_EQ(r.refused, "line 5 is no row of a surface's eight fields");
        EXPECT_EQ(c.EventCount, 1);
        EXPECT_TRUE(
            ImportEventsCsv(SurfaceList({"A,0,100,0,.7,1,0,30", "B,0,50,0,.5,1,0,40", "end"}), c, p, s, false).counted);
    }
}

}  // namespace
}  // namespace molvane::tdme
