#pragma once
// The AASHTO sight triangle at a highway-rail grade crossing: from the train and
// vehicle speeds, the vehicle's drag factor, the crossing's and the vehicle's
// dimensions and the perception-reaction time, the vehicle's braking distance (RVVX),
// the sight distance along the tracks (RDT) and along the highway (RDH), with the
// formula lines of the "Formula" panel.
// Everything here is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::ast {

// The window's control indices (its Label array), named once.
inline constexpr int TrainSpeed = 1, VehicleSpeed = 2, DragFactor = 3, RailDistance = 4, ReactionTime = 5,
                     VehicleLength = 6, DriverToFront = 7, StopLine = 8;
inline constexpr int InputCount = 8;
// Its frames, commands, pictures and formula lines (LabelF1..LabelF3), named once.
enum SightFrame : int { ArticlesFrame = 0, InputFrame = 1, OutputFrame = 2, CommandFrame = 3 };
enum SightCommand : int {
    ClearCommand = 0,
    GraphicsCommand = 1,
    FormulaDocCommand = 2,
    OpenCommand = 3,
    SaveCommand = 4,
    FormulaCommand = 5,
    DocumentsCommand = 6,
};
enum SightPicture : int { SmallPicture = 0, FullPicture = 1 };
enum FormulaLine : int { SymbolLine = 1, NumberLine = 2, ResultLine = 3 };

// What the user types into the sight-triangle window, in internal units.
struct SightCase {
    Quantity trainSpeed;     // RVt, ft/s
    Quantity vehicleSpeed;   // RVv, ft/s
    Quantity factor;         // Fad, g
    Quantity railDistance;   // DOR, distance between the outer rails, ft
    Quantity reactionTime;   // RPRT, s
    Quantity vehicleLength;  // RLV, ft
    Quantity driverToFront;  // RDF, ft
    Quantity stopLine;       // RD, stop line to the first rail, ft
};

// The case's fields in input order (element k - 1 is input k).
std::array<Quantity*, InputCount> Fields(SightCase& c);
std::array<const Quantity*, InputCount> Fields(const SightCase& c);

// The three formulas in symbols, shown while the panel has nothing computed.
inline constexpr const char* BasicFormula = "Basic Formula";
std::array<QString, 3> SymbolFormulae();

struct SightResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::vector<FieldNote> notes;
    // The inputs as the outputs show them (blank reads 0), blank unless solved.
    Quantity trainSpeed, vehicleSpeed, factor, railDistance, reactionTime, vehicleLength, driverToFront, stopLine;
    Quantity brakingDistance;  // RVVX, ft, from the untruncated inputs
    Quantity trackDistance;    // RDT, ft
    Quantity highwayDistance;  // RDH, ft
    // The formula panel: the formulas in symbols, with the numbers put in (the second
    // RVVX computed from the shown numbers), and the two result lines. Empty unless solved.
    std::array<QString, 3> symbols, numbers;
    std::array<QString, 2> results;
    bool solved() const { return status == SolveStatus::Solved; }
};

// Solves the case. A drag factor or vehicle speed of 0 (or blank) leaves nothing to
// compute: the result is then blank and notes the input, so no earlier case's numbers
// stay on show.
SightResult ComputeSightDistances(const SightCase& c, const Settings& s);

// The diagram's offset of the second track, in layout units: 2 x (W - 5) for a
// distance between the outer rails above 24 ft, at most 100; 0 (one track) otherwise.
double SecondTrackOffset(double railDistanceFt);

}  // namespace molvane::ast
