#include "energy/break_fracture/break_fracture_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"
#include "energy/break_fracture/break_fracture_model.h"

namespace molvane::bfe {

namespace {

// A case of the calculators' frame: a file that ends before the case does would leave
// the inputs it does not reach as they were beside the file's, so it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("bfe"), {{}, ReadingOnto<BreakFractureCase>(ReadBfeFile)});

}  // namespace

void WriteBfeFile(CaseWriter& w, const BreakFractureCase& c) { WriteZonedFields(w, {&c.weight, &c.circumference}); }

void ReadBfeFile(CaseReader& r, BreakFractureCase& c) { ReadZonedFields(r, {&c.weight, &c.circumference}); }

}  // namespace molvane::bfe
