#include "timedistance/adf/adf_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::adf {
namespace {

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

double Cut(double v, const Settings& s) {
    FormatDecimals(v, s);
    return v;
}

// The three lines of the formula panel for formula `n` (1 to 5) with the run's values.
std::array<QString, 3> FormulaLines(int n, double F, double vi, double vf, double d, double t, const Settings& s) {
    const QString gFigure = s.on(opt::Imperial) ? QStringLiteral("32.2") : QStringLiteral("9.81");
    const bool feetSpeed = s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots);
    const QString halfG = TrimmedNumberText((feetSpeed ? 32.2 : 9.81) / 2, s);
    const QString sVi = TrimmedNumberText(FmtSpeedSecondaryPerSecond(vi, s).display, s);
    const QString sVf = TrimmedNumberText(FmtSpeedSecondaryPerSecond(vf, s).display, s);
    const QString sD = TrimmedNumberText(FmtLengthFt(d, s).display, s);
    const QString sT = TrimmedNumberText(t, s);
    const QString sF = TrimmedNumberText(F, s);
    switch (n) {
        case 3:
        case 4: {
            const QString sV = n == 3 ? sVi : sVf;
            const QString v = n == 3 ? QStringLiteral("Vi") : QStringLiteral("Vf");
            return {QStringLiteral("F = Abs(") + v + QStringLiteral(" / (T * g / 2) - D / ( T^2 * g / 2))"),
                    QStringLiteral("F = Abs(") + sV + " / (" + sT + " * " + gFigure + " / 2) - " + sD + " / (" + sT +
                        "^2 * " + gFigure + " / 2))",
                    sF + " = Abs(" + sV + " / (" + sT + " * " + halfG + ") - " + sD + " / (" + Squared(sT, s) + " * " +
                        halfG + "))"};
        }
        case 5:
            return {QStringLiteral("F = Abs(2 * D / ( T^2 * g))"),
                    QStringLiteral("F = Abs(2*") + sD + "/(" + sT + "^2* " + gFigure + "))",
                    sF + " = Abs(2*" + sD + "/(" + Squared(sT, s) + "*" + gFigure + "))"};
        case 1:
            return {QStringLiteral("F = Abs((Vi^2 - Vf^2) / (2 * D * g))"),
                    QStringLiteral("F = Abs((") + sVi + "^2-" + sVf + "^2)/(2*" + sD + "*" + gFigure + "))",
                    sF + " = Abs((" + Squared(sVi, s) + "-" + Squared(sVf, s) + ")/(2*" + sD + "*" + gFigure + "))"};
        default:
            return {QStringLiteral("F = Abs((Vi - Vf) / (T * g))"),
                    QStringLiteral("F = Abs((") + sVi + "-" + sVf + ")/(" + sT + "*" + gFigure + "))",
                    sF + " = Abs((" + sVi + "-" + sVf + ")/(" + gFigure + "*" + sT + "))"};
    }
}

}  // namespace

const Quantity& NominalOf(const FactorCase& c, int variable) {
    switch (variable) {
        case SpeedInitialRow:
            return c.speedInitial;
        case SpeedFinalRow:
            return c.speedFinal;
        case DistanceRow:
            return c.distance;
        default:
            return c.time;
    }
}

std::optional<double> FactorResult::shownFactor() const {
    if (!solved()) return std::nullopt;
    if (factor.given()) return factor.or0();
    if (sledFactor.given()) return sledFactor.or0();
    return std::nullopt;
}

QString FactorWithSignText(double factor, const Settings& s) {
    FormatDecimals(factor, s);
    return NumberText(factor);
}

QString TransferCaption(const FactorResult& r, const Settings& s) {
    const std::optional<double> f = r.shownFactor();
    if (!f) return QStringLiteral("Transfer Factor and Exit");
    return QStringLiteral("Transfer Factor (") + TrimmedNumberText(*f, s) + QStringLiteral(") and Exit");
}

FactorResult SolveSled(const FactorCase& c, const Settings&) {
    FactorResult r;
    // Weights have no meaning at 0 or below. Both are checked, so each one is noted.
    const bool pullPossible = rule::AboveZero(r.notes, c.sledPull);
    const bool weightPossible = rule::AboveZero(r.notes, c.sledWeight);
    if (!(pullPossible && weightPossible)) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    const double pull = c.sledPull.or0(), weight = c.sledWeight.or0();
    if (!(pull > 0 && weight > 0)) return r;
    r.sledFactor = FiniteOrBlank(pull / weight);
    r.status = r.sledFactor.given() ? SolveStatus::Solved : SolveStatus::NoSolution;
    return r;
}

