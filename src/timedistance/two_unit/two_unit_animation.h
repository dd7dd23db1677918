#pragma once
// The animated approach of the two units, as pure code on any Surface: the set-up of a
// run (run length, totals, scales), the motion of both units at a motion time, and the
// two formats, "360" (a plan view around the conflict point, turned and tilted) and
// "Parallel" (a strip for each unit, 2D or 3D). The window drives a run frame by frame
// from its clock; tests and the benchmark drive it with any times they like.
//
// Every unit moves exactly as the tables tabulate it: the row motion of the tables
// (two_unit_tables.h) at the motion time, with the acceleration the solver used, and
// unit 2 first covering its perception-reaction time at its initial speed.

#include <QtCore/QString>
#include <array>
#include <functional>
#include <vector>

#include "core/graph_scheme.h"
#include "core/settings.h"
#include "timedistance/two_unit/two_unit_model.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::tdmv {

// What the animation set-up panel left (internal units; angles in the internal
// convention).
struct AnimationSetup {
    bool fromStart = false;              // "From Start" (motion time counts up) or "To Impact"
    bool is360 = true;                   // "360" or "Parallel"
    bool is2D = false;                   // "2D" or "3D" (Parallel)
    bool hiResTimer = true;              // "Timer (Hi)" or "Timer (Low)"
    double timeScale = 1;                // clock seconds per motion second (0 counts as 1)
    bool distanceTotal = false;          // the total is a distance ("Distance") or a time
    double totalTime = 0;                // s (0: the longer unit time)
    double totalDistance = 0;            // ft (0: the chosen unit's distance)
    int distanceUnit = 1;                // the unit the distance total refers to (below 1: the farther)
    double reactionTime = 0;             // s, unit 2's perception-reaction time
    double initialSeparation = 0;        // ft, added to unit 1's distance from the start
    double pauseSeparation = 0;          // ft
    bool pauseAtSeparation = false;      // "Activate"
    std::array<double, 2> angle{0, 90};  // unit 1, unit 2
    double axisRotation = 0;             // degrees
    double tiltDegrees = 0;              // the tilt entry
    double tiltCos = 1;                  // cosine of the tilt as the panel applied it
    double ringInterval = 0;             // ft, 0 no rings
    double obstructionDistance = 0;      // ft, 0 no obstruction or reference
    double obstructionBearing = 0;       // degrees
    int obstructionStyle = 0;            // 0 point, 1 block, 2 ring
    std::array<int, 2> shape{1, 1};      // 0 arrowhead, 1 rectangle, 2 circle, 3 point
    std::array<double, 2> scale{1, 1};
    std::array<double, 2> offsetX{}, offsetY{};  // engagement offsets, page units
    bool plotTrack = false, plotPointToPoint = false;
    bool rightHand = false;  // right-hand (SAE) coordinates
};

// The unit angle of the internal convention that an angle typed in the panel stands
// for: through HeadingToInternal with "To Impact", AngleSumConvention with "From Start".
double SetupAngle(double typed, bool fromStart, const Settings& st);
// `s` with the panel's inputs 17 to 28 as the run uses them (lengths in ft, the angles
// for the tracking `s.fromStart`): an empty input stands for 0, as the panel reads it,
// so an empty size is the scale 1 and an empty tilt none. The engagement offsets follow
// the scales and the points chosen (`engagement` of unit 1 and 2: 1 to 9, 0 none).
void ApplySetupInputs(AnimationSetup& s, const SetupInputs& in, const std::array<int, 2>& engagement,
                      const Settings& st);

using UnitProfiles = std::array<UnitMotionProfile, 2>;

// The motion of both units at motion time t (s): "From Start" counts t from the
// units' start, "To Impact" back from the impact. Unit 1 adds the initial separation
// from the start; unit 2 first covers its reaction time at its initial speed and then
// goes on from there.
std::array<UnitMotionSample, 2> ComputeUnitStates(const UnitProfiles& units, const AnimationSetup& s, double t);

// The run's length in motion seconds (the total plus the reaction time).
struct RunLength {
    double totalTime = 0;      // s
    double totalDistance = 0;  // ft
    double motionSeconds = 0;  // totalTime + reaction
    double clockSeconds = 0;   // motionSeconds x time scale
};
// A distance total runs for the time the reference unit needs to cover it from the
// start; 0 or a total it never covers runs for the longer unit time.
RunLength ComputeRunLength(const UnitProfiles& units, const AnimationSetup& s);

