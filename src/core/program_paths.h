#pragma once
// Where the program's files are: the per-user program folder, the installed
// resources, the vehicle programs and the outside programs the user chose. A file that
// only finds files includes this header and calls programPaths().

#include <QtCore/QString>

namespace molvane {

struct ProgramPaths {
    ProgramPaths();
    // The writable per-user folder every file named without a folder lives in.
    QString ProgramFolder;
    // Read-only resources installed with the program (next to the executable).
    QString InstallFolder;
    // Absolute path of a program file named without a folder, matched without regard
    // to letter case when a file of that name already exists in ProgramFolder.
    QString programFile(const QString& name) const;

    QString WordProcessorPath, PaintProgramPath, BrowserPath, PdfReaderPath;
    QString VehicleProgramsFolder, MediaPlayerPath = QStringLiteral("None");
    // Base address of the maker's web site (online manual, help pages, version check).
    QString MakerSiteUrl = QStringLiteral("https://www.molvane.example/");
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
ProgramPaths& programPaths();

}  // namespace molvane
