/*
 * Writes the worked equations of a motion as text: a formula in symbols, the same with numbers put
 * in, then the result with part of the arithmetic done. The value left of the last equals sign
 * comes from the case and is not worked out here. Both builders first pass the case through
 * TakeShown, so texts and intermediate products start from the same cut display values.
 * BuildMotionFormulae chooses the equations for F1 and F2 by which inputs were given, and
 * BuildSwerveFormulae fills F3.
 */
#include "timedistance/deceleration/deceleration_formulae.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::tdd {

namespace {

// Shortest number text of the value cut to the precision in force; the cut value
// goes back into `v` so later terms are computed from what is shown.
QString Num(double& v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v).trimmed();
}
// For intermediate products, whose cut value is not needed again. The named copy is an lvalue, so
// the call goes to the overload above and not back here.
QString Num(double&& v, const Settings& s) {
    double c = v;
    return Num(c, s);
}

struct Numbers {
    QString g, g2, D, T, Vi, Vf, f, L, Mu;
    double gv = 32.2, Dv = 0, Tv = 0, Viv = 0, Vfv = 0, fv = 0, Lv = 0, Muv = 0;
};

// Lengths and speeds are converted to display units before they are cut. Each number must be set
// before its text is made, because Num writes the cut value back into it. The texts of g and g2
// have to stay in step with gv: 2 * 32.2 = 64.4 and 2 * 9.81 = 19.62.
Numbers TakeShown(const FormulaCase& v, const Settings& s) {
    Numbers n;
    const bool imperial = s.on(opt::Imperial);
    n.gv = imperial ? 32.2 : 9.81;
    n.g = imperial ? QStringLiteral("32.2") : QStringLiteral("9.81");
    n.g2 = imperial ? QStringLiteral("64.4") : QStringLiteral("19.62");
    n.Dv = FmtLengthFt(v.D, s).display;
    n.D = Num(n.Dv, s);
    n.Tv = v.T;
    n.T = Num(n.Tv, s);
    n.Viv = FmtSpeedSecondaryPerSecond(v.Vi, s).display;
    n.Vi = Num(n.Viv, s);
    n.Vfv = FmtSpeedSecondaryPerSecond(v.Vf, s).display;
    n.Vf = Num(n.Vfv, s);
    n.fv = v.f;
    n.f = Num(n.fv, s);
    n.Lv = FmtLengthFt(v.L, s).display;
    n.L = Num(n.Lv, s);
    n.Muv = v.mu;
    n.Mu = Num(n.Muv, s);
    return n;
}

using Lines = std::array<QString, 4>;

// Index 0 of the block stays blank; the three lines stand at 1 to 3, here and in the functions
// below.
void DistanceFromInitial(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("D = Vi * T - f * g * T^2 / 2");
    l[2] = "D = " + n.Vi + "*" + n.T + "-" + n.f + "*" + n.g + "*" + n.T + "^2/2";
    l[3] = n.D + " = " + n.Vi + "*" + n.T + "-" + n.f + "*" + n.g + "*" + Num(n.Tv * n.Tv, s) + "/2";
}

void DistanceFromFinal(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("D = (Vf + f * g * T) * T - f * g * T^2 / 2");
    l[2] = "D = (" + n.Vf + "+" + n.f + "*" + n.g + "*" + n.T + ")*" + n.T + "-" + n.f + "*" + n.g + "*" + n.T + "^2/2";
    l[3] = n.D + " = (" + n.Vf + "+" + Num(n.fv * n.gv * n.Tv, s) + ")*" + n.T + "-" + Num(n.fv * n.gv, s) + "*" + n.T +
           "^2/2";
}

void TimeFromSpeeds(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("T = (Vi - Vf) / (f * g)");
    l[2] = "T = (" + n.Vi + "-" + n.Vf + ")/(" + n.f + "*" + n.g + ")";
    l[3] = n.T + " = (" + Num(n.Viv - n.Vfv, s) + ")/(" + Num(n.fv * n.gv, s) + ")";
}

