/*
 * Converts numbers between the units chosen in Settings and the internal ones, such as feet, feet
 * per second, pounds, psi, degrees Fahrenheit and multiples of g. The In routines take a typed
 * number to the internal unit, the Fmt routines take it back and add a unit label, and the Lbl
 * routines give a label alone. Where several options are tested in turn, the last one set wins; if
 * none is set, the number stays unconverted and a label passed in as the previous one stays too.
 * An In routine and its Fmt partner must keep the same factor, or a value shown and typed back
 * would change.
 */
#include "core/units.h"

#include "core/settings.h"

namespace molvane {

namespace {

using namespace unit;

// The unit options of one speed group: primary or secondary.
struct SpeedGroup {
    // These are indexes of options, not values. All are plain ints filled by position, so
    // reordering them without reordering Primary and Secondary would still compile and would swap
    // units.
    int fps, mph, mps, kph, knots;
};
constexpr SpeedGroup Primary{opt::SpeedFps, opt::SpeedMph, opt::SpeedMps, opt::SpeedKph, opt::SpeedKnots};
constexpr SpeedGroup Secondary{opt::Speed2Fps, opt::Speed2Mph, opt::Speed2Mps, opt::Speed2Kph, opt::Speed2Knots};

// Weight and length pairs: a pair counts as set when its two entries share a bit.
bool Pair(const Settings& s, int weight, int length) {
    // The entries are compared bit by bit: 1 and 1 make a pair, 1 and 2 do not, although both are
    // nonzero.
    return (s.CfgOpt[std::size_t(weight)] & s.CfgOpt[std::size_t(length)]) != 0;
}
bool LbImperial(const Settings& s) { return Pair(s, opt::Pounds, opt::Imperial); }
bool LbMetric(const Settings& s) { return Pair(s, opt::Pounds, opt::Metric); }
bool KgImperial(const Settings& s) { return Pair(s, opt::Kilograms, opt::Imperial); }
bool KgMetric(const Settings& s) { return Pair(s, opt::Kilograms, opt::Metric); }

// The label and display value chosen so far; each set option overwrites both.
struct Choice {
    QString label;
    double value;
    // Starts with the unconverted number and the previous label, which is what remains if no
    // option turns out to be set.
    Choice(double v, const QString& previous) : label(previous), value(v) {}
    // Callers pass a value worked out from the original number each time, so a second set option
    // replaces the first conversion and never adds to it.
    void when(bool set, const char* l, double v) {
        if (!set) return;
        label = QString::fromLatin1(l);
        value = v;
    }
};

// g for a rate typed or shown with the length unit: Gravity with Imperial lengths,
// otherwise the metric 9.81 (a rate in m/s^2).
double RateG(const Settings& s) { return s.on(opt::Imperial) ? s.Gravity : MetricG; }

// The number comes in as feet per second: 88 shows as 60 M/H and 100 as 30.48 m/s. Multiplying
// first keeps the arithmetic in double; 3600 / 5280 by itself would be an integer division giving
// 0.
Choice SpeedIn(const SpeedGroup& g, double v, const Settings& s, const QString& previous) {
    Choice c(v, previous);
    c.when(s.on(g.fps), "  f/s", v);
    c.when(s.on(g.mph), "  M/H", v * 3600 / 5280);
    c.when(s.on(g.mps), "  m/s", v * 12 * 2.54 / 100);
    c.when(s.on(g.kph), "  K/H", v * 12 * 2.54 / 100000 * 3600);
    c.when(s.on(g.knots), "  NM/H", v * 3600 / FtPerNauticalMile);
    return c;
}

// There are fewer units here than for a speed: M/H users see f/s and K/H users see m/s, so 10
// shows as 3.048 m/s for both metric choices.
Choice SpeedPerSecondIn(const SpeedGroup& g, double v, const Settings& s, const QString& previous) {
    Choice c(v, previous);
    c.when(s.on(g.fps) || s.on(g.mph), "  f/s", v);
    c.when(s.on(g.mps) || s.on(g.kph), "  m/s", v * 12 * 2.54 / 100);
    c.when(s.on(g.knots), "  NM/H", v * 3600 / FtPerNauticalMile);
    return c;
}

// The number comes in as a multiple of g, and Gravity turns it into ft/s^2 before the speed unit
// is applied. With a Gravity of 32.2, 1 g shows as about 21.95 M/H/s.
Shown AccelIn(const SpeedGroup& g, double v, const Settings& s, const QString& previous) {
    const double G = s.Gravity;
    Choice c(v, previous);
    c.when(s.on(g.fps), "  f/s/s", v * G);
    c.when(s.on(g.mph), "  M/H/s", v * G * 3600 / 5280);
    c.when(s.on(g.mps), "  m/s/s", v * G * 12 * 2.54 / 100);
    c.when(s.on(g.kph), "  K/H/s", v * G * 12 * 2.54 / 100 * 3600 / 1000);
    c.when(s.on(g.knots), "  NM/H/s", v * G * 3600 / FtPerNauticalMile);
    return ShowValue(c.value, s, c.label);
}

Shown Show(const Choice& c, const Settings& s) { return ShowValue(c.value, s, c.label); }

// Goes round ShowValue, so the configured number format is not applied: both numbers of the result
// are the converted value as it is.
Shown LabelOnly(const Choice& c) { return Shown{c.value, c.value, c.label}; }

// The label counterpart of Choice: the list is walked to its end, so the order of its entries
// decides which label wins when several are set.
QString Label(const QString& previous, std::initializer_list<std::pair<bool, const char*>> options) {
    QString text = previous;
    for (const auto& [set, label] : options)
        if (set) text = QString::fromLatin1(label);
    return text;
}

QString SpeedLabel(const SpeedGroup& g, const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(g.fps), "f/s "},
                            {s.on(g.mph), "M/H "},
                            {s.on(g.mps), "m/s "},
                            {s.on(g.kph), "K/H "},
                            {s.on(g.knots), "NM/H "}});
}

