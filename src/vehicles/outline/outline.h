#pragma once
// DrawVehicleOutline: the one plan-view vehicle drawing every module uses — body,
// two axles, four tyres, a centre-of-gravity marker for some callers and, on request,
// the crush profile of the damaged side; with the digital momentum diagram's CAD
// export open it also writes every point as a labelled record.
//
// The caller names itself with a tag, which decides the angle, the zoom, the
// reference point, the colours, the marker, the built-in vehicle and the records:
//
//   tag        angle                         zoom factor  reference point           marker  built-in vehicle
//   "LM"       180 − heading + angleOffset   1            (x·zoom, y·zoom), written no      no
//   "DLM"      180 − heading + angleOffset   1            (x, y)                    no      no      (+ CAD records)
//   "ZSTRIDE"  heading                       zoom         front end given; moved    no      no
//                                                         back to the CG, written
//   "ROT"      heading                       zoom         always (320, 240), written yes    always (file ignored)
//   "AM"       heading                       zoom         (x, y)                    yes     when there is no vehicle
//   "SMAC"     heading                       zoom         (x, y)                    yes     no
//   other      heading                       1            (x, y)                    no      no
// Tags are compared exactly ("lm" is an other tag). With y down, angle 0 points the
// front up and angles grow clockwise. Vehicle number 2 with "ZSTRIDE" is mirrored.
//
// How to call it:
//   OutlineArgs a;
//   a.tag = "SMAC"; a.vehicleFile = "Vdisplay.si5";   // or a.vehicle = someGeometry
//   a.heading = 90; a.scale = 25; a.x = cx; a.y = cy; a.zoom = z; a.colour = shapeColour;
//   DrawVehicleOutline(a, picture);
// Afterwards the written-back fields (scale, x, y, verticalZoom, zoom, colour) hold
// what the drawing used. Animations erase a vehicle by drawing it again from the same
// inputs in the background colour: the same inputs always give the same lines.
//
// The geometry is computed first as values (PlanVehicleOutline); the picture and the
// CAD records are two passes over the same values.

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "core/colour.h"
#include "core/graph_scheme.h"
#include "vehicles/outline/cad_records.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {

class Surface;

namespace outline_tag {
inline const QString LM = QStringLiteral("LM");
inline const QString DLM = QStringLiteral("DLM");
inline const QString ZSTRIDE = QStringLiteral("ZSTRIDE");
inline const QString ROT = QStringLiteral("ROT");
inline const QString AM = QStringLiteral("AM");
inline const QString SMAC = QStringLiteral("SMAC");
}  // namespace outline_tag

// The arguments; fields marked "written" are changed by the call.
struct OutlineArgs {
    QString tag;  // the caller (outline_tag)
    // The vehicle: a value, or else a file in the crush vehicle file layout, or else
    // none ("" and no value). With no vehicle and no built-in one every length is 0.
    std::optional<VehicleGeometry> vehicle;
    QString vehicleFile;
    double heading = 0;       // degrees
    double angleOffset = 0;   // degrees; "LM" and "DLM" only
    bool drawDamage = false;  // draw the crush profile after the outline
    double scale = 1;         // drawing units per foot; written: 1 for "DLM" in the second CAD file
    double x = 0, y = 0;      // reference point; written by "ROT", "ZSTRIDE" and "LM"
    double verticalZoom = 1;  // written: receives the zoom after its correction
    double zoom = 1;          // written: a zoom below 1 becomes 1
    // Body colour; empty asks for no drawing at all (the written arguments are still
    // set as far as the vehicle). Written with "SMAC" by the vehicle number's colour.
    std::optional<Rgb> colour = Rgb{};
    int vehicleNumber = 1;  // 1 or 2 (0 from some callers)
};

// What the drawing reads of the program: the graph colours (entries 0 background,
// 1 foreground, 9), the standard colour table, degrees per radian and, during a CAD
// export, the file selection and point number.
struct OutlineEnvironment {
    GraphColours palette{};
    StandardColours standard{};
    double degPerRad = 57.29577951308232;
    bool cadExport = false;  // records are written (tag "DLM" only)
    bool secondFile = false;
    int pointIndex = 0;
    // From the program context and, when given, the export in progress.
    static OutlineEnvironment FromContext(const CadExport* cad);
};

// One mark on the picture, in the picture's own scale.
struct OutlineStroke {
    enum class Kind { Line, Circle };
    Kind kind = Kind::Line;
    PlanPoint from, to;  // Circle: from is the centre
    double radius = 0;
    Rgb colour{};
    bool operator==(const OutlineStroke&) const = default;
};

struct OutlinePlan {
    std::vector<OutlineStroke> strokes;  // in drawing order
    std::vector<PointRecord> records;    // for the selected CAD file, in order
};

// The whole drawing as values for a vehicle already resolved (see
// DrawVehicleOutline for which vehicle a tag draws). Applies every written argument
// to `args`. With no colour the plan is empty.
OutlinePlan PlanVehicleOutline(OutlineArgs& args, const VehicleGeometry& vehicle, const OutlineEnvironment& env);

enum class OutlineStatus {
    Drawn,
    NotDrawn,            // colour empty: nothing drawn, written arguments set
    VehicleFileMissing,  // the vehicle file could not be opened: nothing drawn
    VehicleFileShort,    // drawn, but the file lacked or garbled some of its values (they count as 0)
};

// Reads the vehicle, plans and draws onto `picture` (which may be null for records
// only) and appends the records to the selected file of `cad` when the tag is "DLM"
// and an export is given. Reads the graph colours from the program context. Never
// throws; a missing file is the caller's to report or ignore.
OutlineStatus DrawVehicleOutline(OutlineArgs& args, Surface* picture, CadExport* cad = nullptr);

// The plan's strokes onto a surface.
void DrawOutlinePlan(const OutlinePlan& plan, Surface& picture);

}  // namespace molvane
