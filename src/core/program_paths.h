#pragma once
// Where the program's files are: the per-user program folder and the installed
// resources. A file that only finds files includes this header and calls
// programPaths(); the outside programs the user chose are in core/helper_programs.h,
// the vehicle programs' folder in core/vehicle_programs.h.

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
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
ProgramPaths& programPaths();

}  // namespace molvane