QString AccelLabel(const SpeedGroup& g, const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(g.fps), "(f/s/s)"},
                            {s.on(g.mph), "(M/H/s)"},
                            {s.on(g.mps), "(m/s/s)"},
                            {s.on(g.kph), "(K/H/s)"},
                            {s.on(g.knots), "(NM/H/s)"}});
}

}  // namespace

// ---- Input routines ----------------------------------------------------------------
// Each set option converts the typed value; with two set, the later one stands.

void InSpeed(double& v, const Settings& s) {
    // Each conversion starts from the typed number, so two set options cannot convert twice. Feet
    // per second needs no branch, being the internal unit; 60 M/H becomes 88 and 100 K/H about
    // 91.13.
    const double typed = v;
    if (s.on(opt::SpeedMph)) v = typed / (3600.0 / 5280);
    if (s.on(opt::SpeedMps)) v = typed / (30.48 / 100);
    if (s.on(opt::SpeedKph)) v = typed / (30.48 / 100000 * 3600);
    if (s.on(opt::SpeedKnots)) v = typed / (3600 / FtPerNauticalMile);
}

void InSpeedPerSecond(double& v, const Settings& s) {
    // One test covers both options because both use m/s here, as in SpeedPerSecondIn; two separate
    // steps would divide twice with both set.
    if (s.on(opt::SpeedMps) || s.on(opt::SpeedKph)) v = v / (30.48 / 100);
}

void InAccel(double& v, const Settings& s) {
    // Only a rate is divided by g; a friction factor is already the internal number. With metric
    // lengths, 9.81 becomes 1.
    if (s.on(opt::AccelRate)) v = v / RateG(s);
}

void InWeight(double& v, const Settings& s) {
    if (s.on(opt::Kilograms)) v = v * LbPerKg;
}

void InForce(double& v, const Settings& s) {
    // The weight option also picks the force unit: Kilograms means that forces are typed in
    // newtons, so 4448.221615 becomes 1000 lbf.
    if (s.on(opt::Kilograms)) v = v / NPerLbf;
}

void InMomentOfInertia(double& v, const Settings& s) {
    // NM/H users read moments of inertia in kg*m^2 (as FmtMomentOfInertia shows
    // them), so they type them in kg*m^2 too.
    if (s.on(opt::SpeedKph) || s.on(opt::SpeedMps) || s.on(opt::SpeedKnots)) v = v / KgM2PerSlugFt2;
}

void InLengthFt(double& v, const Settings& s) {
    // The typed number is in meters here, so 3.048 becomes 10 ft. For centimeters use
    // InLengthToFeet.
    if (s.on(opt::Metric)) v = v / (30.48 / 100);
}

// For lengths kept in feet but typed in inches or centimeters, the reverse of FmtFeetAsInches.
// Both systems therefore need a conversion: 12 in or 30.48 cm becomes 1 ft.
void InLengthToFeet(double& v, const Settings& s) {
    const double typed = v;
    if (s.on(opt::Imperial)) v = typed / 12;
    if (s.on(opt::Metric)) v = typed / 30.48;
}

