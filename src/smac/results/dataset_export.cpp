/*
 * Turns each vehicle's motion dataset into a pair of export files. The choice to thin is made
 * once, before the loop; each vehicle's rows are then read, converted by PvaExportRecord, added to
 * the shared table output and written before the next vehicle's turn.
 */
#include "smac/results/dataset_export.h"

#include <cmath>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/settings.h"
#include "core/table_output.h"
#include "smac/results/pva_file.h"

namespace molvane::smac {

bool OnThinnedTime(double seconds) {
    // Rounding first absorbs binary fractions: 0.066 s becomes 66 and is kept, 0.034 s becomes 34
    // and is not.
    const double ms = std::nearbyint(seconds * 1000);  // the default rounding: halves to even
    return std::isfinite(ms) && std::fmod(ms, 33.0) == 0;
}

bool IntervalsAllowThinning(const SmacCase& c) {
    for (int i : {field::DTTRAJ, field::DTCOLL, field::DTCOLT, field::DTPRNO})
        if (std::abs(c.CardValues[std::size_t(i)] - 0.001) > 1e-12) return false;
    return true;
}

DatasetExportResult ExportPositionDatasets(const SmacCase& c, const DatasetExportRequest& request,
                                           const Settings& settings) {
    DatasetExportResult result;
    if (request.thinRequested) {
        result.thinned = IntervalsAllowThinning(c);
        // A refusal does not stop the export; the comma history then gets all rows.
        if (!result.thinned) result.thinningMessage = ThinningIntervalsMessage;
    }
    // Works on a copy, so the caller's own number of decimals stays as it was.
    Settings three = settings;
    three.DecimalPlaces = 3;

    TableOutputSpec spec;
    spec.outputName = ExportOutputName;
    spec.tableFile = false;
    spec.lengthUnit = QStringLiteral("ft");  // the engine writes positions in feet
    spec.unitTitles = {QStringLiteral("Molvane smacMO (V1)"), QStringLiteral("Molvane smacMO (V2)")};
    spec.printedTail = true;
    TableOutputFiles files(spec, request.when);

    const QString datasets[] = {Vehicle1PvaName, Vehicle2PvaName};
    for (int vehicle = 1; vehicle <= 2; ++vehicle) {
        if (!request.OutputFilesOn) break;
        // Skipping before anything is added or written is what leaves the files of an earlier
        // export untouched.
        if (RegularFileLength(FindFileNoCase(request.folder, datasets[vehicle - 1])) <= 0) continue;
        const std::vector<PvaRow> rows = ReadPvaFile(request.folder, datasets[vehicle - 1]);
        result.exported[std::size_t(vehicle - 1)] = true;
        for (const PvaRow& row : rows)
            files.addUnitMotion(vehicle, PvaExportRecord(row), three, !result.thinned || OnThinnedTime(row.t));
        const TableOutputResult w = WriteTableOutputUnit(files, vehicle, request.OutputFilesOn, request.folder);
        result.written += w.written;
        result.failed += w.failed;
        result.messages += w.messages;
    }
    return result;
}

}  // namespace molvane::smac
