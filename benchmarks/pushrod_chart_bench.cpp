// The pushrod force charts: reading and checking both shipped files as the program
// does at its first lookup (budget 10 ms), and one lookup (budget 1 us).
#include <benchmark/benchmark.h>

#include "core/program_context.h"
#include "trucks/pushrod/pushrod_chart.h"
#include "trucks/pushrod/pushrod_charts.h"

using namespace molvane;

static void BM_PushrodChartsLoadAndCheck(benchmark::State& state) {
    for (auto _ : state) {
        // The checker's published-entry tables are made once per run of the program,
        // on the first load; this measures every load after and including it.
        PushrodChartSet set = LoadPushrodCharts(QStringLiteral(PUSHROD_BENCH_DATA), QString());
        if (!set.refusals.isEmpty()) state.SkipWithError("the shipped charts were refused");
        benchmark::DoNotOptimize(set);
    }
}
BENCHMARK(BM_PushrodChartsLoadAndCheck)->Unit(benchmark::kMillisecond);

static void BM_PushrodForceLookup(benchmark::State& state) {
    ScopedProgramContext scope;
    scope->InstallFolder = QStringLiteral(PUSHROD_BENCH_DATA);
    const QString type = QStringLiteral("30LS");
    double stroke = 0.5, psi = 5;
    PushrodForce(pushrod::Chart::New, type, stroke, psi);  // the charts are read here, not in the loop
    for (auto _ : state) {
        benchmark::DoNotOptimize(PushrodForce(pushrod::Chart::New, type, stroke, psi));
        stroke = stroke < 3.0 ? stroke + 0.0625 : 0.5;
        psi = psi < 110 ? psi + 7.5 : 5;
    }
}
BENCHMARK(BM_PushrodForceLookup);
