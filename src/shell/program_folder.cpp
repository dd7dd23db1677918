/*
 * Takes the folder from the environment or the per-user data location, makes it absolute and
 * creates it before returning it.
 */
#include "shell/program_folder.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

namespace molvane {

QString ResolveProgramFolder() {
    QString folder = qEnvironmentVariable(kProgramFolderVariable);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.local/share");
        folder += QStringLiteral("/MOLVANE");
    }
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return {};
    return folder;
}

}  // namespace molvane
