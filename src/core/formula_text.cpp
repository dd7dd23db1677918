/*
 * Turns values into formula text and puts that text into templates. An empty optional passes from
 * a number that cannot be shown, through its piece, to the whole line, so a caller can hand
 * results to FillFormula unchecked.
 */
#include "core/formula_text.h"

#include <cmath>

namespace molvane {

std::optional<QString> FormulaNumber(double value, NumberFormat fmt) { return FormulaNumberInPlace(value, fmt); }

std::optional<QString> FormulaNumberInPlace(double& value, NumberFormat fmt) {
    if (!std::isfinite(value)) return std::nullopt;
    // Cut in a copy, so that value stays untouched when the cut result is not finite.
    double cut = value;
    FormatDecimals(cut, fmt);
    if (!std::isfinite(cut)) return std::nullopt;
    value = cut;
    return TrimmedNumberText(cut, fmt);
}

std::optional<QString> FillFormula(QStringView pattern, std::initializer_list<FormulaPiece> pieces) {
    QString out;
    out.reserve(pattern.size() + 32);
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        // Tested before a name is looked for: "{{{Vi}" gives a brace and then the text of Vi.
        if (c == u'{' && i + 1 < pattern.size() && pattern[i + 1] == u'{') {
            out += u'{';
            i += 2;
            continue;
        }
        if (c != u'{') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype close = pattern.indexOf(u'}', i + 1);
        if (close < 0) return std::nullopt;  // a template without its closing brace is a fault
        const QStringView name = pattern.mid(i + 1, close - i - 1);
        const FormulaPiece* found = nullptr;
        // The search runs to the end, so of two pieces with the same name the last counts.
        for (const FormulaPiece& p : pieces)
            if (p.first == name) found = &p;
        if (!found || !found->second) return std::nullopt;
        out += *found->second;
        i = close + 1;
    }
    return out;
}

}  // namespace molvane
