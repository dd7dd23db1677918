#include "vault/vault_slide/vault_slide_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::vsi {

namespace {

// The file carries no marker: its first value is the throw distance, and any value is
// one. A file that ends early is read as far as it goes, the places after it blank.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("vsi"), {{AnyFirstValue}, [](CaseReader& r) {
                                                  r.mayEndHere();
                                                  VaultSlideCase c;
                                                  VsiSpare spare;
                                                  ReadVsiFile(r, c, spare);
                                                  return QString();
                                              }});

}  // namespace

namespace {

template <class Case, class Spare, class Q>
std::vector<Q*> Places(Case& c, Spare& spare) {
    std::vector<Q*> p{&c.throwX, &c.vertical, &c.friction, &c.angle, &c.vaultSpeed};
    AddMenuCells(p, c.cells, ThrowRow, SpeedRow);
    p.insert(p.end(), {&spare.place21, &c.rangePercent, &c.intervalPercent});
    return p;
}

}  // namespace

void WriteVsiFile(CaseWriter& w, const VaultSlideCase& c, const VsiSpare& spare) {
    WriteZonedFieldsOnly(w, Places<const VaultSlideCase, const VsiSpare, const Quantity>(c, spare), true);
}

void ResetVsiCase(VaultSlideCase& c) {
    for (Quantity* q : {&c.throwX, &c.vertical, &c.friction, &c.angle, &c.vaultSpeed}) q->clear();
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.rangePercent = c.intervalPercent = Quantity();
}

void ReadVsiFile(CaseReader& r, VaultSlideCase& c, VsiSpare& spare) {
    ResetVsiCase(c);
    // A place the file does not reach stays blank, as the window shows it.
    ReadZonedFieldsOnly(r, Places<VaultSlideCase, VsiSpare, Quantity>(c, spare));
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

}  // namespace molvane::vsi
