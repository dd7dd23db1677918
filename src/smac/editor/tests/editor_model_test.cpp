// The SMAC card editor without a window: the walk, what typing stores, the ALAMB mark,
// the wheel tables, the calculators and the vehicle import.
#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/unit_factors.h"
#include "smac/deck/deck_units.h"
#include "smac/editor/calculators.h"
#include "smac/editor/card_editor.h"
#include "smac/editor/vehicle_import.h"
#include "smac/editor/wheel_tables.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::smac {
namespace {

// Down and up are checked from the edges of the skipped ranges, where a wrong bound would show,
// along with the wrap at both ends. An entry such as {one, 22, 29, 21} reads: from 22, down leads
// to 29 past 23..28, and up to 21.
TEST(CardWalk, OneAndTwoVehiclesWithAndWithoutTheDamagePage) {
    const WalkState one{false, false}, two{true, false}, onePage{false, true}, twoPage{true, true};
    struct Step {
        WalkState s;
        int from, down, up;
    };
    const Step steps[] = {
        {one, 22, 29, 21},        {one, 37, 47, 36},      {one, 50, 55, 49},     {one, 57, 61, 56},
        {one, 63, 67, 62},        {one, 73, 0, 72},       {one, 0, 1, 73},       {one, 29, 30, 22},
        {two, 86, 0, 85},         {two, 0, 1, 86},        {two, 22, 23, 21},     {twoPage, 46, 87, 45},
        {twoPage, 87, 88, 46},    {twoPage, 113, 0, 112}, {twoPage, 0, 1, 113},  {twoPage, 108, 110, 107},
        {twoPage, 110, 111, 108}, {onePage, 37, 47, 36},  {onePage, 47, 87, 37}, {onePage, 87, 88, 37},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "from " << s.from << " two " << s.s.twoVehicles << " page "
                                        << s.s.damagePageShown);
        EXPECT_EQ(NextCardField(s.from, s.s), s.down);
        EXPECT_EQ(PreviousCardField(s.from, s.s), s.up);
    }
    const std::vector<int> walk = CardFieldWalk(one);
    // With one vehicle the walk is 0..22, 29..37, 47..50, 55..57, 61..63 and 67..73, 49 fields in
    // all.
    EXPECT_EQ(walk.size(), 23u + 9 + 4 + 3 + 3 + 7);
    EXPECT_EQ(CardFieldWalk(two).size(), 87u);
    EXPECT_EQ(CardFieldWalk(twoPage).size(), 47u + 26);  // 0..46, 87..113 without 109
    for (int i : CardFieldWalk(twoPage)) EXPECT_TRUE(PanelOfField(i).has_value()) << i;
}

// Mostly the last field of a panel, which would fall to the next panel if the table were off by
// one.
TEST(CardFieldMap, PanelsAndLabels) {
    EXPECT_EQ(PanelOfField(0), 0);
    EXPECT_EQ(PanelOfField(16), 1);
    EXPECT_EQ(PanelOfField(28), 2);
    EXPECT_EQ(PanelOfField(46), 3);
    EXPECT_EQ(PanelOfField(66), 5);
    EXPECT_EQ(PanelOfField(86), 8);
    EXPECT_EQ(PanelOfField(96), 10);
    EXPECT_EQ(PanelOfField(113), 14);
    EXPECT_EQ(PanelOfField(173), 14);
    // Gaps inside the index range and one index beyond each end.
    for (int i : {109, 114, 115, 116, 128, 129, 164, 169, 174, -1}) EXPECT_FALSE(PanelOfField(i)) << i;
}

