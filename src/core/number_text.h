#pragma once
// The two text forms of numbers every window and file shares:
//  - NumberText: a sign place (blank or "-"), the shortest form with at most 15
//    significant digits, no trailing zeros, no zero before the point (" .5", "-.25",
//    " 100"); exponent form from 1E+15 up and below 1E-04 (" 1E-05", " 1.5E+20").
//  - Val: the number at the start of a text, 0 when there is none, as case files and
//    other files are read.
//  - ReadTypedNumber: a text typed into an input, which is a number only as a whole.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <string>

namespace molvane {

QString NumberText(double value);

// The most digits a number is shown with before its point: a double carries 15
// significant digits, and NumberText writes a larger number in exponent form.
inline constexpr int MostPlainIntegerDigits = 15;
// Whether every number in a shown text (a result with its unit, " 4000000000000  ft*lbf")
// is written plainly, as a user reads a result: none grown into exponent form
// (" 1E+20"; a small one, " 1E-05", is as written), none with more integer digits than
// MostPlainIntegerDigits (what a fixed-decimal form makes of 1e300), none that is not
// finite ("Inf", "NaN"). A letter next to digits makes them part of a word ("V1",
// "F10"), not a number.
bool IsPlainNumberText(QStringView text);
// The same form with as many significant digits (15 to 17) as it takes to read back
// as the very same number: what a hand-over writes, so a value arrives with every
// digit (" 40.90909090909091" where NumberText gives " 40.9090909090909").
QString FullNumberText(double value);

// The magnitude of a finite value rounded to `significant` digits: the digits
// without trailing zeros ("12345" for 123.45) and the decimal exponent of the
// first one (2). Independent of the C locale, which the GUI library sets from the
// user's regional settings.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits SignificantDigits(double value, int significant = 15);

// Reads the number at the start of text: blanks, tabs and line ends anywhere are
// ignored, an optional sign, digits with one decimal point, an optional exponent
// (E or D); reading stops at the first character that cannot continue the number.
// "&H" and "&O" prefixes read hexadecimal and octal whole numbers. 0 when the text
// does not start with a number.
double Val(QStringView text);

// As Val, but also says whether any digit was read (a text such as "abc" or "-"
// holds no number at all).
double Val(QStringView text, bool* found);

// What a text typed into an input (or shown in one, as a typed caption) holds. Unlike
// Val, the whole text must be the number: the classic reader took "12,5" as 12,
// "80,000" as 80 and "1 2" as 12, each a value the user never meant, so such a text is
// no number at all and says why. Blanks before and after are passed over; Val's forms
// of a number ("1e3", "1D3", "&H1F") read as Val reads them.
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

// The number a typed text holds, 0 when it holds none: Val's result for every text
// that is wholly a number, for code that reads a typed caption.
double TypedValue(QStringView text);

}  // namespace molvane
