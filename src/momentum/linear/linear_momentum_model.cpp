/*
 * Carries a linear momentum case between the angles as typed, in the case's own convention, and a
 * frame turned by an offset that comes from unit 1's approach angle. FrameOf builds that frame and
 * MomentumCaseOf hands it to the solve, while CaseFromFrame writes a frame back into a case. The
 * grid functions turn the iteration angles by an offset the caller passes, which has to be the
 * same for writing and reading. Blank inputs are tracked beside the numbers throughout, because a
 * blank reads as 0 in arithmetic.
 */
#include "momentum/linear/linear_momentum_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::lm {

LmFrame FrameOf(const LmCase& c, const Settings& s0) {
    // The angles are read in the convention they were typed in.
    Settings s = s0;
    // Both switches are set before the first angle is read, since the offset and every later turn
    // depend on them; the caller's settings stay untouched.
    s.set(opt::RightHand, c.rightHand ? 1 : 0);
    s.set(opt::Heading, c.heading ? 1 : 0);
    LmFrame f;
    f.OffsetAngle = AngleFromConvention(c.approach[1].or0(), s).offset;
    for (int u = 1; u <= 2; ++u) {
        const Quantity& a = c.approach[size_t(u)];
        f.ApproachAngles[size_t(u)] = HeadingToInternal(a.or0(), f.OffsetAngle, s);
        // A blank angle is turned as 0 and then looks like a typed one, so only this flag tells
        // them apart.
        f.approachEntered[size_t(u)] = a.given();
    }
    for (int ev = 1; ev <= ExitVehicleCount; ++ev) {
        const auto ev_ = size_t(ev);
        for (int item = 0; item < DepartureItemCount; ++item) {
            const Quantity& q = c.exit[size_t(item)][ev_];
            f.Exit[size_t(item)][ev_] = item == Angle ? AngleSumConvention(q.or0(), f.OffsetAngle, s) : q.or0();
            // A drag factor not above 0 counts as none by its value; the others keep what
            // was typed, 0 included, so a case reopens as it was typed.
            f.entered[size_t(item)][ev_] = item == Mu || q.given();
        }
    }
    return f;
}

// The convention is stored from the same settings that turn the angles below; if the two differed,
// FrameOf would read the angles back wrongly. Fields other than the approach and exit inputs are
// left alone.
void CaseFromFrame(LmCase& c, const LmFrame& f, const Settings& s) {
    c.rightHand = s.on(opt::RightHand);
    c.heading = s.on(opt::Heading);
    for (int u = 1; u <= 2; ++u)
        c.approach[size_t(u)] = !f.approachEntered[size_t(u)]
                                    ? Quantity()
                                    : Quantity(AngleDiffConvention(f.ApproachAngles[size_t(u)], f.OffsetAngle, s));
    for (int ev = 1; ev <= ExitVehicleCount; ++ev) {
        const auto ev_ = size_t(ev);
        for (int item = 0; item < DepartureItemCount; ++item) {
            const double v = f.Exit[size_t(item)][ev_];
            // A drag factor that is not above 0 was never typed.
            const bool entered = f.entered[size_t(item)][ev_] && (item != Mu || v > 0);
            c.exit[size_t(item)][ev_] =
                !entered ? Quantity() : Quantity(item == Angle ? AngleDiffRhcs(v, f.OffsetAngle, s) : v);
        }
    }
}

// Reads the angles with the case's own offset and writes them back with offset 0. Blank angles
// stay blank, and everything but the given angles is copied as it stands.
LmCase TurnedToOffsetZero(const LmCase& c, const Settings& s0) {
    const LmFrame d = FrameOf(c, s0);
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
            // A blank cell's turned 0 is dropped here for the marker, so a blank and a typed 0
            // stay distinct.
            kept[size_t(GridElement(col, row))] = q.given() ? v : BlankMarker;
        }
    // Bounds 1 to 8 take elements 30 to 37.
    for (int n = 1; n <= 8; ++n)
        kept[size_t(29 + n)] = c.bounds[size_t(n)].given() ? c.bounds[size_t(n)].or0() : BlankMarker;
}

void GridFromFile(LmCase& c, const std::array<double, GraphicsInputCount>& kept, double offset, const Settings& s) {
    for (int col = 1; col <= 8; ++col)
        for (int row = 0; row < 3; ++row) {
            const double v = kept[size_t(GridElement(col, row))];
            Quantity& q = c.grid[size_t(col)][size_t(row)];
            // The marker is tested before any turning: turned by the offset, it would no longer be
            // recognised as blank.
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
        // A selector beyond the count leaves the earlier choice standing: with count 2 and
        // selector 3, SelectedFragment and ExitVehicleIndex do not change.
        if (k >= 1 && k <= d.FragmentCount[size_t(u)]) {
            d.SelectedFragment[size_t(u)] = k;
            d.ExitVehicleIndex[size_t(u)] = ExitVehicleOf(u, k);
        }
    }
    // Unlike FragmentCount, which falls back to MaxFragments, these keep their former value when
    // the count is out of range.
    if (o.count[1] >= 1 && o.count[1] <= MaxFragments) d.Unit1FragmentCount = o.count[1];
    if (o.count[2] >= 1 && o.count[2] <= MaxFragments) d.Unit2FragmentCount = o.count[2];
}

double GridToInternal(int column, int row, double typed, double offset, const Settings& s) {
    double v = typed;
    if (column <= 2) return row < 2 ? HeadingToInternal(typed, offset, s) : typed;
    if (column <= 4) return row < 2 ? AngleSumConvention(typed, offset, s) : typed;
    // Speeds and weights are converted in all three rows, as a change of unit scales an interval
    // too.
    if (column <= 6)
        InSpeed(v, s);
    else
        InWeight(v, s);
    return v;
}

// Takes the selected fragments from d, so ReadFragmentSelection has to run first. Only angle and
// weight carry a flag for being given; the other items arrive as 0 when blank.
momentum::MomentumCase MomentumCaseOf(const LmFrame& f, const LinearMomentumData& d, const SolveOptions& o) {
    momentum::MomentumCase mc;
    for (int k = 1; k <= ExitVehicleCount; ++k) {
        const auto k_ = size_t(k);
        momentum::ExitVehicleInput& e = mc.exits[k_];
        e.hasAngle = f.entered[Angle][k_];
        e.angle = f.Exit[Angle][k_];
        e.hasWeight = f.entered[Weight][k_];
        e.weight = f.Exit[Weight][k_];
        e.speed = f.Exit[Speed][k_];
        e.mu = f.Exit[Mu][k_];
        e.gradeTest = f.Exit[GradeTest][k_];
        e.gradeScene = f.Exit[GradeScene][k_];
        e.braking = f.Exit[Braking][k_];
        e.distance = f.Exit[Distance][k_];
    }
    mc.approachAngle2 = f.ApproachAngles[2];
    for (int u = 1; u <= 2; ++u) {
        mc.hasApproachAngle[size_t(u)] = f.approachEntered[size_t(u)];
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

// Checks the values as typed, before any turning. With lastExitVehicle 4, exit vehicles 1 to 4 are
// checked; below 1, only the known V2 is.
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
