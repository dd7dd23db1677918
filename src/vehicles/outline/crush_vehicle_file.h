#pragma once
// What the outline drawing needs of a crush vehicle file (".crs"; "Vdisplay.si5" and
// "AMO.crs" share the layout). The layout belongs to the crush analysis; this reader
// takes only its first 45 values, in file order:
//   1 format marker, 2-3 stiffness A and B (not used), 4-23 crush depths C1 to C20
//   (inches, -99.9999 blank), 24-27 surface flags Front, Rear, Right, Left ("True" or
//   "False"), 28 description, 29-32 category, weight, PDOF, yaw radius (not used),
//   33-45 wheelbase, CG to front axle, CG to front, length, width, damage width,
//   damage offset, front and rear track, front and rear tyre radius, front and rear
//   tyre width (inches).
// Nothing after the 45th value is read by the outline; the crush analysis reads and
// writes all 220 values (CrushVehicleData below). Line 28, the description, is read
// as the whole line, so a description with a comma keeps every later value in step
// (files written before read the same).

#include <QtCore/QString>
#include <array>

#include "vehicles/outline/crush_profile.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {

class CaseReader;
class CaseWriter;
struct SaveResult;

// The values a crush vehicle file holds for the outline, from a reader at the file's
// start. Reading is tolerant: a value that is not a number, or one missing at the end
// of the file, keeps its zero and the rest is still read in step; `complete` (when
// given) tells whether all 45 values were there.
//
// Crush depths: a depth of -99 or more is kept at its own position j and counted; a
// smaller one (the blank) leaves position j at 0. n is the count, raised to 2; only
// positions 1 to n are kept, so a depth filled beyond the n-th position is dropped
// (files from the crush analysis fill C1 to Cn without gaps).
// Damaged side: the position (1 to 5) of the last of the four flags and the
// description that reads exactly "True", else none.
VehicleGeometry ParseCrushVehicle(CaseReader& reader, bool* complete = nullptr);

struct CrushVehicleRead {
    bool opened = false;      // false: no such file, or it could not be read
    bool complete = false;    // all 45 values were present and readable
    VehicleGeometry vehicle;  // zeros when not opened
};

// Reads the file (a bare name is found in the program folder, whatever its letter
// case). A missing file is reported by `opened`; nothing is ever thrown.
CrushVehicleRead ReadCrushVehicleFile(const QString& path);

// ---- The whole file: one vehicle of the crush analysis --------------------------------

// Line count of a crush vehicle file, and the number of values on them (each zone
// row holds two).
inline constexpr int CrushFileLines = 220;
inline constexpr int CrushFileValues = 340;

// The staged test a vehicle's stiffness may come from (blank: BlankMarker).
struct CrushTestData {
    CrushTestData();  // every value blank
    CrushTestData(double speed, double bo, double averageCrush, double weight, double damageWidth)
        : speed(speed), bo(bo), averageCrush(averageCrush), weight(weight), damageWidth(damageWidth) {}
    double speed;         // test collision speed, ft/s
    double bo;            // no-damage speed Bo, ft/s
    double averageCrush;  // in
    double weight;        // lb
    double damageWidth;   // in
    // All five values are above 0: only then can a stiffness be formed.
    bool complete() const;
};

// Damaged surface.
enum CrushSurface : int { SurfaceNone = 0, SurfaceFront = 1, SurfaceRear = 2, SurfaceRight = 3, SurfaceLeft = 4 };

// One vehicle of the crush analysis in internal units, as the window keeps it and the
// file holds it. The last group is working state that the file does not carry.
struct CrushVehicleData {
    double stiffnessA = 0;  // lbf/in
    double stiffnessB = 0;  // lbf/in^2
    int surface = SurfaceNone;
    QString description;
    int category = 0;      // 1..11; below 1 none
    double weight = 0;     // lb
    double pdof = 0;       // degrees
    double yawRadius = 0;  // k^2 in in^2 as typed; 0 or less: from the dimensions
    double wheelbase = 0, cgToFrontAxle = 0, cgToFront = 0, vehicleLength = 0, vehicleWidth = 0;
    double damageWidth = 0, damageOffset = 0;
    double frontTrack = 0, rearTrack = 0;
    double tireRadiusFront = 0, tireRadiusRear = 0, tireWidthFront = 0, tireWidthRear = 0;
    CrushTestData test;
    CrushMeasurements crush;  // grid, zones, equidistant and zone switches
    bool codComputed = true;  // false: the centroid was moved by hand
    double codX = 0, codY = 0;
    std::array<double, 2> codOffsets{};  // hand moves of the centroid in X and in Y

    // Not in the file.
    double cgToRear = 0;          // derived from the length and cgToFront
    double stiffnessG = 0;        // A^2 / (2 B), lbf
    double energyMultiplier = 0;  // 0: not chosen (computed from the intercept angle)
    double interceptAngle = 0;    // degrees, kept while no surface is chosen
    int sideSign = 1;             // +1 Front and Right, -1 Rear and Left
};

// A crush vehicle file: one vehicle and the window's three COLM angles (2, 3, 4).
struct CrushVehicleFile {
    CrushVehicleData vehicle;
    std::array<double, 3> colmAngles{};
};

// Writes the 220 lines. Blank rules: C and L values and segment percentages below 0,
// a category below 0, and the lengths, weight and test values that are not above 0
// are written as -99.9999; a negative zone size as -99.9999 and a negative zone
// factor as 100. Zone rows hold the size and, in the next print zone, the factor.
void WriteCrushVehicleFile(CaseWriter& w, const CrushVehicleFile& file);

// Reads a whole file into `into`, in file order, after the resets of a load (zone
// sizes 0 and factors 100, zone unit not chosen, centroid computed at 0 with no hand
// moves, equidistant on, zones off, energy multiplier 0, COLM angles 0). Tolerant as
// the outline reader: a value that is not a number keeps what `into` held and the
// rest is read in step; a value missing at the end keeps it too. Load rules: the
// weight, PDOF, yaw radius and dimensions are taken only when not blank; segment
// percentages and zone factors not above 0 become 100; the centroid is taken only
// when the weight is not 0; the damaged surface is the last of the four flags that
// reads "True" in any letter case (none: unchanged). Returns the number of values
// read (CrushFileValues when the file was complete).
int ParseCrushVehicleFile(CaseReader& reader, CrushVehicleFile& into);

struct CrushFileLoad {
    bool opened = false;    // false: missing or unreadable; `file` is then the current data
    bool complete = false;  // all CrushFileValues values were present and readable
    int valuesRead = 0;
    QString refusal;  // why an existing file could not be read, for the user
    CrushVehicleFile file;
};
// Loads the file at `path` over `current` (the vehicle as the window holds it, with
// its COLM angles); the caller takes `file` when `opened`.
CrushFileLoad LoadCrushVehicleFile(const QString& path, const CrushVehicleFile& current);

// Saves through SaveCaseFile: the old file stays until the new one is complete.
SaveResult SaveCrushVehicleFile(const QString& path, const CrushVehicleFile& file);

}  // namespace molvane
