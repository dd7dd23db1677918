#include "core/card_deck.h"

#include <cmath>
#include <string>

#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane {

QString FitCardField(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
    QString t = text.mid(start).toString();
    if (!t.contains(QLatin1Char('.'))) {
        const double v = Val(t);
        if (v == 0)
            t = QStringLiteral("0.0");
        else if (std::fabs(v) < 1)
            t.prepend(QStringLiteral("0."));
        else if (t.size() < 7)
            t += QStringLiteral(".0");
        else if (t.size() == 7)
            t += QLatin1Char('.');
    }
    return t.leftJustified(CardFieldWidth, QLatin1Char(' '), true);
}

QString FormatCardField(double value, int places) {
    double cut = value;
    FormatDecimalsAt(cut, places);
    return FitCardField(NumberText(cut));
}

QString PlainNumberText(double value, bool zeroBeforePoint) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    const DecimalDigits sig = SignificantDigits(value);
    if (sig.digits == "0") return QStringLiteral("0");
    std::string out = value < 0 ? "-" : "";
    const int e = sig.exponent;
    if (e >= 0) {
        const std::size_t whole = std::size_t(e) + 1;
        if (sig.digits.size() <= whole)
            out += sig.digits + std::string(whole - sig.digits.size(), '0');
        else
            out += sig.digits.substr(0, whole) + "." + sig.digits.substr(whole);
    } else {
        out += std::string(zeroBeforePoint ? "0." : ".") + std::string(std::size_t(-e - 1), '0') + sig.digits;
    }
    return QString::fromLatin1(out);
}

namespace {

// Mantissa and bare power in 8 columns: `lead` (one character), ".", as many of
// `rest` as fit (zeros appended when it runs short), the sign and the power.
QString PowerField(QChar lead, const QString& rest, QChar sign, int power) {
    const QString p = QString::number(power);
    const qsizetype room = CardFieldWidth - 3 - p.size();
    return lead + QLatin1Char('.') + rest.left(room).leftJustified(room, QLatin1Char('0')) + sign + p;
}

}  // namespace

QString FormatCardNumber(double value) {
    if (!std::isfinite(value)) return FitCardField(u"0");
    const QString s = PlainNumberText(value, true);
    if (s.size() == 1) return FitCardField(s);
    const QString whole = PlainNumberText(std::floor(value));
    if (whole != QLatin1String("0") && whole.size() > 6)
        return PowerField(whole[0], whole.mid(1), QLatin1Char('+'), int(whole.size()) - 1);
    if (value > 0 && s.startsWith(QLatin1String("0.00"))) {
        const DecimalDigits sig = SignificantDigits(value);
        const QString digits = QString::fromLatin1(sig.digits);
        return PowerField(digits[0], digits.mid(1), QLatin1Char('-'), -sig.exponent);
    }
    return FitCardField(s);
}

QString CardLine(const QString& fields, int card, int second) {
    const QString secondText = second != 0 ? QString::number(second) : QString();
    return fields.leftJustified(72, QLatin1Char(' '), true) + secondText.rightJustified(4, QLatin1Char(' ')) +
           QString::number(card).rightJustified(4, QLatin1Char(' '));
}

QStringView CardColumns(QStringView line, int first, int last) {
    if (first < 1) first = 1;
    if (last < first || first > line.size()) return {};
    const qsizetype end = std::min<qsizetype>(last, line.size());
    return line.mid(first - 1, end - first + 1);
}

}  // namespace molvane
