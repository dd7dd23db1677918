#pragma once
// The shipped data the whole-program tests open windows on: the vehicle database as
// the install folder, and the pushrod force charts (which live beside it in the
// source tree) read once into the context, as the program reads them next to itself.

#include <memory>

#include "core/program_paths.h"
#include "core/truck_charts.h"
#include "support/checkout_paths.h"
#include "trucks/pushrod/pushrod_charts.h"

namespace molvane::test {

inline void UseShippedData() {
    programPaths().InstallFolder = VehicleDataFolder();
    truckCharts().pushrodCharts = std::make_shared<PushrodChartSet>(LoadPushrodCharts(PushrodDataFolder(), QString()));
}

}  // namespace molvane::test
