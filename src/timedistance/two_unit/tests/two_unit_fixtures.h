#pragma once
// Settings and cases the two-unit tests share (one place, so the area's batched
// builds see each helper once).

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/test_settings.h"
#include "timedistance/two_unit/two_unit_model.h"

namespace molvane::tdmv::testing {

using tdtesting::Gravity;
using tdtesting::ImperialAt;
using tdtesting::MetricLengths;

// What a user types into one unit's inputs: Mu, grade (test), grade (scene), braking,
// distance, time, initial and final speed, in display units ("" leaves it empty).
using TypedUnit = std::array<QString, UnitInputCount + 1>;
inline TypedUnit Captions(const QString& mu, const QString& gt, const QString& gs, const QString& braking,
                          const QString& D, const QString& T, const QString& Vi, const QString& Vf) {
    return TypedUnit{QString(), mu, gt, gs, braking, D, T, Vi, Vf};
}

// A unit at constant speed v (ft/s as typed): always complete and consistent.
inline TypedUnit Cruising(const QString& v) { return Captions({}, {}, {}, {}, {}, {}, v, v); }

// The unit's fields as the window keeps what was typed: each number in internal units.
inline UnitCase TypedCase(int motion, const TypedUnit& typed, const Settings& s) {
    UnitCase u;
    u.motion = std::int16_t(motion);
    for (int k = 1; k <= UnitInputCount; ++k) {
        const QString& text = typed[std::size_t(k)];
        if (text.isEmpty()) continue;
        double v = Val(text);
        if (k == MuInput) InAccel(v, s);
        if (k == DistanceInput) InLengthFt(v, s);
        if (k == SpeedInitialInput || k == SpeedFinalInput) InSpeed(v, s);
        // The window refuses a number it cannot hold (the field keeps its value).
        if (std::isfinite(v)) u.at(k) = Quantity(v);
    }
    return u;
}

// Both units with their motions, typed and solved.
struct Solved {
    TwoUnitCase c;
    TwoUnitResult r;
};
inline Solved Solve(int motion1, const TypedUnit& u1, int motion2, const TypedUnit& u2,
                    const Settings& s = ImperialAt()) {
    Solved out;
    out.c.unit(1) = TypedCase(motion1, u1, s);
    out.c.unit(2) = TypedCase(motion2, u2, s);
    out.r = SolveTwoUnits(out.c, s);
    return out;
}

}  // namespace molvane::tdmv::testing
