/*
 * Checks the surroundings the program starts in and builds the texts about them, leaving the
 * showing to the caller. ProgramFolderWriteTest returns a SaveResult, whose reason
 * FolderWriteMessage then sorts into a full disk or some other refusal. StartCompanionProgram and
 * the write test touch the file system, while the other functions work from their arguments alone.
 * Nothing is remembered between calls.
 */
#include "shell/startup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>

#include "core/launcher.h"

namespace molvane {

bool StartCompanionProgram(Launcher& launcher, const QString& installFolder, const QString& programFolder) {
    // QDir takes an empty path as the current directory, so without this test the tool would be
    // looked for wherever the program happens to run.
    if (installFolder.isEmpty()) return false;
    const QFileInfo tool(QDir(installFolder).filePath(QString::fromLatin1(CompanionProgramName)));
    // A missing tool or a folder of that name ends at isFile; a file of 9 bytes is refused, one of
    // 10 goes on to the permission test.
    if (!tool.isFile() || tool.size() <= 9 || !tool.isExecutable()) return false;
    return launcher.startDetached(tool.absoluteFilePath(), {}, programFolder);
}

SaveResult ProgramFolderWriteTest(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        SaveResult missing;
        // No save was tried, so the reason is filled in by hand, worded through SystemErrorText so
        // that FolderWriteMessage can quote it like any other.
        missing.reason = SystemErrorText(ENOENT);
        return missing;
    }
    // A name of this process's own, so two programs starting at once do not meet.
    const QString probe =
        QDir(folder).filePath(QStringLiteral("molvane-write-test-%1").arg(QCoreApplication::applicationPid()));
    // Creating, writing and closing the probe meets a refused folder and a full disk
    // alike; it is removed at once, so it is not synced.
    SaveOptions probeOnly;
    probeOnly.durable = false;
    const SaveResult written = SaveFileSafely(probe, QByteArrayLiteral("MOLVANE"), probeOnly);
    // The caller gets the outcome of the save, whatever the removal does.
    if (written) QFile::remove(probe);
    return written;
}

QString FolderWriteTitle() {
    return QStringLiteral("Molvane Accident Reconstruction Software - when performance counts!");
}

QString FolderWriteMessage(const QString& folder, const SaveResult& test) {
    const QString where = QDir::toNativeSeparators(folder);
    // The full disk is recognised by its text, so the reason must be exactly what SystemErrorText
    // gives; with anything added to it, the user would be asked for write permission instead. A
    // used-up quota (EDQUOT) counts as a full disk.
    if (test.reason == SystemErrorText(ENOSPC) || test.reason == SystemErrorText(EDQUOT))
        return QStringLiteral("Molvane cannot write in its program folder: the disk is full (") + test.reason +
               QStringLiteral(").\r\r") + where +
               QStringLiteral(
                   "\r\rSettings and last cases are kept there. Free some space on that disk (or name a "
                   "folder on another disk in the MOLVANE_HOME environment variable) and restart Molvane.");
    return QStringLiteral("Molvane cannot write in its program folder causing a loss of function (") + test.reason +
           QStringLiteral(").\r\r") + where +
           QStringLiteral(
               "\r\rSettings and last cases are kept there. Give your user write permission for "
               "that folder (or name another one in the MOLVANE_HOME environment variable) and "
               "restart Molvane.");
}

bool ScreenSizeAcceptable(QSize pixels) {
    return pixels.width() >= MinScreenWidth && pixels.height() >= MinScreenHeight;
}

QString ScreenSizeMessage(const QString& programTitle, QSize pixels) {
    // The limits are spelled out in this text, so a change to MinScreenWidth or MinScreenHeight
    // has to be repeated here.
    return programTitle + QStringLiteral(" requires a minimum screen resolution of 800 x 600.\r\r") +
           QStringLiteral("Screen resolution is currently set to ") + QLatin1Char(' ') +
           QString::number(pixels.width()) + QStringLiteral(" x ") + QString::number(pixels.height()) +
           QLatin1Char('.');
}

QString OsWarningMessage(const QString& programTitle, const QString& platform) {
    if (platform != QLatin1String("Windows 95")) return {};
    return QStringLiteral("        The current Operating System is ") + platform + QStringLiteral(".\r\r") +
           programTitle + QStringLiteral(" requires Windows 98 or later to operate correctly!");
}

QString CommandLineFileFromArguments(const QStringList& arguments) {
    if (arguments.size() < 2) return {};
    QString file = arguments.at(1).trimmed();
    // Trimming came first, so blanks outside the quotes do not hide them, while blanks inside
    // stay. The length test keeps a lone quote, which would otherwise match as both start and end.
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        file = file.mid(1, file.size() - 2);
    return file;
}

MainWindowTwips MainWindowSize(double screenWidthTwips, double screenHeightTwips, bool toolbarHidden,
                               bool statusBarHidden) {
    MainWindowTwips out;
    out.height = screenHeightTwips * 0.775;
    if (toolbarHidden) out.height -= 425;
    if (statusBarHidden) out.height -= 270;
    // A width of zero cannot be divided by: the height is still returned, with the width left at
    // 0.
    if (screenWidthTwips <= 0) return out;
    const float ratio = float(screenHeightTwips) / float(screenWidthTwips);
    // A 1920 x 1080 screen has the ratio 0.5625 and gets 0.9 of its width; 1024 x 768 has 0.75 and
    // gets 0.975. A ratio of exactly 0.65 counts as not wide.
    out.width = (0.65f > ratio) ? screenWidthTwips * 0.9 : screenWidthTwips * 0.975;
    return out;
}

QString ExitConfirmationText(const QString& programTitle, const QDateTime& now) {
    // Time and date come from the same moment passed in, so they agree even around midnight.
    return programTitle + QStringLiteral(" will now close: ") + now.time().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("  ") + now.date().toString(QStringLiteral("MM-dd-yyyy"));
}

QString TerminateNowText(const QString& programTitle) {
    return programTitle + QStringLiteral(
                              " is searching for an open internet connection. The entire process can take up to "
                              "several minutes to complete.\r\rDo you wish to terminate the program immediately?");
}

}  // namespace molvane
