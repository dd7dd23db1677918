#include "trucks/weight_balance/wab_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::wab {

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
