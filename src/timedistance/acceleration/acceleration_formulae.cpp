/*
 * Writes an acceleration case's formulae as text. FormulaLines picks a block by its letter and
 * builds its three strings from one set of numbers that are already cut, so the figures put in and
 * the terms worked out from them agree. FormulaNumber writes each figure except g, which goes in
 * as the text it came with. No state is kept between calls.
 */
#include "timedistance/acceleration/acceleration_formulae.h"

#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::tda {

QString FormulaNumber(double x, const Settings& s) {
    // Cuts x itself in place; the returned text is dropped, and NumberText then writes the cut
    // number.
    FormatDecimals(x, s);
    QString t = NumberText(x);
    if (t.startsWith(u' ')) t.remove(0, 1);
    return t;
}

std::array<QString, 3> FormulaLines(FormulaBlock b, const FormulaNumbers& n, const Settings& s) {
    auto N = [&s](double x) { return FormulaNumber(x, s); };
    const QString g = n.gText;
    const QString fa = N(n.fa), T = N(n.T), D = N(n.D), Vi = N(n.Vi), Vf = N(n.Vf);
    // The product of the shown g and factor, 32.2 * .5 = 16.1 for example. It is cut only when N
    // writes it, so gfa * T is worked out from the uncut product.
    const double gfa = n.g * n.fa;
    switch (b) {
        case FormulaBlock::A:
            return {QStringLiteral("D = Vi * T + fa * g * T^2 / 2"),
                    "D = " + Vi + "*" + T + "+" + fa + "*" + g + "*" + T + "^2/2",
                    D + " = " + Vi + "*" + T + "+" + fa + "*" + g + "*" + N(n.T * n.T) + "/2"};
        case FormulaBlock::B:
            return {QStringLiteral("D = (Vf - fa * g * T) * T + fa * g * T^2 / 2"),
                    "D = (" + Vf + "-" + fa + "*" + g + "*" + T + ")*" + T + "+" + fa + "*" + g + "*" + T + "^2/2",
                    D + " = (" + Vf + "-" + N(gfa * n.T) + ")*" + T + "+" + N(gfa) + "*" + T + "^2/2"};
        case FormulaBlock::C:
            // With Vf 88, Vi 10, fa .5 and g 32.2 the second line ends in (88-10)/(.5*32.2) and
            // the third in (78)/(16.1).
            return {QStringLiteral("T = (Vf - Vi) / (fa * g)"), "T = (" + Vf + "-" + Vi + ")/(" + fa + "*" + g + ")",
                    T + " = (" + N(n.Vf - n.Vi) + ")/(" + N(gfa) + ")"};
        case FormulaBlock::D:
            return {QStringLiteral("T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)"),
                    "T = (Sqr(" + Vi + "^2+" + fa + "*" + g + "*2*" + D + ")-" + Vi + ")/(" + fa + "*" + g + ")",
                    T + " = (Sqr(" + N(n.Vi * n.Vi) + "+" + fa + "*" + g + "*2*" + D + ")-" + Vi + ")/(" + fa + "*" +
                        g + ")"};
        case FormulaBlock::E:
            return {QStringLiteral("Vi = Vf - T * fa * g"), "Vi = " + Vf + "-" + T + "*" + fa + "*" + g,
                    Vi + " = " + Vf + "-" + T + "*" + N(gfa)};
        case FormulaBlock::F:
            return {QStringLiteral("Vi = Sqr(Vf^2 - D * fa * g * 2)"),
                    "Vi = Sqr(" + Vf + "^2-" + D + "*" + fa + "*" + g + "*2)",
                    Vi + " = Sqr(" + N(n.Vf * n.Vf) + "-" + D + "*" + fa + "*" + N(2 * n.g) + ")"};
        case FormulaBlock::G:
            return {QStringLiteral("Vi = D/T - T * fa * g/2"),
                    "Vi = " + D + "/" + T + "-" + T + "*" + fa + "*" + g + "/2",
                    Vi + " = " + N(n.T != 0 ? n.D / n.T : 0) + "-" + T + "*" + N(gfa) + "/2"};
        case FormulaBlock::H1:
            return {QStringLiteral("Vf = Sqr(Vi^2 + D * fa * g * 2)"),
                    "Vf = Sqr(" + Vi + "^2+" + D + "*" + fa + "*" + g + "*2)",
                    Vf + " = Sqr(" + N(n.Vi * n.Vi) + "+" + D + "*" + N(n.fa * 2 * n.g) + ")"};
        case FormulaBlock::H2:
            return {QStringLiteral("Vf = Vi + T * fa * g"), "Vf = " + Vi + "+" + T + "*" + fa + "*" + g,
                    Vf + " = " + Vi + "+" + T + "*" + N(gfa)};
        case FormulaBlock::None:
            break;
    }
    // Reached through None: three empty strings.
    return {};
}

}  // namespace molvane::tda
