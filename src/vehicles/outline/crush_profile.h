#pragma once
// The one crush geometry of the program: from a vehicle's crush measurements (up to
// twenty depths C1..C20 across the damage, optional positions, segment percentages
// and three non-linear crush zones per point) to the profile points, the damage
// area and average depth, the centroid of damage by one of three sets of equations,
// the crush energy and the equivalent barrier speed. The crush analysis, the
// momentum transfers, the momentum diagram and the energy calculators all compute
// centroids through ComputeCrushProfile.
//
// Internal units: lengths in inches, areas in square inches, stiffness A in lbf/in,
// B in lbf/in^2, G in lbf, energies in ft*lbf, speeds in ft/s, angles in degrees.
// Arrays are indexed from 1 like the grid cells (element 0 unused); a depth,
// position or percentage below -99 is blank (BlankMarker, -99.9999).

#include <array>
#include <optional>

namespace molvane {

inline constexpr int CrushPointLimit = 20;  // C1..C20
inline constexpr int CrushZoneCells = 120;  // three zones per point, in percent and in inches

using CrushPointArray = std::array<double, CrushPointLimit + 1>;  // 1..20
using CrushSegmentArray = std::array<double, CrushPointLimit>;    // 1..19: segment i joins C(i) and C(i+1)
using CrushZoneArray = std::array<double, CrushZoneCells + 1>;    // 1..120

// A crush value that counts as not entered (the blank marker and anything below -99).
inline bool IsBlankCrushValue(double v) { return !(v >= -99); }

// The centroid equations; the value is also the number of C points offered.
//  Molvane ("MO"): the exact centroid of the damage polygon.
//  Parkka ("PE"): each segment's outline centroid, sides weighted by length.
//  Mitchell ("ME"): each segment's area at half its mean depth.
enum class CentroidMethod : int { Molvane = 20, Parkka = 12, Mitchell = 6 };
// 20, 12 or 6 by the method; any other stored value counts as Molvane.
CentroidMethod CentroidMethodFromPoints(int points);

// Non-linear zone sizes: percent of C (cells 1..60) or inches (cells 61..120).
// ZoneUnitNotChosen is what a fresh load holds; it reads as percent.
enum ZoneUnit : int { ZoneUnitNotChosen = 0, ZoneUnitPercent = 1, ZoneUnitInches = 2 };

// Zone cell of point j (1..20) and zone z (1..3).
constexpr int ZonePercentCell(int j, int z) { return (z - 1) * 20 + j; }
constexpr int ZoneInchCell(int j, int z) { return 60 + (z - 1) * 20 + j; }

// The crush grid and zone grid of one vehicle, with their defaults: depths and
// positions blank, segment percentages 100, zone sizes 0 with factors 100,
// equidistant points, zones off.
struct CrushMeasurements {
    CrushPointArray depths;             // C1..C20
    CrushPointArray positions;          // L01..L20, used when not equidistant
    CrushSegmentArray segmentPercents;  // energy share of each segment
    bool equidistant = true;            // "Equidistant Measurements"
    bool zonesEnabled = false;          // non-linear zones used for the energy
    int zoneUnit = ZoneUnitNotChosen;
    CrushZoneArray zoneValues;    // zone sizes
    CrushZoneArray zonePercents;  // energy factor of each zone, percent

    CrushMeasurements();
};

// The number of the last filled C cell among the first `offered` (20, 12 or 6);
// 0 when none is filled. Blank cells before it stay blank points of the profile.
int CountCrushPoints(const CrushPointArray& depths, int offered);

// 1 + tan^2 of the intercept angle: the energy multiplier of a PDOF that meets its
// surface at that angle from the perpendicular.
double PdofEnergyMultiplier(double interceptAngle);

struct CrushProfileInput {
    CrushMeasurements crush;
    int pointCount = 0;  // n, normally CountCrushPoints(crush.depths, method)
    double damageWidth = 0;
    CentroidMethod method = CentroidMethod::Molvane;
    double stiffnessA = 0, stiffnessB = 0, stiffnessG = 0;
    // False: the centroid was moved by hand; codX and codY are taken as they stand.
    bool codComputed = true;
    double codX = 0, codY = 0;
    double energyMultiplier = 0;  // 0: not chosen, PdofEnergyMultiplier(interceptAngle) is used
    double interceptAngle = 0;
    double weight = 0;
    double gravity = 32.2;
};

// Which steps could be formed. Each missing quantity leaves its field empty (never a
// previous value); the energy is always formed (0 without segments).
struct CrushProfileResult {
    int pointCount = 0;
    CrushPointArray x{};  // point positions across the damage, 1..n (blank positions 0)
    CrushPointArray k{};  // point depths, 1..n (blank depths 0)
    double area = 0;
    // Q: half the integral of the depth squared across the damage (in^3), the depth
    // linear between points, whatever the centroid method; Q / area is the depth of
    // the exact polygon's centroid.
    double halfSquareIntegral = 0;
    std::optional<double> averageDepth;  // area / damage width; none without a width
    // Centroid of damage: codX the depth from the undamaged line, codY the position
    // across the damage on the scale of x. None when computed and the area is 0 (fewer
    // than two points or no depth); always the given values when moved by hand.
    std::optional<double> codX, codY;
    double energyInchPounds = 0;         // before the multiplier
    double multiplier = 1;               // the multiplier applied (the chosen one or the computed one)
    double energy = 0;                   // ft*lbf, multiplier applied
    bool energyFormed = true;            // false: the energy overflowed (energy then 0, no barrier speed)
    std::optional<double> barrierSpeed;  // sqrt(2 g E / W); none when the weight is not above 0
};

CrushProfileResult ComputeCrushProfile(const CrushProfileInput& in);

}  // namespace molvane
