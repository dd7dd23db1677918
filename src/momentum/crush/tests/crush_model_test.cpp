/*
 * Checks the crush calculations and their display texts against closed forms, hand-worked figures
 * and conservation laws, with no window involved. Most cases start from two equal cars, change the
 * few fields under test, pass the input to ComputeCrash3 and then give result and input together
 * to FormatCrash3, which also needs the settings for units. Results that can't be formed are
 * expected as empty optionals or empty texts, so absence is tested apart from zero. Vehicles and
 * crush depths are counted from 1. The tests share only constants and input builders, so they can
 * run in any order.
 */
#include "momentum/crush/crush_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::crush {
namespace {

// Shared by the tests as the unit settings; a test that needs other units changes a copy, so this
// one stays imperial throughout.
const Settings Imperial = Settings::imperialDefaults();
// Gravity in ft/s^2, handed to the model as an input. Expected masses are weight / G, so 3000 lb
// gives about 93.17; the staged-test stiffness works in inches and takes G * 12.
constexpr double G = 32.2;

// Gives four decimals, and the expected texts are cut off rather than rounded: 2430.98667 reads
// "2430.9866". A new expected value has to be shortened the same way.
QString Cut(double v) { return FormatDecimals(v, NumberFormat{4}); }
double Rad(double degrees) { return degrees * M_PI / 180; }

// A car with front damage of uniform depth 10 over 60 in, centred on the car: the
// centroid lies on the centreline, so with a PDOF of 0 the moment arm is 0.
CrushVehicleData Car(double weight = 3000) {
    // The rear CG distance and the yaw radius are left unset on purpose. The model then has to
    // derive them, the distance as 159.8 - 76 = 83.8, which the gyration check in the head-on test
    // relies on.
    CrushVehicleData v;
    v.stiffnessA = 300;
    v.stiffnessB = 50;
    v.surface = SurfaceFront;
    v.weight = weight;
    v.cgToFront = 76;
    v.vehicleLength = 159.8;
    v.vehicleWidth = 60.8;
    v.damageWidth = 60;
    v.crush.depths[1] = 10;
    v.crush.depths[2] = 10;
    return v;
}

// Both cars have PDOF 0 and no COLM angles, so a test that wants the COLM branch must fill
// colmAngles itself.
Crash3Input TwoCars() {
    Crash3Input in;
    in.vehicles[1] = Car();
    in.vehicles[2] = Car();
    in.gravity = G;
    return in;
}

// ---- Vehicle data ----------------------------------------------------------------------

TEST(CrushModelTest, TestStiffnessAndItsGate) {
    // The fields in order are test speed, Bo, average crush, weight and damage width. Speeds are
    // in ft/s and lengths in inches, hence 88.0 / 12 for a Bo of 88 in/s.
    const CrushTestData test{44, 88.0 / 12, 20, 3000, 60};
    ASSERT_TRUE(test.complete());
    const TestStiffness t = ComputeTestStiffness(test, G);
    ASSERT_TRUE(t.computed());
    // b0 is Bo in in/s. b1 is the speed gained per inch of crush: (44 * 12 - 88) / 20 = 22.
    EXPECT_DOUBLE_EQ(t.b0, 88);
    EXPECT_DOUBLE_EQ(t.b1, 22);
    // With m = 3000 / (32.2 * 12) = 7.76398, A = m * b0 * b1 / 60 = 250.51759, B = m * b1^2 / 60 =
    // 62.62939 and G = A^2 / (2 * B) = 501.03519.
    EXPECT_EQ(Cut(t.a), QStringLiteral("250.5175"));
    EXPECT_EQ(Cut(t.b), QStringLiteral("62.6293"));
    EXPECT_EQ(Cut(t.g), QStringLiteral("501.0351"));

    // Any blank, zero or negative test value: nothing is formed ("OK" stays disabled).
    for (double CrushTestData::*field : {&CrushTestData::speed, &CrushTestData::bo, &CrushTestData::averageCrush,
                                         &CrushTestData::weight, &CrushTestData::damageWidth}) {
        for (double bad : {BlankMarker, 0.0, -5.0}) {
            // A fresh copy for each bad value keeps the other four fields good, so a refusal can
            // only come from the field under test.
            CrushTestData t2 = test;
            t2.*field = bad;
            EXPECT_FALSE(t2.complete());
            EXPECT_EQ(ComputeTestStiffness(t2, G).status, TestStiffnessStatus::MissingTestData);
        }
    }
    // A test speed equal to Bo gives B of 0: no stiffness either.
    CrushTestData same = test;
    // The data still count as complete here, but b1 = 0 makes B = 0 and G = A^2 / (2 * B) can't be
    // formed. That is why the status differs from the one for missing data.
    same.speed = same.bo;
    EXPECT_EQ(ComputeTestStiffness(same, G).status, TestStiffnessStatus::NotFormed);
}

TEST(CrushModelTest, CategoryDefaultsBySurfaceAndTheLengthRule) {
    struct Case {
        int category, surface;
        double a, b, weight;
    };
    // SurfaceNone takes the front figures. Categories 7 and 9 show that a zero in the table is
    // written to the vehicle as it stands, whether it is a stiffness or a weight.
    for (const Case& c : {Case{1, SurfaceFront, 302, 47, 2208}, Case{1, SurfaceNone, 302, 47, 2208},
                          Case{1, SurfaceRear, 366, 38, 2208}, Case{1, SurfaceLeft, 77, 37, 2208},
                          Case{7, SurfaceRight, 0, 0, 4300}, Case{9, SurfaceFront, 373, 38, 0}}) {
        SCOPED_TRACE(c.category * 10 + c.surface);
        CrushVehicleData v;
        v.category = c.category;
        v.surface = c.surface;
        // Set beforehand so the check below proves that applying a category clears an earlier
        // multiplier choice.
        v.energyMultiplier = 2;
        EXPECT_TRUE(ApplyCategoryDefaults(v));
        EXPECT_EQ(v.stiffnessA, c.a);
        EXPECT_EQ(v.stiffnessB, c.b);
        EXPECT_EQ(v.weight, c.weight);
        EXPECT_EQ(v.energyMultiplier, 0);
    }
    CrushVehicleData v;
    v.category = 1;
    ApplyCategoryDefaults(v);
    CompleteLength(v);  // no length: from the two CG distances
    EXPECT_DOUBLE_EQ(v.vehicleLength, 159.8);
    v.vehicleLength = 160;
    CompleteLength(v);  // a length entered: the rear distance follows it
    EXPECT_DOUBLE_EQ(v.cgToRear, 84);
    // Distances near the largest number (an imported file's) whose difference or sum
    // overflows leave the distance they would form unset, never infinite.
    CrushVehicleData huge;
    // The difference 1e308 - (-1e308) would be 2e308, above the largest double of about 1.8e308.
    // The sum of the two distances further down overflows in the same way.
    huge.vehicleLength = 1e308;
    huge.cgToFront = -1e308;
    CompleteLength(huge);
    EXPECT_EQ(huge.cgToRear, 0);
    huge.vehicleLength = 0;
    huge.cgToRear = 1e308;
    huge.cgToFront = 1e308;
    CompleteLength(huge);
    EXPECT_EQ(huge.vehicleLength, 0);

    // The same vehicle is reused, so these checks also show that a later category overwrites what
    // category 1 left.
    v.category = 10;
    ApplyCategoryDefaults(v);
    EXPECT_EQ(v.damageWidth, 78);
    v.category = 11;
    ApplyCategoryDefaults(v);
    EXPECT_EQ(v.tireWidthRear, 0.0000001);

    // Outside 1..11: only the multiplier is cleared.
    CrushVehicleData bad;
    bad.category = 12;
    bad.weight = 1234;
    bad.energyMultiplier = 2;
    EXPECT_FALSE(ApplyCategoryDefaults(bad));
    EXPECT_EQ(bad.weight, 1234);
    EXPECT_EQ(bad.energyMultiplier, 0);
}

TEST(CrushModelTest, InterceptAngleAndPdofLimit) {
    struct Case {
        int surface;
        double pdof;
        double intercept;
        bool beyond;
        double caution;  // shown intercept angle when beyond
        const char* multiplier;
    };
    // The intercept angle is the PDOF measured from the struck side: front as it is, rear 180
    // degrees off, right PDOF - 90, left PDOF + 90. So rear -150 gives 30 and right 30 gives -60.
    // The limit of 45 is itself allowed; 45.5 is beyond it. The multiplier is 1 + tan^2 of the
    // angle: 4 at 60 and 8.5486 at 70.
    const Case cases[] = {
        {SurfaceFront, 45, 45, false, 0, ""},          {SurfaceFront, 45.5, 45.5, true, 45.5, "2.0355"},
        {SurfaceFront, -60, -60, true, -60, "4.0000"}, {SurfaceRear, -150, 30, false, 0, ""},
        {SurfaceRear, -170, 10, false, 0, ""},         {SurfaceRear, 170, -10, false, 0, ""},
        {SurfaceRear, 120, -60, true, 60, "4.0000"},   {SurfaceRight, 45, -45, false, 0, ""},
        {SurfaceRight, 135, 45, false, 0, ""},         {SurfaceRight, 30, -60, true, 60, "4.0000"},
        {SurfaceLeft, -45, 45, false, 0, ""},          {SurfaceLeft, -20, 70, true, 70, "8.5486"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface << " / " << c.pdof);
        EXPECT_DOUBLE_EQ(DeriveInterceptAngle(c.surface, c.pdof, 0, 1).angle, c.intercept);
        const PdofLimit limit = CheckPdofLimit(c.surface, c.pdof, 0, 0);
        EXPECT_EQ(limit.beyondLimit, c.beyond);
        EXPECT_EQ(limit.showCaution, c.beyond);
        if (c.beyond) {
            // The caution angle isn't simply the intercept angle: front keeps its sign, -60, while
            // rear 120 has an intercept of -60 and shows 60.
            EXPECT_DOUBLE_EQ(limit.cautionInterceptAngle, c.caution);
            EXPECT_EQ(Cut(limit.computedMultiplier), QString::fromLatin1(c.multiplier));
            // A multiplier already chosen keeps the panel closed.
            EXPECT_FALSE(CheckPdofLimit(c.surface, c.pdof, 2, 0).showCaution);
        }
    }
    // No surface: the previous angle and sign stay, and no panel ever opens.
    const InterceptAngle none = DeriveInterceptAngle(SurfaceNone, 100, 12, -1);
    EXPECT_EQ(none.angle, 12);
    EXPECT_EQ(none.sideSign, -1);
    EXPECT_FALSE(CheckPdofLimit(SurfaceNone, 100, 0, 0).showCaution);

    const PdofCautionTexts t = PdofCautionMessage(-60, CheckPdofLimit(SurfaceFront, -60, 0, 0), Imperial);
    // The missing space after "of" is expected: the minus sign stands directly against the word
    // before it.
    EXPECT_EQ(t.angleLine, QStringLiteral("A PDOF of-60 results in an INTERCEPT angle of-60 Degrees"));
    EXPECT_EQ(t.multiplierLine, QStringLiteral("The COMPUTED multiplier is 4.0000"));

    EXPECT_EQ(MultiplierForChoice(MultiplierChoice::UseTwo, 60), 2);
    EXPECT_NEAR(MultiplierForChoice(MultiplierChoice::UseComputed, 60), 4, 1e-12);
    // Zero means that no multiplier is chosen, so CheckPdofLimit can show the caution again for
    // the next PDOF.
    EXPECT_EQ(MultiplierForChoice(MultiplierChoice::ReenterPdof, 60), 0);
}

// ---- CRASH3 -------------------------------------------------------------------------------

TEST(CrushModelTest, NoStiffnessForTheShownVehicleGivesTheNote) {
    Crash3Input in = TwoCars();
    in.vehicles[2].stiffnessB = 0;
    // The vehicle without stiffness must be the shown one, since the status tested here concerns
    // the current vehicle.
    in.currentVehicle = 2;
    const Crash3Result r = ComputeCrash3(in);
    EXPECT_EQ(r.status, Crash3Status::NoStiffness);
    const Crash3Texts t = FormatCrash3(r, in, Imperial);
    EXPECT_TRUE(t.note);
    // With no value for G the cell shows its formula instead of staying blank, while the delta-V
    // texts are empty.
    EXPECT_EQ(t.stiffnessG, QStringLiteral(" A^2 / (2 * B)"));
    EXPECT_TRUE(t.deltaV[1].isEmpty());
}

TEST(CrushModelTest, EqualCarsHeadOnFollowTheClosedForms) {
    const Crash3Input in = TwoCars();
    const Crash3Result r = ComputeCrash3(in);
    ASSERT_TRUE(r.solved());
    const Crash3Vehicle& v1 = r.vehicles[1];
    // Every optional read below is asserted first, because dereferencing an empty one is undefined
    // behaviour.
    ASSERT_TRUE(v1.momentArm && v1.gamma && v1.energy && v1.deltaV && r.impulse && v1.peakForce);
    EXPECT_NEAR(*v1.momentArm, 0, 1e-12);
    EXPECT_NEAR(*v1.gamma, 1, 1e-12);
    // G = 900, centroid depth 5: per inch 900 + (300 + 250) * 10 = 6400, over 60 in / 12.
    EXPECT_NEAR(*v1.energy, 6400.0 * 60 / 12, 1e-9);
    const double m = 3000 / G;
    // Each car absorbs 32000 ft-lb, so e is 64000 and the delta-V is sqrt(64000 / 93.17), about
    // 26.2 ft/s. The general form divides by m1 * (1 + m1 / m2), which is 2 * m for equal cars.
    const double e = 2 * *v1.energy;
    EXPECT_NEAR(*v1.deltaV, std::sqrt(2 * e / (2 * m)), 1e-9);
    EXPECT_NEAR(*r.vehicles[2].deltaV, *v1.deltaV, 1e-12);
    EXPECT_NEAR(*r.impulse, m * *v1.deltaV, 1e-6);           // J = m dV
    EXPECT_NEAR(*v1.peakForce, (50 * 10 + 300) * 60, 1e-9);  // (B C + A) w
    EXPECT_TRUE(*r.forcesBalanced);
    EXPECT_NEAR(*r.maxEnergy, *r.totalEnergy, 1e-6);  // plastic, central: all of it
    // The mean force is taken as half the peak: an impulse of about 2442 lb-s over 48000 / 2 lb
    // lasts about 0.10 s.
    EXPECT_NEAR(*v1.duration, *r.impulse / (*v1.peakForce / 2), 1e-12);
    EXPECT_NEAR(*v1.angularVelocity, 0, 1e-12);
    // A PDOF of 0 pushes straight back on the front, so the whole change of speed is negative
    // along the car.
    EXPECT_NEAR(*v1.longitudinalDeltaV, -*v1.deltaV, 1e-12);

    // k^2 from the dimensions when the yaw radius is 0: (4 a b + W^2) / 12.
    EXPECT_EQ(Cut(v1.gyrationSquared), QStringLiteral("2430.9866"));
    const Crash3Texts t = FormatCrash3(r, in, Imperial);
    EXPECT_EQ(t.gyration[1], QStringLiteral(" 2430.9866  in^2"));
    EXPECT_FALSE(t.note);
    // The centroid of a 10 by 60 rectangle lies at half the depth and half the width, and its area
    // is 600.
    EXPECT_EQ(t.centroidCells[1], QStringLiteral(" 5  in (C)"));
    EXPECT_EQ(t.centroidCells[2], QStringLiteral(" 30  in (C)"));
    EXPECT_EQ(t.centroidCells[5], QStringLiteral(" 600  in^2"));
    EXPECT_EQ(t.restitution, QStringLiteral(" N/A"));  // no COLM speeds yet
    EXPECT_FALSE(t.colm);

    Settings metric = Imperial;
    metric.set(opt::Imperial, 0);
    metric.set(opt::Metric, 1);
    Crash3Input k = in;
    // A yaw radius that isn't 0 is used directly as k^2, without squaring: 2431 in^2 * 6.4516 =
    // 15683.8396 cm^2.
    k.vehicles[1].yawRadius = 2431;
    EXPECT_EQ(FormatCrash3(ComputeCrash3(k), k, metric).gyration[1], QStringLiteral(" 15683.8396  cm^2"));
}

TEST(CrushModelTest, EveryRunUsesBothVehiclesCurrentDataAndClearsWhatFails) {
    Crash3Input in = TwoCars();
    in.currentVehicle = 1;
    const Crash3Result before = ComputeCrash3(in);

    // Deeper crush of vehicle 2 while vehicle 1 is shown: its energy, centroid and the
    // delta-V of both follow at once.
    in.vehicles[2].crush.depths[1] = in.vehicles[2].crush.depths[2] = 20;
    // At depth 20 vehicle 2 absorbs (900 + (300 + 500) * 20) * 60 / 12 = 84500 ft-lb instead of
    // 32000. The energies are summed before the delta-V is formed, so vehicle 1's rises too, from
    // about 26.2 to 35.4 ft/s.
    const Crash3Result after = ComputeCrash3(in);
    EXPECT_GT(*after.vehicles[2].energy, *before.vehicles[2].energy);
    EXPECT_DOUBLE_EQ(*after.vehicles[2].profile.codX, 10);
    EXPECT_GT(*after.vehicles[1].deltaV, *before.vehicles[1].deltaV);

    // Vehicle 2 without a weight: no delta-V, no COLM speeds, nothing left from before;
    // the impulse is that of vehicle 1 alone.
    in.vehicles[2].weight = 0;
    // All three angles are given, so the absent COLM speeds can only be due to the missing
    // delta-V.
    in.colmAngles = {150.0, 20.0, 60.0};
    const Crash3Result failed = ComputeCrash3(in);
    EXPECT_TRUE(failed.solved());
    EXPECT_FALSE(failed.vehicles[1].deltaV || failed.vehicles[2].deltaV || failed.vehicles[2].mass);
    EXPECT_FALSE(failed.colm.v1 || failed.colm.closingSpeed || failed.colm.restitution);
    ASSERT_TRUE(failed.impulse);
    // No mass enters this value: vehicle 1 still has 32000 ft-lb, giving sqrt(64000), about 253.
    EXPECT_NEAR(*failed.impulse, std::sqrt(2 * *failed.vehicles[1].energy), 1e-9);
    const Crash3Texts t = FormatCrash3(failed, in, Imperial);
    EXPECT_TRUE(t.deltaV[1].isEmpty() && t.deltaV[2].isEmpty() && t.mass[2].isEmpty());
    EXPECT_TRUE(t.speedCells[1].isEmpty() && t.closingSpeed.isEmpty());
    EXPECT_FALSE(t.energy[1].isEmpty());
}

TEST(CrushModelTest, ColmSpeedsConserveMomentum) {
    Crash3Input in = TwoCars();
    in.vehicles[1].pdof = 30;
    // Unequal weights make a mix-up of the two vehicles show in the momentum sums, which equal
    // cars could hide.
    in.vehicles[2].weight = 4000;
    // These are the directions of vehicle 2 before impact and of vehicles 1 and 2 after it.
    // Vehicle 1 approaches along 0 degrees, so it has no part in the sum across.
    in.colmAngles = {120.0, 20.0, 60.0};
    const Crash3Result r = ComputeCrash3(in);
    const Crash3Colm& c = r.colm;
    ASSERT_TRUE(c.colm);
    ASSERT_TRUE(c.v1 && c.v2 && c.v3 && c.v4 && c.deltaV2 && r.vehicles[1].deltaV);
    const double dv1 = *r.vehicles[1].deltaV;
    // Both vehicles receive the same impulse, so their speed changes are in inverse ratio to their
    // weights. Weights can stand in for masses here and in the sums below because G cancels.
    EXPECT_NEAR(*c.deltaV2, dv1 * 3000 / 4000, 1e-12);
    const auto px = [](double v, double a) { return v * std::cos(Rad(a)); };
    const auto py = [](double v, double a) { return v * std::sin(Rad(a)); };
    EXPECT_NEAR(3000 * *c.v1 + 4000 * px(*c.v2, 120), 3000 * px(*c.v3, 20) + 4000 * px(*c.v4, 60), 1e-6);
    EXPECT_NEAR(4000 * py(*c.v2, 120), 3000 * py(*c.v3, 20) + 4000 * py(*c.v4, 60), 1e-6);
    EXPECT_NEAR(std::hypot(px(*c.v3, 20) - *c.v1, py(*c.v3, 20)), dv1, 1e-9);  // the change of vehicle 1
    ASSERT_TRUE(c.closingSpeed);
    EXPECT_NEAR(*c.closingSpeed, std::hypot(*c.v1 - px(*c.v2, 120), py(*c.v2, 120)), 1e-9);

    // Speeds in a unit chosen for the display only.
    const Crash3Texts fps = FormatCrash3(r, in, Imperial);
    const Crash3Texts mph = FormatCrash3(r, in, Imperial, SpeedDisplayUnit::Mph);
    EXPECT_TRUE(fps.deltaV[1].endsWith(QStringLiteral("  f/s")));
    EXPECT_TRUE(mph.deltaV[1].endsWith(QStringLiteral("  M/H")));
    EXPECT_EQ(mph.deltaV[1], FmtSpeedMph(dv1, Imperial).text);
    EXPECT_TRUE(mph.speedCells[1].endsWith(QStringLiteral("  M/H @ 0") + QChar(0xB0)));
    EXPECT_TRUE(mph.speedCells[3].endsWith(QStringLiteral(" @ 20") + QChar(0xB0)));

    // Only angle 2: the COLM branch runs with the speeds of both vehicles 0.
    in.colmAngles = {150.0, std::nullopt, std::nullopt};
    const Crash3Result only2 = ComputeCrash3(in);
    EXPECT_TRUE(only2.colm.colm);
    // The speeds are present and equal to 0, not absent, which is what tells this case from a run
    // that couldn't form them.
    EXPECT_EQ(*only2.colm.v1, 0);
    EXPECT_EQ(*only2.colm.v4, 0);
    EXPECT_FALSE(only2.colm.restitution);
    EXPECT_EQ(FormatCrash3(only2, in, Imperial).restitution, QStringLiteral(" N/A"));
}

TEST(CrushModelTest, CentralRowTexts) {
    Crash3Input in = TwoCars();
    in.vehicles[1].pdof = 30;
    in.vehicles[2].pdof = 30;
    // The restitution of a central run comes from the last COLM speeds.
    in.colmAngles = {150.0, 20.0, 60.0};
    const Crash3Result colm = ComputeCrash3(in);
    // The speeds are carried over by hand: ComputeCrash3 gets earlier COLM speeds only through its
    // input. They must be read from a run whose four speeds were formed.
    in.storedColmSpeeds = {*colm.colm.v1, *colm.colm.v2, *colm.colm.v3, *colm.colm.v4};
    // Clearing the angles is what sends the next run down the central branch.
    in.colmAngles = {};
    const Crash3Result r = ComputeCrash3(in);
    EXPECT_FALSE(r.colm.colm);
    EXPECT_EQ(r.colm.closingSpeed, r.centralClosingSpeed);
    const Crash3Texts t = FormatCrash3(r, in, Imperial);
    const QString deg(QChar(0xB0));
    EXPECT_TRUE(
        t.anglesLine.startsWith(QStringLiteral(" 30") + deg + QStringLiteral(" | 210") + deg + QStringLiteral(" |")));
    // The first angle isn't brought back into one turn: a PDOF of 90 reads 450, which is 90 + 360,
    // although 30 reads 30 above.
    in.vehicles[1].pdof = 90;
    EXPECT_TRUE(FormatCrash3(ComputeCrash3(in), in, Imperial).anglesLine.startsWith(QStringLiteral(" 450") + deg));
}

TEST(CrushModelTest, DegenerateDataFormsOnlyFiniteResults) {
    // Zero or missing weights, widths, stiffness, dimensions and crush, absurd sizes
    // and angles: whatever is formed is a finite number and every text can be built.
    const auto check = [](const std::optional<double>& v) { EXPECT_TRUE(!v || std::isfinite(*v)); };
    // Each entry spoils one car in one way and leaves the other intact. The large values are
    // finite themselves but overflow once multiplied, such as a depth and a stiffness of 1e300. A
    // new edge case needs only another entry.
    const std::vector<std::function<void(CrushVehicleData&)>> damage = {
        [](CrushVehicleData& v) { v.weight = 0; },
        [](CrushVehicleData& v) { v.damageWidth = 0; },
        [](CrushVehicleData& v) { v.stiffnessA = 0; },
        [](CrushVehicleData& v) { v.crush.depths.fill(BlankMarker); },
        [](CrushVehicleData& v) { v.crush.depths[1] = 0, v.crush.depths[2] = 0; },
        [](CrushVehicleData& v) { v = CrushVehicleData{}; },
        [](CrushVehicleData& v) { v.weight = -3000, v.yawRadius = -50; },
        [](CrushVehicleData& v) { v.surface = 7, v.pdof = 1e300; },
        [](CrushVehicleData& v) { v.pdof = 90, v.surface = SurfaceFront; },
        [](CrushVehicleData& v) { v.crush.depths[2] = 1e300, v.stiffnessB = 1e300; },
        [](CrushVehicleData& v) { v.energyMultiplier = 1e308, v.crush.depths[2] = 1e10; },
        [](CrushVehicleData& v) { v.crush.zonesEnabled = true, v.crush.zoneValues[61] = -1e300; },
    };
    for (std::size_t i = 0; i < damage.size(); ++i) {
        for (int vehicle = 1; vehicle <= 2; ++vehicle) {
            SCOPED_TRACE(testing::Message() << "case " << i << " on vehicle " << vehicle);
            Crash3Input in = TwoCars();
            // Angles are supplied so that the COLM speeds, closing speed and restitution are put
            // to the same strain as the rest.
            in.colmAngles = {120.0, 20.0, 60.0};
            damage[i](in.vehicles[std::size_t(vehicle)]);
            const Crash3Result r = ComputeCrash3(in);
            for (int v = 1; v <= 2; ++v) {
                const Crash3Vehicle& x = r.vehicles[std::size_t(v)];
                for (const auto& q : {x.energy, x.barrierSpeed, x.momentArm, x.gamma, x.mass, x.effectiveBarrierSpeed,
                                      x.deltaV, x.peakForce, x.duration, x.accelerationFactor, x.angularVelocity,
                                      x.profile.codX, x.profile.codY, x.profile.averageDepth})
                    check(q);
            }
            for (const auto& q : {r.impulse, r.totalEnergy, r.maxEnergy, r.colm.v1, r.colm.v2, r.colm.v3, r.colm.v4,
                                  r.colm.closingSpeed, r.colm.restitution})
                check(q);
            // Building the texts is part of the test. The stiffness cell is the one to check
            // because it holds either a value or the formula, even when the run was refused.
            const Crash3Texts t = FormatCrash3(r, in, Imperial);
            EXPECT_FALSE(t.stiffnessG.isEmpty());
        }
    }
}

// ---- Balance of forces ------------------------------------------------------------------------

TEST(CrushModelTest, BalanceSearchReachesTheTargetOrRefuses) {
    BalanceInput in;
    in.bo = 5 * 5280.0 / 3600;  // 5 M/H
    in.weight = 3000;
    in.damageWidth = 60;
    in.averageCrushDepth = 10;
    in.targetForce = 60000;
    in.gravity = G;
    const BalanceResult r = BalanceCollisionForce(in);
    ASSERT_TRUE(r.balanced());
    // The force is (B * C + A) * w, so B * 10 + A must come to 1000. The search meets that at a
    // test speed of about 27.1 ft/s, with A near 270 and B near 73.
    EXPECT_LT(std::fabs((r.b * 10 + r.a) * 60 - 60000), 0.000001);
    EXPECT_LE(r.passes, BalanceMaxPasses);
    EXPECT_NEAR(r.g, r.a * r.a / (2 * r.b), 1e-9);
    // The stiffness is that of a staged test at the speed found.
    const TestStiffness t = ComputeTestStiffness(CrushTestData{r.testSpeed, in.bo, 10, 3000, 60}, G);
    EXPECT_NEAR(t.a, r.a, 1e-9);
    EXPECT_NEAR(t.b, r.b, 1e-9);

    // Missing data: the list, nothing solved.
    BalanceInput missing = in;
    missing.weight = 0;
    missing.damageWidth = 0;
    missing.averageCrushDepth = 0;
    const BalanceResult m = BalanceCollisionForce(missing);
    EXPECT_EQ(m.status, BalanceStatus::MissingData);
    // The list is compared in order, and this order differs from the one BalanceMissingItems gives
    // below.
    EXPECT_EQ(m.missing, (QStringList{QStringLiteral("Weight"), QStringLiteral("Damage Width"),
                                      QStringLiteral("Crush Measurements")}));
    BalanceInput noBo = in;
    noBo.bo = 0;
    // A Bo of 0 has a status of its own and isn't reported as one of the missing items.
    EXPECT_EQ(BalanceCollisionForce(noBo).status, BalanceStatus::BadBo);

    // A target beyond test speeds of 2000 ft/s ends within the pass limit.
    BalanceInput far = in;
    far.targetForce = 1e15;
    const BalanceResult f = BalanceCollisionForce(far);
    EXPECT_EQ(f.status, BalanceStatus::NotReached);
    EXPECT_LE(f.passes, BalanceMaxPasses);

    EXPECT_EQ(CollisionForce(300, 50, 10, 60, 90), UnboundedForce);
    // The arguments are crush depth count, damage width, whether a PDOF is present, and weight. A
    // single depth already counts as missing crush measurements, since an average needs two; the
    // last check passes with 2.
    EXPECT_EQ(BalanceMissingItems(1, 0, false, 0),
              (QStringList{QStringLiteral("Crush Measurements"), QStringLiteral("Damage Width"), QStringLiteral("PDOF"),
                           QStringLiteral("Weight")}));
    EXPECT_TRUE(BalanceMissingItems(2, 60, true, 3000).isEmpty());
}

// ---- COLM angle defaults and the average crush -------------------------------------------------

TEST(CrushModelTest, DefaultColmAnglesAndAverageCrush) {
    using Texts = std::array<QString, 3>;
    const auto texts = [](const char* a, const char* b, const char* c) {
        return Texts{QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)};
    };
    // Angle 2 is 180 - PDOF1 + PDOF2, here 210. Above 180 the other two divide the rest of the
    // turn in thirds: (360 - 210) / 3 = 50 gives 260 and 310. Below 180 they are two thirds and
    // one third of the angle: 150 gives 100 and 50. At exactly 180 or 0 both become .00001.
    EXPECT_EQ(DefaultColmAngles(0, 30, Imperial), texts("210.0000", "260", "310"));
    EXPECT_EQ(DefaultColmAngles(30, 0, Imperial), texts("150.0000", "100", "50"));
    EXPECT_EQ(DefaultColmAngles(10, 10, Imperial), texts("180.0000", ".00001", ".00001"));
    EXPECT_EQ(DefaultColmAngles(270, 90, Imperial), texts("0", ".00001", ".00001"));
    EXPECT_EQ(DefaultColmAngles(0, -80, Imperial), texts("100.0000", "66.6666666666667", "33.3333333333333"));

    // The end depths count half and the sum is divided by the number of intervals: (10 / 2 + 12 +
    // 14 / 2) / 2 = 12. A single depth has no interval, so no average is returned.
    EXPECT_EQ(TrapezoidAverageCrush({10, 12, 14}), 12);
    EXPECT_EQ(TrapezoidAverageCrush({4, 8}), 6);
    EXPECT_FALSE(TrapezoidAverageCrush({5}));
}

}  // namespace
}  // namespace molvane::crush
