#pragma once
// Weight and balance of a tractor and semi-trailer: the axle weights, the component
// weights and two centre-of-gravity distances from the tractor's dimensions and one
// of three descriptions of the trailer side:
//  - Option 1: trailer and load weighed apart, their CGs from the kingpin known;
//  - Option 2A: the loaded trailer weighed on its kingpin and its trailer axle;
//  - Option 2B: the loaded trailer weighed on its landing gear and its trailer axle.
// ComputeWeightBalance is pure: the typed case in, named results out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane::wab {

// The window's control indices (its Label array), named once.
inline constexpr int TractorWeight = 1, SteerToTractorCg = 2, SteerToFifthWheel = 3, SteerToDriveAxle = 4,
                     KingpinToTrailerAxle = 5, TrailerWeight = 6, CargoWeight = 7, KingpinToTrailerCg = 8,
                     KingpinToCargoCg = 9, MeasuredKingpinWeight = 10, KingpinToLandingGear = 11,
                     LandingGearWeight = 12, MeasuredTrailerAxleWeight = 13;
// The window's panels (Frame), buttons (Command) and the component captions (LabelA).
inline constexpr int OptionTwoPanel = 2, CommandPanel = 3, ClearPanel = 4, OutputPanel = 5;
inline constexpr int ClearButton = 1, GraphicsButton = 2, FormulaeButton = 3, OpenButton = 4, SaveButton = 5;
inline constexpr int ComponentBCaption = 14, ComponentACaption = 15;
inline constexpr int InputCount = 13;
// The output labels Data(14) to Data(23).
inline constexpr int FirstOutput = 14, LastOutput = 23;

// True for the inputs typed as weights (the others are lengths in inches).
bool IsWeightInput(int i);

// What the user types, in pounds and inches; element 0 unused.
struct WabCase {
    std::array<Quantity, InputCount + 1> inputs{};
    double in(int i) const { return inputs[size_t(i)].or0(); }
};

enum class WabOption { None, Option1, Option2A, Option2B };

struct WabResult {
    // NoSolution: a division by zero (a blank "Steer Axle-DA", "Kingpin - TA" in
    // Options 1 and 2B, a total weight of 0); the Output frame is hidden then.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    WabOption option = WabOption::None;
    Quantity steerAxle, driveAxle, trailerAxle, axleTotal;     // rows 1 to 4
    Quantity tractor, componentA, componentB, componentTotal;  // rows 5 to 8
    Quantity kingpinToTrailerLoadCg, steerToCombinedCg;        // rows 9 and 10
    QString componentACaption, componentBCaption;              // "Trailer:", "Load:", ...
    // What the diagram reads besides the inputs.
    double kingpinTotal = 0;
    double steerToTrailerAxle = 0;
    double kingpinToTrailerCg = 0, kingpinToCargoCg = 0;  // 0 unless Option 1 applies
    std::vector<FieldNote> notes;                         // why a typed case has no result
    bool solved() const { return status == SolveStatus::Solved; }
};

WabResult ComputeWeightBalance(const WabCase& c);

}  // namespace molvane::wab
