/*
 * Tests two ways of running another program, the clock behind HighResSeconds and the description
 * of the operating system. ShellAndWait keeps its caller waiting while events run, and returns
 * exit codes and start errors in one number, the errors offset by kStartErrorBase.
 * RealProcessStarter hands back a handle at once and reports the end later from the event loop, so
 * its tests must run events themselves. That handle owns the program, and destroying it ends the
 * program without a report. ScriptedProcessStarter takes the same kind of start request but ends
 * its programs on command. Live programs here are /bin/sh scripts, so the tests need a Unix-like
 * system.
 */
#include "platform/process.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QSysInfo>
#include <optional>

#include "core/program_services.h"
#include "core/scoped_program_context.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

class ProcessTest : public MolvaneTest {};

// The script travels as one argument after -c, so the shell alone splits it into words and no
// quoting is needed on the way.
std::int32_t runShell(const char* script, int style = window_style::MinimizedNoFocus) {
    return ShellAndWait(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script)}, style);
}

TEST(ClampWindowStyle, OutOfRangeBecomesMinimisedWithoutFocus) {
    // Pairs of given and expected style. Values from 0 to 6 stand as they are, and those on either
    // side become 6, not the nearest bound: -1 gives 6, not 0.
    const int cases[][2] = {{-1, 6}, {7, 6}, {1000, 6}, {0, 0}, {2, 2}, {5, 5}, {6, 6}};
    for (const auto& c : cases) EXPECT_EQ(ClampWindowStyle(c[0]), c[1]) << c[0];
}

TEST_F(ProcessTest, ReturnsTheExitCodeOnceTheProcessHasEnded) {
    EXPECT_EQ(runShell("exit 0"), 0);
    EXPECT_EQ(runShell("exit 3", window_style::Hidden), 3);
    EXPECT_EQ(runShell("exit 255", window_style::NormalFocus), 255);
    // The code a still-running Windows process reports ends the wait like any other
    // (Linux keeps the low eight bits of it).
    EXPECT_EQ(runShell("exit 259"), 259 & 0xFF);
    // A process ended by a signal is not a success.
    EXPECT_EQ(runShell("kill -9 $$"), kExitCrashed);
}

TEST_F(ProcessTest, WaitsWhileLettingEventsRun) {
    int yields = 0, nested = -1;
    // A handler that runs meanwhile may start a wait of its own: it nests.
    programServices().yieldEvents = [&] {
        // The counter goes up before the nested wait starts. Yields made inside that wait
        // therefore find it past 1 and do not start yet another wait.
        if (++yields == 1) nested = runShell("exit 5");
    };
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(runShell("sleep 0.45; exit 4"), 4);
    // The script sleeps for 450 ms; the bound sits a little lower to leave room for timer
    // differences.
    EXPECT_GE(t.elapsed(), 400);
    EXPECT_GE(yields, 2);
    // At most 10 yields in about 450 ms means that the wait pauses between them instead of
    // spinning.
    EXPECT_LE(yields, 10);
    EXPECT_EQ(nested, 5);
}

TEST_F(ProcessTest, ProgramThatCannotStartGivesTheStartError) {
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(ShellAndWait(QStringLiteral("no-such-program-molvane")), kStartErrorBase + kErrFileNotFound);
    EXPECT_EQ(ShellAndWait(path(QStringLiteral("missing/tool"))), kStartErrorBase + kErrFileNotFound);
    EXPECT_EQ(ShellAndWait(QString()), kStartErrorBase + kErrFileNotFound);
    // Pins the sum as a plain number, because the checks above use the same constants as the code
    // and would not notice a change in them. Being negative, it cannot be mistaken for an exit
    // code from 0 to 255.
    EXPECT_EQ(kStartErrorBase + kErrFileNotFound, -2147221451);
    writeFile(QStringLiteral("notrunnable"), "#!/bin/sh\nexit 0\n");
    // Without the execute permission the file is found but cannot be run, which must give a
    // different error from a missing file.
    QFile::setPermissions(path(QStringLiteral("notrunnable")), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ShellAndWait(path(QStringLiteral("notrunnable"))), kStartErrorBase + kErrPermissionDenied);
    // Failed starts must return promptly and not sit in the wait for a process that never existed.
    EXPECT_LT(t.elapsed(), 5000);
}

