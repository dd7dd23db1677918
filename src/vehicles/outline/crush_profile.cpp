#include "vehicles/outline/crush_profile.h"

namespace molvane {

CrushMeasurements::CrushMeasurements() {
    depths.fill(BlankMarker);
    positions.fill(BlankMarker);
    segmentPercents.fill(100);
    zoneValues.fill(0);
    zonePercents.fill(100);
}

CentroidMethod CentroidMethodFromPoints(int points) {
    if (points == 12) return CentroidMethod::Parkka;
    if (points == 6) return CentroidMethod::Mitchell;
    return CentroidMethod::Molvane;
}

int CountCrushPoints(const CrushPointArray&, int) { return 0; }

double PdofEnergyMultiplier(double) { return 1; }

CrushProfileResult ComputeCrushProfile(const CrushProfileInput&) { return {}; }

}  // namespace molvane
