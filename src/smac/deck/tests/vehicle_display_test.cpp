/*
 * Checks the values and the text of a vehicle display file built from card values entered by hand.
 * Vehicle1 supplies the deck, a test alters the fields it is about, VehicleDisplayOf turns the
 * deck into values, and DisplayLines writes those to a string and splits it, so expectations refer
 * to lines by position, counted from 0. The last test goes through WriteVehicleDisplay to a file
 * on disk.
 */
#include "smac/deck/vehicle_display.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "smac/deck/tests/smac_cases.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

using cases::Enter;

// The text ends with a line break, so the split leaves an empty last piece, which is dropped;
// trimming takes off the blanks written around the numbers (" 2000 " becomes "2000").
QStringList DisplayLines(const VehicleDisplay& d) {
    CaseWriter w;
    WriteVehicleDisplayFile(w, d.values);
    QStringList l = w.content().split(QStringLiteral("\r\n"));
    l.removeLast();
    for (QString& s : l) s = s.trimmed();
    return l;
}

// Two lengths come from sums: 50 + 56.5 gives the wheelbase 106.5, and 90 + 100 the length 190.
// Fields 90 to 93 are the first four crush depths.
SmacCase Vehicle1() {
    SmacCase c = NewSmacCase();
    Enter(c, {{field::A1, 50},
              {field::B1, 56.5},
              {field::TR1, 60},
              {field::XF1, 90},
              {field::XR1, 100},
              {field::YS1, 70},
              {field::L1, 40},
              {field::D1, 0},
              {90, 0},
              {91, 5},
              {92, -1},
              {93, 7.5}});
    c.CdcCodes[0] = QStringLiteral("12FDEW3");
    return c;
}

TEST(VehicleDisplayTest, TheFileOfVehicleOne) {
    const auto d = VehicleDisplayOf(Vehicle1(), 1, QStringLiteral("1994 Test Car"), 4);
    ASSERT_TRUE(d.has_value());
    const QStringList l = DisplayLines(*d);
    ASSERT_EQ(l.size(), 45);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"2000", "1", "1"}));
    // Crush depths: 0 written, a negative one none, C5 and C6 (0) written.
    EXPECT_EQ(l.mid(3, 6), (QStringList{"0", "5", "-99.9999", "7.5", "0", "0"}));
    EXPECT_EQ(l[9], "-99.9999");
    EXPECT_EQ(l[22], "-99.9999");
    EXPECT_EQ(l.mid(23, 4), (QStringList{"True", "False", "False", "False"}));
    EXPECT_EQ(l[27], "1994 Test Car");
    EXPECT_EQ(l.mid(28, 4), (QStringList{"-99.9999", "-99.9999", "1", "1"}));
    // Wheelbase, A, XF, length, width, damage width, offset, both tracks; tyres.
    EXPECT_EQ(l.mid(32, 13),
              (QStringList{"106.5", "50", "90", "190", "70", "40", "0", "60", "60", "13", "13", "7", "7"}));
}

// The width written is that of the vehicle the run simulates: a width not above the
// track is the half width, one above twice the track is halved again.
TEST(VehicleDisplayTest, TheWidthIsTheRunsVehicles) {
    // With the track at 60, the widths 50 and 60 are doubled to 100 and 120, 61 stays, and 150 is
    // above 120 and becomes 75.
    for (const auto& [typed, written] : {std::pair{50.0, "100"}, {60.0, "120"}, {61.0, "61"}, {150.0, "75"}}) {
        SmacCase c = Vehicle1();
        Enter(c, {{field::YS1, typed}});
        EXPECT_EQ(DisplayLines(*VehicleDisplayOf(c, 1, QString(), 4))[36], written) << typed;
    }
}

TEST(VehicleDisplayTest, MetricDeckUnitsWriteInches) {
    SmacCase c = Vehicle1();
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    // 106.5 x 25.4: the deck really holds millimetres before the display divides them out again.
    EXPECT_DOUBLE_EQ(VehicleLengthsOf(c, 4)[0], 2705.1);
    const auto d = VehicleDisplayOf(c, 1, QString(), 4);
    ASSERT_TRUE(d.has_value());
    const QStringList l = DisplayLines(*d);
    EXPECT_EQ(l[32], "106.5");
    EXPECT_EQ(l[4], "5");  // 127 mm
    EXPECT_EQ(l[36], "70");
}

TEST(VehicleDisplayTest, DamagedSideFromTheCode) {
    const struct {
        const char* code;
        int side;  // 0 front .. 3 left, -1 none
    } cases[] = {{"12FDEW3", 0}, {"06BDEW2", 1}, {"03R", 2}, {"09lyew3", 3}, {"12", -1}, {"", -1}, {"12X", -1}};
    for (const auto& k : cases) {
        SmacCase c = Vehicle1();
        // The code goes into the second slot while the first keeps its F, so reading the wrong
        // vehicle's code would show up as front damage.
        c.CdcCodes[1] = QString::fromLatin1(k.code);
        const auto d = VehicleDisplayOf(c, 2, QString(), 4);
        ASSERT_TRUE(d.has_value());
        for (int s = 0; s < 4; ++s) EXPECT_EQ(d->values.damagedSides[std::size_t(s)], s == k.side) << k.code;
        EXPECT_EQ(d->drawDamage, k.side >= 0) << k.code;
        EXPECT_EQ(d->values.stiffnessA, 2);
    }
    EXPECT_FALSE(VehicleDisplayOf(Vehicle1(), 3, QString(), 4).has_value());
}

TEST(VehicleDisplayTest, MissingDimensionsAreBlank) {
    SmacCase c = Vehicle1();
    Enter(c, {{field::YS1, 0}, {field::A1, -5}, {field::D1, -3}});
    const QStringList l = DisplayLines(*VehicleDisplayOf(c, 1, QString(), 4));
    EXPECT_EQ(l[36], "-99.9999");  // width
    EXPECT_EQ(l[33], "-99.9999");  // CG to front axle
    EXPECT_EQ(l[38], "-3");        // an offset is written whatever its sign
}

class VehicleDisplayFileTest : public test::MolvaneTest {};

TEST_F(VehicleDisplayFileTest, WrittenIntoTheProgramFolder) {
    // The file is planted in upper case and read back under that name, so the save has to replace
    // this file whatever case its own name for it has.
    writeFile(QStringLiteral("VDISPLAY.SI5"), "old");
    ASSERT_TRUE(WriteVehicleDisplay(folder(), *VehicleDisplayOf(Vehicle1(), 1, QStringLiteral("car"), 4)).ok);
    EXPECT_TRUE(readFile(QStringLiteral("VDISPLAY.SI5")).startsWith(" 2000 \r\n 1 \r\n"));
}

}  // namespace
}  // namespace molvane::smac