void TimeFromDistance(Lines& l, const Numbers& n, const Settings& s) {
    // The sign under the root picks the form. With Vi = 60, f = 0.7, g = 32.2 and D = 50 it is
    // 3600 - 2254 = 1346, so T = (60 - 36.69) / 22.54 = 1.03. Exactly 0 takes the second form,
    // where the root vanishes and T = Vi / (f * g).
    const bool first = n.Viv * n.Viv - n.gv * n.fv * 2 * n.Dv > 0;
    // Closes two brackets, so it fits only after text that opened "Sqr(Abs(". The second line of
    // the first form has no Abs and spells its ending out.
    const QString tail = n.f + "*" + n.g + "*2*" + n.D + "))+" + n.Vi + ")/(" + n.f + "*" + n.g + ")";
    if (first) {
        l[1] = QStringLiteral("T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)");
        l[2] =
            "T = (-Sqr(" + n.Vi + "^2-" + n.f + "*" + n.g + "*2*" + n.D + ")+" + n.Vi + ")/(" + n.f + "*" + n.g + ")";
        l[3] = n.T + " = (-Sqr(Abs(" + Num(n.Viv * n.Viv, s) + "-" + tail;
    } else {
        l[1] = QStringLiteral("T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f * g)");
        l[2] = "T = (Sqr(Abs(" + n.Vi + "^2-" + tail;
        l[3] = n.T + " = (Sqr(Abs(" + Num(n.Viv * n.Viv, s) + "-" + tail;
    }
}

void InitialFromTime(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("Vi = Vf + T * f * g");
    l[2] = "Vi = " + n.Vf + "+" + n.T + "*" + n.f + "*" + n.g;
    l[3] = n.Vi + " = " + n.Vf + "+" + n.T + "*" + Num(n.fv * n.gv, s);
}

void InitialFromDistance(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("Vi = Sqr(Vf^2 + D * f * g * 2)");
    l[2] = "Vi = Sqr(" + n.Vf + "^2+" + n.D + "*" + n.f + "*" + n.g + "*2)";
    // The factor 2 is folded into g here, hence g2 in place of g and "*2".
    l[3] = n.Vi + " = Sqr(" + Num(n.Vfv * n.Vfv, s) + "+" + n.D + "*" + n.f + "*" + n.g2 + ")";
}

void InitialFromDistanceAndTime(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("Vi = D/T + T * f * g/2");
    l[2] = "Vi = " + n.D + "/" + n.T + "+" + n.T + "*" + n.f + "*" + n.g + "/2";
    QString dt;
    // Tv is the cut time and can be 0 even when the typed time was above 0. The quotient is then
    // left blank instead of dividing by zero.
    if (n.Tv != 0) dt = Num(n.Dv / n.Tv, s);
    l[3] = n.Vi + " = " + dt + "+" + n.T + "*" + Num(n.fv * n.gv, s) + "/2";
}

void FinalFromDistance(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("Vf = Sqr(Vi^2 - D * f * g * 2)");
    l[2] = "Vf = Sqr(" + n.Vi + "^2 - " + n.D + "*" + n.f + "*" + n.g + "*2)";
    // With Vi = 60, D = 50, f = 0.7 and g = 32.2 the last factor is 0.7 * 2 * 32.2 = 45.08, and Vf
    // = Sqr(3600 - 2254) = 36.69.
    l[3] = n.Vf + " = Sqr(" + Num(n.Viv * n.Viv, s) + "-" + n.D + "*" + Num(n.fv * 2 * n.gv, s) + ")";
}

void FinalFromTime(Lines& l, const Numbers& n, const Settings& s) {
    l[1] = QStringLiteral("Vf = Vi - T * f * g");
    l[2] = "Vf = " + n.Vi + " - " + n.T + "*" + n.f + "*" + n.g;
    l[3] = n.Vf + " = " + n.Vi + " - " + n.T + "*" + Num(n.fv * n.gv, s);
}

}  // namespace