FactorResult SolveFactor(const FactorCase& c, const Settings& s) {
    FactorResult r;
    const bool filled1 = c.speedInitial.given(), filled2 = c.speedFinal.given();
    const double vi = c.speedInitial.or0(), vf = c.speedFinal.or0(), d = c.distance.or0();
    // The time is computed with as the window shows it, cut to the decimals.
    const double t = Cut(c.time.or0(), s);
    const double g = s.Gravity;

    // A distance or time of 0 or below is one not given: the formulae ask for each
    // above 0, and one typed below 0 counts as missing for the choice of formula. A
    // value typed is still shown, over a computed one. Both speeds with a distance and
    // a time given leave nothing to compute.
    r.known.add(c.speedInitial, filled1);
    r.known.add(c.speedFinal, filled2);
    r.known.add(c.distance, d > 0);
    r.known.add(c.time, t > 0);
    if (r.overDetermined()) return r;

    const double F = FactorByFormula(vi, vf, d, t, g, r.formula);
    // From speeds alone (a distance or a time with them), one of them must move.
    if ((r.formula == 1 || r.formula == 2) && !(vi > 0) && !(vf > 0)) {
        r.notes.push_back({filled1 ? &c.speedInitial : &c.speedFinal, rule::MustBeAboveZero()});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    if (!std::isfinite(F)) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    r.status = SolveStatus::Solved;
    // Without a distance or time above 0 no formula applies and no factor is formed,
    // not one of 0 (the typed values are still echoed): a distance or time typed at 0
    // or below says it is why, a blank one is missing once anything is typed.
    if (r.formula > 0) {
        r.factor = F;
        r.formulaLines = FormulaLines(r.formula, F, vi, vf, d, t, s);
    } else {
        const bool nothingTyped = rule::NothingTyped({&c.speedInitial, &c.speedFinal, &c.distance, &c.time});
        for (const Quantity* q : {&c.distance, &c.time}) {
            if (q->given() && !(q->or0() > 0)) r.notes.push_back({q, rule::MustBeAboveZero()});
            if (!q->given() && !nothingTyped) r.notes.push_back({q, QStringLiteral("Missing")});
        }
    }

    // Time and distance: the ones typed, else what formula 1 or 2 gives.
    if (t != 0)
        r.time = t;
    else if (r.formula == 1 && F * g != 0)
        r.time = FiniteOrBlank(std::abs(vi - vf) / (F * g));
    if (d != 0) {
        r.distance = d;
    } else if (r.formula == 2) {
        const double swept = F * g * t * t / 2;
        r.distance = FiniteOrBlank(vi > vf ? vi * t - swept : vi * t + swept);
    }

    // Counterpart speeds for both senses of motion when distance and time were given,
    // chosen by which speed was typed.
    double accSpeed = 0, decSpeed = 0;
    if (r.formula >= 3 && (filled1 || filled2)) {
        const double a = F * t * g;
        r.counterpart = filled1 ? Counterpart::FinalSpeeds : Counterpart::InitialSpeeds;
        accSpeed = filled1 ? vi + a : vf - a;
        decSpeed = filled1 ? vi - a : vf + a;
        (filled1 ? r.speedFinal : r.speedInitial) = FiniteOrBlank(accSpeed);
        r.otherSenseSpeed = FiniteOrBlank(decSpeed);
        // The distance of the other sense, compared with the distance at the shown
        // decimals.
        const double dAcc = Cut(vi * t + F * g * t * t / 2, s);
        r.otherSenseDistance = FiniteOrBlank(dAcc == Cut(d, s) ? vi * t - F * g * t * t / 2 : dAcc);
    }
    r.initialNegative = r.counterpart == Counterpart::InitialSpeeds && accSpeed < 0;
    r.finalNegative = r.counterpart == Counterpart::FinalSpeeds && accSpeed < 0;
    r.otherNegative = decSpeed < 0;

    // The typed speeds are shown as they are.
    if (filled1) r.speedInitial = vi;
    if (filled2) r.speedFinal = vf;
    return r;
}

std::optional<double> TableFactor(double speedInitial, double speedFinal, double distance, double time,
                                  const Settings& s) {
    int formula = 0;
    double F = FactorByFormula(speedInitial, speedFinal, distance, time, s.Gravity, formula);
    if (s.on(opt::AccelRate)) F = FmtAccelPrimary(F, s).display;
    if (!std::isfinite(F)) return std::nullopt;
    return F;
}

}  // namespace molvane::adf
