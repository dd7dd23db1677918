#pragma once
// The engine's datasets as the "View Data" panel lists them: fourteen options, each
// with its caption and the file it stands for. An option is offered when its file is
// there and not empty; "View" opens that same file.

#include <QtCore/QString>
#include <array>

namespace molvane::smac {

struct DatasetEntry {
    QString caption;  // "Input Echo (InputEcho.dat)"
    QString file;     // "InputEcho.dat": found in the program folder whatever its letter case
};
inline constexpr int DatasetCount = 14;
// The datasets the window picks by itself (their places in Datasets()).
namespace dataset {
inline constexpr int PosVelAcc = 2, SlamV1 = 9, SlamV2 = 10, Output = 11;
}
const std::array<DatasetEntry, DatasetCount>& Datasets();

// The path of dataset `option` (0..13) in `folder` when the file is there and not
// empty; empty otherwise (then "View" starts nothing and says so).
QString DatasetPath(const QString& folder, int option);

// "<file> does not exist." for a dataset that is not there.
QString MissingDatasetMessage(int option);

}  // namespace molvane::smac
