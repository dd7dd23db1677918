#pragma once
// The path simulation: the combination standing in its steady turn about the rotation
// point. The geometry is a chain of pure stages (tractor, trailer 1, dolly 1, trailer 2,
// dolly 2, trailer 3), each from the radius and heading the unit ahead left; the
// drawing of "Graphics 1" (the plan view) and "Graphics 2" (the off-tracking diagram)
// puts them on a Surface. Lengths are in the shown length unit, angles in degrees.

#include <array>
#include <optional>

#include "core/colour.h"
#include "trucks/off_tracking/mot_model.h"

namespace molvane {
class Surface;
}

namespace molvane::mot {

// What the stages read: the formula fields, the steer geometry and the overhangs.
struct PathCase {
    MotFields f;
    SteerGeometry g;
    std::array<bool, 2> overhang{};
    bool construction = false;  // the construction circles (a click on the picture toggles them)
};
PathCase PathCaseOf(const MotCase& c, const MotResult& r);

// Tractor stage: the drive-axle radius and trailer 1 on the fifth wheel.
struct TractorStage {
    double driveAxleRadius = 0;   // rotation point to the drive-axle centre
    bool driveAxleShort = false;  // shorter than trailer 1's wheelbase (the user is told)
    // Trailer 1 (when there is one): its axle radius and heading; with a kingpin offset
    // the kingpin's radius K, the angle delta between the drive-axle and kingpin radii
    // and beta between the kingpin and axle radii.
    double axleRadius = 0, heading = 0;
    double kingpinRadius = 0, delta = 0, beta = 0;
};
// No value when a step has no value (trailer 1 longer than the radius it is carried at).
std::optional<TractorStage> SolveTractorStage(const MotFields& f, double SAO);

// A unit carried at radius R by its joint, L from joint to axle: its axle radius and the
// angle its radius turns from the joint's radius.
struct Carried {
    double radius = 0, angle = 0;
};
std::optional<Carried> CarriedUnit(double R, double L);
// An articulation point D straight behind an axle at radius r: its radius and the angle.
std::optional<Carried> ArticulationPoint(double r, double D);

// The whole chain.
struct PathGeometry {
    TractorStage tractor;
    std::array<double, 4> TLACL2RPT{};    // trailer k axle radius (1..3)
    std::array<double, 3> HitchRadius{};  // articulation point behind trailer k (1..2)
    std::array<double, 3> DCACL2RPT{};    // dolly k axle radius (1..2)
    // Each unit's heading from the tractor's centre line, degrees: trailers 1..3, dollies 1..2.
    std::array<double, 4> TrailerHeading{};
    std::array<double, 3> DollyHeading{};
    int units = 0;  // trailers placed in the turn
    // The graphics maximum off-tracking: the chosen steer wheel's path less the same
    // wheel position's path on the rearmost axle.
    double GraphicsMaxOT = 0;
};
std::optional<PathGeometry> SolvePath(const PathCase& pc);

// The scale fit: the largest scale on the 0.001 grid from 7.5 at which the depth down to
// the rotation point fits `fraction` of the picture height; no value when the depth does
// not grow with the scale.
std::optional<double> FitDrawScale(const PathCase& pc, double twipsPerUnit, double pictureHeight, double fraction);
// The fraction of the picture height the rotation point stands at (0.99, 0.7 or 0.6).
double DrawFraction(const PathCase& pc, bool at99);
// The depth of the drawing down to the rotation point at scale s, picture units.
double DrawDepth(const PathCase& pc, double scale, double twipsPerUnit);

struct PathPicture {
    double drawScale = 7.5;
    double twipsPerUnit = 1;
    int lineWidth = 1;
    std::array<Rgb, 19> palette{};
    Rgb darkRed{}, lightGreen{};
};
// Draws Graphics 1 (the plan view and the end stage's steer references); returns the
// deepest tyre corner drawn (MaxDrawnY, picture units).
double DrawPath(Surface& pic, const PathCase& pc, const PathGeometry& geo, const PathPicture& p);

// The radius from the rotation point to the tractor's drive-axle centre.
double DriveAxleRadius(const MotFields& f, double SAO);
// The concentric circles about the rotation point at every multiple of `step` (shown
// unit) up to the outer steer radius plus the track; nothing for a step of 0 or below.
void DrawRadiusCircles(Surface& pic, const PathCase& pc, double step, const PathPicture& p);
// The marks after a Graphics 1 run: the paths of the rearmost axle (while the picture's
// click toggle is on), the formula's off-tracking circle, the paths of the steer wheel
// and the rearmost wheel, and the ruler of the off-tracking from the chosen steer
// point. Returns the graphics maximum off-tracking the marks measure.
double DrawMarks(Surface& pic, const PathCase& pc, const PathGeometry& g, bool toggle, double MXOT,
                 const PathPicture& p);

// Graphics 2: the tick spacing for steer radius SR, in drawing units (2.5 to 25); no
// value for a steer radius of 0 or below.
std::optional<double> DiagramTickSpacing(double SR);
// Draws the diagram; false (nothing drawn) when the steer radius is 0 or below.
bool DrawDiagram(Surface& pic, double SR, double MXOT, const PathPicture& p);

}  // namespace molvane::mot
