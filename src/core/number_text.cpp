#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace molvane {

QString NumberText(double value) {
    if (std::isnan(value)) return QStringLiteral(" NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral(" Inf");

    // 15 significant digits: one before the point and 14 after in exponent form.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string s(buf);
    const auto ePos = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    int exponent = std::atoi(s.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const bool zero = digits == "0";
    std::string out = (value < 0 && !zero) ? "-" : " ";
    if (zero) return QString::fromLatin1(out + "0");

    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent >= 0) {
        const std::size_t intDigits = std::size_t(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    } else {
        out += "." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromLatin1(out);
}

double Val(QStringView text) { return Val(text, nullptr); }

double Val(QStringView text, bool* found) {
    // Gather the characters that form the number, dropping blanks as the classic
    // reader did ("1 2" reads 12).
    std::string number;
    bool anyDigit = false;
    const auto isSkip = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isSkip(text[i])) ++i;

    if (i + 1 < n && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        const int base = kind == u'H' ? 16 : (kind == u'O' ? 8 : 0);
        if (base != 0) {
            i += 2;
            unsigned long long v = 0;
            int count = 0;
            for (; i < n; ++i) {
                if (isSkip(text[i])) continue;
                const int d = QChar(text[i]).digitValue() >= 0 && base == 8 && QChar(text[i]).digitValue() < 8
                                  ? QChar(text[i]).digitValue()
                              : base == 16 && QChar(text[i]).isDigit() ? QChar(text[i]).digitValue()
                              : base == 16 && QStringLiteral("ABCDEF").contains(text[i].toUpper())
                                  ? 10 + (text[i].toUpper().unicode() - u'A')
                                  : -1;
                if (d < 0) break;
                v = v * unsigned(base) + unsigned(d);
                ++count;
                if (v > 0xFFFFFFFFull) break;
            }
            if (found) *found = count > 0;
            // Whole numbers up to 16 bits read as 16-bit, longer ones as 32-bit.
            if (v <= 0xFFFF) return double(std::int16_t(std::uint16_t(v)));
            return double(std::int32_t(std::uint32_t(v)));
        }
    }

    enum class Part { Sign, Integer, Fraction, ExpSign, Exponent } part = Part::Sign;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isSkip(c)) continue;
        if ((c == u'+' || c == u'-') && (part == Part::Sign || part == Part::ExpSign)) {
            number += char(c.unicode());
            part = part == Part::Sign ? Part::Integer : Part::Exponent;
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            number += char(c.unicode());
            if (part == Part::Sign) part = Part::Integer;
            if (part == Part::ExpSign) part = Part::Exponent;
            if (part == Part::Integer || part == Part::Fraction) anyDigit = true;
            continue;
        }
        if (c == u'.' && (part == Part::Sign || part == Part::Integer)) {
            number += '.';
            part = Part::Fraction;
            continue;
        }
        if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && anyDigit &&
            (part == Part::Integer || part == Part::Fraction)) {
            number += 'e';
            part = Part::ExpSign;
            continue;
        }
        break;
    }
    if (found) *found = anyDigit;
    if (!anyDigit) return 0;
    // An exponent marker without digits reads as no exponent.
    while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-')) {
        if (number.back() == 'e') {
            number.pop_back();
            break;
        }
        if (number.size() >= 2 && number[number.size() - 2] == 'e') {
            number.pop_back();
            number.pop_back();
            break;
        }
        break;
    }
    const double v = std::strtod(number.c_str(), nullptr);
    return v == 0 ? 0.0 : v;  // never a negative zero
}

}  // namespace molvane
