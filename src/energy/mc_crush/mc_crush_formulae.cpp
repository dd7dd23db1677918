/*
 * Turns a formula number into the text shown for it, in symbols or with the inputs written in.
 * Both functions pick one row of a shared table by that number and give empty text for a number
 * without a row. The coefficients here are only text: EvaluateFormula holds its own copy, so a
 * changed coefficient has to be changed in both, or the window would show one formula and work out
 * another.
 */
#include "energy/mc_crush/mc_crush_formulae.h"

#include "core/formula_text.h"

namespace molvane::mcc {

namespace {

// By formula 1..10: the symbols, and the same line as a template of the numbers (the
// blanks around each number as the window has always written them).
struct FormulaTexts {
    const char* symbols;
    const char* numbers;
};

// The row index is the formula number in the order of the Formula enum. Row 0 is a blank filler
// that keeps Severy at 1 and Eubanks-3 at 10.
constexpr FormulaTexts Texts[] = {
    {"", ""},
    {"V(f/s) = (2.35 * L + 8.6) * 22 / 15", "V(f/s) = (2.35 *{L} + 8.6) * 22 / 15"},
    {"V(f/s) = (2 * L + 0.88 * C + 15.7) * 22 / 15", "V(f/s) = (2 *{L} + .88 *{C} + 15.7) * 22 / 15"},
    {"V(f/s) = (1.02 * (L + C) + 15.97) * 22 / 15", "V(f/s) = (1.02 * ({L} + {C}) + 15.97) * 22 / 15"},
    {"V(f/s) = ((617 * C + 6675) / W) * 22 / 15", "V(f/s) = ((617 * {C} + 6675) /{W}) * 22 / 15"},
    {"V(f/s) = (2.2 * L + 10) * 22 / 15", "V(f/s) = (2.2 * {L} + 10) * 22 / 15"},
    {"V(f/s) = (188 * Sqr((L + C - 5.6) / W)) * 22 / 15", "V(f/s) = (188 * Sqr(({L} + {C} - 5.6) / {W})) * 22 / 15"},
    {"V(f/s) = (2 * L + 1.8 * C + 2) * 22 / 15", "V(f/s) = (2 *{L} + 1.8 *{C} + 2) * 22 / 15"},
    {"V(f/s) = (2.5 * L + 1.9 * C + 4.5) * 22 / 15", "V(f/s) = (2.5 *{L} + 1.9 *{C} + 4.5) * 22 / 15"},
    {"V(f/s) = (1.4534 * (L + C) + 10.124) * 22 / 15", "V(f/s) = (1.4534 * ({L} +{C}) + 10.124) * 22 / 15"},
    {"V(f/s) = (1.5875 * (L + C) + 14.72) * 22 / 15", "V(f/s) = (1.5875 * ({L} +{C}) + 14.72) * 22 / 15"},
};

bool InRange(int k) { return k >= 1 && k <= 10; }

}  // namespace

QString FormulaSymbols(int k) { return InRange(k) ? QString::fromLatin1(Texts[k].symbols) : QString(); }

QString FormulaWithNumbers(int k, double L, double C, double W, NumberFormat fmt) {
    if (!InRange(k)) return {};
    const QString pattern = QString::fromLatin1(Texts[k].numbers);
    // The keys must match the names in braces. All three inputs are offered for every formula and
    // a template takes those it names: Severy's has only {L}.
    return FillFormula(pattern,
                       {{u"L", FormulaNumber(L, fmt)}, {u"C", FormulaNumber(C, fmt)}, {u"W", FormulaNumber(W, fmt)}})
        .value_or(QString());
}

}  // namespace molvane::mcc
