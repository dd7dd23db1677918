/*
 * Solves uniform deceleration for two tables, with g * f as the deceleration. SolveTableRow reads
 * a 0 in the row as unknown, settles the initial speed first and fills in the rest over repeated
 * passes, while SolveFdResult picks one closed formula by which inputs the case gives. Both write
 * into structs the caller passes and stop with false at a value that is not finite, so a failed
 * call can leave those structs partly changed.
 */
#include "timedistance/deceleration/deceleration_table_rows.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/solver_support.h"
#include "core/units.h"

namespace molvane::tdd {

bool SolveTableRow(TableRow& r, const TableRowContext& k, TableRowResults& out) {
    const double g = k.g;
    out.StopDistance = 0;
    out.SwerveDistance = 0;
    const double fl = LevelFactorFromGrade(r.Mu, k.testGrade);
    const double f = GradeDragFactor(fl, k.sceneGrade, k.braking);
    const double f100 = GradeDragFactor(fl, k.sceneGrade, 100);
    r.f = f;
    if (!(r.Vi > 0)) {
        // When T and D are both above 0, the speed from D on the next line replaces this one.
        if (r.T > 0 && !StoreIfFinite(r.Vi, r.Vf + r.T * g * f)) return false;
        if (r.D > 0 && !StoreIfFinite(r.Vi, std::sqrt(r.Vf * r.Vf + 2 * g * r.D * f))) return false;
    }
    // A value found late in one pass feeds the lines above it in the next. With Vi = 60, D = 50
    // and g * f = 20, the first pass gets T = (60 - 40) / 20 = 1 and the second gets Vf = 60 - 20
    // = 40.
    for (int pass = 0; pass < 3; ++pass) {
        if (!(out.StopDistance > 0)) {
            if (!StoreIfFinite(out.StopDistance, r.Vi * r.Vi / (2 * g * f))) return false;
            if (!StoreIfFinite(out.EventTime, std::sqrt(out.StopDistance / (g * f / 2)))) return false;
            if (!StoreIfFinite(out.StopDistanceFull, r.Vi * r.Vi / (2 * g * f100))) return false;
            if (!StoreIfFinite(out.StopTimeFull, std::sqrt(out.StopDistanceFull / (g * f100 / 2)))) return false;
        }
        if (r.L != 0 && !(out.SwerveDistance > 0)) {
            const double R = out.StopDistanceFull, L = r.L;
            // The sign follows the main solver: the Mu stopping distance against L.
            const double stopMu = r.Vi * r.Vi / (2 * g * r.Mu);
            // 4RL - L^2 turns negative once L passes 4R; the absolute value keeps the root real
            // there.
            if (!StoreIfFinite(out.SwerveDistance, Sgn(stopMu - L) * std::sqrt(std::abs(4 * R * L - L * L))))
                return false;
            // Two swerves of L / 2 each: R = 100 and L = 12 give 2 * sqrt(2364), about 97.2,
            // against 68.2 for the single swerve above.
            if (!StoreIfFinite(out.SwerveReturnDistance,
                               2 * Sgn(R - L / 2) * std::sqrt(std::abs(4 * R * (L / 2) - (L / 2) * (L / 2)))))
                return false;
        }
        if (r.T > 0 && r.Vf == 0 && !StoreIfFinite(r.Vf, r.Vi - r.T * g * f)) return false;
        if (r.T > 0 && r.D == 0 && !StoreIfFinite(r.D, r.T * r.Vi - g * f * r.T * r.T / 2)) return false;
        if (!(r.T > 0 || (r.Vf == 0 && r.D > 0)) && !StoreIfFinite(r.T, (r.Vi - r.Vf) / (f * g))) return false;
        if (!(r.T > 0 || r.D == 0) &&
            !StoreIfFinite(r.T, (r.Vi - std::sqrt(std::max(r.Vi * r.Vi - 2 * f * g * r.D, 0.0))) / (g * f)))
            return false;
        // T = 0 reads as unknown, so the lines above have just solved the time of a full stop.
        // This puts the row back to the start of the motion, and the next pass then leaves D at 0.
        if (k.iterationVariable == QLatin1String("T") && k.rowNumber == 1) {
            r.T = 0;
            r.Vf = r.Vi;
        }
        if (k.iterationVariable == QLatin1String("D") && k.solveFor == 2 && k.rowNumber == 1) {
            r.D = 0;
            r.T = 0;
            r.Vf = r.Vi;
        }
    }
    return true;
}

bool SolveFdResult(FdWorkingSet& w, const FdGiven& given, const Settings& s) {
    const double f = w.Factor, g = s.Gravity, Vf = w.SpeedFinal, D = w.Distance;
    double Vi = w.SpeedInitial, T = w.Time, r = 0;
    switch (w.ResultChoice) {
        case 1: {
            if (!given.time && !StoreIfFinite(T, (Vi - Vf) / (g * f))) return false;
            w.Time = T;
            const double d = given.initial ? Vi * T - g * f * T * T / 2 : T * (Vf + g * f * T) - g * f * T * T / 2;
            if (!std::isfinite(d)) return false;
            w.Result = FmtLengthFt(d + w.ReactionTime * Vi, s).display;
            return true;
        }
        case 2: {
            // Vi is rebuilt from the working set so that a varied factor, time or distance reaches
            // the result; if neither pair is positive, the stored speed stays.
            if (!given.initial) {
                if (given.finalPositive && given.timePositive)
                    Vi = Vf + T * f * g;
                else if (given.finalPositive && given.distancePositive)
                    Vi = std::sqrt(Vf * Vf + 2 * D * f * g);
                if (!std::isfinite(Vi)) return false;
                w.SpeedInitial = Vi;
            }
            if (!given.distance) {
                r = (Vi - Vf) / (g * f);
            } else {
                const double q = Vi * Vi - 2 * g * f * D;
                // q falls to 0 where D equals the stopping distance. With Vi = 60 and g * f = 20,
                // D = 50 gives 1 s, D = 90 gives 3 s, and D = 100 takes the second form: (60 + 20)
                // / 20 = 4 s.
                r = q > 0 ? (Vi - std::sqrt(std::abs(q))) / (g * f) : (Vi + std::sqrt(std::abs(q))) / (g * f);
            }
            return StoreIfFinite(w.Result, r);
        }
        // The first input found not given, in the order distance, time, final speed, picks the
        // formula. D = 50, T = 1 and g * f = 20 give 10 + 50 = 60.
        case 3:
            if (!given.distance)
                r = f * g * T + Vf;
            else if (!given.time)
                r = std::sqrt(Vf * Vf + 2 * D * f * g);
            else if (!given.final_)
                r = f * g * T / 2 + D / T;
            else
                return false;  // over-determined: nothing to compute
            if (!std::isfinite(r)) return false;
            w.Result = FmtSpeedPrimary(r, s).display;
            return true;
        case 4:
            if (!given.initial) {
                if (!StoreIfFinite(Vi, f * g * T / 2 + D / T)) return false;
                w.SpeedInitial = Vi;
            }
            // A distance beyond the stop makes the root NaN, so the check below returns false.
            r = !given.distance ? Vi - f * g * T : std::sqrt(Vi * Vi - 2 * D * f * g);
            if (!std::isfinite(r)) return false;
            w.Result = FmtSpeedPrimary(r, s).display;
            return true;
        default:
            return false;
    }
}

QString FmtIterationValue(const QString& variable, double v, const Settings& s) {
    if (variable == QLatin1String("T")) return FmtSeconds(v, s).text;
    if (variable == QLatin1String("F")) return FmtAccel(v, s).text;
    if (variable == QLatin1String("S")) return FmtSpeedPrimary(v, s).text;
    if (variable == QLatin1String("D")) return FmtLengthFt(v, s).text;
    return {};
}

}  // namespace molvane::tdd
