#include "timedistance/adf/adf_model.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::adf {
namespace {

bool IsSpeed(int i) { return i == 1 || i == 2 || (i >= 5 && i <= 8); }
bool IsLength(int i) { return i == 3 || i == 9 || i == 10; }

// The five formulae. `formula` receives 1 to 5, or 0 when neither distance nor time
// is greater than 0 (the factor is then 0).
double FactorByFormula(double vi, double vf, double d, double t, double g, int& formula) {
    formula = 0;
    if (d > 0 && t > 0) {
        if (vi > 0) {
            formula = 3;
            return std::abs(vi / (g * t / 2) - d / (t * t * g / 2));
        }
        if (vf > 0) {
            formula = 4;
            return std::abs(vf / (g * t / 2) - d / (t * t * g / 2));
        }
        formula = 5;
        return std::abs(2 * d / (t * t * g));
    }
    if (d > 0) {
        formula = 1;
        return std::abs((vi * vi - vf * vf) / (2 * d * g));
    }
    if (t > 0) {
        formula = 2;
        return std::abs((vi - vf) / (g * t));
    }
    return 0;
}

QString Squared(const QString& numberText, const Settings& s) {
    const double v = Val(numberText);
    return TrimmedNumberText(v * v, s);
}

}  // namespace

double StoredInputValue(int index, double typed, const Settings& s) {
    if (IsSpeed(index)) InSpeed(typed, s);
    if (IsLength(index)) InLengthFt(typed, s);
    return typed;
}

QString InputDisplayText(int index, double value, const Settings& s) {
    if (IsSpeed(index)) return TrimmedNumberText(FmtSpeedPrimary(value, s).display, s);
    if (IsLength(index)) return TrimmedNumberText(FmtLengthFt(value, s).display, s);
    return TrimmedNumberText(value, s);
}

QString TransferCaption(const QString& factorText) {
    return QStringLiteral("Transfer Factor (") + factorText + QStringLiteral(") and Exit");
}

std::optional<SledOutputs> ComputeSledFactor(double pull, double weight, const Settings& s) {
    if (!(pull > 0 && weight > 0)) return std::nullopt;
    SledOutputs out;
    out.factor = pull / weight;
    out.shownFactor = out.factor;
    FormatDecimals(out.shownFactor, s);
    out.factorText = NumberText(out.shownFactor).trimmed();
    out.transferCaption = TransferCaption(out.factorText);
    out.ratePrimary = FmtAccelPrimary(out.factor, s).text;
    out.rateSecondary = FmtAccelSecondary(out.factor, s).text;
    return out;
}

