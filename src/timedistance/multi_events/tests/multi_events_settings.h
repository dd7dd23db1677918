#pragma once
// Settings the multiple-events tests share (one place, so the area's batched builds
// see each helper once).

#include "timedistance/common/tests/test_settings.h"

namespace molvane::tdme::testing {

using tdtesting::Gravity;
using tdtesting::ImperialAt;
using tdtesting::MetricLengths;
using tdtesting::MilesPerHourAt;

}  // namespace molvane::tdme::testing
