/*
 * Pins the numbers and text behind a collision transfer deck whose data lines are fixed-column
 * cards, so a shifted column or a changed rounding fails here. The tests climb from one
 * eight-character field, through the force direction factor, the damage centroid and the
 * stiffness, to vehicle cards and finally all 27 lines. Expected values are mostly worked out by
 * hand from small round inputs. Only the flat damage fixture is shared, and each test changes its
 * own copy, so order does not matter.
 */
#include "momentum/linear/collision_deck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/card_deck.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::lm {
namespace {

// A field is eight characters, padded on the right. A number too long for that gives up decimals
// first: 1234567.891 keeps its point and nothing after it. A value that shortens to zero must lose
// its minus sign, as -0.004 does.
TEST(CollisionDeckTest, CardFieldsAtTwoDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0.0     "},           {5, "5.0     "},       {0.1, ".1      "},
                 {37.5, "37.5    "},        {123456, "123456.0"},  {1234567, "1234567."},
                 {1234567.891, "1234567."}, {-12.345, "-12.34  "}, {-0.004, "0.0     "}};
    for (const auto& c : cases) EXPECT_EQ(FormatCardField(c.value), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(FormatCardField(19679.54, 1), "19679.5 ");
}

TEST(CollisionDeckTest, ForceDirectionFactorByUnitTwosDamagedSide) {
    EXPECT_DOUBLE_EQ(ForceDirectionFactor(90, SurfaceFront), 1);
    EXPECT_DOUBLE_EQ(ForceDirectionFactor(90, SurfaceRear), 2);
    // 1 + tan²(30°) = 1 + 1/3 = 4/3.
    EXPECT_NEAR(ForceDirectionFactor(60, SurfaceFront), 4.0 / 3, 1e-12);  // 30 degrees off
    EXPECT_NEAR(ForceDirectionFactor(210, SurfaceRear), 4.0 / 3, 1e-12);  // brought into 0..90
    EXPECT_DOUBLE_EQ(ForceDirectionFactor(45, SurfaceNone), 1);
    // Values no solve should give still end at once.
    EXPECT_DOUBLE_EQ(ForceDirectionFactor(1e300, SurfaceRear), ForceDirectionFactor(1e300, SurfaceRear));
    // NaN equals nothing, so this fails if the NaN passes through to the result.
    EXPECT_DOUBLE_EQ(ForceDirectionFactor(std::nan(""), SurfaceLeft), 1);
}

// A 40 by 10 rectangle of crush, easy to check by hand. Depths are filled from index 1, which the
// five measuring points rely on.
CrushVehicleData FlatFrontDamage() {
    CrushVehicleData v;
    for (int k = 1; k <= 5; ++k) v.crush.depths[size_t(k)] = 10;
    v.crush.equidistant = true;
    v.damageWidth = 40;
    v.damageOffset = 0;
    v.surface = SurfaceFront;
    v.cgToFront = 100;
    v.vehicleLength = 190;
    v.vehicleWidth = 70;
    return v;
}

// The rectangle gives area 40 * 10 = 400 with its centroid halfway across (20) and halfway deep
// (5). Offsets from the centre of gravity are divided by 12, from inches to feet.
TEST(CollisionDeckTest, CentroidOfDamageAndItsOffsetFromTheCentreOfGravity) {
    CrushVehicleData v = FlatFrontDamage();
    UnitDamage d = DamageOf(v);
    EXPECT_EQ(d.pointCount, 5);
    EXPECT_NEAR(d.area, 400, 1e-9);
    EXPECT_NEAR(d.across, 20, 1e-9);
    EXPECT_NEAR(d.depth, 5, 1e-9);
    EXPECT_NEAR(d.averageCrush, 10, 1e-9);
    EXPECT_NEAR(d.lateral, 0, 1e-9);  // centred on the car
    EXPECT_NEAR(d.longitudinal, 95.0 / 12, 1e-9);
    // The rear end lies 100 - 190 = -90 from the centre of gravity; the centroid is 5 inside it,
    // so -85 / 12.
    v.surface = SurfaceRear;
    EXPECT_NEAR(DamageOf(v).longitudinal, (100 - 190 + 5) / 12.0, 1e-9);
    v.surface = SurfaceLeft;
    // For a side, half the vehicle width (35) takes the place of the distance to the front.
    EXPECT_NEAR(DamageOf(v).lateral, (35 - 5) / 12.0, 1e-9);
    // No measuring point: no area, the centroid stays at the centre of gravity's side.
    CrushVehicleData none;
    none.damageWidth = 40;
    none.surface = SurfaceFront;
    d = DamageOf(none);
    EXPECT_EQ(d.pointCount, 0);
    EXPECT_EQ(d.area, 0);
    // The average must be a plain 0, not the NaN of 0 / 0.
    EXPECT_EQ(d.averageCrush, 0);
}

TEST(CollisionDeckTest, StiffnessFromTheDissipatedEnergy) {
    const std::array<double, 2> w{3000, 4000}, crush{10, 8}, dw{40, 50};
    const auto kv = StiffnessKv(w, crush, dw, 60, 10, 1, 32.2);
    // Each unit takes the whole dissipated energy as its own crush speed.
    const double m1 = 3000 / 32.2, m2 = 4000 / 32.2;
    // Energy lost between closing at 60 and separating at 10: about 93168 ft*lbf for these
    // weights.
    const double e = 0.5 * m1 * m2 / (m1 + m2) * (3600 - 100);
    const double v1 = std::sqrt(e * 2 / m1);
    // v1 is sqrt(2000), about 44.7 ft/s, which gives a Kv near 559. 386.4 is 32.2 * 12, gravity in
    // inches.
    EXPECT_NEAR(kv[0], std::pow(v1 * 12 / 10, 2) * 3000 / (386.4 * 40), 1e-9);
    EXPECT_GT(kv[1], 0);
    // Separating as fast as closing, or faster, leaves zero or negative energy; both units must
    // then get 0 rather than the root of a negative number.
    for (auto [closing, separation] : {std::pair{30.0, 30.0}, {20.0, 30.0}}) {
        const auto none = StiffnessKv(w, crush, dw, closing, separation, 1, 32.2);
        EXPECT_EQ(none[0], 0);
        EXPECT_EQ(none[1], 0);
    }
    EXPECT_EQ(StiffnessKv({0, 4000}, crush, dw, 60, 10, 1, 32.2)[1], 0);  // no weight: no mass to share
    // Crush is a divisor, so zero crush has to be caught.
    EXPECT_EQ(StiffnessKv(w, {0, 8}, dw, 60, 10, 1, 32.2)[0], 0);
}

TEST(CollisionDeckTest, VehicleCards) {
    CrushVehicleData v = FlatFrontDamage();
    v.wheelbase = 110;
    v.cgToFrontAxle = 45;
    v.frontTrack = 60;
    v.rearTrack = 62;
    const QString card = VehicleCard(v, 3456.789, 32.2);
    // One column short of a full card: the deck adds the card number "4" in column 80.
    ASSERT_EQ(card.size(), 79);
    EXPECT_EQ(card.mid(0, 8), "45.0    ");
    // Derived fields: 110 - 45 = 65 to the rear axle, (60 + 62) / 2 = 61 for the track, and
    // further on 100 - 190 = -90 and 70 / 2 = 35.
    EXPECT_EQ(card.mid(8, 8), "65.0    ");
    EXPECT_EQ(card.mid(16, 8), "61.0    ");
    // Cut, not rounded: 3456.789 would round to 3456.79.
    EXPECT_EQ(card.mid(32, 8), "3456.78 ");
    EXPECT_EQ(card.mid(48, 8), "100.0   ");
    EXPECT_EQ(card.mid(56, 8), "-90.0   ");
    EXPECT_EQ(card.mid(64, 8), "35.0    ");
    const QString fallback = DefaultVehicleCard(2, 3456.78);
    // Unlike the measured card, this one already carries its number "5", so the deck takes it
    // unchanged.
    ASSERT_EQ(fallback.size(), 80);
    EXPECT_EQ(fallback.mid(32, 8), "3456.78 ");
    EXPECT_TRUE(fallback.startsWith("55.0    55.0    65.0    29519.2 "));
    EXPECT_TRUE(fallback.endsWith("5"));
}

TEST(CollisionDeckTest, DeckLines) {
    DeckInput in;
    // A fixed time keeps the subtitle line predictable; day and month differ to show that the
    // month comes first.
    in.written = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    in.userName = QStringLiteral("tester");
    in.units[0] = {-10.5, 20, 0, 30, QString(79, QLatin1Char('a')), 150.25};
    in.units[1] = {1, 2, 270, 25, DefaultVehicleCard(2, 4000), 98.6};
    const QStringList l = CollisionDeckLines(in);
    ASSERT_EQ(l.size(), 27);
    EXPECT_EQ(l[0], QString(80, QLatin1Char('*')));
    EXPECT_EQ(l[1], "*LM Transfer Cardset File (Do not change any cards in this header section)");
    EXPECT_EQ(l[2], "*" + QString(79, QLatin1Char('-')));
    EXPECT_EQ(l[3], "*TITLE=LM Transfer:");
    EXPECT_EQ(l[4], "*SUBTITLE=360 LM Transfer:  05:06:07  03-04-2026");
    EXPECT_EQ(l[4].mid(10, 15), "360 LM Transfer");
    EXPECT_EQ(l[5], "*VERSION=smacMO 2010v4");
    EXPECT_EQ(l[6], "*USER=tester");
    EXPECT_EQ(l[7].mid(8, 7), "DEFAULT");
    EXPECT_EQ(l[8], "*OUNITS=DEFAULT");
    EXPECT_EQ(l[9], l[0]);
    EXPECT_EQ(l[10], "0.0     4.0     0.001   0.001   0.001   0.01    0.0     2.0     2.0            1");
    // The fourth input, 30, lands in the fifth field, after a constant 0.0.
    EXPECT_EQ(l[11], QStringLiteral("-10.5   20.0    0.0     0.0     30.0    0.0").leftJustified(79) + "2");
    EXPECT_EQ(l[12].left(24), "1.0     2.0     270.0   ");
    EXPECT_EQ(l[13], QString(79, QLatin1Char('a')) + "4");
    EXPECT_EQ(l[14], DefaultVehicleCard(2, 4000));
    EXPECT_EQ(l[15], "-125    -125    -125    -125                                                   6");
    EXPECT_EQ(l[16], "-125    -125    -125    -125                                                   7");
    EXPECT_EQ(l[17], "0.5     0.5     1.0     -1.0            0.0                                    8");
    EXPECT_EQ(l[18], "0.5     0.5     1.0     -1.0            0.0                                    9");
    EXPECT_EQ(l[19], "0.5     0.5     1.0     -1.0            0.0                                   10");
    // Cards 10 and 11 take two lines each, so the closing number does not count lines.
    EXPECT_EQ(l[20], ".5      0.0     0.0     0.0     0.0                                        1  10");
    EXPECT_EQ(l[21], "0.5     0.5     1.0     -1.0            0.0                                   11");
    EXPECT_EQ(l[22], ".5      0.0     0.0     0.0     0.0                                        1  11");
    EXPECT_EQ(l[23], "-50.0   0.0     50.0    0.0     0.7     0.7     0.0     0.0     -1.0          12");
    EXPECT_EQ(l[24],
              QStringLiteral("1.0     .1      7.5     5.0     150.25  98.6    6.0     0.0").leftJustified(78) + "13");
    // The second and third fields fill all eight columns and so run together without a space.
    EXPECT_EQ(l[25], "0.04606 1.7547-31.6711-5                                                      14");
    EXPECT_EQ(l[26], "0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0         9999");
    // From here on position carries the meaning, so each card must be exactly 80 wide; the
    // asterisk lines before them vary in length.
    for (int i = 10; i < 27; ++i) EXPECT_EQ(l[i].size(), 80) << i;
}

}  // namespace
}  // namespace molvane::lm
