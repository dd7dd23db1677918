/*
 * Feeds ConvertCase values to Convert and compares the texts, shown flags, captions and refusals
 * in the ConvertResult that comes back. A case names a category, the unit the typed number is in
 * and the typed numbers; the result holds one text for each unit, indexed from 1. Numbers are cut
 * to four decimals, not rounded, and a blank input is kept apart from a typed 0. Where one
 * conversion follows another, the memory of the earlier result can go into the next call.
 */
#include "calculators/conversions/conversions_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/number_format.h"

namespace molvane::conv {
namespace {

const NumberFormat Four{4};

ConvertCase One(int category, int unit, double v) {
    ConvertCase c;
    c.category = category;
    c.knownUnit = unit;
    c.value = v;
    return c;
}

// The output texts without their six blanks, as far as they are on show.
std::vector<QString> Shown(const ConvertResult& r) {
    // The seventh column holds the sign and stays when the six blanks go, so 88 comes out as "
    // 88". Hidden and empty outputs are skipped, so a position in the list matches a unit number
    // only while the earlier units are on show.
    std::vector<QString> out;
    for (int i = 1; i <= MaxUnits; ++i)
        if (r.outputShown[size_t(i)] && !r.outputs[size_t(i)].isEmpty())
            out.push_back(r.outputs[size_t(i)].startsWith(QStringLiteral("      ")) ? r.outputs[size_t(i)].mid(6)
                                                                                    : r.outputs[size_t(i)]);
    return out;
}

TEST(ConversionsModel, OneValueCategoriesShowEveryUnitCutToTheDecimals) {
    // The second field is the unit the value is in. An angle of 30 degrees gives .5235 radians,
    // sine .5, cosine .866, tangent .5773 and grade 57.735; the cosine 0.86602 is cut to .8660 and
    // loses its trailing zero.
    const struct {
        int category, unit;
        double v;
        std::vector<QString> expected;
    } cases[] = {
        {Speed, 4, 60, {" 1056", " 88", " 29.3333", " 60", " 26822.4", " 2682.24", " 26.8224", " 96.5606", " 52.1385"}},
        {Distance, 4, 1, {" 63360", " 5280", " 1760", " 1", " 1609344", " 160934.4", " 1609.344", " 1.6093", " .8689"}},
        {Angular, 1, 30, {" 30", " .5235", " .5", " .866", " .5773", " 57.735"}},
        {Acceleration, 1, 0.7, {" .7", " 22.54", " 15.3681", " 6.867", " 24.7212"}},
        {Weight, 2, 100, {" 220.4585", " 100"}},
        {Energy, 2, 1000, {" 737.5621", " 1000"}},
        // A typed 0 is a value: 0 in every unit.
        {Speed, 4, 0, std::vector<QString>(9, QStringLiteral(" 0"))},
        {Weight, 1, 0, {" 0", " 0"}},
        {Energy, 2, 0, {" 0", " 0"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.category << "/" << t.unit << " " << t.v);
        EXPECT_EQ(Shown(Convert(One(t.category, t.unit, t.v), {}, Four)), t.expected);
    }
    // Nothing typed converts nothing.
    for (int category : {Speed, Distance, Acceleration, Weight, Energy}) {
        // One() stores a typed 0, so the value has to be replaced by an empty Quantity to stand
        // for nothing typed.
        ConvertCase blank = One(category, 1, 0);
        blank.value = Quantity();
        EXPECT_TRUE(Shown(Convert(blank, {}, Four)).empty()) << category;
    }
}

TEST(ConversionsModel, AnglesFromSinesGradesAndRiseOverRun) {
    const auto degrees = [](int unit, double v) {
        const ConvertResult r = Convert(One(Angular, unit, v), {}, Four);
        return r.outputs[1].mid(6);
    };
    // The inverse sine answers from -90 to 90 and the inverse cosine from 0 to 180, so -0.5 gives
    // -30 as a sine but 120 as a cosine.
    EXPECT_EQ(degrees(3, 1), " 90");
    EXPECT_EQ(degrees(4, -1), " 180");
    EXPECT_EQ(degrees(3, -0.5), "-30");
    EXPECT_EQ(degrees(4, -0.5), " 120");
    EXPECT_EQ(degrees(6, 10), " 5.7105");
    // At a right angle the tangent is that of the double nearest it, in exponent form.
    EXPECT_TRUE(Convert(One(Angular, 1, 90), {}, Four).outputs[5].contains(u'E'));

    const ConvertResult beyond = Convert(One(Angular, 3, 1.5), {}, Four);
    EXPECT_TRUE(beyond.valueRefused);
    EXPECT_TRUE(Shown(beyond).empty());

    ConvertCase rr = One(Angular, RiseRun, 0);
    rr.value = Quantity();
    rr.first = 1;
    rr.second = 0;
    // A run of 0 cannot be divided by: the output frame goes, but the pair stays on show so that
    // it can be changed.
    const ConvertResult flat = Convert(rr, {}, Four);
    EXPECT_FALSE(flat.outputFrameShown);
    EXPECT_TRUE(flat.pairShown);
    EXPECT_FALSE(flat.valueShown);
    EXPECT_EQ(flat.firstCaption, "Rise");
    rr.second = 2;
    // The memory from the run of 0 goes in here, to prove that a hidden frame comes back with a
    // usable run.
    const ConvertResult r = Convert(rr, flat.memory, Four);
    EXPECT_TRUE(r.outputFrameShown);
    EXPECT_EQ(r.outputs[1], "       26.565");
    EXPECT_EQ(r.outputs[7], "       1   :   2");
    EXPECT_TRUE(r.outputShown[7]);
    EXPECT_FALSE(r.outputShown[8]);
}

TEST(ConversionsModel, RectangularAndPolarAgreeBothWays) {
    const struct {
        // For Rectangular a and b are the horizontal and vertical parts, for Polar the angle and
        // the radius. Angles run round the full circle: -3 and -4 give 180 + 53.1301 = 233.1301
        // degrees, not the 53.1301 of the quotient alone.
        int unit;
        double a, b;
        QString rect, polar;
    } cases[] = {
        {Rectangular, 3, 4, "       3   :   4", "       53.1301   :   5"},
        {Rectangular, -3, 4, "      -3   :   4", "       126.8698   :   5"},
        {Rectangular, -3, -4, "      -3   :  -4", "       233.1301   :   5"},
        {Rectangular, 0, -2, "       0   :  -2", "       270   :   2"},
        {Rectangular, 0, 0, "       0   :   0", "       270   :   0"},
        {Polar, 30, 10, "       8.6602   :   5", "       30   :   10"},
        {Polar, 126.86989764584402, 5, "      -3   :   4", "       126.8698   :   5"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.unit << " " << t.a << " " << t.b);
        ConvertCase c;
        c.category = Coordinate;
        c.knownUnit = t.unit;
        c.first = t.a;
        c.second = t.b;
        const ConvertResult r = Convert(c, {}, Four);
        // The second polar row takes the angle in full digits: the shown 126.8698 is a little
        // short, and its horizontal part would be cut to -2.9999 instead of -3.
        EXPECT_EQ(r.outputs[1], t.rect);
        EXPECT_EQ(r.outputs[2], t.polar);
    }
    ConvertCase half;
    half.category = Coordinate;
    half.knownUnit = Rectangular;
    half.first = 3;
    const ConvertResult r = Convert(half, {}, Four);
    EXPECT_TRUE(r.outputs[1].isEmpty());
    EXPECT_EQ(r.firstCaption, "Horizontal");
}

TEST(ConversionsModel, FractionsAndSixtyFourths) {
    ConvertCase c = One(Fraction, 1, 1);
    // 1 + 3 / 8 is 1.375 inches; in feet that is 1.375 / 12 = .11458, cut to .1145.
    c.numerator = 3;
    c.denominator = 8;
    ConvertResult r = Convert(c, {}, Four);
    EXPECT_TRUE(r.fractionShown);
    EXPECT_EQ(r.prompt, "Enter Whole Numbers Plus ----->");
    EXPECT_EQ(Shown(r), std::vector<QString>{" 1.375"});
    c.knownUnit = 2;
    EXPECT_EQ(Shown(Convert(c, {}, Four)), std::vector<QString>{" .1145"});
    c.denominator = 0;
    EXPECT_TRUE(Shown(Convert(c, {}, Four)).empty());
    // A fraction typed as 0 is a length of 0; a denominator alone converts nothing.
    c.value = 0;
    c.numerator = 0;
    c.denominator = 8;
    EXPECT_EQ(Shown(Convert(c, {}, Four)), std::vector<QString>{" 0"});
    c.value = c.numerator = Quantity();
    EXPECT_TRUE(Shown(Convert(c, {}, Four)).empty());

    // 2.3 inches leave .3 * 64 = 19.2, so 19 / 64 with a trailing + for the part left over. 0.1
    // foot is 1.2 inches and .2 * 64 = 12.8, which gives 12 / 64, reduced to 3 / 16 +. An exact 1
    // / 2 has no +.
    const struct {
        int unit;
        double v;
        QString text;
        bool refused;
    } cases[] = {
        {TenthsOfInch, 2.3, " 2 + 19 / 64 +  Inches", false},
        {TenthsOfInch, 0.5, " 1 / 2  Inches", false},
        {TenthsOfInch, 2, " 2  Inches", false},
        {TenthsOfInch, 0, " 0  Inches", false},
        {HundredthsOfFoot, 0, " 0  Inches", false},
        // Below 0 the length keeps its sign: the whole inches and 64ths of its size.
        {TenthsOfInch, -2.3, "-2 + 19 / 64 +  Inches", false},
        {TenthsOfInch, -0.5, "-1 / 2  Inches", false},
        {TenthsOfInch, -2, "-2  Inches", false},
        {HundredthsOfFoot, -1.25, "-15  Inches", false},
        {TenthsOfInch, 2.35, "", true},
        {HundredthsOfFoot, 1.25, " 15  Inches", false},
        {HundredthsOfFoot, 0.1, " 1 + 3 / 16 +  Inches", false},
        // 0.29 * 100 falls a hair below 29 in double precision.
        {HundredthsOfFoot, 0.29, " 3 + 15 / 32 +  Inches", false},
        {HundredthsOfFoot, 0.295, "", true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.unit << " " << t.v);
        const ConvertResult f = Convert(One(Fraction, t.unit, t.v), {}, Four);
        EXPECT_FALSE(f.fractionShown);
        EXPECT_EQ(f.valueRefused, t.refused);
        EXPECT_EQ(f.outputs[size_t(t.unit)], t.text);
        // A refused value hides its own row as well; the loop below checks that the other rows are
        // hidden either way.
        EXPECT_EQ(f.outputShown[size_t(t.unit)], !t.refused);
        for (int i = 1; i <= MaxUnits; ++i) {
            if (i != t.unit) {
                EXPECT_FALSE(f.outputShown[size_t(i)]);
            }
        }
    }
}

TEST(ConversionsModel, NoUnitChosenOrAnOverflowShowsNothing) {
    EXPECT_TRUE(Shown(Convert(One(Speed, 0, 60), {}, Four)).empty());
    EXPECT_TRUE(Shown(Convert(One(Weight, 9, 60), {}, Four)).empty());  // a unit kept from another category
    // One unit that overflows blanks the whole result: 1e308 kilometers fit a double, but the same
    // length in millimeters does not.
    EXPECT_TRUE(Shown(Convert(One(Distance, 8, 1e308), {}, Four)).empty());
    EXPECT_TRUE(Shown(Convert(One(Speed, 5, -1e308), {}, Four)).empty());
    EXPECT_TRUE(Shown(Convert(One(Energy, 1, 1.7e308), {}, Four)).empty());
    ConvertCase c;
    c.category = Coordinate;
    c.knownUnit = Rectangular;
    c.first = 1e200;
    c.second = 1e200;
    EXPECT_TRUE(Shown(Convert(c, {}, Four)).empty());
    EXPECT_EQ(CategoryCaption(Fraction), "      Distance (Fr<>Dec)");
    EXPECT_EQ(UnitCaption(Speed, 9), "      Nautical Miles per Hour");
    EXPECT_TRUE(UnitCaption(Angular, 8).isEmpty());
}

}  // namespace
}  // namespace molvane::conv