TEST_F(ProcessTest, RunsInTheGivenWorkingFolder) {
    QDir(folder()).mkdir(QStringLiteral("work"));
    const QString work = path(QStringLiteral("work"));
    // The script tells where it ran by the file it leaves there.
    const ProcessStart start{QStringLiteral("/bin/sh"),
                             {QStringLiteral("-c"), QStringLiteral("echo x > here.txt")},
                             work,
                             window_style::Hidden};
    EXPECT_EQ(ShellAndWait(start), 0);
    EXPECT_TRUE(QFile::exists(work + QStringLiteral("/here.txt")));
    // The script writes to a relative path, so a start that ignored the working folder would not
    // leave its file in work.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("here.txt"))));
    // A working folder that is not there starts nothing.
    ProcessStart missing = start;
    missing.workingFolder = path(QStringLiteral("nowhere"));
    // A missing folder gives the same number as a missing program, so a caller cannot tell the two
    // apart by the result.
    EXPECT_EQ(ShellAndWait(missing), kStartErrorBase + kErrFileNotFound);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("nowhere"))));
}

TEST_F(ProcessTest, HighResSecondsKeepsMillisecondsAfterDaysOfUptime) {
    clock->seconds = 10 * 86400.0;
    const double before = HighResSeconds();
    clock->advance(0.001);
    // At 864000 seconds a float moves in steps of 0.0625 s and would lose the millisecond. A
    // double still resolves about 1e-10 s there, which is why the tolerance can be 1e-9.
    EXPECT_NEAR(HighResSeconds() - before, 0.001, 1e-9);
    EXPECT_EQ(before, 864000.0);
}

TEST(HighResSeconds, RealClockIsMonotonic) {
    ScopedProgramContext real;  // the program's own monotonic clock
    double last = HighResSeconds();
    const double first = last;
    for (int i = 0; i < 1000; ++i) {
        const double now = HighResSeconds();
        // Two quick readings may be equal, so the clock is asked not to go back, rather than to
        // move on at every call.
        ASSERT_GE(now, last);
        last = now;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20) {
    }
    // The timer counts whole milliseconds, so one of the 20 is given away as tolerance.
    EXPECT_GE(HighResSeconds() - first, 0.019);
}

// Starts a program without waiting and lets events run until its end is reported.
std::optional<ProcessResult> StartAndWait(const ProcessStart& start, int timeoutMs = 10000) {
    std::optional<ProcessResult> end;
    int reports = 0;
    // The callback writes to locals of this function. The handle is declared after them and so is
    // destroyed before them, which ends a program still running after a timeout and keeps it from
    // reporting into dead variables.
    auto handle = RealProcessStarter()(start, [&](const ProcessResult& r) {
        end = r;
        ++reports;
    });
    EXPECT_FALSE(end.has_value());  // never reported from inside the start
    QElapsedTimer t;
    t.start();
    while (!end && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more round of events gives a second, unwanted report the chance to arrive and be
    // counted.
    QCoreApplication::processEvents();
    // After a timeout there is no result and the expected count is 0; the caller's own check on
    // the result then fails the test.
    EXPECT_EQ(reports, end ? 1 : 0);
    EXPECT_FALSE(handle->running());
    return end;
}

ProcessStart Shell(const char* script, const QString& folder = {}) {
    return ProcessStart{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script)}, folder};
}

TEST_F(ProcessTest, StartedWithoutWaitingReportsExitCodeAndStandardError) {
    // The script writes to both streams, and the exact comparison below shows that standard output
    // does not leak into standardError.
    auto end = StartAndWait(Shell("echo out; echo 'deck.dat line 3: bad' >&2; exit 2"));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->end, ProcessResult::End::Exited);
    EXPECT_EQ(end->exitCode, 2);
    EXPECT_EQ(end->standardError, "deck.dat line 3: bad\n");
    end = StartAndWait(Shell("pwd > where.txt", folder()));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->exitCode, 0);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("where.txt"))));
    // Standard error is kept to its first 64 KiB, however much is written.
    end = StartAndWait(Shell("head -c 200000 /dev/zero | tr '\\0' x >&2"));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->standardError.size(), 64 * 1024);
    end = StartAndWait(Shell("kill -9 $$"));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->end, ProcessResult::End::Crashed);
}

