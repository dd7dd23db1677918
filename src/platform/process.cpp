#include "platform/process.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include "core/program_context.h"

namespace molvane {

int ClampWindowStyle(int style) { return (style < 0 || style > 6) ? window_style::MinimizedNoFocus : style; }

namespace {

// Which start error a program that failed to start gave: not there at all, or there
// but not runnable.
std::int32_t startErrorOf(const QString& program) {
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
    if (program.trimmed().isEmpty()) return kStartErrorBase + kErrFileNotFound;
    if (!start.workingFolder.isEmpty() && !QFileInfo(start.workingFolder).isDir())
        return kStartErrorBase + kErrFileNotFound;

    QProcess process;
    process.setProgram(program);
    process.setArguments(start.arguments);
    if (!start.workingFolder.isEmpty()) process.setWorkingDirectory(start.workingFolder);
    if (style == window_style::Hidden) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    process.start();
    if (!process.waitForStarted(-1)) return kStartErrorBase + startErrorOf(program);

    // The process itself is watched, not its exit code, so any code (259 included)
    // ends the wait. The loop runs as long as the process does: that is the contract.
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning) break;
        ctx().yieldEvents();
    }
    if (process.exitStatus() == QProcess::CrashExit) return kExitCrashed;
    return process.exitCode();
}

double HighResSeconds() {
    if (const auto& clock = ctx().clock) return clock->monotonicSeconds();
    static QElapsedTimer fallback;
    if (!fallback.isValid()) fallback.start();
    return double(fallback.nsecsElapsed()) / 1e9;
}

COpSysInfo::COpSysInfo() : COpSysInfo(current()) {}

COpSysInfo::COpSysInfo(OsVersionRecord record) : rec_(std::move(record)) {
    const qsizetype nul = rec_.csdVersion.indexOf(QChar(0));
    if (nul >= 0) rec_.csdVersion.truncate(nul);
    if (rec_.platformId == PlatformWin9x) {
        win95_ = rec_.minorVersion < 10;
        win98_ = rec_.minorVersion >= 10;
        winNT_ = false;
    } else if (rec_.platformId == PlatformWinNT) {
        win95_ = win98_ = false;
        winNT_ = true;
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
    if (m.hasMatch()) {
        r.majorVersion = m.captured(1).toInt();
        r.minorVersion = m.captured(2).toInt();
        r.buildNumber = m.captured(3).toInt();
    }
    r.csdVersion = kernel;
    r.productName = QSysInfo::prettyProductName().trimmed();
    const QString type = QSysInfo::productType();
    if (r.productName.isEmpty() || type == QLatin1String("unknown")) r.productName = QStringLiteral("Linux");
    return r;
}

QString COpSysInfo::Platform() const {
    if (rec_.platformId == PlatformLinux)
        return rec_.productName.isEmpty() ? QStringLiteral("Linux") : rec_.productName;
    if (win95_) return QStringLiteral("Windows 95");
    if (win98_) return QStringLiteral("Windows 98");
    if (win2k_) return QStringLiteral("Windows 2000");
    return QStringLiteral("Windows NT");
}

QString COpSysInfo::Version() const {
    return Platform() + QStringLiteral(" v") + QString::number(MajorVersion()) + QLatin1Char('.') +
           QString::number(MinorVersion()) + QStringLiteral(", Build ") + QString::number(BuildNumber());
}

}  // namespace molvane
