// The motion-analysis (".spn") reader on arbitrary bytes, and the path extents the
// drawing scales to.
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
    return 0;
}
