#include "energy/mc_crush/mc_crush_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"
#include "energy/mc_crush/mc_crush_model.h"
#include "statistics/range/range_file.h"

namespace molvane::mcc {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("mcc"), {{}, ReadingOnto<McCrushCase>(ReadMccFile, ShorterFiles::Taken)});

}  // namespace

void WriteMccFile(CaseWriter& w, const McCrushCase& c) {
    const auto& m = c.cells;
    WriteZonedFields(w, {&c.wheelbaseChange, &c.carCrush, &c.weight, &c.spare4, &m[1].minimum, &m[1].maximum,
                         &m[2].minimum, &m[2].maximum, &m[3].minimum, &m[3].maximum, &c.rangePercent,
                         &c.intervalPercent, &m[1].interval, &m[2].interval, &m[3].interval, &c.spare16});
}

void ReadMccFile(CaseReader& r, McCrushCase& c) {
    auto& m = c.cells;
    ReadZonedFields(r, {&c.wheelbaseChange, &c.carCrush, &c.weight, &c.spare4, &m[1].minimum, &m[1].maximum,
                        &m[2].minimum, &m[2].maximum, &m[3].minimum, &m[3].maximum, &c.rangePercent, &c.intervalPercent,
                        &m[1].interval, &m[2].interval, &m[3].interval, &c.spare16});
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

void ResetMccCase(McCrushCase& c) {
    c = McCrushCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
}

rmc::RangeHandOver MccRangeHandOver(const McCrushResult& r) {
    rmc::RangeHandOver h;
    h.description = QStringLiteral("Motorcycle Speed");
    h.significance = 0.05;
    for (int k = 1; k <= FormulaCount; ++k) h.values.push_back(r.shownPrimary[size_t(k)]);
    h.count = FormulaCount;
    return h;
}

}  // namespace molvane::mcc
