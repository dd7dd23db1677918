#pragma once
// The truck charts of the run: the pushrod force charts, read at their first use, and
// the brake chamber types. A file that reads or installs them includes this header
// and calls truckCharts(), not the whole context.

#include <QtCore/QStringList>
#include <memory>

namespace molvane {

class PushrodChartSet;  // the pushrod force charts in use (trucks)

struct TruckCharts {
    bool PushrodChartNew = true;
    QStringList ChamberTypes;
    // The pushrod force charts, read at their first use.
    std::shared_ptr<PushrodChartSet> pushrodCharts;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
TruckCharts& truckCharts();

}  // namespace molvane
