/*
 * Reads a vehicle's name, weight and plan dimensions from one of two files and reduces either
 * parser's result to one VehicleImport. The source's flag picks the transfer file or the numbered
 * exchange file, and opening the look-up window sets that flag, so the next read with that source
 * uses the transfer file. A file that cannot be read gives an empty import with `complete` false.
 */
#include "momentum/digital/motion/dlm_import.h"

#include <QtCore/QObject>

#include "core/case_file.h"
#include "core/file_io.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::dlm {

namespace {

std::optional<QByteArray> ReadImportFile(const QString& path) {
    ReadResult file = ReadRegularFile(path, MaxCaseFileBytes);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

template <typename Read>
VehicleImport ImportOf(const Read& read) {
    VehicleImport i;
    i.name = read.name;
    i.weight = read.weight;
    // The dimensions are dereferenced only once the read is complete; a partial read keeps its
    // name and weight and leaves them 0.
    if (read.complete()) {
        i.frontToCg = *read.frontToCg;
        i.cgToRear = *read.cgToRear;
        i.width = *read.width;
        i.complete = true;
    }
    return i;
}

}  // namespace

VehicleImport ReadVehicleImport(const ImportSource& source, const QString& programsFolder) {
    if (source.AsLiteImport) {
        const auto bytes = ReadImportFile(CaseFilePath(DigitalMomentumTransferName));
        return bytes ? ImportOf(ReadDigitalMomentumTransfer(*bytes)) : VehicleImport{};
    }
    // Before any choice on the panel this looks for an exchange file numbered 0, which
    // the outside program never writes: nothing changes.
    const auto bytes = ReadImportFile(ExchangeFilePath(programsFolder, source.ZezoVadurVehicle));
    return bytes ? ImportOf(ReadExchangeDimensions(*bytes)) : VehicleImport{};
}

void OpenVehicleLookup(ImportSource& source, QObject* asker) {
    source.AsLiteImport = true;
    molvane::OpenVehicleLookup(daz_request::DigitalMomentum, asker);
}

}  // namespace molvane::dlm
