#pragma once
// Program files (LastFile.*, ADF, transfer files) are named by the program in one
// spelling, but a user may have copied them in another. These helpers find them
// whatever the letter case of the name on disk.

#include <QtCore/QString>

namespace molvane {

// The path of `name` inside `folder`: the existing entry whose name equals `name`
// without regard to letter case (an exact match wins), or folder/name when none
// exists. `name` must be a plain file name; a name with a folder part is returned
// joined to `folder` unchanged.
QString FindFileNoCase(const QString& folder, const QString& name);

// The file's length in bytes, 0 when it is missing, unreadable, empty or not a regular
// file (a pipe or a device is never opened, so the test cannot block).
// The program's existence test: an empty file counts as missing.
qint64 FileLengthOf(const QString& path);

}  // namespace molvane
