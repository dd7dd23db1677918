#pragma once
// The vehicle symbols of the diagram's post-impact motion: one vehicle at a point and
// heading, drawn as
//  - its crush outline (the shared vehicle outline routine) when it has a crush file,
//  - else, when it was imported and the "Arrows" style is on, its footprint from its
//    dimensions,
//  - else, with the "Arrows" style, a box on two levels with a circle at the
//    reference point and a chevron,
//  - else a dart (a notched arrowhead whose tip is the point).
// Only the crush outline writes CAD records (through the outline routine): to the
// screen file, or to the second file (in feet) while second-file mode is on.
//
// Directions are bearings: a point at distance r in direction phi lies at
// (x + r sin phi, y + r cos phi) on the picture (y up). Lengths of the box and the dart
// scale with CoordinateScale S (25 in the animation) and ZoomFactor k; the footprint
// takes the vehicle's inches at k x DiagramScale / VehicleScaleDivisor picture units.
//
// Also the five-point closed arrowhead of the second CAD file (arms of 5 units at 20
// degrees either side of a bearing, the notch 3.4 units along it) at the end of a
// departure path.

#include <optional>

#include "momentum/digital/dlm_canvas.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {
struct Rgb;
struct UnitShapeGeometry;
}  // namespace molvane

namespace molvane::dlm {

enum class SymbolKind { CrushOutline, Footprint, Box, Dart };

// What a symbol needs of its vehicle.
struct SymbolVehicle {
    int number = 1;                                        // CrsVehicle
    bool hasCrushFile = false;                             // CrsFile(v) not empty
    std::optional<VehicleGeometry> crush;                  // the crush file's vehicle, read once by the caller
    bool imported = false;                                 // VehicleImported(v)
    double FrontToCg = 0, CgToRear = 0, VehicleWidth = 0;  // in
};

// The scales a symbol is drawn with.
struct SymbolScale {
    double ZoomFactor = 1;        // k
    double CoordinateScale = 25;  // S
    double DiagramScale = DefaultDiagramScale;
    int VehicleScaleDivisor = DefaultVehicleScaleDivisor;
};

SymbolKind SymbolKindOf(const SymbolVehicle& v, int vehicleStyle);

// The heading a box or a dart is turned to: heading + 180, then one correction each
// way into 0..360 (200 gives 20, -200 gives 340, 400 gives 220).
double TurnedSymbolHeading(double heading);

// The lines and circles of a box or a dart (angleOffset added to the turned heading),
// or of a footprint (heading as given), in picture units. A crush outline has no
// shape of its own here: it comes from the outline routine.
UnitShapeGeometry SymbolShape(SymbolKind kind, const SymbolVehicle& v, const SymbolScale& scale, double angleOffset,
                              double heading, const PicturePoint& at);

// Where a symbol goes. `picture` draws (null: nothing drawn); `records` receives the
// outline's CAD records (null: none written). In second-file mode the symbol stands
// in the second file's units: its records go to the second file in feet and nothing of
// it is drawn on the picture (it would land, tiny, near the picture's corner).
struct SymbolTarget {
    DlmCanvas* picture = nullptr;
    DlmCanvas* records = nullptr;
    bool secondFile = false;  // OutlineSecondFile
    int pointIndex = 0;       // OutlinePointIndex, put into every outline record's name
};

// DrawVehicleSymbol: draws vehicle `v` at `at` with `heading` (the outline's heading
// is 90 - heading, its angle offset `angleOffset`, its scale k x 62.5 picture units
// a foot). A crush outline without its vehicle values draws nothing.
void DrawVehicleSymbol(const SymbolTarget& target, const SymbolVehicle& v, const SymbolScale& scale, int vehicleStyle,
                       double angleOffset, double heading, const PicturePoint& at, Rgb colour);

// The second file's closed arrowhead at `tip` for bearing `bearing`: the tip, the arm
// 5 units away at bearing + 20, the notch 3.4 units away at the bearing, the arm at
// bearing - 20, the tip again. A tip (100, 50) at bearing 90 gives (100, 50),
// (104.698, 48.290), (103.4, 50), (104.698, 51.710), (100, 50).
ArrowheadPoints SecondFileArrowhead(const PicturePoint& tip, double bearing);

}  // namespace molvane::dlm
