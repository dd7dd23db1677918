/*
 * Keeps a case's card fields in step across the three unit systems and turns shown values into
 * what the engine reads. DeckValues is the master copy in DEFAULT units, and CardValues holds the
 * same fields in the system being shown. Both directions rest on one factor, shown units per
 * DEFAULT unit: the whole-deck passes multiply the master by it, and the one-field functions
 * divide a shown value by it. A shown value must be stored before a whole-deck pass runs, because
 * the pass overwrites CardValues. The engine path is separate: it converts straight from the shown
 * system and then fits the number to a card field.
 */
#include "smac/deck/deck_units.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "core/card_deck.h"
#include "core/number_text.h"
#include "core/unit_factors.h"

namespace molvane::smac {

namespace {

constexpr double Pi = std::numbers::pi;

// The metric factors are exact where the units are (an inch is 2.54 cm; a mile 5280 ft;
// a pound-force the program's one newton figure; a kilogram its one pound figure), so a
// value typed in metric units reaches the master copy, the engine and a saved deck as the
// same value typed in the others: 9.144 m is 30 ft and 360 in, 13.4112 m/s 30 mph.
constexpr double MetresPerFoot = 12 * unit::MPerIn;                    // 0.3048
constexpr double MetresPerSecondPerMph = 5280 * MetresPerFoot / 3600;  // 0.44704
// A newton is a kg*m/s^2, so the force factor turns lb*s^2*in into kg*m*in, and the metres per
// inch turn the remaining inch into a metre.
constexpr double KgM2PerInertia = unit::NPerLbf * unit::MPerIn;        // per lb*s^2*in
constexpr double NPerCmPerLbPerIn = unit::NPerLbf / unit::CmPerIn;     // per lb/in
constexpr double NPerCm2PerLbPerIn2 = unit::NPerLbf / (unit::CmPerIn * unit::CmPerIn);

int Code(DeckUnitSystem u) { return int(u); }

}  // namespace

QString UnitSystemWord(DeckUnitSystem units) {
    switch (units) {
        case DeckUnitSystem::Original:
            return QStringLiteral("ORIGINAL");
        case DeckUnitSystem::Metric:
            return QStringLiteral("METRIC");
        default:
            return QStringLiteral("DEFAULT");
    }
}

QString UnitSystemCaption(DeckUnitSystem units) {
    switch (units) {
        case DeckUnitSystem::Original:
            return QStringLiteral("Original");
        case DeckUnitSystem::Metric:
            return QStringLiteral("Metric");
        default:
            return QStringLiteral("Default");
    }
}

// Six letters decide because the reader passes columns 9-14 of the header line, where "ORIGINAL"
// arrives as "ORIGIN" and "DEFAULT" as "DEFAUL". On an unknown word the reader leaves the case's
// unit system as it is.
std::optional<DeckUnitSystem> UnitSystemOfWord(QStringView word) {
    const QString six = word.left(6).toString().toUpper();
    if (six == QLatin1String("DEFAUL")) return DeckUnitSystem::Default;
    if (six == QLatin1String("ORIGIN")) return DeckUnitSystem::Original;
    if (six == QLatin1String("METRIC")) return DeckUnitSystem::Metric;
    return std::nullopt;
}

double FactorFromDefault(FieldKind kind, DeckUnitSystem units) {
    if (units == DeckUnitSystem::Default) return 1;
    const bool original = units == DeckUnitSystem::Original;
    switch (kind) {
        case FieldKind::Speed:
            // 30 mph is 44 ft/s, so one mph is 12 * 44 / 30 = 17.6 in/s.
            return original ? 12.0 * 44 / 30 : MetresPerSecondPerMph;
        case FieldKind::Position:
            return original ? 12 : MetresPerFoot;
        case FieldKind::Spacing:
            // Unlike a Position, a Spacing stays in feet in ORIGINAL units; only METRIC changes
            // it.
            return original ? 1 : MetresPerFoot;
        case FieldKind::Dimension:
            return original ? 1 : 10 * unit::CmPerIn;
        case FieldKind::Inertia:
            return original ? 1 : KgM2PerInertia;
        case FieldKind::Mass:
            // Pounds of weight over 386.4 in/s^2 give lb*s^2/in: 3864 lb is shown as 10.
            return original ? 1 / 386.4 : 1 / unit::LbPerKg;
        case FieldKind::Cornering:
            // ORIGINAL goes from per degree to per radian, hence 180/Pi; METRIC stays per degree
            // and changes the force alone.
            return original ? 180 / Pi : unit::NPerLbf;
        case FieldKind::FrictionVelocity:
            // An inverse length unit, so the factor is inverted too: 2.54 s/in is 1 s/cm.
            return original ? 1 : 1 / unit::CmPerIn;
        case FieldKind::Centimetre:
            return original ? 1 : unit::CmPerIn;
        case FieldKind::LinearStiffness:
            return original ? 1 : NPerCmPerLbPerIn;
        case FieldKind::AreaStiffness:
            return original ? 1 : NPerCm2PerLbPerIn2;
        case FieldKind::None:
            break;
    }
    return 1;
}

double FieldFactor(int index, DeckUnitSystem units) { return FactorFromDefault(CardField(index).kind, units); }

namespace {

void WholeDeckPass(SmacCase& c, DeckUnitSystem units) {
    for (int i = FirstField; i <= LastField; ++i) {
        // Damage code fields are no quantities; their text is kept in CdcCodes.
        if (IsCdcField(i)) continue;
        const double shown = c.DeckValues[std::size_t(i)] * FieldFactor(i, units);
        // An overflowing product is shown as 0, while the master keeps its value and shows again
        // in a system where it fits.
        c.CardValues[std::size_t(i)] = std::isfinite(shown) ? shown : 0;
    }
}

// A shown value whose master copy cannot be formed (beyond the double range) is not
// taken: the shown value returns to the master copy's.
void FieldToDeck(SmacCase& c, int index, DeckUnitSystem units) {
    if (index < FirstField || index > LastField || IsCdcField(index)) return;
    const auto i = std::size_t(index);
    const double factor = FieldFactor(index, units);
    // Undoes the multiplication of WholeDeckPass: a Position shown as 360 in ORIGINAL has the
    // factor 12 and a master of 30 ft. The shown value itself stays exactly as entered.
    const double master = c.CardValues[i] / factor;
    if (std::isfinite(master))
        c.DeckValues[i] = master;
    else
        c.CardValues[i] = c.DeckValues[i] * factor;
}

}  // namespace

void CopyDeckToDisplay(SmacCase& c) { WholeDeckPass(c, DeckUnitSystem::Default); }
// Fills CardValues in ORIGINAL units. Like its neighbours above and below, it leaves DeckUnits
// alone, so a caller must keep that in agreement; ShowDeckInUnits follows DeckUnits instead.
void ConvertCardFieldsDefault(SmacCase& c) { WholeDeckPass(c, DeckUnitSystem::Original); }
void ConvertCardFieldsMetric(SmacCase& c) { WholeDeckPass(c, DeckUnitSystem::Metric); }
void ShowDeckInUnits(SmacCase& c) { WholeDeckPass(c, c.DeckUnits); }

// DeckUnits must be set first, since the pass reads it. The reader ends an engine input this way:
// its values are first stored as ORIGINAL, then shown in the window's own system.
void ChangeDeckUnits(SmacCase& c, DeckUnitSystem units) {
    c.DeckUnits = units;
    ShowDeckInUnits(c);
}

// These three run from the shown value to the master. Each fixes the system CardValues is taken to
// be in, whatever DeckUnits says, so the wrong one would scale the master wrongly.
void CopyCardFieldToDeck(SmacCase& c, int index) { FieldToDeck(c, index, DeckUnitSystem::Default); }
void CardFieldToDisplay(SmacCase& c, int index) { FieldToDeck(c, index, DeckUnitSystem::Original); }
void CardFieldToMetric(SmacCase& c, int index) { FieldToDeck(c, index, DeckUnitSystem::Metric); }

// The value is in the case's present units. CardValues is written first because FieldToDeck reads
// it from there, and may put the old value back.
void StoreCardField(SmacCase& c, int index, double value) {
    if (index < FirstField || index > LastField || IsCdcField(index)) return;
    c.CardValues[std::size_t(index)] = value;
    FieldToDeck(c, index, c.DeckUnits);
}

QString FieldUnitCaption(int index, DeckUnitSystem units) {
    const int u = Code(units);
    auto pick = [u](const char* d, const char* o, const char* m) {
        // Depends on the enumerators' numbers: 0 takes the DEFAULT text, 1 the ORIGINAL, anything
        // else the METRIC. Reordering DeckUnitSystem would mislabel fields.
        return QString::fromLatin1(u == 0 ? d : u == 1 ? o : m);
    };
    switch (CardField(index).kind) {
        case FieldKind::Speed:
            return pick("(M/H)", "(in/s)", "(m/s)");
        case FieldKind::Position:
            return pick("(ft)", "(in)", "(m)");
        case FieldKind::Spacing:
            return pick("(ft)", "(ft)", "(m)");
        case FieldKind::Dimension:
            return pick("(in)", "(in)", "(mm)");
        case FieldKind::Inertia:
            return pick("(lb*s^2*in)", "(lb*s^2*in)", "(kg*m^2)");
        case FieldKind::Mass:
            return pick("(lbs)", "(lb*s^2/in)", "(kg)");
        case FieldKind::Cornering:
            return pick("(lb/degree)", "(lb/radian)", "(N/degree)");
        case FieldKind::FrictionVelocity:
            return pick("(s/in)", "(s/in)", "(s/cm)");
        case FieldKind::Centimetre:
            // ZETAV shares the inch-to-centimetre factor but is a velocity, so only its caption
            // differs.
            return index == field::ZETAV ? pick("(in/s)", "(in/s)", "(cm/s)") : pick("(in)", "(in)", "(cm)");
        case FieldKind::LinearStiffness:
            return pick("(lb/in)", "(lb/in)", "(N/cm)");
        case FieldKind::AreaStiffness:
            return pick("(lb/in^2)", "(lb/in^2)", "(N/cm^2)");
        case FieldKind::None:
            break;
    }
    // Fields every system shows alike.
    if ((index >= 1 && index <= 6) || (index >= 9 && index <= 16) || index == 156 || index == 157)
        return QStringLiteral("(sec)");
    if (index == 8 || index == 20 || index == 26) return QStringLiteral("(deg/sec)");
    if (index == 19 || index == 25) return QStringLiteral("(degrees)");
    if (index == 34 || index == 43 || index == 74 || index == 107 || index == 108 || index == 112 || index == 113 ||
        index == 167 || index == 168 || index == 172 || index == 173)
        return QStringLiteral("(deg)");
    return {};
}

// The engine's units are mostly the ORIGINAL ones, so an ORIGINAL value passes through unchanged.
// 30 mph gives 30 * 12 * 44 / 30 = 528 in/s, and 13.4112 m/s gives the same 528.
double ToEngineUnits(EngineFilter filter, double x, DeckUnitSystem units) {
    const bool metric = units == DeckUnitSystem::Metric;
    const bool deflt = units == DeckUnitSystem::Default;
    // A metric value goes back through the factor it was shown by, so the engine gets
    // what the same value typed in DEFAULT or ORIGINAL units gives it.
    switch (filter) {
        case EngineFilter::Speed:
            return deflt ? x * 12 * 44 / 30 : metric ? x * 100 / 2.54 : x;
        case EngineFilter::Position:
            return deflt ? x * 12 : metric ? x / 2.54 * 100 : x;
        case EngineFilter::Dimension:
            return metric ? x / 2.54 / 10 : x;
        case EngineFilter::Inertia:
            return metric ? x / KgM2PerInertia : x;
        case EngineFilter::Mass:
            return deflt ? x / 386.4 : metric ? x / 386.4 * unit::LbPerKg : x;
        case EngineFilter::Stiffness:
            // Dividing by Pi / 180 turns per degree into per radian; METRIC also takes the newtons
            // back to pounds in the same divisor.
            return deflt ? x / (Pi / 180) : metric ? x / (Pi / 180 * unit::NPerLbf) : x;
        case EngineFilter::DepthCm:
        case EngineFilter::VelocityCm:
            return metric ? x / 2.54 : x;
        case EngineFilter::LinearStiffness:
            return metric ? x / NPerCmPerLbPerIn : x;
        case EngineFilter::AreaStiffness:
            return metric ? x / NPerCm2PerLbPerIn2 : x;
    }
    return x;
}

QString FilterTextToEngine(EngineFilter filter, QStringView text, DeckUnitSystem units) {
    return EngineFieldText(ToEngineUnits(filter, Val(text), units));
}

// Rounds to 11 significant digits by writing the number and reading it back, which removes binary
// noise: 359.99999999999994 becomes 360. EngineFieldText needs this because it cuts digits off
// instead of rounding, and would otherwise write 359.9999. If the text reads back beyond the
// double range, the value stays as it was.
double MeantValue(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    char digits[40];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 10);
    double meant = value;
    std::from_chars(digits, written.ptr, meant);
    return meant;
}

