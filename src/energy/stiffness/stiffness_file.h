#pragma once
// The ".abg" case file: line 1 the format marker 2000, line 2 twenty-seven fields in
// print zones: the crush energy equivalent speed and the speed without damage (ft/s),
// the average crush (in), the test weight (lb), the damage width (in), the count of
// measurements, the measurement being typed and the measurements C1 to C20 (in); a
// blank field is the blank marker.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::abg {

struct StiffnessCase;

void WriteAbgFile(CaseWriter& w, const StiffnessCase& c);
void ReadAbgFile(CaseReader& r, StiffnessCase& c);

}  // namespace molvane::abg
