/*
 * Solves the speeds and times of a motion in two passes over its phases. The backward pass starts
 * from the final speed and adds the speed each phase took away, which gives the initial speed; the
 * forward pass then starts from that and works out end speeds, times and the table rows. Both
 * share one PassState and call ComputePhaseDrag for each phase, which also adds to running totals,
 * so these must be cleared between the passes. Entry 0 of the phases is the starting state and
 * covers no distance.
 */
#include "timedistance/motion_analysis/motion_analysis_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace molvane::man {

namespace {
// A squared end speed below this (ft^2/s^2) counts as a stop.
constexpr double StopSquaredSpeed = 0.001;
}  // namespace

// Entry 0 is not counted: a PhaseCount of 5 with 4 entries gives 3. The list must hold at least
// one entry, as std::clamp needs an upper bound not below the lower.
int MotionCase::count() const { return std::clamp(PhaseCount, 0, int(phases.size()) - 1); }

// The reference points into the list, so a reserve that grows the list ends its use.
const PhaseInputs& MotionCase::phase(int p) const {
    static const PhaseInputs none{};
    return p >= 0 && p < int(phases.size()) ? phases[std::size_t(p)] : none;
}

void MotionCase::reserve(int n) {
    if (n + 1 > int(phases.size())) phases.resize(std::size_t(n) + 1);
}

// Linear is per phase but offset is a running position, hence the difference: linear 30 with the
// offset going from 10 to 50 gives 50.
double ComDistance(const MotionCase& c, int p) {
    if (p < 1) return 0;
    const double lateral = c.phase(p).offset - c.phase(p - 1).offset;
    return std::sqrt(c.phase(p).linear * c.phase(p).linear + lateral * lateral);
}

// Call once per phase and pass: a second call would add the phase's linear distance again.
void ComputePhaseDrag(const MotionCase& c, int p, PassState& s) {
    const PhaseInputs& ph = c.phase(p);
    // A front weight of 60 gives each front wheel 0.3 and each rear wheel 0.2.
    s.FrontWheelShare = c.FrontWeight / 2 * 0.01;
    s.RearWheelShare = (100 - c.FrontWeight) / 2 * 0.01;

    if (p <= 0)
        s.PhaseSlipAngle = c.InitialSlipAngle;
    else if (p == 1)
        s.PhaseSlipAngle = (c.InitialSlipAngle + ph.finalSlip) / 2;
    else
        s.PhaseSlipAngle = (c.phase(p - 1).finalSlip + ph.finalSlip) / 2;

    if (p <= 0) {
        s.TrackAngle = 0;
    } else {
        const double L = ph.linear, dO = ph.offset - c.phase(p - 1).offset;
        if (L == 0 && dO != 0)
            s.TrackAngle = dO < 0 ? -90 : 90;
        else if (L != 0)
            s.TrackAngle = std::atan(dO / L) * DegPerRad;
        // A phase without movement has no direction: the previous one stands.
    }

    for (int w = 0; w < WheelCount; ++w) s.WheelSlip[std::size_t(w)] = s.PhaseSlipAngle + ph.slipAdjust[std::size_t(w)];
    s.PhaseMu = c.CommonMu + ph.muAdjust;
    s.PhaseRr = c.CommonRollingResistance + ph.rrAdjust;

    s.CumulativeLinear += ph.linear;
    if (s.CumulativeLinear > s.TickDistanceEnd) s.TickDistanceEnd = s.CumulativeLinear;
    if (std::fabs(ph.offset) > s.TickOffsetEnd) s.TickOffsetEnd = std::fabs(ph.offset);

    for (int w = 0; w < WheelCount; ++w) {
        const double share = (w == LR || w == RR) ? s.RearWheelShare : s.FrontWheelShare;
        const double a = s.WheelSlip[std::size_t(w)] / DegPerRad;
        const double B = ph.braking[std::size_t(w)];
        // With Mu 0.7, share 0.25, slip 30 degrees and braking 100, the sum is (0.35 + 0.606) *
        // 0.25 = 0.239, which the next line holds to 0.175, all the friction this wheel has.
        double f = (std::fabs(std::sin(a)) * s.PhaseMu + s.PhaseMu * std::fabs(std::cos(a)) * B / 100) * share;
        if (share * s.PhaseMu < f) f = share * s.PhaseMu;
        // Rolling resistance: a wheel gives at least its share of it.
        if (share * s.PhaseRr > f && share * s.PhaseRr > 0) f = share * s.PhaseRr;
        s.WheelDrag[std::size_t(w)] = f;
    }

    // An airborne mark also covers the phase after it.
    const bool airborne = ph.airborne != 0 || (p >= 1 && c.phase(p - 1).airborne != 0);
    if (airborne) {
        s.PhaseDrag = 0;
        s.WheelDrag.fill(0);
    } else {
        s.PhaseDrag = s.WheelDrag[LR] + s.WheelDrag[LF] + s.WheelDrag[RF] + s.WheelDrag[RR];
    }
    if (s.PhaseDrag > s.PhaseMu) s.PhaseDrag = s.PhaseMu;
    if (s.PhaseDrag < s.PhaseRr) s.PhaseDrag = s.PhaseRr;
}

