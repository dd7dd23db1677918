#include "energy/reduced_mass/reduced_mass_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"
#include "energy/reduced_mass/reduced_mass_model.h"

namespace molvane::erm {

namespace {

// A case of the calculators' frame: a file that ends before the case does would leave
// the inputs it does not reach as they were beside the file's, so it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("erm"), {{}, ReadingOnto<ReducedMassCase>(ReadErmFile)});

}  // namespace

void WriteErmFile(CaseWriter& w, const ReducedMassCase& c) {
    WriteZonedFields(w, {&c.closing, &c.separation, &c.weight1, &c.weight2, &c.angle});
}

void ReadErmFile(CaseReader& r, ReducedMassCase& c) {
    ReadZonedFields(r, {&c.closing, &c.separation, &c.weight1, &c.weight2, &c.angle});
}

}  // namespace molvane::erm
