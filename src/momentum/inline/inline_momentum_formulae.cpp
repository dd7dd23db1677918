/*
 * Builds the four formula lines of a solved case, each in two forms, from one set of display
 * numbers. Values are first converted to display units, then cut and turned into text, and only
 * then combined into sums and quotients. The texts finally go into named places in the formula
 * templates.
 */
#include "momentum/inline/inline_momentum_formulae.h"

#include "core/formula_text.h"
#include "core/units.h"

namespace molvane::vim {

FormulaLines InlineFormulaLines(const FormulaValues& v, const Settings& s) {
    const NumberFormat fmt = NumberFormat::From(s);
    // Every number as shown, cut once, so that the pieces of a line agree with it.
    double dv1 = FmtSpeedPrimary(v.deltaV1, s).display, v1 = FmtSpeedPrimary(v.impactSpeed1, s).display;
    double w1 = FmtWeight(v.weight1, s).display, w2 = FmtWeight(v.weight2, s).display, e = v.restitution;
    double vc = FmtSpeedPrimary(v.closingSpeed, s).display, dv2 = FmtSpeedPrimary(v.deltaV2, s).display;
    double vs = FmtSpeedPrimary(v.separationSpeed, s).display, v2 = FmtSpeedPrimary(v.impactSpeed2, s).display;
    const auto DV1 = FormulaNumberInPlace(dv1, fmt), V1 = FormulaNumberInPlace(v1, fmt);
    const auto W1 = FormulaNumberInPlace(w1, fmt), W2 = FormulaNumberInPlace(w2, fmt);
    const auto E = FormulaNumberInPlace(e, fmt);
    const auto Vc = FormulaNumberInPlace(vc, fmt), DV2 = FormulaNumberInPlace(dv2, fmt);
    const auto Vs = FormulaNumberInPlace(vs, fmt), V2 = FormulaNumberInPlace(v2, fmt);
    // These must follow the cuts above, as they are formed from the cut numbers: weights 3000 and
    // 2000 with restitution 0.1 give 5000, 2200 and, for the quotient, 1.5.
    const auto W12 = FormulaNumber(w1 + w2, fmt), EW2 = FormulaNumber((e + 1) * w2, fmt);
    const auto W1W2 = FormulaNumber(w1 / w2, fmt);

    FormulaLines out;
    // A template that yields no text leaves just its own line empty.
    const auto put = [](QString& line, std::optional<QString> text) { line = text.value_or(QString()); };
    put(out.symbols[0], FillFormula(u"Vc = {DV1} * ({W1} + {W2}) / ({W2} * (1 + {E}))",
                                    {{u"DV1", DV1}, {u"W1", W1}, {u"W2", W2}, {u"E", E}}));
    // The first number is the solved closing speed as cut, not the product of the terms after it,
    // so the two may differ in the last digits.
    put(out.evaluated[0],
        FillFormula(u"Vc = {Vc} = {DV1} * {W12} / {EW2}", {{u"Vc", Vc}, {u"DV1", DV1}, {u"W12", W12}, {u"EW2", EW2}}));
    put(out.symbols[1], FillFormula(u"DV2 = {DV1} * {W1} / {W2}", {{u"DV1", DV1}, {u"W1", W1}, {u"W2", W2}}));
    put(out.evaluated[1],
        FillFormula(u"DV2 = {DV2} = {DV1} * {W1W2}", {{u"DV2", DV2}, {u"DV1", DV1}, {u"W1W2", W1W2}}));
    put(out.symbols[2], FillFormula(u"Vs = {Vc} * {E}", {{u"Vc", Vc}, {u"E", E}}));
    put(out.evaluated[2], FillFormula(u"Vs = {Vs} = {Vc} * {E}", {{u"Vs", Vs}, {u"Vc", Vc}, {u"E", E}}));
    put(out.symbols[3], FillFormula(u"V2 = {Vc} - {V1}", {{u"Vc", Vc}, {u"V1", V1}}));
    put(out.evaluated[3], FillFormula(u"V2 = {V2} = {Vc} - {V1}", {{u"V2", V2}, {u"Vc", Vc}, {u"V1", V1}}));
    return out;
}

}  // namespace molvane::vim
