#pragma once
// Where MOLVANE keeps its own files: settings, last cases, transfer files.

#include <QtCore/QString>

namespace molvane {

// The environment variable that overrides the program folder.
inline constexpr const char* kProgramFolderVariable = "MOLVANE_HOME";

// MOLVANE_HOME when set, else the per-user data folder (~/.local/share/MOLVANE).
// The folder is created when missing; an empty text when it cannot be.
QString ResolveProgramFolder();

}  // namespace molvane
