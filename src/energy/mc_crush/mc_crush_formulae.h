#pragma once
// The motorcycle crush formulae as texts: in symbols, and with the numbers put in.
// A number is the input cut to the shown decimals in its shortest form ("10", ".5");
// cutting the text never cuts the value the formula is worked out from.

#include <QtCore/QString>

namespace molvane {
struct NumberFormat;
}  // namespace molvane

namespace molvane::mcc {

// "V(f/s) = (2.35 * L + 8.6) * 22 / 15", ...; empty for a k outside 1..10.
QString FormulaSymbols(int k);

// "V(f/s) = (2.35 *10 + 8.6) * 22 / 15" for L = 10 in; empty for a k outside 1..10 or
// an input that is not a number.
QString FormulaWithNumbers(int k, double L, double C, double W, NumberFormat fmt);

}  // namespace molvane::mcc
