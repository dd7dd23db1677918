#pragma once
// The lane-change case: another vehicle changes lanes into the primary vehicle's path.
// SolveLaneChange estimates the primary driver's response time from three reference
// studies moved to the case (adjustment to baseline) and a DRT regression equation
// (SAE or 2003), gives its +/-35 % range and 85th percentile, and places the first
// perception, the 1st vehicle manoeuvre and the intrusion point on the approach.
// Everything here is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "driver_response/common/duver3_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::vcl {

// The window's input numbers (its Label array), named once; 9 is the "Compute" link.
inline constexpr int Description = 0, InitialSpeed = 1, Deceleration = 2, Distance = 3, Adjustment = 4,
                     EccentricityInput = 5, SightLineInput = 6, EccOffset = 7, EccLinear = 8, EccLink = 9,
                     LastInput = EccLinear;
// Its panels (Frame) and the row captions with tool tips (Label3); its buttons are
// the shared ones of the DUVER3 case windows.
inline constexpr int EccentricityPanel = 0, InputPanel = 1;
inline constexpr int SightLineCaption = 7, ImpactCaption = 10;

// What the user chooses and types, in internal units (ft/s, g, ft, ms, degrees).
struct VclCase {
    QString description;
    // Option indices as the groups number them (and the case file stores them).
    int transition = 3;                            // 1 "1st Reaction", 2 "1st Response", 3 "1st Vehicle Maneuver"
    int anticipation = 5;                          // "L1" .. "L5"
    int experimentType = 4;                        // 1 .. 4
    int driving = 1;                               // 1 driving, 2 not driving
    int lighting = 1;                              // 1 "Day", 2 "Dawn/Dusk", 3 "Night"
    int roadType = 1;                              // 1 "Rural", 2 "Urban", 3 "Highway"
    int topography = 1;                            // 1 "Straight Road", 2 "Curves/Cues/Intersection"
    int stimuli = 1;                               // 1 "Single", 2 "Multiple"
    int lanes = 1;                                 // 1 "One", 2 "Two(+)"
    int equation = 2;                              // 1 SAE, 2 2003
    std::array<Quantity, LastInput + 1> inputs{};  // element 0 unused

    Quantity& in(int n) { return inputs[size_t(n)]; }
    const Quantity& in(int n) const { return inputs[size_t(n)]; }
};

// The factor table: per factor, its weight (ms per unit of difference) and each
// study's level; the studies' base times.
enum VclFactor {
    Anticipation,
    Driving,
    Lighting,
    Eccentricity,
    ExperimentType,
    Lanes,
    RoadType,
    Stimuli,
    Topography,
    Transition,
    VclFactorCount
};
extern const std::array<double, VclFactorCount> FactorWeight;
extern const std::array<std::array<double, VclFactorCount>, 3> StudyLevel;
extern const std::array<double, 3> StudyBaseMs;

// The data to impact, counted back from the intrusion point; a value the motion cannot
// give is blank.
struct ImpactData {
    duver3::Motion motion;  // from the 1st vehicle manoeuvre to the intrusion point
    Quantity sightLineTime, perceptionDistance, perceptionTime, maneuverTime, impactSpeed;
};

struct VclResult {
    SolveStatus status = SolveStatus::Solved;
    std::array<double, 3> baselines{};  // ms, each study moved to the case
    double mean = 0, deviation = 0;     // of the baselines (ms); the deviation with divisor 2
    double sae = 0, drt2003 = 0;        // the equations (ms), adjustment included
    double drt = 0;                     // the chosen equation
    double normal = 0;                  // (mean + drt) / 2, ms
    double rangeMs = 0, rangeSeconds = 0, p85Ms = 0, p85Seconds = 0;
    ImpactData impact;
    // Why the Data To Impact panel is empty.
    std::vector<FieldNote> notes;
};

VclResult SolveLaneChange(const VclCase& c, const Settings& s);
// Why the Data To Impact panel is empty: the vehicle stops before the intrusion point.
QString StopsShortOfTheIntrusion();

// The texts of Label4(1) to Label4(24) as the window shows them.
inline constexpr int OutputCount = 24;
std::array<QString, OutputCount + 1> OutputTexts(const VclResult& r, const VclCase& c, const Settings& s);

}  // namespace molvane::vcl
