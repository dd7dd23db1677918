#pragma once
// The energy a collision of two units can have spent on damage, by the reduced mass
// M1*M2/(M1+M2): Emax from the closing velocity Vc, Ertm from the separation velocity
// Vs, Edmg = Emax - Ertm, and the crush energy equivalent speeds S1 and S2 that Edmg
// divided by the angle's correction factor gives each unit alone. The energies are
// worked out from the converted inputs as shown (masses and per-second velocities cut
// to the shown decimals), in the units those give. Pure: case and settings in, a named
// result out.

#include <QtCore/QString>
#include <cstddef>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::erm {

// The window's inputs (its Label array), named once.
inline constexpr int ClosingSpeed = 1, SeparationSpeed = 2, Weight1 = 3, Weight2 = 4, Angle = 5;
// The window's panels (Frame), buttons (Command), the speed formula captions (Label3), the mass ratio (Label4) and the
// graph bars (ProgressBar1).
inline constexpr int InputPanel = 1, ConvertedPanel = 2, CommandPanel = 3, GraphsPanel = 4, OutputPanel = 5;
inline constexpr int Speed1Symbols = 11, Speed2Symbols = 19;
inline constexpr int RatioOutput = 8;
inline constexpr int OpenCommand = 0, SaveCommand = 1;
inline constexpr std::size_t Speed1Bar = 0, ClosingBar = 1, SeparationBar = 2, Weight1Bar = 3, Weight2Bar = 4,
                             EmaxBar = 5, ErtmBar = 6, EdmgBar = 7, Speed2Bar = 8;

struct ReducedMassCase {
    Quantity closing;     // Vc, ft/s (any sign)
    Quantity separation;  // Vs, ft/s (any sign), not larger in size than Vc
    Quantity weight1;     // lb, the test vehicle; blank: no unit, which shares no energy
    Quantity weight2;     // lb, the barrier or impactor
    Quantity angle;       // degrees between the PDOF and the normal of the struck surface
};

struct ReducedMassResult {
    // NotEnoughInputs: nothing typed (every result empty); NoSolution: the notes say why.
    SolveStatus status = SolveStatus::Solved;
    // "Converted Input": the values as shown (cut) and their texts with units.
    double vc = 0, vs = 0, m1 = 0, m2 = 0, correction = 1;
    QString vcText, vsText, m1Text, m2Text, correctionText;
    // Blank when the reduced mass has no value (both masses 0).
    Quantity emax, ertm, edmg;
    // ft/s; 0 where the root has no value (Edmg negative, a mass of 0).
    double s1 = 0, s2 = 0;
    // Vs/Vc; blank without a closing velocity.
    Quantity ratio;
    // The result texts of the "Output" panel.
    QString emaxNumbers, emaxText, ertmNumbers, ertmText, edmgNumbers, edmgText;
    QString s1Symbols, s2Symbols, s1Numbers, s2Numbers;
    // Why the case gives no energies, said at the input: a weight typed that is none,
    // a separation faster than the closing (more energy after the impact than before).
    std::vector<FieldNote> notes;
};

ReducedMassResult ComputeEnergies(const ReducedMassCase& c, const Settings& s);

}  // namespace molvane::erm