void InLengthIn(double& v, const Settings& s) {
    if (s.on(opt::Metric)) v = v / 2.54;
}

// Has the signature of the other converters, so it can stand in for one where a number has no unit
// to convert.
void InIdentity(double&, const Settings&) {}

void InPathMetric(double& v, const Settings& s) {
    // The length option decides, but the factor is one of light: with Metric set, 110 becomes 10.
    if (s.on(opt::Metric)) v = v / LuxPerFootCandle;
}

void InTemperature(double& v, const Settings& s) {
    // The internal unit is Fahrenheit: 100 C becomes 212. The offset is added after the scaling,
    // and FmtTemperature undoes the two in reverse order.
    if (s.on(opt::Celsius)) v = v * 1.8 + 32;
}

void InPressure(double& v, const Settings& s) {
    if (s.on(opt::Bar)) v = v * PsiPerBar;
}

// The internal unit is lbf/in. A stiffness per centimeter is multiplied by 2.54, since an inch
// holds more centimeters: 100 lbf/cm becomes 254 lbf/in. Pounds with Imperial needs no branch.
void InStiffnessPerLength(double& v, const Settings& s) {
    const double typed = v;
    if (LbMetric(s)) v = typed * 2.54;
    if (KgImperial(s)) v = typed / NPerLbf;
    if (KgMetric(s)) v = typed * 2.54 / NPerLbf;
}

void InStiffnessPerArea(double& v, const Settings& s) {
    const double typed = v;
    if (LbMetric(s)) v = typed * (2.54 * 2.54);
    if (KgImperial(s)) v = typed / NPerLbf;
    if (KgMetric(s)) v = typed * (2.54 * 2.54) / NPerLbf;
}

// Returns the result and leaves the argument alone, unlike the routines above, so a caller must
// use the return value. The internal unit is ft*lbf, and 12 * 0.0254 is the meters in a foot: 100
// N*m becomes about 73.76.
double InEnergy(double v, const Settings& s) {
    double r = v;
    if (LbImperial(s)) r = v;
    if (LbMetric(s)) r = v / (12 * 0.0254);
    if (KgImperial(s)) r = v / NPerLbf;
    if (KgMetric(s)) r = v / (12 * 0.0254 * NPerLbf);
    return r;
}

// This and the next routine take no settings: they convert whatever the user's options are, and
// return the result.
double MetersToFeetR(double v) { return v / (30.48 / 100); }
double KmhToFpsR(double v) { return v / (30.48 / 100000 * 3600); }

// ---- Display routines ---------------------------------------------------------------

Shown FmtSpeedPrimary(double v, const Settings& s, const QString& previousText) {
    return Show(SpeedIn(Primary, v, s, previousText), s);
}
Shown FmtSpeedSecondary(double v, const Settings& s, const QString& previousText) {
    return Show(SpeedIn(Secondary, v, s, previousText), s);
}
Shown FmtSpeedPrimaryPerSecond(double v, const Settings& s, const QString& previousText) {
    return Show(SpeedPerSecondIn(Primary, v, s, previousText), s);
}
Shown FmtSpeedSecondaryPerSecond(double v, const Settings& s, const QString& previousText) {
    return Show(SpeedPerSecondIn(Secondary, v, s, previousText), s);
}
Shown FmtSpeedFps(double v, const Settings& s, const QString&) { return ShowValue(v, s, QStringLiteral("  f/s")); }
Shown FmtSpeedMph(double v, const Settings& s, const QString&) {
    return ShowValue(v * 3600 / 5280, s, QStringLiteral("  M/H"));
}

// Expects pounds times feet per second. The speed part is converted first, then the weight part:
// 88000 shows as 60000 M/H*lbs, or with Kilograms as about 27216 M/H*kgs.
Shown FmtMomentum(double v, const Settings& s, const QString& previousText) {
    Choice c = SpeedIn(Primary, v, s, previousText);
    // Keeps the number with only its speed converted, so that the weight step below always starts
    // from it.
    const double speed = c.value;
    if (s.on(opt::Pounds)) {
        c.label += QLatin1String("*lbs");
        c.value = speed;
    }
    if (s.on(opt::Kilograms)) {
        c.label += QLatin1String("*kgs");
        c.value = speed / LbPerKg;
    }
    return Show(c, s);
}

