// MOLVANE must reach its shown main window within twice the time a bare Qt window
// takes on the same machine. Runs are interleaved and the fastest of each compared:
// the fastest run is the program's own cost, the slower ones carry whatever else the
// machine was doing at that moment.

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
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

TEST(Startup, WithinTwiceABareQtWindow) {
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
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Under the sanitizers the comparison would measure their cost, not the program's:
    // what counts there is that every start above ended cleanly (a leak or a fault at
    // exit turns the exit code non-zero).
#else
    EXPECT_LE(m, 2.0 * b) << "MOLVANE " << m << " ms, bare Qt window " << b << " ms";
#endif
}
