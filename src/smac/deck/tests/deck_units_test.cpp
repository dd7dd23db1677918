/*
 * Checks how card values move between the unit systems and how they become the text the engine
 * reads. A case holds each value twice: DeckValues is the master copy in default units, and
 * CardValues is what is shown in the chosen system. ChangeDeckUnits works out the shown values and
 * leaves the master alone, while StoreCardField takes a value in shown units and updates the
 * master. The remaining tests cover the 8-column field text, the unit captions and the lookup of
 * fields by name or index.
 */
#include "smac/deck/deck_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "smac/deck/tests/smac_cases.h"

namespace molvane::smac {
namespace {

using cases::Enter;

double Shown(const SmacCase& c, int i) { return c.CardValues[std::size_t(i)]; }
double Master(const SmacCase& c, int i) { return c.DeckValues[std::size_t(i)]; }

TEST(DeckUnitsTest, FieldsShownInEachSystem) {
    SmacCase c = NewSmacCase();
    // Entered while the new case is in default units, so these are mph, lb, lb per degree, ft and
    // in.
    Enter(c, {{field::UVMIN, 1},
              {field::FMASS1, 3000},
              {47, 100},
              {field::XCP10, 10},
              {field::Ydual1, 2},
              {field::A1, 45},
              {field::CMU, .01},
              {field::DELRHO, 1},
              {field::AKV1, 40},
              {field::PSI10, 90}});
    ChangeDeckUnits(c, DeckUnitSystem::Original);
    // 1 mph is 5280 * 12 / 3600 = 17.6 in/s.
    EXPECT_DOUBLE_EQ(Shown(c, field::UVMIN), 17.6);
    // The weight in lb is divided by 386.4 in/s^2: 3000 / 386.4 = 7.763975.
    EXPECT_NEAR(Shown(c, field::FMASS1), 7.763975, 1e-6);
    // Per degree becomes per radian: 100 * 180 / pi = 5729.578.
    EXPECT_NEAR(Shown(c, 47), 5729.578, 5e-4);
    EXPECT_DOUBLE_EQ(Shown(c, field::XCP10), 120);
    EXPECT_DOUBLE_EQ(Shown(c, field::Ydual1), 2);  // spacings stay in feet
    // Goes from Original to Metric directly. The figures below still follow from the default
    // values entered above, not from the Original ones.
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    EXPECT_DOUBLE_EQ(Shown(c, field::UVMIN), 0.44704);  // exactly: an inch is 2.54 cm
    EXPECT_NEAR(Shown(c, 47), 444.8221615, 1e-9);
    EXPECT_DOUBLE_EQ(Shown(c, field::Ydual1), .6096);
    EXPECT_NEAR(Shown(c, field::A1), 45 * 25.4, 1e-9);
    // An inch is in the denominator here, so the value is divided by 2.54, not multiplied.
    EXPECT_NEAR(Shown(c, field::CMU), .01 / 2.54, 1e-15);
    EXPECT_NEAR(Shown(c, field::AKV1), 40 * 4.448221615 / (2.54 * 2.54), 1e-9);
    EXPECT_DOUBLE_EQ(Shown(c, field::PSI10), 90);  // headings never convert
    // Round the systems: the master copy never moves, the shown values come back.
    const FieldValues master = c.DeckValues;
    // The comparisons are exact. Converting the shown metric values back would risk an error in
    // the last digits, so a change of units must start from the master copy.
    ChangeDeckUnits(c, DeckUnitSystem::Default);
    EXPECT_EQ(c.DeckValues, master);
    EXPECT_EQ(c.CardValues, master);
}

// A field's text is cut from the value as it means: 11 significant digits, so the error
// a conversion leaves in the 12th digit and beyond is gone, and an 11th digit stays.
TEST(DeckUnitsTest, AFieldIsCutFromTheValueRoundedToElevenDigits) {
    // Rounding comes first, then a plain cut to 8 columns. 4.99999999996 has twelve digits and
    // rounds to 5; 4.9999999999 has eleven, stays, and is cut to 4.999999. 99999999.99999999
    // rounds to 100000000, which is nine digits and too long, so it takes the power form 1.0000+8.
    const std::pair<double, const char*> cases[] = {
        {4.999999999999999, "5"},        {4.99999999996, "5"},
        {4.9999999999, "4.999999"},      {-4.999999999999999, "-5"},
        {44.99999999994107, "45"},       {44.999999999, "44.99999"},
        {24999.99999999999, "25000"},    {24999.999999, "24999.99"},
        {1.0000000000004, "1"},          {.0001999999999999999, ".0002"},
        {99999999.99999999, "1.0000+8"}, {0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(EngineFieldText(value).toStdString(), text) << value;
    // A metric stiffness of 31.0264078174 N/cm^2 must return to exactly 45 lb/in^2, without the
    // tail the division can leave.
    EXPECT_EQ(MeantValue(31.0264078174 / (4.448221615 / (2.54 * 2.54))), 45);
    EXPECT_TRUE(std::isnan(MeantValue(std::nan(""))));
}

TEST(DeckUnitsTest, AnEditStoresTheMasterCopyInDefaultUnits) {
    SmacCase c = NewSmacCase();
    c.CdcCodes = {QStringLiteral("12F"), QStringLiteral("06B")};
    ChangeDeckUnits(c, DeckUnitSystem::Original);
    // The value is in the units now shown: 17.6 in/s is stored as 1 mph, and below 254 mm as 10
    // in.
    StoreCardField(c, field::UVMIN, 17.6);
    EXPECT_DOUBLE_EQ(Master(c, field::UVMIN), 1);
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    StoreCardField(c, field::A1, 254);
    EXPECT_DOUBLE_EQ(Master(c, field::A1), 10);
    // The damage codes are text: no conversion touches them or their slots.
    StoreCardField(c, CdcField1, 5);
    EXPECT_EQ(Shown(c, CdcField1), 0);
    EXPECT_EQ(c.CdcCodes[0], "12F");
    EXPECT_EQ(c.CdcCodes[1], "06B");
}

// Each value reaches the engine with every digit its 8 columns hold: a mass of 3000 lb
// is 7.763975 lb*s^2/in, not 7.76, and a whole part too long for the columns keeps its
// size in the power form.
TEST(DeckUnitsTest, EngineFiltersGiveEngineUnitsWithTheDigitsTheFieldHolds) {
    using U = DeckUnitSystem;
    // Each row is a filter, the units of the typed text, that text and the text for the engine.
    // Digits past the columns are cut, not rounded: -150 lb per degree is -8594.367 per radian and
    // gives -8594.36, the sign taking a column. -2000000 gives -114591559, written -.1145+9, which
    // means -.1145 times ten to the ninth. Original units pass through without a factor; 12abc
    // reads as its leading number and empty text as 0.
    const struct {
        EngineFilter filter;
        U units;
        const char* text;
        const char* engine;
    } cases[] = {
        {EngineFilter::Mass, U::Default, "3000", "7.763975"},  // 7.76397515..., cut at the columns
        {EngineFilter::Mass, U::Default, "3500", "9.057971"},
        {EngineFilter::Mass, U::Default, "4000", "10.35196"},
        {EngineFilter::Mass, U::Original, "7.764", "7.764"},
        {EngineFilter::Mass, U::Metric, "1360.78", "7.76386"},
        {EngineFilter::Speed, U::Default, "1", "17.6"},
        {EngineFilter::Speed, U::Default, "40", "704"},
        {EngineFilter::Speed, U::Metric, "1", "39.37007"},
        {EngineFilter::Position, U::Default, "-30", "-360"},
        {EngineFilter::Position, U::Metric, "1", "39.37007"},
        {EngineFilter::Dimension, U::Metric, "254", "10"},
        {EngineFilter::Inertia, U::Metric, "2259.697", "20000"},  // 20000 lb*s^2*in in kg*m^2
        {EngineFilter::Stiffness, U::Default, "-150", "-8594.36"},
        {EngineFilter::Stiffness, U::Metric, "-667.233", "-8594.36"},   // -150 lb per degree in N
        {EngineFilter::Stiffness, U::Default, "-2000000", "-.1145+9"},  // a whole part of nine digits
        {EngineFilter::DepthCm, U::Metric, "2.54", "1"},
        {EngineFilter::VelocityCm, U::Metric, "25.4", "10"},
        {EngineFilter::LinearStiffness, U::Metric, "8.756342", "5"},  // 5 lb/in in N/cm
        {EngineFilter::AreaStiffness, U::Metric, "27.58", "40.0014"},
        {EngineFilter::AreaStiffness, U::Original, "40.129", "40.129"},
        {EngineFilter::Speed, U::Original, "12abc", "12"},
        {EngineFilter::Speed, U::Default, "", "0"},
        {EngineFilter::Position, U::Original, ".000000001", "0"},  // below what the columns hold
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterTextToEngine(c.filter, QString::fromLatin1(c.text), c.units), QString::fromLatin1(c.engine))
            << int(c.filter) << " " << int(c.units) << " " << c.text;
}

// Crush depths have their own conversion: metric ones are in mm (254 / 25.4 = 10), while Original
// ones are in inches already and come back unchanged. The other lengths are m, in or ft by system.
TEST(DeckUnitsTest, LengthsForTheAnimationAndTheDisplayFile) {
    EXPECT_NEAR(DeckLengthToFeet(1, DeckUnitSystem::Metric), 3.28084, 1e-5);
    EXPECT_DOUBLE_EQ(DeckLengthToFeet(24, DeckUnitSystem::Original), 2);
    EXPECT_DOUBLE_EQ(DeckLengthToFeet(7, DeckUnitSystem::Default), 7);
    EXPECT_DOUBLE_EQ(CrushDepthToInches(254, DeckUnitSystem::Metric), 10);
    EXPECT_DOUBLE_EQ(CrushDepthToInches(254, DeckUnitSystem::Original), 254);
}

TEST(DeckUnitsTest, CaptionsAndHeaderWords) {
    using U = DeckUnitSystem;
    // Default and Original differ for speeds, positions, masses and the stiffness per angle; the
    // other rows share one caption. Times and angular rates read the same in all three systems.
    const struct {
        int field;
        const char *deflt, *original, *metric;
    } cases[] = {
        {field::UVMIN, "(M/H)", "(in/s)", "(m/s)"},
        {field::XCP20, "(ft)", "(in)", "(m)"},
        {field::A2, "(in)", "(in)", "(mm)"},
        {field::FIZ1, "(lb*s^2*in)", "(lb*s^2*in)", "(kg*m^2)"},
        {field::FMASS2, "(lbs)", "(lb*s^2/in)", "(kg)"},
        {50, "(lb/degree)", "(lb/radian)", "(N/degree)"},
        {field::CMU, "(s/in)", "(s/in)", "(s/cm)"},
        {field::DELRHO, "(in)", "(in)", "(cm)"},
        {field::ZETAV, "(in/s)", "(in/s)", "(cm/s)"},
        {field::ALAMB, "(lb/in)", "(lb/in)", "(N/cm)"},
        {field::AKV2, "(lb/in^2)", "(lb/in^2)", "(N/cm^2)"},
        {field::L2, "(in)", "(in)", "(mm)"},
        {field::XIMPACT2, "(ft)", "(in)", "(m)"},
        {field::DTPRNO, "(sec)", "(sec)", "(sec)"},
        {field::PSIDMN, "(deg/sec)", "(deg/sec)", "(deg/sec)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldUnitCaption(c.field, U::Default), c.deflt) << c.field;
        EXPECT_EQ(FieldUnitCaption(c.field, U::Original), c.original) << c.field;
        EXPECT_EQ(FieldUnitCaption(c.field, U::Metric), c.metric) << c.field;
    }
    EXPECT_EQ(UnitSystemOfWord(u"metric"), U::Metric);
    EXPECT_EQ(UnitSystemOfWord(u"ORIGINAL"), U::Original);
    // A longer word that begins with DEFAULT is accepted as well. An unknown word gives no value,
    // so a caller can keep the units it had.
    EXPECT_EQ(UnitSystemOfWord(u"DEFAULTS"), U::Default);
    EXPECT_FALSE(UnitSystemOfWord(u"SI").has_value());
    EXPECT_EQ(UnitSystemWord(U::Metric), "METRIC");
    EXPECT_EQ(UnitSystemCaption(U::Original), "Original");
}

TEST(CardFieldsTest, NamesAndIndicesAgree) {
    for (int i = FirstField; i <= LastField; ++i) {
        const CardFieldInfo& f = CardField(i);
        EXPECT_EQ(f.index, i);
        // Entries without a name are skipped, since there is nothing to look them up by.
        if (!f.name.isEmpty()) {
            EXPECT_EQ(FieldIndexOf(f.name), i) << f.name.toStdString();
        }
    }
    EXPECT_EQ(FieldIndexOf(u"TO"), field::TO);
    EXPECT_EQ(FieldIndexOf(u"CSTF2(8)"), 54);
    EXPECT_EQ(FieldIndexOf(u"AKSP2"), 164);
    // 0 means that no field was found. It is no field's index, and CardField answers 0 and 174
    // with an entry that has no name or index 0 instead of failing.
    EXPECT_EQ(FieldIndexOf(u"nothing"), 0);
    EXPECT_TRUE(CardField(114).name.isEmpty());
    EXPECT_TRUE(CardField(0).name.isEmpty());
    EXPECT_EQ(CardField(174).index, 0);
    EXPECT_EQ(CardField(field::Ydual1).card, 24);
    EXPECT_EQ(CardField(155).card, 24);
    const SmacCase c = NewSmacCase();
    // shown() finds a value by its field name; a new case already holds these starting values.
    EXPECT_DOUBLE_EQ(c.shown(u"C1(1)"), 0.0017547);
    EXPECT_DOUBLE_EQ(c.shown(u"PSIBI(4)"), 350);
}

}  // namespace
}  // namespace molvane::smac
