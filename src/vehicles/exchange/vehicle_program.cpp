/*
 * Turns the folder into a start request and runs it, reporting a refused folder, a missing
 * program, a failed start and a completed run as separate results.
 */
#include "vehicles/exchange/vehicle_program.h"

#include "vehicles/exchange/exchange_file.h"

namespace molvane {

bool AcceptableProgramsFolder(const QString& folder) {
    for (QChar ch : folder) {
        if (ch == QLatin1Char('&') || ch == QLatin1Char('|') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            return false;
    }
    return true;
}

std::optional<ProcessStart> VehicleProgramStart(const QString& folder) {
    if (!AcceptableProgramsFolder(folder)) return std::nullopt;
    const std::optional<QString> program = ExchangeProgramPath(folder);
    if (!program) return std::nullopt;
    return ProcessStart{*program, {}, folder, window_style::NormalFocus};
}

ProgramRunStatus RunVehicleProgram(const QString& folder, const ProcessRunner& run) {
    // VehicleProgramStart also refuses such a folder, but with the same empty result as a missing
    // program; checking first keeps FolderRefused apart from NotInstalled.
    if (!AcceptableProgramsFolder(folder)) return ProgramRunStatus::FolderRefused;
    const std::optional<ProcessStart> start = VehicleProgramStart(folder);
    if (!start || !run) return ProgramRunStatus::NotInstalled;
    const std::int32_t result = run(*start);
    // Just these two results mean a failed start; anything else, a nonzero exit code included,
    // counts as Ran.
    const bool startError =
        result == kStartErrorBase + kErrFileNotFound || result == kStartErrorBase + kErrPermissionDenied;
    return startError ? ProgramRunStatus::StartFailed : ProgramRunStatus::Ran;
}

}  // namespace molvane
