#pragma once
// The motion of one vehicle through a chain of 1 to 99 phases in the order of time.
// The speed known is the one at the end of the chain, so a solution runs twice: the
// backward pass turns the Final Speed into the speed at the start of phase 1, and a
// forward pass then steps the phases in time order from that speed.
//
// Every running value of a pass lives in a PassState the caller owns. The data pass
// and the animation each keep their own, so a step of one can never change what the
// other reads.

#include <array>
#include <numbers>
#include <vector>

#include "core/table_output.h"

namespace molvane::man {

inline constexpr int MaxPhases = 99;
// The output files and the key-frame input count time in frames of this length.
using molvane::KeyFrameSeconds;  // core/table_output.h
inline constexpr double DegPerRad = 180 / std::numbers::pi;

// The wheels in the order of their inputs: left rear, left front, right front, right rear.
enum Wheel { LR = 0, LF = 1, RF = 2, RR = 3 };
inline constexpr int WheelCount = 4;

// One phase's inputs, internal units (ft, degrees, factors of g, percent).
struct PhaseInputs {
    double muAdjust = 0;                          // "Mu (P-Adjustment)", added to the surface Mu
    double rrAdjust = 0;                          // "RR (P-Adjustment)", added to the rolling resistance
    double linear = 0;                            // "Linear (phase)": distance along the datum line in the phase
    double offset = 0;                            // "Offset (total)": offset from the datum line at the phase's end
    double height = 0;                            // "Z-Axis Height" at the phase's end
    double finalSlip = 0;                         // "Final Slip Angle" at the phase's end
    std::array<double, WheelCount> slipAdjust{};  // per wheel, degrees
    std::array<double, WheelCount> braking{};     // per wheel, percent 0..100
    int airborne = 0;                             // 1: "Vehicle Airborne (Phase)"
};

// The case: the common inputs and the phases. phases[0] is the state before phase 1:
// never edited, never saved, all 0.
struct MotionCase {
    double CommonMu = 0;
    double CommonRollingResistance = 0;
    double FinalSpeed = 0;        // ft/s at the end of the last phase
    double FrontWeight = 0;       // percent of the weight on the front axle
    double InitialSlipAngle = 0;  // degrees at the start of phase 1
    int PhaseCount = 1;
    std::vector<PhaseInputs> phases = std::vector<PhaseInputs>(2);

    // The phases that exist: 1..min(PhaseCount, capacity).
    int count() const;
    const PhaseInputs& phase(int p) const;
    // Grows the phases to hold 0..n, keeping their values (never shrinks).
    void reserve(int n);
};

// The running values of one pass.
struct PassState {
    double PhaseComDistance = 0;  // centre-of-mass distance of the phase just stepped, ft
    double TotalComDistance = 0, CumulativeLinear = 0;
    double TickDistanceEnd = 0, TickOffsetEnd = 0;                    // running maxima, ft
    double CurrentSpeed = 0, PhaseStartSpeed = 0, PhaseEndSpeed = 0;  // ft/s
    double PhaseTime = 0, TotalTime = 0;                              // s
    double FrontWheelShare = 0, RearWheelShare = 0;
    double PhaseSlipAngle = 0, TrackAngle = 0;  // degrees
    std::array<double, WheelCount> WheelSlip{}, WheelDrag{};
    double PhaseMu = 0, PhaseRr = 0, PhaseDrag = 0;
};

// sqrt(linear^2 + change of offset^2) of phase p (0 for phase 0).
double ComDistance(const MotionCase& c, int p);

// The drag factors of phase p (0..count()): wheel shares, slip angles, the track
// angle, each wheel's factor and the phase's effective drag; adds the phase's linear
// distance to CumulativeLinear and raises the running maxima. A wheel's factor is at
// least its share of the rolling resistance, in every pass alike.
void ComputePhaseDrag(const MotionCase& c, int p, PassState& s);

// The backward pass from the Final Speed over the phases count()..0. Returns the speed
// at the start of phase 1 and leaves CurrentSpeed and PhaseEndSpeed at it, the drag
// values at those of phase 0. The backward pass always adds speed.
double SolveInitialSpeed(const MotionCase& c, PassState& s, double g);

// The start of a forward pass before phase 1.
void StartForwardPass(PassState& s, double initialSpeed, double tickDistanceStart, double tickOffsetStart);

// The forward step of phase p (1..count()): distance, drag, end speed (0 when the
// vehicle stops within the phase).
void StepPhaseForward(const MotionCase& c, int p, PassState& s, double g);

// The duration of phase p after its forward step (phase 0 on its own: 0); adds it to
// TotalTime and makes the phase's end speed the next phase's start speed. A phase
// without deceleration takes its distance at its start speed; one that starts at
// rest has no time (0).
void ComputePhaseTime(const MotionCase& c, int p, PassState& s, double g);

// One row of the data screen: the values of phase p as the forward pass leaves them.
struct DataRow {
    int phase = 0;
    double linear = 0, rowDistanceTotal = 0, comDistance = 0, totalComDistance = 0, offset = 0;
    double time = 0, totalTime = 0, slip = 0;
    std::array<double, WheelCount> wheelSlip{}, wheelDrag{};
    double drag = 0, endSpeed = 0;
};

// The complete pass over all phases: backward, then forward from phase 0.
struct DataPass {
    double InitialSpeed = 0;
    double MaxDistance = 0, MaxOffset = 0, MaxHeight = 0;
    double TotalComDistance = 0;
    std::vector<double> PhaseComDistance;  // 0..count()
    std::vector<double> PhaseTimes;        // 0..count()
    std::vector<double> PhaseHeadings;     // 0..count(): track angle + final slip angle at the phase end
    std::vector<DataRow> rows;             // 0..count()
    PassState last;                        // the running values after the last phase
};
DataPass RunDataPass(const MotionCase& c, double g);

}  // namespace molvane::man
