#include "avoidance/following/following_tables.h"

#include <gtest/gtest.h>

#include "core/input_unit.h"
#include "core/settings.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane::caf {
namespace {

Settings TableSettings(int decimals = 4) {
    Settings s = test::FpsWithFpsSecondary();
    s.DecimalPlaces = std::int16_t(decimals);
    return s;
}

FollowingCase TableCase(double interval) {
    FollowingCase c;
    c.timeInterval = interval;
    c.speed1 = 88;
    c.speed2 = 44;
    c.reactionTime = 1.5;
    c.maxDecel1 = 0.7;
    c.minLateral = 12;
    c.lateral1 = 0.5;
    c.dimension2 = 5;
    c.rsavt = 0.005;
    return c;
}

// A solved case whose event ends at `eventTime`; only the row times matter here.
FollowingMotion EndingAt(double eventTime) {
    FollowingMotion r;
    r.EventTime = eventTime;
    r.SpeedMatchTime = eventTime;
    return r;
}

std::vector<double> Times(const TimeTable& t) {
    std::vector<double> out;
    for (const TimeTableRow& r : t.rows) out.push_back(r.t);
    return out;
}

TEST(FollowingTables, RowsEveryIntervalUpToTheEventTime) {
    const struct {
        double eventTime, interval;
        std::vector<double> times;
    } cases[] = {
        {1.0, 0.5, {0, 0.5, 1}},
        {1.2, 0.5, {0, 0.5, 1, 1.2}},
        {0, 0.5, {0}},
    };
    for (const auto& c : cases) {
        const TimeTable t =
            BuildTimeTable(TableCase(c.interval), EndingAt(c.eventTime), TableMode::FClear, TableSettings());
        ASSERT_TRUE(t.usable);
        EXPECT_EQ(Times(t), c.times) << c.eventTime;
    }
}

TEST(FollowingTables, ThirtyOneRowsMakeThreePages) {
    const TimeTable t = BuildTimeTable(TableCase(0.1), EndingAt(3.0), TableMode::FClear, TableSettings());
    EXPECT_EQ(t.rows.size(), 31u);
    EXPECT_EQ(t.pageCount(), 3);
    EXPECT_EQ(TablePageCaption(2, 3), QStringLiteral("Page  3 of  3"));
    // The range line's maximum is the time the last row shows, the event's, also where
    // the speeds match before it.
    FollowingMotion matchedEarlier = EndingAt(3.7606);
    matchedEarlier.SpeedMatchTime = 2.2606;
    const TimeTable longer = BuildTimeTable(TableCase(0.5), matchedEarlier, TableMode::FClear, TableSettings());
    EXPECT_EQ(longer.maximumText, QStringLiteral("3.7606"));
    EXPECT_EQ(longer.rows.back().t, 3.7606);
}

// An interval that is not above 0 at the shown decimals would never reach the event.
TEST(FollowingTables, RefusesIntervalsThatCutToNothing) {
    const struct {
        double interval;
        int decimals;
    } cases[] = {{0, 4}, {-1, 4}, {0.05, 1}, {1e-9, 4}, {double(NAN), 4}};
    for (const auto& c : cases)
        EXPECT_FALSE(
            BuildTimeTable(TableCase(c.interval), EndingAt(3.0), TableMode::FClear, TableSettings(c.decimals)).usable)
            << c.interval;
    // A cut interval steps by its cut value: .25 at one decimal steps by .2.
    const TimeTable t = BuildTimeTable(TableCase(0.25), EndingAt(0.4), TableMode::FClear, TableSettings(1));
    EXPECT_EQ(Times(t), (std::vector<double>{0, 0.2, 0.4}));
    EXPECT_EQ(t.intervalText, QStringLiteral(".2"));
}

TEST(FollowingTables, CellsOfTheWorkedExample) {
    const FollowingCase c = TableCase(0.5);
    const FollowingResult sol = SolveFollowing(c, TableSettings());
    ASSERT_TRUE(sol.solved());
    const TimeTable t = BuildTimeTable(c, sol.motion, TableMode::FClear, TableSettings());
    ASSERT_FALSE(t.rows.empty());
    const TimeTableRow& first = t.rows.front();
    EXPECT_EQ(first.cells[0], QStringLiteral("0"));
    EXPECT_EQ(first.cells[1], QStringLiteral("88.0000"));
    EXPECT_EQ(first.cells[3], QStringLiteral("44.0000"));
    // V1 is still at its full speed: the gap to close is D1 - D2.
    EXPECT_EQ(first.cells[6], QStringLiteral("108.9458"));
    EXPECT_EQ(t.heads[9], QStringLiteral("Vc @ G(.7)"));
    // The last row is the event itself: no gap and no time left.
    const TimeTableRow& last = t.rows.back();
    EXPECT_NEAR(last.t, sol.motion.EventTime, 1e-12);
    EXPECT_EQ(last.cells[7], QStringLiteral(".0000"));
    // From the speed match on the listing holds the literal infinity of the old files.
    EXPECT_EQ(last.listing[8], QStringLiteral("1E#INF"));
    EXPECT_NE(first.listing[8], QStringLiteral("1E#INF"));
}

// The last row is the speed match: V1 shows V2's speed there, in every unit, never the
// braking law's value at a match time found to a tolerance (43.9999 for 44 f/s).
TEST(FollowingTables, TheLastRowShowsTheSpeedsMatched) {
    const struct {
        Settings settings;
        double v1, v2;  // as typed, in the settings' speed unit
        const char* matched;
    } cases[] = {
        {TableSettings(), 88, 44, "44.0000"},
        {test::MphWithFpsSecondary(), 60, 30, "30.0000"},
        {test::MphWithFpsSecondary(), 88, 44, "44.0000"},
        {test::MetricKphWithMps(), 100, 50, "50.0000"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.v2);
        FollowingCase c = TableCase(0.5);
        c.speed1 = KeptInUnit(InputUnit::Speed, k.v1, k.settings);
        c.speed2 = KeptInUnit(InputUnit::Speed, k.v2, k.settings);
        const FollowingResult sol = SolveFollowing(c, k.settings);
        ASSERT_TRUE(sol.solved());
        for (TableMode mode : {TableMode::FClear, TableMode::Visual}) {
            const TimeTable t = BuildTimeTable(c, sol.motion, mode, k.settings);
            ASSERT_TRUE(t.usable);
            const TimeTableRow& last = t.rows.back();
            EXPECT_EQ(last.cells[1].toStdString(), k.matched);
            EXPECT_EQ(last.cells[2].toStdString(), k.matched);
            EXPECT_EQ(last.cells[3].toStdString(), ".0000");
            EXPECT_EQ(last.listing[1].toStdString(), k.matched);
        }
    }
}

TEST(FollowingTables, VisualAngleAndItsRate) {
    const FollowingCase c = TableCase(0.5);
    const FollowingResult sol = SolveFollowing(c, TableSettings());
    const TimeTable t = BuildTimeTable(c, sol.motion, TableMode::Visual, TableSettings());
    ASSERT_GE(t.rows.size(), 3u);
    // At time 0 both cells are blank, and the listing keeps their zones.
    EXPECT_TRUE(t.rows[0].cells[8].isEmpty());
    EXPECT_TRUE(t.rows[0].cells[9].isEmpty());
    EXPECT_EQ(t.rows[0].listing.size(), 12);
    EXPECT_EQ(t.rows[0].listing[8], QStringLiteral(" "));
    // The row at one interval compares with itself: a rate of 0.
    EXPECT_EQ(t.rows[1].cells[9], QStringLiteral(".0000"));
    EXPECT_EQ(t.heads[8], QStringLiteral("Angle (R)"));
    // The angle is the one whose tangent is W over the gap.
    EXPECT_NEAR(*VisualAngle(100, 5), std::atan(5.0 / 100), 1e-9);
    EXPECT_NEAR(*VisualAngle(0, 5), 3.14159265358979 / 2, 1e-9);
    EXPECT_FALSE(VisualAngle(100, 0));
}

class FollowingOutputFilesTest : public test::MolvaneTest {};

TEST_F(FollowingOutputFilesTest, FiveFilesInTheirLayouts) {
    const FollowingCase c = TableCase(0.5);
    const FollowingResult sol = SolveFollowing(c, TableSettings());
    const TimeTable t = BuildTimeTable(c, sol.motion, TableMode::FClear, TableSettings());
    const TableOutputResult r = WriteFollowingOutputFiles(t, true, folder());
    EXPECT_EQ(r.written, (QStringList{"TDcaFO.out", "TDcaF1C.csv", "TDcaF1S.asc", "TDcaF2C.csv", "TDcaF2S.asc"}));
    const QString title = "Molvane Time-Distance Collision Avoidance Following";
    const QList<QByteArray> out = readFile("TDcaFO.out").split('\n');
    EXPECT_TRUE(out[0].startsWith(title.toUtf8()));
    EXPECT_EQ(out[1], "\r");
    EXPECT_EQ(out[2],
              "Time          V1(f/s)       V2(f/s)       Vc(f/s)       Turn(ft)      LaneCng(ft)   "
              "Dist(ft)      Time          f-Clear       Vc-Dist(f/s)  V1-Dist(ft)   V2-Dist(ft)\r");
    EXPECT_TRUE(out[3].startsWith(".0000         88.0000       44.0000       44.0000"));
    const QList<QByteArray> csv = readFile("TDcaF2C.csv").split('\n');
    EXPECT_EQ(csv[2], "\"Time\",\"XPos2(ft)\",\"YPos2(ft)\",\"ZPos2(ft)\",\"Pitch2\",\"Roll2\",\"Yaw2\"\r");
    EXPECT_EQ(csv[3], "0,151.8917,0,0,0,0,0\r");
    // The print-zone position file: time and X as fixed-decimal texts, the five zero
    // columns as numbers are printed, each in its zone.
    const QList<QByteArray> asc = readFile("TDcaF2S.asc").split('\n');
    EXPECT_TRUE(asc[0].startsWith(title.toUtf8()));
    EXPECT_EQ(asc[1], "\r");
    EXPECT_EQ(asc[2], "Time          XPos2(ft)     YPos2(ft)     ZPos2(ft)     Pitch2        Roll2         Yaw2\r");
    EXPECT_EQ(asc[3], ".0000         151.8917       0             0             0             0             0 \r");
    EXPECT_EQ(int(asc.size()), int(csv.size()));
    EXPECT_EQ(int(csv.size()), 3 + int(t.rows.size()) + 1);
    // Nothing is written while the output files are off.
    QFile::remove(path("TDcaFO.out"));
    EXPECT_TRUE(WriteFollowingOutputFiles(t, false, folder()).written.isEmpty());
    EXPECT_FALSE(QFile::exists(path("TDcaFO.out")));
}

}  // namespace
}  // namespace molvane::caf
