#include "momentum/linear/linear_momentum_model.h"

#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::lm {

QString TwinText(double value) { return NumberText(value); }

namespace {

// The plain number text of an input shown as typed: shortest form, no leading blank,
// a zero before the point (0.5, -0.25).
QString LmPlainNumberText(double v) { return QString::number(v, 'g', 15); }

// The trimmed fixed-decimal text of a display value.
QString LmDecimals(double display, const Settings& s) { return FormatDecimals(display, s).trimmed(); }

}  // namespace

void StoreApproachAngles(LinearMomentumData& d, const QString& a1Caption, const QString& a2Caption, const Settings& s) {
    const double a1 = Val(a1Caption);
    d.OffsetAngle = AngleFromConvention(a1, s).offset;
    const double kept1 = HeadingToInternal(a1, d.OffsetAngle, s);
    // An empty angle is kept as 0 in the user's frame but stays blank: a re-display
    // shows it empty, and the case is not complete without it.
    d.ApproachAngles[1] = kept1;
    d.ApproachAngleTexts[1] = a1Caption.isEmpty() ? QString() : TwinText(kept1);
    const double kept2 = HeadingToInternal(Val(a2Caption), d.OffsetAngle, s);
    d.ApproachAngles[2] = kept2;
    d.ApproachAngleTexts[2] = a2Caption.isEmpty() ? QString() : TwinText(kept2);
}

void StoreExitVehicle(LinearMomentumData& d, int ev, const std::array<QString, DepartureItemCount>& captions,
                      const Settings& s) {
    if (ev < 1 || ev > ExitVehicleCount) return;
    const auto ev_ = size_t(ev);
    const double angle = AngleSumConvention(Val(captions[Angle]), d.OffsetAngle, s);
    d.Exit[Angle][ev_] = angle;
    d.ExitTexts[Angle][ev_] = captions[Angle].isEmpty() ? QString() : TwinText(angle);

    // A value above 0 is converted and entered; anything else is kept as typed and
    // counts as blank through its empty twin.
    auto positive = [&](int item, void (*convert)(double&, const Settings&), const QString& blankText) {
        double v = Val(captions[size_t(item)]);
        QString text = blankText;
        if (v > 0) {
            convert(v, s);
            // A number too large to hold in internal units is no entry.
            if (std::isfinite(v))
                text = TwinText(v);
            else
                v = 0;
        }
        d.Exit[size_t(item)][ev_] = v;
        d.ExitTexts[size_t(item)][ev_] = text;
    };
    positive(Weight, InWeight, {});
    positive(Speed, InSpeed, {});
    positive(Mu, InAccel, QStringLiteral("0"));
    positive(Distance, InLengthFt, {});
    for (int item : {GradeTest, GradeScene, Braking}) {
        d.Exit[size_t(item)][ev_] = Val(captions[size_t(item)]);
        d.ExitTexts[size_t(item)][ev_] = captions[size_t(item)];
    }
}

QString ApproachAngleCaption(const LinearMomentumData& d, int unit, const Settings& s) {
    if (unit < 1 || unit > 2 || d.ApproachAngleTexts[size_t(unit)].isEmpty()) return {};
    return LmDecimals(AngleDiffConvention(d.ApproachAngles[size_t(unit)], d.OffsetAngle, s), s);
}

std::array<QString, DepartureItemCount> ExitVehicleCaptions(const LinearMomentumData& d, int ev, const Settings& s) {
    std::array<QString, DepartureItemCount> c;
    if (ev < 1 || ev > ExitVehicleCount) return c;
    const auto ev_ = size_t(ev);
    auto entered = [&](int item) { return !d.ExitTexts[size_t(item)][ev_].isEmpty(); };
    auto value = [&](int item) { return d.Exit[size_t(item)][ev_]; };
    if (entered(Angle)) c[Angle] = LmDecimals(AngleDiffRhcs(value(Angle), d.OffsetAngle, s), s);
    if (entered(Weight)) c[Weight] = LmDecimals(FmtWeight(value(Weight), s).display, s);
    if (entered(Speed)) c[Speed] = LmDecimals(FmtSpeedPrimary(value(Speed), s).display, s);
    if (entered(Mu)) c[Mu] = LmDecimals(FmtAccel(value(Mu), s).display, s);
    if (entered(Distance)) c[Distance] = LmDecimals(FmtLengthFt(value(Distance), s).display, s);
    for (int item : {GradeTest, GradeScene, Braking})
        if (entered(item)) c[size_t(item)] = LmPlainNumberText(value(item));
    return c;
}

