#include "timedistance/adf/adf_file.h"

#include "core/case_file.h"

namespace molvane::adf {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("adf"),
    {{}, ReadingOnto<FactorCase>([](CaseReader& r, FactorCase& c) { ReadAdfCase(r, c); }, ShorterFiles::Taken)});

}  // namespace

namespace {

// The case's fields in file order: inputs 1 to 15.
template <class Case, class Q>
std::array<Q*, InputCount> AdfFields(Case& c) {
    std::array<Q*, InputCount> f{&c.speedInitial, &c.speedFinal, &c.distance, &c.time};
    size_t k = 4;
    for (auto& cells : c.cells) {
        f[k++] = &cells.minimum;
        f[k++] = &cells.maximum;
    }
    f[k++] = &c.sledPull;
    f[k++] = &c.sledWeight;
    f[k] = &c.range;
    return f;
}

}  // namespace

void WriteAdfCase(CaseWriter& w, const FactorCase& c) {
    w.number(DefaultFormatMarker).endLine();
    for (const Quantity* q : AdfFields<const FactorCase, const Quantity>(c)) w.number(*q).zone();
}

void ResetAdfCase(FactorCase& c) {
    c = FactorCase{};
    c.range = AdfDefaultRange;
}

void ReadAdfCase(CaseReader& r, FactorCase& c, std::int16_t* marker) {
    c = FactorCase{};
    std::int16_t format = 0;
    if (r.read(format) && marker) *marker = format;
    for (Quantity* q : AdfFields<FactorCase, Quantity>(c))
        if (!r.readBlankable(*q)) q->clear();
    if (c.range.blank() || c.range.or0() > 100) c.range = AdfDefaultRange;
}

}  // namespace molvane::adf