// A friction factor is shown as it is, a rate as the factor times g: 0.7 shows as 6.867 with
// metric lengths.
Shown FmtAccel(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::AccelFactor), " Mu Surface", v);
    c.when(s.on(opt::AccelRate), " Rate", v * RateG(s));
    return Show(c, s);
}
Shown FmtAccelPrimary(double v, const Settings& s, const QString& previousText) {
    return AccelIn(Primary, v, s, previousText);
}
Shown FmtAccelSecondary(double v, const Settings& s, const QString& previousText) {
    return AccelIn(Secondary, v, s, previousText);
}

// The number is already in ft/s^2, so Gravity plays no part; passing a multiple of g, as for
// FmtAccelSecondary, would give a result too small by that factor.
Shown FmtAccelSecondaryDist(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Speed2Fps) || s.on(opt::Speed2Mph), "  f/s/s", v);
    c.when(s.on(opt::Speed2Mps) || s.on(opt::Speed2Kph), "  m/s/s", v * 12 * 2.54 / 100);
    // Nautical users work in feet (their g is 32.2 ft/s^2): the rate stays in f/s/s
    // and says so.
    c.when(s.on(opt::Speed2Knots), "  f/s/s", v);
    return Show(c, s);
}

Shown FmtWeight(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Pounds), "  lbs", v);
    c.when(s.on(opt::Kilograms), "  kgs", v / LbPerKg);
    return Show(c, s);
}
Shown FmtWeightLbs(double v, const Settings& s, const QString&) { return ShowValue(v, s, QStringLiteral("  lbs")); }

Shown FmtForce(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Pounds), "  lbf", v);
    c.when(s.on(opt::Kilograms), "  N", v * NPerLbf);
    return Show(c, s);
}

// Takes a weight in pounds. The pound units divide it by Gravity, so 3220 lb at 32.2 shows as 100,
// while kilograms come straight from the weight. The length option does not change the number, but
// a matching pair must be set for a label to be chosen.
Shown FmtMass(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(LbImperial(s), "  lb/ft/sec^2", v / s.Gravity);
    c.when(LbMetric(s), "  lb/ft/sec^2", v / s.Gravity);
    c.when(KgImperial(s), "  kgs", v / LbPerKg);
    c.when(KgMetric(s), "  kgs", v / LbPerKg);
    return Show(c, s);
}

// Divides the weight by g expressed in the chosen length unit: a Gravity of 32.2 is 386.4 in/s^2
// or about 981.46 cm/s^2, so 3864 lb gives 10 with inches.
Shown FmtMassPerLength(double v, const Settings& s, const QString& previousText) {
    const double G = s.Gravity;
    Choice c(v, previousText);
    c.when(LbImperial(s), "  (lb/in/sec^2)", v / (G * 12));
    c.when(LbMetric(s), "  (lb/cm/sec^2)", v / (G * 30.48));
    c.when(KgImperial(s), "  (N/in/sec^2)", NPerLbf * v / (G * 12));
    c.when(KgMetric(s), "  (N/cm/sec^2)", NPerLbf * v / (G * 12 * 2.54));
    return LabelOnly(c);
}

// The primary speed option picks the unit here, not the weight option. With neither M/H nor f/s
// set it falls to kg*m^2, so there is always a label and the previous text is not needed; 1000
// shows as 1355.
Shown FmtMomentOfInertia(double v, const Settings& s, const QString&) {
    Choice c(v, QString());
    if (s.on(opt::SpeedMph) || s.on(opt::SpeedFps)) {
        c.when(true, "  lb/ft/sec^2", v);
    } else {
        c.when(true, "  kg*m^2", v * KgM2PerSlugFt2);
    }
    // Uses a number format of its own, so the one in the settings does not affect moments of
    // inertia.
    return ShowValue(c.value, NumberFormat{1}, c.label);
}

