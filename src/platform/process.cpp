/*
 * Runs outside programs, either waiting for the end or reporting it later, and supplies timing,
 * system version and user name. ShellAndWait blocks its caller but keeps handling events, and
 * returns one number holding an exit code, a crash mark or a start error. RealProcessStarter
 * returns a handle at once and reports through a callback from the event loop; destroying the
 * handle ends the program and cancels the report. ScriptedProcessStarter offers the same interface
 * without starting anything: it records each start, and finish() delivers the result.
 */
#include "platform/process.h"

#include <pwd.h>
#include <unistd.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include "core/clock.h"
#include "core/program_services.h"

namespace molvane {

// Styles 0 to 6 pass unchanged; -1 or 7 becomes MinimizedNoFocus.
int ClampWindowStyle(int style) { return (style < 0 || style > 6) ? window_style::MinimizedNoFocus : style; }

namespace {

// Which start error a program that failed to start gave: not there at all, or there
// but not runnable.
std::int32_t startErrorOf(const QString& program) {
    // A name with a slash is taken as a path; a bare name is searched for on PATH. Call this only
    // after a start has failed, since a runnable program would also come out as
    // kErrPermissionDenied.
    const bool hasFolder = program.contains(QLatin1Char('/'));
    const QString found = hasFolder ? program : QStandardPaths::findExecutable(program);
    if (found.isEmpty() || !QFileInfo::exists(found)) return kErrFileNotFound;
    return kErrPermissionDenied;
}

}  // namespace

std::int32_t ShellAndWait(const QString& program, const QStringList& arguments, int style) {
    return ShellAndWait(ProcessStart{program, arguments, QString(), style});
}

ProcessRunner RealProcessRunner() {
    return [](const ProcessStart& start) { return ShellAndWait(start); };
}

std::int32_t ShellAndWait(const ProcessStart& start) {
    const QString& program = start.program;
    const int style = ClampWindowStyle(start.style);
    // Start errors are offset by kStartErrorBase so that one return value can carry them beside
    // exit codes.
    if (program.trimmed().isEmpty()) return kStartErrorBase + kErrFileNotFound;
    // Checked before the start because startErrorOf looks at the program alone: a missing folder
    // could otherwise be reported as a permission error on a program that is fine.
    if (!start.workingFolder.isEmpty() && !QFileInfo(start.workingFolder).isDir())
        return kStartErrorBase + kErrFileNotFound;

    QProcess process;
    process.setProgram(program);
    process.setArguments(start.arguments);
    if (!start.workingFolder.isEmpty()) process.setWorkingDirectory(start.workingFolder);
    // Hidden is the only style that changes anything here: output is discarded. With the other
    // styles the program writes to this program's own output and error streams.
    if (style == window_style::Hidden) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    process.start();
    // -1 waits without a time limit, so false means the start itself failed.
    if (!process.waitForStarted(-1)) return kStartErrorBase + startErrorOf(program);

    // The process itself is watched, not its exit code, so any code (259 included)
    // ends the wait. The loop runs as long as the process does: that is the contract.
    while (!process.waitForFinished(100)) {
        // waitForFinished also returns false for a process that is no longer running; without this
        // test the loop would not end in that case.
        if (process.state() == QProcess::NotRunning) break;
        // Events are handled about every 100 ms, so windows stay alive during the wait. Other code
        // of this program can therefore run before ShellAndWait returns.
        programServices().yieldEvents();
    }
    // Tested first, because exitCode() is meaningful only after a normal exit.
    if (process.exitStatus() == QProcess::CrashExit) return kExitCrashed;
    return process.exitCode();
}

namespace {

constexpr qsizetype MaxStandardError = 64 * 1024;

// One program started without waiting. Its end is reported through a queued call, so
// the receiver may destroy this handle from the report without pulling the process
// object from under a signal it is still emitting.
class RealStartedProcess final : public QObject, public StartedProcess {
public:
    explicit RealStartedProcess(ProcessFinished done) : done_(std::move(done)) {
        process_.setStandardOutputFile(QProcess::nullDevice());
        connect(&process_, &QProcess::readyReadStandardError, this, [this] { keepStandardError(); });
        connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            // Reads what arrived last, so the end of the error text is in the result before it is
            // queued.
            keepStandardError();
            ProcessResult r;
            r.end = status == QProcess::CrashExit ? ProcessResult::End::Crashed : ProcessResult::End::Exited;
            r.exitCode = status == QProcess::CrashExit ? kExitCrashed : code;
            r.standardError = QString::fromLocal8Bit(error_);
            reportLater(r);
        });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            // Only a failed start is handled here, since finished() is not emitted for it. A crash
            // raises errorOccurred too, but finished() reports that one.
            if (e == QProcess::FailedToStart) notStarted(startErrorOf(process_.program()));
        });
    }

    void begin(const ProcessStart& start) {
        process_.setProgram(start.program);
        process_.setArguments(start.arguments);
        if (start.program.trimmed().isEmpty() ||
            (!start.workingFolder.isEmpty() && !QFileInfo(start.workingFolder).isDir())) {
            // Even this immediate failure is queued, so the callback does not run inside begin().
            notStarted(kErrFileNotFound);
            return;
        }
        if (!start.workingFolder.isEmpty()) process_.setWorkingDirectory(start.workingFolder);
        process_.start();
    }

    ~RealStartedProcess() override {
        // From here on no report can go out: the callback is dropped, then the signals are cut,
        // because the waits below could otherwise still emit finished() into a half-destroyed
        // object.
        done_ = nullptr;
        process_.disconnect(this);
        if (process_.state() != QProcess::NotRunning) {
            // The program is asked to end and gets 2 seconds, then is killed and given 2 more.
            // Destroying the handle can thus block for about 4 seconds.
            process_.terminate();
            if (!process_.waitForFinished(2000)) {
                process_.kill();
                process_.waitForFinished(2000);
            }
        }
    }

    // Stays true between the end of the process and the delivery of its report, so a caller that
    // sees false knows the report has begun. A failed start counts as running until then as well.
    bool running() const override { return !reported_ && (pending_ || process_.state() != QProcess::NotRunning); }

