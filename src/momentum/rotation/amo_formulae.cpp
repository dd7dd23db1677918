/*
 * Writes out the working of a solved case as text, one formula after another, without solving
 * anything again. Inputs come from the AmoCase and results from the AmoResult, both in internal
 * units, and nearly all pass through Family first, so the printed arithmetic is done in the
 * family's own units. The formulae follow the solver's order, from inertia to impact speed. The
 * result lines print the solver's answers rather than the product of the numbers above them, so a
 * hand calculation from the rounded numbers can differ in the last digits.
 */
#include "momentum/rotation/amo_formulae.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::amo {

namespace {

// The family's units: Imperial as kept; metric in m, kg, kg*m^2, kgf*m and m/s.
struct Family {
    bool imperial = true;
    double length(double ft) const { return imperial ? ft : ft * 0.3048; }
    double weight(double lb) const { return imperial ? lb : lb / unit::LbPerKg; }
    double inertia(double slugFt2) const { return imperial ? slugFt2 : slugFt2 * unit::KgM2PerSlugFt2; }
    // Gives kgf*m, not N*m: 100 lb*ft becomes 30.48 / 2.2046, about 13.8. The metric velocity
    // formulae divide the inertia by g to match this.
    double torque(double lbFt) const { return imperial ? lbFt : lbFt * 0.3048 / unit::LbPerKg; }
    double speed(double fps) const { return imperial ? fps : fps * 0.3048; }
    double g() const { return imperial ? 32.2 : 9.81; }
};

}  // namespace

