/*
 * Turns the weights, speeds and angles of two colliding units into impact speeds, by the plane
 * momentum equations or by one of the inline methods. SolveMomentumCase drives a full solve: it
 * checks departure data, sums the momenta, then picks a solver by mode. The solvers hold no state
 * between calls; each starts from a result whose default status is a failure and marks it Solved
 * once its numbers pass the tests. Quotients are often formed first and tested for being finite
 * afterwards, so a new formula needs the same test before its result is stored.
 */
#include "momentum/core/momentum_solver.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/solver_support.h"

namespace molvane::momentum {

namespace {

// False for infinity and for NaN, so one call after the arithmetic catches an overflow as well as
// a division by 0.
bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The drag inputs from which a departure speed is worked out when none is typed.
bool HasDragData(const ExitVehicleInput& in) {
    // Only values above 0 count as given, so a negative grade does not conflict with a typed
    // speed.
    return in.mu > 0 || in.gradeTest > 0 || in.gradeScene > 0 || in.braking > 0 || in.distance > 0;
}

}  // namespace

ExitVehicleCheck CheckExitVehicleInputs(const ExitVehicleInput& in, bool hasApproachAngle, int fragment,
                                        double gravity) {
    ExitVehicleCheck out;
    // Both factors are set before the first check, so a caller can show them even when the check
    // returns early.
    out.levelDragFactor = LevelFactorFromGrade(in.mu, in.gradeTest);
    out.sceneDragFactor = GradeDragFactor(out.levelDragFactor, in.gradeScene, in.braking);
    // Written as a negation so that a NaN weight fails too. A bad weight is reported ahead of a
    // missing angle, so only one message appears at a time.
    if (!(in.weight > 0) || !in.hasAngle || !hasApproachAngle) {
        out.status = in.weight > 0 ? ExitCheck::CheckAngles : ExitCheck::CheckWeights;
        out.message = in.weight > 0 ? QStringLiteral("Check Angles") : QStringLiteral("Check Weights");
        return out;
    }
    // The two sources of speed exclude each other. The departure speed stays 0, and because the
    // status is not Failed, SolveMomentumCase carries on with that 0.
    if (in.speed > 0 && HasDragData(in)) {
        out.status = ExitCheck::ErrorInFrag;
        out.message = QStringLiteral("Error in Frag") + NumberText(fragment);
        return out;
    }
    if (in.speed > 0) {
        out.departureSpeed = in.speed;
        return out;
    }
    // Slide to a stop: v squared is 2 g d f. With gravity 32.2, 100 ft and a factor of 0.7 this is
    // 4508, so about 67.1 ft/s. Without a distance the speed comes out as 0.
    const double square = gravity * in.distance * 2 * out.sceneDragFactor;
    // Tested before the root is taken: a negative factor would give NaN. The finite test also
    // catches NaN, which the comparison with 0 lets through.
    if (square < 0 || !std::isfinite(square)) {
        out.status = ExitCheck::Failed;
        return out;
    }
    out.departureSpeed = std::sqrt(square);
    return out;
}

// ---- Plane ------------------------------------------------------------------------------

PlaneSolution SolvePlane(double px, double py, double w1, double w2, double a2, std::optional<double> knownV2) {
    PlaneSolution out;
    if (w1 == 0) return out;
    double s = SinDeg(a2);
    // For parallel approaches the y equation cannot give V2, and dividing by a sine near 0 would
    // blow rounding noise in py up into a huge speed.
    if (std::fabs(s) < ParallelSineLimit) s = 1;
    double v2 = 0;
    if (knownV2) {
        // A known V2 replaces the y equation: py is not used, and w2 may then be 0 because nothing
        // divides by it.
        v2 = *knownV2;
    } else {
        if (w2 == 0) return out;
        v2 = -py / (w2 * s);
    }
    // The term is added because cos(A2 - 180) is -cos A2. Example: both weights 3000, A2 90, px
    // 120000, py -90000 give V2 = 30 and V1 = 40.
    const double v1 = (w2 * v2 * CosDeg(a2) + px) / w1;
    if (!Finite(v1, v2)) return out;
    out.status = MomentumStatus::Solved;
    out.v1 = v1;
    out.v2 = v2;
    return out;
}

// The momenta are returned even when SolvePlane finds no solution, so the status must be read from
// the solution member.
PlaneMomenta SolvePlaneTwoUnits(const PlaneInputs& in) {
    PlaneMomenta out;
    out.px = in.w1 * in.v3 * CosDeg(in.a3) + in.w2 * in.v4 * CosDeg(in.a4);
    out.py = in.w1 * in.v3 * SinDeg(in.a3) + in.w2 * in.v4 * SinDeg(in.a4);
    out.solution = SolvePlane(out.px, out.py, in.w1, in.w2, in.a2, in.knownV2);
    return out;
}

// ---- Inline -------------------------------------------------------------------------------

EbsResult EbsSearch(double v3, double v4, double wa, double wb, double eb1, double eb2) {
    EbsResult out;
    if (wb == 0) {
        out.status = MomentumStatus::NotSolved;
        return out;
    }
    // Twice the energy, with gravity left out: both factors are common to every term and cancel.
    // The barrier speeds stand for the energy spent on damage.
    const double e = v3 * v3 * wa + v4 * v4 * wb + eb1 * eb1 * wa + eb2 * eb2 * wb;
    const double p = v3 * wa + v4 * wb;
    enum class Direction { None, Down, Up };
    double v1 = 50;
    double step = 25;
    Direction last = Direction::None;
    for (int pass = 1; pass <= EbsMaxPasses; ++pass) {
        // A trial V1 that is too high leaves x negative. The signed root then gives a negative V2
        // that can still be compared, where a plain root would give NaN.
        const double x = (e - v1 * v1 * wa) / wb;
        const double ve = Sgn(x) * std::sqrt(std::fabs(x));  // V2 by energy
        const double vm = (p - v1 * wa) / wb;                // V2 by momentum
        if (!Finite(ve, vm)) {
            out.status = MomentumStatus::NotSolved;
            out.passes = pass;
            return out;
        }
        // The answer is this pass's V1 and the V2 it gives, never the V1 one move further
        // on: a first pass that already agrees (V1 50) is the answer.
        const double tried = v1;
        // The first move counts as a change of direction because the direction starts as None. It
        // is made with the full 25 and the next with 12.5.
        bool changed = false;
        // Where V1 exceeds V2, raising V1 lowers the energy value faster than the momentum value,
        // so an energy value below the other means V1 is too high. Example: equal weights,
        // departures 30 and 30, barrier speeds 10 and 10. V1 = 50 gives about -22.4 against 10, so
        // V1 drops to 25; that gives 37.1 against 35, so it rises to 37.5, closing in on 40 and
        // 20.
        if (ve < vm) {
            v1 -= step;
            if (last != Direction::Down) changed = true, last = Direction::Down;
        }
        if (ve > vm) {
            v1 += step;
            if (last != Direction::Up) changed = true, last = Direction::Up;
        }
        // Halved after the move, and only on a turn, so a distant crossing is approached with
        // equal steps. A search that never turns keeps its step and ends at the pass limit.
        if (changed) step /= 2;
        if (std::fabs(ve - vm) < 0.00001 || step < 0.000005) {
            out.status = MomentumStatus::Solved;
            out.v1 = tried;
            out.v2 = ve;
            out.passes = pass;
            return out;
        }
    }
    out.passes = EbsMaxPasses;
    return out;  // NoCrossing
}

std::optional<double> CommonVelocity(double v3, double w1, double v4, double w2) {
    const double sum = w2 + w1;
    if (sum == 0) return std::nullopt;
    // Example: 30 ft/s at 3000 lb and 10 ft/s at 1000 lb give 100000 / 4000 = 25.
    const double v = (v3 * w1 + v4 * w2) / sum;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> CollinearClosingSpeed(double deltaV1, double w1, double w2, double restitution) {
    const double denominator = w2 * (restitution + 1);
    if (w2 == 0 || denominator == 0) return std::nullopt;
    // Example: a delta-V of 20 with equal weights and restitution 0 gives a closing speed of 40,
    // shared equally by the two vehicles.
    const double closing = deltaV1 * (w1 + w2) / denominator;
    if (!std::isfinite(closing)) return std::nullopt;
    return closing;
}

InlineAcceptResult InlineAccept(const InlineAcceptInput& in) {
    InlineAcceptResult out;
    if (!(in.commonSpeed > 0)) {
        out.status = InlineAcceptStatus::NoCommonSpeed;
        return out;
    }
    const double w1 = in.w1, w2 = in.w2;
    double v1 = 0, v2 = 0, closing = 0, dv2 = 0;
    // A value of 0 counts as not given, so the energy gets its turn. When both are given, the
    // delta-V wins.
    if (in.deltaV1 && *in.deltaV1 != 0) {
        out.byDeltaV = true;
        const double dv1 = *in.deltaV1;
        // The magnitude keeps the closing speed positive; the sign of the delta-V still decides V1
        // and V2 below.
        const std::optional<double> vc = CollinearClosingSpeed(std::fabs(dv1), w1, w2, in.restitution);
        if (!vc) return out;
        // Momentum is conserved, so the weighted changes cancel. With V' 30, equal weights and a
        // delta-V of 20, V1 is 50 and V2 is 10.
        dv2 = -(w1 / w2) * dv1;
        v1 = in.commonSpeed + dv1;
        v2 = in.commonSpeed + dv2;
        closing = *vc;
    } else if (in.energy && *in.energy != 0) {
        if (w1 * w2 == 0 || w1 + w2 == 0) return out;
        // The damage energy is that of the closing motion at the reduced mass w1 w2 / (w1 + w2) /
        // g. Two 3000 lb units and about 37267 ft*lbf give a square of 1600 and a closing speed of
        // 40. Restitution plays no part here.
        const double square = in.gravity * 2 * *in.energy * (w1 + w2) / (w1 * w2);
        // Rejects a negative energy and NaN before the root.
        if (!(square >= 0)) return out;
        closing = std::sqrt(square);
        // Each unit takes a share of the closing speed in proportion to the other's weight, which
        // keeps V' the weighted mean of V1 and V2.
        v1 = closing * w2 / (w2 + w1) + in.commonSpeed;
        v2 = v1 - closing;
    } else {
        out.status = InlineAcceptStatus::LeaveInline;
        return out;
    }
    if (!Finite(v1, v2) || !Finite(closing, dv2)) return out;
    // Collinear impact along the 0-180 line.
    out.a1 = 0;
    // A positive V2 means both units travel the same way. Otherwise unit 2 faces unit 1 or stands
    // still, and both departures follow the larger momentum: V1 40 at 2000 lb against V2 -20 at
    // 3000 lb is 80000 to 60000, so they leave along 0.
    if (v2 > 0) {
        out.a2 = out.a3 = out.a4 = 0;
    } else {
        out.a2 = 180;
        out.a3 = out.a4 = std::fabs(v2) * w2 >= v1 * w1 ? 180 : 0;
    }
    out.status = InlineAcceptStatus::Solved;
    out.impactSpeed1 = v1;
    out.signedSpeed2 = v2;
    out.impactSpeed2 = std::fabs(v2);
    out.closingSpeed = closing;
    out.deltaV2 = dv2;
    return out;
}

// ---- Delta-V triangle ---------------------------------------------------------------------

DeltaVTriangleResult DeltaVTriangle(const DeltaVTriangleInput& in) {
    DeltaVTriangleResult out;
    if (in.w2 == 0) return out;
    // Unless it is already along the PDOF, the typed delta-V is one component, and the cosine
    // brings it up to the full change. 20 ft/s with slip 10 and PDOF 20 becomes 20 / cos 30, about
    // 23.1.
    const double dv1 = in.alongPdof ? in.deltaV : in.deltaV / CosDeg(std::fabs(in.slipAngle) + in.pdof);
    const double dv2 = in.w1 / in.w2 * dv1;
    if (!Finite(dv1, dv2)) return out;
    out.status = MomentumStatus::Solved;
    out.dv1 = dv1;
    out.dv2 = dv2;
    const double angleA = in.a2 - in.a4;
    const double b = 180 - (in.a2 + in.pdof);
    // The three angles add up to 180, so this equals a4 + PDOF. With a2 90, a4 30 and PDOF 20: A
    // is 60, b is 70 and B is 50.
    const double angleB = 180 - (b + angleA);
    const auto passes = [&in](double angle) {
        return in.angleTest == TriangleAngleTest::NonZero ? angle != 0 : angle > 0;
    };
    // A quotient that is not finite leaves its speed without a value; the status stays Solved and
    // the other speeds are still offered.
    const auto store = [](std::optional<double>& target, double v) {
        if (std::isfinite(v)) target = v;
    };
    // Law of sines for unit 1, with dv1 opposite a3. Example: dv1 20, PDOF 30 and a3 30 give speed
    // 3 = 20 and speed 1 = about 34.6.
    if (passes(in.a3)) {
        store(out.speed3, dv1 * SinDeg(in.pdof) / SinDeg(in.a3));
        store(out.speed1, dv1 * SinDeg(180 - (in.a3 + in.pdof)) / SinDeg(in.a3));
    }
    if (passes(angleA)) {
        store(out.speed4, dv2 * SinDeg(180 - (angleA + angleB)) / SinDeg(angleA));
        store(out.speed2, dv2 * SinDeg(angleB) / SinDeg(angleA));
    }
    return out;
}

DeltaVTriangleResult DeltaVEntryTriangle(const DeltaVEntryTyped& typed, DeltaVTriangleInput rest) {
    // The default result already has status NotSolved and no speeds.
    if (!typed.complete()) return {};
    rest.deltaV = typed.deltaV.or0();
    rest.pdof = typed.pdof.or0();
    rest.slipAngle = typed.slip.or0();
    return DeltaVTriangle(rest);
}

DeltaVModeAngles DeltaVAnglesFromInternal(double approachAngle2, double exitAngle1, double exitAngle2, double offset,
                                          const Settings& s) {
    DeltaVModeAngles out;
    out.a2 = AngleDiffConvention(approachAngle2, offset, s);
    out.a3 = AngleDiffRhcs(exitAngle1, offset, s);
    out.a4 = AngleDiffRhcs(exitAngle2, offset, s);
    // Called for its effect on the angle, not for the text: each call cuts the value to what is
    // displayed.
    FmtDegreesText(out.a2, s);
    FmtDegreesText(out.a3, s);
    FmtDegreesText(out.a4, s);
    return out;
}

// ---- The whole case ----------------------------------------------------------------------

MomentumSolution SolveMomentumCase(const MomentumCase& c) {
    MomentumSolution out;
    // The clamp keeps array indexes in range: a selection of 0 becomes 1 and one of 7 becomes 4.
    // UnitWeightsOf clamps in the same way, and the two must stay in step.
    const int sel1 = std::clamp(c.selectedFragment[1], 1, MaxFragments);
    const int sel2 = std::clamp(c.selectedFragment[2], 1, MaxFragments);
    out.exitVehicleIndex1 = ExitVehicleOf(1, sel1);
    out.exitVehicleIndex2 = ExitVehicleOf(2, sel2);
    out.diagramExitVehicle = std::max(out.exitVehicleIndex1, out.exitVehicleIndex2);

    // The departure speed of exit vehicle k from its current inputs. With EBS the
    // angles are not needed, so a blank one does not keep the speed from counting
    // (the unit's message still asks for the angles).
    auto departure = [&c](int k) {
        const int unit = UnitOfExitVehicle(k);
        // A copy, so that the EBS override of the angle flag does not reach the case.
        ExitVehicleInput in = c.exits[std::size_t(k)];
        bool approach = c.hasApproachAngle[std::size_t(unit)];
        if (c.inlineEbs) {
            in.hasAngle = true;
            approach = true;
        }
        return CheckExitVehicleInputs(in, approach, FragmentOfExitVehicle(k), c.gravity);
    };

    // Departure data and the units' messages, unit 1 first, each unit's fragments up
    // to the selected one; a failing root ends the solve.
    bool failed = false;
    for (int unit = 1; unit <= 2; ++unit) {
        const int last = unit == 1 ? sel1 : sel2;
        for (int fragment = 1; fragment <= last; ++fragment) {
            const int k = ExitVehicleOf(unit, fragment);
            // Checked twice on purpose: this result, from the real flags, supplies only the
            // message, while departure() supplies the numbers.
            const ExitVehicleCheck shown = CheckExitVehicleInputs(
                c.exits[std::size_t(k)], c.hasApproachAngle[std::size_t(unit)], fragment, c.gravity);
            out.unitMessages[std::size_t(unit)] = shown.message;
            const ExitVehicleCheck used = departure(k);
            out.levelDragFactors[std::size_t(k)] = used.levelDragFactor;
            out.sceneDragFactors[std::size_t(k)] = used.sceneDragFactor;
            out.departureSpeeds[std::size_t(k)] = used.departureSpeed;
            // Only a root that cannot be formed stops the solve. Other failed checks just leave a
            // departure speed of 0.
            if (used.status == ExitCheck::Failed) failed = true;
        }
    }

    // Completeness: the selected fragment of each unit shows an approach angle, a
    // departure angle (both not needed with EBS) and a weight.
    bool valid = true;
    for (int unit = 1; unit <= 2; ++unit) {
        const ExitVehicleInput& e = c.exits[std::size_t(unit == 1 ? out.exitVehicleIndex1 : out.exitVehicleIndex2)];
        // Presence is tested, not size: a weight typed as 0 passes here and is left to the zero
        // tests of the solvers.
        if (!c.inlineEbs && (!c.hasApproachAngle[std::size_t(unit)] || !e.hasAngle)) valid = false;
        if (!e.hasWeight) valid = false;
    }
    // Comes before the failed test, so a case with a missing entry is Incomplete even if a root
    // failed as well.
    if (!valid) {
        out.status = MomentumStatus::Incomplete;
        return out;
    }
    if (failed) {
        out.status = MomentumStatus::NotSolved;
        return out;
    }
    // Leaves before the working values are formed, so unit weights, momentum sums and impact
    // speeds stay 0 despite the Solved status. Callers have to look at the kind.
    if (c.inlineVPrime) {
        out.kind = MomentumCaseKind::InlineVPrime;
        out.status = MomentumStatus::Solved;
        return out;
    }

    // Working values, from the current inputs only.
    for (int k = 1; k <= MaxExitVehicles; ++k) {
        const ExitVehicleInput& e = c.exits[std::size_t(k)];
        out.solverExitAngles[std::size_t(k)] = c.inlineEbs || !e.hasAngle ? 0 : e.angle;
        out.solverExitWeights[std::size_t(k)] = e.hasWeight ? e.weight : 0;
    }
    const UnitWeights units = UnitWeightsOf(c);
    out.unitWeight1 = units.unit1;
    out.unitWeight2 = units.unit2;
    // Example: fragment 3 of unit 1 and fragment 1 of unit 2 select exit vehicles 5 and 2. The
    // loop runs to 5, and vehicle 4, past unit 2's selection, gets its speed here.
    for (int k = 1; k <= out.diagramExitVehicle; ++k) {
        // An exit vehicle in the sums beyond its unit's selected fragment was not
        // checked above: its speed comes from its own inputs too (0 when they fail).
        const int unit = UnitOfExitVehicle(k);
        if (k > (unit == 1 ? out.exitVehicleIndex1 : out.exitVehicleIndex2)) {
            const ExitVehicleCheck extra = departure(k);
            out.levelDragFactors[std::size_t(k)] = extra.levelDragFactor;
            out.sceneDragFactors[std::size_t(k)] = extra.sceneDragFactor;
            out.departureSpeeds[std::size_t(k)] = extra.departureSpeed;
        }
        out.postImpactSpeeds[std::size_t(k)] = out.departureSpeeds[std::size_t(k)];
    }
    for (int k = 1; k <= out.diagramExitVehicle; ++k) {
        const double w = out.solverExitWeights[std::size_t(k)];
        const double v = out.postImpactSpeeds[std::size_t(k)];
        const double a = out.solverExitAngles[std::size_t(k)];
        out.px += w * v * CosDeg(a);
        out.py += w * v * SinDeg(a);
    }

    // A known V2 takes precedence over the EBS option and leads to the plane solution below.
    if (c.inlineEbs && !c.knownV2) {
        if (c.barrierSpeed1 > 0 && c.barrierSpeed2 > 0) {
            out.kind = MomentumCaseKind::EbsIteration;
            // Elements 1 and 2 are filled whatever is selected, because diagramExitVehicle is at
            // least 2.
            const EbsResult r = EbsSearch(out.postImpactSpeeds[1], out.postImpactSpeeds[2], out.solverExitWeights[1],
                                          out.solverExitWeights[2], c.barrierSpeed1, c.barrierSpeed2);
            out.ebsPasses = r.passes;
            out.status = r.status;
            if (r.solved()) {
                out.impactSpeed1 = r.v1;
                out.impactSpeed2 = r.v2;
            }
            return out;
        }
        out.kind = MomentumCaseKind::CommonVelocity;
        const auto v =
            CommonVelocity(out.postImpactSpeeds[1], out.unitWeight1, out.postImpactSpeeds[2], out.unitWeight2);
        if (!v) {
            out.status = MomentumStatus::NotSolved;
            return out;
        }
        out.impactSpeed1 = out.impactSpeed2 = *v;
        out.showMinMax = true;
        out.status = MomentumStatus::Solved;
        return out;
    }

    out.kind = c.knownV2 ? MomentumCaseKind::PlaneKnownV2 : MomentumCaseKind::Plane;
    out.solverApproachAngle2 = c.approachAngle2;
    const PlaneSolution p = SolvePlane(out.px, out.py, out.unitWeight1, out.unitWeight2, c.approachAngle2, c.knownV2);
    out.status = p.status;
    // On failure the impact speeds keep their 0, so the status has to be checked before they are
    // used.
    if (p.solved()) {
        out.impactSpeed1 = p.v1;
        out.impactSpeed2 = p.v2;
    }
    return out;
}

UnitWeights UnitWeightsOf(const MomentumCase& c) {
    UnitWeights out;
    const int last1 = ExitVehicleOf(1, std::clamp(c.selectedFragment[1], 1, MaxFragments));
    const int last2 = ExitVehicleOf(2, std::clamp(c.selectedFragment[2], 1, MaxFragments));
    for (int k = 1; k <= MaxExitVehicles; ++k) {
        const ExitVehicleInput& e = c.exits[std::size_t(k)];
        if (!e.hasWeight) continue;
        // Odd numbers belong to unit 1 and even ones to unit 2. With fragments 2 and 1 selected,
        // vehicles 1 and 3 add to unit 1, vehicle 2 to unit 2, and the rest are left out.
        if (k % 2 == 1 && k <= last1) out.unit1 += e.weight;
        if (k % 2 == 0 && k <= last2) out.unit2 += e.weight;
    }
    return out;
}

}  // namespace molvane::momentum
