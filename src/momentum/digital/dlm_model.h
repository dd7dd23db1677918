#pragma once
// The digital momentum window's data and the computations it draws from: headings
// from the diagram points, the two-equation momentum solution, delta-V and PDOF,
// the departure speeds of the DeltaV mode and the vehicle swap. All pure: the window
// fills a DigitalMomentumData, calls these and shows what comes back.
//
// Internal units: speeds ft/s, weights lb, angles degrees counter-clockwise from the
// rightward direction (the window's +Y); points as in dlm_view.h (X vertical, Y
// horizontal, picture units at zoom 1). 100 diagram units stand for 1 ft/s.
//
// A value that cannot be formed (a division by zero, a quotient that is not finite)
// is absent: the window empties the boxes that would show it. Nothing throws.

#include <QtCore/QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/quantity.h"
#include "core/shown_formats.h"
#include "momentum/digital/dlm_units.h"
#include "momentum/digital/dlm_view.h"

namespace molvane {
struct NumberFormat;
}  // namespace molvane

namespace molvane::dlm {

// Per-vehicle arrays are indexed by the vehicle number, 1 or 2; element 0 is unused.
template <class T>
using PerVehicle = std::array<T, 3>;

// The value boxes `Text1`(1..20) (index = box number).
inline constexpr int FirstValueBox = 1, LastValueBox = 20;
namespace box {
inline constexpr int V1X = 1, V1Y = 2, A1 = 3, V2X = 4, V2Y = 5, A2 = 6;
inline constexpr int C1X = 7, C1Y = 8, C2X = 9, C2Y = 10;
inline constexpr int V3X = 11, V3Y = 12, A3 = 13, V4X = 14, V4Y = 15, A4 = 16;
inline constexpr int W1 = 17, W2 = 18, S3 = 19, S4 = 20;
inline constexpr int PdofA1 = 25, PdofA2 = 26;
}  // namespace box
using BoxTexts = std::array<QString, LastValueBox + 1>;  // [1..20]

// The window's values (names as the window's data declares them).
struct DigitalMomentumData {
    // Entry mode and switches.
    std::int16_t AnalyticalMode = 0;  // 0 coordinate mode, 1 analytical mode
    bool AnalyticalModeOn = false;
    bool RedrawEnabled = false;
    bool SilentEntry = false;
    bool LoadingDefaults = false;
    bool AfterLoad = false;
    bool CentringAfterLoad = false;
    bool AutoSaveArmed = false;
    QString CaseName;
    std::int16_t ShowData = 1;    // 1 data panel shown
    std::int16_t GridHidden = 0;  // 1 ticks instead of grid lines
    std::int16_t VehicleStyle = 0;
    DisplayUnit displayUnit = DisplayUnit::Fps;  // the selected `Option1` button

    // View: OriginX, OriginY, their Moved flags, SliderValue, DiagramScale, ...
    DiagramView view;

    // The six points (stored units).
    double V1PointX = 0, V1PointY = 0;
    double V2PointX = 0, V2PointY = 0;
    double C1PointX = 0, C1PointY = 0;
    double C2PointX = 0, C2PointY = 0;
    double V3PointX = 0, V3PointY = 0;
    double V4PointX = 0, V4PointY = 0;

    double AngleA1 = 0, AngleA2 = 0, AngleA3 = 0, AngleA4 = 0;
    double SpeedV3 = 0, SpeedV4 = 0;

    // Vehicles.
    std::int16_t CurrentVehicle = 0, FileVehicle = 0, CrsVehicle = 0;
    PerVehicle<double> VehicleWeight{};
    PerVehicle<double> FrontToCg{}, CgToRear{}, VehicleWidth{};  // inches
    PerVehicle<QString> CrsFile{};                               // crush vehicle file path, empty when none
    PerVehicle<QString> SpnFile{};                               // motion-analysis file path, empty when none
    PerVehicle<bool> SpnLoaded{};
    PerVehicle<double> SpnSpeed{};  // ft/s from the motion-analysis file
    PerVehicle<QString> ImportedVehicleName{};
    PerVehicle<bool> VehicleImported{};
    bool AsLiteImport = false;
    std::int16_t ZezoVadurVehicle = 0;
    // Centring references recorded by the vehicle drawing and read by "Center" (twips;
    // element 1 vehicle 1).
    std::array<double, 3> CentreOffsetX{}, CentreOffsetY{};
    double CentreRefX = 0, CentreRefY = 0;