AmoFormulae AngularMomentumFormulae(const AmoCase& c, const AmoResult& r, const Settings& s) {
    AmoFormulae out;
    if (!r.solved()) return out;
    const NumberFormat fmt = NumberFormat::From(s);
    const auto N = [&](double v) { return FormulaNumber(v, fmt).value_or(QString()); };
    // A result with the sign place, as the display routines begin their texts.
    const auto S = [&](double v) {
        double cut = v;
        // Called for its effect on cut, which it brings to the shown decimals; the text it returns
        // is dropped.
        FormatDecimals(cut, fmt);
        return NumberText(cut);
    };
    const Family fam{ImperialFamily(s)};
    const auto in = [&](int i) { return Input(c, i).or0(); };
    auto& L = out.lines;

    const double w1 = fam.weight(in(Weight1)), w2 = fam.weight(in(Weight2));
    const double wbase = fam.length(in(Wheelbase)), wa = fam.weight(in(WeightA)), f = in(Friction);
    const double dcom = fam.length(in(Dcom)), marm = fam.length(in(MomentArm));
    const double inertia = fam.inertia(r.inertia.or0());
    const double torque = fam.torque(r.torque.or0()), omega = r.angularVelocity.or0();
    const double theta = r.rotationRadians.or0();
    // Friction has no unit, so it skips Family. Trimming removes the sign place, which would
    // otherwise leave a double space after the multiplication sign.
    const QString fText = NumberText(f).trimmed();

    // Inertia.
    if (!c.inertiaEntered) {
        // An area needs the length factor twice, so its root is converted and squared again. The
        // difference is negative when the centre-to-CG distance exceeds the length, hence fabs
        // before the root and copysign after it: 10 ft and 12 ft give -44 ft^2, a root of 6.633 ft
        // or 2.022 m, and so -4.09 m^2.
        const double ls = fam.length(std::sqrt(std::fabs(r.lengthSquares)));
        const double lengthSquares = std::copysign(ls * ls, r.lengthSquares);
        const double widthSquare = fam.length(std::sqrt(r.widthSquare)) * fam.length(std::sqrt(r.widthSquare));
        // Imperial weights are forces and need the division by g to become masses; kilograms are
        // masses already, so the metric text has no g. An entered inertia skips this block and
        // shows its result line alone.
        if (fam.imperial) {
            L[0][0] = QStringLiteral("Inertia = W1 / 32.2 * ((Len^2 - C2CG^2) + Width^2) / 12");
            L[0][1] = QStringLiteral("Inertia = ") + N(w1 / fam.g()) + QStringLiteral(" * (") + N(lengthSquares) +
                      QStringLiteral(" + ") + N(widthSquare) + QStringLiteral(") / 12");
        } else {
            L[0][0] = QStringLiteral("Inertia = M1 * ((Len^2 - C2CG^2) + Width^2) / 12");
            L[0][1] = QStringLiteral("Inertia = ") + N(w1) + QStringLiteral(" * (") + N(lengthSquares) +
                      QStringLiteral(" + ") + N(widthSquare) + QStringLiteral(") / 12");
        }
    }
    // Takes the internal inertia, not the converted one, because the formatter receives the
    // settings and does its own unit conversion.
    L[0][2] = QStringLiteral("Inertia =") + FmtMomentOfInertia(r.inertia.or0(), s).text;

    // Tyre torque.
    const QString torqueUnit = fam.imperial ? QStringLiteral("  lb*ft") : QStringLiteral("  kg*m");
    if (c.axle) {
        L[1][0] = QStringLiteral("Torque(tire) = WBase * Weight(A) * f");
        L[1][1] = QStringLiteral("Torque(tire) = ") + N(wbase) + QStringLiteral(" * ") + N(wa) + QStringLiteral(" * ") +
                  fText;
    } else {
        L[1][0] = QStringLiteral("Torque(tire) = 2 * WBase * f * ((Weight1 - W(A)) * W(A)) / Weight1");
        // With W1 = 3000, W(A) = 1800, a 9 ft wheelbase and f = 0.7 this reads 2 * 9 * 0.7 *
        // 2160000 / 3000, a torque of 9072 lb*ft.
        L[1][1] = QStringLiteral("Torque(tire) = 2 * ") + N(wbase) + QStringLiteral(" * ") + fText +
                  QStringLiteral(" * ") + N((w1 - wa) * wa) + QStringLiteral(" / ") + N(w1);
    }
    L[1][2] = QStringLiteral("Torque  = ") + S(torque) + torqueUnit;

    // Angular velocity.
    const QString vangHead = QStringLiteral("Vang = Sqr(2 * ") + N(torque) + QStringLiteral(" * ") + N(theta);
    // Used by the metric texts alone: dividing kg*m^2 by 9.81 puts the inertia in the kgf system
    // of the torque, so that g cancels under the root.
    const double ig = inertia / 9.81;
    // vangHead leaves the bracket of Sqr open. The axle texts close it after their bracketed sum,
    // the CG texts directly after the inertia.
    if (c.axle && fam.imperial) {
        L[2][0] = QStringLiteral("Vang = Sqr(2 * Ttire * RAng(rad) / (Inertia + (W1 / g) * Dcom^2))");
        L[2][1] = vangHead + QStringLiteral(" / (") + N(inertia) + QStringLiteral(" + ") + N(w1 / 32.2) +
                  QStringLiteral(" * ") + N(dcom) + QStringLiteral("^2))");
    } else if (c.axle) {
        L[2][0] = QStringLiteral("Vang = Sqr(2 * Ttire * RAng(rad) / (Inertia / g + M1 / g * Dcom^2))");
        L[2][1] = vangHead + QStringLiteral(" / (") + N(ig) + QStringLiteral(" + ") + N(w1 / 9.81) +
                  QStringLiteral(" * ") + N(dcom) + QStringLiteral("^2))");
    } else if (fam.imperial) {
        L[2][0] = QStringLiteral("Vang = Sqr(2 * Ttire * RAng(rad) / Inertia)");
        L[2][1] = vangHead + QStringLiteral(" / ") + N(inertia) + QStringLiteral(")");
    } else {
        L[2][0] = QStringLiteral("Vang = Sqr(2 * Ttire * RAng(rad) / (Inertia/g))");
        L[2][1] = vangHead + QStringLiteral(" / ") + N(ig) + QStringLiteral(")");
    }
    L[2][2] = QStringLiteral("Velocity (Angular)  = ") + S(omega) + QStringLiteral("  rads/s");

    // V2's delta-V.
    const QString speedUnit = fam.imperial ? QStringLiteral("  f/s") : QStringLiteral("  m/s");
    // The squared Dcom is formed from the cut value, so it agrees with the Dcom a reader sees:
    // 4.32 cut to 4.3 prints the square 18.49, not 18.66.
    double dcomCut = dcom;
    FormatDecimals(dcomCut, fmt);
    const QString m2 = fam.imperial ? N(w2 / 32.2) : N(w2);
    const QString tail = QStringLiteral(" / (") + N(marm) + QStringLiteral(" * ") + m2 + QStringLiteral(")");
    // No torque enters this step, so the metric masses stay in plain kg and g drops out, unlike in
    // the angular velocity above.
    if (c.axle) {
        L[3][0] = fam.imperial ? QStringLiteral("DV2 = (Inertia + W1 / g * Dcom^2) * Vang / (Marm * W2 / g)")
                               : QStringLiteral("DV2 = (Inertia + M1 * Dcom^2 ) * Vang / (Marm * M2)");
        L[3][1] = QStringLiteral("DV2 = (") + N(inertia) + QStringLiteral(" + ") + N(fam.imperial ? w1 / 32.2 : w1) +
                  QStringLiteral(" * ") + N(dcomCut * dcomCut) + QStringLiteral(") * ") + N(omega) + tail;
    } else {
        L[3][0] = fam.imperial ? QStringLiteral("DV2 = Inertia * Vang / (Marm * W2 / g)")
                               : QStringLiteral("DV2 = Inertia * Vang / (Marm * M2)");
        L[3][1] = QStringLiteral("DV2 = ") + N(inertia) + QStringLiteral(" * ") + N(omega) + tail;
    }
    const double dv2 = fam.speed(r.deltaV2.or0());
    L[3][2] = QStringLiteral("V2 DeltaV  = ") + S(dv2) + speedUnit;

    // V2's impact speed.
    const double v4 = fam.speed(in(SpeedV4));
    // The angles are unitless for Family and go straight to radians. With A2 - A4 = 45 degrees, V4
    // = 20 and DV2 = 30 the line works out as 14.14 + Sqr(900 - 200), about 40.6.
    const double diff = (in(ApproachAngle)-in(DepartureAngle)) / DegPerRad;
    L[4][0] = QStringLiteral("V2 = V4 * Cos(A2 - A4) + Sqr(DV2^2 - (V4 * Sin(A2 - A4))^2)");
    L[4][1] = QStringLiteral("V2 = ") + N(v4) + QStringLiteral(" * ") + N(std::cos(diff)) + QStringLiteral(" + Sqr(") +
              N(dv2 * dv2) + QStringLiteral(" - (") + N(v4) + QStringLiteral(" * ") + N(std::sin(diff)) +
              QStringLiteral(")^2)");
    // A solved case can still lack an impact speed, when DV2 is smaller than V4 * Sin(A2 - A4).
    // The two lines above are written even then, and their numbers show the negative value under
    // the root.
    if (r.impactSpeed2.given())
        L[4][2] = QStringLiteral("V2 (Impact Speed)  = ") + S(fam.speed(r.impactSpeed2.or0())) + speedUnit;
    return out;
}

}  // namespace molvane::amo
