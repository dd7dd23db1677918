#pragma once
// The 80-column card layout of the collision-simulation decks ("LMTransfer.si5" of the
// linear momentum window, the SMAC window's project decks and the engine input
// "INPUT.DAT"): up to nine fields of 8 columns starting in columns 1, 9, ..., 65, a
// second-card or table-row number right-justified in columns 73-76 and the card
// number right-justified in columns 77-80. Every writer of such a deck forms its
// fields through these routines, so all decks carry one field form.

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace molvane {

inline constexpr int CardFieldWidth = 8;
inline constexpr int CardFieldCount = 9;
inline constexpr int CardLineWidth = 80;

// The fit rule of a field: leading blanks removed; a text without a decimal point
// that reads as 0 (or holds no number) becomes "0.0", one of magnitude below 1 gets
// "0." in front, one of magnitude 1 or more gets ".0" when shorter than 7 characters
// and "." when exactly 7 (a longer one fills the field without a point); then padded
// with blanks to 8 characters or cut to its first 8 ("0" -> "0.0     ",
// "1234567" -> "1234567.", "123456789" -> "12345678", "-.5" -> "-.5     ").
QString FitCardField(QStringView text);

// A value cut (toward zero) to `places` decimals, as its number text through the fit
// rule: 0.1 -> ".1      ", 5 -> "5.0     ", -12.345 -> "-12.34  ".
QString FormatCardField(double value, int places = 2);

// The exponent form of a field for values the fit rule would cut to nothing (the
// restitution constants): a positive value below 0.01 is written as its first five
// significant digits (cut, not rounded) with a bare negative power of ten
// (0.0017547 -> "1.7547-3", 0.001 -> "1.0000-3"); a value whose whole part has more
// than 6 characters as the first five characters of that part with a bare positive
// power (1234567 -> "1.2345+6", -1234567.5 -> "-.1234+7"); every other value through
// the fit rule (0.04606 -> "0.04606 ", -0.0005 -> "-0.0005 ", 0 -> "0.0     "). A
// power of two or three digits shortens the mantissa, so the field stays 8 wide.
QString FormatCardNumber(double value);

// The plain decimal text of a value: no exponent, at most 15 significant digits, no
// trailing zeros, no leading blank, "-" for negatives; "0" before the point of a
// magnitude below 1 only when asked (".5" or "0.5"). A value that is not finite
// gives "0".
QString PlainNumberText(double value, bool zeroBeforePoint = false);

// One card line: the fields as formed, padded with blanks (or cut) to column 72, the
// second-card or row number right-justified in columns 73-76 (blank when 0) and the
// card number right-justified in columns 77-80.
QString CardLine(const QString& fields, int card, int second = 0);

// Columns `first` to `last` (from 1) of a card line, as many as the line has.
QStringView CardColumns(QStringView line, int first, int last);
// Field `k` (0 to 8) of a card line: its 8 columns, as many as the line has.
inline QStringView CardFieldSlice(QStringView line, int k) {
    return CardColumns(line, k * CardFieldWidth + 1, k * CardFieldWidth + CardFieldWidth);
}

}  // namespace molvane
