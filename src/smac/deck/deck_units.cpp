#include "smac/deck/deck_units.h"

#include <cmath>
#include <numbers>

#include "core/card_deck.h"
#include "core/number_text.h"

namespace molvane::smac {

namespace {

constexpr double Pi = std::numbers::pi;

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
            return original ? 12.0 * 44 / 30 : 1 / 2.2369;
        case FieldKind::Position:
            return original ? 12 : 1 / 3.2808;
        case FieldKind::Spacing:
            return original ? 1 : 1 / 3.2808;
        case FieldKind::Dimension:
            return original ? 1 : 25.4;
        case FieldKind::Inertia:
            return original ? 1 : 1 / 8.851;
        case FieldKind::Mass:
            return original ? 1 / 386.4 : 1 / 2.2045855;
        case FieldKind::Cornering:
            return original ? 180 / Pi : 4.4482;
        case FieldKind::FrictionVelocity:
            return original ? 1 : 1 / 2.54;
        case FieldKind::Centimetre:
            return original ? 1 : 2.54;
        case FieldKind::LinearStiffness:
            return original ? 1 : 1.75126;
        case FieldKind::AreaStiffness:
            return original ? 1 : 4.448221615 / (2.54 * 2.54);
        case FieldKind::None:
            break;
    }
    return 1;
}

double FieldFactor(int index, DeckUnitSystem units) { return FactorFromDefault(CardField(index).kind, units); }

namespace {

void WholeDeckPass(SmacCase& c, DeckUnitSystem units) {
    for (int i = FirstField; i <= LastField; ++i) {
        if (IsCdcField(i)) continue;
        const double shown = c.DeckValues[std::size_t(i)] * FieldFactor(i, units);
        c.CardValues[std::size_t(i)] = std::isfinite(shown) ? shown : 0;
    }
}

// A shown value whose master copy cannot be formed (beyond the double range) is not
// taken: the shown value returns to the master copy's.
void FieldToDeck(SmacCase& c, int index, DeckUnitSystem units) {
    if (index < FirstField || index > LastField || IsCdcField(index)) return;
    const auto i = std::size_t(index);
    const double factor = FieldFactor(index, units);
    const double master = c.CardValues[i] / factor;
    if (std::isfinite(master))
        c.DeckValues[i] = master;
    else
        c.CardValues[i] = c.DeckValues[i] * factor;
}

}  // namespace

void CopyDeckToDisplay(SmacCase& c) { WholeDeckPass(c, DeckUnitSystem::Default); }
void ConvertCardFieldsDefault(SmacCase& c) { WholeDeckPass(c, DeckUnitSystem::Original); }
void ConvertCardFieldsMetric(SmacCase& c) { WholeDeckPass(c, DeckUnitSystem::Metric); }
void ShowDeckInUnits(SmacCase& c) { WholeDeckPass(c, c.DeckUnits); }

void ChangeDeckUnits(SmacCase& c, DeckUnitSystem units) {
    c.DeckUnits = units;
    ShowDeckInUnits(c);
}

void CopyCardFieldToDeck(SmacCase& c, int index) { FieldToDeck(c, index, DeckUnitSystem::Default); }
void CardFieldToDisplay(SmacCase& c, int index) { FieldToDeck(c, index, DeckUnitSystem::Original); }
void CardFieldToMetric(SmacCase& c, int index) { FieldToDeck(c, index, DeckUnitSystem::Metric); }

void StoreCardField(SmacCase& c, int index, double value) {
    if (index < FirstField || index > LastField || IsCdcField(index)) return;
    c.CardValues[std::size_t(index)] = value;
    FieldToDeck(c, index, c.DeckUnits);
}

QString FieldUnitCaption(int index, DeckUnitSystem units) {
    const int u = Code(units);
    auto pick = [u](const char* d, const char* o, const char* m) {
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

double ToEngineUnits(EngineFilter filter, double x, DeckUnitSystem units) {
    const bool metric = units == DeckUnitSystem::Metric;
    const bool deflt = units == DeckUnitSystem::Default;
    switch (filter) {
        case EngineFilter::Speed:
            return deflt ? x * 12 * 44 / 30 : metric ? x * 100 / 2.54 : x;
        case EngineFilter::Position:
            return deflt ? x * 12 : metric ? x / 2.54 * 100 : x;
        case EngineFilter::Dimension:
            return metric ? x / 2.54 / 10 : x;
        case EngineFilter::Inertia:
            return metric ? x * 8.851 : x;
        case EngineFilter::Mass:
            return deflt ? x / 386.4 : metric ? x / 386.4 * 2.2045855 : x;
        case EngineFilter::Stiffness:
            return deflt ? x / (Pi / 180) : metric ? x / (Pi / 180 * 4.4482) : x;
        case EngineFilter::DepthCm:
        case EngineFilter::VelocityCm:
            return metric ? x / 2.54 : x;
        case EngineFilter::LinearStiffness:
            return metric ? x * 0.5710196 : x;
        case EngineFilter::AreaStiffness:
            return metric ? x * 2.54 * 2.54 / 4.448221615 : x;
    }
    return x;
}

QString FilterTextToEngine(EngineFilter filter, QStringView text, DeckUnitSystem units) {
    return EngineFieldText(ToEngineUnits(filter, Val(text), units));
}

QString EngineFieldText(double value, bool zeroBeforePoint) {
    QString t = PlainNumberText(value, zeroBeforePoint);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if ((point < 0 ? t.size() : point) > CardFieldWidth) return FormatCardNumber(value).trimmed();
    t.truncate(CardFieldWidth);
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

double CrushDepthToInches(double value, DeckUnitSystem units) {
    return units == DeckUnitSystem::Metric ? value / 25.4 : value;
}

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
