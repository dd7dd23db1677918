#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/typed_number.h"

namespace molvane {

namespace {

// The digits of |value| rounded to `significant` (at most 17) without trailing zeros,
// into `digits`, and the decimal exponent of the first one; the digit count. Formed in
// place: numbers are written by the ten thousand in a save, and a string for each
// part made the formatting the larger part of writing a case.
int DigitsOf(double value, int significant, char (&digits)[32], int& exponent) {
    // One digit before the point and significant - 1 after, in exponent form.
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
    const char* e = std::find(buf, r.ptr, 'e');
    int n = 0;
    digits[n++] = buf[0];
    if (e - buf > 2)
        for (const char* p = buf + 2; p < e && n < int(sizeof digits); ++p) digits[n++] = *p;
    exponent = 0;
    if (e < r.ptr) {
        const char* p = e + 1;
        const bool negative = p < r.ptr && *p == '-';
        if (p < r.ptr && (*p == '-' || *p == '+')) ++p;
        for (; p < r.ptr && *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
        if (negative) exponent = -exponent;
    }
    while (n > 1 && digits[n - 1] == '0') --n;
    return n;
}

}  // namespace

DecimalDigits SignificantDigits(double value, int significant) {
    char digits[32];
    DecimalDigits d;
    const int n = DigitsOf(value, significant, digits, d.exponent);
    d.digits.assign(digits, std::size_t(n));
    return d;
}

namespace {

QString NumberTextOf(double value, int significant) {
    if (std::isnan(value)) return QStringLiteral(" NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral(" Inf");

    char digits[32];
    int exponent = 0;
    const int n = DigitsOf(value, significant, digits, exponent);

    if (n == 1 && digits[0] == '0') return QStringLiteral(" 0");
    char out[80];
    int k = 0;
    out[k++] = value < 0 ? '-' : ' ';
    const auto append = [&](const char* from, int count) {
        for (int i = 0; i < count; ++i) out[k++] = from[i];
    };
    const auto zeros = [&](int count) {
        for (int i = 0; i < count; ++i) out[k++] = '0';
    };

    if (exponent >= 15 || exponent < -4) {
        out[k++] = digits[0];
        if (n > 1) {
            out[k++] = '.';
            append(digits + 1, n - 1);
        }
        out[k++] = 'E';
        out[k++] = exponent < 0 ? '-' : '+';
        char e[8];
        const auto er = std::to_chars(e, e + sizeof e, std::abs(exponent));
        if (er.ptr - e < 2) out[k++] = '0';
        append(e, int(er.ptr - e));
    } else if (exponent >= 0) {
        const int intDigits = exponent + 1;
        if (n <= intDigits) {
            append(digits, n);
            zeros(intDigits - n);
        } else {
            append(digits, intDigits);
            out[k++] = '.';
            append(digits + intDigits, n - intDigits);
        }
    } else {
        out[k++] = '.';
        zeros(-exponent - 1);
        append(digits, n);
    }
    return QString::fromLatin1(out, k);
}

}  // namespace

// 15 significant digits, as the classic text form carried.
QString NumberText(double value) { return NumberTextOf(value, 15); }

QString OrdinaryNumberText(double value) {
    QString t = NumberText(value).trimmed();
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}

QString FullNumberText(double value) {
    for (int significant = 15; significant < 17; ++significant) {
        const QString text = NumberTextOf(value, significant);
        if (!std::isfinite(value) || Val(text) == value) return text;
    }
    return NumberTextOf(value, 17);
}

bool IsPlainNumberText(QStringView text) {
    const auto letter = [](QChar c) { return c.isLetter() || c == u'_'; };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (letter(c)) {
            // A word: "Inf" and "NaN" are no number shown, anything else (a unit, a
            // name with digits in it) is passed over whole.
            qsizetype end = i;
            while (end < n && (letter(text[end]) || digit(text[end]))) ++end;
            const QStringView word = text.mid(i, end - i);
            if (word.compare(u"inf", Qt::CaseInsensitive) == 0 || word.compare(u"infinity", Qt::CaseInsensitive) == 0 ||
                word.compare(u"nan", Qt::CaseInsensitive) == 0)
                return false;
            i = end;
            continue;
        }
        if (!digit(c) && !(c == u'.' && i + 1 < n && digit(text[i + 1]))) {
            ++i;
            continue;
        }
        // A number: its integer digits (thousands separators aside, leading zeros not
        // counted), its decimals, and what follows it.
        int integerDigits = 0;
        bool leading = true;
        qsizetype k = i;
        for (; k < n && (digit(text[k]) || text[k] == u','); ++k) {
            if (text[k] == u',') continue;
            if (leading && text[k] == u'0') continue;
            leading = false;
            ++integerDigits;
        }
        if (k < n && text[k] == u'.')
            for (++k; k < n && digit(text[k]); ++k) {
            }
        if (k < n && (text[k] == u'E' || text[k] == u'e' || text[k] == u'D' || text[k] == u'd')) {
            qsizetype e = k + 1;
            const bool small = e < n && text[e] == u'-';
            if (e < n && (text[e] == u'+' || text[e] == u'-')) ++e;
            const bool exponent = e < n && digit(text[e]);
            qsizetype after = e;
            while (after < n && digit(text[after])) ++after;
            // A number below 1 written with its exponent (" 1E-05") is small, not grown.
            if (exponent && !small && (after >= n || !letter(text[after]))) return false;
            if (exponent) k = after;
        }
        if (integerDigits > MostPlainIntegerDigits) return false;
        // Digits run into letters ("3rd"): part of a word, passed over with it.
        while (k < n && (letter(text[k]) || digit(text[k]))) ++k;
        i = k;
    }
    return true;
}

namespace {

// Val's reading, which also says where it stopped: the index of the first character
// that is not part of the number (the text's size when every character is).
double ReadLeadingNumber(QStringView text, bool* found, qsizetype* stop) {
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
                const int d = QChar(text[i]).digitValue() >= 0 ? QChar(text[i]).digitValue()
                              : (text[i].toUpper() >= u'A' && text[i].toUpper() <= u'F')
                                  ? 10 + (text[i].toUpper().unicode() - u'A')
                                  : -1;
                if (d < 0 || d >= base) break;
                v = v * unsigned(base) + unsigned(d);
                ++count;
                // A digit that makes the number too long ends the reading before it.
                if (v > 0xFFFFFFFFull) break;
            }
            if (found) *found = count > 0;
            if (stop) *stop = i;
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
    if (stop) *stop = i;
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
    // from_chars reads with a point whatever the C locale; it takes no leading '+'.
    const char* first = number.c_str();
    if (*first == '+') ++first;
    double v = 0;
    const auto r = std::from_chars(first, number.c_str() + number.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the double range: too small reads as 0, too large as an infinity of
        // its sign (which readers reject as not a usable number).
        const auto e = number.find('e');
        const bool negativeExponent = e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        const std::string mantissa = number.substr(0, e);
        const auto point = mantissa.find('.');
        const bool wholePart = mantissa.substr(0, point).find_first_of("123456789") != std::string::npos;
        const bool huge = e != std::string::npos ? !negativeExponent : wholePart;
        v = huge ? (number[0] == '-' ? -HUGE_VAL : HUGE_VAL) : 0.0;
    }
    return v == 0 ? 0.0 : v;  // never a negative zero
}

}  // namespace

double Val(QStringView text) { return ReadLeadingNumber(text, nullptr, nullptr); }

double Val(QStringView text, bool* found) { return ReadLeadingNumber(text, found, nullptr); }

// ---- The typed reader (core/typed_number.h) ----------------------------------------------
// It is Val's reading of the whole text, so it lives beside it and asks where that
// reading stopped.

namespace {

const auto IsBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };

// Whether `body` (no blank at either end) is a number as a whole, and its value.
bool WholeNumber(QStringView body, double& value, bool& digits) {
    if (std::any_of(body.begin(), body.end(), IsBlank)) return false;
    qsizetype stop = 0;
    value = ReadLeadingNumber(body, &digits, &stop);
    return stop == body.size();
}

// Whether a number ends in an exponent without its digits ("1e", "1e-", "2D+"); "&H1E"
// is a whole hexadecimal number.
bool EndsInBareExponent(QStringView body) {
    if (body.isEmpty() || body.front() == u'&') return false;
    QChar last = body.back();
    if ((last == u'+' || last == u'-') && body.size() >= 2) last = body[body.size() - 2];
    return last == u'e' || last == u'E' || last == u'd' || last == u'D';
}

// Whether `body` would be a number without the character `c`.
bool NumberWithout(QStringView body, QChar c) {
    if (!body.contains(c)) return false;
    QString rest = body.toString();
    rest.remove(c);
    double value = 0;
    bool digits = false;
    return WholeNumber(rest, value, digits) && digits;
}

}  // namespace

