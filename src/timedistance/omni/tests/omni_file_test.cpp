#include "timedistance/omni/omni_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace molvane::tcb {
namespace {

OmniCase NewWindowCase() {
    OmniCase c;
    for (int i : {1, 5, 6, 7, 8}) c.values[size_t(i)] = BlankMarker;
    for (int i = FirstCell; i <= LastCell; ++i) c.values[size_t(i)] = BlankMarker;
    return c;
}

TEST(OmniFile, NewWindowWritesTheDocumentedLayout) {
    CaseWriter w;
    WriteTcbFile(w, NewWindowCase());
    const QStringList lines = w.content().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral(" 2000 "));
    EXPECT_EQ(lines[1], QStringLiteral("False"));
    EXPECT_EQ(lines[4].left(17), QStringLiteral("-99.9999       0 "));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" 0 ")));
    // Fifteen blank cells, then the range and interval 0, and the blanks up to the
    // next zone without a line end.
    EXPECT_EQ(lines[5].count(QStringLiteral("-99.9999")), 15);
    EXPECT_EQ(lines[5].size(), 17 * 14);
}

TEST(OmniFile, CaseWithTableRoundTrips) {
    OmniCase c = NewWindowCase();
    c.selected[Deceleration] = true;
    c.values[DistanceInput] = 100;
    c.values[InitialSpeedInput] = 44;
    c.values[RangePercent] = 10;
    c.values[IntervalPercent] = 30;
    c.values[17] = 99.9999;  // an ordinary value, not the blank marker
    c.rows = {{.7, 100, 2.5, 44, 0}, {.123456789012345, 1e-7, 3, 1e20, 0}, {0, 0, 0, 0, 0}};
    CaseWriter w;
    WriteTcbFile(w, c);
    CaseReader r(w.content());
    OmniCase back;
    ASSERT_TRUE(ReadTcbFile(r, back));
    EXPECT_EQ(back.mode, Deceleration);
    EXPECT_TRUE(back.selected[Deceleration]);
    EXPECT_FALSE(back.selected[Acceleration]);
    EXPECT_EQ(back.values, c.values);
    EXPECT_EQ(back.rows, c.rows);
}

TEST(OmniFile, PercentagesFallBackAndCountsOutOfRangeLeaveNoTable) {
    struct Case {
        const char* name;
        const char* text;
        double range, interval;
        size_t rows;
    } cases[] = {
        {"limits",
         "2000\nFalse\nTrue\nFalse\n.5 0 0 0 100 -99.9999 30 -99.9999 1\n.5 100 2 30 0\n"
         "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 150 250",
         5, 1, 1},
        {"blank percentages",
         "2000\nFalse\nTrue\nFalse\n.5 0 0 0 100 -99.9999 30 -99.9999 0\n"
         "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 -99.9999 -99.9999",
         5, 1, 0},
        {"count beyond the table", "2000\nFalse\nTrue\nFalse\n.5 0 0 0 100 -99.9999 30 -99.9999 40000\n", 5, 1, 0},
        {"count not whole", "2000\nFalse\nTrue\nFalse\n.5 0 0 0 100 -99.9999 30 -99.9999 2.5\n", 5, 1, 0},
        {"ends early", "2000\nTrue\nFalse\n", 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseReader r{QString::fromLatin1(c.text)};
        OmniCase back = NewWindowCase();
        ASSERT_TRUE(ReadTcbFile(r, back));
        EXPECT_EQ(back.values[RangePercent], c.range);
        EXPECT_EQ(back.values[IntervalPercent], c.interval);
        EXPECT_EQ(back.rows.size(), c.rows);
    }
    CaseReader notACase{QStringLiteral("hello")};
    OmniCase untouched = NewWindowCase();
    EXPECT_FALSE(ReadTcbFile(notACase, untouched));
}

TEST(OmniFile, HandOverKeepsTheCellsAndSetsThePercentages) {
    TcbHandOver h;
    h.factor = -.7;
    h.initialSpeed = 44;
    CaseWriter w;
    WriteTcbHandOver(w, h);
    OmniCase c = NewWindowCase();
    c.values[16] = 3;
    c.rows = {{1, 2, 3, 4, 5}};
    CaseReader r(w.content());
    ASSERT_TRUE(ReadTcbFile(r, c));
    EXPECT_EQ(c.mode, Deceleration);
    EXPECT_DOUBLE_EQ(c.values[FactorInput], .7);
    EXPECT_DOUBLE_EQ(c.values[InitialSpeedInput], 44);
    EXPECT_TRUE(IsBlankMarker(c.values[DistanceInput]));
    EXPECT_EQ(c.values[4], 100);
    EXPECT_EQ(c.values[16], 3);
    EXPECT_TRUE(c.rows.empty());
    EXPECT_EQ(c.values[RangePercent], 5);
    EXPECT_EQ(c.values[IntervalPercent], 1);
}

}  // namespace
}  // namespace molvane::tcb
