#pragma once
// The "Formulae" panel of the angular momentum window: five formulae (inertia, tyre
// torque, angular velocity, V2's delta-V, V2's impact speed), each in symbols, with
// the numbers put in, and its result. The primary speed unit chooses the family of
// texts (Imperial: lb, ft, f/s and g = 32.2; metric: kg, m, m/s and g = 9.81); the
// numbers are the solved quantities shown in that family's units.

#include <QtCore/QString>
#include <array>

#include "momentum/rotation/amo_model.h"

namespace molvane::amo {

struct AmoFormulae {
    // lines[f][k]: formula f (0 inertia .. 4 impact speed), line k (0 symbols, 1 numbers,
    // 2 result). Empty where nothing is written.
    std::array<std::array<QString, 3>, 5> lines;
};

// Empty unless the case solved; the impact speed's result line is empty when the case
// has no impact speed.
AmoFormulae AngularMomentumFormulae(const AmoCase& c, const AmoResult& r, const Settings& s);

}  // namespace molvane::amo
