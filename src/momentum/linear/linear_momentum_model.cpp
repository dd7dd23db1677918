#include "momentum/linear/linear_momentum_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::lm {

QString TwinText(double value) { return NumberText(value); }

void StoreCase(LinearMomentumData& d, const LmCase& c, const Settings& s0) {
    // The angles are read in the convention they were typed in.
    Settings s = s0;
    s.set(opt::RightHand, c.rightHand ? 1 : 0);
    s.set(opt::Heading, c.heading ? 1 : 0);
    d.OffsetAngle = AngleFromConvention(c.approach[1].or0(), s).offset;
    for (int u = 1; u <= 2; ++u) {
        const Quantity& a = c.approach[size_t(u)];
        const double kept = HeadingToInternal(a.or0(), d.OffsetAngle, s);
        d.ApproachAngles[size_t(u)] = kept;
        d.ApproachAngleTexts[size_t(u)] = a.given() ? TwinText(kept) : QString();
    }
    for (int ev = 1; ev <= ExitVehicleCount; ++ev) {
        const auto ev_ = size_t(ev);
        auto field = [&](int item) -> const Quantity& { return c.exit[size_t(item)][ev_]; };
        const double angle = AngleSumConvention(field(Angle).or0(), d.OffsetAngle, s);
        d.Exit[Angle][ev_] = angle;
        d.ExitTexts[Angle][ev_] = field(Angle).given() ? TwinText(angle) : QString();
        // A drag factor not above 0 counts as none through its twin "0"; the others keep
        // what was typed, 0 included, so a case reopens as it was typed (the solve reads
        // a speed or distance of 0 as it reads a blank).
        for (int item : {Weight, Speed, Mu, Distance}) {
            const double v = field(item).or0();
            d.Exit[size_t(item)][ev_] = v;
            d.ExitTexts[size_t(item)][ev_] = item == Mu            ? (v > 0 ? TwinText(v) : QStringLiteral("0"))
                                             : field(item).given() ? TwinText(v)
                                                                   : QString();
        }
        for (int item : {GradeTest, GradeScene, Braking}) {
            d.Exit[size_t(item)][ev_] = field(item).or0();
            d.ExitTexts[size_t(item)][ev_] = field(item).given() ? TwinText(field(item).or0()) : QString();
        }
    }
}

void CaseFromData(LmCase& c, const LinearMomentumData& d, const Settings& s) {
    c.rightHand = s.on(opt::RightHand);
    c.heading = s.on(opt::Heading);
    for (int u = 1; u <= 2; ++u)
        c.approach[size_t(u)] = d.ApproachAngleTexts[size_t(u)].isEmpty()
                                    ? Quantity()
                                    : Quantity(AngleDiffConvention(d.ApproachAngles[size_t(u)], d.OffsetAngle, s));
    for (int ev = 1; ev <= ExitVehicleCount; ++ev) {
        const auto ev_ = size_t(ev);
        for (int item = 0; item < DepartureItemCount; ++item) {
            const double v = d.Exit[size_t(item)][ev_];
            // A drag factor whose twin only says "not above 0" was never typed.
            const QString& twin = d.ExitTexts[size_t(item)][ev_];
            const bool entered = item == Mu ? v > 0 && !twin.isEmpty() : !twin.isEmpty();
            c.exit[size_t(item)][ev_] =
                !entered ? Quantity() : Quantity(item == Angle ? AngleDiffRhcs(v, d.OffsetAngle, s) : v);
        }
    }
}

LmCase TurnedToOffsetZero(const LmCase& c, const Settings& s0) {
    LinearMomentumData d;
    StoreCase(d, c, s0);
    Settings s = s0;
    s.set(opt::RightHand, c.rightHand ? 1 : 0);
    s.set(opt::Heading, c.heading ? 1 : 0);
    LmCase out = c;
    // A1 is kept as 180 in the frame: written with no offset, it turns the frame by none.
    if (c.approach[1].given()) out.approach[1] = AngleDiffConvention(180, 0, s);
    if (c.approach[2].given()) out.approach[2] = AngleDiffConvention(d.ApproachAngles[2], 0, s);
    for (int ev = 1; ev <= ExitVehicleCount; ++ev)
        if (c.exit[Angle][size_t(ev)].given())
            out.exit[Angle][size_t(ev)] = AngleDiffRhcs(d.Exit[Angle][size_t(ev)], 0, s);
    return out;
}

void GridToFile(std::array<double, GraphicsInputCount>& kept, const LmCase& c, double offset, const Settings& s) {
    for (int col = 1; col <= 8; ++col)
        for (int row = 0; row < 3; ++row) {
            const Quantity& q = c.grid[size_t(col)][size_t(row)];
            double v = q.or0();
            // An angle's ends turn into the frame; everything else is kept as it is.
            if (col <= 4 && row < 2) v = GridToInternal(col, row, v, offset, s);
            kept[size_t(GridElement(col, row))] = q.given() ? v : BlankMarker;
        }
    for (int n = 1; n <= 8; ++n)
        kept[size_t(29 + n)] = c.bounds[size_t(n)].given() ? c.bounds[size_t(n)].or0() : BlankMarker;
}

void GridFromFile(LmCase& c, const std::array<double, GraphicsInputCount>& kept, double offset, const Settings& s) {
    for (int col = 1; col <= 8; ++col)
        for (int row = 0; row < 3; ++row) {
            const double v = kept[size_t(GridElement(col, row))];
            Quantity& q = c.grid[size_t(col)][size_t(row)];
            if (IsBlankMarker(v))
                q = Quantity();
            else if (col <= 4 && row < 2)
                q = col <= 2 ? AngleDiffConvention(v, offset, s) : AngleDiffRhcs(v, offset, s);
            else
                q = v;
        }
    for (int n = 1; n <= 8; ++n) {
        const double v = kept[size_t(29 + n)];
        c.bounds[size_t(n)] = IsBlankMarker(v) ? Quantity() : Quantity(v);
    }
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

std::vector<FieldNote> ImpossibleInputs(const LmCase& c, int lastExitVehicle) {
    std::vector<FieldNote> notes;
    for (int k = 1; k <= std::min(lastExitVehicle, ExitVehicleCount); ++k) {
        const auto e = size_t(k);
        rule::AboveZero(notes, c.exit[Weight][e]);
        for (int item : {Speed, Mu, Braking, Distance}) rule::NotBelowZero(notes, c.exit[size_t(item)][e]);
        // Full braking is 100 %: a larger share would slow the slide more than the
        // surface can.
        rule::AtMostHundredPercent(notes, c.exit[Braking][e]);
    }
    rule::NotBelowZero(notes, c.knownV2);
    return notes;
}

}  // namespace molvane::lm