void BuildMotionFormulae(TddFormulae& out, const FormulaCase& c, const Settings& s) {
    const Numbers n = TakeShown(c, s);
    out.built = true;
    // Some input combinations fill only one block or neither, so both are emptied first to drop
    // the lines of an earlier case. F3 keeps its text; only its visibility is set here.
    out.F1 = {};
    out.F2 = {};
    out.F3Visible = c.lateralGiven;
    const bool dGiven = c.distanceGiven, tGiven = c.timeGiven;
    const bool viGiven = c.speedInitialGiven, vfGiven = c.speedFinalGiven;

    if (!dGiven) {
        if (viGiven)
            DistanceFromInitial(out.F1, n, s);
        else if (vfGiven)
            DistanceFromFinal(out.F1, n, s);
    }
    if (!tGiven) {
        if (!dGiven) {
            TimeFromSpeeds(out.F2, n, s);
            // With distance and time both missing, F1 has the distance (if a speed was given) and
            // F2 the time. Going on would overwrite F2 with a speed equation.
            return;
        }
        // Reached only with a given distance, so the distance equation above has not used F1.
        TimeFromDistance(out.F1, n, s);
    }
    if (!viGiven) {
        if (!dGiven || !tGiven) {
            // The typed values decide here, not the given flags. Time goes before distance, and
            // when neither is above 0, F2 stays blank.
            if (c.typedTime > 0)
                InitialFromTime(out.F2, n, s);
            else if (c.typedDistance > 0)
                InitialFromDistance(out.F2, n, s);
            return;
        }
        // Distance and time are both given, so F1 is still free for the initial speed, and F2 goes
        // on to the final speed. For D = 100, T = 2, f = 0.7 and g = 32.2, Vi = 50 + 22.54 =
        // 72.54.
        if (c.typedDistance > 0 && c.typedTime > 0) InitialFromDistanceAndTime(out.F1, n, s);
    }
    // Here distance goes before time, the reverse of the choice for the initial speed.
    if (c.typedDistance > 0)
        FinalFromDistance(out.F2, n, s);
    else
        FinalFromTime(out.F2, n, s);
}

// Both distances arrive already solved and are only converted and cut for the left side; the
// case's mu stands where the formula has Afy. With L = 10, Vi = 60, mu = 0.7 and g = 32.2, the
// swerve is Sqr(3194.3 - 100) = 55.6 and swerve with return 2 * Sqr(1597.2 - 25) = 79.3.
// Visibility is left to BuildMotionFormulae.
void BuildSwerveFormulae(TddFormulae& out, const FormulaCase& c, double swerveDistance, double swerveReturnDistance,
                         const Settings& s) {
    const Numbers n = TakeShown(c, s);
    const QString xs = Num(FmtLengthFt(swerveDistance, s).display, s);
    const QString xr = Num(FmtLengthFt(swerveReturnDistance, s).display, s);
    const QString vi2 = Num(n.Viv * n.Viv, s);
    out.F3[1] = QStringLiteral("D(s) = Sqr(2 * L * Vi^2 / (g * Afy) - L^2)");
    out.F3[2] = "D = Sqr(2*" + n.L + "*" + n.Vi + "^2/(" + n.g + "*" + n.Mu + ")-" + n.L + "^2)";
    out.F3[3] = xs + " = Sqr(2*" + n.L + "*" + vi2 + "/(" + n.g + "*" + n.Mu + ")-" + Num(n.Lv * n.Lv, s) + ")";
    out.F3[4] = QStringLiteral("D(s+r) = 2 * Sqr(L * Vi^2 / (g * Afy) - (L / 2)^2)");
    out.F3[5] = "D = 2*Sqr(" + n.L + "*" + n.Vi + "^2/(" + n.g + "*" + n.Mu + ")-(" + n.L + "/2)^2)";
    out.F3[6] =
        xr + " = 2*Sqr(" + n.L + "*" + vi2 + "/(" + n.g + "*" + n.Mu + ")-(" + Num(n.Lv / 2 * (n.Lv / 2), s) + "))";
}

}  // namespace molvane::tdd
