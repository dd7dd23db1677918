#pragma once
// Where the vehicle programs the user has are installed (their vehicle files are read
// from there). A file that opens a vehicle file includes this header and calls
// vehiclePrograms(), not the whole context.

#include <QtCore/QString>

namespace molvane {

struct VehiclePrograms {
    QString VehicleProgramsFolder;
};

// That of the program context installed now (a test's own while its
// ScopedProgramContext lives).
VehiclePrograms& vehiclePrograms();

}  // namespace molvane
