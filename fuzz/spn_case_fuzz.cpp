// A ".spn" file as the motion-analysis window reads it: the values taken into the
// case, the data pass over it, the sampled track for the output files, and the file
// the window writes back; and the same bytes as a list of measured points.
#include <cmath>
#include <vector>

#include "core/case_file.h"
#include "core/settings.h"
#include "core/typed_number.h"
#include "fuzz_support.h"
#include "split_text.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"
#include "timedistance/motion_analysis/motion_analysis_output.h"

using namespace molvane;
using fuzz::Require;

namespace {

// The list the window takes is the file's values as they stand, split here from its
// text: a count of phases, then a distance, an offset and a height for each, every value
// a number; each row holds the values of its place, its distance the step from the one
// before.
void RequirePointsOfTheFile(const QByteArray& bytes, const man::MotionPointsRead& points) {
    const std::vector<fuzz::SplitValue> values = fuzz::ValuesOf(fuzz::LinesOf(CaseReader::decode(bytes)));
    std::vector<double> n;
    for (const fuzz::SplitValue& v : values) {
        const TypedNumber t = ReadCompleteNumber(v.text);
        if (!t.isNumber() || !std::isfinite(t.value)) break;
        n.push_back(t.value);
    }
    const double count = n.empty() ? 0 : std::nearbyint(n.front());
    const bool list = !values.empty() && n.size() == values.size() && count >= 1 && double(n.size() - 1) == 3 * count;
    Require(points.refused.isEmpty() == list, "a list is taken exactly when the file is one");
    if (!list) return;
    double before = 0;
    for (std::size_t k = 0; k < points.points.rows.size(); ++k) {
        const MotionCsvRow& row = points.points.rows[k];
        Require(row.linear == n[1 + 3 * k] - before && row.offset == n[2 + 3 * k] && row.height == n[3 + 3 * k],
                "each row holds the values of its place in the file");
        before = n[1 + 3 * k];
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes offered as a list of measured points: one the window takes gives it
    // a count of 1 to 99 phases and a whole row for each.
    const man::MotionPointsRead points = man::ReadMotionPoints(fuzz::Bytes(data, size));
    if (points.refused.isEmpty()) {
        Require(points.points.phaseCount >= 1 && points.points.phaseCount <= man::MaxPhases, "a count of 1 to 99");
        Require(int(points.points.rows.size()) == points.points.phaseCount, "a row for each phase");
    }
    RequirePointsOfTheFile(fuzz::Bytes(data, size), points);
    const MotionAnalysisFile f = ReadMotionAnalysisFile(fuzz::Bytes(data, size));
    man::MotionInputs in;
    man::ApplyMotionFile(f, in);
    const man::MotionCase c = man::PassCaseOf(in);
    Require(c.PhaseCount >= 1 && c.PhaseCount <= man::MaxPhases, "the phase count is held to 1..99");
    Require(c.count() == c.PhaseCount, "every phase of the count exists");
    Settings s;
    s.Gravity = 32.2;
    const man::DataPass pass = man::SolveMotion(in, s).pass;
    Require(int(pass.rows.size()) == c.count() + 1, "one row a phase and the start row");
    // The sampled track runs a row per key frame of the motion (up to 120,000) the same
    // way for any case: one input in eight samples it, the reader, the data pass and
    // the written file get the rest of the time.
    if (size % 8 == 0) {
        const std::vector<MotionRecord> track = man::SampleTrack(c, pass, 0);
        Require(!track.empty() && int(track.size()) <= man::MaxSampleRows + 1, "the track is bounded");
    }
    // A count of up to 99 phases makes the written file that long, whatever the few
    // phases a 1 KB file holds: past the 40 such a file can fill, one input in eight
    // writes and reads back its case, the reader and the data pass get the rest.
    if (c.PhaseCount > 40 && size % 8 != 0) return 0;
    CaseWriter w;
    WriteMotionAnalysisFile(w, man::MotionFileOf(in, pass));
    const MotionAnalysisFile back = ReadMotionAnalysisFile(w.bytes());
    Require(back.complete() && back.phaseCount == c.PhaseCount, "the written file reads back whole");
    return 0;
}
