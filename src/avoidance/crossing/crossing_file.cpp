#include "avoidance/crossing/crossing_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::caa {

namespace {

// A crossing case begins with the marker most layouts write, which tells nothing: the
// reading does. A file that ends before the case does would leave the values it does not
// reach as they were: it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("caa"), {{}, ReadingOnto<CrossingPathCase>(ReadCaaFile)});

}  // namespace

void WriteCaaFile(CaseWriter& w, const CrossingPathCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const CrossingUnitCase& u : c.unit) {
        w.number(double(u.motion));
        for (Quantity CrossingUnitCase::*f : UnitFields) {
            const Quantity& q = u.*f;
            w.number(q.given() ? q.or0() : f == &CrossingUnitCase::factor ? 0 : BlankMarker);
        }
    }
    w.number(c.angle.or0()).endLine();
}

CaaRead ReadCaaFile(CaseReader& r, CrossingPathCase& c) {
    CaaRead out;
    if (!r.read(out.marker)) return out;
    out.started = true;
    double x = 0;
    for (CrossingUnitCase& u : c.unit) {
        if (!r.read(x)) return out;
        ++out.valuesRead;
        const bool whole = std::isfinite(x) && x >= -32768 && x <= 32767;
        u.motion = whole ? std::int16_t(std::lround(x)) : std::int16_t(MotionNone);
        for (Quantity CrossingUnitCase::*f : UnitFields) {
            if (!r.read(x)) return out;
            ++out.valuesRead;
            const bool blank = f == &CrossingUnitCase::factor ? x == 0 : IsBlankMarker(x);
            u.*f = std::isfinite(x) && !blank ? Quantity(x) : Quantity();
        }
    }
    if (!r.read(x)) return out;
    ++out.valuesRead;
    c.angle = std::isfinite(x) ? x : 0;
    return out;
}

}  // namespace molvane::caa
