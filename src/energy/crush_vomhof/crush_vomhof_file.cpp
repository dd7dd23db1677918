#include "energy/crush_vomhof/crush_vomhof_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"
#include "energy/crush_vomhof/crush_vomhof_model.h"

namespace molvane::clt {

namespace {

// A case of the calculators' frame: a file that ends before the case does would leave
// the inputs it does not reach as they were beside the file's, so it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("clt"), {{}, ReadingOnto<CrushCase>(ReadCltFile)});

}  // namespace

void WriteCltFile(CaseWriter& w, const CrushCase& c) { WriteZonedFields(w, {&c.crushFactor, &c.depth}); }

void ReadCltFile(CaseReader& r, CrushCase& c) { ReadZonedFields(r, {&c.crushFactor, &c.depth}); }

}  // namespace molvane::clt