Shown FmtLengthFt(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Imperial), "  ft", v);
    c.when(s.on(opt::Metric), "  m", v * 12 * 2.54 / 100);
    return Show(c, s);
}
// Only the label follows the length option. The caller must pass a number already in the unit
// shown, since 10 stays 10 for feet and meters alike.
Shown FmtLengthLabelOnly(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Imperial), "  ft", v);
    c.when(s.on(opt::Metric), "  m", v);
    return Show(c, s);
}
// Takes feet, unlike FmtLengthIn, which takes inches: 2 ft shows as 24 in or 60.96 cm.
Shown FmtFeetAsInches(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Imperial), "  in", v * 12);
    c.when(s.on(opt::Metric), "  cm", v * 12 * 2.54);
    return Show(c, s);
}
Shown FmtLengthIn(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Imperial), "  in", v);
    c.when(s.on(opt::Metric), "  cm", v * 2.54);
    return Show(c, s);
}
Shown FmtLengthInOnly(double v, const Settings& s, const QString&) { return ShowValue(v, s, QStringLiteral("  in")); }
// Takes square inches, so the length factor is squared: 100 shows as 645.16 cm^2.
Shown FmtArea(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Imperial), "  in^2", v);
    c.when(s.on(opt::Metric), "  cm^2", v * (2.54 * 2.54));
    return Show(c, s);
}
Shown FmtTemperature(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Fahrenheit), "  F", v);
    // The 32 must come off before the division: 212 gives 100.
    c.when(s.on(opt::Celsius), "  C", (v - 32) / 1.8);
    return Show(c, s);
}
Shown FmtPressure(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(s.on(opt::Psi), "  PSI", v);
    c.when(s.on(opt::Bar), "  BAR", v / PsiPerBar);
    return Show(c, s);
}
// The reverse of InEnergy, from ft*lbf: 100 shows as 30.48 lbf*m or about 135.58 N*m. Weight and
// length options count together, since each changes one part of the unit.
Shown FmtEnergy(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(LbImperial(s), "  ft*lbf", v);
    c.when(LbMetric(s), "  lbf*m", v * 12 * 0.0254);
    c.when(KgImperial(s), "  N*ft", v * NPerLbf);
    c.when(KgMetric(s), "  N*m", v * 12 * 0.0254 * NPerLbf);
    return Show(c, s);
}

// The reverse of InStiffnessPerLength: 254 lbf/in gives 100 lbf/cm. The label is a whole caption
// rather than a suffix to a number.
Shown FmtStiffnessPerLength(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(LbImperial(s), "Units = lbf/in", v);
    c.when(LbMetric(s), "Units = lbf/cm", v / 2.54);
    c.when(KgImperial(s), "Units = N/in", NPerLbf * v);
    c.when(KgMetric(s), "Units = N/cm", NPerLbf * v / 2.54);
    return LabelOnly(c);
}
// Must mirror InStiffnessPerArea, squared factor included: 64.516 lbf/in^2 gives 10 lbf/cm^2.
Shown FmtStiffnessPerArea(double v, const Settings& s, const QString& previousText) {
    Choice c(v, previousText);
    c.when(LbImperial(s), "Units = lbf/in^2", v);
    c.when(LbMetric(s), "Units = lbf/cm^2", v / (2.54 * 2.54));
    c.when(KgImperial(s), "Units = N/in^2", NPerLbf * v);
    c.when(KgMetric(s), "Units = N/cm^2", NPerLbf * v / (2.54 * 2.54));
    return LabelOnly(c);
}

// ---- Label routines -----------------------------------------------------------------

QString LblSpeedPrimary(const Settings& s, const QString& previous) { return SpeedLabel(Primary, s, previous); }
QString LblSpeedSecondary(const Settings& s, const QString& previous) { return SpeedLabel(Secondary, s, previous); }
QString LblAccelPrimary(const Settings& s, const QString& previous) { return AccelLabel(Primary, s, previous); }
QString LblAccelSecondary(const Settings& s, const QString& previous) { return AccelLabel(Secondary, s, previous); }
// The label ends in a space, unlike those of the Fmt routines, which begin with two; code that
// joins or compares labels must allow for that.
QString LblWeight(const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(opt::Pounds), "lbs "}, {s.on(opt::Kilograms), "kgs "}});
}
QString LblLengthFt(const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(opt::Imperial), "ft "}, {s.on(opt::Metric), "m "}});
}
QString LblLengthIn(const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(opt::Imperial), "in "}, {s.on(opt::Metric), "cm "}});
}
QString LblPressure(const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(opt::Psi), "PSI "}, {s.on(opt::Bar), "BAR "}});
}
QString LblTemperature(const Settings& s, const QString& previous) {
    return Label(previous, {{s.on(opt::Fahrenheit), "F "}, {s.on(opt::Celsius), "C "}});
}
// Tests the same four pairs in the same order as FmtEnergy, so a caption and the value beside it
// name the same unit. These labels carry no space at either end.
QString LblEnergy(const Settings& s, const QString& previous) {
    return Label(previous,
                 {{LbImperial(s), "ft*lbf"}, {LbMetric(s), "lbf*m"}, {KgImperial(s), "N*ft"}, {KgMetric(s), "N*m"}});
}

}  // namespace molvane
