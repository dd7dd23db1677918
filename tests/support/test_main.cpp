// Shared main of every test executable: a QApplication on the offscreen platform
// (widgets need one), a watchdog that fails the run if a test hangs, and one that
// fails a test which opens a real modal dialog; an exception stopped at the edge of a
// handler fails the test that caused it.

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/file_io.h"
#include "support/molvane_test.h"

namespace {

// A test that waits on a dialog or loops forever must fail, not stall CI.
void startWatchdog(int seconds) {
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fprintf(stderr, "watchdog: test run exceeded %d s, aborting\n", seconds);
        std::fflush(stderr);
        std::_Exit(3);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does at start, so tests see what a user's save beyond the
    // file-size limit does.
    molvane::IgnoreFileSizeLimitSignal();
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
