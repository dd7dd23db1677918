#pragma once
// Running an outside program and waiting for it, starting one without waiting (its
// end reported later), the animation clock, and the operating-system version shown at
// start-up.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace molvane {

// Window styles callers ask for. A Linux desktop gives no say over another program's
// window, so only Hidden has an effect here: its console output is discarded, while
// every other style lets it reach the program's own terminal.
namespace window_style {
inline constexpr int Hidden = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3, NormalNoFocus = 4,
                     MinimizedNoFocus = 6;
}

// Added to the start error's number when a program cannot be started, so callers can
// tell a start failure from any exit code.
inline constexpr std::int32_t kStartErrorBase = -2147221504;
// Start errors: the program does not exist (or is not on PATH); it exists but cannot
// be run (no execute right, not an executable).
inline constexpr std::int32_t kErrFileNotFound = 53;
inline constexpr std::int32_t kErrPermissionDenied = 70;
// Result of a program that ended by a signal (a crash or a kill): never mistaken for
// success, and no real exit code (0 to 255 on Linux) can equal it.
inline constexpr std::int32_t kExitCrashed = -1;

// A missing style, or one below 0 or above 6, becomes MinimizedNoFocus.
int ClampWindowStyle(int style);

// Starts `program` with `arguments` (no shell involved) and waits until its process
// has ended, letting window events run every 100 ms. Returns the exit code, or
// kStartErrorBase + the start error when it cannot start. The wait ends when the
// process ends, whatever code it gives.
std::int32_t ShellAndWait(const QString& program, const QStringList& arguments = {},
                          int style = window_style::MinimizedNoFocus);

// One outside program to run and wait for: its path, its arguments and the folder it
// runs in (empty: the current folder).
struct ProcessStart {
    QString program;
    QStringList arguments;
    QString workingFolder;
    int style = window_style::MinimizedNoFocus;
    bool operator==(const ProcessStart&) const = default;
};
// The same wait, in the given working folder. A working folder that does not exist
// starts nothing (a start error, as for a missing program).
std::int32_t ShellAndWait(const ProcessStart& start);

// What code that runs a program and waits for it calls. The real one is
// ShellAndWait; tests hand a scripted one instead, so no program starts.
using ProcessRunner = std::function<std::int32_t(const ProcessStart&)>;
ProcessRunner RealProcessRunner();

// ---- Programs started without waiting ------------------------------------------------

// How a program started without waiting ended.
struct ProcessResult {
    enum class End {
        Exited,      // it ran and gave exitCode
        Crashed,     // it was ended by a signal
        NotStarted,  // it could not be started: startError says why
    };
    End end = End::NotStarted;
    int exitCode = 0;
    std::int32_t startError = 0;  // kErrFileNotFound or kErrPermissionDenied
    QString standardError;        // what it wrote there (the first 64 KiB)
    bool operator==(const ProcessResult&) const = default;
};

// A program started and not waited for. Destroying the handle ends the program when
// it still runs (a window that closes ends what it started), and its end is then
// reported to no one.
class StartedProcess {
public:
    virtual ~StartedProcess() = default;
    virtual bool running() const = 0;
};

// Called once, from the event loop, when the program has ended (or could not start).
using ProcessFinished = std::function<void(const ProcessResult&)>;
// Starts a program with an argument list (no shell) in its working folder, its
// standard output discarded and its standard error kept for the result. The real one
// is RealProcessStarter; tests hand a ScriptedProcessStarter's instead.
using ProcessStarter = std::function<std::unique_ptr<StartedProcess>(const ProcessStart&, ProcessFinished)>;
ProcessStarter RealProcessStarter();

// The scripted twin: records every start and ends a started program only when the
// test says so, so no program runs.
class ScriptedProcessStarter {
public:
    ScriptedProcessStarter();
    ProcessStarter starter();
    // The starts asked for, in order.
    const std::vector<ProcessStart>& starts() const;
    // Ends start `index` (from 0) with the result, reporting it as the real starter
    // would; nothing when its handle was destroyed or it already ended.
    void finish(std::size_t index, const ProcessResult& result);
    // Whether start `index` still runs, and whether its owner ended it by destroying
    // the handle.
    bool running(std::size_t index) const;
    bool endedByOwner(std::size_t index) const;

    struct State;  // shared with the handles it gives out

private:
    std::shared_ptr<State> state_;
};

// Seconds on the program's monotonic clock, in double precision (milliseconds stay
// exact however long the machine has been up).
double HighResSeconds();

// The version record the operating system reports.
struct OsVersionRecord {
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
    std::int32_t buildNumber = 0;
    std::int32_t platformId = 0;
    QString csdVersion;   // service-pack text; cut at its first NUL
    QString productName;  // the system's own name (Linux only)
};

// The operating-system version, read once when created. On Linux the numbers are the
// kernel's (6.8.12 gives major 6, minor 8, build 12), PlatformID is PlatformLinux,
// Platform is the distribution's name ("Debian GNU/Linux 12 (bookworm)", "Linux" when
// unknown), CSDVersion the full kernel release text, and the Windows flags are False.
// The user's name as report headings give it: the account's full name, else its login.
QString LoginUserName();

class COpSysInfo {
public:
    static constexpr std::int32_t PlatformWin9x = 1, PlatformWinNT = 2, PlatformLinux = 100;

    COpSysInfo();                                 // this machine
    explicit COpSysInfo(OsVersionRecord record);  // a given record (tests, diagnostics)

    // The record of the running system.
    static OsVersionRecord current();

    std::int32_t MajorVersion() const { return rec_.majorVersion; }
    std::int32_t MinorVersion() const { return rec_.minorVersion; }
    std::int16_t BuildNumber() const { return static_cast<std::int16_t>(rec_.buildNumber & 0xFFFF); }
    std::int32_t PlatformID() const { return rec_.platformId; }
    bool IsWin2K() const { return win2k_; }
    bool IsWinNT() const { return winNT_; }
    bool IsWin9x() const { return win95_ || win98_; }
    bool IsWin95() const { return win95_; }
    bool IsWin98() const { return win98_; }
    QString Platform() const;
    // Platform, " v", major, ".", minor, ", Build ", build.
    QString Version() const;
    QString CSDVersion() const { return rec_.csdVersion.trimmed(); }

    // What start-up keeps in the program context.
    QString OsVersionText() const { return Version(); }
    // The major version: the Windows reading of two characters of the version text
    // means nothing for a product name of any length.
    int OsMajorVersion() const { return MajorVersion(); }

private:
    OsVersionRecord rec_;
    bool winNT_ = false, win2k_ = false, win95_ = false, win98_ = false;
};

}  // namespace molvane
