#include "trucks/load_check/load_check_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/case_file.h"

namespace molvane::lck {

namespace {

// The file carries no marker: its first value is the wheelbase, and any value is one, so
// only the reading tells a load check case from another file: one that ends before the
// case does (another window's shorter case, a file cut short) holds no case of it.
[[maybe_unused]] const bool LayoutsDeclared = [] {
    for (const auto& [ext, vehicle] :
         {std::pair{"lca", Vehicle::TractorTrailer}, std::pair{"lcb", Vehicle::StraightTruck}})
        DeclareCaseLayout(QString::fromLatin1(ext), {{AnyFirstValue}, [v = vehicle](CaseReader& r) {
                                                         LoadCheckCase c;
                                                         ReadLoadCheckFile(r, c, v);
                                                         return QString();
                                                     }});
    return true;
}();

}  // namespace

void ResetLoadCheckCase(LoadCheckCase& c) { c = LoadCheckCase{}; }

void WriteLoadCheckFile(CaseWriter& w, const LoadCheckCase& c, Vehicle v) {
    for (int i = 1; i <= 19; ++i) {
        if (v == Vehicle::StraightTruck && i >= TrailerCgLng)
            w.numberLine(0);  // a place holder: the straight truck has no such input
        else
            w.number(c.inputs[size_t(i)].optional()).endLine();
    }
    w.numberLine(c.loadCount());
    int n = 0;
    for (const Load& l : c.loads) {
        w.number(++n).zone();
        for (int k = 0; k < LoadFields; ++k) {
            w.number(l[size_t(k)]);
            if (k + 1 < LoadFields) w.zone();
        }
        w.endLine();
    }
    for (int k = 1; k <= 3; ++k) w.numberLine(c.sliders[size_t(k)]);
}

LoadCheckRead ReadLoadCheckFile(CaseReader& r, LoadCheckCase& c, Vehicle v) {
    LoadCheckRead out;
    for (int i = 1; i <= 19; ++i) {
        Quantity q;
        if (!r.readBlankable(q)) {
            out.stoppedAt = QStringLiteral("input %1").arg(i);
            return out;
        }
        if (q.given() && !std::isfinite(q.or0())) q = Quantity();  // no value the window could show
        if (v == Vehicle::TractorTrailer || i < TrailerCgLng) c.inputs[size_t(i)] = q;
    }
    double count = 0;
    if (!r.read(count) || !std::isfinite(count)) {
        out.stoppedAt = QStringLiteral("the number of loads");
        return out;
    }
    const int n = LoadCountFor(count);
    c.inputs[LoadCountInput] = double(n);
    ResizeLoads(c, n);
    for (int k = 0; k < n; ++k) {
        double number = 0;
        Load l{};
        bool ok = r.read(number);  // the stored load number: the loads go by their order
        for (int f = 0; ok && f < LoadFields; ++f) ok = r.read(l[size_t(f)]) && std::isfinite(l[size_t(f)]);
        if (!ok) {
            out.stoppedAt = QStringLiteral("load %1").arg(k + 1);
            return out;
        }
        c.loads[size_t(k)] = l;
    }
    const int low[] = {0, -10, -200, -200}, high[] = {0, 10, 200, 200};
    for (int k = 1; k <= 3; ++k) {
        double v2 = 0;
        if (!r.read(v2)) {
            out.stoppedAt = QStringLiteral("the slider positions");
            return out;
        }
        // A position outside the slider's range leaves that slider where it was.
        const double whole = std::nearbyint(v2);
        if (std::isfinite(whole) && whole >= low[k] && whole <= high[k]) c.sliders[size_t(k)] = int(whole);
    }
    return out;
}

}  // namespace molvane::lck
