// MOLVANE starts, shows its main window and exits cleanly, run after run, beside a bare
// Qt window on the same machine; the timings are printed. How fast it starts against
// the bare window is measured by the start-up benchmark (scripts/bench --benchmark_filter=Startup): a timed test on a
// shared machine fails on the machine's load, not on the program.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double runOnce(const QString& program, const QString& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("MOLVANE_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    env.insert(QStringLiteral("MOLVANE_HOME"), home);
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return 1e9;
    }
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return double(t.nsecsElapsed()) / 1e6;
}

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

TEST(Startup, StartsAndExitsCleanlyBesideABareQtWindow) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    std::vector<double> bare, molvane;
    for (int i = 0; i < 9; ++i) {
        bare.push_back(runOnce(QStringLiteral(BARE_WINDOW_PATH), home.path()));
        molvane.push_back(runOnce(QStringLiteral(MOLVANE_PATH), home.path()));
    }
    const double b = fastest(bare), m = fastest(molvane);
    std::printf("start-up: MOLVANE %.1f ms, bare Qt window %.1f ms (fastest of %zu runs each)\n", m, b, bare.size());
    RecordProperty("bare_ms", std::to_string(b));
    RecordProperty("molvane_ms", std::to_string(m));
    // Every start ended cleanly (runOnce checks the exit code: a leak or a fault at exit
    // under the sanitizers turns it non-zero) and none hung.
    for (const double t : molvane) EXPECT_LT(t, 1e9) << "MOLVANE did not finish starting";
}
