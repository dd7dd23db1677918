#pragma once
// The ".lmo" case file of the 360 linear momentum window, 58 lines in internal units
// and the internal angle frame:
//   1      2000 + OffsetAngle (the frame travels inside the format marker)
//   2, 3   approach angles A1, A2 (an empty line for a blank)
//   4-11   the fragment-count options Option1(1), Option2(1), ... Option2(4), True/False
//   12-19  exit vehicles 1 to 8, one line each in print zones: departure angle, weight,
//          departure speed, drag factor, test grade, scene grade, braking, distance
//          (the blank marker for a blank input)
//   20, 21 motion-analysis files of units 1 and 2 ("None" for none)
//   22-45  iteration grid: per column A1 ... W2 its "Minimum", "Maximum", "Interval"
//   46-53  delta-V bounds
//   54, 55 crush vehicle files of units 1 and 2 ("None" for none)
//   56, 57 uncertainty range and step in percent
//   58     "V2 Speed (Known)" in ft/s
// File names are read as whole lines, so a name holding a comma comes back whole.

#include <optional>

#include "momentum/linear/linear_momentum_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::lm {

// What the file keeps besides the case's values and the window data: the grid, the bounds and the
// uncertainty settings as kept values (GraphicsInputs order, the blank marker for a
// blank), and the known speed of unit 2.
struct LmoExtras {
    std::array<double, GraphicsInputCount> grid{};
    std::optional<double> knownV2;  // ft/s
};

// The case's values `f` (FrameOf of the typed case) and the window data `d`.
void WriteLmoFile(CaseWriter& w, const LmFrame& f, const LinearMomentumData& d, const LmoExtras& x);

// Reads into `f`, `d` and `x` as the window's loader does; the window forms its typed
// case of `f` at once (CaseFromFrame). The format marker is read as a number, so a
// fractional offset angle comes back exactly; a first line that cannot be read, or a
// marker no 16-bit whole number holds, gives the offset angle 0. Values of lines 2 to 21
// the file lacks keep what `f` and `d` held; the grid, bounds and known speed it lacks are blank; an uncertainty range
// above 100 or blank becomes 5, a step above 200 or blank becomes 1.
void ReadLmoFile(CaseReader& r, LmFrame& f, LinearMomentumData& d, LmoExtras& x);

// The grid elements in file order (lines 22 to 53).
const std::array<int, 32>& LmoGridOrder();

}  // namespace molvane::lm
