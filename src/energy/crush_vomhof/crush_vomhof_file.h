#pragma once
// The ".clt" case file: line 1 the format marker 2000, line 2 the crush factor and the
// maximum crush depth (ft) in print zones; a blank input is the blank marker.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::clt {

struct CrushCase;

void WriteCltFile(CaseWriter& w, const CrushCase& c);
void ReadCltFile(CaseReader& r, CrushCase& c);

}  // namespace molvane::clt
