#pragma once
// Folders of this checkout and of its build that tests read from: the sources, the
// shipped data and the built engine program. They come from one small compiled file
// of the test support, so the paths (which differ in every clone) reach no other
// file's compile: every test file stays in its unity batch and in the compiler cache.

#include <QtCore/QString>

namespace molvane::test {

// The checkout's top folder.
QString SourceFolder();
// A path below the checkout's top folder ("data/vehicles").
QString SourcePath(const QString& relative);
// The shipped vehicle database (data/vehicles).
QString VehicleDataFolder();
// The shipped pushrod force charts (data/pushrod).
QString PushrodDataFolder();
// The built engine program (smacMO); empty in a build without it.
QString SmacmoProgram();

}  // namespace molvane::test
