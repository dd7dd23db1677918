#pragma once
// The constants of the run: the program's name and build, the engine's name, the
// operating system, the user's name. A file that reads only these includes this header and calls
// runConstants(), so a change to the rest of the program context does not recompile
// it.

#include <QtCore/QString>

namespace molvane {

struct RunConstants {
    QString ProgramTitle = QStringLiteral("Molvane");
    QString BuildDate = QStringLiteral("20230609");
    QString SmacEngineName = QStringLiteral("smacMO");
    double DegPerRad = 180.0 / 3.14159265358979323846;
    QString OsVersionText;
    int OsMajorVersion = 0;
    QString UserName;  // the user's name in report headings
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
RunConstants& runConstants();

}  // namespace molvane
