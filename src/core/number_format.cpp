#include "core/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/number_text.h"
#include "core/settings.h"

namespace molvane {

namespace {

QString FixedText(double value, int places) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0) value = 0;  // a zero of either sign is written as zero
    if (std::fabs(value) >= 1e15) {
        // Doubles carry 15 significant digits: beyond them the integer part is
        // written with zeros, not with the binary expansion's noise digits.
        const DecimalDigits sig = SignificantDigits(value);
        QString digits = QString::fromLatin1(sig.digits).leftJustified(sig.exponent + 1, u'0');
        return (value < 0 ? QStringLiteral("-") : QString()) + digits + u'.' + QString(places, u'0');
    }
    QString text = QString::number(value, 'f', places);
    // No zero before the point: "0.5000" -> ".5000", "-0.5000" -> "-.5000".
    if (text.startsWith(QLatin1String("0."))) {
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1String("-0."))) {
        text.remove(1, 1);
    }
    // A negative value that still prints as zero keeps no sign.
    if (text.startsWith(u'-')) {
        bool allZero = true;
        for (qsizetype i = 1; i < text.size() && allZero; ++i) allZero = text[i] == u'0' || text[i] == u'.';
        if (allZero) text.remove(0, 1);
    }
    return text;
}

Shown ShowCut(double& value, const Settings& s, const QString& suffix) {
    Shown r;
    r.display = value;
    const QString fixed = FormatDecimals(value, s);
    r.value = std::isfinite(value) ? Val(fixed) : value;
    r.text = NumberText(r.value) + suffix;
    return r;
}

// A computed value carries the noise of the binary arithmetic and of a unit conversion
// and back (100 K/H is 91.13444152814232 ft/s, and 99.99999999999999 K/H again) in its
// last few digits. A double holds about 16 significant digits; the twelfth is the last
// any computation here gives as meant. So a value is taken at twelve before it is cut,
// where that moves it by less than half the last decimal shown: a whole number to
// twelve digits is that number, and a value too large for twelve digits to reach its
// decimals keeps them (2933333333333.33 stays that).
double WithoutConversionNoise(double value, double lastDecimal) {
    if (value == 0 || !std::isfinite(value)) return value;
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    const double scale = std::pow(10.0, 11 - exponent);
    const double scaled = value * scale;
    if (!std::isfinite(scale) || !std::isfinite(scaled) || scale == 0) return value;
    const double rounded = std::round(scaled) / scale;
    return std::isfinite(rounded) && std::fabs(rounded - value) < lastDecimal / 2 ? rounded : value;
}

}  // namespace

double CutDecimals(double value, int places) {
    if (places < 1) places = 1;
    if (!std::isfinite(value)) return value;
    const double p = std::pow(10.0, places);
    value = WithoutConversionNoise(value, 1 / p);
    const double sign = value > 0 ? 1.0 : (value < 0 ? -1.0 : 0.0);
    // The lift of one hundred-thousandth of the last kept digit keeps a digit whose
    // scaled product lands a hair below a whole number (1.13 * 100 = 112.99999...).
    const double scaled = value * p + sign * 0.00001;
    if (std::isfinite(scaled) && std::isfinite(p)) {
        double cut = std::trunc(scaled) / p;
        if (cut == 0) cut = 0;  // never keep a negative zero
        return cut;
    }
    return value;
}

QString FormatDecimalsAt(double& value, int places) {
    if (places < 1) places = 1;
    value = CutDecimals(value, places);
    return FixedText(value, places);
}

double FloorToFiveDecimals(double value) { return std::floor(value * 100000) / 100000; }

NumberFormat NumberFormat::From(const Settings& s) { return NumberFormat{s.DecimalPlaces >= 1 ? s.DecimalPlaces : 4}; }

QString FormatDecimals(double& value, NumberFormat fmt) { return FormatDecimalsAt(value, fmt.places); }

QString TrimmedNumberText(double value, NumberFormat fmt) {
    FormatDecimals(value, fmt);
    return NumberText(value).trimmed();
}

Shown ShowValue(double converted, NumberFormat fmt, const QString& label) {
    Shown r;
    r.display = converted;
    r.value = converted;
    const QString fixed = FormatDecimals(r.value, fmt);
    r.text = (std::isfinite(r.value) ? NumberText(Val(fixed)) : NumberText(r.value)) + label;
    return r;
}

Shown FmtSeconds(double& value, const Settings& s) { return ShowCut(value, s, QStringLiteral("  seconds")); }
Shown FmtSecondsShort(double& value, const Settings& s) { return ShowCut(value, s, QStringLiteral("  s")); }
Shown FmtDegreesText(double& value, const Settings& s) { return ShowCut(value, s, QStringLiteral("  degrees")); }
Shown FmtPlain(double& value, const Settings& s) { return ShowCut(value, s, QString()); }

Shown FmtDegrees(double value, const Settings& s) {
    Shown r;
    r.display = value;
    r.value = value;
    r.text = FormatDecimals(r.value, s) + QStringLiteral("  degrees");
    return r;
}

}  // namespace molvane
