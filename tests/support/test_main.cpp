// Shared main of every test executable: a QApplication on the offscreen platform
// (widgets need one), a watchdog that fails the run if a test hangs, and one that
// fails a test which opens a real modal dialog; an exception stopped at the edge of a
// handler fails the test that caused it.

#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QtWidgets/QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/file_io.h"
#include "support/molvane_test.h"

namespace {

// A test that waits on a dialog or loops forever must fail, not stall CI. The limit
// holds for each test, not for the whole run, so a long run on a loaded machine is
// no hang while one test that stalls is named.
std::atomic<long long> testDeadline{0};
std::atomic<const ::testing::TestInfo*> runningTest{nullptr};

long long SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class DeadlineListener : public ::testing::EmptyTestEventListener {
public:
    explicit DeadlineListener(int seconds) : seconds_(seconds) {}
    void OnTestStart(const ::testing::TestInfo& test) override {
        runningTest = &test;
        testDeadline = SecondsNow() + seconds_;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        runningTest = nullptr;
        testDeadline = 0;
    }

private:
    int seconds_;
};

void startWatchdog(int seconds) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeadlineListener(seconds));
    std::thread([seconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long deadline = testDeadline;
            if (deadline == 0 || SecondsNow() < deadline) continue;
            const ::testing::TestInfo* t = runningTest;
            std::fprintf(stderr, "watchdog: test %s.%s exceeded %d s, aborting\n", t ? t->test_suite_name() : "?",
                         t ? t->name() : "?", seconds);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }).detach();
}

// The tests' program folders go to memory when the system has room there: every save
// syncs its file to the disk, which on a busy disk makes a window that saves on
// every redraw take seconds a test; what a save does on a failing disk the tests
// inject. An explicit TMPDIR is kept.
void TemporaryFilesInMemory() {
    if (qEnvironmentVariableIsSet("TMPDIR")) return;
    const char* memory = "/dev/shm";
    struct statvfs fs {};
    if (::access(memory, W_OK | X_OK) != 0 || ::statvfs(memory, &fs) != 0) return;
    if (double(fs.f_bavail) * double(fs.f_frsize) < double(1ull << 30)) return;
    qputenv("TMPDIR", memory);
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does at start, so tests see what a user's save beyond the
    // file-size limit does.
    molvane::IgnoreFileSizeLimitSignal();
    TemporaryFilesInMemory();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    molvane::test::InstallModalDialogWatchdog();
    molvane::test::InstallHandlerFailureCheck();
    startWatchdog(qEnvironmentVariableIntValue("MOLVANE_TEST_WATCHDOG") > 0
                      ? qEnvironmentVariableIntValue("MOLVANE_TEST_WATCHDOG")
                      : 600);
    return RUN_ALL_TESTS();
}
