#include "vault/ped_vault/ped_vault_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"
#include "statistics/range/range_file.h"

namespace molvane::p2d {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared = [] {
    for (const char* ext : {"p2d", "ped"})
        DeclareCaseLayout(QString::fromLatin1(ext), {{}, ReadingOnto<PedVaultCase>(ReadP2dFile, ShorterFiles::Taken)});
    return true;
}();

}  // namespace

namespace {

// The forty places of line 2, in order.
template <class Case, class Q>
std::vector<Q*> Places(Case& c) {
    auto& m = c.cells;
    auto& s = c.spare;
    std::vector<Q*> p;
    for (int n = 1; n <= InputCount; ++n) p.push_back(&c.inputs[size_t(n)]);
    p.insert(p.end(), {&s[0], &c.rangePercent, &c.intervalPercent, &s[1], &s[2], &s[3]});
    for (int v = VariableF; v <= VariableA; ++v) p.insert(p.end(), {&m[size_t(v)].minimum, &m[size_t(v)].maximum});
    for (int v = VariableF; v <= VariableA; ++v) p.push_back(&m[size_t(v)].interval);
    p.insert(p.end(), {&s[4], &s[5], &s[6], &s[7]});
    return p;
}

}  // namespace

std::vector<const Quantity*> P2dFields(const PedVaultCase& c) { return Places<const PedVaultCase, const Quantity>(c); }

void WriteP2dFile(CaseWriter& w, const PedVaultCase& c) {
    // Every digit, so a value typed in other units (10 m) reads back as it was kept.
    WriteZonedFields(w, Places<const PedVaultCase, const Quantity>(c), DefaultFormatMarker, true);
}

void ReadP2dFile(CaseReader& r, PedVaultCase& c) {
    ReadZonedFields(r, Places<PedVaultCase, Quantity>(c));
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

void ResetP2dCase(PedVaultCase& c) {
    for (Quantity& q : c.inputs) q = Quantity();
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.rangePercent = c.intervalPercent = Quantity();
    for (Quantity& q : c.spare) q = 0.0;
}

rmc::RangeHandOver P2dRangeHandOver(const PedVaultResult& r) {
    rmc::RangeHandOver h;
    h.description = QStringLiteral("Ped Vault Speed");
    h.significance = 0.05;
    for (int a = 1; a <= AuthorCount; ++a)
        if (r.hasSpeed(a)) h.values.push_back(r.shownPrimary[size_t(a)]);
    h.count = int(h.values.size());
    return h;
}

}  // namespace molvane::p2d
