#pragma once
// The plan-view geometry of one vehicle as plain values: its dimensions and crush
// profile (what a crush vehicle file describes), the frame that places it on a
// picture, and the outline's segments in the vehicle's own frame. Nothing here draws:
// the outline drawing, the CAD point records and the crush diagram all take their
// lines from these values, so a picture and its exported points cannot disagree.
//
// Vehicle frame: u along the vehicle's axis from the centre of gravity (positive
// forward), v across it (positive to the vehicle's right when the picture's y axis
// points down).

#include <optional>
#include <vector>

namespace molvane {

// The damaged surface named by a crush vehicle file: the position (1 to 5) of the
// last of its four surface flags and its description that reads exactly "True".
enum class DamagedSide : int { None = 0, Front = 1, Rear = 2, Right = 3, Left = 4, Description = 5 };

// Lengths in inches, as a crush vehicle file holds them.
struct VehicleDimensions {
    double wheelbase = 0;
    double cgToFrontAxle = 0;
    double cgToFront = 0;  // front bumper to centre of gravity
    double length = 0;
    double width = 0;
    double damageWidth = 0;
    double damageOffset = 0;
    double frontTrack = 0;
    double rearTrack = 0;
    double frontTireRadius = 0;
    double rearTireRadius = 0;
    double frontTireWidth = 0;
    double rearTireWidth = 0;
    bool operator==(const VehicleDimensions&) const = default;
};

// One vehicle as the outline draws it.
struct VehicleGeometry {
    VehicleDimensions dims;
    // c(1) to c(n) in inches, n as the outline uses them (a file read gives at least 2;
    // a blank depth within the first n stands as 0).
    std::vector<double> crushDepths;
    DamagedSide side = DamagedSide::None;
    bool operator==(const VehicleGeometry&) const = default;

    // The generic car drawn when a caller has no vehicle of its own: 186 in long,
    // 75 in wide, wheelbase 108 in, no crush depths.
    static VehicleGeometry BuiltIn();
};

// A vehicle's lengths in drawing units: inches / 12 × scale (scale = drawing units
// per foot). R is taken in inches before the conversion.
struct DrawingDimensions {
    double F = 0;           // CG to front end
    double R = 0;           // CG to rear end
    double W = 0;           // width
    double a = 0;           // CG to front axle
    double b = 0;           // CG to rear axle
    double Tf = 0, Tr = 0;  // tracks
    double rf = 0, rr = 0;  // tyre radii
    double wf = 0, wr = 0;  // tyre widths
    double D = 0;           // damage width
    double O = 0;           // damage offset
    std::vector<double> c;  // crush depths
    DamagedSide side = DamagedSide::None;
};
DrawingDimensions ToDrawingUnits(const VehicleGeometry& vehicle, double scale);

// A point in the vehicle frame and a point on the picture.
struct FramePoint {
    double u = 0, v = 0;
};
struct PlanPoint {
    double x = 0, y = 0;
    bool operator==(const PlanPoint&) const = default;
};

// Places the vehicle frame on the picture:
//   Q(u, v) = ZF · (X + u·S + v·C, Y − u·C + v·S)
// With y down, an angle of 0 points the front up and the angle grows clockwise.
struct VehicleFrame {
    double X = 0, Y = 0;
    double S = 0, C = 1;
    double ZF = 1;
    // angleDeg in degrees, converted by division by degPerRad; mirrored negates C
    // (the second vehicle of the stride animation).
    static VehicleFrame At(double x, double y, double angleDeg, double zoomFactor, double degPerRad,
                           bool mirrored = false);
    PlanPoint Q(double u, double v) const { return {ZF * (X + u * S + v * C), ZF * (Y - u * C + v * S)}; }
    PlanPoint Q(FramePoint p) const { return Q(p.u, p.v); }
};

// What a segment of the outline is; it decides the colour and the CAD label.
enum class OutlineRole {
    Body,          // index: 'F', 'R', 'L', 'B' (front end, rear end, side v < 0, side v > 0)
    Axle,          // index: 1 front, 2 rear
    Tyre,          // index: tyre line number 1 to 8 (front pair) and 9 to 16 (rear pair)
    CrushDepth,    // index: crush depth j; from the crushed point to the undamaged surface
    CrushEdge,     // undamaged edge of front or rear damage
    CrushSideLine  // undamaged side line of side damage
};

struct OutlineSegment {
    OutlineRole role = OutlineRole::Body;
    int index = 0;
    FramePoint from, to;
};

// Body (front, rear, side v < 0, side v > 0), front and rear axle, then the sixteen
// tyre lines, in drawing order.
std::vector<OutlineSegment> OutlineBodySegments(const DrawingDimensions& d);

// The crush profile in the vehicle frame. cadOrientation selects the digital
// momentum diagram's conventions: depths of front or rear damage laid out to the
// other side of the axis, and side-damage depth lines listed from the last to the
// first.
struct CrushProfileShape {
    std::vector<OutlineSegment> depthLines;  // in drawing order
    std::optional<OutlineSegment> edge;      // front, rear or no side
    std::optional<OutlineSegment> sideLine;  // right, left or description side
    std::vector<FramePoint> crushed;         // P(1) to P(n), in the order of j
};
CrushProfileShape CrushProfile(const DrawingDimensions& d, bool cadOrientation);

// One depth line of that profile for a measurement at `position` along the damage
// (0 at the first point, D at the last point of an equidistant full width) with
// `depth`: from the crushed point to the undamaged surface. CrushProfile places its
// equidistant points with it; the crush diagram also places measured positions and
// the zone boundaries inside a depth.
OutlineSegment CrushDepthLineAt(const DrawingDimensions& d, double position, double depth, int index,
                                bool cadOrientation);

}  // namespace molvane
