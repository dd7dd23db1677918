#pragma once
// The two calculators of the SMAC card panels: the tyre stiffness and static margin
// calculator of cards 6 and 7, and the yaw moment of inertia calculator of cards 4
// and 5. Pure functions of the values the panels show, in the deck's unit system.

#include <array>
#include <optional>

#include "smac/deck/smac_model.h"

namespace molvane::smac {

// The stiffness fields of vehicle v (0 or 1): right front, left front, right rear,
// left rear (47..50, 51..54), and its A, B and FMASS fields.
inline int StiffnessField(int vehicle, int wheel) { return 47 + 4 * vehicle + wheel; }
inline int AxleAField(int vehicle) { return field::A1 + 9 * vehicle; }
inline int AxleBField(int vehicle) { return field::B1 + 9 * vehicle; }
inline int MassField(int vehicle) { return field::FMASS1 + 9 * vehicle; }

// SM = (Crr + Clr) / (Crf + Clf + Crr + Clr) - a / (a + b); none when a denominator is 0
// or the result is not finite.
std::optional<double> StaticMargin(const std::array<double, 4>& stiffness, double a, double b);

// The four stiffness values (RF, LF, RR, LR) for static margin `sm`, the axle
// distances a and b and the mass field m as shown in `units`: front -0.165 lb per
// degree per pound of a front tyre's load (-9.455 lb per radian, -42 / (180 / pi) N
// per degree), rear by the neutral steer point. None when a + b or the rear distance
// of the neutral steer point is 0, or the result is not finite.
std::optional<std::array<double, 4>> ComputeStiffness(double sm, double a, double b, double mass, DeckUnitSystem units);

// The yaw moment of inertia of one vehicle from its weight (lb, DeckValues), its
// overall length L, width W and CG to front end XF as shown (in, or mm in METRIC).
struct YawInertia {
    double massShown = 0;  // the mass times 12
    double c2cg = 0;       // L / 2 - XF
    double inertia = 0;    // ((L^2 - C2CG^2) + W^2) x m / 12, in the deck's units
};
YawInertia ComputeYawInertia(double weight, double length, double width, double xf, DeckUnitSystem units);
// The same cut to one decimal, as the panel shows it.
YawInertia ShownYawInertia(const YawInertia& y);

}  // namespace molvane::smac
