#include "avoidance/crossing/crossing_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::caa {

namespace {

// Whether an empty line stands among the first `values` values after the marker: a
// crossing case never writes one (its values may stand on one line or on several).
bool EmptyLineAmong(CaseReader r, int values) {
    double v = 0;
    if (!r.read(v)) return false;
    QString line;
    for (int seen = 0; seen < values && r.readLine(line);) {
        CaseReader onTheLine(line);
        const int before = seen;
        while (seen < values && onTheLine.read(v)) ++seen;
        if (seen == before && line.trimmed().isEmpty()) return true;
    }
    return false;
}

// A crossing case begins with the marker most layouts write, which tells nothing: the
// reading does. A file that ends before the case does would leave the values it does not
// reach as they were: it is refused. One with an empty line among its values (a text left
// empty) is another layout's case as long as this one.
QString ReadAsItsCase(CaseReader& r) {
    const CaseReader file = r;
    CrossingPathCase c{};
    const CaaRead read = ReadCaaFile(r, c);
    return EmptyLineAmong(file, read.valuesRead) ? QStringLiteral("holds an empty line among its values") : QString();
}

[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(QStringLiteral("caa"), {{}, ReadAsItsCase});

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
