#pragma once
// What the SMAC animation draws of one vehicle in one frame, on any Surface: the view
// rotation, the heading factors, the vehicle body with axles and wheels (the front
// wheels steered by the deck's steer table at the record's time), its damage
// profile, its motion vectors and tyre traces, and the read-outs of a record.
//
// A point (X, Y) in feet, turned into the view, lies at (50 S X + Ox, 50 S Y + Oy)
// picture units; the vehicle is drawn at the same 50/12 units per inch, so its wheels
// sit on their tyre traces and the bitmap scaling measures the length the positions
// use.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/colour.h"
#include "core/graph_scheme.h"
#include "smac/deck/smac_model.h"
#include "smac/results/damage_file.h"
#include "smac/results/pva_file.h"
#include "smac/results/slam_file.h"

namespace molvane {
struct Settings;
class Surface;
}  // namespace molvane

namespace molvane::smac {

// Picture units per foot at scale 1, and per inch.
inline constexpr double UnitsPerFoot = 50;
inline constexpr double UnitsPerInch = UnitsPerFoot / 12;

struct ViewRotation {
    double theta = 0;  // degrees
    double c = 1, s = 0;
    static ViewRotation Of(double thetaDegrees);
};
// Turns a point and a heading of the engine's axes into the view: x' = x s + y c,
// y' = y s - x c, heading' = heading + theta - 90 (not reduced).
void RotateToView(const ViewRotation& v, double& x, double& y, double& heading);

// 4 times a sine or cosine, floored to a multiple of 0.00001 twice (towards minus
// infinity), as the heading factors are: 0.707107 gives 2.8284, -0.707107 -2.82844.
double FlooredFactor4(double sineOrCosine);
struct HeadingFactors {
    double rad = 0, sin4 = 0, cos4 = 0;
};
// The factors of (heading + 90) degrees.
HeadingFactors HeadingSinCos(double headingDegrees);

// One vehicle's card data as the drawing needs it, lengths in the deck's length unit.
struct VehicleShape {
    double a = 0, b = 0, track = 0, rearAngle = 0, xf = 0, xr = 0, ys = 0;
    bool millimetres = false;
    // Optional card 24/24-1, in feet: dual spacing, tandem spacing and tyre radii.
    double dual = 0, tandem = 0, tireRadius = 0, frontRadius = 0, rearRadius = 0;
    bool dualTires = false, tandemAxles = false;
    // The steer table of card 10/11 (none while its switch is on: every wheel straight).
    std::vector<WheelEntry> steer;
    bool steerOff = false;
};
// Vehicle n (1 or 2) of a deck.
VehicleShape ShapeOf(const SmacCase& c, int vehicle);
// The steer angle of the RF (wheel 0) or LF (wheel 1) front wheel at time t, by the
// engine's table rule: linear between the row times, 0 before the first row, the last
// row after it.
double SteerAngleAt(const std::vector<WheelEntry>& table, double t, int wheel);

struct Corner {
    double x = 0, y = 0;
};
// Where a wheel's traces run, as offsets (picture units) from its path: one trace
// through the wheel, or for a rear wheel (wheel 2 or 3, from 0) of a vehicle with dual
// tyres or tandem axles four, half the dual spacing either side across the view
// heading and half the tandem spacing either way along it. Returns how many.
int TraceOffsets(const VehicleShape& v, std::size_t wheel, double viewHeading, double scale,
                 std::array<Corner, 4>& offsets);
// Where the vehicle's frame point (a forward, b to the right, in inches) is drawn for a
// vehicle at (X, Y) picture units with the given view heading, at scale f.
Corner VehiclePoint(double X, double Y, const HeadingFactors& h, double a, double b);
// The four body corners: front-right, front-left, rear-right, rear-left, at scale f.
std::array<Corner, 4> BodyCorners(const VehicleShape& v, double X, double Y, double heading, double f);

struct VehicleFrame {
    int vehicle = 1;
    double x = 0, y = 0;  // picture units of the reference point
    double heading = 0;   // view heading, degrees
    double t = 0;
    int phase = 0;  // 0 no damage profile; 1, 2 damage profile; 3 outline in the shape colour
};
struct AnimationColours {
    GraphColours palette{};
    StandardColours standard{};
    Rgb shape{};
};
// The scale reference: the right body side of the first vehicle drawn after it was
// cleared (both ends 0).
struct ScaleReference {
    std::array<Corner, 2> ends{};
    bool set() const { return ends[0].x != 0 || ends[0].y != 0; }
};
void DrawAnimatedVehicle(Surface& s, const VehicleShape& v, const VehicleFrame& f, double scale,
                         const AnimationColours& colours, const std::vector<DamageRow>& damage, double delpso,
                         ScaleReference* reference);

struct VectorChoice {
    bool acceleration = false, velocity = false;
};
// The acceleration vector (3 sqrt of the resultant of aX and aY, in vehicle axes) and the
// velocity vector with its dart, for one vehicle of a frame.
void DrawMotionVectors(Surface& s, const VehicleFrame& f, const PvaRow& row, double velocityAngle, double scale,
                       VectorChoice choice, const AnimationColours& colours, int lineWidth);

// The bitmap scaling: picture units per length unit of the background picture (two
// clicked points and their measured distance) over those of the drawing (the scale
// reference's length and the vehicle's length). Empty when a distance or the length is
// 0 or not finite: the scale is then left as it was.
std::optional<double> BitmapScale(Corner point1, Corner point2, double measured, const ScaleReference& reference,
                                  double vehicleLength);

// The read-outs of a record (Label29 0..10).
std::array<QString, 11> AnimationReadouts(const std::array<PvaRow, 2>& rows, const std::array<double, 2>& viewHeading,
                                          const std::array<double, 2>& velocityAngle, const Settings& settings);

}  // namespace molvane::smac
