/*
 * Splits the combined damage dataset into one file per vehicle, reads those files back and draws
 * their profiles. SplitDamageFile cuts the text into two row lists and saves each;
 * ReadVehicleDamageFile later parses one of them into rows that DrawDamageProfile can take. The
 * combined file is read by fixed columns but the split files as a free stream of numbers, so
 * writer and reader must keep the same order of four values.
 */
#include "smac/results/damage_file.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QDir>
#include <cmath>

#include "core/case_file.h"
#include "core/file_lookup.h"
#include "core/surface.h"
#include "smac/results/dataset_lines.h"

namespace molvane::smac {

namespace {

inline constexpr int DamageHeadingLines = 6;
// Larger files are no dataset of the engine.
inline constexpr qint64 MaxDamageBytes = 64LL * 1024 * 1024;

// The 12 columns of a field from `column` on (as many as the line has).
double FieldAt(QByteArrayView line, int column) { return ColumnNumber(line, column, 12); }

// A count of the count line: its k-th number (from 0), a whole number of 0 or more.
qsizetype CountOf(QByteArrayView line, int k) {
    // Walks the blank-separated words: in "12 0 34 0", k = 2 stops at 34. A missing word or a
    // value below 1 gives 0, and the cap at 1e9 keeps the conversion to qsizetype in range.
    qsizetype i = 0;
    for (int found = 0; i < line.size(); ++found) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const qsizetype from = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (from == i) break;
        if (found == k) {
            const double v = ColumnNumber(line.sliced(from, i - from), 1, int(std::min<qsizetype>(i - from, 64)));
            if (!(v >= 1)) return 0;
            return v > 1e9 ? qsizetype(1e9) : qsizetype(v);
        }
    }
    return 0;
}

}  // namespace

QString VehicleDamageFileName(int vehicle) {
    return QStringLiteral("DamageV") + QString::number(vehicle) + QStringLiteral(".DAT");
}

DamageProfiles ReadDamageRows(const QByteArray& bytes) {
    DamageProfiles p;
    const std::vector<QByteArrayView> lines = DatasetLines(bytes);
    const qsizetype count = qsizetype(lines.size());
    if (count <= DamageHeadingLines) return p;
    // The count line has index 6 and two more lines follow, so rows start at index 9: a file of 12
    // lines has 3 rows present, whatever its counts claim. Both vehicles' rows start there, side
    // by side.
    const qsizetype first = DamageHeadingLines + 3;
    const qsizetype present = std::max<qsizetype>(0, count - first);
    for (int v = 0; v < 2; ++v) {
        const qsizetype n = std::min(CountOf(lines[DamageHeadingLines], 2 * v), present);
        const int column = v == 0 ? 5 : 70;
        p[std::size_t(v)].reserve(std::size_t(n));
        for (qsizetype i = 0; i < n; ++i) {
            const QByteArrayView line = lines[std::size_t(first + i)];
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
        // The i == 0 test must come first, as there is no previous row then. With delpso 2, angles
        // 10, 11, 14 join the second point to the first and start a new run at the third.
        if (i == 0 || std::fabs(rows[i].angle - rows[i - 1].angle) > delpso)
            s.Line(x, y, x, y, colour);
        else
            s.LineTo(x, y, colour);
    }
}

std::vector<DamageRow> ReadVehicleDamageRows(const QByteArray& bytes) {
    std::vector<DamageRow> rows;
    CaseReader in(bytes);
    for (;;) {
        double v[4];
        for (double& x : v)
            if (!in.read(x) || !std::isfinite(x)) return rows;
        rows.push_back({v[0], v[1], v[2], v[3]});
    }
}

std::vector<DamageRow> ReadVehicleDamageFile(const QString& folder, int vehicle) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, VehicleDamageFileName(vehicle)), MaxDamageBytes);
    return r.ok() ? ReadVehicleDamageRows(r.bytes) : std::vector<DamageRow>{};
}

SaveResult SplitDamageFile(const QString& folder) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, DamageDatasetName), MaxDamageBytes);
    // An unreadable dataset goes on with empty profiles, so the saves below still replace the rows
    // of an earlier run.
    const DamageProfiles p = r.ok() ? ReadDamageRows(r.bytes) : DamageProfiles{};
    SaveResult first;
    first.ok = true;
    for (int v = 1; v <= 2; ++v) {
        const SaveResult saved = SaveFileBytes(FindFileNoCase(folder, VehicleDamageFileName(v)),
                                               VehicleDamageFileBytes(p[std::size_t(v - 1)]));
        // A failed first save does not stop the second, and a later failure cannot replace the one
        // already held.
        if (!saved && first) first = saved;
    }
    return first;
}

}  // namespace molvane::smac
