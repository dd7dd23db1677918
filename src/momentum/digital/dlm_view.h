#pragma once
// The momentum diagram's view: where the diagram origin lies on the picture, the
// zoom level of the slider and the scale constants every drawing of the window uses.
//
// Frames:
//  - Picture units: the picture's own scale, x to the right and y upward from the
//    lower-left corner (the redraw scales the picture 0..W across, 0..H up; W and H in
//    twips).
//  - Stored diagram points: picture units at zoom 1 relative to the origin. As the
//    window's captions name them, a point's X is its vertical coordinate (upward) and
//    its Y its horizontal coordinate (rightward). A typed coordinate is stored times
//    DiagramScale (50).
//  - Second CAD file: ((h / 2.5 + OriginX) / (CoordinateScale / 2),
//    (v / 2.5 + OriginY) / (CoordinateScale / 2)) for a stored point (h, v).
//
// Fixed lengths (circle radius 45, ticks 30 and 60, the pan step 250, DiagramScale
// itself) are twips; `unitScale` (picture units per twip, 1 when the picture is
// scaled in twips) scales them all together.

#include <array>
#include <cstdint>

namespace molvane::dlm {

// A stored diagram point: X vertical (upward), Y horizontal (rightward).
struct DiagramPoint {
    double X = 0, Y = 0;
    bool operator==(const DiagramPoint&) const = default;
};

// A position on the picture (picture units, y up).
struct PicturePoint {
    double x = 0, y = 0;
    bool operator==(const PicturePoint&) const = default;
};

inline constexpr int MinZoomLevel = -15, MaxZoomLevel = 15;
inline constexpr double DefaultDiagramScale = 50;
inline constexpr double DefaultCoordinateScale = 50;
inline constexpr int DefaultVehicleScaleDivisor = 10;

// Fixed twip lengths of the drawing.
namespace twips {
inline constexpr double PointCircleRadius = 45;
inline constexpr double TickBack = 30;     // ticks reach 30 to the left of / below an axis
inline constexpr double TickForward = 60;  // and 60 to the right of / above it
inline constexpr double PanStep = 250;
}  // namespace twips

// `ZoomFactor` of a slider level: 1.0, 1.1 ... 2.0, 2.5, 3.0, 4.5, 7.0, 10.0 for
// |level| 0..15, the reciprocal for a negative level. Levels outside -15..15 are
// taken at the nearest end.
double ZoomFactorFor(int level);

struct DiagramView {
    double OriginX = 0, OriginY = 0;  // picture position of the diagram origin
    bool OriginXMoved = false, OriginYMoved = false;
    std::int16_t SliderValue = 0;                     // -15..15
    double DiagramScale = DefaultDiagramScale;        // picture units per typed unit, zoom 1
    double CoordinateScale = DefaultCoordinateScale;  // set by each drawing stage for itself
    int VehicleScaleDivisor = DefaultVehicleScaleDivisor;
    double unitScale = 1;  // picture units per twip

    double ZoomFactor() const { return ZoomFactorFor(SliderValue); }
    // `GridStep`: 10 typed units at any zoom (500 at zoom 1).
    double GridStep() const { return 10 * ZoomFactor() * DiagramScale; }
    // A fixed twip length in picture units.
    double Fixed(double twipLength) const { return twipLength * unitScale; }

    // The origin reset of every redraw: an axis the user has not moved goes to the
    // picture centre (W, H the picture's extent in picture units).
    void ResetOrigin(double width, double height);

    // Where a stored point is drawn: (Y x zoom + OriginX, X x zoom + OriginY).
    PicturePoint ToPicture(const DiagramPoint& p) const;
    // The stored point drawn at a picture position (the inverse of ToPicture).
    DiagramPoint FromPicture(const PicturePoint& p) const;
    // A stored point in the second CAD file's units, with the current CoordinateScale.
    PicturePoint ToSecondFile(const DiagramPoint& p) const;
    // Vehicle inches to picture units: in x zoom x DiagramScale / VehicleScaleDivisor
    // (5 per inch at zoom 1).
    double VehicleInches(double inches) const;
};

}  // namespace molvane::dlm
