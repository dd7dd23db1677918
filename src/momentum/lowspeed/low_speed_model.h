#pragma once
// The low speed collision case: two vehicles meet in a collinear impact with
// restitution e while an external friction impulse (the drag factor f of the forces
// on vehicle 2's weight, acting for the contact time dT) works on the pair. From the
// change of speed of exactly one vehicle, SolveLowSpeedCollision finds the closing
// speed Vc and the other vehicle's change of speed:
//
//   dV1 = (W2 (1 + e) Vc + g f W2 dT) / (W1 + W2)
//   dV2 = (W1 (1 + e) Vc - g f W2 dT) / (W1 + W2)
//
// Everything here is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::lsc {

// The window's control indices (its Label array), named once. Slot 6 (the speed of
// vehicle 2) has no input: only a case file fills it.
inline constexpr int Friction = 1, DeltaT = 2, Restitution = 3, Weight1 = 4, Weight2 = 5, SpeedV2Slot = 6, DeltaV1 = 7,
                     DeltaV2 = 8;

// What the user types into the window, in internal units.
struct LowSpeedCase {
    Quantity friction;     // sum of the external friction forces, a factor of g
    Quantity deltaT;       // duration of the contact, s
    Quantity restitution;  // e
    Quantity weight1;      // lb
    Quantity weight2;      // lb
    double speedV2 = 0;    // ft/s; kept for the case file, never asked for or computed
    Quantity deltaV1;      // ft/s
    Quantity deltaV2;      // ft/s
};

// Which change of speed the case gives: a delta-V counts as given when it is above 0.
enum class GivenDeltaV { Neither, DeltaV1, DeltaV2, Both };
GivenDeltaV WhichDeltaVGiven(const LowSpeedCase& c);

// The parts of the impact that every relation shares: the friction factor, both
// weights and g.
struct ImpactTerms {
    double f = 0, W1 = 0, W2 = 0, g = 0;
};
ImpactTerms TermsOf(const LowSpeedCase& c, const Settings& s);

// The four relations, each at a contact time dT and restitution e. nullopt where the
// divisor is 0 or the value leaves the double range, so no caller ever shows a value
// that is not finite.
std::optional<double> DeltaV1AtClosing(const ImpactTerms& t, double Vc, double e, double dT);
std::optional<double> DeltaV2AtClosing(const ImpactTerms& t, double Vc, double e, double dT);
std::optional<double> ClosingFromDeltaV1(const ImpactTerms& t, double dV1, double e, double dT);
std::optional<double> ClosingFromDeltaV2(const ImpactTerms& t, double dV2, double e, double dT);

struct LowSpeedResult {
    // NotEnoughInputs: both delta-Vs given, or neither (one of 0 or below counts as not
    // given), or a weight left blank (`notes`: "Missing"); NoSolution: a typed value has no meaning (`notes`: a weight
    // not above 0, a restitution outside 0 to 1, a friction or time below 0), or a value leaves the double range.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::vector<FieldNote> notes;
    GivenDeltaV given = GivenDeltaV::Neither;
    // In ft/s, blank unless solved: the closing speed and both changes of speed (the
    // given one as typed).
    Quantity closingSpeed, deltaV1, deltaV2;
    bool solved() const { return status == SolveStatus::Solved; }
    // Both delta-Vs given or neither: the window says so in its error panel.
    bool wrongInputCount() const { return given == GivenDeltaV::Neither || given == GivenDeltaV::Both; }
};

LowSpeedResult SolveLowSpeedCollision(const LowSpeedCase& c, const Settings& s);

// The "Data" panel's echo of inputs 1 to 5: friction and restitution as plain number
// texts at full precision (" .25"), the time in seconds (" .12  seconds"), both
// weights in the weight unit (" 3500  lbs"); empty for a blank input.
std::array<QString, 5> EchoTexts(const LowSpeedCase& c, const Settings& s);

}  // namespace molvane::lsc
