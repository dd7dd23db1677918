/*
 * Saves and loads a triangle case as a marker followed by the six parts; both directions loop over
 * PartFields, so reordering that array changes the file format.
 */
#include "statistics/triangle/triangle_file.h"

#include <cmath>

#include "core/case_file.h"

namespace molvane::tri {

namespace {

// A triangle case begins with its own marker, and holds its seven numbers whole.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("tri"), {{{TriangleFileMarker, TriangleFileMarker}}, [](CaseReader& r) {
                                                  ReadTriangleFile(r);
                                                  return QString();
                                              }});

}  // namespace

void WriteTriangleFile(CaseWriter& w, const TriangleCase& c) {
    w.numberLine(TriangleFileMarker);
    for (Quantity TriangleCase::*field : PartFields) {
        const Quantity& v = c.*field;
        w.number(v.given() && std::isfinite(v.or0()) ? v.optional() : std::nullopt).zone();
    }
}

TriangleFileRead ReadTriangleFile(CaseReader& r) {
    TriangleFileRead out;
    if (!r.read(out.marker)) return out;
    out.numbersRead = 1;
    for (Quantity TriangleCase::*field : PartFields) {
        double x = 0;
        // A failed read ends the loop: parts already read are kept and the rest stay blank. A
        // blank marker still counts as a number read, so a whole file gives 7.
        if (!r.read(x)) break;
        ++out.numbersRead;
        if (!IsBlankMarker(x) && std::isfinite(x)) out.parts.*field = x;
    }
    return out;
}

}  // namespace molvane::tri
