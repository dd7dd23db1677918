#pragma once
// Settings and cases the two-unit tests share (one place, so the area's batched
// builds see each helper once).

#include "core/settings.h"
#include "timedistance/two_unit/two_unit_model.h"

namespace molvane::tdmv::testing {

inline constexpr double Gravity = 32.2;

// Feet, f/s and M/H, factors, at `places` decimals.
inline Settings ImperialAt(int places = 4) {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = std::int16_t(places);
    s.CfgOpt[0] = std::int16_t(places);
    return s;
}

// Metric lengths, the speed unit left as Imperial has it.
inline Settings MetricLengths() {
    Settings s = ImperialAt();
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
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
