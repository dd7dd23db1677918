/*
 * Drives one run frame by frame: start solves the phases into the case and prepares the turn
 * states, and each frame call applies a pending command, advances the clock, waits for real time
 * if needed and then places the vehicles. The case is working storage during the run, so finish
 * has to undo the set exchange and blank the solved values again. Frames are refused before a
 * successful start and after the finish.
 */
#include "animation/stride/stride_run.h"

#include <cmath>
#include <utility>

#include "animation/stride/stride_model.h"
#include "core/case_file.h"
#include "core/clock.h"

namespace molvane::zs {

// The solver's results overwrite the case's phase fields; those whose input was blank are reset
// here, so that a solved number does not remain as if it had been typed.
void RestoreBlankPhaseValues(StrideCase& c) {
    for (int u = 1; u <= 2; ++u) {
        if (c.Unit[u].distance.blank()) c.PhaseDistance[u] = 0;
        if (c.Unit[u].initialSpeed.blank()) c.PhaseInitialSpeed[u] = BlankMarker;
        if (c.Unit[u].finalSpeed.blank()) c.PhaseFinalSpeed[u] = BlankMarker;
    }
}

RadiusInputs RadiiGiven(const StrideCase& c) {
    // A radius of 0 is none: the turn goes by its lateral factor.
    return {c.TurnRadius[1].nonZero(), c.TurnRadius[2].nonZero(), c.TurnRadius[3].nonZero()};
}

bool StrideRun::start(StrideCase& c, double gravity, RadiusInputs radii, double now) {
    // A refused start leaves both the case and the previous run state as they were.
    if (!RunCanStart(c)) return false;
    state_ = RunState{};
    pending_.reset();
    beep_ = false;
    gravity_ = gravity;
    state_.view = ComputeViewScale(c);
    const UnitPhases phases = SolveUnitPhases(c, gravity);
    for (int u = 1; u <= 2; ++u) {
        const UnitPhase& p = phases.unit[u];
        c.PhaseDistance[u] = p.distance;
        c.PhaseTime[u] = p.time;
        c.PhaseInitialSpeed[u] = p.initialSpeed;
        c.PhaseFinalSpeed[u] = p.finalSpeed;
        c.VehicleSpeed[u] = c.PhaseFinalSpeed[u];
        state_.units[u].speed = c.PhaseInitialSpeed[u];
    }
    state_.clock.step = StepOfCode(c.TimeStepCode);
    state_.paceReference = now;
    c.DamageOn = false;
    if (radii.set3) c.TurnRadius[3] = std::abs(c.TurnRadius[3].or0());
    // With the flag cleared, PlaceVehicle2 keeps vehicle 2 on its straight approach line for the
    // whole run.
    if (!Vehicle2AlongVehicle1(c) || !radii.set3) c.Vehicle2Swerve = false;
    // "S && R && S" runs with its sets exchanged; the end of the run puts the typed
    // sets back, so every run starts from what was typed.
    setsSwapped_ = c.TurnType1 > TurnSwerveReturn;
    // The exchange comes before StartVehicle1Turn, which reads its radius from the case.
    if (setsSwapped_) SwapTurnSets(c);
    state_.turn1 = StartVehicle1Turn(c, radii.set1, radii.set2);
    state_.turn2 = StartVehicle2Turn(c);
    state_.prevSpeed1 = c.PhaseInitialSpeed[1];
    started_ = true;
    return true;
}

void StrideRun::dispatch(StrideCase& c, LiveCommand command) {
    switch (command) {
        case LiveCommand::TimeIncrement:
            // The window has already moved `TimeStepCode` on.
            switch (c.TimeStepCode) {
                case 1:
                    // Only a request is recorded here and the finer step stays in force; choosing
                    // code 2 withdraws the request.
                    state_.clock.coarseStepPending = true;
                    break;
                case 2:
                    state_.clock.coarseStepPending = false;
                    state_.clock.step = TimeStep::Thousandth;
                    break;
                default:
                    state_.clock.step = TimeStep::TenThousandth;
                    break;
            }
            return;
        case LiveCommand::ZoomIn: {
            bool beep = false;
            c.ZoomDistance = ZoomIn(c.ZoomDistance.or0(), &beep);
            // Combined with the earlier value so that a later zoom without a beep does not erase
            // one already raised.
            beep_ = beep_ || beep;
            break;
        }
        case LiveCommand::ZoomOut:
            c.ZoomDistance = ZoomOut(c.ZoomDistance.or0());
            break;
        case LiveCommand::Up:
            c.VerticalOffset = c.VerticalOffset.or0() + 10;
            break;
        case LiveCommand::Down:
            c.VerticalOffset = c.VerticalOffset.or0() - 10;
            break;
        case LiveCommand::Left:
            c.HorizontalOffset = c.HorizontalOffset.or0() - 10;
            break;
        case LiveCommand::Right:
            c.HorizontalOffset = c.HorizontalOffset.or0() + 10;
            break;
        case LiveCommand::Outline:
        case LiveCommand::Damage:
        case LiveCommand::Page34:
            return;  // the flags the buttons flipped show from the next frame
    }
    state_.view = ComputeViewScale(c);
}

void StrideRun::finish(StrideCase& c) {
    state_.finished = true;
    state_.stopRequested = true;
    // Clearing the flag while reading it keeps a second call from exchanging the sets again.
    if (std::exchange(setsSwapped_, false)) SwapTurnSets(c);
    RestoreBlankPhaseValues(c);
}

// Returns true while the run goes on, including calls that merely wait; drawn tells whether a new
// moment was computed.
bool StrideRun::frame(StrideCase& c, double now, bool* drawn) {
    if (drawn) *drawn = false;
    if (!started_ || state_.finished) return false;
    RunState& s = state_;

    // A waiting frame has already advanced the clock, so repeated calls must skip this block or
    // time would run on without being drawn.
    if (!s.waitingForPace) {
        // Frame boundary: the one pending command, then the end tests.
        if (pending_) dispatch(c, *std::exchange(pending_, std::nullopt));
        if (s.stopRequested || (s.units[1].done && s.units[2].done)) {
            finish(c);
            return false;
        }
        const ClockTick tick = AdvanceClock(s.clock, c.TotalTime.or0(), c.AutoTime);
        if (tick.nearEnd) s.damageShown = true;
        if (tick.finished) {
            finish(c);
            return false;
        }
    }
    // Frames of 1/100 s follow real time; a late frame does not make later ones hurry.
    if (s.clock.step == TimeStep::Hundredth && now - s.paceReference < s.clock.elapsed - 1e-9) {
        // With elapsed 0.05 and a reference of 100, a call at 100.03 waits and one at 100.05 goes
        // on; the small tolerance absorbs rounding.
        s.waitingForPace = true;
        return true;
    }
    s.waitingForPace = false;
    // Moving the reference absorbs any delay: if the 0.05 frame comes at 100.08, the reference
    // becomes 100.03 and the 0.06 frame is due at 100.09.
    s.paceReference = now - s.clock.elapsed;

    const double t = s.clock.elapsed;
    const double step = StepSeconds(s.clock.step);
    // Taken before AdvanceVehicles updates the units, because the turn code averages the old and
    // new speeds to get the distance covered in this step.
    if (s.units[1].speed > 0) s.prevSpeed1 = s.units[1].speed;
    AdvanceVehicles(c, t, gravity_, s.units);
    s.turnFactors = WorkingTurnFactors(c);
    PlaceVehicle1(c, s.turnFactors, FrameMotion{t, step, s.prevSpeed1, s.units[1].speed, s.units[1].distance}, gravity_,
                  s.turn1);
    // The unit keeps its straight-line distance, while this one is what the turn made of it.
    s.distance[1] = s.turn1.distance;
    if (s.units[2].speed > 0) s.prevSpeed2 = s.units[2].speed;
    PlaceVehicle2(c, FrameMotion{t, step, s.prevSpeed2, s.units[2].speed, s.units[2].distance}, s.turn2);
    s.distance[2] = s.turn2.distance;
    for (int v = 3; v <= 4; ++v) s.distance[v] = v <= c.VehicleCount ? ConstantSpeedDistance(c, v, t) : 0;
    ++s.framesDrawn;
    s.drawnTime = t;
    if (drawn) *drawn = true;
    return true;
}

}  // namespace molvane::zs
