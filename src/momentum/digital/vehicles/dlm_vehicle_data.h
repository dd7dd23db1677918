#pragma once
// The crush-file vehicles of the digital momentum diagram as plain values: what a
// crush vehicle file (".crs") gives one vehicle of the diagram, the damage side
// factors the drawing turns the force with, and the centroid of damage. Pure
// functions; the drawing is in dlm_vehicle_drawing.h.
//
// Lengths in inches, the weight in pounds, angles in degrees. Point and zone tables
// are indexed from 1 as the file's cells are (element 0 unused).

#include <QtCore/QString>
#include <optional>

#include "vehicles/outline/crush_profile.h"

namespace molvane::dlm {

// Damaged side as the diagram numbers it (0: no side flag was "True").
enum DiagramDamageSide : int { NoDamageSide = 0, FrontDamage = 1, RearDamage = 2, RightDamage = 3, LeftDamage = 4 };

// One vehicle of the diagram as its crush vehicle file describes it.
struct DiagramVehicle {
    // What the momentum calculation takes from the file's head.
    double VehicleWeight = 0;  // lb
    double FrontToCg = 0;      // front end to the centre of gravity
    double CgToRear = 0;       // overall length minus FrontToCg
    double VehicleWidth = 0;   // overall width

    // What the vehicle drawing takes.
    CrushPointArray CrushDepths{};  // C1..C20; negative = not measured
    int CrushPointCount = 0;        // highest i whose C(i) is 0 or more
    int DamageSide = NoDamageSide;  // DiagramDamageSide
    double Pdof = 0;                // principal direction of force from the file
    double Wheelbase = 0, CgToFrontAxle = 0, OverallWidth = 0;
    double DamageWidth = 0, DamageOffset = 0;
    double FrontTrack = 0, RearTrack = 0;
    double TireRadiusFront = 0, TireRadiusRear = 0, TireWidthFront = 0, TireWidthRear = 0;
    bool Equidistant = true;           // the window's Check4 of the vehicle
    CrushPointArray CrushPositions{};  // L1..L20
    CrushZoneArray ZoneDepths{};       // zone rows 1..120 (1..60 percent of C, 61..120 inches)
    int ZoneUnit = 0;                  // 2 or more: the inch rows apply
    bool ZonesOn = false;              // the window's Check2 of the vehicle (non-linear zones)
    double CodDepth = 0;               // centroid of damage: depth from the undeformed face
    double CodLateral = 0;             // and position along the damage width from point 1

    // Damage side factors (SetDamageSideFactors): +1 / -1 by side, and the force angle
    // the drawing uses.
    double DamageSideSign = 0;
    double DamagePdof = 0;
};

// Highest index i (1..20) whose crush depth is 0 or more; 0 when none is (a file
// without measurements never inherits the count of the vehicle's previous file).
int CountMeasuredCrushPoints(const CrushPointArray& depths);

struct DiagramVehicleRead {
    bool opened = false;    // false: missing or unreadable; the vehicle is unchanged
    bool taken = false;     // the vehicle was replaced by the file's values
    bool complete = false;  // every value of the file was present and readable
};

// Reads a crush vehicle file into `vehicle` through the program's one crush vehicle
// file reader (the header values and the drawing values together). A file that cannot
// be opened, or that ends before the vehicle's dimensions (its first 45 values), is
// refused and leaves `vehicle` as it was. A file that ends later is taken as far as it
// goes: zone depths not read are 0, the zone unit and the centroid of damage 0. The
// centroid includes the file's two adjustments. With no side flag "True" the vehicle
// keeps its previous DamageSide.
DiagramVehicleRead ReadDiagramVehicleFile(const QString& path, DiagramVehicle& vehicle);

// Damage side factors of the vehicle: front +1 and the PDOF, rear -1 and the PDOF
// measured from straight rearward (the momentum core's RearSurfacePdof), right -1,
// left +1, each with the PDOF unchanged. Any other side leaves both as they were.
void SetDamageSideFactors(DiagramVehicle& vehicle);

// The crushed area and its centroid, through the shared crush profile: points spread
// evenly over the damage width when Equidistant, else at their entered positions (a
// negative one at 0); unmeasured depths count 0; points beyond CrushPointCount are
// ignored. No centroid when the area is 0 (fewer than two points, no depth).
struct DamageCentroid {
    double area = 0;                // in^2
    std::optional<double> lateral;  // along the damage width from point 1
    std::optional<double> depth;    // from the undeformed face
};
DamageCentroid CentroidOfDamage(const DiagramVehicle& vehicle);

// With "Centroid of damage" ticked, CodLateral and CodDepth become the centroid of the
// crushed area (kept when it has none); not ticked, nothing changes.
void ComputeCentroidOfDamage(DiagramVehicle& vehicle, bool centroidOfDamageTicked);

}  // namespace molvane::dlm
