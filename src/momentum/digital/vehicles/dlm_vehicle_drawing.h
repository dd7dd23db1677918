#pragma once
// The crush-file vehicles drawn over the momentum diagram: each vehicle with its
// centre of gravity on its impact point, turned to its heading, with body, marks,
// axles and tires, the crush profile of its damaged face (and the two zone profiles),
// the centroid of damage with the line of force through it, the moment arm found by
// casting rays against the colours of the picture, the rotation arc, the force arrow
// at the centre of gravity and the impulse arrow from the centroid; every feature also
// goes to the two CAD files through the diagram's canvas.
//
// Frames: picture units with y up (dlm_view.h); a vehicle point (x forward, y across,
// inches from the centre of gravity) is drawn at (X0 + x ScaledSin + y ScaledCos,
// Y0 + y ScaledSin - x ScaledCos) and written to the second CAD file in feet about the
// vehicle's impact point there. Directions inside the drawing are bearings: degrees
// clockwise from straight up, the point at distance d in bearing b lying d sin b to the
// right and d cos b above.

#include <optional>

#include "core/graph_scheme.h"
#include "momentum/digital/dlm_model.h"

namespace molvane::dlm {

struct DiagramVehicle;

class DlmCanvas;

// ---- Placement ---------------------------------------------------------------------------

// `DrawHeading`: heading + 90 rounded to whole degrees, halves to the even neighbour.
double DrawHeadingFor(double heading);

// Where one vehicle stands: its centre of gravity (X0, Y0) on the picture, S picture
// units per inch (5.125 x ZoomFactor), the sine and cosine of the drawing heading cut
// to five decimals (and their products with S, cut again), and its impact point in
// the second CAD file.
struct VehiclePlacement {
    double X0 = 0, Y0 = 0;
    double S = 0;
    double h = 0;  // DrawHeading
    double HeadingSin = 0, HeadingCos = 0, ScaledSin = 0, ScaledCos = 0;
    double CadImpactH = 0, CadImpactV = 0;

    static VehiclePlacement At(double heading, double x0, double y0, double zoomFactor, double cadImpactH,
                               double cadImpactV);
    // A vehicle point on the picture.
    PicturePoint Picture(double x, double y) const;
    // The same offset without the centre of gravity (a direction turned and scaled).
    PicturePoint Offset(double x, double y) const;
    // A vehicle point in the second CAD file (feet).
    PicturePoint Second(double x, double y) const;
};

// The point `distance` from `from` in `bearing` degrees.
PicturePoint AlongBearing(const PicturePoint& from, double distance, double bearing);

// `ReachLength`: FrontToCg, or CgToRear when that is greater. `ForceLineLength`:
// front and rear damage cos p x reach + (W / 4 + |D|) x sin p, sides sin p x reach +
// cos p x W / 2, at least 100 (inches).
double ReachLengthOf(double frontToCg, double cgToRear);
double ForceLineLengthOf(int damageSide, double pdof, double reach, double overallWidth, double damageOffset);

// The rotation arc's start and end angles (degrees from +x, counter-clockwise) for a
// moment-arm ray in bearing a: start 90 - a brought into 0..360, end start + 225
// (less 360 above 360).
struct ArcAngles {
    double start = 0, end = 0;
};
ArcAngles RotationArcAngles(double rayBearing);

// ---- Drawing -----------------------------------------------------------------------------

// The colours and line width the drawing uses (program-wide settings, passed in).
struct VehicleDrawStyle {
    GraphColours palette{};       // GraphPalette of the picture's background
    StandardColours standard{};   // QbColorTable
    int lineWidth = 1;            // CfgOpt(50)
    bool blueBackground = false;  // CfgOpt(27) set
};
// The style of the settings: CfgOpt(50) as the line width (at least 1), CfgOpt(27).
VehicleDrawStyle VehicleDrawStyleOf(const Settings& settings, const StandardColours& standard,
                                    const GraphColours& palette);

// What the closing stage sets before each vehicle is drawn.
struct VehicleDrawRequest {
    int CurrentVehicle = 1;                     // 1 or 2
    double VehicleDrawAngle = 0;                // its heading (AngleA1 or AngleA2)
    double VehicleDrawX = 0, VehicleDrawY = 0;  // picture position of its impact point
    double CadImpactH = 0, CadImpactV = 0;      // its impact point in the second CAD file
    double Pdof = 0;                            // PdofA1 or PdofA2 of the results
    double MomentumChange = 0;                  // MomentumChange1 or 2, lb ft/s
    bool CentroidTicked = false;                // "Centroid" (Check6)
    bool CentroidOfDamageTicked = false;        // "Centroid of damage" (CheckCoD)
};

// The request of the closing stage for vehicle k: its heading, its impact point on the
// picture and in the second file, and its PDOF and momentum change.
VehicleDrawRequest VehicleRequestFor(const DigitalMomentumData& d, int k, const VelocityChanges& change,
                                     const PicturePoint& cadImpact);

// Each moment-arm search without a hit draws the vehicle again with the force line one
// pixel wider, as long as it stays below this width.
inline constexpr int MaxForceLineWidth = 6;

struct VehicleDrawOutcome {
    bool drawn = false;       // false: the vehicle was skipped (no usable data)
    bool crushDrawn = false;  // the crush, centroid and arrows were drawn
    // Vehicle 2 was moved so that its centroid of damage lies on vehicle 1's: the
    // window unticks "Centroid" and asks for a new redraw (queued after this one).
    bool centred = false;
    int restarts = 0;  // times the vehicle was drawn again with a wider force line
    bool momentArmFound = false;
    double momentArm = 0;   // picture units along the ray (0 without a hit)
    PicturePoint centroid;  // the centroid of damage on the picture
};

// Draws vehicle request.CurrentVehicle from its crush data onto the canvas and writes
// its records (when the canvas's CAD files are open). Reads the window's view,
// FrontToCg and CgToRear; writes CentreOffsetX/Y of the vehicle and, when vehicle 2 is
// centred, CentreRefX/Y and the points C2, V2 and V4. The vehicle's centroid of damage
// (with "Centroid of damage" ticked) and its damage side factors are brought up to
// date in `vehicle`.
//
// A vehicle is skipped (nothing drawn or written) when its number is not 1 or 2, a
// placement value is not finite, or its body has no length or no width. The crush
// part is drawn only with at least one crush point and a known damaged side; a
// profile needs two points (with one, only the face line, the centroid and the arrows
// are drawn). Unmeasured depths are drawn at depth 0, as the centroid counts them.
VehicleDrawOutcome DrawDiagramVehicles(DlmCanvas& canvas, DigitalMomentumData& d, DiagramVehicle& vehicle,
                                       const VehicleDrawRequest& request, const VehicleDrawStyle& style);

}  // namespace molvane::dlm
