#pragma once
// The rotation factor animation, drawn on any Surface apart from the computation: the
// static picture (axes, the outer ring, the direction of travel, the initial and
// final headings) and one frame per step of a solved run (the vehicle at the step's
// heading, the radial line, the rings moving inward with each complete rotation and
// the progress arcs). The window's AnimationRunner calls drawFrame as its clock runs.
//
// Layout: a 640 x 480 field, origin top left, y down, centre (320, 240), drawn at s
// picture units per layout unit. A heading H (0 along the travel, growing
// counter-clockwise) is drawn at the compass angle 450 - H.

#include "core/graph_scheme.h"
#include "momentum/rotation/rot_model.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::rot {

struct RotColours {
    GraphColours palette{};  // 0 background, 8, 9, 10 as the graph scheme fills them
    StandardColours standard{};
};

class RotationAnimation {
public:
    // `run` must be solved and outlive the animation; `scale` is s.
    RotationAnimation(const RotResult& run, double scale, const RotColours& colours, int lineWidth);

    // The picture's scale: the smaller of width / 640 and height / 480.
    static double ScaleFor(double width, double height);

    void drawStatic(Surface& picture) const;
    // Draws the frame of the next step; false when every step was drawn.
    bool drawFrame(Surface& picture);

    int framesDrawn() const { return frame_; }
    int rotationsDone() const { return rotationsDone_; }
    int frameCount() const { return int(run_.steps.size()); }
    // The step last drawn (nullptr before the first).
    const RotStep* current() const { return frame_ > 0 ? &run_.steps[size_t(frame_ - 1)] : nullptr; }
    // Total / steps after the step last drawn.
    double runningAverage() const;

private:
    struct Pt {
        double x = 0, y = 0;
    };
    Pt at(double radius, double compass) const;
    void line(Surface& p, Pt a, Pt b, Rgb colour) const;
    void pointer(Surface& p, double compass, Pt base) const;
    void vehicle(Surface& p, double compass, Rgb colour) const;
    double ring(int offset) const;  // 146 + 15 (Rotations - done - offset)

    const RotResult& run_;
    double s_ = 1;
    RotColours c_;
    int lineWidth_ = 1;
    int frame_ = 0;
    int rotationsDone_ = 0;
    Pt radialFrom_, radialTo_;
    double previousCompass_ = 0;
};

}  // namespace molvane::rot
