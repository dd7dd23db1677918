#pragma once
// The animated momentum diagram of the linear momentum window: both units travel in
// 500 steps from their start points to the impact point, then in 500 steps along their
// departure directions. Each moving unit is erased and redrawn every step, its start,
// impact, post-impact start and rest are kept as ghosts, and dotted trails join the
// start of the phase to the current place. A unit with a motion-analysis path leaves a
// row of stamped vehicles, one per phase of its file, with a pause of one time frame
// per stamp.
//
// MomentumAnimation is the pure step (it draws one step onto any Surface and says how
// long to pause); MomentumAnimationRun drives it on the window's AnimationRunner, one
// step per tick at a fixed interval, the stamp pause timed on the runner's clock.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "momentum/linear/linear_momentum_graphics_layout.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {
class AnimationRunner;
}  // namespace molvane

namespace molvane::lm {

struct MomentumAnimationInput {
    GraphicsCase c;
    GraphicsSettings s;
    DiagramColours colours;
    double pictureWidth = 9600, pictureHeight = 7200;  // picture units
    double centreX = 280;                              // the impact point's page x (its y is 240)
    PerUnit<bool> pathFile{};                          // the unit has a motion-analysis file (an arrowhead at impact)
    // Per unit and phase (element 0 the start): advance, lateral offset at the end of
    // the phase, height, yaw at the end of the phase.
    PerUnit<std::vector<std::array<double, 4>>> paths;
    // The unit's scale vehicle: drawn as its outline instead of the symbol, at the
    // size of unit 1's size factor (one size for both vehicles).
    PerUnit<std::optional<VehicleGeometry>> outlines;
};

class MomentumAnimation {
public:
    static constexpr int Steps = 500;
    explicit MomentumAnimation(const MomentumAnimationInput& in);

    struct StepResult {
        bool finished = false;
        double pause = 0;  // seconds to wait before the next step (path stamps)
    };
    // Draws the next step; after the last one it reports finished.
    StepResult Step(Surface& picture);
    // A stop request: during the approach the post-impact phase follows at once;
    // during the post-impact phase the diagram ends.
    void RequestStop();

    bool finished() const { return phase_ >= 2; }
    int phase() const { return phase_; }  // 0 approach, 1 post-impact, 2 done
    int step() const { return t_; }       // Steps down to 0 within a phase
    int stamps() const { return stamps_; }
    const MomentumFit& fit() const { return fit_; }
    double g() const { return g_; }

private:
    struct Point {
        double x = 0, y = 0;
    };
    struct PathState {
        bool active = false;
        int phases = 0, j = 0;
        double done = 0, nextStamp = Steps;
    };
    void startPostImpact();
    void drawUnit(std::vector<DiagramStroke>& out, int unit, Point p, double heading, Rgb colour, bool arrowAtImpact);
    void drawOutline(std::vector<DiagramStroke>& out, int unit, Point p, double heading, double offset, Rgb colour);
    StepResult approachStep(std::vector<DiagramStroke>& out);
    StepResult postImpactStep(std::vector<DiagramStroke>& out);
    void record(Point p1, Point p2);
    void trails(std::vector<DiagramStroke>& out, int fromSlot, Point p1, Point p2);

    MomentumAnimationInput in_;
    MomentumFit fit_;
    double g_ = 1, tilt_ = 1;
    double h1_ = 0, h2_ = 0, d3_ = 0, d4_ = 0;
    Point o1_, o2_, u1_, u2_, u3_, u4_;
    int phase_ = 0, t_ = Steps, stamps_ = 0;
    std::array<Point, 5> slots1_{}, slots2_{};
    int slots_ = 0;
    Point prev1_, prev2_;
    PerUnit<PathState> path_{};
    bool stampPause_ = false;
};

// The diagram on the runner: one step per tick every 10 ms; a stamp pause waits on
// the runner's clock (a user pause does not eat it) and a stop request ends it.
class MomentumAnimationRun {
public:
    MomentumAnimationRun(AnimationRunner& runner, Surface& picture, const MomentumAnimationInput& in);
    ~MomentumAnimationRun();
    void start();
    // Stop: skips to the post-impact phase, or ends the diagram (state finished).
    void stop();
    const MomentumAnimation& animation() const { return *animation_; }

private:
    AnimationRunner& runner_;
    Surface& picture_;
    std::unique_ptr<MomentumAnimation> animation_;
    double pauseUntil_ = 0;
};

}  // namespace molvane::lm
