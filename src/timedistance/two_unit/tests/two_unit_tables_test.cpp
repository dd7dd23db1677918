/*
 * Checks the tables worked out from a solved two-unit case: their rows, paging, headings and the
 * text of their output files. Hand-made unit results and a request go into BuildTables, and the
 * returned page view is compared cell by cell with values that can be worked out by hand. Where a
 * request asks for all rows of a time table, the view also carries the output files, which are
 * read back from a temporary folder or straight from their bytes. Nothing is solved here, so a
 * failure points to the tables and not to the solve.
 */
#include "timedistance/two_unit/two_unit_tables.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "core/table_output.h"
#include "timedistance/two_unit/tests/two_unit_fixtures.h"

namespace molvane::tdmv {
namespace {

using testing::ImperialAt;
using testing::MetricLengths;

// A unit as the solve leaves it.
UnitResult SolvedUnit(int motion, double a, double Vi, double Vf, double T, double D) {
    // The moved time and distance repeat the unit's own time and distance, so the two pairs agree
    // in these cases.
    UnitResult u;
    u.motion = std::int16_t(motion);
    u.acceleration = a;
    u.speedInitial = Vi;
    u.speedFinal = Vf;
    u.time = T;
    u.movedTime = T;
    u.distance = D;
    u.movedDistance = D;
    return u;
}

// Unit 1 cruises at 30 ft/s; unit 2 brakes from 40 ft/s to a stop at 20 ft/s^2
// (2 s, 40 ft).
TwoUnitResult CruiseAndStop() {
    // Unit 1 keeps time and distance 0: at constant speed it has no end of its own, and the
    // table's total decides how far it runs.
    TwoUnitResult c;
    c.status = SolveStatus::Solved;
    c.unit(1) = SolvedUnit(MotionConstant, 0, 30, 30, 0, 0);
    c.unit(2) = SolvedUnit(MotionDeceleration, 20, 40, 0, 2, 40);
    return c;
}

// A request that builds as it stands: ends together, speed columns, first page. The total goes in
// as text because BuildTables reads the number itself, while the interval is already a number.
// Tests change single fields from here; allRows stays at its default, which yields no output
// files.
TableRequest TimeTable(const QString& total, double interval) {
    TableRequest r;
    r.TableAxisLetter = TimeAxis();
    r.TimingMode = 1;
    r.TableColumnsMode = TableColumnsSpeed;
    r.totalCaption = total;
    r.TableInterval = interval;
    return r;
}

// Row 0 of a column is its heading, so cells start at row 1. Only empty cells at the end are
// dropped: the list's length tells how many rows the page fills, and a gap in the middle would
// still show.
QStringList Column(const TablePageView& v, int c) {
    QStringList cells;
    for (int row = 1; row <= TableRowsPerPage; ++row) cells.append(v.columns[std::size_t(c)][std::size_t(row)]);
    while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
    return cells;
}

// The text ends with a line break, which leaves one empty string after the split; only that one is
// dropped. Blank lines inside the file stay, so line indices match the file.
QStringList Lines(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

TEST(TwoUnitTables, TimeTableRowsAndPages) {
    const TablePageView v = BuildTables(CruiseAndStop(), TimeTable("2", .5), ImperialAt());
    ASSERT_EQ(v.outcome, TableOutcome::Built);
    EXPECT_EQ(v.rowCount, 5);
    EXPECT_EQ(v.pageCaption, "Page  1 of  1");
    EXPECT_FALSE(v.previousEnabled);
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(Column(v, 1), QStringList({".0000", ".5000", "1.0000", "1.5000", "2.0000"}));
    EXPECT_EQ(Column(v, 3), QStringList({".0000", "15.0000", "30.0000", "45.0000", "60.0000"}));
    // Ends together: unit 2 stands at its end point at time 0, at its final speed.
    EXPECT_EQ(Column(v, 6), QStringList({".0000", "2.5000", "10.0000", "22.5000", "40.0000"}));
    // Ends together counts time back from the stop: at 1.5 s unit 2 is 20 * 1.5 * 1.5 / 2 = 22.5
    // ft from its end point and moving at 20 * 1.5 = 30 ft/s.
    EXPECT_EQ(Column(v, 7), QStringList({".0000", "10.0000", "20.0000", "30.0000", "40.0000"}));
    EXPECT_EQ(v.columns[4][0], "Inst Speed");
    EXPECT_EQ(v.intervalHead, " .5  seconds");

    // 2.2 is no multiple of .5, so the regular rows end at 2.0 and a shorter last step follows.
    // Unit 2 has stopped by then and must not move on or back.
    TableRequest starts = TimeTable("2.2", .5);
    starts.TimingMode = 2;
    const TablePageView w = BuildTables(CruiseAndStop(), starts, ImperialAt());
    EXPECT_EQ(Column(w, 1).last(), "2.2000");    // the last row stands at the total
    EXPECT_EQ(Column(w, 7).first(), "40.0000");  // starts together: the initial speed first
    EXPECT_EQ(Column(w, 6).last(), "40.0000");   // stopped after its 40 ft

    TableRequest second = TimeTable("7.5", .5);  // sixteen rows
    // Pages count from 0 in the request and from 1 in the caption. Page 5 lies past the end and is
    // brought back to the last page, index 1, which holds the one row left after fifteen.
    second.TablePage = 5;
    const TablePageView p = BuildTables(CruiseAndStop(), second, ImperialAt());
    EXPECT_EQ(p.TablePage, 1);
    EXPECT_EQ(p.pageCaption, "Page  2 of  2");
    EXPECT_TRUE(p.previousEnabled);
    EXPECT_FALSE(p.nextEnabled);
    EXPECT_EQ(Column(p, 1), QStringList({"7.5000"}));
    EXPECT_FALSE(p.outputFiles);  // a page turn writes nothing
}

TEST(TwoUnitTables, UnusableRequests) {
    struct BadCase {
        const char* name;
        int timing, columns;
        const char* total;
        double interval;
        TableOutcome outcome;
    };
    // Each case differs from a good request (1, 3, "2", .5) in one field, so the outcome has a
    // single cause. 1e308 is itself a finite number, but divided by .5 it exceeds the largest
    // double, so no row count can be formed.
    const BadCase cases[] = {
        {"no timing", 0, 3, "2", .5, TableOutcome::InsufficientData},
        {"no columns", 1, 0, "2", .5, TableOutcome::InsufficientData},
        {"empty total", 1, 3, "", .5, TableOutcome::InsufficientData},
        {"letters", 1, 3, "abc", .5, TableOutcome::InsufficientData},
        {"zero interval", 1, 3, "2", 0, TableOutcome::InsufficientData},
        {"negative interval", 1, 3, "2", -1, TableOutcome::InsufficientData},
        {"endless table", 1, 3, "1e308", .5, TableOutcome::InsufficientData},
        {"XY without directions", 1, 4, "2", .5, TableOutcome::NeedsDirections},
    };
    for (const BadCase& k : cases) {
        SCOPED_TRACE(k.name);
        TableRequest r = TimeTable(k.total, k.interval);
        r.TimingMode = k.timing;
        r.TableColumnsMode = k.columns;
        // With all rows asked for, the absence of files below comes from the refused request and
        // not from this flag.
        r.allRows = true;
        const TablePageView v = BuildTables(CruiseAndStop(), r, ImperialAt());
        EXPECT_EQ(v.outcome, k.outcome);
        EXPECT_FALSE(v.outputFiles);
    }
}

TEST(TwoUnitTables, DistanceTableKeyedOnOneUnit) {
    // Unit 1 at constant speed keys the table: row times are its distances / speed.
    TableRequest r = TimeTable("60", 15);
    r.TableAxisLetter = DistanceAxis();
    r.DistanceTableUnit = 1;
    r.allRows = true;
    const TablePageView v = BuildTables(CruiseAndStop(), r, ImperialAt());
    ASSERT_EQ(v.outcome, TableOutcome::Built);
    EXPECT_EQ(Column(v, 1), QStringList({".0000", ".5000", "1.0000", "1.5000", "2.0000"}));
    EXPECT_EQ(Column(v, 3), QStringList({".0000", "15.0000", "30.0000", "45.0000", "60.0000"}));
    EXPECT_EQ(Column(v, 6).last(), "40.0000");
    EXPECT_FALSE(v.outputFiles);  // only the time table goes to the files

    // Unit 2 starts together and stops after 40 ft: the rows beyond are never reached.
    r.DistanceTableUnit = 2;
    // The same request goes on with its 15 ft steps to 60 ft, now keyed on the braking unit.
    r.TimingMode = 2;
    const TablePageView w = BuildTables(CruiseAndStop(), r, ImperialAt());
    ASSERT_EQ(w.outcome, TableOutcome::Built);
    EXPECT_EQ(w.columns[6][3], "30.0000");
    // 40t - 10t * t = 30 holds at 1 s and at 3 s; the later root lies past the stop at 2 s, so the
    // row takes the first.
    EXPECT_EQ(w.columns[1][3], "1.0000");
    EXPECT_EQ(w.columns[1][4], "");  // 45 ft: no time, an empty row
    EXPECT_EQ(w.columns[6][5], "");
}

// The total of a distance table is read in the configured length unit, as its
// interval is.
TEST(TwoUnitTables, MetricDistanceTableTotalInMetres) {
    // The two lengths enter differently: the total as text in metres, the interval already in
    // feet. Read in metres, 30 becomes about 98.43 ft and gives rows at 0, 10, 20 and 30 m; read
    // as feet it would fall short of even one interval.
    TableRequest r = TimeTable("30", 10 / .3048);
    r.TableAxisLetter = DistanceAxis();
    r.DistanceTableUnit = 1;
    const TablePageView v = BuildTables(CruiseAndStop(), r, MetricLengths());
    ASSERT_EQ(v.outcome, TableOutcome::Built);
    EXPECT_NEAR(v.TableTotal, 30 / .3048, 1e-9);
    EXPECT_EQ(v.rowCount, 4);
    EXPECT_EQ(Column(v, 3).last(), "30.0000");
    EXPECT_EQ(v.intervalHead, " 10  m");
}

TEST(TwoUnitTables, ClosureTable) {
    TwoUnitResult c;
    c.unit(1) = SolvedUnit(MotionConstant, 0, 30, 30, 0, 0);
    c.unit(2) = SolvedUnit(MotionConstant, 0, 40, 40, 0, 0);
    TableRequest r = TimeTable("2", .5);
    r.ClosureMode = true;
    r.ClosureAngle1 = 0;
    r.ClosureAngle2 = 90;
    r.angle1Caption = "0";
    r.angle2Caption = "90";
    r.allRows = true;
    const TablePageView v = BuildTables(c, r, ImperialAt());
    ASSERT_EQ(v.outcome, TableOutcome::Built);
    EXPECT_EQ(v.ClosureAngleBetween, 90);
    EXPECT_EQ(v.columns[6][0], "Angle to V2");
    EXPECT_EQ(v.angle2Head, "Angle 90");
    // At 1 s: 30 ft at 30 ft/s and 40 ft at 40 ft/s.
    EXPECT_EQ(v.columns[3][3], "50.0000");
    // The paths cross at 90 degrees, so the gap is the hypotenuse of 30 and 40, and it opens at 50
    // ft/s.
    EXPECT_EQ(v.columns[4][3], "50.0000");
    EXPECT_EQ(v.columns[6][3], "53.1301");
    // The two angles are those of the 30-40-50 triangle. The second is 36.86989..., so the cell
    // shows its digits cut after four places, not rounded.
    EXPECT_EQ(v.columns[7][3], "36.8698");
    // At time 0 there is no line between the units to take an angle from; the cell must still show
    // a plain zero.
    EXPECT_EQ(v.columns[6][1], ".0000");  // both at the common point
    EXPECT_FALSE(v.outputFiles);
}

TEST(TwoUnitOutputFiles, ExecuteWritesFiveFilesOfEveryRow) {
    TableRequest r = TimeTable("2", .5);
    r.allRows = true;
    // A fixed moment makes the date and time in the title lines predictable.
    const QDateTime when(QDate(2026, 12, 17), QTime(5, 6, 7));
    const TablePageView v = BuildTables(CruiseAndStop(), r, ImperialAt(), when);
    ASSERT_TRUE(v.outputFiles);

    QTemporaryDir dir;
    const TableOutputResult w = WriteTableOutputFiles(*v.outputFiles, true, dir.path());
    EXPECT_EQ(w.written, QStringList({"TDMVO.out", "TDMV1C.csv", "TDMV1S.asc", "TDMV2C.csv", "TDMV2S.asc"}));
    // A file that cannot be opened reads as no lines, so the size check below fails with its name.
    auto read = [&](const QString& name) {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? Lines(f.readAll()) : QStringList();
    };
    // Three lines come before the five rows: title, blank line and column heads. Data row n is
    // therefore at index n + 2.
    for (const QString& name : w.written) EXPECT_EQ(read(name).size(), 3 + 5) << name.toStdString();

    const QStringList csv1 = read("TDMV1C.csv");
    EXPECT_EQ(csv1[0], PrintZoneLine({"Molvane Time-Distance Multiple Vehicle (V1)", "2026-12-17", "05:06:07"}));
    EXPECT_EQ(csv1[1], "");
    EXPECT_EQ(csv1[2], "\"Time\",\"XPos1(ft)\",\"YPos1(ft)\",\"ZPos1(ft)\",\"Pitch1\",\"Roll1\",\"Yaw1\"");
    EXPECT_EQ(csv1[3], "0,0,0,0,0,0,0");
    // The csv files carry plain numbers without padding zeros, unlike the four-decimal cells of
    // the asc files.
    EXPECT_EQ(csv1[4], ".5,15,0,0,0,0,0");
    EXPECT_EQ(read("TDMV1S.asc")[3], PrintZoneLine(QStringList(7, ".0000")));
    EXPECT_EQ(read("TDMV2S.asc")[2],
              PrintZoneLine({"Time", "XPos2(ft)", "YPos2(ft)", "ZPos2(ft)", "Pitch2", "Roll2", "Yaw2"}));
    // Index 5 is the row at 1 s, where unit 2 is 20 / 2 = 10 ft from its end point.
    EXPECT_EQ(read("TDMV2C.csv")[5], "1,10,0,0,0,0,0");
    const QStringList out = read("TDMVO.out");
    EXPECT_EQ(out[0], PrintZoneLine({"Molvane Time-Distance Multiple Vehicle", "2026-12-17", "05:06:07"}));
    EXPECT_EQ(out[2], PrintZoneLine({"Time", "V1-Dist(ft)", "XPos1(ft)", "YPos1(ft)", "Angle1", "V2-Dist(ft)",
                                     "XPos2(ft)", "YPos2(ft)", "Angle2"}));
    // "Speed" columns: each unit runs along X, so its X is its distance.
    EXPECT_EQ(out[4],
              PrintZoneLine({".5000", "15.0000", "15.0000", ".0000", ".0000", "2.5000", "2.5000", ".0000", ".0000"}));
}

TEST(TwoUnitOutputFiles, CoordinatesMetresAndLongTables) {
    TableRequest r = TimeTable("19.5", .5);  // forty rows
    r.allRows = true;
    // These columns need a direction for each unit; the angles set below supply them although
    // closure mode is not switched on.
    r.TableColumnsMode = TableColumnsXY;
    r.ClosureAngle1 = 0;
    r.ClosureAngle2 = 90;
    r.angle1Caption = "0";
    r.angle2Caption = "90";
    const TablePageView v = BuildTables(CruiseAndStop(), r, MetricLengths());
    ASSERT_TRUE(v.outputFiles);
    EXPECT_EQ(Column(v, 1).size(), 15);  // the window shows page 1
    const QStringList out = Lines(v.outputFiles->tableFileBytes());
    // The files hold the whole table whatever page the window shows.
    EXPECT_EQ(out.size(), 3 + 40);
    EXPECT_TRUE(out[2].contains("XPos1(m)"));
    // At 1 s: unit 1 30 ft = 9.144 m along 0 degrees, unit 2 10 ft = 3.048 m along 90.
    EXPECT_EQ(out[5],
              PrintZoneLine({"1.0000", "9.1440", "9.1440", ".0000", ".0000", "3.0480", ".0000", "3.0480", "90.0000"}));
    EXPECT_EQ(Lines(v.outputFiles->csvBytes(2))[5], "1,0,3.048,0,0,0,0");
    EXPECT_EQ(v.columns[5][0], "Distance");
    // Column 7 now holds unit 2's Y, 10 ft in metres; in the speed layout it would be the speed,
    // 20 ft/s or 6.096 m/s at this row.
    EXPECT_EQ(v.columns[7][3], "3.0480");
}

}  // namespace
}  // namespace molvane::tdmv
