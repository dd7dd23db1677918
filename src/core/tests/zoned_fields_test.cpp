/*
 * Runs the zoned-field writer and reader on texts held in memory, and the two menu helpers on
 * plain arrays and quantities. The first test fixes the exact text written and then reads a
 * full-precision text back; the second feeds hand-made texts to the reader under both reading
 * modes. The third checks which cells are collected and which percentages are replaced. The tests
 * share no state.
 */
#include "core/zoned_fields.h"

#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "support/molvane_test.h"

using namespace molvane;

TEST(ZonedFields, WritesMarkerThenZonedFieldsWithBlanksAndSpareSlots) {
    const Quantity a = 1.5, blank, c = 1.0 / 3.0;
    CaseWriter w;
    WriteZonedFields(w, std::vector<const Quantity*>{&a, &blank, nullptr, &c});
    // Fields start 14 columns apart, with a space where a minus sign would stand. The blank
    // quantity goes out as -99.9999 and the null slot as 0. The last number is too wide for one
    // zone, so its padding runs on to column 70.
    EXPECT_EQ(w.content().toStdString(),
              " 2000 \r\n 1.5          -99.9999       0             .333333333333333           ");
    // Every digit, and no marker for the layout that writes its own lines first.
    CaseWriter full;
    WriteZonedFieldsOnly(full, std::vector<const Quantity*>{&c, &blank}, true);
    CaseReader back(full.content());
    // The 7 makes sure that a blank result comes from the reader and not from a fresh Quantity.
    Quantity c2, blank2 = 7.0;
    ASSERT_TRUE(ReadZonedFieldsOnly(back, std::vector<Quantity*>{&c2, &blank2}));
    // Exact equality holds only with every digit written: the 15 digits of the text above would
    // read back as a slightly different number.
    EXPECT_EQ(c2, c);
    EXPECT_TRUE(blank2.blank());
}

TEST(ZonedFields, AValueThatCannotBeReadEndsTheReadingOrIsPassedOver) {
    struct Case {
        const char* text;
        ZonedReading how;
        bool all;
        Quantity first, second, third;
    };
    // A result still equal to 9 shows that the reader never stored into that slot.
    const Quantity kept = 9.0;
    // With "1 x 3" the first mode stops at x and leaves the third slot at 9, while the second mode
    // skips x and still stores 3. Either way the result is false, as it also is when the fields
    // run out or only the marker is unreadable.
    const Case cases[] = {
        {" 2000 \r\n 1  x  3 ", ZonedReading::EndsAtUnreadable, false, 1.0, kept, kept},
        {" 2000 \r\n 1  x  3 ", ZonedReading::PassesUnreadable, false, 1.0, kept, 3.0},
        {" 2000 \r\n 1  -99.9999 ", ZonedReading::PassesUnreadable, false, 1.0, Quantity(), kept},
        {" y \r\n 1  2  3 ", ZonedReading::EndsAtUnreadable, false, kept, kept, kept},
        {" y \r\n 1  2  3 ", ZonedReading::PassesUnreadable, false, 1.0, 2.0, 3.0},
        {" 2000 \r\n 1  2  3 ", ZonedReading::EndsAtUnreadable, true, 1.0, 2.0, 3.0},
    };
    for (const Case& k : cases) {
        Quantity a = kept, b = kept, c = kept;
        CaseReader r(QString::fromLatin1(k.text));
        EXPECT_EQ(ReadZonedFields(r, {&a, &b, &c}, k.how), k.all) << k.text;
        EXPECT_EQ(a, k.first) << k.text;
        EXPECT_EQ(b, k.second) << k.text;
        EXPECT_EQ(c, k.third) << k.text;
    }
}

TEST(ZonedFields, MenuCellsAndAutoFillPercents) {
    std::array<MenuCells, 3> rows{};
    std::vector<Quantity*> f;
    AddMenuCells(f, rows, 1, 2);
    AddMenuCells(f, rows, 1, 1, false);
    const std::vector<Quantity*> expected{&rows[1].minimum, &rows[1].maximum,  &rows[1].interval, &rows[2].minimum,
                                          &rows[2].maximum, &rows[2].interval, &rows[1].minimum,  &rows[1].maximum};
    // Pointers are compared, so this checks the very cells and their order: rows 1 and 2 with
    // intervals, then row 1 again without its interval, appended to the same list.
    EXPECT_EQ(f, expected);

    struct Case {
        Quantity range, interval, settledRange, settledInterval;
    };
    // Blanks become 5 and 1, and so do 100.5 and 200.5, while 100 and 200 stand. A negative range
    // and a zero interval are kept too.
    const Case cases[] = {{Quantity(), Quantity(), 5.0, 1.0},
                          {100.0, 200.0, 100.0, 200.0},
                          {100.5, 200.5, 5.0, 1.0},
                          {-3.0, 0.0, -3.0, 0.0}};
    for (const Case& k : cases) {
        Quantity range = k.range, interval = k.interval;
        SettleAutoFillPercents(range, &interval);
        EXPECT_EQ(range, k.settledRange);
        EXPECT_EQ(interval, k.settledInterval);
    }
    // Without an interval to settle, the range is still checked by itself.
    Quantity range = 101.0;
    SettleAutoFillPercents(range, nullptr);
    EXPECT_EQ(range, Quantity(5.0));
}
