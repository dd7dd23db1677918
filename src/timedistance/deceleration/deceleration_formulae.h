#pragma once
// The formula texts of the deceleration window: each solved formula in symbols,
// with the numbers of the case put in, and with its terms evaluated.
//
// Numbers are cut to the precision in force and written in their shortest form
// (".7"). g shows as "32.2" with Imperial lengths and "9.81" with metric ones, and
// that value (not the configured gravity) enters the evaluated terms; speeds show in
// the secondary speed unit per second, lengths in the configured length unit.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"

namespace molvane::tdd {

struct TddFormulae {
    std::array<QString, 4> F1;  // 1..3: first solved quantity
    std::array<QString, 4> F2;  // 1..3: second solved quantity
    std::array<QString, 7> F3;  // 1..3 swerve, 4..6 swerve and return
    bool F3Visible = false;
    bool built = false;  // a run has built them (until then the panel keeps its design texts)
};

// The first group: the two solved motion quantities, chosen by which captions
// (distance, time, initial speed, final speed: captions 5..8) are empty; also sets
// the visibility of the swerve lines (lateral caption 9 not empty). `values` are
// InputValues after the solver's passes.
void BuildMotionFormulae(TddFormulae& out, const std::array<double, 34>& values,
                         const std::array<QString, 10>& captions, const Settings& s);

// The second group, for a run with a lateral distance above 0.
void BuildSwerveFormulae(TddFormulae& out, const std::array<double, 34>& values, double swerveDistance,
                         double swerveReturnDistance, const Settings& s);

}  // namespace molvane::tdd