// What a card field's 8 columns carry: its whole part, sign included; the restitution
// constants, written with a power of ten, up to what a deck reads back.
TEST(CardFieldHolds, EightColumnsAndTheRestitutionConstants) {
    // The values lie on both sides of a limit: 99999999.9 still has eight whole digits, 100000000
    // has nine, and -10000000 needs nine columns with its sign. 1e300 is accepted for a constant
    // and 1e301 is not.
    const struct {
        int field;
        double value;
        bool held;
    } cases[] = {
        {field::A1, 99999999, true},       {field::A1, 99999999.9, true}, {field::A1, 100000000, false},
        {field::A1, 1e308, false},         {field::XR1, -9999999, true},  {field::XR1, -10000000, false},
        {field::C0V1, 1e9, true},          {field::C0V1, 1e300, true},    {field::C0V1, 1e301, false},
        {field::C0V2 + 2, -2.5e-30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
        EXPECT_EQ(CardFieldHolds(c.field, c.value), c.held);
    }
    EXPECT_EQ(CardFieldLimitReason(field::A1), "Too large for its card field (8 columns): from -9999999 to 99999999");
    EXPECT_EQ(CardFieldLimitReason(field::C0V1), "Too large for a card value: the deck could not be read again");
}

TEST(Alamb, MarkedOutsideTheRecommendedRange) {
    SmacCase c = NewSmacCase();
    for (auto [i, v] : {std::pair{field::DELRHO, 1.0}, {field::AKV1, 40.0}, {field::AKV2, 20.0}})
        StoreCardField(c, i, v);
    // K 40: from 41 to 10, an empty range: everything is marked.
    StoreCardField(c, field::ALAMB, 5);
    AlambCheck a = CheckAlamb(c);
    EXPECT_TRUE(a.marked);
    EXPECT_EQ(a.tip, "Less than Minimum 'Recommended' Differiential (41)");
    // K stays 40, so the minimum drops to 0.1 x 40 + 1 = 5, under the maximum 0.25 x 40 = 10.
    StoreCardField(c, field::DELRHO, 0.1);
    StoreCardField(c, field::ALAMB, 6);  // from 5 to 10
    EXPECT_FALSE(CheckAlamb(c).marked);
    EXPECT_EQ(CheckAlamb(c).tip, AlambTip);
    StoreCardField(c, field::ALAMB, 10.5);
    EXPECT_EQ(CheckAlamb(c).tip, "Exceeds Maximum 'Recommended' Differiential (10)");
    // K is now 1 and the maximum 0.25; ALAMB is still 10.5, so the maximum is named although the
    // minimum 1.1 lies above it.
    StoreCardField(c, field::AKV1, 0);
    StoreCardField(c, field::AKV2, 1);
    EXPECT_EQ(CheckAlamb(c).tip, "Exceeds Maximum 'Recommended' Differiential (.25)");
    // The range's constants are those of inches and pounds: the same deck shown in
    // METRIC is marked as it is in inches, its bounds in N/cm (AKV 40 lb/in^2, DELRHO
    // .1 in, ALAMB 9 lb/in within 5 to 10 lb/in, that is 8.76 to 17.51 N/cm).
    for (auto [i, v] : {std::pair{field::AKV1, 40.0}, {field::AKV2, 20.0}, {field::ALAMB, 9.0}})
        StoreCardField(c, i, v);
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    EXPECT_FALSE(CheckAlamb(c).marked) << c.CardValues[field::ALAMB];
    EXPECT_NEAR(CheckAlamb(c).maximum, 10 * 4.448221615 / 2.54, 1e-9);
    StoreCardField(c, field::ALAMB, 20);  // 11.4 lb/in
    EXPECT_EQ(CheckAlamb(c).tip, "Exceeds Maximum 'Recommended' Differiential (17.512683523622)");
    EXPECT_TRUE(RechecksAlamb(field::ALAMB, 3));
    // A 0 does not trigger the check, even in a field that takes part in it.
    EXPECT_FALSE(RechecksAlamb(field::ALAMB, 0));
    EXPECT_FALSE(RechecksAlamb(80, 3));
}

// Three presses go through ORIGINAL and METRIC back to DEFAULT, converting the stored values at
// each stop. The comparison allows 1e-9, since multiplying and dividing by the unit factors need
// not restore the last bits.
TEST(UnitSystems, ThreePressesBringTheSameValuesBack) {
    SmacCase c = NewSmacCase();
    for (auto [i, v] : {std::pair{17, 12.5}, {21, 30.0}, {29, 40.0}, {33, 3000.0}, {47, -148.5}})
        StoreCardField(c, i, v);
    const FieldValues before = c.CardValues;
    DeckUnitSystem u = c.DeckUnits;
    for (int press = 0; press < 3; ++press) {
        u = NextUnitSystem(u);
        ChangeDeckUnits(c, u);
    }
    EXPECT_EQ(u, DeckUnitSystem::Default);
    for (int i : {17, 21, 29, 33, 47}) EXPECT_NEAR(c.CardValues[std::size_t(i)], before[std::size_t(i)], 1e-9) << i;
    // Cut, not rounded: rounding would give 1.2346, and the negative value is cut towards 0 as
    // well.
    EXPECT_EQ(TruncatedShown(1.23456, {4}), 1.2345);
    EXPECT_EQ(TruncatedShown(-1.23456, {4}), -1.2345);
}

// `interval` decides what `third` means: the time step when true, the number of entries when
// false.
SmacCase TimedTable(int table, bool interval, double begin, double end, double third) {
    SmacCase c = NewSmacCase();
    c.table(table).timeInterval = interval;
    StoreCardField(c, BeginTimeField(table), begin);
    StoreCardField(c, EndTimeField(table), end);
    StoreCardField(c, ThirdTimeField(table), third);
    return c;
}

TEST(WheelTables, FixedIntervalPages) {
    // The end time belongs to the table: 0, .1, .2 and .3 make 4 rows, even though 0.3 / 0.1 comes
    // out slightly below 3 in binary. `times` is counted from 1, pages from 0.
    SmacCase c = TimedTable(1, true, 0, 0.3, 0.1);
    WheelPageLayout l = LayOutWheelPage(c, 1, 0);
    EXPECT_EQ(l.rows, 4);
    EXPECT_EQ(l.count, 4);
    EXPECT_EQ(l.pageCaption, "Page 1  of  1");
    EXPECT_FALSE(l.timesEditable());
    EXPECT_NEAR(l.times[4], 0.3, 1e-12);

    // 1.49 / 0.01 + 1 = 150 times, split into 100 rows and 50, so the second page starts with
    // entry 101 at time 1.0.
    c = TimedTable(1, true, 0, 1.49, 0.01);
    l = LayOutWheelPage(c, 1, 0);
    EXPECT_EQ(l.count, 150);
    EXPECT_EQ(l.rows, 100);
    EXPECT_EQ(l.lastPage, 1);
    EXPECT_EQ(l.pageCaption, "Page  1  of  2");
    l = LayOutWheelPage(c, 1, 1);
    EXPECT_EQ(l.rows, 50);
    EXPECT_NEAR(l.times[1], 1.0, 1e-12);  // entry 101
    EXPECT_EQ(l.pageCaption, "Page  2  of  2");

    EXPECT_EQ(LayOutWheelPage(TimedTable(1, true, 0, 0.99, 0.01), 1, 0).lastPage, 0);  // exactly 100 times
    EXPECT_EQ(LayOutWheelPage(TimedTable(2, true, 0, 1, 0), 2, 0).rows, 0);            // a step of 0 shows nothing
    EXPECT_FALSE(LayOutWheelPage(TimedTable(2, true, 0, 1, 0), 2, 0).cutAtLimit);

    // Two pages hold 200 entries: 0 to 1.99 fills them, 0 to 2 ends at 1.99, short of 2.
    l = LayOutWheelPage(TimedTable(1, true, 0, 1.99, 0.01), 1, 1);
    // 200 entries fit exactly, so nothing is cut; an end of 2 would need 201.
    EXPECT_EQ(l.count, 200);
    EXPECT_FALSE(l.cutAtLimit);
    l = LayOutWheelPage(TimedTable(1, true, 0, 2, 0.01), 1, 1);
    EXPECT_EQ(l.count, 200);
    EXPECT_TRUE(l.cutAtLimit);
    EXPECT_NEAR(l.lastTime, 1.99, 1e-12);
    EXPECT_NEAR(l.times[100], 1.99, 1e-12);
}

TEST(WheelTables, EntriesStateAndStoringAPage) {
    SmacCase c = TimedTable(2, false, 0, 0, 5);
    const WheelPageLayout l = LayOutWheelPage(c, 2, 0);
    EXPECT_EQ(l.rows, 5);
    EXPECT_TRUE(l.timesEditable());
    EXPECT_EQ(l.thirdCaption, "Number of Entries: 5");
    // Entry 5 has to exist before it is set and shown, so the table takes the layout's count
    // first.
    ResizeWheelTable2(c, l.count);
    c.table(2).entries[4].rf = 9;
    WheelPageCellTexts cells = ShowWheelTablePage(c, 2, l, 0);
    // Cells are counted from 1 and entries from 0: row 5 is entries[4], and column 0 holds the
    // time.
    EXPECT_EQ(cells[5][1], "9");
    cells[1] = {"0", "-100", "-100", "", ""};
    cells[2] = {".5", "x", "-50", "-50", "-50"};
    cells[3][0] = "1";
    cells[5] = {"2", "", "", "", ""};  // a cleared row stores 0, not the old 9
    // The result lists the cells whose text is no number as (row, column); empty cells are not
    // among them and store 0.
    const auto marked = StoreWheelTablePage(c, 2, l, 0, cells);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], (std::pair{2, 1}));
    const auto& e = c.table(2).entries;
    EXPECT_EQ(e[0].rf, -100);
    EXPECT_EQ(e[1].rf, 0);    // no number: kept as it was
    EXPECT_EQ(e[1].lr, -50);  // later cells of the page are stored all the same
    EXPECT_EQ(e[2].time, 1);
    EXPECT_EQ(e[4].rf, 0);
    // Begin and end are taken from the times of the first and last entry, 0 and 2 here.
    TakeTableTimes(c, 2);
    EXPECT_EQ(c.CardValues[std::size_t(BeginTimeField(2))], 0);
    EXPECT_EQ(c.CardValues[std::size_t(EndTimeField(2))], 2);

    // The fraction is dropped, 50 is the most, and 0 or less still counts as one entry.
    for (auto [third, count] : {std::pair{12.7, 12.0}, {75.0, 50.0}, {0.0, 1.0}, {-3.0, 1.0}})
        EXPECT_EQ(EntriesStateCount(third), count);
}

