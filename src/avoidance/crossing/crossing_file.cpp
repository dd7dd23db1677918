#include "avoidance/crossing/crossing_file.h"

#include <cmath>

namespace molvane::caa {

void WriteCaaFile(CaseWriter& w, const CrossingCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const CrossingUnit& u : c.unit) {
        w.number(double(u.UnitMotion));
        for (double CrossingUnit::*v : CaaUnitFields) w.number(u.*v);
    }
    w.number(c.InterceptAngle).endLine();
}

CaaRead ReadCaaFile(CaseReader& r, CrossingCase& c) {
    CaaRead out;
    if (!r.read(out.marker)) return out;
    out.started = true;
    double x = 0;
    for (CrossingUnit& u : c.unit) {
        if (!r.read(x)) return out;
        ++out.valuesRead;
        const bool whole = std::isfinite(x) && x >= -32768 && x <= 32767;
        u.UnitMotion = whole ? std::int16_t(std::lround(x)) : std::int16_t(MotionNone);
        for (double CrossingUnit::*v : CaaUnitFields) {
            if (!r.read(x)) return out;
            ++out.valuesRead;
            const double blank = v == &CrossingUnit::DragFactor ? 0 : BlankMarker;
            u.*v = std::isfinite(x) ? x : blank;
        }
    }
    if (!r.read(x)) return out;
    ++out.valuesRead;
    c.InterceptAngle = std::isfinite(x) ? x : 0;
    return out;
}

}  // namespace molvane::caa
