#pragma once
// The one truck sketch painter: the pieces the heavy-truck pictures are drawn from
// (cab, wheels, axle groups 50 in apart, steer arch, CG markers), on any Surface. The
// load-check side views and the weight-and-balance diagram place them with a
// SketchFrame: an origin in twips and a scale in twips per drawing unit (an inch of
// the vehicle, or a unit of the diagram's 640 x 480 canvas).
//
// Loops that the drawing steps "one picture unit" at a time (the hood band, the roof
// wedge, the rims of the wheels) step one screen pixel, so their cost follows the
// pixels drawn and not the twips.

#include "core/colour.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}

namespace molvane::trucks {

struct SketchFrame {
    double ox = 0, oy = 0;  // the origin, twips
    double s = 1;           // twips per drawing unit
    double x(double u) const { return ox + u * s; }
    double y(double v) const { return oy + v * s; }
};

// Twips per sheet unit that fit a sheet of sheetWidth x sheetHeight units into a
// picture and keep its proportions: by the width, or by the height where the width
// would make it too tall (compared in single precision, as the pictures always have).
double SheetScale(double widthTwips, double heightTwips, double sheetWidth, double sheetHeight);

// Fixed colours of the sketches.
inline constexpr Rgb Black{0, 0, 0}, BrightWhite{255, 255, 255}, LightGrey{192, 192, 192}, DarkRed{192, 0, 0},
    LightRed{255, 0, 0}, LightYellow{255, 255, 0}, LightCyan{0, 255, 255}, LightMagenta{255, 0, 255},
    LightGreen{0, 255, 0};
// The colour of the dark edge of raised controls (frame rails under a body).
inline constexpr Rgb ControlShadow{160, 160, 160};

// Boxes and lines in drawing units from the frame's origin.
void SketchFilledBox(Surface& p, const SketchFrame& f, double x1, double y1, double x2, double y2, Rgb colour);
void SketchOutlineBox(Surface& p, const SketchFrame& f, double x1, double y1, double x2, double y2, Rgb colour);
void SketchLine(Surface& p, const SketchFrame& f, double x1, double y1, double x2, double y2, Rgb colour);

// A wheel: a black tyre, a white rim of circles from hubOuter down to hubInner and a
// red centre within redRadius (all in drawing units), filled black.
struct WheelStyle {
    double tyreRadius = 0;
    double hubOuter = 11, hubInner = 3, redRadius = 2;
};
void DrawSketchWheel(Surface& p, const SketchFrame& f, double x, double y, const WheelStyle& w, Rgb red);
// Wheels of an axle group of 1 to 5 axles, 50 units apart and centred on `centre`
// (any other count draws nothing), in the classic order of the group.
void DrawAxleGroup(Surface& p, const SketchFrame& f, double centre, int count, double y, const WheelStyle& w, Rgb red);
// The black disc a steered wheel turns in (the arch of the fender).
void DrawSteerArch(Surface& p, const SketchFrame& f, double x, double y, double radius);
// A CG marker: a circle of 3 units with a cross of 6 units, at (x, y) in twips.
void DrawSketchCgMarker(Surface& p, double x, double y, double s, Rgb colour);

// The load-check cab: the tractor's (with its roof wedge and roof line) or the
// straight truck's, drawn from its picture origin (x 19 to 146, y 309 to 391 inches).
void DrawCabSketch(Surface& p, const SketchFrame& f, bool tractor, const GraphColours& palette);

// The hood band: arcs of radius r0 to r1 (drawing units) about (cx, cy), from a0 to
// a1 degrees, one a pixel of radius.
void DrawHoodBand(Surface& p, const SketchFrame& f, double cx, double cy, double r0, double r1, double a0, double a1,
                  Rgb colour);

}  // namespace molvane::trucks