// Growing from 3 to 50 must leave entry 1 as it was, and a count of 0 must not empty the table.
TEST(WheelTables, ResizeKeepsLeadingEntriesAndClearingKeys) {
    SmacCase c = NewSmacCase();
    ResizeWheelTable1(c, 3);
    c.table(1).entries[0].rf = 4;
    ResizeWheelTable1(c, 50);
    EXPECT_EQ(c.table(1).count(), 50);
    EXPECT_EQ(c.table(1).entries[0].rf, 4);
    ResizeWheelTable1(c, 0);  // no count: the table stays
    EXPECT_EQ(c.table(1).count(), 50);
    ResizeWheelTable1(c, 1);
    EXPECT_EQ(c.table(1).count(), 1);

    // A page has 100 rows, and column 0, the time, yields no cells to clear. Below row 98 lie rows
    // 99 and 100, hence 2 cells; a whole page is 100 x 4 = 400, and row 101 is off the page.
    EXPECT_TRUE(CellsToClear(WheelClear::ColumnBelow, 100, 1).empty());
    EXPECT_TRUE(CellsToClear(WheelClear::ColumnBelow, 5, 0).empty());
    EXPECT_EQ(CellsToClear(WheelClear::ColumnBelow, 98, 3).size(), 2u);
    EXPECT_EQ(CellsToClear(WheelClear::Page, 1, 0).size(), 400u);
    EXPECT_EQ(CellsToClear(WheelClear::Row, 7, 0).size(), 4u);
    EXPECT_TRUE(CellsToClear(WheelClear::Row, 101, 1).empty());
}

