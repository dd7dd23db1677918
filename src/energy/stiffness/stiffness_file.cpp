#include "energy/stiffness/stiffness_file.h"

#include <array>

#include "core/case_file.h"
#include "core/quantity.h"
#include "core/zoned_fields.h"
#include "energy/stiffness/stiffness_model.h"

namespace molvane::abg {

namespace {

// A case of the calculators' frame: a file that ends before the case does would leave
// the inputs it does not reach as they were beside the file's, so it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("abg"), {{}, ReadingOnto<StiffnessCase>(ReadAbgFile)});

}  // namespace

namespace {

template <class Case, class Q>
std::array<Q*, 27> AbgFields(Case& c) {
    std::array<Q*, 27> f{&c.testSpeed,   &c.noDamageSpeed, &c.averageCrush, &c.testWeight,
                         &c.damageWidth, &c.count,         &c.measurement};
    for (size_t k = 0; k < c.measurements.size(); ++k) f[7 + k] = &c.measurements[k];
    return f;
}

}  // namespace

void WriteAbgFile(CaseWriter& w, const StiffnessCase& c) {
    WriteZonedFields(w, AbgFields<const StiffnessCase, const Quantity>(c));
}

void ReadAbgFile(CaseReader& r, StiffnessCase& c) { ReadZonedFields(r, AbgFields<StiffnessCase, Quantity>(c)); }

}  // namespace molvane::abg
