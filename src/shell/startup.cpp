#include "shell/startup.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>

#include "core/launcher.h"

namespace molvane {

bool StartCompanionProgram(Launcher& launcher, const QString& installFolder, const QString& programFolder) {
    if (installFolder.isEmpty()) return false;
    const QFileInfo tool(QDir(installFolder).filePath(QString::fromLatin1(CompanionProgramName)));
    if (!tool.isFile() || tool.size() <= 9 || !tool.isExecutable()) return false;
    return launcher.startDetached(tool.absoluteFilePath(), {}, programFolder);
}

bool ProgramFolderWritable(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("molvane-write-test-XXXXXX")));
    if (!probe.open()) return false;
    const bool written = probe.write("MOLVANE", 7) == 7 && probe.flush();
    return written;  // the probe removes itself
}

QString FolderWriteTitle() {
    return QStringLiteral("Molvane Accident Reconstruction Software - when performance counts!");
}

QString FolderWriteMessage(const QString& folder) {
    return QStringLiteral("Molvane cannot write in its program folder causing a loss of function.\r\r") +
           QDir::toNativeSeparators(folder) +
           QStringLiteral(
               "\r\rSettings and last cases are kept there. Give your user write permission for "
               "that folder (or name another one in the MOLVANE_HOME environment variable) and "
               "restart Molvane.");
}

bool ScreenSizeAcceptable(QSize pixels) {
    return pixels.width() >= MinScreenWidth && pixels.height() >= MinScreenHeight;
}

QString ScreenSizeMessage(const QString& programTitle, QSize pixels) {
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
    if (screenWidthTwips <= 0) return out;
    const float ratio = float(screenHeightTwips) / float(screenWidthTwips);
    out.width = (0.65f > ratio) ? screenWidthTwips * 0.9 : screenWidthTwips * 0.975;
    return out;
}

QString ExitConfirmationText(const QString& programTitle, const QDateTime& now) {
    return programTitle + QStringLiteral(" will now close: ") + now.time().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("  ") + now.date().toString(QStringLiteral("MM-dd-yyyy"));
}

QString TerminateNowText(const QString& programTitle) {
    return programTitle + QStringLiteral(
                              " is searching for an open internet connection. The entire process can take up to "
                              "several minutes to complete.\r\rDo you wish to terminate the program immediately?");
}

}  // namespace molvane
