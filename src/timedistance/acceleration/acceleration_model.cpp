#include "timedistance/acceleration/acceleration_model.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "timedistance/acceleration/acceleration_formulae.h"

namespace molvane::tda {

double CaptionNumber(const QString& caption) { return caption.isEmpty() ? 0.0 : Val(caption); }

InputCount CheckInputCount(const AccelerationCaptions& c) {
    InputCount r;
    const double si = CaptionNumber(c.speedInitial), sf = CaptionNumber(c.speedFinal);
    if (si > 0 && !c.speedFinal.isEmpty() && !(si < sf)) {
        r.speedMessage = QStringLiteral("ERROR: Speed 1 >= Speed 2");
        r.SpeedError = true;
    }
    r.FactorGiven = CaptionNumber(c.factor) != 0 ? 1 : 0;
    r.GivenCount = int(CaptionNumber(c.distance) != 0) + int(CaptionNumber(c.time) != 0) +
                   int(!c.speedInitial.isEmpty()) + int(sf != 0);
    if (!(r.FactorGiven == 1 && r.GivenCount == 2)) r.countMessage = InputCountMessage(r.GivenCount, 2);
    return r;
}

namespace {

bool Finite(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// Which formulae the panel shows for the pair of given values.
std::pair<FormulaBlock, FormulaBlock> ChooseBlocks(const AccelerationCaptions& c) {
    const bool dGiven = !c.distance.isEmpty(), tGiven = !c.time.isEmpty();
    const bool viGiven = !c.speedInitial.isEmpty(), vfGiven = !c.speedFinal.isEmpty();
    // Distance and time: the initial speed from both, then the final speed from it.
    if (dGiven && tGiven && !viGiven && !vfGiven) return {FormulaBlock::G, FormulaBlock::H2};
    FormulaBlock first = FormulaBlock::None, second = FormulaBlock::None;
    if (!dGiven)
        first = viGiven ? FormulaBlock::A : (vfGiven ? FormulaBlock::B : FormulaBlock::None);
    else if (!tGiven)
        first = FormulaBlock::D;
    if (!tGiven && !dGiven) {
        second = FormulaBlock::C;
    } else if (!viGiven) {
        if (CaptionNumber(c.time) > 0)
            second = FormulaBlock::E;
        else if (CaptionNumber(c.distance) != 0)
            second = FormulaBlock::F;
    } else {
        second = CaptionNumber(c.distance) > 0 ? FormulaBlock::H1 : FormulaBlock::H2;
    }
    return {first, second};
}

}  // namespace

AccelerationSolution SolveAcceleration(const AccelerationCaptions& c, const InputCount& count, const Settings& s) {
    AccelerationSolution r;
    const double g = s.Gravity;
    double fa = CaptionNumber(c.factor), D = CaptionNumber(c.distance), Vi = CaptionNumber(c.speedInitial),
           Vf = CaptionNumber(c.speedFinal);
    double T = CaptionNumber(c.time);
    InAccel(fa, s);
    InLengthFt(D, s);
    InSpeed(Vi, s);
    InSpeed(Vf, s);
    auto keep = [&] { r.fa = fa, r.D = D, r.T = T, r.Vi = Vi, r.Vf = Vf; };
    keep();
    if (!(count.FactorGiven == 1 && count.GivenCount == 2 && !count.SpeedError)) return r;

    r.status = SolveStatus::NoSolution;
    // Values no vehicle can have give no results rather than impossible ones: a
    // negative acceleration, distance, time or speed.
    if (fa < 0 || D < 0 || T < 0 || Vi < 0 || Vf < 0) return r;
    const double nD = CaptionNumber(c.distance), nT = CaptionNumber(c.time), nVf = CaptionNumber(c.speedFinal);
    if (CaptionNumber(c.speedInitial) == 0) {
        if (nD > 0 && nT > 0) {
            Vi = D / T - g * fa * T / 2;
        } else if (nT > 0 && nVf > 0) {
            Vi = Vf - g * fa * T;
        } else if (nD > 0 && nVf > 0) {
            const double q = Vf * Vf - 2 * g * D * fa;
            if (q < 0) return r;  // the final speed cannot be reached within the distance
            Vi = std::sqrt(q);
        }
    }
    double S0 = 0, T0 = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        if (!(S0 > 0)) {
            S0 = Vf * Vf / (2 * g * fa);
            T0 = std::sqrt(S0 / (g * fa / 2));
        }
        if (T > 0 && c.speedFinal.isEmpty()) Vf = g * fa * T + Vi;
        if (T > 0 && D == 0) D = g * fa * T * T / 2 + Vi * T;
        if (!(T > 0 || (D > 0 && Vf == 0))) T = (Vf - Vi) / (g * fa);
        if (c.time.isEmpty() && D != 0) T = (std::sqrt(Vi * Vi + 2 * g * fa * D) - Vi) / (g * fa);
        if (!Finite({S0, T0, Vf, D, T})) {
            keep();
            return r;
        }
    }

