/*
 * Cuts the fixed columns of a wheel-position file into one SlamRow per line and works out which
 * wheel traces take the text colour. ReadSlamFile finds and reads the file, then hands its bytes
 * to ReadSlamRows.
 */
#include "smac/results/slam_file.h"

#include <QtCore/QByteArrayView>
#include <cmath>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "smac/results/dataset_lines.h"

namespace molvane::smac {

namespace {

// Columns from..to (1-based, inclusive).
double SlamField(QByteArrayView line, int from, int to, bool* found = nullptr) {
    // Inclusive columns become a start and a count: 11 to 16 is six columns from 11.
    return ColumnNumber(line, from, to - from + 1, found);
}

}  // namespace

QString SlamFileName(int vehicle) {
    return QStringLiteral("SLAMV") + QString::number(vehicle) + QStringLiteral(".dat");
}

std::vector<SlamRow> ReadSlamRows(const QByteArray& bytes) {
    std::vector<SlamRow> rows;
    const std::vector<QByteArrayView> lines = DatasetLines(bytes);
    for (std::size_t line = SlamHeadingLines; line < lines.size(); ++line) {
        const QByteArrayView text = lines[line];
        SlamRow r;
        r.t = SlamField(text, 1, 10);
        bool hasPhase = false;
        const double phase = SlamField(text, 11, 16, &hasPhase);
        // Only the engine's three phases count; anything else is no phase column.
        if (hasPhase && (phase == 0 || phase == 1 || phase == 2)) r.phase = int(phase);
        r.velocityAngle = SlamField(text, 17, 26);
        for (int k = 1; k <= 4; ++k) {
            SlamWheel& w = r.wheels[std::size_t(k - 1)];
            w.x = SlamField(text, 22 * k + 11, 22 * k + 20);
            // The length test must come first, as a short line ends before the mark. For k = 1 the
            // mark is column 43, index 42, between X in 33-42 and Y in 44-53.
            w.sliding = 22 * k + 21 <= text.size() && text[22 * k + 20] == '*';
            w.y = SlamField(text, 22 * k + 22, 22 * k + 31);
        }
        rows.push_back(r);
    }
    return rows;
}

std::array<bool, 4> TextColouredWheels(const SlamRow& row) {
    std::array<bool, 4> text{};
    bool marked = false;
    // Once set, marked stays true: marks on wheels 2 and 4 alone give false, true, true, true.
    for (std::size_t k = 0; k < 4; ++k) text[k] = marked = marked || row.wheels[k].sliding;
    return text;
}

std::vector<SlamRow> ReadSlamFile(const QString& folder, int vehicle) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, SlamFileName(vehicle)), MaxSlamBytes);
    return r.ok() ? ReadSlamRows(r.bytes) : std::vector<SlamRow>{};
}

}  // namespace molvane::smac
