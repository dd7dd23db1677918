#pragma once
// What a text typed into an input (or shown in one, as a typed caption) holds. Unlike
// Val (core/number_text.h), which reads the number a file's text starts with, the
// whole text must be the number: the classic reader took "12,5" as 12, "80,000" as 80
// and "1 2" as 12, each a value the user never meant, so such a text is no number at
// all and says why. Blanks before and after are passed over; Val's forms of a number
// ("1e3", "1D3", "&H1F") read as Val reads them, so every number a file holds reads
// the same typed.
//
// The one rule for a typed text: the bound inputs, the table cells, the Auto~Cycler
// and the uncertainty rows all read it so. A blank text is blank and a text that is
// no number keeps no value (it is no 0).

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace molvane {

struct TypedNumber {
    enum class Kind {
        Empty,      // nothing typed: a blank input
        Started,    // a sign or a point alone ("-", ".", "-."): a number still to be typed
        Number,     // a number; an exponent not yet typed ("1e", "1e-") reads as what is before it
        NotNumber,  // anything else ("abc", "12,5", "1 2", "5ft")
    };
    Kind kind = Kind::Empty;
    double value = 0;  // the number; 0 unless a number
    QString reason;    // why it is no number ("Not a number (type it without a comma ...)")
    // A number whose exponent is still to be typed ("12e", "1e-"): it reads as the
    // number before it while it is typed, and is no number once the value is complete.
    bool exponentUnfinished = false;
    bool isNumber() const { return kind == Kind::Number; }
};
TypedNumber ReadTypedNumber(QStringView text);
// The same text once its value is complete (editing has moved on from it): a number
// whose exponent was still to be typed ("12e", "1e-") is no number. A window that keeps
// a typed text and reads it again later reads it so (see Form::readInput).
TypedNumber ReadCompleteNumber(QStringView text);

}  // namespace molvane
