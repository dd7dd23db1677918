// The reader of a text typed into an input (ReadTypedNumber), on arbitrary bytes taken
// as UTF-8, with its promises: a text is blank only when it holds nothing but blanks;
// a number is read exactly as a file's number is (Val), and the blanks around it
// change nothing; a text is a number only when all of it is: the same text with a
// letter, a comma or a word after it is none; a text that is no number keeps no value
// and says why, and where the reason names a comma or a blank, the text is a number
// without them. Once the value is complete (ReadCompleteNumber) a text reads the same,
// but an exponent still to be typed ("12e") is no number. The bytes, read as a number,
// also check that every number text the program writes reads back typed as the same
// number. Nothing is bounded: one text is read a few times.
#include <cmath>
#include <cstring>

#include "core/number_text.h"
#include "core/typed_number.h"
#include "fuzz_support.h"

using namespace molvane;
using fuzz::Require;

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool SameReading(const TypedNumber& a, const TypedNumber& b) {
    return a.kind == b.kind && a.reason == b.reason &&
           (a.value == b.value || (std::isnan(a.value) && std::isnan(b.value)));
}

// Whether `text` would be a number without the character `c`.
bool NumberWithout(const QString& text, QChar c) {
    QString rest = text;
    rest.remove(c);
    return ReadTypedNumber(rest).isNumber();
}

void CheckWrittenNumber(double v) {
    if (!std::isfinite(v)) return;
    for (const QString& text : {NumberText(v), FullNumberText(v)}) {
        const TypedNumber typed = ReadTypedNumber(text);
        Require(typed.isNumber(), "a number the program writes is a number typed");
        Require(typed.value == Val(text), "a written number reads typed as a file reads it");
    }
    Require(ReadTypedNumber(FullNumberText(v)).value == v, "a full number text reads back as the same number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size));
    const TypedNumber typed = ReadTypedNumber(text);

    const bool allBlanks = std::all_of(text.begin(), text.end(), IsBlank);
    Require((typed.kind == TypedNumber::Kind::Empty) == allBlanks, "blank only for a text of blanks");
    switch (typed.kind) {
        case TypedNumber::Kind::Number: {
            bool found = false;
            const double file = Val(text, &found);
            Require(found, "a typed number has digits a file reader finds");
            Require(typed.value == file, "a typed number is read as a file's number");
            Require(!std::isnan(typed.value), "a typed number is no NaN");
            Require(typed.reason.isEmpty(), "a number gives no reason");
            break;
        }
        case TypedNumber::Kind::NotNumber:
            Require(typed.value == 0, "a text that is no number keeps no value");
            Require(typed.reason.startsWith(QStringLiteral("Not a number")), "a text that is no number says so");
            if (typed.reason.contains(QStringLiteral("comma")))
                Require(NumberWithout(text.trimmed(), u','),
                        "a comma is named only where the text is a number without it");
            if (typed.reason.contains(QStringLiteral("blank")))
                Require(NumberWithout(text.trimmed(), u' '),
                        "a blank is named only where the text is a number without it");
            break;
        case TypedNumber::Kind::Empty:
        case TypedNumber::Kind::Started:
            Require(typed.value == 0, "a blank or a started number holds 0");
            Require(typed.reason.isEmpty(), "a blank or a started number gives no reason");
            break;
    }
    // A number is the whole text: whatever follows it that is no part of a number makes
    // it none ("12abc" is not 12). "x" is no digit of any form a number takes, "," no
    // point, and a word after a blank is no part of it.
    if (typed.isNumber())
        for (const QString& after : {QStringLiteral("x"), QStringLiteral(","), QStringLiteral(" ft")})
            Require(ReadTypedNumber(text.trimmed() + after).kind == TypedNumber::Kind::NotNumber,
                    "a text is a number only when all of it is");
    // Once the value is complete the text reads the same, but for an exponent still to
    // be typed, which is then no number and says so.
    const TypedNumber complete = ReadCompleteNumber(text);
    if (typed.exponentUnfinished) {
        Require(complete.kind == TypedNumber::Kind::NotNumber,
                "an exponent still to be typed is no number once complete");
        Require(complete.value == 0 && !complete.reason.isEmpty(), "a complete text that is no number says why");
    } else {
        Require(SameReading(complete, typed), "a complete text reads as it did while typed");
    }
    // The blanks around a text are passed over.
    Require(SameReading(ReadTypedNumber(QStringLiteral(" \t") + text + QStringLiteral("\r\n ")), typed),
            "blanks around a text change nothing");

    double v = 0;
    if (size >= sizeof v) {
        std::memcpy(&v, data, sizeof v);
        CheckWrittenNumber(v);
    }
    return 0;
}
