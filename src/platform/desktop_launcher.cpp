/*
 * Launches a program or hands an address to the desktop through Qt, refusing a blank program name
 * or an invalid address before Qt sees it.
 */
#include "platform/desktop_launcher.h"

#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace molvane {

bool DesktopLauncher::startDetached(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder) {
    if (program.trimmed().isEmpty()) return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    return process.startDetached();
}

bool DesktopLauncher::openUrl(const QString& url) {
    // Strict parsing leaves a malformed address invalid instead of letting Qt repair it.
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid()) return false;
    return QDesktopServices::openUrl(u);
}

}  // namespace molvane
