#pragma once
// The ".ast" case file: the format marker 2000 on its own line, then the eight inputs
// in internal units on one line in print zones (a blank input as the blank marker),
// with no line end after the last.

#include "roadway/aashto/sight_triangle_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::ast {

void WriteAstFile(CaseWriter& w, const SightCase& c);
// Reads the marker (not tested) and as many inputs as the file holds; those it does
// not reach stay as they were.
void ReadAstFile(CaseReader& r, SightCase& c);

}  // namespace molvane::ast
