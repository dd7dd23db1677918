#include "core/card_deck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane {

QString FitCardField(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' ')) ++start;
    QStringView t = text.mid(start);
    QLatin1StringView before, after;
    if (!t.contains(QLatin1Char('.'))) {
        const double v = Val(t);
        if (v == 0) {
            t = {};
            before = QLatin1StringView("0.0");
        } else if (std::fabs(v) < 1) {
            before = QLatin1StringView("0.");
        } else if (t.size() < 7) {
            after = QLatin1StringView(".0");
        } else if (t.size() == 7) {
            after = QLatin1StringView(".");
        }
    }
    // One field of exactly 8 columns, formed in one piece.
    QString field;
    field.reserve(before.size() + t.size() + after.size() + CardFieldWidth);
    field.append(before).append(t).append(after);
    field.resize(CardFieldWidth, QLatin1Char(' '));
    return field;
}

QString FormatCardField(double value, int places) {
    double cut = value;
    FormatDecimalsAt(cut, places);
    return FitCardField(NumberText(cut));
}

QString PlainNumberText(double value, bool zeroBeforePoint) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // 15 significant digits in exponent form, then written out plainly; formed in
    // buffers, since decks write hundreds of these.
    char sci[32];
    const auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 14);
    const char* e = std::find(sci, r.ptr, 'e');
    char digits[16];
    int n = 0;
    for (const char* p = sci; p < e; ++p)
        if (*p != '.') digits[n++] = *p;
    while (n > 1 && digits[n - 1] == '0') --n;
    if (n == 1 && digits[0] == '0') return QStringLiteral("0");
    // The exponent as written ("e+01", "e-300"); to_chars writes no terminating zero.
    int exponent = 0;
    const char* p = e + 1;
    if (p < r.ptr && *p == '+') ++p;
    std::from_chars(p, r.ptr, exponent);
    std::string out;
    out.reserve(std::size_t(std::abs(exponent)) + 20);
    if (value < 0) out += '-';
    if (exponent >= 0) {
        const int whole = exponent + 1;
        for (int k = 0; k < std::max(n, whole); ++k) {
            if (k == whole) out += '.';
            out += k < n ? digits[k] : '0';
        }
    } else {
        out += zeroBeforePoint ? "0." : ".";
        out.append(std::size_t(-exponent - 1), '0');
        out.append(digits, std::size_t(n));
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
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
    char numbers[16];
    if (second != 0)
        std::snprintf(numbers, sizeof numbers, "%4d%4d", second, card);
    else
        std::snprintf(numbers, sizeof numbers, "    %4d", card);
    QString line;
    line.reserve(CardLineWidth + 8);
    line.append(QStringView(fields).left(72));
    line.resize(72, QLatin1Char(' '));
    line.append(QLatin1StringView(numbers));
    return line;
}

QStringView CardColumns(QStringView line, int first, int last) {
    if (first < 1) first = 1;
    if (last < first || first > line.size()) return {};
    const qsizetype end = std::min<qsizetype>(last, line.size());
    return line.mid(first - 1, end - first + 1);
}

}  // namespace molvane
