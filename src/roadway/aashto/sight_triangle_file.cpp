#include "roadway/aashto/sight_triangle_file.h"

#include "core/case_file.h"
#include "roadway/common/marked_case.h"

namespace molvane::ast {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("ast"), {{}, ReadingOnto<SightCase>(ReadAstFile, ShorterFiles::Taken)});

}  // namespace

void WriteAstFile(CaseWriter& w, const SightCase& c) { roadway::WriteMarkedFields(w, Fields(c)); }

void ReadAstFile(CaseReader& r, SightCase& c) { roadway::ReadMarkedFields(r, Fields(c)); }

}  // namespace molvane::ast
