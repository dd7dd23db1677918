#include "smac/results/slam_file.h"

#include <QtCore/QByteArrayView>
#include <cmath>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/number_text.h"

namespace molvane::smac {

namespace {

// The number the leading characters of columns from..to (1-based, inclusive) form;
// found tells whether the line reaches them and holds a digit there.
double Field(QByteArrayView line, int from, int to, bool* found = nullptr) {
    if (found) *found = false;
    if (from - 1 >= line.size()) return 0;
    const qsizetype n = std::min<qsizetype>(to - from + 1, line.size() - (from - 1));
    char16_t buf[32];
    for (qsizetype k = 0; k < n; ++k) buf[k] = char16_t(static_cast<unsigned char>(line[from - 1 + k]));
    bool digit = false;
    const double v = Val(QStringView(buf, n), &digit);
    if (!std::isfinite(v)) return 0;
    if (found) *found = digit;
    return v;
}

}  // namespace

QString SlamFileName(int vehicle) {
    return QStringLiteral("SLAMV") + QString::number(vehicle) + QStringLiteral(".dat");
}

std::vector<SlamRow> ReadSlamRows(const QByteArray& bytes) {
    std::vector<SlamRow> rows;
    qsizetype from = 0;
    int line = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) end = bytes.size();
        qsizetype length = end - from;
        if (length > 0 && bytes[from + length - 1] == '\r') --length;
        const QByteArrayView text(bytes.constData() + from, length);
        from = next;
        if (++line <= SlamHeadingLines) continue;
        SlamRow r;
        r.t = Field(text, 1, 10);
        bool hasPhase = false;
        const double phase = Field(text, 11, 16, &hasPhase);
        // Only the engine's three phases count; anything else is no phase column.
        if (hasPhase && (phase == 0 || phase == 1 || phase == 2)) r.phase = int(phase);
        r.velocityAngle = Field(text, 17, 26);
        for (int k = 1; k <= 4; ++k) {
            SlamWheel& w = r.wheels[std::size_t(k - 1)];
            w.x = Field(text, 22 * k + 11, 22 * k + 20);
            w.sliding = 22 * k + 21 <= text.size() && text[22 * k + 20] == '*';
            w.y = Field(text, 22 * k + 22, 22 * k + 31);
        }
        rows.push_back(r);
    }
    return rows;
}

std::vector<SlamRow> ReadSlamFile(const QString& folder, int vehicle) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, SlamFileName(vehicle)), MaxSlamBytes);
    return r.ok() ? ReadSlamRows(r.bytes) : std::vector<SlamRow>{};
}

}  // namespace molvane::smac
