#pragma once
// The ".ker" case file: line 1 the format marker 2005, line 2 the phase end, line 3
// the critical weight (lb), then one line per phase 1 to 15: energy (ft*lbf), weight
// (lb), drag factor, distance (ft) and speed (ft/s) in print zones. A value that is
// blank or 0 is written as the blank marker, every other one with every digit it
// holds.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::ker {

struct KineticEnergyCase;

inline constexpr double KerFormatMarker = 2005;

void WriteKerFile(CaseWriter& w, const KineticEnergyCase& c);
// Reads as far as the file goes: the values it does not reach keep what they held
// (the phases blank, as ResetKerCase leaves them). The phase end is kept to 0..16.
void ReadKerFile(CaseReader& r, KineticEnergyCase& c);
void ResetKerCase(KineticEnergyCase& c);

}  // namespace molvane::ker
