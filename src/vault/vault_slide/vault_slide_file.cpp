#include "vault/vault_slide/vault_slide_file.h"

#include <vector>

#include "core/case_file.h"

namespace molvane::vsi {

namespace {

template <class Case, class Spare, class Q>
std::vector<Q*> Places(Case& c, Spare& spare) {
    std::vector<Q*> p{&c.throwX, &c.vertical, &c.friction, &c.angle, &c.vaultSpeed};
    for (int r = ThrowRow; r <= SpeedRow; ++r) {
        auto& m = c.cells[size_t(r)];
        p.insert(p.end(), {&m.minimum, &m.maximum, &m.interval});
    }
    p.insert(p.end(), {&spare.place21, &c.rangePercent, &c.intervalPercent});
    return p;
}

}  // namespace

void WriteVsiFile(CaseWriter& w, const VaultSlideCase& c, const VsiSpare& spare) {
    for (const Quantity* q : Places<const VaultSlideCase, const VsiSpare, const Quantity>(c, spare)) {
        if (q->given())
            w.fullNumber(q->or0());
        else
            w.blank();
        w.zone();
    }
}

void ResetVsiCase(VaultSlideCase& c) {
    for (Quantity* q : {&c.throwX, &c.vertical, &c.friction, &c.angle, &c.vaultSpeed}) q->clear();
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.rangePercent = c.intervalPercent = Quantity();
}

void ReadVsiFile(CaseReader& r, VaultSlideCase& c, VsiSpare& spare) {
    ResetVsiCase(c);
    // A place the file does not reach stays blank, as the window shows it.
    for (Quantity* q : Places<VaultSlideCase, VsiSpare, Quantity>(c, spare))
        if (!r.readBlankable(*q)) break;
    if (c.rangePercent.blank() || c.rangePercent.or0() > 100) c.rangePercent = 5.0;
    if (c.intervalPercent.blank() || c.intervalPercent.or0() > 200) c.intervalPercent = 1.0;
}

}  // namespace molvane::vsi
