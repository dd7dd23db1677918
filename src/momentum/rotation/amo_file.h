#pragma once
// The ".amo" case file of the angular momentum window (52 lines):
//  1     the format marker 2000
//  2     whether the inertia is entered ("True") or computed
//  3     the fifteen inputs in internal units, each in its print zone, then the state
//        of "CG (Hi Spd)"
//  4     the state of "Axle (Low Spd)"
//  5-40  the menu cells, row by row: Minimum, Maximum, Interval (internal units)
//  41-46 the six option buttons: CG, Axle, CW, CCW, Rear, Front
//  47-49 the sketch's sliders: scale, x, y
//  50    the check box that shows the sliders (0 or 1)
//  51-52 the AutoFill range and interval percentages
// A blank input or cell is the blank marker. Results are never stored.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::amo {

struct AmoCase;

inline constexpr int AmoFormatMarker = 2000;

void WriteAmoFile(CaseWriter& w, const AmoCase& c);

// Reads into `c`: inputs and cells start blank and take what the file holds, so a
// short file leaves the rest blank; the inertia mode is read back as saved; a slider
// outside -10..10 keeps its state; missing percentages (or a range above 100, an
// interval above 200) become 5 and 1. The marker is read past and not tested.
void ReadAmoFile(CaseReader& r, AmoCase& c);

// A new window's case: inputs and cells blank (an empty input counts as 0), computed
// inertia, CG, clockwise, rear damage, percentages 5 and 1.
void ResetAmoCase(AmoCase& c);

}  // namespace molvane::amo