private:
    void keepStandardError() {
        const QByteArray more = process_.readAllStandardError();
        // With 65000 bytes kept and 1000 arriving, 65536 - 65000 = 536 are added. The rest is
        // still read and thrown away, so the pipe does not fill up and stall the program.
        error_ += more.left(std::max<qsizetype>(0, MaxStandardError - error_.size()));
    }

    void notStarted(std::int32_t error) {
        ProcessResult r;
        r.end = ProcessResult::End::NotStarted;
        r.startError = error;
        reportLater(r);
    }

    void reportLater(const ProcessResult& r) {
        // The first result wins; a later signal cannot cause a second report.
        if (pending_) return;
        pending_ = true;
        // Delivery needs a running event loop in this object's thread. Qt discards the queued call
        // if the object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, r] {
                // Set before the callback, so running() is already false when the receiver asks.
                reported_ = true;
                // Moved to a local variable, because the callback may destroy this object and with
                // it done_ while the function is still executing.
                ProcessFinished done = std::move(done_);
                done_ = nullptr;
                // Nothing of this object is touched after the report: its receiver
                // may end it.
                if (done) done(r);
            },
            Qt::QueuedConnection);
    }

    QProcess process_;
    ProcessFinished done_;
    QByteArray error_;
    bool pending_ = false, reported_ = false;
};

}  // namespace

ProcessStarter RealProcessStarter() {
    return [](const ProcessStart& start, ProcessFinished done) -> std::unique_ptr<StartedProcess> {
        auto p = std::make_unique<RealStartedProcess>(std::move(done));
        // Because reports are queued, the caller holds the returned handle before its callback can
        // run.
        p->begin(start);
        return p;
    };
}

// Shared by the starter and its handles, so either may be destroyed first. starts and runs grow
// together, and one index names the same start in both.
struct ScriptedProcessStarter::State {
    struct Run {
        ProcessFinished done;
        bool running = true, handleAlive = true, endedByOwner = false;
    };
    std::vector<ProcessStart> starts;
    std::vector<Run> runs;
};

namespace {

class ScriptedStartedProcess final : public StartedProcess {
public:
    ScriptedStartedProcess(std::shared_ptr<ScriptedProcessStarter::State> s, std::size_t i)
        : state_(std::move(s)), index_(i) {}
    ~ScriptedStartedProcess() override {
        // Found by index rather than a kept pointer, as runs may move its elements when it grows.
        auto& run = state_->runs[index_];
        run.handleAlive = false;
        run.done = nullptr;
        // Only a run still going is marked as ended by its owner; one that finish() completed
        // keeps endedByOwner false.
        if (run.running) {
            run.running = false;
            run.endedByOwner = true;
        }
    }
    bool running() const override { return state_->runs[index_].running; }

private:
    std::shared_ptr<ScriptedProcessStarter::State> state_;
    std::size_t index_;
};

}  // namespace

ScriptedProcessStarter::ScriptedProcessStarter() : state_(std::make_shared<State>()) {}

ProcessStarter ScriptedProcessStarter::starter() {
    // The function holds its own share of the state and stays usable after the
    // ScriptedProcessStarter is gone.
    return [s = state_](const ProcessStart& start, ProcessFinished done) -> std::unique_ptr<StartedProcess> {
        s->starts.push_back(start);
        s->runs.push_back(State::Run{std::move(done)});
        // The index is the position just added: the first start gets 0, the second 1.
        return std::make_unique<ScriptedStartedProcess>(s, s->runs.size() - 1);
    };
}