    // DeltaV mode's last speeds (its inputs are the typed case's).
    double DeltaVSpeedV3 = 0, DeltaVSpeedV4 = 0;

    DiagramPoint V1() const { return {V1PointX, V1PointY}; }
    DiagramPoint V2() const { return {V2PointX, V2PointY}; }
    DiagramPoint C1() const { return {C1PointX, C1PointY}; }
    DiagramPoint C2() const { return {C2PointX, C2PointY}; }
    DiagramPoint V3() const { return {V3PointX, V3PointY}; }
    DiagramPoint V4() const { return {V4PointX, V4PointY}; }
};

// ---- Inputs ------------------------------------------------------------------------------

// The texts a new window writes into boxes 1..20 before it takes 1..18 (the angle and
// speed boxes 3, 6, 13, 16, 19, 20 stay empty).
BoxTexts DefaultBoxTexts();

// Takes the number `v` of box `index` (1..20; a value that is not finite as 0) into the
// data by the column of the current mode (coordinate mode: every box, positions x
// DiagramScale; analytical mode: the angles, weights and speeds only), weights and
// speeds through the display unit. Returns the echo the box is rewritten with, or none
// when the box is not taken in this mode (or the index is outside 1..20).
std::optional<QString> TakeValue(DigitalMomentumData& d, int index, double v, NumberFormat fmt);

// ---- Coordinate mode -----------------------------------------------------------------------

// Direction of travel from start to end in [0, 360): the arc tangent of the rise over
// the run, 180 - |a| when the end lies left, then 360 - |a| when it lies below. A
// vertical (or degenerate, or not finite) run keeps the preset 90, so an end straight
// below gives 270 and equal points 90.
double HeadingFromPoints(const DiagramPoint& start, const DiagramPoint& end);

struct Headings {
    double AngleA1 = 90, AngleA2 = 90, AngleA3 = 90, AngleA4 = 90;
};
// V1 -> C1, V2 -> C2, C1 -> V3, C2 -> V4.
Headings CoordinateModeHeadings(const DigitalMomentumData& d);
// Departure speed from the points: the distance from the impact point over 100.
double DepartureSpeedFromPoints(const DiagramPoint& impact, const DiagramPoint& head);

// ---- Momentum solution and results --------------------------------------------------------

struct MomentumInputs {
    double AngleA1 = 0, AngleA2 = 0, AngleA3 = 0, AngleA4 = 0;
    double SpeedV3 = 0, SpeedV4 = 0;  // ft/s
    double W1 = 0, W2 = 0;            // lb
};
MomentumInputs InputsOf(const DigitalMomentumData& d);

struct MomentumSolution {
    double DeltaA21 = 0, DeltaA31 = 0, DeltaA41 = 0;  // A2 - A1, A3 - A1, A4 - A1
    // Across the V1 direction: (V3 W1 sin A31 + V4 W2 sin A41) / (sin A21 W2); absent
    // when sin A21 or W2 is 0 (or the quotient is not finite).
    std::optional<double> ImpactSpeedV2;
    // Along it: (V3 W1 cos A31 + V4 W2 cos A41 - V2 W2 cos A21) / W1; absent when W1
    // is 0 or V2 is absent.
    std::optional<double> ImpactSpeedV1;
};
MomentumSolution SolveImpactSpeeds(const MomentumInputs& in);

// Delta-V, momentum change and PDOF of both vehicles, through the momentum core's
// one rule for a unit's velocity triangle. Start values: PDOF 0 and -180, momentum
// changes 0, no delta-V. A weight of 0 or less (W1: both vehicles; W2: vehicle 2)
// or an absent impact speed leaves that vehicle at its start values with its
// delta-V absent, so no older figure is left looking current.
struct VelocityChanges {
    std::optional<double> DeltaV1, DeltaV2;           // ft/s
    double MomentumChange1 = 0, MomentumChange2 = 0;  // lb ft/s
    double PdofA1 = 0, PdofA2 = -180;                 // degrees, -180..180
};
VelocityChanges ComputeDeltaVAndPdof(const MomentumInputs& in, const MomentumSolution& solution);

// The results stage of one redraw: in coordinate mode the departure speeds from the
// points (SpeedV3, SpeedV4), then the solution and the velocity changes; both PDOF
// angles come back cut to the display precision (the arrows are drawn with them).
struct MomentumResults {
    double SpeedV3 = 0, SpeedV4 = 0;
    MomentumSolution solution;
    VelocityChanges change;
};
MomentumResults ComputeMomentumResults(const DigitalMomentumData& d, NumberFormat fmt);

// Whether a box or a result of a collision holds a value a case can have: one that can
// be written plainly. A number beyond that (1e308 typed, or grown from one) is no case.
inline bool WithinAnyCase(double v) { return ShowsPlainly(v); }

// Why a redraw shows none of its results: a weight that is not above 0, a departure
// speed typed below 0, or a value no collision has (a weight, a speed or a result not
// finite or beyond any case, or a delta-V below 0), which a coordinate, speed or weight
// of 1e308 gives. An impact speed the equations solve below 0 is a result: shown with
// its sign.
enum class ResultRefusal { None, Weight1, Weight2, Speed3BelowZero, Speed4BelowZero, BeyondAnyCase };
ResultRefusal RefusalOf(const DigitalMomentumData& d, const MomentumResults& r);

// ---- Analytical-mode vectors ----------------------------------------------------------------

// The free end of a momentum vector: an approach vector's tail lies 100 x speed
// diagram units behind the impact point along the heading, a departure vector's tip
// as far ahead of it. Absent when the speed is absent or a coordinate not finite.
std::optional<DiagramPoint> VectorFreeEnd(const DiagramPoint& impact, double heading, std::optional<double> speed,
                                          bool approach);
// The approach tail's second-file record: the impact point's second-file position
// less speed x (cos A, sin A), so it lies the speed in ft/s from it at any zoom.
std::optional<PicturePoint> SecondFileTail(const PicturePoint& impactSecond, double heading,
                                           std::optional<double> speed);

// ---- DeltaV mode ---------------------------------------------------------------------------

// What the DeltaV panel holds as typed: vehicle 1's longitudinal delta-V (ft/s), PDOF1
// and its slip angle (degrees); blank where nothing was typed.
struct DeltaVEntry {
    Quantity longitudinal, pdof1, slip;
};

// Departure speeds from vehicle 1's measured longitudinal delta-V, PDOF1 and slip
// angle, the weights and the angles A2, A3, A4, through the momentum core's delta-V
// triangle: DV1 = dv / cos(|slip| + PDOF1), DV2 = DV1 W1 / W2, the V3 speed when A3 > 0,
// the V4 speed when A2 - A4 > 0; the blanks as momentum::DeltaVEntryTriangle reads them
// (without the delta-V or PDOF1 nothing to compute, a blank slip angle is 0). `solved`
// false (nothing to enter) then, and when W2 is 0 or DV1 is not finite.
struct DeltaVModeResult {
    bool solved = false;
    double DV1 = 0, DV2 = 0;
    std::optional<double> DeltaVSpeedV3, DeltaVSpeedV4;  // ft/s; absent: keep the previous
};
DeltaVModeResult DeltaVModeSpeeds(const DeltaVEntry& entry, double w1, double w2, double a2, double a3, double a4);

// ---- Vehicle swap --------------------------------------------------------------------------

// The angles the swap turns: the boxes A1, A2, A3, A4 as typed (blank: 0).
struct SwapAngles {
    double A1 = 0, A2 = 0, A3 = 0, A4 = 0;
};
// The texts the swap writes into the angle boxes 3, 6, 13, 16 (the weight and speed
// boxes change places as they stand).
struct SwapBoxes {
    QString A1, A2, A3, A4;
};
// Vehicle 2 becomes vehicle 1: with d = A2 - A1, the new A1 is A2 - d, the new A2 is
// -d, the departure angles change places and turn by -d, each brought into 0..360 when
// negative. Angles are written in plain decimal text.
SwapBoxes SwapVehicleBoxes(const SwapAngles& in);
// Both impact points go to the picture centre: the stored point drawn at (W / 2, H / 2).
DiagramPoint SwapImpactPoint(double pictureWidth, double pictureHeight, const DiagramView& view);
// The per-vehicle names that follow their vehicle (motion-analysis files, imported
// vehicle names); crush files, speeds and dimensions stay with the vehicle number.
void SwapVehicleNames(DigitalMomentumData& d);

}  // namespace molvane::dlm
