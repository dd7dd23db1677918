/*
 * Turns the numbers of a finished solve into the text lines of the formula panel, and two output
 * values into their display text. The plane and common-velocity builders first convert and cut the
 * departure speeds and weights, then use those same cut values for both the numbers lines and the
 * computed products, so the two agree by hand calculation. The impact speeds printed as answers
 * come from the input and are not solved again here. Builders start from an empty panel, keep no
 * state, and leave blank the lines they do not set.
 */
#include "momentum/core/momentum_formulae.h"

#include "core/angles.h"
#include "core/number_format.h"
#include "core/units.h"

namespace molvane::momentum {

namespace {

inline constexpr int SymbolRuleLength = 82;
inline constexpr int ResultRuleLength = 79;

// A number cut to the display precision, as the numbers lines show it and the
// computed lines go on from.
double Cut(double value, const Settings& s) {
    // FormatDecimals overwrites its argument with the cut number. The text it returns is not
    // needed here, and since value is a copy, the caller's number keeps its full precision.
    FormatDecimals(value, s);
    return value;
}

QString Bracket(const QString& inside) { return QStringLiteral("[") + inside + QStringLiteral("]"); }

// The departure speeds and unit weights as the numbers lines show them: speeds in
// the primary unit and weights in the weight unit, cut to the display precision.
struct ShownDepartures {
    // Both callers unpack this struct by position, so the order v3, v4, w1, w2, w1t, w2t must stay
    // in step with their structured bindings.
    double v3, v4, w1, w2;
    QString w1t, w2t;
};
ShownDepartures ShowDepartures(double v3, double v4, double w1, double w2, const Settings& s) {
    ShownDepartures d{Cut(FmtSpeedPrimary(v3, s).display, s),
                      Cut(FmtSpeedPrimary(v4, s).display, s),
                      FmtWeight(w1, s).value,
                      FmtWeight(w2, s).value,
                      {},
                      {}};
    // The weight texts are made from the values already stored in d, so text and product rest on
    // the same number. With two decimals, a speed of 30.121 becomes 30.12, and times 3000 it gives
    // 90360, not 90363.
    d.w1t = TrimmedNumberText(d.w1, s);
    d.w2t = TrimmedNumberText(d.w2, s);
    return d;
}

}  // namespace

QString FormulaNumber(double value, const Settings& s) { return TrimmedNumberText(value, s); }

QString FormulaRule(const QString& head, int length) {
    // The head counts towards the length: "V1 = " has 5 characters, so a rule of 82 gets 77
    // hyphens. A head longer than the length comes back whole with no hyphens, because the count
    // is held at 0 or above.
    return head + QString(std::max<qsizetype>(0, length - head.size()), QLatin1Char('-'));
}

FormulaPanel PlaneFormulae(const PlaneFormulaInput& in, const Settings& s) {
    FormulaPanel p;
    auto t = [&s](double v) { return FormulaNumber(v, s); };
    const auto [v3, v4, w1, w2, w1t, w2t] = ShowDepartures(in.v3, in.v4, in.w1, in.w2, s);
    const double v1d = FmtSpeedPrimary(in.v1, s).display;
    const double v2d = FmtSpeedPrimary(in.v2, s).display;
    // V2 enters the V1 numerator as a factor, so it is cut like the departure speeds. v1d and v2d
    // stay uncut because they are only printed, and printing cuts them.
    const double v2 = Cut(v2d, s);
    const double a3 = Cut(in.a3, s), a4 = Cut(in.a4, s);
    const double a2 = in.solverApproachAngle2 - 180;  // the direction unit 2 travels
    const QString v1Rule = QStringLiteral("V1 = ");

    p.F2[1] = QStringLiteral("V3*W1*cos(A3) + V4*W2*cos(A4) - V2*W2*cos(A2)");
    p.F2[2] = FormulaRule(v1Rule, SymbolRuleLength);
    p.F2[3] = QStringLiteral("W1");
    p.F2[4] =
        Bracket(t(v3) + "*" + w1t + "*cos(" + t(a3) + ")") + " + " + Bracket(t(v4) + "*" + w2t + "*cos(" + t(a4) + ")");
    p.F2[0] = "- " + Bracket(t(v2) + "*" + w2t + "*cos(" + t(a2) + ")");
    p.F2[5] = FormulaRule(v1Rule, SymbolRuleLength);
    p.F2[6] = w1t;
    // The minus sign is fixed text, so a negative third product prints its own sign inside the
    // brackets. For W1 = 3000, V3 = 30 and A3 = 60 the first bracket is 3000 * 30 * 0.5 = 45000.
    p.F2[7] = Bracket(t(w1 * v3 * CosDeg(a3))) + " + " + Bracket(t(w2 * v4 * CosDeg(a4))) + " - " +
              Bracket(t(v2 * w2 * CosDeg(a2)));
    p.F2[8] = FormulaRule(t(v1d) + " = ", ResultRuleLength);
    p.F2[9] = w1t;

    // A given V2 has no fraction to show, so F1 gets only the override marks and the speed. F2
    // must be filled before this return, since V1 is still solved from the momentum balance.
    if (in.knownV2) {
        p.F1[2] = p.F1[5] = QStringLiteral("OVERRIDE");
        p.F1[8] = t(v2d) + QStringLiteral(" = OVERRIDE");
        return p;
    }
    const QString v2Rule = QStringLiteral("V2 = ");
    p.F1[1] = QStringLiteral("V3*W1*sin(A3) + V4*W2*sin(A4)");
    p.F1[2] = FormulaRule(v2Rule, SymbolRuleLength);
    p.F1[3] = QStringLiteral("W2*sin(A2)");
    p.F1[4] =
        Bracket(t(v3) + "*" + w1t + "*sin(" + t(a3) + ")") + " + " + Bracket(t(v4) + "*" + w2t + "*sin(" + t(a4) + ")");
    p.F1[5] = FormulaRule(v2Rule, SymbolRuleLength);
    p.F1[6] = Bracket(w2t + "*sin(" + t(a2) + ")");
    p.F1[7] = Bracket(t(w1 * v3 * SinDeg(a3))) + " + " + Bracket(t(w2 * v4 * SinDeg(a4)));
    p.F1[8] = FormulaRule(t(v2d) + " = ", ResultRuleLength);
    // Only the denominator is printed and no quotient is formed, so a zero sine here cannot cause
    // a division by zero.
    p.F1[9] = Bracket(t(w2 * SinDeg(a2)));
    return p;
}

FormulaPanel FragmentedFormulae() {
    FormulaPanel p;
    p.F2[4] = FragmentedNotice;
    return p;
}

FormulaPanel EbsFormulae() {
    FormulaPanel p;
    p.F2[4] = EbsNotice;
    return p;
}

FormulaPanel CommonVelocityFormulae(const CommonVelocityFormulaInput& in, const Settings& s) {
    FormulaPanel p;
    auto t = [&s](double v) { return FormulaNumber(v, s); };
    const auto [v3, v4, w1, w2, w1t, w2t] = ShowDepartures(in.v3, in.v4, in.w1, in.w2, s);

    p.F1[1] = p.F2[1] = QStringLiteral("[V5(1) * W3] + [V5(2) * W4]");
    p.F1[2] = FormulaRule(QStringLiteral("V1 = "), SymbolRuleLength);
    p.F1[3] = QStringLiteral("[W3 + W4]");
    p.F2[2] = FormulaRule(QStringLiteral("V2 = "), SymbolRuleLength);
    p.F2[3] = QStringLiteral("[(W3 + W4)]");
    p.F1[4] = p.F2[0] = Bracket(t(v3) + " * " + w1t) + " + " + Bracket(t(v4) + " * " + w2t);
    p.F1[5] = FormulaRule(QStringLiteral("V1 = "), SymbolRuleLength);
    p.F2[5] = FormulaRule(QStringLiteral("V2 = "), SymbolRuleLength);
    p.F1[6] = p.F2[6] = Bracket(w1t + " + " + w2t);
    p.F1[7] = p.F2[7] = Bracket(t(w1 * v3)) + " + " + Bracket(t(w2 * v4));
    p.F1[8] = p.F2[8] = FormulaRule(t(FmtSpeedPrimary(in.v, s).display) + " = ", ResultRuleLength);
    p.F1[9] = p.F2[9] = Bracket(t(w1 + w2));
    p.F2[4] = EbsNotice;
    return p;
}

FormulaPanel InlineFormulae(const InlineFormulaInput& in, const Settings& s) {
    FormulaPanel p;
    auto t = [&s](double v) { return FormulaNumber(v, s); };
    const QString vc = t(FmtSpeedPrimary(in.closingSpeed, s).display);
    const QString vCommon = t(FmtSpeedPrimary(in.commonSpeed, s).display);
    const QString v1 = t(FmtSpeedPrimary(in.v1, s).display);
    const QString v2 = t(FmtSpeedPrimary(in.v2, s).display);
    const QString w1 = t(in.w1), w2 = t(in.w2);

    p.F1[4] = QStringLiteral("V1 = Vclose * W2 / (W1 + W2) + V'common");
    p.F1[6] = "V1 = " + vc + " * " + w2 + " / (" + w1 + " + " + w2 + ") + " + vCommon;
    p.F2[0] = QStringLiteral("V2 = V1 - Vclose");
    p.F2[6] = "V2 = Abs(" + v1 + " - " + vc + ")";
    p.F1[7] = "Vclose = " + vc;
    p.F2[7] = "V1 = " + v1;
    p.F2[9] = "V2 = " + v2;
    if (in.hasDeltaV1) {
        p.F1[1] = QStringLiteral("Vclose = DeltaV1 * (W1 + W2) / (W2 * (1 + e))");
        // The restitution e is put in as a fixed 0; the input carries no value for it.
        p.F1[3] = "Vclose = " + t(FmtSpeedPrimary(in.deltaV1, s).display) + " * (" + w1 + " + " + w2 + ") / (" + w2 +
                  " * (1 + 0))";
    } else if (in.hasEnergy) {
        p.F1[1] = QStringLiteral("V1 = Sqr(2 * g * Edamage * (W1 + W2) / (W1 * W2))");
        p.F1[3] = "V1 = Sqr(2 * " + t(in.gravity) + " * " + t(in.energy) + " * (" + w1 + " + " + w2 + ") / (" + w1 +
                  " * " + w2 + "))";
    }
    return p;
}

QString PdofText(double pdof, bool crossCheckAgrees, const Settings& s) {
    QString text = FmtDegreesText(pdof, s).text;
    if (crossCheckAgrees) text += QLatin1Char('*');
    return text;
}

QString RestitutionText(double e, const Settings& s) {
    const Shown shown = FmtPlain(e, s);
    // The range test uses the cut value, with both ends allowed: at two decimals 1.004 counts as 1
    // and is shown, while 1.02 gives "N/A".
    if (shown.value < 0 || shown.value > 1) return QStringLiteral("N/A");
    return shown.text;
}

}  // namespace molvane::momentum