    // The formulae, from the numbers as shown.
    FormulaNumbers n;
    const bool imperial = s.on(opt::Imperial);
    n.gText = imperial ? QStringLiteral("32.2") : QStringLiteral("9.81");
    n.g = imperial ? 32.2 : 9.81;
    n.D = FmtLengthFt(D, s).value;
    FormatDecimals(T, s);  // the window keeps the time as shown
    n.T = T;
    n.Vi = FmtSpeedSecondaryPerSecond(Vi, s).value;
    n.Vf = FmtSpeedSecondaryPerSecond(Vf, s).value;
    n.fa = fa;
    FormatDecimals(n.fa, s);
    const auto [first, second] = ChooseBlocks(c);
    r.formulae.first = FormulaLines(first, n, s);
    r.formulae.second = FormulaLines(second, n, s);

    r.S0 = S0;
    r.T0 = T0;
    keep();
    r.status = SolveStatus::Solved;
    r.Dataout[1] = FormulaNumber(fa, s);
    r.Dataout[2] = FmtAccelPrimary(fa, s).text;
    r.Dataout[3] = FmtAccelSecondary(fa, s).text;
    r.Dataout[4] = FmtLengthFt(D, s).text;
    r.Dataout[5] = FmtLengthFt(S0, s).text;
    double t = T, t0 = T0;
    r.Dataout[6] = FmtSeconds(t, s).text;
    r.Dataout[7] = FmtSeconds(t0, s).text;
    r.Dataout[8] = FmtSpeedPrimary(Vi, s).text;
    r.Dataout[9] = FmtSpeedSecondary(Vi, s).text;
    r.Dataout[10] = FmtSpeedPrimary(Vf, s).text;
    r.Dataout[11] = FmtSpeedSecondary(Vf, s).text;
    return r;
}

bool SolveTableRow(double fa, double& D, double& T, double& Vi, double& Vf, double g) {
    if (!(Vi > 0)) {
        if (Vf > 0 && T > 0) Vi = Vf - T * g * fa;
        if (Vf > 0 && D > 0 && 2 * g * D * fa <= Vf * Vf) Vi = std::sqrt(Vf * Vf - 2 * g * D * fa);
    }
    for (int pass = 1; pass <= 3; ++pass) {
        if (T > 0 && Vf == 0) Vf = Vi + T * g * fa;
        if (T > 0 && D == 0) D = T * Vi + g * fa * T * T / 2;
        if (!(T > 0 || (Vf == 0 && D > 0))) {
            if (Vf == 0) Vf = Vi;
            if (fa == 0) return false;
            T = (Vf - Vi) / (fa * g);
        }
        if (!(T > 0 || D == 0)) {
            const double q = Vi * Vi + 2 * fa * g * D;
            if (fa == 0 || q < 0) return false;
            T = (std::sqrt(q) - Vi) / (fa * g);
        }
    }
    return Finite({D, T, Vi, Vf});
}

std::optional<double> SolveFdResult(FdWorkingSet& w, int FdResultChoice, const FdGiven& given, const Settings& s) {
    if (s.on(opt::AccelRate)) InAccel(w.FdFactor, s);
    const double fa = w.FdFactor, g = s.Gravity, Vf = w.FdSpeedFinal, D = w.FdDistance;
    double Vi = w.FdSpeedInitial, T = w.FdTime;
    if (fa == 0 && FdResultChoice >= 1 && FdResultChoice <= 4) return std::nullopt;
    double result = 0;
    switch (FdResultChoice) {
        case 1: {
            if (!given.time) w.FdTime = T = (Vf - Vi) / (g * fa);
            const double d =
                given.speedInitial ? g * fa * T * T / 2 + Vi * T : g * fa * T * T / 2 + T * (Vf - g * fa * T);
            result = FmtLengthFt(d, s).display;
            break;
        }
        case 2:
            if (!given.speedInitial) {
                if (given.speedFinalNumber > 0 && given.timeNumber > 0) {
                    w.FdSpeedInitial = Vi = Vf - T * fa * g;
                } else if (given.speedFinalNumber > 0 && given.distanceNumber > 0) {
                    const double q = Vf * Vf - 2 * D * fa * g;
                    if (q < 0) return std::nullopt;
                    w.FdSpeedInitial = Vi = std::sqrt(q);
                }
            }
            result = !given.distance ? (Vf - Vi) / (g * fa)
                                     : (std::sqrt(std::abs(Vi * Vi + 2 * g * fa * D)) - Vi) / (g * fa);
            break;
        case 3: {
            double v = 0;
            if (!given.distance) {
                v = Vf - T * fa * g;
            } else if (!given.time) {
                const double q = Vf * Vf - 2 * D * fa * g;
                if (q < 0) return std::nullopt;
                v = std::sqrt(q);
            } else {
                // Distance and time given (the final speed as well or not): from both.
                if (T == 0) return std::nullopt;
                v = D / T - T * fa * g / 2;
            }
            result = FmtSpeedPrimary(v, s).display;
            break;
        }
        case 4: {
            if (!given.speedInitial) {
                if (T == 0) return std::nullopt;
                w.FdSpeedInitial = Vi = D / T - T * fa * g / 2;
            }
            double v = 0;
            if (!given.distance) {
                v = T * fa * g + Vi;
            } else {
                const double q = Vi * Vi + 2 * D * fa * g;
                if (q < 0) return std::nullopt;
                v = std::sqrt(q);
            }
            result = FmtSpeedPrimary(v, s).display;
            break;
        }
        default:
            return std::nullopt;
    }
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace molvane::tda
