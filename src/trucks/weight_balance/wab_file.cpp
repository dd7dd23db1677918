#include "trucks/weight_balance/wab_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::wab {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("wab"), {{}, ReadingOnto<WabCase>(ReadWabFile, ShorterFiles::Taken)});

}  // namespace

void ResetWabCase(WabCase& c) { c = WabCase{}; }

void WriteWabFile(CaseWriter& w, const WabCase& c) {
    w.number(2000).endLine();
    for (int i : FileOrder) w.number(c.inputs[size_t(i)].optional()).zone();
}

bool ReadWabFile(CaseReader& r, WabCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;  // the format number is not checked
    for (int i : FileOrder) {
        Quantity q;
        if (!r.readBlankable(q)) return false;
        if (q.given() && !std::isfinite(q.or0())) q = Quantity();
        c.inputs[size_t(i)] = q;
    }
    return true;
}

}  // namespace molvane::wab
