#pragma once
// The start of the outside vehicle-data program from the vehicle-programs folder, shared
// by every window that lists its exchange files. The program starts directly from
// that folder, with the folder as its working folder and no shell in between: no
// command file is written, run or deleted, so no folder name can run further commands.
// A folder name holding "&", "|" or a line break is refused all the same, and a folder
// without the program starts nothing.

#include <QtCore/QString>
#include <optional>

#include "platform/process.h"

namespace molvane {

enum class ProgramRunStatus {
    Ran,            // started and waited for (whatever its exit code)
    FolderRefused,  // the folder name holds "&", "|" or a line break
    NotInstalled,   // neither program is in the folder: nothing started
    StartFailed,    // it is there but could not be started
};

// True when the folder name is one this window may start a program from.
bool AcceptableProgramsFolder(const QString& folder);

// What would be started from `folder`: the program's path, no arguments, the folder as
// working folder, in a normal window with the focus. None when the folder is refused
// or the program is not there.
std::optional<ProcessStart> VehicleProgramStart(const QString& folder);

// Starts the outside program through `run` and waits for it.
ProgramRunStatus RunVehicleProgram(const QString& folder, const ProcessRunner& run);

}  // namespace molvane
