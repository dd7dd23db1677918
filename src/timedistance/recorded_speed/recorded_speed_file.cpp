#include "timedistance/recorded_speed/recorded_speed_file.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/save_result.h"

namespace molvane::edm {

namespace {

// A recorded-speed case begins with its marker; any other first value is read too: one
// above 2000 with times, one of 2000 or less as the older form without them. A file may
// end before its flags (the older files have none), never within its phases.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("edm"), {{{PhasesFileMarker, PhasesFileMarker}, AnyFirstValue}, [](CaseReader& r) {
                                                  RecordedSpeedCase c;
                                                  return RecordedSpeedFile::read(r, c).counted || r.endedEarly()
                                                             ? QString()
                                                             : QStringLiteral("counts no phase");
                                              }});

}  // namespace

namespace {

// A value read: itself, or blank (every value below -99).
Quantity Read(double v) { return IsPresentValue(v) ? Quantity(v) : Quantity(); }

}  // namespace

void RecordedSpeedFile::write(CaseWriter& w, const RecordedSpeedCase& c) {
    const int n = std::min(c.PhaseCount, c.capacity());
    w.numberLine(PhasesFileMarker);
    w.numberLine(n);
    for (int k = 1; k <= n; ++k) {
        const PhaseRecord& p = c.Phases[size_t(k)];
        w.number(p.v1).endLine();
        w.number(p.v2).endLine();
        // A time of 0 and none are one in the layout.
        w.number(p.timeAtV2.nonZero() ? p.timeAtV2 : Quantity()).endLine();
    }
    for (int k = 1; k <= n; ++k) w.numberLine(c.PhaseIgnore[size_t(k)]);
}

PhasesFileRead RecordedSpeedFile::read(CaseReader& r, RecordedSpeedCase& c) {
    PhasesFileRead out;
    double marker = 0;
    std::int16_t count = 0;
    if (!r.read(marker) || !r.read(count) || count < 1) return out;
    out.counted = true;
    const bool timesStored = marker > 2000;
    c.PhaseCount = count;
    c.ResizePhaseArrays();
    c.CurrentPhase = std::clamp(c.CurrentPhase, 1, c.PhaseCount);
    for (int k = 1; k <= count; ++k) {
        PhaseRecord& p = c.Phases[size_t(k)];
        double v1 = 0, v2 = 0, t = 0;
        if (!r.read(v1)) return out;
        p.v1 = Read(v1);
        if (!r.read(v2)) return out;
        p.v2 = Read(v2);
        if (timesStored) {
            if (!r.read(t)) return out;
            p.timeAtV2 = Read(t);
        } else {
            p.timeAtV2 = double(k);
        }
    }
    // The flags may be missing: older files end with the phases.
    r.mayEndHere();
    std::int16_t flag = 0;
    for (int k = 1; k <= count; ++k) {
        std::int16_t v = 0;
        if (r.read(v)) flag = v;
        c.PhaseIgnore[size_t(k)] = flag;
    }
    out.complete = true;
    return out;
}

QString PhasesFileSavePath(const QString& CaseFileName) {
    if (CaseFileName == QLatin1String("LastFile")) return CaseFileName + QStringLiteral(".edm");
    return CaseFileName;
}

SaveResult SavePhasesFile(const QString& path, const RecordedSpeedCase& c) {
    return SaveCaseFile(path, [&c](CaseWriter& w) { RecordedSpeedFile::write(w, c); });
}

PhasesFileRead LoadPhasesFile(const QString& path, RecordedSpeedCase& c, QString* refusal) {
    PhasesFileRead out;
    LoadCaseFile(
        path, [&](CaseReader& r) { out = RecordedSpeedFile::read(r, c); }, refusal);
    return out;
}

}  // namespace molvane::edm
