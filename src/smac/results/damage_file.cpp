#include "smac/results/damage_file.h"

#include <QtCore/QDir>
#include <QtCore/QList>
#include <cmath>

#include "core/case_file.h"
#include "core/file_lookup.h"
#include "core/number_text.h"
#include "core/surface.h"

namespace molvane::smac {

namespace {

inline constexpr int DamageHeadingLines = 6;
// Larger files are no dataset of the engine.
inline constexpr qint64 MaxDamageBytes = 64LL * 1024 * 1024;

// A count read from the count line: a whole number of 0 or more.
qsizetype CountOf(const QList<QByteArray>& numbers, int k) {
    if (k >= numbers.size()) return 0;
    const double v = Val(QString::fromLatin1(numbers[k]));
    if (!(v >= 1)) return 0;
    return v > 1e9 ? qsizetype(1e9) : qsizetype(v);
}

// A field's number; 0 when there is none or it is beyond the double range.
double FieldAt(const QByteArray& line, int column) {
    const double v = Val(QString::fromLatin1(line.mid(column - 1, 12)));
    return std::isfinite(v) ? v : 0;
}

}  // namespace

QString VehicleDamageFileName(int vehicle) {
    return QStringLiteral("DamageV") + QString::number(vehicle) + QStringLiteral(".DAT");
}

DamageProfiles ReadDamageRows(const QByteArray& bytes) {
    DamageProfiles p;
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    if (lines.size() <= DamageHeadingLines) return p;
    const QList<QByteArray> counts = lines[DamageHeadingLines].simplified().split(' ');
    const qsizetype first = DamageHeadingLines + 3;
    const qsizetype present = std::max<qsizetype>(0, lines.size() - first);
    for (int v = 0; v < 2; ++v) {
        const qsizetype n = std::min(CountOf(counts, 2 * v), present);
        const int column = v == 0 ? 5 : 70;
        for (qsizetype i = 0; i < n; ++i) {
            const QByteArray& line = lines[first + i];
            p[std::size_t(v)].push_back({FieldAt(line, column), FieldAt(line, column + 12), FieldAt(line, column + 24),
                                         FieldAt(line, column + 36)});
        }
    }
    return p;
}

QByteArray VehicleDamageFileBytes(const std::vector<DamageRow>& rows) {
    CaseWriter w;
    for (const DamageRow& r : rows)
        w.number(r.crush).zone().number(r.angle).zone().number(r.x).zone().number(r.y).endLine();
    return w.bytes();
}

void DrawDamageProfile(Surface& s, const std::vector<DamageRow>& rows, double scale, double originX, double originY,
                       double delpso, Rgb colour) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double x = rows[i].x * scale / 12 + originX, y = rows[i].y * scale / 12 + originY;
        if (i == 0 || std::fabs(rows[i].angle - rows[i - 1].angle) > delpso)
            s.Line(x, y, x, y, colour);
        else
            s.LineTo(x, y, colour);
    }
}

SaveResult SplitDamageFile(const QString& folder) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, DamageDatasetName), MaxDamageBytes);
    const DamageProfiles p = r.ok() ? ReadDamageRows(r.bytes) : DamageProfiles{};
    SaveResult first;
    first.ok = true;
    for (int v = 1; v <= 2; ++v) {
        const SaveResult saved = SaveFileBytes(FindFileNoCase(folder, VehicleDamageFileName(v)),
                                               VehicleDamageFileBytes(p[std::size_t(v - 1)]));
        if (!saved && first) first = saved;
    }
    return first;
}

}  // namespace molvane::smac
