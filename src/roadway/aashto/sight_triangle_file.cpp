#include "roadway/aashto/sight_triangle_file.h"

#include "roadway/common/marked_case.h"

namespace molvane::ast {

void WriteAstFile(CaseWriter& w, const SightCase& c) { roadway::WriteMarkedFields(w, Fields(c)); }

void ReadAstFile(CaseReader& r, SightCase& c) { roadway::ReadMarkedFields(r, Fields(c)); }

}  // namespace molvane::ast