// Final speed 0, distance 50, drag 0.7 and g 32.2 give sqrt(2254), about 47.5. Ending at phase 0
// also leaves TrackAngle at 0 for the forward pass.
double SolveInitialSpeed(const MotionCase& c, PassState& s, double g) {
    s.CurrentSpeed = c.FinalSpeed;
    for (int p = c.count(); p >= 0; --p) {
        ComputePhaseDrag(c, p, s);
        s.PhaseComDistance = ComDistance(c, p);
        s.PhaseEndSpeed =
            std::sqrt(s.CurrentSpeed * s.CurrentSpeed + std::fabs(s.PhaseComDistance * s.PhaseDrag * g * 2));
        s.CurrentSpeed = s.PhaseEndSpeed;
    }
    return s.CurrentSpeed;
}

// Sets the start speed directly, for a run that does not go through phase 0. The tick ends only
// grow from the values given here.
void StartForwardPass(PassState& s, double initialSpeed, double tickDistanceStart, double tickOffsetStart) {
    s.CurrentSpeed = s.PhaseStartSpeed = initialSpeed;
    s.TotalComDistance = s.CumulativeLinear = s.TotalTime = s.PhaseTime = 0;
    s.TickDistanceEnd = tickDistanceStart;
    s.TickOffsetEnd = tickOffsetStart;
}

void StepPhaseForward(const MotionCase& c, int p, PassState& s, double g) {
    s.PhaseComDistance = ComDistance(c, p);
    s.TotalComDistance += s.PhaseComDistance;
    ComputePhaseDrag(c, p, s);
    // X falls below 0 when the phase would use up more than the speed left; the threshold keeps
    // that out of the square root.
    const double X = s.CurrentSpeed * s.CurrentSpeed - s.PhaseComDistance * s.PhaseDrag * g * 2;
    s.PhaseEndSpeed = X >= StopSquaredSpeed ? std::sqrt(X) : 0;
    s.CurrentSpeed = s.PhaseEndSpeed;
}

// Must follow StepPhaseForward, once per phase, since it hands the end speed on as the next start
// speed. Slowing from 40 to 20 at drag 0.5 and g 32 takes 20 / 16 = 1.25 s.
void ComputePhaseTime(const MotionCase& c, int p, PassState& s, double g) {
    if (p <= 0)
        s.PhaseTime = 0;
    else if (s.PhaseDrag > 0)
        s.PhaseTime = (s.PhaseStartSpeed - s.PhaseEndSpeed) / (g * s.PhaseDrag);
    else
        s.PhaseTime = s.PhaseStartSpeed > 0 ? ComDistance(c, p) / s.PhaseStartSpeed : 0;
    s.TotalTime += s.PhaseTime;
    s.PhaseStartSpeed = s.PhaseEndSpeed;
}

DataPass RunDataPass(const MotionCase& c, double g) {
    DataPass out;
    PassState s;
    const int n = c.count();
    out.InitialSpeed = SolveInitialSpeed(c, s, g);
    // Clears what the backward pass added up; CurrentSpeed stays, as it now holds the initial
    // speed.
    s.TotalComDistance = s.CumulativeLinear = s.PhaseDrag = 0;
    s.TickDistanceEnd = s.TickOffsetEnd = 0;
    s.TotalTime = s.PhaseTime = 0;
    out.PhaseComDistance.assign(std::size_t(n) + 1, 0);
    out.PhaseTimes.assign(std::size_t(n) + 1, 0);
    out.PhaseHeadings.assign(std::size_t(n) + 1, 0);
    double rowTotal = 0;
    for (int p = 0; p <= n; ++p) {
        const PhaseInputs& ph = c.phase(p);
        if (p >= 1) {
            StepPhaseForward(c, p, s, g);
            out.PhaseHeadings[std::size_t(p)] = s.TrackAngle + ph.finalSlip;
            out.MaxHeight = std::max(out.MaxHeight, ph.height);
            out.PhaseComDistance[std::size_t(p)] = s.PhaseComDistance;
        }
        // At phase 0 this takes no time but sets PhaseStartSpeed to the initial speed, which phase
        // 1 needs.
        ComputePhaseTime(c, p, s, g);
        out.PhaseTimes[std::size_t(p)] = s.PhaseTime;
        rowTotal += ph.linear;
        DataRow r;
        r.phase = p;
        r.linear = ph.linear;
        r.rowDistanceTotal = rowTotal;
        r.comDistance = out.PhaseComDistance[std::size_t(p)];
        r.totalComDistance = s.TotalComDistance;
        r.offset = ph.offset;
        r.time = s.PhaseTime;
        r.totalTime = s.TotalTime;
        r.slip = s.PhaseSlipAngle;
        r.wheelSlip = s.WheelSlip;
        r.wheelDrag = s.WheelDrag;
        r.drag = s.PhaseDrag;
        r.endSpeed = s.PhaseEndSpeed;
        out.rows.push_back(r);
    }
    out.MaxDistance = s.TickDistanceEnd;
    out.MaxOffset = s.TickOffsetEnd;
    out.TotalComDistance = s.TotalComDistance;
    out.last = s;
    return out;
}

}  // namespace molvane::man
