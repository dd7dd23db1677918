#pragma once
// The speed-from-engine-speed case: the road speed of a vehicle from its engine speed,
// gear ratios and drive tire radius (centre of hub to road surface), or the engine
// speed a target speed needs; with the tire radius from a tire size written as
// width / aspect ratio R rim diameter. Everything here is pure: the typed case and
// the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::rpm {

// The window's control indices (its Label array), named once.
inline constexpr int EngineRpm = 1, TransmissionRatio = 2, DifferentialRatio = 3, TireRadius = 4, TargetSpeed = 5;
inline constexpr int FirstCell = 7, LastCell = 18;
inline constexpr int TireWidth = 19, AspectRatio = 20, RimDiameter = 21;
inline constexpr int RangePercent = 22, IntervalPercent = 23;
// The rows of the Iteration / FDA menu, in the order of the inputs they vary.
enum MenuRow { RpmRow = 1, TransmissionRow, DifferentialRow, RadiusRow, MenuRows = RadiusRow };
// First cell (Minimum) of menu row r; Maximum and Interval follow it.
constexpr int RowCell(int r) { return 3 * r + 4; }

// What the user types, in internal units.
struct RpmCase {
    Quantity engineRpm;                           // rev/min
    Quantity transmission;                        // x:1
    Quantity differential;                        // x:1
    Quantity tireRadius;                          // in
    Quantity targetSpeed;                         // ft/s; given: the engine speed for it is computed
    double spare = 0;                             // a slot of the case file with no input, written back as read
    std::array<MenuCells, MenuRows + 1> cells{};  // by MenuRow (element 0 unused)
    Quantity tireWidth;                           // mm
    Quantity aspectRatio;                         // percent
    Quantity rimDiameter;                         // in
    Quantity rangePercent, intervalPercent;       // AutoFill's percentages
};

// Sidewall height and radius (in) of a tire size: width (mm) / aspect (%) R rim (in).
struct TireSize {
    double height = 0, radius = 0;
};
TireSize TireSizeRadius(double widthMm, double aspectPercent, double rimInches);

// Road speed (ft/s) for an engine speed, the two ratios and a radius (in); nullopt
// when it cannot be formed (a ratio of 0, a value out of range).
std::optional<double> SpeedFromRpm(double rpm, double transmission, double differential, double radiusIn);

struct RpmResult {
    // NotEnoughInputs: no speed above 0 (speed direction) or no target speed above 0;
    // NoSolution: a ratio or radius of 0, or a value out of range.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    bool fromTarget = false;  // the engine speed for the target speed
    // The values used and the speed, blank unless solved. In the target direction the
    // engine speed is cut to the display decimals, as the window shows and keeps it,
    // and the speed is the one that engine speed gives.
    Quantity engineRpm, transmission, differential, tireRadius, speed;
    // The tire size's height and radius and the speed with that radius; blank unless
    // the tire size is complete (the speed also needs the ratios).
    Quantity tireHeight, alternateRadius, alternateSpeed;
    std::array<QString, 4> formula;  // the formula panel's four lines; empty unless solved
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

RpmResult SolveRpm(const RpmCase& c, const Settings& s);

}  // namespace molvane::rpm
