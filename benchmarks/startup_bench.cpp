// Start-up: the time from starting MOLVANE to its shown main window, beside the time a
// bare Qt window takes on the same machine (the goal: within twice the bare window).
// Each run is a new process on the offscreen platform with a program folder of its own.
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

namespace {

void RunProgram(benchmark::State& state, const QString& program) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MOLVANE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("MOLVANE_HOME"), home.path());
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(program, {});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("the program did not start and exit cleanly");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

void BM_StartupMolvane(benchmark::State& state) { RunProgram(state, QStringLiteral(MOLVANE_PATH)); }
void BM_StartupBareQtWindow(benchmark::State& state) { RunProgram(state, QStringLiteral(BARE_WINDOW_PATH)); }

}  // namespace

BENCHMARK(BM_StartupBareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartupMolvane)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
