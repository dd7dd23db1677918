#pragma once
// The position exports of the datasets command: for each vehicle whose motion dataset
// ("V1PVA.dat", "V2PVA.dat") is there, "smacMO1C.csv"/"smacMO2C.csv" (comma history)
// and "smacMO1S.asc"/"smacMO2S.asc" (print-zone history), written through the shared
// table output files at three decimals. The comma history may be thinned to one row
// every 33 ms; the print-zone history always holds every row.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

#include "smac/deck/smac_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::smac {

inline const QString ExportOutputName = QStringLiteral("smacMO");
inline const QString ThinningIntervalsMessage =
    QStringLiteral("All Card(1) intervals must be set at 0.001 seconds to use the CSV (0.033 second) option.");

// The thinning keeps a row when its time in whole milliseconds (to the nearest, halves
// to even) is a multiple of 33: 0, .033, .066, .099 ... s.
bool OnThinnedTime(double seconds);

// The thinning needs the engine to write a row every millisecond: the four output
// intervals of card 1 (DTTRAJ, DTCOLL, DTCOLT, DTPRNO, as shown) all 0.001 s.
bool IntervalsAllowThinning(const SmacCase& c);

struct DatasetExportRequest {
    QString folder;              // the program folder, where the datasets are
    bool thinRequested = false;  // "CSV:  Intvl @ .033 s"
    bool OutputFilesOn = true;   // clear: nothing is written or changed
    QDateTime when;              // the time in the print-zone title lines
};

struct DatasetExportResult {
    std::array<bool, 2> exported{};  // the vehicle's dataset was there (and OutputFilesOn set)
    bool thinned = false;            // the comma histories were thinned
    QString thinningMessage;         // ThinningIntervalsMessage when thinning was refused
    QStringList written, failed, messages;
};

// Exports both vehicles. The thinning is decided once for both, whichever vehicles
// have a dataset; a vehicle without its dataset (missing or empty) keeps any pair of
// an earlier export. A dataset whose rows cannot be read gives a pair without rows.
DatasetExportResult ExportPositionDatasets(const SmacCase& c, const DatasetExportRequest& request,
                                           const Settings& settings);

}  // namespace molvane::smac