const std::vector<ProcessStart>& ScriptedProcessStarter::starts() const { return state_->starts; }

void ScriptedProcessStarter::finish(std::size_t index, const ProcessResult& result) {
    if (index >= state_->runs.size()) return;
    auto& run = state_->runs[index];
    // A second finish() for the same run, or one after its handle was destroyed, does nothing.
    if (!run.running || !run.handleAlive) return;
    run.running = false;
    // Taken out before the call, since the callback may destroy the handle, which clears run.done,
    // or start another program, which may move the vector. For that reason run is not used after
    // the call.
    ProcessFinished done = std::move(run.done);
    run.done = nullptr;
    if (done) done(result);
}

bool ScriptedProcessStarter::running(std::size_t index) const {
    return index < state_->runs.size() && state_->runs[index].running;
}

bool ScriptedProcessStarter::endedByOwner(std::size_t index) const {
    return index < state_->runs.size() && state_->runs[index].endedByOwner;
}

double HighResSeconds() {
    if (const auto& clock = currentClock()) return clock->monotonicSeconds();
    // Without a program clock, time counts from the first call, so only the difference between two
    // readings means anything.
    static QElapsedTimer fallback;
    if (!fallback.isValid()) fallback.start();
    return double(fallback.nsecsElapsed()) / 1e9;
}

COpSysInfo::COpSysInfo() : COpSysInfo(current()) {}

COpSysInfo::COpSysInfo(OsVersionRecord record) : rec_(std::move(record)) {
    // Text after the first null character is cut off, as in a fixed-size buffer.
    const qsizetype nul = rec_.csdVersion.indexOf(QChar(0));
    if (nul >= 0) rec_.csdVersion.truncate(nul);
    if (rec_.platformId == PlatformWin9x) {
        // Minor version 0 counts as Windows 95, and 10 or more as Windows 98.
        win95_ = rec_.minorVersion < 10;
        win98_ = rec_.minorVersion >= 10;
        winNT_ = false;
    } else if (rec_.platformId == PlatformWinNT) {
        win95_ = win98_ = false;
        winNT_ = true;
        // Major version 4 stays Windows NT; 5 and above is named Windows 2000.
        win2k_ = rec_.majorVersion > 4;
    }
}

OsVersionRecord COpSysInfo::current() {
    OsVersionRecord r;
    r.platformId = PlatformLinux;
    const QString kernel = QSysInfo::kernelVersion();
    // "6.8.12-amd64", "6.1.0-18-cloud-amd64": the leading numbers are the version.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = numbers.match(kernel);
    // "6.1.0-18-cloud-amd64" gives 6, 1 and 0. A part that is absent converts to 0, as all three
    // do not need to be there.
    if (m.hasMatch()) {
        r.majorVersion = m.captured(1).toInt();
        r.minorVersion = m.captured(2).toInt();
        r.buildNumber = m.captured(3).toInt();
    }
    r.csdVersion = kernel;
    r.productName = QSysInfo::prettyProductName().trimmed();
    const QString type = QSysInfo::productType();
    // An unknown product type gets the plain name too, even when Qt offered some text for it.
    if (r.productName.isEmpty() || type == QLatin1String("unknown")) r.productName = QStringLiteral("Linux");
    return r;
}

QString COpSysInfo::Platform() const {
    if (rec_.platformId == PlatformLinux)
        return rec_.productName.isEmpty() ? QStringLiteral("Linux") : rec_.productName;
    // The order matters for win2k_, which is set together with winNT_; "Windows NT" is what
    // remains when no flag tested here is set.
    if (win95_) return QStringLiteral("Windows 95");
    if (win98_) return QStringLiteral("Windows 98");
    if (win2k_) return QStringLiteral("Windows 2000");
    return QStringLiteral("Windows NT");
}

QString COpSysInfo::Version() const {
    // A Linux record named "Linux" with 6, 8 and 12 reads "Linux v6.8, Build 12".
    return Platform() + QStringLiteral(" v") + QString::number(MajorVersion()) + QLatin1Char('.') +
           QString::number(MinorVersion()) + QStringLiteral(", Build ") + QString::number(BuildNumber());
}

QString LoginUserName() {
    // The full name the account gives (the first field of its comment), else the login.
    if (const passwd* account = getpwuid(geteuid())) {
        // "Full Name,Room 5" gives "Full Name". A null comment field is read as empty text, and a
        // blank one falls through to the login name.
        const QString full = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "").section(u',', 0, 0);
        if (!full.trimmed().isEmpty()) return full.trimmed();
        if (account->pw_name && *account->pw_name) return QString::fromLocal8Bit(account->pw_name);
    }
    // Reached when the user has no account entry or an entry without names; the result is empty if
    // USER is not set.
    return qEnvironmentVariable("USER");
}

}  // namespace molvane
