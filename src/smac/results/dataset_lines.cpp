/*
 * Cuts a dataset into lines and reads numbers out of fixed columns. The lines are views into the
 * caller's bytes, not copies, so those bytes must outlive them unchanged.
 */
#include "smac/results/dataset_lines.h"

#include <QtCore/QStringView>
#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace molvane::smac {

std::vector<QByteArrayView> DatasetLines(const QByteArray& bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) end = bytes.size();
        qsizetype length = end - from;
        if (length > 0 && bytes[from + length - 1] == '\r') --length;
        lines.emplace_back(bytes.constData() + from, length);
        from = next;
    }
    return lines;
}

double ColumnNumber(QByteArrayView line, int column, int width, bool* found) {
    if (found) *found = false;
    if (column < 1 || width < 1 || column - 1 >= line.size()) return 0;
    // Limits the field to what the line still holds and to the 64 characters of buf.
    const qsizetype n = std::min<qsizetype>({width, line.size() - (column - 1), 64});
    char16_t buf[64];
    // The cast to unsigned char keeps bytes above 127 from being sign-extended into other
    // characters.
    for (qsizetype k = 0; k < n; ++k) buf[k] = char16_t(static_cast<unsigned char>(line[column - 1 + k]));
    bool digit = false;
    const double v = Val(QStringView(buf, n), &digit);
    // Returns before found is set, so an overflowing number counts as not found.
    if (!std::isfinite(v)) return 0;
    if (found) *found = digit;
    return v;
}

}  // namespace molvane::smac
