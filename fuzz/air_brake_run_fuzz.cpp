// The air-brake window's stopping simulation on a case read from arbitrary bytes: the
// ".trk" reader into the window data, then a bounded run of forty steps. The costlier
// steps are bounded by the input's length: four hundred steps for one length in
// sixty-four, the result page for one in eight, the initial-speed solve on short runs
// for one in sixty-four, and the uncertainty analysis on short runs for one in 128 (in
// initial-speed mode, whose every run is a solve, one in 1024). Every run ends, within
// its bounds, with statuses the result page knows and a page in the grid; the analysis
// leaves its data as it was and sums what its rows show.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "trucks/air_brakes/air_brakes_analysis.h"
#include "trucks/air_brakes/air_brakes_file.h"
#include "trucks/air_brakes/air_brakes_results.h"
#include "trucks/air_brakes/air_brakes_simulation.h"
#include "trucks/pushrod/pushrod_chart_model.h"

using namespace molvane;
using namespace molvane::abk;
using fuzz::Require;

namespace {

const pushrod::GeneratedCharts& Charts() {
    static const pushrod::GeneratedCharts charts = pushrod::GeneratePushrodCharts();
    return charts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AirBrakeCase c;
    ResetTrkCase(c);
    CaseReader reader(fuzz::Bytes(data, size));
    ReadTrkFile(reader, c);
    const std::uint8_t choice = fuzz::LastByte(data, size);
    const Settings s = fuzz::SettingsFor(choice);
    const pushrod::ChartTable& chart = c.pushrodChartNew ? Charts().newChart : Charts().oldChart;

    RunOptions o;
    o.matrixOff = (choice & 16) != 0;
    o.maxSteps = size % 64 == 0 ? 400 : 40;
    const BrakeSimulation run = RunStoppingSimulation(c, chart, o);
    Require(run.finished(), "a run ends");
    Require(run.state().steps <= o.maxSteps, "a run keeps to its bound");
    for (int w = 1; w <= run.wheelCount(); ++w)
        Require(run.wheel(w).status >= StatusInoperative && run.wheel(w).status <= StatusLockedMarked,
                "a wheel status is a known code");

    RunOptions shortRuns = o;
    shortRuns.maxSteps = 10;
    if (size % 8 == 1) {
        // The result page of the run (252 formatted cells).
        ResultRequest request;
        request.showFinalValues = (choice & 1) != 0;
        request.prematureNotice = true;
        request.gridPage = choice % 5;
        request.runLinePlaces = 1 + choice % 4;
        const ResultPage page = BuildResultPage(c, &run, request, s);
        Require(page.gridPage >= 0 && page.gridPage <= page.lastGridPage, "the page lies in the table");
    }
    if (size % 64 == 5) {
        const SpeedSolve solve = SolveInitialSpeed(c, chart, c.targetDistance.or0(), shortRuns);
        Require(solve.passes >= 1 && solve.passes <= SolverPassLimit, "the solve keeps to its passes");
    }
    if (size % 128 == 9 && (!c.computeForInitialSpeed || size % 1024 == 9)) {
        const AirBrakeCase before = c;
        int runs = 0;
        const BrakeAnalysis a = RunBrakeAnalysis(c, chart, shortRuns, s, [&runs](const AnalysisRun& r) {
            ++runs;
            return r.sim != nullptr;
        });
        Require(runs <= 1 + 2 * AnalysedInputs, "the analysis makes one run a filled cell");
        Require(c.initialSpeed == before.initialSpeed && c.startTemperature == before.startTemperature &&
                    c.airPressure == before.airPressure,
                "the analysis leaves its data as it was");
        if (a.fd.nominalSolved && std::isfinite(a.fd.sum)) {
            double sum = 0;
            for (const FdInputSummary& in : a.fd.inputs) sum += in.average;
            Require(sum == a.fd.sum, "the sum is the sum of the means");
        }
    }
    return 0;
}
