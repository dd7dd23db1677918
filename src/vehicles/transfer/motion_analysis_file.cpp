#include "vehicles/transfer/motion_analysis_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/file_io.h"

namespace molvane {

namespace {

bool ReadOptional(CaseReader& r, std::optional<double>& out) {
    double v = 0;
    if (!r.read(v)) return false;
    out = v;
    return true;
}

}  // namespace

MotionAnalysisFile ReadMotionAnalysisFile(CaseReader& r) {
    MotionAnalysisFile f;
    f.status = MotionFileStatus::Stopped;
    if (!ReadOptional(r, f.marker)) return f;
    f.reached = MotionFileStage::Common;
    std::int16_t count = 0;
    if (!r.read(count)) return f;
    f.phaseCount = count;
    if (count < 1) {
        f.status = MotionFileStatus::BadCount;
        return f;
    }
    if (!ReadOptional(r, f.finalSpeed) || !ReadOptional(r, f.frontWeightPercent) ||
        !ReadOptional(r, f.initialSlipAngle) || !ReadOptional(r, f.shownPhase))
        return f;

    f.reached = MotionFileStage::Phases;
    // The phases grow only as values are read, so a large count in a short file
    // costs nothing.
    for (int i = 0; i < count; ++i) {
        MotionPhase phase;
        for (double& v : phase.values) {
            if (!r.read(v)) break;
            ++phase.valuesRead;
        }
        if (phase.valuesRead > 0) f.phases.push_back(phase);
        if (phase.valuesRead < MotionPhaseValueCount) return f;
    }

    f.reached = MotionFileStage::Totals;
    if (!ReadOptional(r, f.startSpeed) || !ReadOptional(r, f.totalDistance) || !ReadOptional(r, f.thirdTotal)) return f;

    f.reached = MotionFileStage::Flags;
    for (int i = 0; i < count; ++i) {
        int flag = 0;
        if (!r.read(flag)) return f;
        f.airborne.push_back(flag);
    }
    if (!ReadOptional(r, f.extra1) || !ReadOptional(r, f.extra2)) return f;
    f.reached = MotionFileStage::All;
    f.status = MotionFileStatus::Complete;
    return f;
}

MotionAnalysisFile ReadMotionAnalysisFile(const QByteArray& bytes) {
    CaseReader r(bytes);
    return ReadMotionAnalysisFile(r);
}

MotionAnalysisFile ReadMotionAnalysisFileAt(const QString& path) {
    const ReadResult file = ReadRegularFile(path, MaxCaseFileBytes);
    if (!file.ok()) {
        MotionAnalysisFile f;
        if (file.status != ReadStatus::Missing) f.message = file.message;
        return f;
    }
    return ReadMotionAnalysisFile(file.bytes);
}

MotionPathExtents PathExtentsOf(const std::vector<MotionPhase>& phases) {
    MotionPathExtents e;
    double running = 0;
    for (const MotionPhase& p : phases) {
        if (!p.hasPathValues()) break;
        if (std::fabs(p.offsetTotal()) > e.maxOffset) e.maxOffset = std::fabs(p.offsetTotal());
        running += p.linearDistance();
        if (running > e.maxRunningDistance) e.maxRunningDistance = running;
    }
    return e;
}

}  // namespace molvane