TypedNumber ReadTypedNumber(QStringView text) {
    TypedNumber r;
    qsizetype first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    const QStringView body = text.mid(first, last - first);
    if (body.isEmpty()) return r;
    double value = 0;
    bool digits = false;
    // A prefix such as "&H" alone begins no number a user types.
    if (!WholeNumber(body, value, digits) || (!digits && body.contains(u'&'))) {
        r.kind = TypedNumber::Kind::NotNumber;
        // The classic reader passed over a comma or a blank between digits and kept the
        // digits before it ("12,5" as 12, "80 000" as 80): neither is what was meant.
        if (NumberWithout(body, u','))
            r.reason = QStringLiteral("Not a number (type it without a comma: 12.5 or 1000)");
        else if (NumberWithout(body, u' '))
            r.reason = QStringLiteral("Not a number (type it without a blank: 1000)");
        else
            r.reason = QStringLiteral("Not a number");
        return r;
    }
    // A sign or a point alone ("-", ".", "-.") begins a number still to be typed; an
    // exponent without its digits ("1e", "1e-") reads as the number before it.
    r.kind = digits ? TypedNumber::Kind::Number : TypedNumber::Kind::Started;
    r.value = digits ? value : 0;
    r.exponentUnfinished = digits && EndsInBareExponent(body);
    return r;
}

TypedNumber ReadCompleteNumber(QStringView text) {
    TypedNumber r = ReadTypedNumber(text);
    if (!r.exponentUnfinished) return r;
    TypedNumber none;
    none.kind = TypedNumber::Kind::NotNumber;
    none.reason = QStringLiteral("Not a number");
    return none;
}

}  // namespace molvane
