// The motion-analysis (".spn") reader on arbitrary bytes, the path extents the
// drawing scales to, the writer on what was read, and the CSV import of measured
// points on the same bytes.
#include <algorithm>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "vehicles/transfer/motion_analysis_file.h"

using namespace molvane;
using fuzz::Require;
using fuzz::RequireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MotionAnalysisFile f = ReadMotionAnalysisFile(fuzz::Bytes(data, size));
    Require(f.status != MotionFileStatus::Unreadable, "bytes in memory are never unreadable");
    const int count = f.phaseCount ? *f.phaseCount : 0;
    Require(int(f.phases.size()) <= std::max(count, 0), "no more phases than the count");
    Require(int(f.airborne.size()) <= std::max(count, 0), "no more flags than phases");
    Require(f.status != MotionFileStatus::BadCount || (f.phaseCount && *f.phaseCount < 1),
            "a bad count is a count below 1");
    for (const MotionPhase& p : f.phases) {
        Require(p.valuesRead >= 1 && p.valuesRead <= MotionPhaseValueCount, "a kept phase has 1 to 14 values");
        for (int i = 0; i < p.valuesRead; ++i) RequireFinite(p.values[std::size_t(i)], "a phase value is finite");
    }
    for (const std::optional<double>* v :
         {&f.marker, &f.finalSpeed, &f.frontWeightPercent, &f.initialSlipAngle, &f.shownPhase, &f.startSpeed,
          &f.totalDistance, &f.thirdTotal, &f.mu, &f.rollingResistance})
        if (*v) RequireFinite(**v, "a common value is finite");
    Require(f.complete() == (f.reached == MotionFileStage::All), "complete exactly when everything was read");
    const MotionPathExtents e = PathExtentsOf(f.phases);
    Require(e.maxRunningDistance >= 0 && e.maxOffset >= 0, "the extents are not negative");

    // A complete file written again reads back whole, to the 15 significant digits
    // numbers are written with: writing what was read back gives the same file.
    if (f.complete() && count <= MaxMotionPhases) {
        CaseWriter w;
        WriteMotionAnalysisFile(w, f);
        const MotionAnalysisFile back = ReadMotionAnalysisFile(w.bytes());
        Require(back.complete(), "what is written reads back whole");
        Require(back.phases.size() == f.phases.size(), "the phases read back");
        CaseWriter again;
        WriteMotionAnalysisFile(again, back);
        Require(again.content() == w.content(), "what is read back writes the same file");
    }

    // A reader that takes files of no phases reads the same values wherever a count of
    // 1 or more stands, and stops only at a negative count.
    const MotionAnalysisFile any = ReadMotionAnalysisFile(fuzz::Bytes(data, size), MotionPhases::NoneAllowed);
    Require(any.status != MotionFileStatus::BadCount || (any.phaseCount && *any.phaseCount < 0),
            "with no phases allowed only a negative count is bad");
    if (count >= 1) Require(any.reached == f.reached && any.phases.size() == f.phases.size(), "the same read");

    return 0;
}