// A tick spacing brought between 10 and 100 grid units by powers of ten; a spacing that
// is not a finite number above 0 has no ticks (0).
double ScaleTickStep(double step);
// The radii (grid units) of the distance rings of the 360 view: every `interval` ft out
// to the plot radius 210, at most `MaxRings`.
inline constexpr int MaxRings = 210;
std::vector<double> RingRadii(double sceneScale, double interval);
// The caption of one compass label of the 360 view: the bearing at `base` degrees under
// the axis rotation, three digits.
QString CompassCaption(double base, double axisRotation, bool rightHand);

// Motion time of the frame whose clock reads `elapsed` seconds since the run began
// (pauses excluded), and the clock as "Timer (Low)" reads it (a coarse tick).
inline constexpr double LowTimerTick = 1.0 / 64;
double TimerReading(double elapsed, bool hiRes);

// The read-out texts the run writes each frame: the values of each panel's rows, the
// parallel panel's captions that change with the run and the compass letters 1 to 4.
inline constexpr int ReadoutRows = 23, ParallelCaptionCount = 9, CompassPoints = 4;
struct AnimationReadouts {
    std::array<QString, ReadoutRows> panel360;
    std::array<QString, ReadoutRows> panelParallel;
    std::array<QString, ParallelCaptionCount> parallelCaptions;  // an empty one leaves its caption
    std::array<QString, CompassPoints + 1> compass;              // index 1..4
};

// What the run draws on besides the surface: whether marks go to the persistent image
// (scene, tracks) or to the overlay that the next frame clears (the moving units).
struct AnimationCanvas {
    Surface& picture;
    std::function<void(bool persistent)> setPersistent;  // may be empty
    std::function<void()> clearOverlay;                  // may be empty
};

class TwoUnitAnimation {
public:
    TwoUnitAnimation(const UnitProfiles& units, const AnimationSetup& setup, const Settings& settings,
                     const GraphColours& palette, const std::array<Rgb, 17>& qb);

    // The scene and the panel texts; the run then waits for its first frame.
    void begin(AnimationCanvas& canvas);
    // One frame at `elapsed` clock seconds (pauses excluded). Returns false once the
    // run has passed its end (the closing frame is then drawn).
    bool frame(AnimationCanvas& canvas, double elapsed);
    // The closing frame at the exact end of the motion.
    void finish(AnimationCanvas& canvas);
    // The separation pause fired in the last frame (the runner pauses the run).
    bool pauseRequested() const { return pauseRequested_; }

    const RunLength& length() const { return length_; }
    double animTime() const { return animTime_; }
    const std::array<UnitMotionSample, 2>& states() const { return states_; }
    const AnimationReadouts& readouts() const { return readouts_; }
    bool finished() const { return finished_; }
    int trackCount() const { return trackCount_; }
    // The units' grid points of the last frame (before the 18-unit margin).
    std::array<double, 4> points() const { return {pos_[0], pos_[1], pos_[2], pos_[3]}; }

private:
    double motionTimeAt(double elapsed) const;
    void compute(double t);
    void place360();
    void placeParallel(bool folded);
    void drawUnit(Surface& pic, int u, double x, double y, Rgb colour);
    void drawUnits(AnimationCanvas& c, bool closing);
    void drawTrackPoints(Surface& pic);
    void pushTrackPoint(const std::array<double, 4>& points);
    void scene360(Surface& pic);
    void sceneParallel(Surface& pic);
    void speedTicks(Surface& pic);
    void writeReadouts();
    void writeStaticReadouts();

    UnitProfiles units_;
    AnimationSetup s_;
    Settings settings_;
    GraphColours palette_;
    std::array<Rgb, 17> qb_;
    RunLength length_;
    double xUnit_ = 1, yUnit_ = 1, tiltSin_ = 0, runTiltCos_ = 1;
    double pathScale_ = 1, feetPerGrid_ = 1, topSpeedFt_ = 1, topSpeedShown_ = 1;
    std::array<double, 2> projX_{}, projY_{};
    double animTime_ = 0;
    std::array<UnitMotionSample, 2> states_{};
    std::array<double, 4> pos_{}, prev_{};
    std::array<long, 2> mark_{};
    std::array<bool, 2> prevEnded_{};
    std::array<std::array<double, 4>, 5> track_{};
    int trackCount_ = 0;
    int separationSign_ = 1;
    bool separationPaused_ = false, pauseRequested_ = false, finished_ = false;
    bool drewAny_ = false;
    AnimationReadouts readouts_;
};

}  // namespace molvane::tdmv
