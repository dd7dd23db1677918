// Main of the benchmark executable: a QApplication on the offscreen platform (the
// window benchmarks need one) and a program folder of the run's own, then Google
// Benchmark as its own main would run it, with a keystroke benchmark registered for
// every view of every window in the module registry (registry_keystroke_bench.cpp).
#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include "core/program_context.h"
#include "registry_keystroke_bench.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    molvane::ProgramContext& c = molvane::ctx();
    c.ProgramFolder = folder.path();
    c.InstallFolder = folder.path();
    c.settings = molvane::Settings::imperialDefaults();
    c.AutoLoadOn = false;
    // Walking every window's views takes seconds: only when keystrokes may be run.
    bool keystrokes = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--benchmark_filter=") && !arg.contains("Keystroke")) keystrokes = false;
    }
    if (keystrokes) molvane::bench::RegisterRegistryKeystrokes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
