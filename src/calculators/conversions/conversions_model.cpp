/*
 * Converts a typed value, or a pair of values, into the other units of its category. Convert is
 * the entry: it copies the kept memory into the result, decides which controls show, and hands
 * over by category. Speed, distance, acceleration, weight and energy go through one base unit and
 * WriteOutputs; angles, fractions and coordinates have functions of their own. The caller passes
 * the returned memory back in as `kept` on the next call. Notes point at quantities inside the
 * case, so the case must outlive the result.
 */
#include "calculators/conversions/conversions_model.h"

#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/unit_factors.h"

namespace molvane::conv {

namespace {

const QString SixBlanks = QStringLiteral("      ");

// 2315000 / 381 feet make a nautical mile.
constexpr double FeetPerNauticalMile = 2315000.0 / 381.0;
// Convert divides by this on the way in and multiplies by 12 * MPerIn * NPerLbf on the way out, so
// the two must agree for a typed N*m to come back unchanged.
constexpr double NewtonMetresPerFootPound = 1.3558179482519996;
// A product this close to a whole number counts as that number: 0.29 ft is 29
// hundredths even though 0.29 * 100 is 28.999999999999996 in double precision.
constexpr double WholeTolerance = 1e-9;

// Indexed by category and then unit, both from 1. Entries past a category's last unit are null, so
// a caption may be read only after checking UnitCount.
const char* const UnitCaptions[CategoryCount + 1][MaxUnits + 1] = {
    {},
    {"", "Inches per Second", "Feet per Second", "Yards per Second", "Miles per Hour", "Millimeters per Second",
     "Centimeters per Second", "Meters per Second", "Kilometers per Hour", "Nautical Miles per Hour"},
    {"", "Inches", "Feet", "Yards", "Miles", "Millimeters", "Centimeters", "Meters", "Kilometers", "Nautical Miles"},
    {"", "Degrees", "Radians", "Sine", "Cosine", "Tangent", "Percent Grade", "Rise / Run"},
    {"", "Inches (Fr) to Inch (Dec)", "Inches (Fr) to Feet (Dec)", "Feet (Fr) to Feet (Dec)", "Inches (1/10) to (Fr)",
     "Feet (1/100) to (Fr)"},
    {"", "Rectangular (Horz : Vert)", "Polar (Angle : Distance)"},
    {"", "Factor", "Rate:  Feet/Sec/Sec", "Rate:  Miles/Hr/Sec", "Rate:  Meters/Sec/Sec", "Rate:  Kilometers/Hr/Sec"},
    {"", "Weight (Lbs)", "Weight (Kgs)"},
    {"", "Energy (ft*lbf)", "Energy (N*m)"},
};
// Must match the captions listed in each row above: a larger number would let UnitCaption read a
// null entry, a smaller one would hide a unit.
constexpr int Units[CategoryCount + 1] = {0, 9, 9, 7, 5, 2, 5, 2, 2};

// floor goes downwards for negative numbers too, so f runs from 0 to 1 for either sign, and both
// ends count as whole. An infinite x makes f NaN and gives false.
bool IsWhole(double x) {
    const double f = x - std::floor(x);
    return f <= WholeTolerance || f >= 1 - WholeTolerance;
}

// The base value of a one-value category from v in known unit u, and every output.
struct Scale {
    double toBase;    // base = v * toBase (v / toBase written as a product)
    double fromBase;  // output = base * fromBase
};

// The base is feet per second. An unknown unit returns v unchanged, but Convert does not call this
// without a valid one.
double SpeedToBase(int u, double v) {
    switch (u) {
        case 1:
            return v / 12;
        case 2:
            return v;
        case 3:
            return v * 3;
        case 4:
            return v / 15 * 22;
        // 15 mph is 22 ft/s, so 60 mph becomes 60 / 15 * 22 = 88.
        case 5:
            return v / 2.54 / 12 / 10;
        case 6:
            return v / 2.54 / 12;
        case 7:
            return v / 2.54 / 12 * 100;
        case 8:
            // 1 km/h is 100000 cm in 3600 s, which is 1000 / 36 cm/s; the divisions by 2.54 and 12
            // take that to feet.
            return v / 2.54 / 12 * 1000 / 36;
        case 9:
            return v / (3600 / FeetPerNauticalMile);
        default:
            return v;
    }
}

// The inverse of SpeedToBase, in the order of the speed captions: element 0 is unit 1. A base of
// 88 gives 88 * 15 / 22 = 60 as the fourth value. Changing a factor here means changing its
// partner there.
std::vector<double> SpeedOutputs(double b) {
    return {b * 12,
            b,
            b / 3,
            b * 15 / 22,
            b * 12 * 2.54 * 10,
            b * 12 * 2.54,
            b * 12 * 2.54 / 100,
            b * 12 * 2.54 / 1000 * 36,
            b * 3600 / FeetPerNauticalMile};
}

// The base is feet.
double DistanceToBase(int u, double v) {
    switch (u) {
        case 1:
            return v / 12;
        case 2:
            return v;
        case 3:
            return v * 3;
        case 4:
            return v * 5280;
        case 5:
            return v / 2.54 / 12 / 10;
        case 6:
            return v / 2.54 / 12;
        case 7:
            return v / 2.54 / 12 * 100;
        case 8:
            // A kilometer is 100000 cm, so 1 km becomes about 3280.84 ft.
            return v / 2.54 / 12 * 100000;
        case 9:
            return v * FeetPerNauticalMile;
        default:
            return v;
    }
}

// Listed in the order of the distance captions, since WriteOutputs places values by position
// alone.
std::vector<double> DistanceOutputs(double b) {
    return {b * 12,
            b,
            b / 3,
            b / 5280,
            b * 12 * 2.54 * 10,
            b * 12 * 2.54,
            b * 12 * 2.54 / 100,
            b * 12 * 2.54 / 100000,
            b / FeetPerNauticalMile};
}

double AccelerationToBase(int u, double v) {
    switch (u) {
        case 2:
            return v / 32.2;
        case 3:
            return v / 32.2 / 15 * 22;
        case 4:
            return v / 9.81;
        case 5:
            // 36 km/h is 10 m/s, so 35.316 km/h per second is 9.81 m/s², a factor of 1.
            return v / 9.81 * 10 / 36;
        default:
            return v;
    }
}

std::vector<double> AccelerationOutputs(double b) {
    return {b, b * 32.2, b * 32.2 * 15 / 22, b * 9.81, b * 9.81 / 10 * 36};
}

bool AllFinite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

QString OutOfRange() { return QStringLiteral("Out of range"); }

// Writes outputs 1..n from `values`; nothing while no value is typed or when a value
// cannot be held (then `typed`, the value converted, says so). A typed 0 is a value:
// it converts to 0 in every unit.
void WriteOutputs(ConvertResult& r, double base, const std::vector<double>& values, NumberFormat fmt,
                  const Quantity& typed) {
    if (!typed.given()) return;
    // One value that overflows holds back the whole list: 1e308 feet is a finite base, but its 12
    // times as many inches are not, so no unit is written.
    if (!std::isfinite(base) || !AllFinite(values)) {
        r.notes.push_back({&typed, OutOfRange()});
        return;
    }
    // Outputs count from 1 like the units, so value 0 goes to output 1; the second bound keeps a
    // longer list inside the array.
    for (size_t i = 0; i < values.size() && i < size_t(MaxUnits); ++i) r.outputs[i + 1] = OutputText(values[i], fmt);
}

// The base is degrees. Each unit sets `m.base` in its own way, and the outputs are then worked out
// from it together. The early returns leave the base of the previous conversion in memory.
void ConvertAngle(const ConvertCase& c, ConvertResult& r, NumberFormat fmt) {
    ConvertMemory& m = r.memory;
    const double v = c.value.or0();
    const double deg = DegPerRad();
    // The Rise / Run row shows only when rise and run are what is typed; the other units fix a
    // slope but not a pair.
    r.outputShown[7] = false;
    switch (c.knownUnit) {
        case 1:
            m.base = v;
            break;
        case 2:
            m.base = v * deg;
            break;
        case 3:
        case 4: {
            // Tested before the square root below, which would be taken of a negative number for a
            // value beyond 1.
            if (std::abs(v) > 1) {
                r.valueRefused = true;
                r.notes.push_back({&c.value, QStringLiteral("Must be from -1 to 1")});
                return;
            }
            const bool sine = c.knownUnit == 3;
            // At 1 and -1 the divisor sqrt(1 - v * v) is 0, so their angles are given directly:
            // sine 1 is 90, cosine -1 is 180.
            if (v == -1)
                m.base = sine ? 270 : 180;
            else if (v == 1)
                m.base = sine ? 90 : 0;
            else {
                // This is the arc sine written with atan. The arc cosine is a quarter turn less
                // that angle, with atan(1e15) standing for the quarter turn: 0.5 gives 30 degrees
                // as a sine and 60 as a cosine.
                const double a = std::atan(v / std::sqrt(1 - v * v));
                m.base = (sine ? a : std::atan(1e15) - a) * deg;
            }
            break;
        }
        case 5:
            m.base = std::atan(v) * deg;
            break;
        case 6:
            m.base = std::atan(v / 100) * deg;
            break;
        case RiseRun: {
            // Rise and run share the memory fields of the coordinates: rise is kept in
            // `horizontal` and run in `vertical`.
            m.horizontal = c.first.or0();
            m.vertical = c.second.or0();
            if (m.vertical != 0) {
                // Rise 3 over run 4 gives atan(0.75), about 36.87 degrees.
                const double b = std::atan(m.horizontal / m.vertical) * deg;
                if (std::isfinite(b)) m.base = b;
            } else {
                r.outputFrameShown = false;
                // A blank run also reads as 0 but gets no note, so the message waits until a 0 has
                // really been typed.
                if (c.second.given()) r.notes.push_back({&c.second, QStringLiteral("Must not be 0")});
            }
            r.firstCaption = QStringLiteral("Rise");
            r.secondCaption = QStringLiteral("Run");
            r.outputShown[7] = true;
            break;
        }
        default:
            return;  // no unit chosen: nothing to convert
    }
    if (!c.value.given() && m.horizontal == 0 && m.vertical == 0) return;
    const double b = m.base, t = std::tan(b / deg);
    std::vector<double> values{b, b / deg, std::sin(b / deg), std::cos(b / deg), t, t * 100};
    if (!std::isfinite(b) || !AllFinite(values)) {
        // The note goes to the field the user typed in, which for Rise / Run is the first of the
        // pair.
        r.notes.push_back({c.knownUnit == RiseRun ? &c.first : &c.value, OutOfRange()});
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) r.outputs[i + 1] = OutputText(values[i], fmt);
    if (c.knownUnit == RiseRun) r.outputs[7] = PairText(m.horizontal, m.vertical, fmt);
}

void ConvertFraction(const ConvertCase& c, ConvertResult& r, NumberFormat fmt) {
    ConvertMemory& m = r.memory;
    m.base = 0;
    // Each fraction unit is a conversion of its own with a single result, so all rows are hidden
    // here and the chosen one is shown again once it has a result.
    for (int i = 1; i <= MaxUnits; ++i) r.outputShown[size_t(i)] = false;
    const int u = c.knownUnit;
    if (u >= 1 && u <= 3) {
        const double w = c.value.or0(), n = c.numerator.or0(), d = c.denominator.or0();
        // Unit 2 takes inches to feet: 6 and 1/2 give 6 / 12 + 1 / 2 / 12, about 0.5417. With a
        // blank or 0 denominator the base stays 0 and no output is written.
        if (d != 0) m.base = u == 2 ? w / 12 + n / d / 12 : w + n / d;
        if (c.denominator.given() && d == 0) r.notes.push_back({&c.denominator, QStringLiteral("Must not be 0")});
        // A fraction typed as 0 is a length of 0; nothing typed converts nothing.
        const bool typed = c.value.given() || c.numerator.given();
        if (typed && d != 0 && std::isfinite(m.base)) {
            r.outputShown[size_t(u)] = true;
            r.outputs[size_t(u)] = OutputText(m.base, fmt);
        }
        if (!std::isfinite(m.base)) {
            // The overflow is noted at the larger of the whole part and the numerator, and the
            // base goes back to 0 so that no infinity stays in memory.
            r.notes.push_back({std::fabs(w) >= std::fabs(n) ? &c.value : &c.numerator, OutOfRange()});
            m.base = 0;
        }
        return;
    }
    if (u != TenthsOfInch && u != HundredthsOfFoot) return;
    const double x = c.value.or0();
    const double places = u == TenthsOfInch ? 10 : 100;
    // This product is at least as large as those formed below, including the step from feet to
    // inches, so passing the test means that none of them overflows.
    if (!std::isfinite(x * places * 12)) {
        r.valueRefused = true;
        r.notes.push_back({&c.value, OutOfRange()});
        return;
    }
    // 0.3 inch passes as 3 tenths; 0.25 inch is 2.5 tenths and is refused.
    if (!IsWhole(x * places)) {
        r.valueRefused = true;
        r.notes.push_back({&c.value, u == TenthsOfInch ? QStringLiteral("Must be in tenths of an inch")
                                                       : QStringLiteral("Must be in hundredths of a foot")});
        return;
    }
    // The whole product a hair below a whole number counts as that number, so the
    // inches and 64ths come from the value it stands for.
    const double inches = (u == TenthsOfInch ? std::round(x * places) / places : std::round(x * places) / places * 12);
    // A length below 0 is its size in inches and 64ths with the sign before it; a typed
    // 0 is 0 inches, as every other unit shows it.
    const double size = std::fabs(inches);
    const double w = std::floor(size);
    // The 64ths are cut, not rounded: 0.3 inch is 19.2 of them and shows 19. The tolerance keeps a
    // count a hair below a whole number from losing one.
    const double n = std::floor((size - w) * 64 + WholeTolerance);
    // A blank value also arrives here with w and n both 0, but gets the empty text of
    // InchesAndSixtyFourths, so only a typed 0 shows as 0 inches.
    QString text = w == 0 && n == 0 && c.value.given() ? NumberText(0.0) + QStringLiteral("  Inches")
                                                       : InchesAndSixtyFourths(w, n);
    // The sign takes the place of a leading blank, so the text keeps its length.
    if (inches < 0 && text.startsWith(u' ')) text[0] = u'-';
    m.base = inches;
    r.outputShown[size_t(u)] = true;
    r.outputs[size_t(u)] = text;
}

void ConvertCoordinates(const ConvertCase& c, ConvertResult& r, NumberFormat fmt) {
    ConvertMemory& m = r.memory;
    const double deg = DegPerRad();
    // The work is done on a copy, so a result out of range leaves the remembered point as it was.
    ConvertMemory next = m;
    if (c.knownUnit == Rectangular) {
        const double h = c.first.or0(), v = c.second.or0();
        next.horizontal = h;
        next.vertical = v;
        if (h != 0) {
            // The point (-1, 1) gives -45 + 180 = 135 degrees and (-1, -1) gives 45 + 180 = 225,
            // while (1, -1) stays at -45.
            next.polarAngle = std::atan(v / h) * deg;
            // The angle points at the point: one on the left of the vertical axis lies
            // half a turn from the arc tangent.
            if (h < 0) next.polarAngle += 180;
        } else {
            // On the vertical axis v / h cannot be used, so straight up and straight down are set
            // directly.
            next.polarAngle = v > 0 ? 90 : 270;
        }
        next.polarDistance = CutDecimals(std::sqrt(v * v + h * h), fmt);
    } else if (c.knownUnit == Polar) {
        const double a = c.first.or0(), l = c.second.or0();
        next.polarAngle = a;
        next.polarDistance = l;
        // The angle is typed in degrees and divided by degrees per radian first: 30 degrees at
        // distance 2 gives about 1.732 across and 1 up.
        next.horizontal = std::cos(a / deg) * l;
        next.vertical = std::sin(a / deg) * l;
    } else {
        return;
    }
    // Squaring can overflow where the entries do not: a horizontal of 1e200 has an infinite square
    // and ends here.
    if (!AllFinite({next.horizontal, next.vertical, next.polarAngle, next.polarDistance})) {
        r.notes.push_back({std::fabs(c.first.or0()) >= std::fabs(c.second.or0()) ? &c.first : &c.second, OutOfRange()});
        return;
    }
    m = next;
    // With only one of the pair typed, the other counts as 0 and the memory is updated, but
    // nothing is shown until both are there.
    if (!c.first.given() || !c.second.given()) return;
    r.outputs[1] = PairText(m.horizontal, m.vertical, fmt);
    r.outputs[2] = PairText(m.polarAngle, m.polarDistance, fmt);
}

}  // namespace

QString CategoryCaption(int category) {
    static const char* const captions[] = {"",
                                           "Speed",
                                           "Distance (Linear)",
                                           "Angular",
                                           "Distance (Fr<>Dec)",
                                           "Coordinate (Rect<>Polar)",
                                           "Acceleration",
                                           "Weight/Mass",
                                           "Energy"};
    if (category < 1 || category > CategoryCount) return {};
    return SixBlanks + QString::fromLatin1(captions[category]);
}

// Only the two categories whose captions are abbreviated have a tip, which spells them out; the
// rest return empty text.
QString CategoryTip(int category) {
    if (category == Fraction) return QStringLiteral("Distance (Fraction<>Decimal)");
    if (category == Coordinate) return QStringLiteral(" Coordinate (Rectangular<>Polar)");
    return {};
}

// The 0 for an unknown category is what makes UnitCaption return empty text and Convert show no
// output rows.
int UnitCount(int category) { return category >= 1 && category <= CategoryCount ? Units[category] : 0; }

QString UnitCaption(int category, int unit) {
    if (unit < 1 || unit > UnitCount(category)) return {};
    return SixBlanks + QString::fromLatin1(UnitCaptions[category][unit]);
}

QString OutputText(double x, NumberFormat fmt) { return SixBlanks + ShowValue(x, fmt, QString()).text; }

QString PairText(double x, double y, NumberFormat fmt) {
    return SixBlanks + ShowValue(x, fmt, QString()).text + QStringLiteral("   :  ") + ShowValue(y, fmt, QString()).text;
}

// Halves numerator and denominator together while the numerator is even: 16 / 64 passes through 8
// / 32, 4 / 16 and 2 / 8 to 1 / 4. Both arguments must be whole numbers of at least 0;
// ConvertFraction adds the sign afterwards. If both are 0 the text is empty.
QString InchesAndSixtyFourths(double whole, double sixtyFourths) {
    double n = sixtyFourths, d = 64, rest = 0;
    while (rest == 0 && d > 2 && n > 1) {
        rest = n / 2 - std::floor(n / 2);
        if (rest == 0) {
            n /= 2;
            d /= 2;
        }
    }
    QString text;
    if (whole > 0) text = NumberText(whole);
    if (n > 0) {
        if (whole > 0) text += QStringLiteral(" +");
        text += NumberText(n) + QStringLiteral(" /") + NumberText(d);
    }
    if (rest > 0) text += QStringLiteral(" +");
    if (whole > 0 || n > 0) text += QStringLiteral("  Inches");
    return text;
}

ConvertResult Convert(const ConvertCase& c, const ConvertMemory& kept, NumberFormat fmt) {
    ConvertResult r;
    // Starting from the kept memory means that a category without a chosen unit, or one that
    // returns early, hands back what it was given.
    r.memory = kept;
    const int count = UnitCount(c.category);
    for (int i = 1; i <= MaxUnits; ++i) r.outputShown[size_t(i)] = i <= count;

    const bool pair = c.category == Coordinate || (c.category == Angular && c.knownUnit == RiseRun);
    r.valueShown = !pair;
    r.pairShown = pair;
    r.firstCaption = QStringLiteral("Horizontal");
    r.secondCaption = QStringLiteral("Vertical");
    // Only the first three fraction units take a numerator and denominator; the other two start
    // from a decimal value.
    r.fractionShown = c.category == Fraction && c.knownUnit >= 1 && c.knownUnit < TenthsOfInch;
    r.prompt =
        r.fractionShown ? QStringLiteral("Enter Whole Numbers Plus ----->") : QStringLiteral("Enter Known Value Above");

    const bool unitChosen = c.knownUnit >= 1 && c.knownUnit <= count;
    const double v = c.value.or0();
    switch (c.category) {
        case Speed:
            if (!unitChosen) break;
            r.memory.base = SpeedToBase(c.knownUnit, v);
            WriteOutputs(r, r.memory.base, SpeedOutputs(r.memory.base), fmt, c.value);
            break;
        case Distance:
            if (!unitChosen) break;
            r.memory.base = DistanceToBase(c.knownUnit, v);
            WriteOutputs(r, r.memory.base, DistanceOutputs(r.memory.base), fmt, c.value);
            break;
        // No test of `unitChosen` here or for coordinates, because both functions return by
        // themselves on a unit they do not know.
        case Angular:
            ConvertAngle(c, r, fmt);
            break;
        case Fraction:
            if (unitChosen) ConvertFraction(c, r, fmt);
            break;
        case Coordinate:
            if (c.knownUnit == Polar) {
                r.firstCaption = QStringLiteral("Angle");
                r.secondCaption = QStringLiteral("Distance");
            }
            ConvertCoordinates(c, r, fmt);
            break;
        case Acceleration:
            if (!unitChosen) break;
            r.memory.base = AccelerationToBase(c.knownUnit, v);
            WriteOutputs(r, r.memory.base, AccelerationOutputs(r.memory.base), fmt, c.value);
            break;
        case Weight:
            if (!unitChosen) break;
            // The base is pounds, so only kilograms need converting on the way in.
            r.memory.base = c.knownUnit == 2 ? v * unit::LbPerKg : v;
            WriteOutputs(r, r.memory.base, {r.memory.base, r.memory.base / unit::LbPerKg}, fmt, c.value);
            break;
        case Energy:
            if (!unitChosen) break;
            r.memory.base = c.knownUnit == 2 ? v / NewtonMetresPerFootPound : v;
            WriteOutputs(r, r.memory.base, {r.memory.base, r.memory.base * 12 * unit::MPerIn * unit::NPerLbf}, fmt,
                         c.value);
            break;
        default:
            break;
    }
    // An overflow has been noted by now; putting the earlier base back keeps infinity or NaN from
    // being carried into the next conversion.
    if (!std::isfinite(r.memory.base)) r.memory.base = kept.base;
    return r;
}

}  // namespace molvane::conv
