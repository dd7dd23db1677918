// The collision engine's peak resident memory against the length of the run: the
// console program (the copy beside the main program) runs two cars on parallel
// lanes for TF 10, 100, 1,000 and 10,000 s (every step 0.01 s, DTPRNO 0.05 s: 201 to
// 200,001 records and about 0.2 MB to 250 MB of datasets) in a folder of its own,
// as a child process; its ru_maxrss is the figure. The datasets stream to disk, so
// the figure stays flat. Run it alone:
//   molvane_benchmarks --benchmark_filter=BM_SmacPeakMemory
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Card fields in columns of eight, the card number right-justified in 77-80.
std::string card(int number, std::initializer_list<const char*> fields) {
    std::string s;
    for (const char* f : fields) s += (std::string(f) + std::string(8, ' ')).substr(0, 8);
    s.resize(76, ' ');
    const std::string n = std::to_string(number);
    return s + std::string(4 - n.size(), ' ') + n + "\r\n";
}

std::string table(int number) {
    return card(number, {"0", "0", "1", "0", "", "1"}) + card(number, {"0", "0", "0", "0", "0"}).replace(72, 4, "   1");
}

// Two cars eastbound 50 ft apart at 30 and 20 mph; UVMIN and PSIDMN 0, so that
// neither comes to rest and the run lasts to TF.
std::string deck(long tf) {
    const std::string t = std::to_string(tf) + ".";
    return "*VERSION = smacMO memory benchmark\r\n" +
           card(1, {"0.0", t.c_str(), ".01", ".01", ".01", ".05", "0.0", "0.0", "2.0"}) +
           card(2, {"0.0", "0.0", "0.0", "0.0", "528.0", "0.0"}) +
           card(3, {"0.0", "-600.0", "0.0", "0.0", "352.0", "0.0"}) +
           card(4, {"45.0", "60.0", "60.0", "20000.0", "7.76", "0.0", "90.0", "-105.0", "35.0"}) +
           card(5, {"50.0", "55.0", "62.0", "25000.0", "9.06", "0.0", "95.0", "-110.0", "37.0"}) +
           card(6, {"-8594.36", "-8594.36", "-8594.36", "-8594.36"}) +
           card(7, {"-8594.36", "-8594.36", "-8594.36", "-8594.36"}) + table(8) + table(9) + table(10) + table(11) +
           card(12, {"0.0", "0.0", "1200.0", "0.0", ".7", "0.0", "0.0", "0.0", "-1.0"}) +
           card(13, {"10.0", "1.0", "5.0", "10.0", "40.0", "40.0", ".5", "0.0"}) + "0.04606 1.7547-31.6711-5" +
           std::string(48, ' ') + "      14\r\n" +
           card(9999, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"});
}

void BM_SmacPeakMemory(benchmark::State& state) {
    const fs::path engine = fs::path(MOLVANE_PATH).parent_path() / "smacMO";
    if (!fs::exists(engine)) {
        state.SkipWithError(("no engine program at " + engine.string()).c_str());
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("smacmo-memory-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    std::ofstream(folder / "INPUT.DAT", std::ios::binary) << deck(state.range(0));
    long peak_kb = 0;
    int code = -1;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            execl(engine.c_str(), engine.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        peak_kb = usage.ru_maxrss;
    }
    std::uintmax_t written = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename() != "INPUT.DAT") written += e.file_size();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (code != 0) {
        state.SkipWithError(("the engine ended with exit code " + std::to_string(code)).c_str());
        return;
    }
    state.counters["peak_rss_MB"] = double(peak_kb) / 1024.0;
    state.counters["datasets_MB"] = double(written) / 1e6;
    state.counters["simulated_s"] = double(state.range(0));
}
BENCHMARK(BM_SmacPeakMemory)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
