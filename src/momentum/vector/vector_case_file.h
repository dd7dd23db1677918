#pragma once
// The vector window's case as the ".vec" layout (momentum/core/vector_file.h) holds
// it: the window's inputs by their old index, the modes and their inputs. The same
// reader takes the hand-over files of the linear momentum and crush windows, which
// are short files of that layout.

#include "momentum/vector/vector_model.h"

namespace molvane::momentum {
struct VectorCaseFile;
}  // namespace molvane::momentum

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::vec {

// The case's field at input index n (0..38) of the layout; nullptr for 19, 20, 29, 30.
const Quantity* LayoutField(const VectorCase& c, int n);
Quantity* LayoutField(VectorCase& c, int n);

momentum::VectorCaseFile ToFile(const VectorCase& c);
// Reads the layout's values into the case as the window's load does: every input
// takes the file's value or is blank; AutoFill's Range becomes 5 and its Interval 1
// when the file has none (or one above 100 and 200); the modes change only when the
// file holds them.
void FromFile(const momentum::VectorCaseFile& f, VectorCase& c);

void WriteVecFile(CaseWriter& w, const VectorCase& c);
// Returns whether the file held a whole case as this window writes it (its modes
// follow the inputs), not the short form another window hands a solution over in.
bool ReadVecFile(CaseReader& r, VectorCase& c);
// A new window's case: every input blank, the percentages 5 and 1, the angle mode.
void ResetVecCase(VectorCase& c);

}  // namespace molvane::vec
