/*
 * Checks the conversion between internal values (f/s, lbs, ft, in, F, PSI) and the units chosen in
 * Settings, in both directions. A Fmt routine returns a Shown, whose display is the converted
 * number in full, whose value is normally that number cut to the set places, and whose text adds
 * the unit. An In routine turns a typed number back into the internal one, and a Lbl routine gives
 * the unit's label alone. The helpers at the top build the Settings for a case, and each test
 * compares results with worked examples or sends a value out and back.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/settings.h"

using namespace molvane;

namespace {

// Imperial defaults at 4 places, then the listed options switched on and off.
Settings With(std::initializer_list<int> on, std::initializer_list<int> off = {}) {
    // The off list is applied before the on list, so an option named in both ends up on. Primary
    // and Secondary depend on this order: they switch off a whole group that includes the unit
    // they want. Reversed, every speed option would be off.
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = 4;
    s.CfgOpt[0] = 4;
    for (int i : off) s.set(i, 0);
    for (int i : on) s.set(i, 1);
    return s;
}

// Serves both as the group to clear and as the list of units the round-trip test loops over, so a
// speed unit added here is covered by that test as well.
const std::initializer_list<int> PrimarySpeeds = {opt::SpeedFps, opt::SpeedMph, opt::SpeedMps, opt::SpeedKph,
                                                  opt::SpeedKnots};
const std::initializer_list<int> SecondarySpeeds = {opt::Speed2Fps, opt::Speed2Mph, opt::Speed2Mps, opt::Speed2Kph,
                                                    opt::Speed2Knots};

Settings Primary(int unit) { return With({unit}, PrimarySpeeds); }
Settings Secondary(int unit) { return With({unit}, SecondarySpeeds); }
// Clears both pairs first, so exactly one weight and one length option are on. Force, energy and
// stiffness take their unit from the two together.
Settings WeightLength(int weight, int length) {
    return With({weight, length}, {opt::Pounds, opt::Kilograms, opt::Imperial, opt::Metric});
}

}  // namespace

// Speeds are held in f/s: 44 f/s is 44 * 15 / 22 = 30 M/H. InSpeed converts its argument in place,
// which is why v is set again before each call.
TEST(Units, SpeedDisplayAndInput) {
    Settings s = Primary(opt::SpeedMph);
    Shown r = FmtSpeedPrimary(44, s);
    EXPECT_EQ(r.display, 30);
    EXPECT_EQ(r.value, 30);
    EXPECT_EQ(r.text, QStringLiteral(" 30  M/H"));
    double v = 30;
    InSpeed(v, s);
    EXPECT_DOUBLE_EQ(v, 44);

    // 100 f/s is 30.48 m/s, and times 3.6 that is 109.728 K/H. KmhToFpsR has to agree with InSpeed
    // on the way back.
    s = Primary(opt::SpeedKph);
    r = FmtSpeedPrimary(100, s);
    EXPECT_NEAR(r.display, 109.728, 1e-12);
    EXPECT_EQ(r.text, QStringLiteral(" 109.728  K/H"));
    v = 109.728;
    InSpeed(v, s);
    EXPECT_NEAR(v, 100, 1e-12);
    EXPECT_DOUBLE_EQ(KmhToFpsR(109.728), v);

    // Numbers are cut, not rounded: 59.24838 shows as 59.2483, where rounding would give 59.2484.
    // Only display keeps the further digits, so calculations should go on from there.
    s = Primary(opt::SpeedKnots);
    r = FmtSpeedPrimary(100, s);
    EXPECT_NEAR(r.display, 59.24838, 1e-5);
    EXPECT_EQ(r.value, 59.2483);
    EXPECT_EQ(r.text, QStringLiteral(" 59.2483  NM/H"));

    // The per-second form swaps an hourly unit for its per-second partner: K/H becomes m/s (30.48)
    // and M/H becomes f/s (100). Knots have no such partner here and stay NM/H, as the last check
    // of this test shows.
    s = Secondary(opt::Speed2Mps);
    EXPECT_EQ(FmtSpeedSecondary(100, s).text, QStringLiteral(" 30.48  m/s"));
    EXPECT_EQ(FmtSpeedSecondaryPerSecond(100, s).text, QStringLiteral(" 30.48  m/s"));
    s = Secondary(opt::Speed2Kph);
    EXPECT_EQ(FmtSpeedSecondaryPerSecond(100, s).text, QStringLiteral(" 30.48  m/s"));
    s = Primary(opt::SpeedMph);
    EXPECT_EQ(FmtSpeedPrimaryPerSecond(100, s).text, QStringLiteral(" 100  f/s"));
    EXPECT_EQ(FmtSpeedMph(44, s).text, QStringLiteral(" 30  M/H"));
    // Cutting -0.00001 to four places leaves nothing, and the text must then read 0 without a
    // minus sign.
    EXPECT_EQ(FmtSpeedFps(-0.00001, s).text, QStringLiteral(" 0  f/s"));
    s = Primary(opt::SpeedKnots);
    EXPECT_EQ(FmtSpeedPrimaryPerSecond(100, s).text, QStringLiteral(" 59.2483  NM/H"));
}

TEST(Units, OtherQuantitiesFromTheirExamples) {
    // Each case carries its own Settings and a small function, because the routines take different
    // values and belong to different quantities.
    struct Case {
        Settings s;
        std::function<Shown(Settings&)> fmt;
        const char* text;
    };
    // Acceleration goes in as a factor of g: 0.7 * 32.2 = 22.54 f/s/s, 0.7 * 9.81 = 6.867 in
    // metric, and 22.54 * 15 / 22 cuts to 15.3681 M/H/s. FmtAccelSecondaryDist instead takes f/s/s
    // directly. FmtMass divides by 32.2 for pounds (322 gives 10) but shows plain kilograms. The
    // label-only length forms leave the number at 10 and change no more than the unit. Energy
    // joins the force unit of the weight option with the distance unit of the length option, so
    // mixed settings give lbf*m or N*ft.
    const Case cases[] = {
        {With({opt::Celsius}, {opt::Fahrenheit}), [](Settings& s) { return FmtTemperature(212, s); }, " 100  C"},
        {With({}), [](Settings& s) { return FmtTemperature(212, s); }, " 212  F"},
        {With({opt::Bar}, {opt::Psi}), [](Settings& s) { return FmtPressure(14.7, s); }, " 1  BAR"},
        {With({opt::Metric}, {opt::Imperial}), [](Settings& s) { return FmtArea(1, s); }, " 6.4516  cm^2"},
        {With({}), [](Settings& s) { return FmtArea(1, s); }, " 1  in^2"},
        {Primary(opt::SpeedFps), [](Settings& s) { return FmtAccelPrimary(0.7, s); }, " 22.54  f/s/s"},
        {Primary(opt::SpeedMph), [](Settings& s) { return FmtAccelPrimary(0.7, s); }, " 15.3681  M/H/s"},
        {Secondary(opt::Speed2Mph), [](Settings& s) { return FmtAccelSecondary(0.7, s); }, " 15.3681  M/H/s"},
        {With({opt::AccelFactor}), [](Settings& s) { return FmtAccel(0.7, s); }, " .7 Mu Surface"},
        {With({opt::AccelRate, opt::Metric}, {opt::AccelFactor, opt::Imperial}),
         [](Settings& s) { return FmtAccel(0.7, s); }, " 6.867 Rate"},
        {With({opt::AccelRate}, {opt::AccelFactor}), [](Settings& s) { return FmtAccel(0.7, s); }, " 22.54 Rate"},
        {Secondary(opt::Speed2Kph), [](Settings& s) { return FmtAccelSecondaryDist(10, s); }, " 3.048  m/s/s"},
        {Secondary(opt::Speed2Mph), [](Settings& s) { return FmtAccelSecondaryDist(10, s); }, " 10  f/s/s"},
        {Secondary(opt::Speed2Knots), [](Settings& s) { return FmtAccelSecondaryDist(10, s); }, " 10  f/s/s"},
        {WeightLength(opt::Kilograms, opt::Metric), [](Settings& s) { return FmtWeight(2.2045855, s); }, " 1  kgs"},
        {With({}), [](Settings& s) { return FmtWeightLbs(3000, s); }, " 3000  lbs"},
        {WeightLength(opt::Kilograms, opt::Metric), [](Settings& s) { return FmtForce(1, s); }, " 4.4482  N"},
        {WeightLength(opt::Pounds, opt::Metric), [](Settings& s) { return FmtMass(322, s); }, " 10  lb/ft/sec^2"},
        {WeightLength(opt::Kilograms, opt::Imperial), [](Settings& s) { return FmtMass(2.2045855, s); }, " 1  kgs"},
        {With({opt::Metric}, {opt::Imperial}), [](Settings& s) { return FmtLengthFt(10, s); }, " 3.048  m"},
        {With({opt::Metric}, {opt::Imperial}), [](Settings& s) { return FmtLengthLabelOnly(10, s); }, " 10  m"},
        {With({opt::Metric}, {opt::Imperial}), [](Settings& s) { return FmtFeetAsInches(1, s); }, " 30.48  cm"},
        {With({}), [](Settings& s) { return FmtFeetAsInches(1.5, s); }, " 18  in"},
        {With({opt::Metric}, {opt::Imperial}), [](Settings& s) { return FmtLengthIn(10, s); }, " 25.4  cm"},
        {With({opt::Metric}, {opt::Imperial}), [](Settings& s) { return FmtLengthInOnly(10, s); }, " 10  in"},
        {WeightLength(opt::Kilograms, opt::Metric), [](Settings& s) { return FmtEnergy(1, s); }, " 1.3558  N*m"},
        {WeightLength(opt::Pounds, opt::Metric), [](Settings& s) { return FmtEnergy(1, s); }, " .3048  lbf*m"},
        {WeightLength(opt::Kilograms, opt::Imperial), [](Settings& s) { return FmtEnergy(1, s); }, " 4.4482  N*ft"},
        {WeightLength(opt::Pounds, opt::Imperial), [](Settings& s) { return FmtEnergy(-1, s); }, "-1  ft*lbf"},
    };
    for (const auto& c : cases) {
        // The table is const while the functions take a Settings they may change, so each case
        // runs on a copy.
        Settings s = c.s;
        EXPECT_EQ(c.fmt(s).text.toStdString(), c.text);
    }
}

TEST(Units, InputRoutinesFromTheirExamples) {
    const struct {
        Settings s;
        // A plain function pointer is enough because these routines share one signature: the
        // number is changed in place. InEnergy returns its result instead and is checked after the
        // loop.
        void (*in)(double&, const Settings&);
        double typed, internal;
    } cases[] = {
        {With({opt::Celsius}, {opt::Fahrenheit}), InTemperature, 100, 212},
        {With({}), InTemperature, 100, 100},
        {With({opt::Bar}, {opt::Psi}), InPressure, 1, 14.7},
        {With({opt::Metric}, {opt::Imperial}), InPathMetric, 110, 10},
        {With({}), InPathMetric, 110, 110},
        {With({opt::AccelRate, opt::Metric}, {opt::AccelFactor, opt::Imperial}), InAccel, 6.867, 0.7},
        {With({opt::AccelRate}, {opt::AccelFactor}), InAccel, 22.54, 0.7},
        {With({opt::AccelFactor}), InAccel, 0.7, 0.7},
        {WeightLength(opt::Kilograms, opt::Metric), InWeight, 1, 2.2045855},
        {WeightLength(opt::Kilograms, opt::Metric), InForce, 4.448221615, 1},
        {With({opt::Metric}, {opt::Imperial}), InLengthFt, 3.048, 10},
        {With({opt::Metric}, {opt::Imperial}), InLengthToFeet, 30.48, 1},
        {With({}), InLengthToFeet, 18, 1.5},
        {With({opt::Metric}, {opt::Imperial}), InLengthIn, 25.4, 10},
        {With({opt::Metric}, {opt::Imperial}), InIdentity, 25.4, 25.4},
        {Primary(opt::SpeedMps), InSpeedPerSecond, 3.048, 10},
        {Primary(opt::SpeedKph), InSpeedPerSecond, 3.048, 10},
        {Primary(opt::SpeedKnots), InSpeedPerSecond, 3.048, 3.048},
        {Primary(opt::SpeedMps), InMomentOfInertia, 1.355, 1},
        {Primary(opt::SpeedMph), InMomentOfInertia, 1.355, 1.355},
        {WeightLength(opt::Pounds, opt::Metric), InStiffnessPerLength, 1, 2.54},
        {WeightLength(opt::Kilograms, opt::Metric), InStiffnessPerArea, 4.448221615, 6.4516},
    };
    for (const auto& c : cases) {
        double v = c.typed;
        c.in(v, c.s);
        // The tolerance grows with the expected value above 1 and is a flat 1e-12 below it: 212
        // may be off by 2.12e-10, 0.7 by 1e-12.
        EXPECT_NEAR(v, c.internal, 1e-12 * std::max(1.0, c.internal)) << c.typed;
    }
    // One ft*lbf is 4.448221615 N * 0.3048 m = 1.35581794825 N*m. The full number is needed: the
    // shown 1.3558 would miss a tolerance of 1e-15.
    EXPECT_NEAR(InEnergy(1.3558179482519996, WeightLength(opt::Kilograms, opt::Metric)), 1, 1e-15);
    // Metres to feet whatever the length setting.
    EXPECT_DOUBLE_EQ(MetersToFeetR(3.048), 10);
}

// Every unit a user can choose: showing an internal value and typing the shown
// value back gives the internal value again.
TEST(Units, TypingTheShownValueGivesTheInternalValueBack) {
    // Has more decimals than the four places shown, so the way back works only from display. Read
    // from value or text, 123.4567 would miss by about 9e-5, far outside the 1e-9 allowed.
    const double v = 123.456789;
    for (int u : PrimarySpeeds) {
        Settings s = Primary(u);
        double t = FmtSpeedPrimary(v, s).display;
        InSpeed(t, s);
        EXPECT_NEAR(t, v, 1e-9) << "speed option " << u;
        // Moment of inertia has no option of its own; its unit follows the primary speed, so it is
        // tried once per speed unit.
        t = FmtMomentOfInertia(v, s).display;
        InMomentOfInertia(t, s);
        EXPECT_NEAR(t, v, 1e-9) << "inertia with speed option " << u;
        t = FmtSpeedPrimaryPerSecond(v, s).display;
        // For knots the formatter gives about 73.1 NM/H, while InSpeedPerSecond leaves a typed
        // number as it is, so the trip would end at 73.1 and not 123.456789.
        if (u != opt::SpeedKnots) {  // a per-second speed is typed in f/s or m/s only
            InSpeedPerSecond(t, s);
            EXPECT_NEAR(t, v, 1e-9) << "per-second speed option " << u;
        }
    }
    for (int w : {opt::Pounds, opt::Kilograms}) {
        for (int l : {opt::Imperial, opt::Metric}) {
            Settings s = WeightLength(w, l);
            // Sends v through one formatter and its matching input routine under the current s.
            // The empty third argument must be written out, since a function pointer carries no
            // default arguments.
            const auto back = [&](Shown (*fmt)(double, const Settings&, const QString&),
                                  void (*in)(double&, const Settings&)) {
                double t = fmt(v, s, {}).display;
                in(t, s);
                return t;
            };
            EXPECT_NEAR(back(FmtWeight, InWeight), v, 1e-9);
            EXPECT_NEAR(back(FmtForce, InForce), v, 1e-9);
            EXPECT_NEAR(back(FmtLengthFt, InLengthFt), v, 1e-9);
            EXPECT_NEAR(back(FmtFeetAsInches, InLengthToFeet), v, 1e-9);
            EXPECT_NEAR(back(FmtLengthIn, InLengthIn), v, 1e-9);
            // InEnergy returns the internal value instead of changing its argument, so it does not
            // fit the helper above.
            EXPECT_NEAR(InEnergy(FmtEnergy(v, s).display, s), v, 1e-9);
            double t = FmtStiffnessPerLength(v, s).display;
            InStiffnessPerLength(t, s);
            EXPECT_NEAR(t, v, 1e-9);
            t = FmtStiffnessPerArea(v, s).display;
            InStiffnessPerArea(t, s);
            EXPECT_NEAR(t, v, 1e-9);
        }
    }
    for (int a : {opt::AccelFactor, opt::AccelRate}) {
        for (int l : {opt::Imperial, opt::Metric}) {
            Settings s = With({a, l}, {opt::AccelFactor, opt::AccelRate, opt::Imperial, opt::Metric});
            // As a factor 0.7 passes unchanged under either length setting; as a rate it becomes
            // 22.54 or 6.867, and InAccel must divide by the same g to return to 0.7.
            double t = FmtAccel(0.7, s).display;
            InAccel(t, s);
            EXPECT_NEAR(t, 0.7, 1e-12);
        }
    }
}

// Inertia ignores the three places set here: 123.456 is cut to 123.4 in both value and text, while
// display stays whole. FmtPlain, under the same settings, shows all three decimals.
TEST(Units, MomentOfInertiaAtOneDecimalWhateverThePrecision) {
    Settings s = Primary(opt::SpeedFps);
    s.DecimalPlaces = 3;
    Shown r = FmtMomentOfInertia(123.456, s);
    EXPECT_EQ(r.text, QStringLiteral(" 123.4  lb/ft/sec^2"));
    EXPECT_EQ(r.display, 123.456);
    EXPECT_EQ(r.value, 123.4);
    double plain = 123.456;
    EXPECT_EQ(FmtPlain(plain, s).text, QStringLiteral(" 123.456"));

    // 100 * 1.355 = 135.5 kg*m^2. Knots count as metric here too, although they are neither m/s
    // nor K/H.
    s = Primary(opt::SpeedKph);
    EXPECT_EQ(FmtMomentOfInertia(100, s).text, QStringLiteral(" 135.5  kg*m^2"));
    s = Primary(opt::SpeedKnots);
    EXPECT_EQ(FmtMomentOfInertia(100, s).text, QStringLiteral(" 135.5  kg*m^2"));
}

// These texts hold a unit and no number, so there is nothing to cut and value equals display. The
// caller takes the number from the Shown itself.
TEST(Units, LabelOnlyRoutinesKeepTheValueUncut) {
    Settings s = WeightLength(opt::Kilograms, opt::Metric);
    Shown r = FmtStiffnessPerLength(100, s);
    EXPECT_EQ(r.text, QStringLiteral("Units = N/cm"));
    // 100 lbf/in is 444.8221615 N/in, and an inch is 2.54 cm, which gives about 175.13 N/cm.
    EXPECT_DOUBLE_EQ(r.display, 4.448221615 * 100 / 2.54);
    EXPECT_EQ(r.value, r.display);
    EXPECT_EQ(FmtStiffnessPerArea(100, s).text, QStringLiteral("Units = N/cm^2"));
    r = FmtMassPerLength(100, s);
    EXPECT_EQ(r.text, QStringLiteral("  (N/cm/sec^2)"));
    // Weight per length becomes mass per length by dividing by g in inches, 32.2 * 12 = 386.4
    // in/sec^2. The 2.54 turns inches into centimetres, so the result is about 0.4532.
    EXPECT_DOUBLE_EQ(r.display, 4.448221615 * 100 / (32.2 * 12 * 2.54));

    s = WeightLength(opt::Pounds, opt::Imperial);
    EXPECT_EQ(FmtStiffnessPerLength(1, s).text, QStringLiteral("Units = lbf/in"));
    EXPECT_EQ(FmtStiffnessPerArea(1, s).text, QStringLiteral("Units = lbf/in^2"));
    EXPECT_EQ(FmtMassPerLength(1, s).text, QStringLiteral("  (lb/in/sec^2)"));
    s = WeightLength(opt::Pounds, opt::Metric);
    EXPECT_EQ(FmtMassPerLength(1, s).text, QStringLiteral("  (lb/cm/sec^2)"));
    s = WeightLength(opt::Kilograms, opt::Imperial);
    EXPECT_EQ(FmtMassPerLength(1, s).text, QStringLiteral("  (N/in/sec^2)"));
}

// Momentum is converted twice, once by the speed option and once by the weight option: 44 f/s
// gives 30 M/H and 2.2045855 lbs gives 1 kg, so the product shows 30.
TEST(Units, MomentumJoinsSpeedAndWeightLabels) {
    Settings s = With({opt::SpeedMph, opt::Kilograms}, {opt::SpeedFps, opt::Pounds});
    const Shown r = FmtMomentum(44 * 2.2045855, s);
    EXPECT_EQ(r.text, QStringLiteral(" 30  M/H*kgs"));
    s = With({}, {});
    EXPECT_EQ(FmtMomentum(100, s).text, QStringLiteral(" 100  f/s*lbs"));
}

// With every primary speed off, the number is not converted but still cut to four places, and the
// text passed in serves as the unit. InSpeed likewise leaves the typed 5 alone.
TEST(Units, NoOptionSetKeepsThePreviousTextAndLaterOptionWins) {
    Settings none = With({}, PrimarySpeeds);
    const Shown r = FmtSpeedPrimary(12.34567, none, QStringLiteral("  old"));
    EXPECT_EQ(r.text, QStringLiteral(" 12.3456  old"));
    EXPECT_EQ(r.display, 12.34567);
    EXPECT_EQ(LblSpeedPrimary(none, QStringLiteral("x")), QStringLiteral("x"));
    double v = 5;
    InSpeed(v, none);
    EXPECT_EQ(v, 5);

    // Formatter, label and input routine must settle on the same option when two are on. If
    // InSpeed took M/H here, 109.728 would come back as 160.9344 f/s instead of 100.
    Settings both = With({opt::SpeedMph, opt::SpeedKph}, PrimarySpeeds);
    EXPECT_EQ(FmtSpeedPrimary(100, both).text, QStringLiteral(" 109.728  K/H"));
    EXPECT_EQ(LblSpeedPrimary(both), QStringLiteral("K/H "));
    v = 109.728;
    InSpeed(v, both);
    EXPECT_NEAR(v, 100, 1e-12);
}

TEST(Units, LabelRoutines) {
    const struct {
        int option;
        QString (*lbl)(const Settings&, const QString&);
        const char* label;
    } cases[] = {
        {opt::SpeedFps, LblSpeedPrimary, "f/s "},
        {opt::SpeedMph, LblSpeedPrimary, "M/H "},
        {opt::SpeedMps, LblSpeedPrimary, "m/s "},
        {opt::SpeedKph, LblSpeedPrimary, "K/H "},
        {opt::SpeedKnots, LblSpeedPrimary, "NM/H "},
        {opt::Speed2Knots, LblSpeedSecondary, "NM/H "},
        {opt::Speed2Mps, LblSpeedSecondary, "m/s "},
        {opt::SpeedKph, LblAccelPrimary, "(K/H/s)"},
        {opt::SpeedKnots, LblAccelPrimary, "(NM/H/s)"},
        {opt::Speed2Fps, LblAccelSecondary, "(f/s/s)"},
        {opt::Kilograms, LblWeight, "kgs "},
        {opt::Metric, LblLengthFt, "m "},
        {opt::Metric, LblLengthIn, "cm "},
        {opt::Bar, LblPressure, "BAR "},
        {opt::Celsius, LblTemperature, "C "},
    };
    for (const auto& c : cases) {
        Settings s = With({}, {});
        // Empties the whole option array so that the one option under test decides the label; the
        // defaults would otherwise leave others on beside it.
        s.CfgOpt.fill(0);
        s.set(c.option);
        EXPECT_EQ(c.lbl(s, {}).toStdString(), c.label);
    }
    // The untouched defaults give the imperial labels. Most simple labels end in a blank, while
    // the energy labels below do not, and code that joins them to other text has to allow for
    // that.
    Settings s = With({}, {});
    EXPECT_EQ(LblWeight(s), QStringLiteral("lbs "));
    EXPECT_EQ(LblLengthFt(s), QStringLiteral("ft "));
    EXPECT_EQ(LblLengthIn(s), QStringLiteral("in "));
    EXPECT_EQ(LblPressure(s), QStringLiteral("PSI "));
    EXPECT_EQ(LblTemperature(s), QStringLiteral("F "));
    EXPECT_EQ(LblEnergy(s), QStringLiteral("ft*lbf"));
    EXPECT_EQ(LblEnergy(WeightLength(opt::Pounds, opt::Metric)), QStringLiteral("lbf*m"));
    EXPECT_EQ(LblEnergy(WeightLength(opt::Kilograms, opt::Imperial)), QStringLiteral("N*ft"));
    EXPECT_EQ(LblEnergy(WeightLength(opt::Kilograms, opt::Metric)), QStringLiteral("N*m"));
}
