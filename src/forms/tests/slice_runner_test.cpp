#include "forms/slice_runner.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <memory>

#include "forms/runs_hold.h"

namespace molvane {
namespace {

void Spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(SliceRunner, RunsSlicesUntilDoneAndANewRunSupersedesTheOldOne) {
    SliceRunner runner;
    int a = 0, b = 0;
    runner.start([&] { return ++a < 3 ? SliceRunner::Next::More : SliceRunner::Next::Done; });
    Spin(50);
    EXPECT_EQ(a, 3);
    EXPECT_FALSE(runner.running());

    // A run started from inside a slice supersedes it: the old slice is not called
    // again, even though it asked for more.
    a = 0;
    runner.start([&] {
        ++a;
        runner.start([&] { return ++b < 2 ? SliceRunner::Next::More : SliceRunner::Next::Done; });
        return SliceRunner::Next::More;
    });
    Spin(50);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    // Stopped, nothing more runs.
    int c = 0;
    runner.start([&] {
        ++c;
        return SliceRunner::Next::More;
    });
    runner.stop();
    Spin(20);
    EXPECT_EQ(c, 0);
}

// A waiting run (a pause) is asked again only after the wait interval.
TEST(SliceRunner, AWaitingRunDoesNotSpin) {
    SliceRunner runner;
    runner.setWaitInterval(20);
    int calls = 0;
    runner.start([&] {
        ++calls;
        return SliceRunner::Next::Wait;
    });
    Spin(100);
    EXPECT_GE(calls, 2);
    EXPECT_LE(calls, 8);
    EXPECT_TRUE(runner.running());
}

// While a hold stands no slice runs, however long the events go on (a chooser's own
// loop); the run goes on where it was once the last hold ends.
TEST(SliceRunner, AHeldRunWaitsWhereItIs) {
    SliceRunner runner;
    runner.setWaitInterval(1);
    int calls = 0;
    runner.start([&] { return ++calls < 5 ? SliceRunner::Next::More : SliceRunner::Next::Done; });
    {
        const RunsHold outer;
        {
            const RunsHold inner;
            Spin(20);
        }
        Spin(20);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(runner.running());
    }
    EXPECT_FALSE(RunsHold::held());
    Spin(50);
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(runner.running());
}

TEST(SliceRunner, DestroyingTheOwnerEndsTheRun) {
    auto owner = std::make_unique<QObject>();
    auto* runner = new SliceRunner(owner.get());
    int calls = 0;
    runner->start([&] {
        ++calls;
        return SliceRunner::Next::More;
    });
    owner.reset();
    Spin(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace molvane
