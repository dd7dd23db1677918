// Main of the benchmark executable: a QApplication on the offscreen platform (the
// window benchmarks need one) and a program folder of the run's own, then Google
// Benchmark as its own main would run it.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "core/program_context.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    molvane::ProgramContext& c = molvane::ctx();
    c.ProgramFolder = folder.path();
    c.InstallFolder = folder.path();
    c.settings = molvane::Settings::imperialDefaults();
    c.AutoLoadOn = false;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
