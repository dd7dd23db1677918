#include "momentum/inline/inline_momentum_file.h"

#include <array>
#include <cmath>

#include "core/case_file.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/inline/inline_momentum_model.h"

namespace molvane::vim {

namespace {

// An inline-momentum case begins with its own marker. A file that ends early leaves the
// values it does not reach 0.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("vim"),
    {{{VimFormatMarker, VimFormatMarker}}, ReadingOnto<InlineCase>(ReadVimFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The case's fields by slot (1..30); nullptr for a spare slot.
template <class Case, class Q>
std::array<Q*, VimSlots + 1> VimFields(Case& c) {
    std::array<Q*, VimSlots + 1> f{};
    f[DeltaV1] = &c.deltaV1;
    f[Weight1] = &c.weight1;
    f[Weight2] = &c.weight2;
    f[Restitution] = &c.restitution;
    f[ImpactSpeed1] = &c.impactSpeed1;
    f[RangePercent] = &c.rangePercent;
    f[IntervalPercent] = &c.intervalPercent;
    for (int r = DeltaV1Row; r <= ImpactSpeed1Row; ++r) {
        auto& m = c.cells[size_t(r)];
        f[size_t(RowCell(r))] = &m.minimum;
        f[size_t(RowCell(r) + 1)] = &m.maximum;
        f[size_t(RowCell(r) + 2)] = &m.interval;
    }
    return f;
}

// The place of a spare slot in InlineCase::spare, or -1.
int SpareIndex(int slot) {
    for (size_t k = 0; k < SpareSlots.size(); ++k)
        if (SpareSlots[k] == slot) return int(k);
    return -1;
}

}  // namespace

void WriteVimFile(CaseWriter& w, const InlineCase& c) {
    w.number(VimFormatMarker).endLine();
    const auto fields = VimFields<const InlineCase, const Quantity>(c);
    for (int slot = 1; slot <= VimSlots; ++slot) {
        if (const Quantity* q = fields[size_t(slot)])
            w.number(*q);
        else
            w.number(c.spare[size_t(SpareIndex(slot))]);
        w.zone();
    }
}

void ResetVimCase(InlineCase& c) {
    c = InlineCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
}

void ReadVimFile(CaseReader& r, InlineCase& c) {
    double marker = 0;
    r.read(marker);
    const auto fields = VimFields<InlineCase, Quantity>(c);
    for (int slot = 1; slot <= VimSlots; ++slot) {
        if (Quantity* q = fields[size_t(slot)]) {
            *q = 0.0;
            r.readBlankable(*q);
        } else {
            double& spare = c.spare[size_t(SpareIndex(slot))];
            spare = 0;
            r.read(spare);
        }
    }
}

momentum::LinearMomentumTransferFile InlineTransfer(const InlineCase& c, const InlineResult& r) {
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::InlineName;
    const double v1 = c.impactSpeed1.or0(), w1 = c.weight1.or0(), w2 = c.weight2.or0();
    const double v2 = r.impactSpeed2.or0(), vc = r.closingSpeed.or0();
    f.a1 = 0;
    f.a2 = v2 >= 0 && (vc >= v1 || vc >= v2) ? 180 : 0;
    f.a3 = f.a4 = v2 * w2 >= v1 * w1 ? 180 : 0;
    f.w1 = c.weight1.optional();
    f.w2 = c.weight2.optional();
    // Speeds a case does not have (no solution, or no post-impact motion meets P) go
    // as blanks; the known V2 only with a solution.
    f.v3 = r.postImpactSpeed3.optional();
    f.v4 = r.postImpactSpeed4.optional();
    if (r.solved()) f.knownV2 = std::fabs(v2);
    return f;
}

}  // namespace molvane::vim
