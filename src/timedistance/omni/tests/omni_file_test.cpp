/*
 * Checks the case text by sending cases out and back: a CaseWriter gathers the text from
 * WriteTcbFile or WriteTcbHandOver, and ReadTcbFile fills an OmniCase from it through a
 * CaseReader. One test pins the written text itself, the others what a read leaves in the case.
 * ReadTcbFile works on a case that may already hold values, so the tests also settle which of
 * those stay, which are replaced and which take a fallback.
 */
#include "timedistance/omni/omni_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"

namespace molvane::tcb {
namespace {

// A new window's case: every input and cell empty, the percentages 0.
OmniCase NewWindowCase() { return OmniCase{}; }

// The case's values in the order of the layout, the blank marker for a blank one.
std::vector<double> Items(const OmniCase& c) {
    const auto item = [](const Quantity& q) { return q.given() ? q.or0() : BlankMarker; };
    std::vector<double> out = {item(c.event.factor)};
    out.insert(out.end(), c.spare.begin(), c.spare.end());
    for (const Quantity* q : {&c.event.distance, &c.event.time, &c.event.initial, &c.event.final})
        out.push_back(item(*q));
    for (int i = FirstCell; i <= LastCell; ++i) out.push_back(item(*MenuField(c.menu, i)));
    out.push_back(item(c.menu.rangePercent));
    out.push_back(item(c.menu.intervalPercent));
    return out;
}

TEST(OmniFile, NewWindowWritesTheDocumentedLayout) {
    CaseWriter w;
    WriteTcbFile(w, NewWindowCase());
    const QStringList lines = w.content().split(QStringLiteral("\r\n"));
    // Five line ends give six pieces; a seventh, empty one would mean that the text ended in a
    // line end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral(" 2000 "));
    EXPECT_EQ(lines[1], QStringLiteral("False"));
    // The blank factor fills a zone of 14 characters, -99.9999 and 6 spaces, and the first spare
    // adds a 0 with a space on either side: 14 + 3 = 17.
    EXPECT_EQ(lines[4].left(17), QStringLiteral("-99.9999       0 "));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" 0 ")));
    // Fifteen blank cells, then the range and interval 0, and the blanks up to the
    // next zone without a line end.
    EXPECT_EQ(lines[5].count(QStringLiteral("-99.9999")), 15);
    EXPECT_EQ(lines[5].size(), 17 * 14);
}

TEST(OmniFile, CaseWithTableRoundTrips) {
    OmniCase c = NewWindowCase();
    // The flag alone is set, not c.mode; the reader is expected to give a mode that matches the
    // flag.
    c.selected[Deceleration] = true;
    c.event.distance = 100.0;
    c.event.initial = 44.0;
    c.spare = {0, 0, 7};
    c.menu.rangePercent = 10.0;
    c.menu.intervalPercent = 30.0;
    *MenuField(c.menu, 17) = 99.9999;  // an ordinary value, not the blank marker
    // The rows are compared exactly below, so they hold long, tiny and huge numbers. The last one,
    // all zeros, must come back as a row too.
    c.rows = {{.7, 100, 2.5, 44, 0}, {.123456789012345, 1e-7, 3, 1e20, 0}, {0, 0, 0, 0, 0}};
    CaseWriter w;
    WriteTcbFile(w, c);
    CaseReader r(w.content());
    OmniCase back;
    ASSERT_TRUE(ReadTcbFile(r, back));
    EXPECT_EQ(back.mode, Deceleration);
    EXPECT_TRUE(back.selected[Deceleration]);
    EXPECT_FALSE(back.selected[Acceleration]);
    // Items turns a blank into the marker, so a blank that came back as 0 would show up here.
    EXPECT_EQ(Items(back), Items(c));
    EXPECT_EQ(back.rows, c.rows);
}

// The value line ends in the row count: 1 takes the next five numbers as a row, while 40000 and
// 2.5 give none. Percentages of 150 and 250 fall back to 5 and 1, as blank ones do.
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
        // The percentages start at 0, so the 5 and 1 expected below must come from the read.
        OmniCase back = NewWindowCase();
        // A text that ends early or has a bad count still reads as a case.
        ASSERT_TRUE(ReadTcbFile(r, back));
        EXPECT_EQ(back.menu.rangePercent, Quantity(c.range));
        EXPECT_EQ(back.menu.intervalPercent, Quantity(c.interval));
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
    *MenuField(c.menu, 16) = 3.0;
    // The cell above and this row are there before the read: the cell must stay, the table must
    // go.
    c.rows = {{1, 2, 3, 4, 5}};
    CaseReader r(w.content());
    ASSERT_TRUE(ReadTcbFile(r, c));
    EXPECT_EQ(c.mode, Deceleration);
    // The sign goes into the mode: -.7 arrives as Deceleration with a factor of .7.
    EXPECT_DOUBLE_EQ(c.event.factor.or0(), .7);
    EXPECT_DOUBLE_EQ(c.event.initial.or0(), 44);
    EXPECT_TRUE(c.event.distance.blank());
    EXPECT_EQ(c.spare[2], 100);
    EXPECT_EQ(*MenuField(c.menu, 16), Quantity(3.0));
    EXPECT_TRUE(c.rows.empty());
    EXPECT_EQ(c.menu.rangePercent, Quantity(5.0));
    EXPECT_EQ(c.menu.intervalPercent, Quantity(1.0));

    // The values arrive with every digit.
    h.factor = 0.1 + 0.2;
    h.distance = 100.0 / 3;
    h.initialSpeed = 44.00000000000001;
    CaseWriter full;
    WriteTcbHandOver(full, h);
    CaseReader again(full.content());
    OmniCase received = NewWindowCase();
    ASSERT_TRUE(ReadTcbFile(again, received));
    EXPECT_EQ(received.mode, Acceleration);
    // Compared exactly: 0.1 + 0.2 is 0.30000000000000004, which 15 digits would turn into 0.3.
    EXPECT_EQ(received.event.factor, Quantity(0.1 + 0.2));
    EXPECT_EQ(received.event.distance, Quantity(100.0 / 3));
    EXPECT_EQ(received.event.initial, Quantity(44.00000000000001));
    EXPECT_TRUE(received.event.time.blank());
}

}  // namespace
}  // namespace molvane::tcb
