#include "momentum/digital/vehicles/dlm_vehicle_data.h"

#include "momentum/core/velocity_change.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::dlm {

namespace {

// The values a crush vehicle file holds before its test data: marker, A, B, C1..C20,
// four side flags, description, category, weight, PDOF, yaw radius, thirteen lengths.
constexpr int VehCrushHeadValues = 45;

}  // namespace

int CountMeasuredCrushPoints(const CrushPointArray& depths) {
    int n = 0;
    for (int i = 1; i <= CrushPointLimit; ++i)
        if (depths[std::size_t(i)] >= 0) n = i;
    return n;
}

DiagramVehicleRead ReadDiagramVehicleFile(const QString& path, DiagramVehicle& vehicle) {
    // The file is read over a fresh vehicle, so nothing of an earlier file survives
    // except the damaged side when the new file names none.
    CrushVehicleFile fresh;
    fresh.vehicle.surface = vehicle.DamageSide;
    const CrushFileLoad load = LoadCrushVehicleFile(path, fresh);
    DiagramVehicleRead result;
    result.opened = load.opened;
    result.complete = load.complete;
    if (!load.opened || load.valuesRead < VehCrushHeadValues) return result;

    const CrushVehicleData& d = load.file.vehicle;
    const CrushMeasurements& c = d.crush;
    DiagramVehicle v = vehicle;
    v.VehicleWeight = d.weight;
    v.FrontToCg = d.cgToFront;
    v.CgToRear = d.vehicleLength - d.cgToFront;
    v.VehicleWidth = d.vehicleWidth;

    v.CrushDepths = c.depths;
    v.CrushPointCount = CountMeasuredCrushPoints(c.depths);
    v.DamageSide = d.surface;
    v.Pdof = d.pdof;
    v.Wheelbase = d.wheelbase;
    v.CgToFrontAxle = d.cgToFrontAxle;
    v.OverallWidth = d.vehicleWidth;
    v.DamageWidth = d.damageWidth;
    v.DamageOffset = d.damageOffset;
    v.FrontTrack = d.frontTrack;
    v.RearTrack = d.rearTrack;
    v.TireRadiusFront = d.tireRadiusFront;
    v.TireRadiusRear = d.tireRadiusRear;
    v.TireWidthFront = d.tireWidthFront;
    v.TireWidthRear = d.tireWidthRear;
    v.Equidistant = c.equidistant;
    v.CrushPositions = c.positions;
    v.ZoneDepths = c.zoneValues;
    v.ZoneUnit = c.zoneUnit;
    v.ZonesOn = c.zonesEnabled;
    v.CodDepth = d.codX + d.codOffsets[0];
    v.CodLateral = d.codY + d.codOffsets[1];
    vehicle = v;
    result.taken = true;
    return result;
}

void SetDamageSideFactors(DiagramVehicle& vehicle) {
    switch (vehicle.DamageSide) {
        case FrontDamage:
            vehicle.DamageSideSign = 1;
            vehicle.DamagePdof = vehicle.Pdof;
            break;
        case RearDamage:
            vehicle.DamageSideSign = -1;
            vehicle.DamagePdof = momentum::RearSurfacePdof(vehicle.Pdof);
            break;
        case RightDamage:
            vehicle.DamageSideSign = -1;
            vehicle.DamagePdof = vehicle.Pdof;
            break;
        case LeftDamage:
            vehicle.DamageSideSign = 1;
            vehicle.DamagePdof = vehicle.Pdof;
            break;
        default:
            break;
    }
}

DamageCentroid CentroidOfDamage(const DiagramVehicle& vehicle) {
    CrushProfileInput in;
    in.crush.depths = vehicle.CrushDepths;
    in.crush.positions = vehicle.CrushPositions;
    in.crush.equidistant = vehicle.Equidistant;
    // Measured positions are used as entered, and a blank (negative) one is a point at
    // 0, however many points there are: the diagram never spreads two measured points
    // over the damage width as the crush window's profile does.
    if (!vehicle.Equidistant)
        for (double& x : in.crush.positions)
            if (!(x >= 0)) x = 0;
    in.pointCount = vehicle.CrushPointCount;
    in.damageWidth = vehicle.DamageWidth;
    in.method = CentroidMethod::Molvane;
    const CrushProfileResult profile = ComputeCrushProfile(in);
    return {profile.area, profile.codY, profile.codX};
}

void ComputeCentroidOfDamage(DiagramVehicle& vehicle, bool centroidOfDamageTicked) {
    if (!centroidOfDamageTicked) return;
    const DamageCentroid c = CentroidOfDamage(vehicle);
    if (!c.lateral || !c.depth) return;
    vehicle.CodLateral = *c.lateral;
    vehicle.CodDepth = *c.depth;
}

}  // namespace molvane::dlm
