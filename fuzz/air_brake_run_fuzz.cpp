// The air-brake window's stopping simulation on a case read from arbitrary bytes: the
// ".trk" reader into the window data, then a bounded run (forty steps; a thousand for
// one input in eight), for one input in four the result page of that run and for one
// in thirty-two the initial-speed solve on short runs. Every run ends, within its
// bounds, with statuses the result page knows and a page in the grid.
#include <cmath>

#include "fuzz_support.h"
#include "trucks/air_brakes/air_brake_results.h"
#include "trucks/air_brakes/air_brake_simulation.h"
#include "trucks/air_brakes/air_brakes_file.h"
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
    o.maxSteps = size % 8 == 0 ? 1000 : 40;
    const BrakeSimulation run = RunStoppingSimulation(c, chart, o);
    Require(run.finished(), "a run ends");
    Require(run.state().steps <= o.maxSteps, "a run keeps to its bound");
    for (int w = 1; w <= run.wheelCount(); ++w)
        Require(run.wheel(w).status >= StatusInoperative && run.wheel(w).status <= StatusLockedMarked,
                "a wheel status is a known code");

    if (size % 4 != 1) return 0;
    // The result page of the run for one input in four (252 formatted cells).
    ResultRequest request;
    request.showFinalValues = (choice & 1) != 0;
    request.prematureNotice = true;
    request.gridPage = choice % 5;
    request.runLinePlaces = 1 + choice % 4;
    const ResultPage page = BuildResultPage(c, &run, request, s);
    Require(page.gridPage >= 0 && page.gridPage <= page.lastGridPage, "the page lies in the table");

    if (size % 32 == 5) {
        RunOptions shortRuns = o;
        shortRuns.maxSteps = 10;
        const SpeedSolve solve = SolveInitialSpeed(c, chart, c.targetDistance.or0(), shortRuns);
        Require(solve.passes >= 1 && solve.passes <= SolverPassLimit, "the solve keeps to its passes");
    }
    return 0;
}
