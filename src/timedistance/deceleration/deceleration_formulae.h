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

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdd {

struct TddFormulae {
    std::array<QString, 4> F1;  // 1..3: first solved quantity
    std::array<QString, 4> F2;  // 1..3: second solved quantity
    std::array<QString, 7> F3;  // 1..3 swerve, 4..6 swerve and return
    bool F3Visible = false;
    bool built = false;  // a run has built them (until then the panel keeps its design texts)
};

// The values a formula text is built from: the solved event (internal units) and
// which of the motion inputs and the lateral distance the user gave.
struct FormulaCase {
    double mu = 0, D = 0, T = 0, Vi = 0, Vf = 0, f = 0, L = 0;
    bool distanceGiven = false, timeGiven = false, speedInitialGiven = false, speedFinalGiven = false;
    bool lateralGiven = false;
    double typedDistance = 0, typedTime = 0;  // as typed (0 where blank)
};

// The first group: the two solved motion quantities, chosen by which of distance,
// time, initial and final speed were given; also sets the visibility of the swerve
// lines (a lateral distance given).
void BuildMotionFormulae(TddFormulae& out, const FormulaCase& c, const Settings& s);

// The second group, for a run with a lateral distance above 0.
void BuildSwerveFormulae(TddFormulae& out, const FormulaCase& c, double swerveDistance, double swerveReturnDistance,
                         const Settings& s);

}  // namespace molvane::tdd