TEST(Calculators, StaticMarginStiffnessAndYawInertia) {
    // 240 / 440 - 40 / 100 = 0.14545..., which the cut to four decimals turns into 0.1454.
    const auto sm = StaticMargin({-100, -100, -120, -120}, 40, 60);
    ASSERT_TRUE(sm);
    EXPECT_EQ(TruncatedShown(*sm, {4}), 0.1454);
    EXPECT_FALSE(StaticMargin({0, 0, 0, 0}, 40, 60));
    EXPECT_FALSE(StaticMargin({-1, -1, -1, -1}, 0, 0));

    auto s = ComputeStiffness(0.1, 40, 60, 3000, DeckUnitSystem::Default);
    ASSERT_TRUE(s);
    for (double v : *s) EXPECT_NEAR(v, -148.5, 1e-9);
    // With a margin of 0 the rear value follows from the axle distances alone: 40 / 60 x -148.5 =
    // -99.
    s = ComputeStiffness(0, 40, 60, 3000, DeckUnitSystem::Default);
    EXPECT_NEAR((*s)[0], -148.5, 1e-9);
    EXPECT_NEAR((*s)[2], -99, 1e-9);
    EXPECT_EQ((*s)[2], (*s)[3]);
    // The static margin of the computed values is the one asked for.
    EXPECT_NEAR(*StaticMargin(*ComputeStiffness(0.1, 40, 60, 3000, DeckUnitSystem::Default), 40, 60), 0.1, 1e-12);
    EXPECT_FALSE(ComputeStiffness(0.1, 0, 0, 3000, DeckUnitSystem::Default));
    EXPECT_FALSE(ComputeStiffness(0.6, 40, 60, 3000, DeckUnitSystem::Default));  // Xr = 0

    // The mass is 3864 / 386.4 = 10, so 120 is shown; with 180 / 2 - 80 = 10 the inertia is (180^2
    // - 10^2 + 70^2) x 10 / 12 = 31000.
    const YawInertia y = ShownYawInertia(ComputeYawInertia(3864, 180, 70, 80, DeckUnitSystem::Default));
    EXPECT_EQ(y.massShown, 120.0);
    EXPECT_EQ(y.c2cg, 10.0);
    EXPECT_EQ(y.inertia, 31000.0);
    // XF is half of the length here, so C2CG is 0 and drops out of the expected inertia; 1e6 turns
    // mm^2 into m^2.
    const YawInertia m = ComputeYawInertia(3000, 4572, 1778, 2286, DeckUnitSystem::Metric);
    EXPECT_NEAR(m.massShown, 3000 / 2.2045855 * 12, 1e-9);
    EXPECT_NEAR(m.inertia, (4572.0 * 4572 + 1778.0 * 1778) * 3000 / 2.2045855 / 12 / 1e6, 1e-9);
}

