#pragma once
// The crush diagram as values: the pure layout step of every view. It takes the two
// vehicles as the window keeps them with what the last CRASH3 run gave them, the
// picture's size and the zoom, and gives the heading, the scales, every mark of the
// view in picture twips and, for a vehicle shown alone, the point records of its
// vehicle point file. The drawing step (crush_diagram.h) puts the marks on any
// Surface, so the picture and the records come from the same values.
//
// Views: 1 vehicle 1 alone, 2 vehicle 2 alone (front to the right, records written),
// 3 both side by side (front up), 4 the impact view (both placed so that their force
// lines meet), 5 the COLM page (colm_page.h). Picture coordinates are twips, y down;
// a direction of d degrees on the picture is the step (sin d, cos d).
//
// The impact geometry measured on the side-by-side view lives in DiagramMemory only
// and places the impact view; the CRASH3 results are never changed by a drawing.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/settings.h"
#include "momentum/crush/colm_page.h"
#include "momentum/crush/crush_model.h"
#include "momentum/crush/diagram_stroke.h"
#include "momentum/crush/vehicle_point_file.h"

namespace molvane::crush {

// What the diagram reads of one vehicle: its data as the window keeps them and what
// the last CRASH3 run gave it (empty where the run formed nothing).
struct DiagramVehicle {
    CrushVehicleData data;
    int crushPointCount = 0;
    std::optional<double> codX, codY;  // centroid of damage of the run
    double damageArea = 0;
    std::optional<double> momentArm;  // signed, inches
    std::optional<double> peakForce;  // lbf
    int spinSign = -1;
};

// The diagram fields that stay in the window from one drawing to the next.
struct DiagramMemory {
    double centreY = 0;                       // kept by the side-by-side view from an earlier view
    PerVehicle<double> viewInterceptAngle{};  // the intercept angles views 1 and 2 drew
    // Measured on the side-by-side view; used only to place the impact view.
    PerVehicle<std::optional<double>> measuredMomentArm{};
    PerVehicle<double> codToFootDistance{};
    PerVehicle<std::optional<double>> measuredPeakForce{};
};

struct DiagramInput {
    int view = 1;                            // 0 and anything above 5 draw view 1
    double scaleWidth = 0, scaleHeight = 0;  // the picture, twips
    double zoomFactor = 1;
    double colmTop = 0;  // the COLM page's vectors start below this (its texts), twips
    PerVehicle<DiagramVehicle> vehicles;
    int centroidMethod = 20;             // 20, 12 or 6
    std::array<double, 3> colmAngles{};  // A2, A3, A4
    double longitudinalDeltaV1 = 0;      // ft/s, for the COLM page
    QString restitutionText;             // for the COLM page
    DiagramColours colours;
    Settings settings;
    double degPerRad = 57.29577951308232;
};

// What follows the drawing.
enum class DiagramFlow {
    Drawn,             // the view is on the picture
    SkipVehicleViews,  // the vehicle is empty: go on to the COLM page or the inputs
    LastVehicleView,   // a vehicle has no crush points: the inputs follow this view
};

struct DiagramLayout {
    int view = 1;
    DiagramFlow flow = DiagramFlow::Drawn;
    bool colmPageEnabled = false;                             // the three COLM angles are all given
    double vectorScale = 0, baseScale = 0, diagramScale = 0;  // picture units per inch
    QString heading, note;
    std::vector<DiagramStroke> strokes;
    int recordVehicle = 0;  // 1 or 2: the records of "Vehicle<n>.asc"; 0 none
    std::vector<PointRecord> records;
    int impactPasses = 0;  // placements tried by the impact view
    ColmPage colm;         // view 5
};

// The impact view accepts its placement after this many passes.
inline constexpr int ImpactViewMaxPasses = 8;

// The layout of one view; memory is read and updated as the window's diagram fields.
DiagramLayout LayoutCrushDiagram(const DiagramInput& in, DiagramMemory& memory);

// How much larger than at zoom 1 a vehicle view (1 to 4) laid out at zoom 1 may be
// drawn so that every mark, scaled about its vehicle's centre, stays inside the room
// x 0..`width`, y `top`..`bottom` of the picture (twips; the heading above and the
// adjustment controls below keep theirs). Below 1 when it already runs over; 1 for a
// layout without marks or another view.
double FittingZoom(const DiagramLayout& layout, double width, double height, double top, double bottom);

// The texts of the heading above the diagram (method, equidistance, linearity and
// centroid per vehicle) and the note under it.
struct DiagramHeading {
    QString heading, note;
};
DiagramHeading CrushDiagramHeading(int view, int centroidMethod, const PerVehicle<DiagramVehicle>& vehicles);

}  // namespace molvane::crush
