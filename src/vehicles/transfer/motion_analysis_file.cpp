/*
 * Parses a motion-analysis case into a MotionAnalysisFile, writes one out as text and finds the
 * largest offset and running distance of its phases. The path overload loads the bytes, the bytes
 * overload wraps them in a CaseReader, and the CaseReader overload does the parsing in file order.
 * A read that ends early still returns what it got, so callers must look at status and reached
 * before relying on the values. The case layout declared during static initialisation uses the
 * same parser.
 */
#include "vehicles/transfer/motion_analysis_file.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/file_io.h"

namespace molvane {

namespace {

// The motion-analysis case: its first value is not looked at, any number is one. A file
// that ends before the case does would leave the phases it does not reach as the
// window held them beside the file's: it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("spn"), {{AnyFirstValue}, [](CaseReader& r) {
                                                  return ReadMotionAnalysisFile(r).status == MotionFileStatus::BadCount
                                                             ? QStringLiteral("counts no phase")
                                                             : QString();
                                              }});

}  // namespace

namespace {

// `out` is set only after a successful read, so a field that is still empty was not read.
bool ReadOptional(CaseReader& r, std::optional<double>& out) {
    double v = 0;
    if (!r.read(v)) return false;
    out = v;
    return true;
}

}  // namespace

MotionAnalysisFile ReadMotionAnalysisFile(CaseReader& r, MotionPhases allowed) {
    MotionAnalysisFile f;
    // Stopped holds from the start, so the early returns need not set it. `reached` is raised
    // before a section's values are read and therefore names the section in which the read
    // stopped.
    f.status = MotionFileStatus::Stopped;
    if (!ReadOptional(r, f.marker)) return f;
    f.reached = MotionFileStage::Common;
    std::int16_t count = 0;
    if (!r.read(count)) return f;
    f.phaseCount = count;
    // The refused count stays in phaseCount for the caller to see.
    if (count < (allowed == MotionPhases::NoneAllowed ? 0 : 1)) {
        f.status = MotionFileStatus::BadCount;
        return f;
    }
    // The chain ends at the first failed read, which leaves the later fields empty.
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
        // A partly read phase is kept, and only the last one can be partial: if a count of 3 is
        // followed by one full phase and 4 more values, two phases are stored, the second with
        // valuesRead 4.
        if (phase.valuesRead > 0) f.phases.push_back(phase);
        if (phase.valuesRead < MotionPhaseValueCount) return f;
    }

    f.reached = MotionFileStage::Totals;
    if (!ReadOptional(r, f.startSpeed) || !ReadOptional(r, f.totalDistance) || !ReadOptional(r, f.thirdTotal)) return f;

    f.reached = MotionFileStage::Flags;
    // One flag per phase, so a complete read has exactly `count` entries in airborne.
    for (int i = 0; i < count; ++i) {
        int flag = 0;
        if (!r.read(flag)) return f;
        f.airborne.push_back(flag);
    }
    if (!ReadOptional(r, f.mu) || !ReadOptional(r, f.rollingResistance)) return f;
    f.reached = MotionFileStage::All;
    f.status = MotionFileStatus::Complete;
    return f;
}

MotionAnalysisFile ReadMotionAnalysisFile(const QByteArray& bytes, MotionPhases allowed) {
    CaseReader r(bytes);
    return ReadMotionAnalysisFile(r, allowed);
}

MotionAnalysisFile ReadMotionAnalysisFileAt(const QString& path, MotionPhases allowed) {
    const ReadResult file = ReadRegularFile(path, MaxCaseFileBytes);
    if (!file.ok()) {
        MotionAnalysisFile f;
        // A missing file leaves the message untouched, while other read failures pass theirs on.
        if (file.status != ReadStatus::Missing) f.message = file.message;
        return f;
    }
    return ReadMotionAnalysisFile(file.bytes, allowed);
}

void WriteMotionAnalysisFile(CaseWriter& w, const MotionAnalysisFile& f) {
    // The count written never exceeds the phases actually stored, so the indexing below stays in
    // range: a phaseCount of 5 over 3 stored phases writes at most 3. An empty or negative
    // phaseCount writes 0.
    const int count =
        std::clamp<int>(f.phaseCount.value_or(0), 0, std::min<int>(MaxMotionPhases, int(f.phases.size())));
    const auto value = [&](const std::optional<double>& v) -> CaseWriter& { return w.number(v.value_or(BlankMarker)); };
    // airborne may be shorter than the phase list; phases without a flag are written as 0.
    const auto flag = [&](int k) { return std::size_t(k) < f.airborne.size() ? f.airborne[std::size_t(k)] : 0; };
    w.number(f.marker.value_or(DefaultFormatMarker)).endLine();
    w.number(count).zone();
    value(f.finalSpeed).zone();
    value(f.frontWeightPercent).zone();
    value(f.initialSlipAngle).zone();
    value(f.shownPhase).endLine();
    for (int k = 0; k < count; ++k) {
        const MotionPhase& p = f.phases[std::size_t(k)];
        for (int i = 0; i < MotionPhaseValueCount; ++i) {
            w.number(p.values[std::size_t(i)]);
            // Each phase takes two lines, the first ending after its seventh value.
            if (i == 6 || i == MotionPhaseValueCount - 1)
                w.endLine();
            else
                w.zone();
        }
    }
    value(f.startSpeed).zone();
    value(f.totalDistance).zone();
    value(f.thirdTotal).zone();
    // The first phase's flag closes the totals line, which is why the loop below starts at 1.
    w.number(flag(0)).endLine();
    for (int k = 1; k < count; ++k) w.number(flag(k)).endLine();
    value(f.mu).endLine();
    value(f.rollingResistance).endLine();
}

MotionPathExtents PathExtentsOf(const std::vector<MotionPhase>& phases) {
    MotionPathExtents e;
    double running = 0;
    for (const MotionPhase& p : phases) {
        // The first phase without path values ends the whole scan, so later phases do not count
        // even if they have them.
        if (!p.hasPathValues()) break;
        if (std::fabs(p.offsetTotal()) > e.maxOffset) e.maxOffset = std::fabs(p.offsetTotal());
        running += p.linearDistance();
        // The peak is kept apart from the sum because a negative distance lowers the sum: 40, -10
        // and 5 run through 40, 30 and 35, and 40 is kept.
        if (running > e.maxRunningDistance) e.maxRunningDistance = running;
    }
    return e;
}

}  // namespace molvane