// Builds an exchange file line by line; position alone gives an item its meaning, so the number of
// "t" fillers must stay the same. The list holds items 1 to 19, the loop adds items 20 to 39, and
// 1700 is item 40.
QByteArray ExchangeBytes(double a, double p, double f, double width = 70) {
    QStringList items = {"4.2",
                         "Test Car",
                         "t",
                         "t",
                         "t",
                         "t",
                         "t",
                         "3000",
                         QString::number(a),
                         QString::number(p),
                         "t",
                         "180",
                         "t",
                         QString::number(width),
                         "100",
                         QString::number(f),
                         "t",
                         "60",
                         "62"};
    for (int i = 20; i <= 39; ++i) items << "t";
    items << "1700";
    return items.join("\r\n").toLatin1();
}

TEST(VehicleImport, ExchangeFileRules) {
    const ImportTarget target{2, DeckUnitSystem::Default, false, {4}};
    auto value = [](const VehicleImport& im, int field) {
        double last = -1;  // the value entered last
        for (const ImportEntry& e : im.entries)
            if (e.field == field) last = e.value;
        return last;
    };
    // With 0 for `a`, the front distance comes from the 55: 100 - 55 = 45. The overhang of 0 is
    // likewise replaced, by half of what the length leaves over the wheelbase, (180 - 100) / 2 =
    // 40.
    VehicleImport im = ImportFromExchange(ReadExchangeDimensions(ExchangeBytes(0, 55, 0)), target);
    EXPECT_EQ(im.description, "Test Car");
    EXPECT_EQ(value(im, field::B2), 55);
    EXPECT_EQ(value(im, field::A2), 45);
    EXPECT_EQ(value(im, field::XF2), 45 + 40);
    EXPECT_EQ(value(im, field::XR2), 180 - 85);
    EXPECT_EQ(value(im, field::TR2), 61);
    EXPECT_EQ(value(im, field::YS2), 70);
    EXPECT_EQ(value(im, field::FMASS2), 3000);
    EXPECT_EQ(value(im, field::FIZ2), 1700 * 12);
    EXPECT_EQ(value(im, 43), 0);  // PSIR2
    // With neither axle distance given the wheelbase is halved, 50 and 50, and the overhang of 10
    // gives 60. The width 130 exceeds twice the mean track 61.
    im = ImportFromExchange(ReadExchangeDimensions(ExchangeBytes(0, 0, 10, 130)), target);
    EXPECT_EQ(value(im, field::B2), 50);
    EXPECT_EQ(value(im, field::XF2), 60);
    EXPECT_EQ(value(im, field::YS2), 65);  // wider than twice the track: halved

    const ImportTarget metric{1, DeckUnitSystem::Metric, false, {1}};
    im = ImportFromExchange(ReadExchangeDimensions(ExchangeBytes(0, 55, 0)), metric);
    // Metric values are cut to the one decimal of the target: 3000 lb is 1360.8 kg, and 55 in is
    // 1397 mm.
    EXPECT_EQ(value(im, field::FMASS1), 1360.8);
    EXPECT_EQ(value(im, field::B1), 1397);
    EXPECT_EQ(value(im, field::TR1), 1549.4);
    EXPECT_EQ(value(im, field::FIZ1), TruncatedShown(1700 * 12 * unit::NPerLbf * unit::MPerIn, {1}));
    const ImportTarget original{1, DeckUnitSystem::Original, true, {4}};
    im = ImportFromExchange(ReadExchangeDimensions(ExchangeBytes(0, 55, 0)), original);
    EXPECT_EQ(value(im, field::FMASS1), -1);  // a linear momentum deck keeps its masses
}