void ReadFragmentSelection(LinearMomentumData& d, const FragmentOptions& o) {
    for (int u = 1; u <= 2; ++u) {
        const int count = o.count[size_t(u)];
        d.FragmentCount[size_t(u)] = count >= 1 && count <= MaxFragments ? count : MaxFragments;
        const int k = o.selector[size_t(u)];
        if (k >= 1 && k <= d.FragmentCount[size_t(u)]) {
            d.SelectedFragment[size_t(u)] = k;
            d.ExitVehicleIndex[size_t(u)] = ExitVehicleOf(u, k);
        }
    }
    if (o.count[1] >= 1 && o.count[1] <= MaxFragments) d.Unit1FragmentCount = o.count[1];
    if (o.count[2] >= 1 && o.count[2] <= MaxFragments) d.Unit2FragmentCount = o.count[2];
}

QString GridCaption(int column, int row, double kept, double offset, const Settings& s) {
    if (IsBlankMarker(kept)) return {};
    if (column <= 4) {
        double v = kept;
        if (row < 2) v = column <= 2 ? AngleDiffConvention(kept, offset, s) : AngleDiffRhcs(kept, offset, s);
        return NumberText(v).trimmed();
    }
    const double display = column <= 6 ? FmtSpeedPrimary(kept, s).display : FmtWeight(kept, s).display;
    return TrimmedNumberText(display, s);
}

double GridToInternal(int column, int row, double typed, double offset, const Settings& s) {
    double v = typed;
    if (column <= 2) return row < 2 ? HeadingToInternal(typed, offset, s) : typed;
    if (column <= 4) return row < 2 ? AngleSumConvention(typed, offset, s) : typed;
    if (column <= 6)
        InSpeed(v, s);
    else
        InWeight(v, s);
    return v;
}

momentum::MomentumCase MomentumCaseOf(const LinearMomentumData& d, const SolveOptions& o) {
    momentum::MomentumCase mc;
    for (int k = 1; k <= ExitVehicleCount; ++k) {
        const auto k_ = size_t(k);
        momentum::ExitVehicleInput& e = mc.exits[k_];
        e.hasAngle = !d.ExitTexts[Angle][k_].isEmpty();
        e.angle = d.Exit[Angle][k_];
        e.hasWeight = !d.ExitTexts[Weight][k_].isEmpty();
        e.weight = d.Exit[Weight][k_];
        e.speed = d.Exit[Speed][k_];
        e.mu = d.Exit[Mu][k_];
        e.gradeTest = d.Exit[GradeTest][k_];
        e.gradeScene = d.Exit[GradeScene][k_];
        e.braking = d.Exit[Braking][k_];
        e.distance = d.Exit[Distance][k_];
    }
    mc.approachAngle2 = d.ApproachAngles[2];
    for (int u = 1; u <= 2; ++u) {
        mc.hasApproachAngle[size_t(u)] = !d.ApproachAngleTexts[size_t(u)].isEmpty();
        mc.selectedFragment[size_t(u)] = d.SelectedFragment[size_t(u)];
    }
    mc.inlineEbs = o.inlineEbs;
    mc.inlineVPrime = o.inlineVPrime;
    mc.knownV2 = o.knownV2;
    mc.barrierSpeed1 = o.barrierSpeed1;
    mc.barrierSpeed2 = o.barrierSpeed2;
    mc.gravity = o.gravity;
    return mc;
}

}  // namespace molvane::lm
