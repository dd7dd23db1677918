#pragma once
// The text of numbers in formula lines and the filling of formula templates, shared
// by every window that shows its formulae with the numbers put in.
//
// A number in a formula is the value cut (never rounded) to the shown decimals and
// written in its shortest form: a point as decimal separator, no zero before the
// point, no trailing zeros, no blanks ("12.5", ".25", "-.5", "0").
//
// A template is literal text with named pieces in braces: "D = {Vi}*{T}". A piece
// that could not be formed (a division by zero, the root of a negative number) is
// empty, and then the whole line is not written: the caller leaves its label empty.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/number_format.h"

namespace molvane {

// The formula text of a value; nullopt when the value is not finite.
std::optional<QString> FormulaNumber(double value, NumberFormat fmt);

// The same for a stored value that the formula shows: the value itself is cut to the
// shown decimals, so later pieces of the same formula use the cut value. A value that
// is not finite is left as it is and gives nullopt.
std::optional<QString> FormulaNumberInPlace(double& value, NumberFormat fmt);

// One named piece of a template: its name (without braces) and its text.
using FormulaPiece = std::pair<QStringView, std::optional<QString>>;

// Fills `pattern`: each "{name}" is replaced by the text of the piece of that name.
// nullopt when a piece used by the pattern has no text or is not given, so a line is
// written whole or not at all. "{{" stands for a literal brace.
std::optional<QString> FillFormula(QStringView pattern, std::initializer_list<FormulaPiece> pieces);

}  // namespace molvane
