#pragma once
// Settings and cases the two-unit tests share (one place, so the area's batched
// builds see each helper once).

#include "timedistance/common/tests/test_settings.h"
#include "timedistance/two_unit/two_unit_model.h"

namespace molvane::tdmv::testing {

using tdtesting::Gravity;
using tdtesting::ImperialAt;
using tdtesting::MetricLengths;

// Feet with f/s as both speed units, g 32.2, 4 decimals: the drawing tests' settings.
inline Settings FeetFps() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Speed2Mph, 0);
    s.set(opt::Speed2Fps);
    s.Gravity = 32.2;
    s.DecimalPlaces = 4;
    return s;
}

// Captions of one unit: Mu, grade (test), grade (scene), braking, distance, time,
// initial and final speed, as typed (display units).
inline UnitCaptions Captions(const QString& mu, const QString& gt, const QString& gs, const QString& braking,
                             const QString& D, const QString& T, const QString& Vi, const QString& Vf) {
    return UnitCaptions{QString(), mu, gt, gs, braking, D, T, Vi, Vf};
}

// A unit at constant speed v (ft/s as typed): always complete and consistent.
inline UnitCaptions Cruising(const QString& v) { return Captions({}, {}, {}, {}, {}, {}, v, v); }

// Both units with their motions, stored and solved.
struct Solved {
    TwoUnitCase c;
    TwoUnitSolution sol;
};
inline Solved Solve(int motion1, const UnitCaptions& u1, int motion2, const UnitCaptions& u2,
                    const Settings& s = ImperialAt()) {
    Solved r;
    r.c.unit(1).UnitMotion = std::int16_t(motion1);
    r.c.unit(2).UnitMotion = std::int16_t(motion2);
    r.sol = StoreUnitInputs(r.c, {u1, u2}, s);
    return r;
}

}  // namespace molvane::tdmv::testing
