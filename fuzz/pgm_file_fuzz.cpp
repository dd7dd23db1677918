// The photogrammetry window's read step on arbitrary bytes: the ".pgm" reader into the
// window's typed case, the ".pgx" output of what was read, then the solve its refresh
// runs (the rectification with the current point carried either way). What is read is
// written again and reads back to the same file. The view's drawing (grid and a mark
// per point, growing with the points read) runs for one input in eight, chosen by the
// input's length.
#include <cmath>

#include "calculators/photogrammetry/photogrammetry_file.h"
#include "calculators/photogrammetry/photogrammetry_model.h"
#include "calculators/photogrammetry/photogrammetry_view.h"
#include "core/case_file.h"
#include "core/number_format.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::pgm;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    PgmCase c;
    ReadPgmFile(reader, c);
    Require(c.points.size() <= size / 8 + 1, "no point is made up beyond what the file holds");
    for (const Quantity& q : c.calibration) {
        fuzz::RequireFinite(q.or0(), "a value read is finite");
        Require(q.blank() || !IsBlankMarker(q.or0()), "the blank marker reads as a blank value");
    }
    for (const MeasuredPoint& p : c.points) {
        for (double v : {p.photoX, p.photoY, p.diagramX, p.diagramY}) fuzz::RequireFinite(v, "a point read is finite");
        Require(!p.comment.contains(QLatin1Char('\n')) && !p.comment.contains(QLatin1Char('\r')),
                "a comment is one line");
    }
    CaseWriter first;
    WritePgmFile(first, c);
    PgmCase again;
    CaseReader back(first.bytes());
    ReadPgmFile(back, again);
    CaseWriter second;
    WritePgmFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");
    Require(PgxText(c).count(QStringLiteral("\r\n")) == qsizetype(8 + c.points.size()), "one output line a point");

    // The current point from the first values read, carried by the input the input's
    // length chooses (forward, inverse, or none).
    c.photoX = c.input(1), c.photoY = c.input(2), c.diagramX = c.input(3), c.diagramY = c.input(4);
    const int edits[] = {PhotoX, PhotoY, DiagramX, DiagramY, 1};
    const int places = int(size % 4) + 1;
    const RectificationResult r = SolveRectification(c, edits[size % 5], NumberFormat{places});
    if (r.solved()) {
        for (double v : r.c) fuzz::RequireFinite(v, "a coefficient shown is finite");
        for (const QString& t : r.coefficientTexts)
            Require(!t.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
                        !t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) && !t.endsWith(QStringLiteral(":  -0")),
                    "a coefficient text is a number, never -0");
    } else {
        for (const QString& t : r.coefficientTexts) Require(t.isEmpty(), "no coefficient without a solution");
    }
    for (const Quantity* q : {&r.photoX, &r.photoY, &r.diagramX, &r.diagramY})
        fuzz::RequireFinite(q->or0(), "the current point is finite or blank");

    if (size % 8 == 0) {
        fuzz::CountingSurface pic(9000, 6000);
        ViewOptions o;
        o.picking = size % 16 == 0;
        o.lineWidth = int(size % 5) + 1;
        DrawPhotoView(pic, c, o, GraphColours{});
    }
    return 0;
}
