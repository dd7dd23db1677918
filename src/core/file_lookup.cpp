/*
 * Maps a program file's name to the spelling found on disk, trying the exact path before it lists
 * the folder; file length is left to RegularFileLength.
 */
#include "core/file_lookup.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "core/file_io.h"

namespace molvane {

QString FindFileNoCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (name.contains(QLatin1Char('/')) || QDir::isAbsolutePath(name)) return dir.filePath(name);
    const QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact)) return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        // When several entries differ only in letter case, the first one listed wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return exact;
}

qint64 FileLengthOf(const QString& path) { return RegularFileLength(path); }

}  // namespace molvane
