#include "avoidance/separation/separation_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::msd {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("msd"), {{}, ReadingOnto<SeparationCase>(ReadMsdFile, ShorterFiles::Taken)});

}  // namespace

void WriteMsdFile(CaseWriter& w, const SeparationCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : {&c.F1, &c.V1, &c.Tr, &c.Do, &c.F2, &c.V2}) {
        const bool factor = q == &c.F1 || q == &c.F2;
        // A value beyond the number range is written as blank, so it cannot stop a
        // later read short of the values after it.
        std::optional<double> v = q->optional();
        if (v && !std::isfinite(*v)) v.reset();
        w.number(factor ? v.value_or(0) : v);
    }
}

bool ReadMsdFile(CaseReader& r, SeparationCase& c) {
    if (ReadZonedFieldsReached(r, {&c.F1, &c.V1, &c.Tr, &c.Do, &c.F2, &c.V2}) < 0) return false;
    // A factor of 0 on disk is a blank factor.
    for (Quantity* f : {&c.F1, &c.F2})
        if (f->given() && f->or0() == 0) f->clear();
    return true;
}

}  // namespace molvane::msd
