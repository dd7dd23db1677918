/*
 * Recognises, writes and reads the head and the single input lines of a DUVER3 case file.
 * AcceptsHeader judges the first line, while ReadHead skips that line without checking it.
 * ReadInput and ReadOption each consume the next item, so they must be called in the order the
 * items were written.
 */
#include "driver_response/common/duver3_file.h"

#include <QtCore/QStringList>
#include <cmath>
#include <cstdint>

#include "core/case_file.h"
#include "core/quantity.h"

namespace molvane::duver3 {

QString FileHeader(const QString& kind) { return QStringLiteral("DUVER3 ") + kind + QStringLiteral(" File"); }

bool IsDuver3Header(QStringView line) {
    const QStringView t = line.trimmed();
    return t.startsWith(u"DUVER3", Qt::CaseInsensitive) && t.endsWith(u"File", Qt::CaseInsensitive);
}

// The window's own kind is tested first and wins even if `otherKinds` lists it. For "PIA", the
// line "duver3 pia file" passes, "DUVER3 PIN File" fails when PIN is listed, and an unlisted
// "DUVER3 XYZ File" passes.
bool AcceptsHeader(QStringView line, const QString& kind, const QStringList& otherKinds) {
    if (!IsDuver3Header(line)) return false;
    const QStringView t = line.trimmed();
    if (t.compare(FileHeader(kind), Qt::CaseInsensitive) == 0) return true;
    for (const QString& other : otherKinds)
        if (t.compare(FileHeader(other), Qt::CaseInsensitive) == 0) return false;
    return true;
}

void WriteHead(CaseWriter& w, const QString& kind, const QString& description) {
    w.textLine(FileHeader(kind));
    w.textLine(description);
}

bool ReadHead(CaseReader& r, QString& description) {
    QString header;
    if (!r.readLine(header)) return false;
    QString line;
    if (!r.readLine(line)) return false;
    description = line;
    return true;
}

void ReadInput(CaseReader& r, Quantity& value) {
    Quantity q = value;
    if (!r.readBlankable(q)) return;
    value = q.given() && !std::isfinite(q.or0()) ? Quantity() : q;
}

QStringList Duver3FileKinds() {
    return {QStringLiteral("PIA"), QStringLiteral("PIN"), QStringLiteral("VCL"), QStringLiteral("VFL"),
            QStringLiteral("YSR")};
}

void ReadOption(CaseReader& r, int& value, int first, int last) {
    std::int16_t v = 0;
    if (r.read(v) && v >= first && v <= last) value = v;
}

}  // namespace molvane::duver3
