// Main of the benchmark executable: a QApplication on the offscreen platform (the
// window benchmarks need one) and a program folder of the run's own, then Google
// Benchmark as its own main would run it, with a keystroke benchmark registered for
// every view of every window in the module registry (registry_keystroke_bench.cpp).
//
// `molvane_benchmarks --keystroke_check` (a test when the tests are built beside the
// benchmarks) runs every registered window's keystroke a few times, and fails when a
// window with an input got no case, or a case fails and is not a known fault below
// (or is one that now passes). It lists each module left without a case, and why.
#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/program_context.h"
#include "registry_keystroke_bench.h"

namespace {

// Cases that fail today for a fault of the window, each with the error it fails with.
const std::map<std::string, std::string>& KnownFaults() {
    static const std::map<std::string, std::string> faults = {};
    return faults;
}

// Keeps each run's outcome beside printing it.
class OutcomeReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) errors[r.benchmark_name()] = r.error_occurred ? r.error_message : std::string();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::string> errors;
};

int KeystrokeCheck(const std::vector<molvane::bench::ModuleKeystrokes>& modules, const char* program) {
    int faults = 0;
    for (const auto& m : modules) {
        if (m.cases > 0) continue;
        std::printf("%s %s: no keystroke case, %s\n", m.fault ? "FAULT" : "skipped", qPrintable(m.tag),
                    qPrintable(m.skipped));
        faults += m.fault;
    }
    // A few keys each: whether the case runs, not how fast.
    std::vector<std::string> args = {program, "--benchmark_filter=^Keystroke/", "--benchmark_min_time=0.0001"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    int argc = int(argv.size());
    benchmark::Initialize(&argc, argv.data());
    OutcomeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, error] : reporter.errors) {
        const auto known = KnownFaults().find(name);
        const std::string expected = known == KnownFaults().end() ? std::string() : known->second;
        if (error == expected) continue;
        ++faults;
        if (expected.empty())
            std::printf("FAULT %s: %s\n", name.c_str(), error.c_str());
        else
            std::printf("FAULT %s: listed as failing with \"%s\", now %s\n", name.c_str(), expected.c_str(),
                        error.empty() ? "passes (take it off the list)" : ("\"" + error + "\"").c_str());
    }
    for (const auto& [name, error] : KnownFaults())
        if (!reporter.errors.count(name)) {
            ++faults;
            std::printf("FAULT %s: listed as a known fault, but no such case\n", name.c_str());
        }
    std::printf("%zu keystroke cases, %d faults\n", reporter.errors.size(), faults);
    return faults == 0 ? 0 : 1;
}

}  // namespace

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
    bool keystrokes = true, check = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--benchmark_filter=") && !arg.contains("Keystroke")) keystrokes = false;
        if (arg == "--keystroke_check") check = true;
    }
    if (check) return KeystrokeCheck(molvane::bench::RegisterRegistryKeystrokes(), argv[0]);
    if (keystrokes) molvane::bench::RegisterRegistryKeystrokes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