QString EngineFieldText(double value, bool zeroBeforePoint) {
    value = MeantValue(value);
    QString t = PlainNumberText(value, zeroBeforePoint);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    // Cutting is harmless only after the point. When the whole part, sign included, is wider than
    // the field, cutting would change the magnitude, so the card number format takes over.
    if ((point < 0 ? t.size() : point) > CardFieldWidth) return FormatCardNumber(value).trimmed();
    t.truncate(CardFieldWidth);
    // Zeros are dropped only behind a point: "12.50000" becomes "12.5", but "1200" must keep its
    // zeros. A cut that ends on the point, "1234567.", loses the point as well.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A magnitude below what the columns hold is 0, not a lone sign or point.
    if (t.isEmpty() || t == QLatin1String("-")) t = QStringLiteral("0");
    return t;
}

double DeckLengthToFeet(double value, DeckUnitSystem units) {
    switch (units) {
        case DeckUnitSystem::Original:
            return value / 12;
        case DeckUnitSystem::Metric:
            return value / 2.54 * 100 / 12;
        default:
            return value;
    }
}

// Crush depths are in inches in both DEFAULT and ORIGINAL; METRIC has millimetres.
double CrushDepthToInches(double value, DeckUnitSystem units) {
    return units == DeckUnitSystem::Metric ? value / 25.4 : value;
}

// Both limits are worked out from the master values, so they don't shift with the units shown, and
// are scaled by ALAMB's factor last. The 1 in the minimum is therefore one master unit. With AKV1
// 40, AKV2 30 and DELRHO 0.2, k is 40 and the range runs from 9 to 10 before scaling.
AlambRange AlambRangeOf(const SmacCase& c) {
    const auto v = [&](int i) { return c.DeckValues[std::size_t(i)]; };
    AlambRange r;
    r.akv1Larger = v(field::AKV1) > v(field::AKV2);
    const double k = r.akv1Larger ? v(field::AKV1) : v(field::AKV2);
    const double shown = FieldFactor(field::ALAMB, c.DeckUnits);
    r.maximum = 0.25 * k * shown;
    r.minimum = (v(field::DELRHO) * k + 1) * shown;
    return r;
}

}  // namespace molvane::smac
