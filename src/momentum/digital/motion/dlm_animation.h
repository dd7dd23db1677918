#pragma once
// The post-impact motion of the digital momentum diagram. A point travels from each
// vehicle's impact point along its departure vector over a fixed number of frames;
// whenever the travelled share of the vector reaches the share of the motion
// analysis's total distance at which one of its phases ends, that phase point is
// marked with two circles (the point on the vector and the path point moved sideways
// by the phase's lateral position), the vehicle symbol is drawn there, and the points
// go to the CAD files. The second CAD file also gets the path laid out with the motion
// analysis's own distances (in feet) along the departure direction, an arrowhead at
// the end of that line and a vehicle symbol at each path point. A vehicle whose motion
// file gives no speed stays at its impact point: its symbol is erased and drawn again
// every frame. Everything else stays on the picture, so the phase symbols form a trail.
//
// The frame count is fixed, so the picture and the CAD records at the end are the
// same on every machine and every run. MotionAnimation is the pure step: each frame
// draws onto one canvas and writes records into another (either may be absent), so a
// redraw writes every record at once into its CAD files while the picture plays the
// same frames later on the window's AnimationRunner. The run has its own state: no
// other window's animation control holds it, and a redraw asked for meanwhile ends it.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/colour.h"
#include "momentum/digital/motion/dlm_motion_file.h"
#include "momentum/digital/motion/dlm_symbols.h"

namespace molvane {
class AnimationRunner;
}  // namespace molvane

namespace molvane::dlm {

class DlmCanvas;

// Frames of one run: the point reaches the end of its vector in the last of them.
inline constexpr int MotionFrameCount = 100;
// Milliseconds between frames when played on a window (two seconds a run).
inline constexpr int MotionFrameInterval = 20;
// The animation's own CoordinateScale.
inline constexpr double MotionCoordinateScale = 25.0;

struct MotionVehicle {
    bool SpnLoaded = false;
    VehicleMotion motion;
    double approachAngle = 0;   // AngleA1 / AngleA2, degrees
    double departureAngle = 0;  // AngleA3 / AngleA4, degrees
    double speed = 0;           // SpeedV3 / SpeedV4, ft/s: the length of the departure vector
    // The impact point, stored units: horizontal (C1PointY / C2PointY) and vertical
    // (C1PointX / C2PointX).
    double Cx = 0, Cy = 0;
    SymbolVehicle symbol;
    Rgb colour{};  // the vehicle's colour (GraphPalette 10 / 9)
};

struct MotionAnimationInput {
    std::array<MotionVehicle, 2> vehicles;  // vehicle 1, vehicle 2
    double OriginX = 0, OriginY = 0;
    double ZoomFactor = 1;
    double DiagramScale = DefaultDiagramScale;
    int VehicleScaleDivisor = DefaultVehicleScaleDivisor;
    int VehicleStyle = 0;    // 0 "Cars" (darts), 1 "Arrows" (boxes, footprints)
    int lineWidth = 1;       // CfgOpt(50)
    Rgb background{};        // GraphPalette 0: erases
    Rgb circleColour{};      // GraphPalette 1: the phase marks
    Rgb secondFileColour{};  // GraphPalette 10: every second-file symbol
    int frameCount = MotionFrameCount;
};

// True when the animation has anything to do (a motion file loaded for a vehicle).
bool HasMotion(const MotionAnimationInput& in);

class MotionAnimation {
public:
    explicit MotionAnimation(MotionAnimationInput in);

    // Runs the next frame: draws onto `picture` and writes records into `records`
    // (either may be null). False once every frame has run.
    bool Step(DlmCanvas* picture, DlmCanvas* records);
    // Runs every frame that is left.
    void RunToEnd(DlmCanvas* picture, DlmCanvas* records);
    bool finished() const { return frame_ < 0; }
    // The frame number of the next frame: counts down from the frame count to 0.
    int frame() const { return frame_; }
    // The next phase point of a vehicle (1 or 2); 0 before the impact point is marked.
    int phaseIndex(int vehicle) const { return state_[std::size_t(vehicle == 2)].p; }
    const MotionAnimationInput& input() const { return in_; }

private:
    struct VehicleState {
        int p = 0;               // PhaseIndex
        double phaseFrame = 0;   // PhaseFrame
        double distanceSum = 0;  // PhaseDistanceSum
        double dH = 0, dV = 0;   // the per-frame step
        double nextLateral = 0;  // Ln
    };
    void phasePoint(int v, double H, double W, DlmCanvas* picture, DlmCanvas* records);
    void markPhasePoint(int v, double H, double W, DlmCanvas* picture, DlmCanvas* records);
    void drawPhaseSymbol(int v, DlmCanvas* picture, DlmCanvas* records);
    void impactSymbol(int v, DlmCanvas* picture, DlmCanvas* records);
    void symbol(int v, DlmCanvas* picture, DlmCanvas* records, bool secondFile, const PicturePoint& at, double heading,
                Rgb colour);
    void markCircle(DlmCanvas* picture, DlmCanvas* records, const PicturePoint& at, const QString& name);
    // The direction of the path segment that ends at point p; false (the angle kept)
    // where both its lateral change and its distance are 0.
    bool segmentAngle(const VehicleMotion& m, int p, double& angle) const;
    SymbolScale symbolScale() const;

    MotionAnimationInput in_;
    double N_ = MotionFrameCount;
    int frame_ = 0;
    std::array<VehicleState, 2> state_{};
    // The routine's working values, shared by both vehicles as they are handled.
    double segmentAngle_ = 0;
    int turnHere_ = 0, turnNext_ = 0;
    double secondFileHeading_ = 0;
    double PH_ = 0, PV_ = 0;
    double lateralOffset_ = 0;
    PicturePoint arrowTip_{};
    double drawAngle_ = 0, drawTurn_ = 0;
    int pointIndex_ = 0;
};

// Writes the records of a whole run into `records` (the redraw's canvas, files open)
// at once, without drawing.
void RecordMotionPaths(const MotionAnimationInput& in, DlmCanvas& records);

// The run on a window: the frames drawn one a tick on the window's AnimationRunner
// (which must outlive the run). Starting again, stopping, or the window closing ends a
// run that is still playing.
class MotionAnimationRun {
public:
    explicit MotionAnimationRun(AnimationRunner& runner);
    ~MotionAnimationRun();
    MotionAnimationRun(const MotionAnimationRun&) = delete;
    MotionAnimationRun& operator=(const MotionAnimationRun&) = delete;

    // Plays the animation onto `picture`, which must outlive the run. `current`, when
    // given, is asked before every frame: once it says the picture has been drawn anew
    // (a redraw came in between), the run ends.
    void Start(const MotionAnimationInput& in, DlmCanvas& picture, std::function<bool()> current = {});
    // Ends a run that is playing; what is drawn stays.
    void Stop();
    bool playing() const;
    const MotionAnimation* animation() const { return animation_.get(); }

private:
    AnimationRunner& runner_;
    std::unique_ptr<MotionAnimation> animation_;
    DlmCanvas* picture_ = nullptr;
    std::function<bool()> current_;
};

}  // namespace molvane::dlm
