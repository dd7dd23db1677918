#include "timedistance/recorded_speed/recorded_speed_file.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/save_result.h"

namespace molvane::edm {

namespace {

// A speed read: its value, or blank.
void ReadSpeed(double v, double& value, std::vector<bool>::reference given) {
    given = IsPresentValue(v);
    value = given ? v : 0;
}

}  // namespace

void RecordedSpeedFile::write(CaseWriter& w, const RecordedSpeedCase& c) {
    const int n = std::min(c.PhaseCount, c.capacity());
    w.numberLine(PhasesFileMarker);
    w.numberLine(n);
    for (int k = 1; k <= n; ++k) {
        const size_t i = size_t(k);
        w.number(c.PhaseV1Given[i] ? std::optional<double>(c.PhaseV1[i]) : std::nullopt).endLine();
        w.number(c.PhaseV2Given[i] ? std::optional<double>(c.PhaseV2[i]) : std::nullopt).endLine();
        w.number(c.PhaseTimeAtV2[i] == 0 ? std::nullopt : std::optional<double>(c.PhaseTimeAtV2[i])).endLine();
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
        const size_t i = size_t(k);
        double v1 = 0, v2 = 0, t = 0;
        if (!r.read(v1)) return out;
        ReadSpeed(v1, c.PhaseV1[i], c.PhaseV1Given[i]);
        if (!r.read(v2)) return out;
        ReadSpeed(v2, c.PhaseV2[i], c.PhaseV2Given[i]);
        if (timesStored) {
            if (!r.read(t)) return out;
            c.PhaseTimeAtV2[i] = IsPresentValue(t) ? t : 0;
        } else {
            c.PhaseTimeAtV2[i] = k;
        }
    }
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
