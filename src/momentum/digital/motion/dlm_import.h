#pragma once
// Vehicle imports of the digital momentum diagram: a vehicle's weight and plan
// dimensions from the outside vehicle-data program's exchange files or from the
// program's own vehicle look-up window ("DAZ2DigMo.txt"), and the start of the
// outside program itself.
//
// The outside program starts directly from the configured vehicle-programs folder,
// with that folder as its working folder and no shell in between: no command file is
// written, run or deleted, so no folder name can run further commands. A folder name
// holding "&", "|" or a line break is refused all the same, and a folder without the
// program starts nothing.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "vehicles/exchange/vehicle_program.h"

class QObject;

namespace molvane::dlm {

// ---- The outside program ---------------------------------------------------------------
// Shared with the SMAC window: vehicles/exchange/vehicle_program.h.
using molvane::AcceptableProgramsFolder;
using molvane::ProgramRunStatus;
using molvane::RunVehicleProgram;
using molvane::VehicleProgramStart;

// ---- Imports ---------------------------------------------------------------------------
// The panel's labels list the exchange files through ListExchangeVehicleNames
// (vehicles/exchange/exchange_file.h).

// Where the next "V1" / "V2" import reads from.
struct ImportSource {
    bool AsLiteImport = false;  // the look-up window's transfer file instead of an exchange file
    int ZezoVadurVehicle = 0;   // the exchange file chosen on the panel (1 to 6; 0 before any choice)
};

// What an import read. A file that could not be read to the end leaves only what was
// read before the point where it stopped; `complete` says the import went through (the
// vehicle then takes the dimensions, is marked imported, drops its crush file, and the
// diagram is redrawn).
struct VehicleImport {
    std::optional<QString> name;                    // the vehicle's name and the pressed button's tool tip
    std::optional<double> weight;                   // lb, as read whatever the primary unit
    double frontToCg = 0, cgToRear = 0, width = 0;  // in; only when complete
    bool complete = false;
};

// The import from the chosen source. The transfer file is looked for in the program
// folder, the exchange file in `programsFolder`.
VehicleImport ReadVehicleImport(const ImportSource& source, const QString& programsFolder);

// "ZU Zova": marks the look-up request of this window and opens the look-up window
// (not modal) through the module registry. The source then reads the transfer file.
void OpenVehicleLookup(ImportSource& source, QObject* asker = nullptr);

}  // namespace molvane::dlm
