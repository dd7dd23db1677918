#include "momentum/crush/crush_entry.h"

#include <cmath>
#include <numbers>

#include "core/case_file.h"
#include "core/number_format.h"
#include "momentum/core/vector_file.h"

namespace molvane::crush {

namespace {
QString FormattedText(double v, const Settings& s) { return FormatDecimals(v, s).trimmed(); }
}  // namespace

void WriteVectorHandOver(CaseWriter& w, const ColmHandOver& c, const Settings& s) {
    momentum::WriteVectorFile(w, {c.pdof1, c.deltaV1, c.angles, c.weight1, c.weight2}, s);
}

void WriteOmniHandOver(CaseWriter& w, const ColmHandOver& c, const Settings& s) {
    w.numberLine(2000);
    w.textLine(QStringLiteral("False"));
    w.textLine(QStringLiteral("true"));
    w.numberLine(180);
    w.textLine(FormattedText(c.angles[1], s));
    w.numberLine(c.weight1);
    w.numberLine(c.speedV1);
    w.numberLine(c.speedV3);
    w.numberLine(c.angles[0] + 180);
    w.textLine(FormattedText(c.angles[2], s));
    w.numberLine(c.weight2);
    w.numberLine(c.speedV2);
    w.numberLine(c.speedV4);
    w.numberLine(BlankMarker);
    w.numberLine(BlankMarker);
}

QString HandOverFileName(const QString& name) {
    const QString t = name.trimmed();
    // A vehicle that was never opened or saved shows "Default FileName is LastFile1":
    // that is a note, not a file the receiver could open.
    const bool none = t.isEmpty() || t == QLatin1String("None") || t.startsWith(QLatin1String("Default FileName is"));
    return none ? QStringLiteral("None") : name;
}

}  // namespace molvane::crush
