/*
 * Reads a vehicle's motion dataset into rows and converts single rows for export. Lines after the
 * heading are parsed one by one, and a line that does not parse is skipped without ending the
 * read.
 */
#include "smac/results/pva_file.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/number_format.h"

namespace molvane::smac {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// The first ten numbers of a line; false when it has fewer or one is not finite.
bool RowOf(const char* p, const char* end, PvaRow& row) {
    // The order of this list is the order of the numbers in the line; anything after the tenth is
    // ignored.
    double* targets[] = {&row.t, &row.x, &row.y, &row.psi, &row.u, &row.v, &row.r, &row.ax, &row.ay, &row.deltaV};
    for (double* slot : targets) {
        while (p < end && IsSeparator(*p)) ++p;
        if (p < end && *p == '+') ++p;  // from_chars takes no plus sign
        double v = 0;
        const auto [next, ec] = std::from_chars(p, end, v);
        if (ec != std::errc() || !std::isfinite(v)) return false;
        // A number must end at a separator or the line's end, so "1.5abc" or the run-together
        // "1.0-2.0" rejects the whole line.
        if (next < end && !IsSeparator(*next)) return false;
        *slot = v;
        p = next;
    }
    return true;
}

}  // namespace

std::vector<PvaRow> ReadPvaRows(const QByteArray& bytes) {
    std::vector<PvaRow> rows;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    int line = 0;
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* lineEnd = eol ? eol : end;
        if (line >= PvaHeadingLines) {
            PvaRow row;
            if (RowOf(p, lineEnd, row)) rows.push_back(row);
        }
        ++line;
        p = eol ? eol + 1 : end;
    }
    return rows;
}

std::vector<PvaRow> ReadPvaFile(const QString& folder, const QString& name) {
    const ReadResult r = ReadRegularFile(FindFileNoCase(folder, name), MaxPvaBytes);
    if (!r.ok()) return {};
    return ReadPvaRows(r.bytes);
}

// Changes the axes for export: x is negated, y kept, and yaw measured from the opposite direction,
// so x 12.5 and psi 30 give -12.5 and 150. Yaw is not wrapped: psi -90 gives 270.
MotionRecord PvaExportRecord(const PvaRow& row) {
    MotionRecord m;
    m.time = row.t;
    m.x = -row.x;
    FormatDecimalsAt(m.x, 3);
    m.y = row.y;
    m.yaw = 180 - row.psi;
    FormatDecimalsAt(m.yaw, 3);
    return m;
}

}  // namespace molvane::smac
