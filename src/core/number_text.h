#pragma once
// The two text forms of numbers every window and file shares:
//  - NumberText: a sign place (blank or "-"), the shortest form with at most 15
//    significant digits, no trailing zeros, no zero before the point (" .5", "-.25",
//    " 100"); exponent form from 1E+15 up and below 1E-04 (" 1E-05", " 1.5E+20").
//  - Val: the number at the start of a text, 0 when there is none, as case files and
//    other files are read.
// A text typed into an input, which is a number only as a whole, is read by
// ReadTypedNumber (core/typed_number.h).

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <string>

namespace molvane {

QString NumberText(double value);
// The same digits as a value is copied into an input or a table cell: no sign place,
// and a 0 before the point ("0.5", "-0.25", "12").
QString OrdinaryNumberText(double value);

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

}  // namespace molvane
