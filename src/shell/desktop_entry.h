#pragma once
// "Create Desktop Icon": a freedesktop desktop entry that starts MOLVANE in its
// program folder. The text is built by a pure function so its quoting can be tested.

#include <QtCore/QString>

#include "core/file_io.h"

namespace molvane {

inline constexpr auto DesktopEntryFileName = "Molvane.desktop";

// One argument of an Exec line, quoted by the desktop-entry rules when it needs it
// (blanks, quotes, backslashes, "$", "`" ...), so a path with blanks stays one argument.
// A literal "%" is doubled, quoted or not, so it is never taken for a field code.
QString DesktopExecArgument(const QString& argument);

// Escapes a value of a string key (Path, Name): backslash, line breaks and tabs.
QString DesktopStringValue(const QString& value);

// The entry's text: Type Application, Name "Molvane", Exec the program (quoted),
// Path its folder (the program's folder, where it keeps its files), Terminal false.
QString DesktopEntryText(const QString& executable, const QString& workingFolder,
                         const QString& name = QStringLiteral("Molvane"));

// Where the entry goes: the desktop folder when the system has one that exists, else
// the user's applications folder (~/.local/share/applications).
QString DesktopEntryFolder();

// Writes "Molvane.desktop" (replacing one of that name) into `folder` (the default:
// DesktopEntryFolder()) for the running executable, with programPaths().ProgramFolder as its
// working folder, and marks it executable as desktops require. Shows nothing; not ok,
// with the reason, when it could not be written (an entry already there stays).
SaveResult WriteDesktopEntry(const QString& folder = QString());

// What "Create Desktop Icon" tells the user when the entry could not be written.
QString DesktopEntryNotWrittenMessage(const SaveResult& written);

}  // namespace molvane
