#include "calculators/photogrammetry/photogrammetry_file.h"

#include "core/case_file.h"
#include "core/number_text.h"

namespace molvane::pgm {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("pgm"), {{}, ReadingOnto<PgmCase>(ReadPgmFile, ShorterFiles::Taken)});

}  // namespace

void WritePgmFile(CaseWriter& w, const PgmCase& c) {
    w.numberLine(PgmFormatMarker);
    for (int i = FirstCalibration; i <= LastCalibration; ++i) {
        w.number(c.input(i).optional());
        if (i % 2 == 0) w.endLine();
    }
    w.numberLine(double(c.points.size()));
    for (const MeasuredPoint& p : c.points) {
        w.number(p.photoX).number(p.photoY).endLine();
        w.number(p.diagramX).number(p.diagramY).endLine();
    }
    w.boolean(c.yVertexBottom).endLine();
    w.boolean(c.xVertexLeft).endLine();
    for (const MeasuredPoint& p : c.points) w.textLine(p.comment);  // the writer keeps it on one line
}

void ResetPgmCase(PgmCase& c) { c = PgmCase{}; }

namespace {

bool ReadVertexLine(CaseReader& r, bool& on) {
    QString text;
    if (!r.readLine(text)) return false;
    on = text.trimmed() == QStringLiteral("True");
    return true;
}

}  // namespace

void ReadPgmFile(CaseReader& r, PgmCase& c) {
    double marker = 0;
    if (!r.read(marker)) return;
    for (int i = FirstCalibration; i <= LastCalibration; ++i)
        if (!r.readBlankable(c.input(i))) return;
    double count = 0;
    if (!r.read(count)) return;
    // Each point needs four numbers of at least two characters: a count beyond what
    // the file could hold is read as far as the file goes and costs no memory.
    for (double n = 0; n < count; ++n) {
        MeasuredPoint p;
        if (!r.read(p.photoX) || !r.read(p.photoY) || !r.read(p.diagramX) || !r.read(p.diagramY)) return;
        c.points.push_back(p);
    }
    // The numbers leave the reader at the end of their line; the texts follow whole.
    if (!ReadVertexLine(r, c.yVertexBottom) || !ReadVertexLine(r, c.xVertexLeft)) return;
    for (MeasuredPoint& p : c.points)
        if (!r.readLine(p.comment)) return;
}

QString PgxText(const PgmCase& c) {
    const auto bare = [](double v) { return NumberText(v).trimmed(); };
    QString out;
    const auto line = [&](double n, double x, double y) {
        out += bare(n) + QStringLiteral(", ") + bare(x) + QStringLiteral(", ") + bare(y) + QStringLiteral("\r\n");
    };
    for (int k = 1; k <= CalibrationPoints; ++k) {
        line(k, c.value(PhotoXInput(k)), c.value(PhotoYInput(k)));
        line(k, c.value(DiagramXInput(k)), c.value(DiagramYInput(k)));
    }
    for (size_t i = 0; i < c.points.size(); ++i) line(double(i + 5), c.points[i].diagramX, c.points[i].diagramY);
    return out;
}

}  // namespace molvane::pgm