// Writes a transfer file and reads it back, so writer and reader are held to the same layout.
// Several expected values are derived: 100 - 45 = 55, the mean 61 of 60 and 62, 3864 / 386.4 = 10,
// 45 + 40 = 85 and 180 - 85 = 95.
TEST(VehicleImport, DatabaseTransferFileAsTheLookUpWritesIt) {
    VehicleTransferValues v;
    v.description = "2001 Make Model";
    v.W = 3864, v.L = 180, v.B = 70, v.WB = 100, v.OF = 40, v.TF = 60, v.TR = 62, v.a = 45;
    v.yaw = 1800.5;
    CaseWriter w;
    WriteSmacTransfer(w, v);
    const SmacTransfer t = ReadSmacTransfer(w.bytes());
    EXPECT_EQ(t.description, "2001 Make Model");
    ASSERT_EQ(t.numbers.size(), 8u);
    const ImportTarget target{1, DeckUnitSystem::Original, false, {4}};
    const VehicleImport im = ImportFromDatabase(t, target);
    const std::vector<ImportEntry> expected = {{29, 45}, {30, 55}, {31, 61}, {32, 1800.5 * 12},
                                               {33, 10}, {35, 85}, {36, 95}, {37, 70}};
    ASSERT_EQ(im.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(im.entries[i].field, expected[i].field);
        EXPECT_NEAR(im.entries[i].value, expected[i].value, 1e-4) << expected[i].field;
    }
    // A file that ends early enters what came before.
    const SmacTransfer shortFile = ReadSmacTransfer("Car\r\n40\r\n60\r\nheavy\r\n");
    // Reading stops at "heavy", which leaves 40 and 60.
    EXPECT_EQ(ImportFromDatabase(shortFile, target).entries.size(), 2u);
    EXPECT_FALSE(ReadSmacTransfer("").description);
}

}  // namespace
}  // namespace molvane::smac