TEST_F(ProcessTest, StartedWithoutWaitingReportsWhatCouldNotStart) {
    const struct {
        ProcessStart start;
        std::int32_t error;
    } cases[] = {
        {{path(QStringLiteral("missing/tool")), {}, {}}, kErrFileNotFound},
        {{QString(), {}, {}}, kErrFileNotFound},
        {{QStringLiteral("/bin/sh"), {}, path(QStringLiteral("nowhere"))}, kErrFileNotFound},
        {{path(QStringLiteral("notrunnable")), {}, {}}, kErrPermissionDenied},
    };
    // The table above holds paths only, so it is enough that the file exists before the loop
    // starts the programs.
    writeFile(QStringLiteral("notrunnable"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path(QStringLiteral("notrunnable")), QFile::ReadOwner | QFile::WriteOwner);
    for (const auto& c : cases) {
        const auto end = StartAndWait(c.start);
        ASSERT_TRUE(end.has_value()) << c.start.program.toStdString();
        EXPECT_EQ(end->end, ProcessResult::End::NotStarted) << c.start.program.toStdString();
        // The error arrives bare in startError, without the kStartErrorBase that ShellAndWait
        // adds, because here the kind of end has a field of its own.
        EXPECT_EQ(end->startError, c.error) << c.start.program.toStdString();
    }
}

TEST_F(ProcessTest, DestroyingTheHandleEndsTheProgramAndReportsNothing) {
    bool reported = false;
    auto handle = RealProcessStarter()(Shell("sleep 30"), [&](const ProcessResult&) { reported = true; });
    // Running events for 200 ms gives the shell time to start, so that the reset below meets a
    // live program.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(handle->running());
    handle.reset();
    // The script would sleep for 30 seconds; being back within 5 shows that the reset ends the
    // program and does not wait for it.
    EXPECT_LT(t.elapsed(), 5000);
    // Events run a little longer so that a late report, if there were one, would reach the
    // callback before the check.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(reported);
    // The receiver may end the handle from inside its report.
    std::unique_ptr<StartedProcess> self;
    bool done = false;
    // The callback captures self by reference and may use it because reports come from the event
    // loop, after this assignment is complete.
    self = RealProcessStarter()(Shell("exit 0"), [&](const ProcessResult&) {
        self.reset();
        // Set after the handle is gone, through the callback's own capture, so the callable must
        // stay alive until it returns even though its handle does not.
        done = true;
    });
    t.restart();
    while (!done && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done);
    EXPECT_FALSE(self);
}

TEST(ScriptedProcessStarterTest, RecordsStartsAndEndsThemWhenTold) {
    ScriptedProcessStarter script;
    const ProcessStarter start = script.starter();
    std::vector<ProcessResult> ends;
    auto a = start(ProcessStart{QStringLiteral("engine"), {QStringLiteral("--folder"), QStringLiteral("/f")}, {}},
                   [&](const ProcessResult& r) { ends.push_back(r); });
    auto b = start(ProcessStart{QStringLiteral("other"), {}, {}}, [&](const ProcessResult& r) { ends.push_back(r); });
    ASSERT_EQ(script.starts().size(), 2u);
    EXPECT_EQ(script.starts()[0].arguments, (QStringList{"--folder", "/f"}));
    EXPECT_TRUE(a->running() && script.running(0));
    const ProcessResult two{ProcessResult::End::Exited, 2, 0, QStringLiteral("line")};
    // Programs are addressed by the order of their starts, so 0 is the engine and 1 the other.
    script.finish(0, two);
    script.finish(0, ProcessResult{});  // ended already: nothing more
    EXPECT_EQ(ends, std::vector<ProcessResult>{two});
    EXPECT_FALSE(a->running());
    // Ending by finish() and ending by dropping the handle are told apart: this one was finished.
    EXPECT_FALSE(script.endedByOwner(0));
    b.reset();  // the owner ends it
    EXPECT_TRUE(script.endedByOwner(1));
    EXPECT_FALSE(script.running(1));
    // A program ended by its owner has nothing left to report, so the count below stays at 1.
    script.finish(1, two);
    EXPECT_EQ(ends.size(), 1u);
    script.finish(7, two);  // no such start
}

// Report headings name their user: the account has a name, whatever the session's
// environment says.
TEST(LoginUserName, NamesTheAccount) { EXPECT_FALSE(LoginUserName().trimmed().isEmpty()); }

TEST(COpSysInfo, WindowsRecordsKeepTheirMeaning) {
    // The build is the low sixteen bits read as a signed number: 0x0AC40222 leaves 0x0222, which
    // is 546, and 0xFFFF gives -1. With id 2, major 4 is Windows NT, while 6 and 10 count as
    // Windows 2000. With id 1, minor 0 is Windows 95 and minor 10 is Windows 98. The unknown id 7
    // still gets the name Windows NT, but none of the flags is set.
    const struct {
        std::int32_t major, minor, build, id;
        const char *csd, *platform, *version;
        bool nt, w2k, w95, w98;
    } cases[] = {
        {6, 1, 7601, 2, "Service Pack 1", "Windows 2000", "Windows 2000 v6.1, Build 7601", true, true, false, false},
        {4, 0, 1381, 2, "", "Windows NT", "Windows NT v4.0, Build 1381", true, false, false, false},
        {4, 10, 0x0AC40222, 1, " A ", "Windows 98", "Windows 98 v4.10, Build 546", false, false, false, true},
        {4, 0, 950, 1, "", "Windows 95", "Windows 95 v4.0, Build 950", false, false, true, false},
        {10, 0, 0xFFFF, 2, "", "Windows 2000", "Windows 2000 v10.0, Build -1", true, true, false, false},
        {5, 0, 0, 7, "", "Windows NT", "Windows NT v5.0, Build 0", false, false, false, false},
    };
    for (const auto& c : cases) {
        const COpSysInfo os(OsVersionRecord{c.major, c.minor, c.build, c.id, QString::fromLatin1(c.csd), {}});
        EXPECT_EQ(os.Platform(), QString::fromLatin1(c.platform));
        EXPECT_EQ(os.Version(), QString::fromLatin1(c.version));
        EXPECT_EQ(os.IsWinNT(), c.nt) << c.version;
        EXPECT_EQ(os.IsWin2K(), c.w2k) << c.version;
        EXPECT_EQ(os.IsWin95(), c.w95) << c.version;
        EXPECT_EQ(os.IsWin98(), c.w98) << c.version;
        EXPECT_EQ(os.IsWin9x(), c.w95 || c.w98) << c.version;
        EXPECT_EQ(os.CSDVersion(), QString::fromLatin1(c.csd).trimmed());
    }
    // The service-pack text ends at its first NUL.
    QString csd = QStringLiteral(" SP2 ");
    csd.append(QChar(0)).append(QStringLiteral("garbage"));
    // The text is cut at the NUL before it is trimmed. In the other order the space before the NUL
    // would survive and give "SP2 " with a blank at its end.
    EXPECT_EQ(COpSysInfo(OsVersionRecord{5, 1, 2600, 2, csd, {}}).CSDVersion(), QStringLiteral("SP2"));
    EXPECT_EQ(COpSysInfo(OsVersionRecord{5, 1, 2600, 2, QString(QChar(0)) + QStringLiteral("x"), {}}).CSDVersion(),
              QString());
}

TEST(COpSysInfo, LinuxRecord) {
    const COpSysInfo os(OsVersionRecord{6, 8, 12, COpSysInfo::PlatformLinux, QStringLiteral("6.8.12-amd64"),
                                        QStringLiteral("Debian GNU/Linux 13 (trixie)")});
    EXPECT_EQ(os.Platform(), QStringLiteral("Debian GNU/Linux 13 (trixie)"));
    EXPECT_EQ(os.Version(), QStringLiteral("Debian GNU/Linux 13 (trixie) v6.8, Build 12"));
    EXPECT_EQ(os.OsVersionText(), os.Version());
    EXPECT_EQ(os.OsMajorVersion(), 6);
    EXPECT_EQ(os.CSDVersion(), QStringLiteral("6.8.12-amd64"));
    EXPECT_FALSE(os.IsWinNT() || os.IsWin2K() || os.IsWin9x());
    // Without a distribution name in the record, the platform falls back to plain Linux.
    EXPECT_EQ(COpSysInfo(OsVersionRecord{6, 8, 12, COpSysInfo::PlatformLinux, {}, {}}).Platform(),
              QStringLiteral("Linux"));

    // This machine: the kernel's own numbers.
    const COpSysInfo here;
    EXPECT_EQ(here.PlatformID(), COpSysInfo::PlatformLinux);
    EXPECT_FALSE(here.Platform().isEmpty());
    EXPECT_TRUE(QSysInfo::kernelVersion().startsWith(
        QStringLiteral("%1.%2").arg(here.MajorVersion()).arg(here.MinorVersion())));
    EXPECT_GT(here.MajorVersion(), 2);
    EXPECT_TRUE(here.Version().startsWith(here.Platform() + QStringLiteral(" v")));
}

}  // namespace
}  // namespace molvane
