#pragma once
// One animation run as a sequence of frames: the set-up from the case, the frame
// step (clock, units, paths) held to real time at 1/100 s, the live commands taken
// at the frame boundary and the end of the run. Nothing here draws or waits; the
// window calls `frame` from its animation runner and draws the state it leaves.

#include <array>
#include <optional>
#include <utility>

#include "animation/stride/stride_motion.h"
#include "animation/stride/stride_paths.h"

namespace molvane::zs {

enum class LiveCommand { TimeIncrement, ZoomIn, ZoomOut, Up, Down, Left, Right, Outline, Damage, Page34 };

struct RunState {
    RunClock clock;
    std::array<UnitProgress, 3> units{};
    double prevSpeed1 = 0, prevSpeed2 = 0;
    std::array<double, 3> turnFactors{};
    Vehicle1Turn turn1;
    Vehicle2Turn turn2;
    ViewGeometry view;
    std::array<double, 5> distance{};  // along each vehicle's path, 1..4
    bool damageShown = false;
    double paceReference = 0;
    bool waitingForPace = false;
    bool finished = false;
    bool stopRequested = false;
    int framesDrawn = 0;
    double drawnTime = 0;  // run time of the last frame drawn
};

// Which radius inputs of the turn sets hold a value (the run reads them at its start).
struct RadiusInputs {
    bool set1 = false, set2 = false, set3 = false;
};
// The radius inputs of the case that hold a value (a typed 0 among them).
RadiusInputs RadiiGiven(const StrideCase& c);

class StrideRun {
public:
    // Sets the run up from the case: solves the units, gives vehicles 1 and 2 their
    // final speeds as constant speeds, computes the view. False (and nothing started)
    // without two to four vehicles.
    bool start(StrideCase& c, double gravity, RadiusInputs radii, double now);

    // One tick of the runner at monotonic time `now`: takes the pending command,
    // advances the clock and, when the frame is due, the vehicles. Returns false once
    // the run has ended. `drawn` says whether a new frame is to be drawn.
    bool frame(StrideCase& c, double now, bool* drawn = nullptr);

    // One pending command: a later one replaces it. Taken at the next frame boundary.
    void post(LiveCommand command) { pending_ = command; }
    void requestStop() { state_.stopRequested = true; }
    // "Time (I)": the step chosen next (1/100 -> 1/1000 -> 1/10000 -> 1/100).
    static std::int16_t NextTimeStepCode(std::int16_t code) { return std::int16_t(code >= 3 ? 1 : code + 1); }

    const RunState& state() const { return state_; }
    bool running() const { return started_ && !state_.finished; }
    // The zoom command asked for the system beep; reading it clears it.
    bool takeBeep() { return std::exchange(beep_, false); }

private:
    void dispatch(StrideCase& c, LiveCommand command);
    void finish(StrideCase& c);

    RunState state_;
    double gravity_ = 32.2;
    std::optional<LiveCommand> pending_;
    bool started_ = false;
    bool beep_ = false;
    bool setsSwapped_ = false;  // "S && R && S" runs with turn sets 1 and 2 exchanged
};

// The end of a run: phase values the run solved for blank inputs go back to their
// blank markers (a distance to 0, a speed to the blank marker).
void RestoreBlankPhaseValues(StrideCase& c);

}  // namespace molvane::zs
