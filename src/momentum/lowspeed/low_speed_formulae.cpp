/*
 * Turns a solved case into the texts of the formulae panel. FormulaPanelFor formats every quantity
 * once through the settings, then fills number patterns for the two blocks that match the given
 * delta-V; the other two stay in symbols. Nothing is solved here, so the formula texts and
 * patterns have to agree with the relations in the model.
 */
#include "momentum/lowspeed/low_speed_formulae.h"

#include "core/formula_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::lsc {

namespace {

// The enumerator's position is the index into the panel's arrays, so FormulaBlocks has to grow
// with the enum.
size_t LscBlockAt(FormulaBlock b) { return size_t(b); }

// A speed as the numbers lines show it (per second, secondary family).
std::optional<QString> LscSpeedNumber(double fps, const Settings& s) {
    return FormulaNumber(FmtSpeedSecondaryPerSecond(fps, s).display, NumberFormat::From(s));
}

}  // namespace

SymbolicFormula SymbolicFormulaOf(FormulaBlock b) {
    switch (b) {
        case FormulaBlock::ClosingFromDeltaV1:
            return {QStringLiteral("Vclosure (dV1)"), QStringLiteral("Vc  ="),
                    QStringLiteral("dV1 * (W1 + W2) - g * Sum (Fext) * W2 * dT"), QStringLiteral("W2 * (1 + e)")};
        case FormulaBlock::ClosingFromDeltaV2:
            return {QStringLiteral("Vclosure (dV2)"), QStringLiteral("Vc  ="),
                    QStringLiteral("dV2 * (W1 + W2) + g * Sum (Fext) * W2 * dT"), QStringLiteral("W1 * (1 + e)")};
        case FormulaBlock::DeltaV1FromClosing:
            return {QStringLiteral("Delta V1"), QStringLiteral("dV1 ="),
                    QStringLiteral("W2 * (1 + e) * Vc + g * Sum (Fext) * W2 * dT"), QStringLiteral("W1 + W2")};
        case FormulaBlock::DeltaV2FromClosing:
            return {QStringLiteral("Delta V2"), QStringLiteral("dV2 ="),
                    QStringLiteral("W1 * (1 + e) * Vc - g * Sum (Fext) * W2 * dT"), QStringLiteral("W1 + W2")};
    }
    return {};
}

QString FormulaBar() { return QString(44, u'_'); }

QString GravityText(const Settings& s) {
    // Gravity can go through the speed formatter because ft/s² and ft/s scale by the same length
    // factor as long as the time unit stays the second.
    return FormulaNumber(FmtSpeedSecondaryPerSecond(s.Gravity, s).display, NumberFormat::From(s)).value_or(QString());
}

FormulaPanel FormulaPanelFor(const LowSpeedCase& c, const LowSpeedResult& r, const Settings& s) {
    FormulaPanel p;
    if (!r.solved()) return p;
    const NumberFormat fmt = NumberFormat::From(s);
    // A blank friction, time or restitution appears as 0, the value the solve worked with.
    const std::optional<QString> g = GravityText(s), f = FormulaNumber(c.friction.or0(), fmt),
                                 dT = FormulaNumber(c.deltaT.or0(), fmt), e = FormulaNumber(c.restitution.or0(), fmt),
                                 W1 = FormulaNumber(FmtWeight(c.weight1.or0(), s).display, fmt),
                                 W2 = FormulaNumber(FmtWeight(c.weight2.or0(), s).display, fmt),
                                 Vc = LscSpeedNumber(r.closingSpeed.or0(), s), dV1 = LscSpeedNumber(r.deltaV1.or0(), s),
                                 dV2 = LscSpeedNumber(r.deltaV2.or0(), s);
    // One list of names serves all patterns. Where no text can be formed the numbers line is
    // empty, while the formula line still stands.
    const auto fill = [&](QStringView pattern) {
        return FillFormula(pattern, {{u"g", g},
                                     {u"f", f},
                                     {u"dT", dT},
                                     {u"e", e},
                                     {u"W1", W1},
                                     {u"W2", W2},
                                     {u"Vc", Vc},
                                     {u"dV1", dV1},
                                     {u"dV2", dV2}})
            .value_or(QString());
    };
    const auto use = [&](FormulaBlock b, const char* formula, const char16_t* numbers) {
        p.symbolic[LscBlockAt(b)] = false;
        p.formula[LscBlockAt(b)] = QString::fromLatin1(formula);
        p.numbers[LscBlockAt(b)] = fill(numbers);
    };
    if (r.given == GivenDeltaV::DeltaV1) {
        // Same order as the solve: Vc first, then the other delta-V from it. With W1 = W2 = 3000,
        // e = .25, no friction and dV1 = 5, Vc = 5 * 6000 / (3000 * 1.25) = 8 and dV2 = 3000 *
        // 1.25 * 8 / 6000 = 5.
        use(FormulaBlock::ClosingFromDeltaV1, "Vc = (dV1 * (W1 + W2) - g * Sum (Fext) * W2 * dT) / (W2 * (1 + e))",
            u"{Vc} = ({dV1}*({W1}+{W2})-{g} * Sum({f})*{W2}*{dT}) / ({W2}*(1+{e}))");
        use(FormulaBlock::DeltaV2FromClosing, "dV2 = (W1 * (1 + e) * Vc - g * Sum (Fext) * W2 * dT) / (W1 + W2)",
            u"{dV2} = ({W1}*(1+{e})*{Vc}-{g}*Sum({f})*{W2}*{dT}) / ({W1}+{W2})");
    } else {
        // A solved case has exactly one delta-V given, so this is dV2. The impulse changes sign
        // against the branch above but still carries W2.
        use(FormulaBlock::ClosingFromDeltaV2, "Vc = (dV2 * (W1 + W2) + g * Sum (Fext) * W2 * dT) / (W1 * (1 + e))",
            u"{Vc} = ({dV2}*({W1}+{W2})+{g} * Sum({f})*{W2}*{dT}) / ({W1}*(1+{e}))");
        use(FormulaBlock::DeltaV1FromClosing, "dV1 = (W2 * (1 + e) * Vc + g * Sum (Fext) * W2 * dT) / (W1 + W2)",
            u"{dV1} = ({W2}*(1+{e})*{Vc}+{g}*Sum({f})*{W2}*{dT}) / ({W1}+{W2})");
    }
    return p;
}

}  // namespace molvane::lsc