FactorResult ComputeFactor(const FactorInputs& in, const Settings& s) {
    FactorResult r;
    r.distance = in.value[adf::Distance];
    r.time = in.value[adf::Time];

    const bool filled1 = !in.text[1].isEmpty(), filled2 = !in.text[2].isEmpty();
    if (filled1 && filled2 && !in.text[3].isEmpty() && !in.text[4].isEmpty()) return r;
    r.computed = true;

    const double vi = in.value[adf::SpeedInitial], vf = in.value[adf::SpeedFinal];
    const double g = s.Gravity;

    // Working copies re-read from the texts: only the formula texts use them.
    r.workSpeedInitial = StoredInputValue(1, Val(in.text[1]), s);
    r.workSpeedFinal = StoredInputValue(2, Val(in.text[2]), s);
    r.workDistance = StoredInputValue(3, Val(in.text[3]), s);

    const QString gFigure = s.on(opt::Imperial) ? QStringLiteral("32.2") : QStringLiteral("9.81");
    const bool feetSpeed = s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots);
    const QString halfG = TrimmedNumberText((feetSpeed ? 32.2 : 9.81) / 2, s);

    const QString sVi = TrimmedNumberText(FmtSpeedSecondaryPerSecond(r.workSpeedInitial, s).display, s);
    const QString sVf = TrimmedNumberText(FmtSpeedSecondaryPerSecond(r.workSpeedFinal, s).display, s);
    const QString sD = TrimmedNumberText(FmtLengthFt(r.workDistance, s).display, s);
    FormatDecimals(r.time, s);
    const QString sT = TrimmedNumberText(r.time, s);
    const double d = r.distance, t = r.time;

    r.LabelD[1] = QStringLiteral("Factor:");
    r.LabelD[2] = r.LabelD[3] = QStringLiteral("Rate:");
    r.LabelD[4] = QStringLiteral("Time:");
    r.LabelD[5] = QStringLiteral("Distance:");
    r.LabelD[6] = r.LabelD[7] = QStringLiteral("Speed (Initial):");
    r.LabelD[8] = r.LabelD[9] = QStringLiteral("Speed (Final):");

    const double F = FactorByFormula(vi, vf, d, t, g, r.formulaNumber);
    r.factor = F;
    const QString sF = TrimmedNumberText(F, s);
    switch (r.formulaNumber) {
        case 3:
        case 4: {
            const QString sV = r.formulaNumber == 3 ? sVi : sVf;
            const QString v = r.formulaNumber == 3 ? QStringLiteral("Vi") : QStringLiteral("Vf");
            r.formula = std::array<QString, 3>{
                QStringLiteral("F = Abs(") + v + QStringLiteral(" / (T * g / 2) - D / ( T^2 * g / 2))"),
                QStringLiteral("F = Abs(") + sV + " / (" + sT + " * " + gFigure + " / 2) - " + sD + " / (" + sT +
                    "^2 * " + gFigure + " / 2))",
                sF + " = Abs(" + sV + " / (" + sT + " * " + halfG + ") - " + sD + " / (" + Squared(sT, s) + " * " +
                    halfG + "))"};
            break;
        }
        case 5:
            r.formula = std::array<QString, 3>{QStringLiteral("F = Abs(2 * D / ( T^2 * g))"),
                                               QStringLiteral("F = Abs(2*") + sD + "/(" + sT + "^2* " + gFigure + "))",
                                               sF + " = Abs(2*" + sD + "/(" + Squared(sT, s) + "*" + gFigure + "))"};
            break;
        case 1:
            r.formula = std::array<QString, 3>{
                QStringLiteral("F = Abs((Vi^2 - Vf^2) / (2 * D * g))"),
                QStringLiteral("F = Abs((") + sVi + "^2-" + sVf + "^2)/(2*" + sD + "*" + gFigure + "))",
                sF + " = Abs((" + Squared(sVi, s) + "-" + Squared(sVf, s) + ")/(2*" + sD + "*" + gFigure + "))"};
            // With equal speeds the factor is 0 and the time has no value: it stays empty.
            if (F * g != 0) {
                double stopTime = std::abs(vi - vf) / (F * g);
                r.Dataout[4] = FmtSeconds(stopTime, s).text;
            }
            break;
        case 2: {
            r.formula = std::array<QString, 3>{
                QStringLiteral("F = Abs((Vi - Vf) / (T * g))"),
                QStringLiteral("F = Abs((") + sVi + "-" + sVf + ")/(" + sT + "*" + gFigure + "))",
                sF + " = Abs((" + sVi + "-" + sVf + ")/(" + gFigure + "*" + sT + "))"};
            const double swept = F * g * t * t / 2;
            r.Dataout[5] = FmtLengthFt(vi > vf ? vi * t - swept : vi * t + swept, s).text;
            break;
        }
        default:
            break;
    }

    // Counterpart speeds for both senses of motion when distance and time were given.
    double accSpeed = 0, decSpeed = 0;
    bool initialCounterpart = false;
    if (r.formulaNumber >= 3) {
        const double a = F * t * g;
        if (filled1) {
            r.LabelD[8] = r.LabelD[9] = QStringLiteral("Speed (vF-Acc):");
            r.LabelD[10] = r.LabelD[11] = QStringLiteral("Speed (vF-Dec):");
            r.LabelD[12] = QStringLiteral("Distance (Alt):");
            accSpeed = vi + a;
            decSpeed = vi - a;
            r.Dataout[8] = FmtSpeedPrimary(accSpeed, s).text;
            r.Dataout[9] = FmtSpeedSecondary(accSpeed, s).text;
        } else if (filled2) {
            initialCounterpart = true;
            r.LabelD[6] = r.LabelD[7] = QStringLiteral("Speed (vI-Acc):");
            r.LabelD[10] = r.LabelD[11] = QStringLiteral("Speed (vI-Dec):");
            r.LabelD[12] = QStringLiteral("Distance (Alt):");
            accSpeed = vf - a;
            decSpeed = vf + a;
            r.Dataout[6] = FmtSpeedPrimary(accSpeed, s).text;
            r.Dataout[7] = FmtSpeedSecondary(accSpeed, s).text;
        }
        if (filled1 || filled2) {
            r.Dataout[10] = FmtSpeedPrimary(decSpeed, s).text;
            r.Dataout[11] = FmtSpeedSecondary(decSpeed, s).text;
        }
        r.red[6] = r.red[7] = initialCounterpart && accSpeed < 0;
        r.red[8] = r.red[9] = !initialCounterpart && accSpeed < 0;
        r.red[10] = r.red[11] = decSpeed < 0;
    }

    // Common outputs.
    r.shownFactor = F;
    FormatDecimals(r.shownFactor, s);
    r.Dataout[1] = NumberText(r.shownFactor);
    r.transferCaption = TransferCaption(NumberText(r.shownFactor).trimmed());
    r.Dataout[2] = FmtAccelPrimary(F, s).text;
    r.Dataout[3] = FmtAccelSecondary(F, s).text;
    if (t != 0) {
        double shownTime = t;
        r.Dataout[4] = FmtSeconds(shownTime, s).text;
    }
    if (d != 0) {
        r.Dataout[5] = FmtLengthFt(d, s).text;
        double dAcc = vi * t + F * g * t * t / 2;
        FormatDecimals(dAcc, s);
        FormatDecimals(r.distance, s);
        const double alternative = dAcc == r.distance ? vi * t - F * g * t * t / 2 : dAcc;
        if (!r.LabelD[12].isEmpty()) r.Dataout[12] = FmtLengthFt(alternative, s).text;
    }
    if (filled1) {
        r.Dataout[6] = FmtSpeedPrimary(vi, s).text;
        r.Dataout[7] = FmtSpeedSecondary(vi, s).text;
    }
    if (filled2) {
        r.Dataout[8] = FmtSpeedPrimary(vf, s).text;
        r.Dataout[9] = FmtSpeedSecondary(vf, s).text;
    }
    return r;
}

double TableFactor(double speedInitial, double speedFinal, double distance, double time, const Settings& s) {
    InSpeed(speedInitial, s);
    InSpeed(speedFinal, s);
    InLengthFt(distance, s);
    int formula = 0;
    const double F = FactorByFormula(speedInitial, speedFinal, distance, time, s.Gravity, formula);
    if (s.on(opt::AccelRate)) return FmtAccelPrimary(F, s).display;
    return F;
}

}  // namespace molvane::adf
