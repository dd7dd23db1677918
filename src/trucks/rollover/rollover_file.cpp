#include "trucks/rollover/rollover_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::rol {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("rol"), {{}, ReadingOnto<RolloverCase>(ReadRolFile, ShorterFiles::Taken)});

}  // namespace

void WriteRolFile(CaseWriter& w, const RolloverCase& c) {
    w.number(2000).endLine();
    for (int i = 1; i <= InputCount; ++i) w.number(c[i].optional()).zone();
}

bool ReadRolFile(CaseReader& r, RolloverCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;  // the format number is not checked
    for (int i = 1; i <= InputCount; ++i) {
        Quantity q;
        if (!r.readBlankable(q)) return false;
        const bool shows = i == Superelevation ? std::isfinite(q.or0()) : FitsLengthUnits(q.or0());
        c[i] = shows ? q : Quantity();
    }
    return true;
}

}  // namespace molvane::rol
