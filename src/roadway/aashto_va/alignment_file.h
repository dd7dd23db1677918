#pragma once
// The ".ava" case file: the format marker 2000 on its own line, then the three
// elevation changes in inches on one line in print zones (a blank input as the blank
// marker), with no line end after the last.

#include "roadway/aashto_va/alignment_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::ava {

void WriteAvaFile(CaseWriter& w, const AlignmentCase& c);
// Reads the marker (not tested) and as many values as the file holds; those it does
// not reach stay as they were.
void ReadAvaFile(CaseReader& r, AlignmentCase& c);

}  // namespace molvane::ava
