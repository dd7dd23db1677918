// Start-up: the time from starting MOLVANE to its shown main window, and its peak
// memory, beside a bare Qt window showing one QMainWindow on the same machine (the
// goals: within 1.15 times the bare window's time and 1.35 times its memory). The two
// run in interleaved pairs, one after the other, so a change in the machine's load
// falls on both sides alike; the counters give the medians of each side and of the
// pairs' ratios. Each run is a new process on the offscreen platform with a program
// folder of its own; its peak memory is the resident set the kernel reports for it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double peakMB = 0;
};

// Starts the program with an argument list of its own name alone and waits for it.
std::optional<Run> RunOnce(const char* program, const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Run{took.count(), double(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One iteration is a pair: the bare window, then MOLVANE (or the other way round on
// every second pair, so neither side always runs on a cache the other warmed).
void BM_StartupPairs(benchmark::State& state) {
    QTemporaryDir home;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        if (kv.rfind("QT_QPA_PLATFORM=", 0) == 0 || kv.rfind("MOLVANE_HOME=", 0) == 0 ||
            kv.rfind("MOLVANE_EXIT_WHEN_SHOWN=", 0) == 0)
            continue;
        env.push_back(kv);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("MOLVANE_EXIT_WHEN_SHOWN=1");
    env.push_back("MOLVANE_HOME=" + home.path().toStdString());
    // A first start of each fills the file cache; it is not counted.
    if (!RunOnce(BARE_WINDOW_PATH, env) || !RunOnce(MOLVANE_PATH, env)) {
        state.SkipWithError("a program did not start and exit cleanly");
        return;
    }
    std::vector<double> bare, ours, ratio, bareMB, oursMB, memRatio;
    bool bareFirst = true;
    for (auto _ : state) {
        std::optional<Run> b, m;
        if (bareFirst) {
            b = RunOnce(BARE_WINDOW_PATH, env);
            m = RunOnce(MOLVANE_PATH, env);
        } else {
            m = RunOnce(MOLVANE_PATH, env);
            b = RunOnce(BARE_WINDOW_PATH, env);
        }
        bareFirst = !bareFirst;
        if (!b || !m) {
            state.SkipWithError("a program did not start and exit cleanly");
            return;
        }
        state.SetIterationTime(m->seconds);
        bare.push_back(b->seconds * 1000);
        ours.push_back(m->seconds * 1000);
        ratio.push_back(m->seconds / b->seconds);
        bareMB.push_back(b->peakMB);
        oursMB.push_back(m->peakMB);
        memRatio.push_back(m->peakMB / b->peakMB);
    }
    state.counters["molvane_ms"] = Median(ours);
    state.counters["bare_ms"] = Median(bare);
    state.counters["ratio"] = Median(ratio);
    state.counters["molvane_MB"] = Median(oursMB);
    state.counters["bare_MB"] = Median(bareMB);
    state.counters["memory_ratio"] = Median(memRatio);
}

}  // namespace

BENCHMARK(BM_StartupPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
