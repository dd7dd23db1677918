#pragma once
// The electronic rail circuits picture: the road crossing two tracks, each with its
// approach circuit and island circuit, the signal posts, the texts on the two circuits,
// the two trains where the user put them, their second pictures on the strip at the
// foot, and the signal verdict. Laid out on a 640 x 480 reference plane.

#include <array>

#include "core/graph_scheme.h"
#include "roadway/rail_circuits/rail_circuit_model.h"

namespace molvane::erc {

struct CircuitScene {
    double unitX = 1, unitY = 1;                   // picture units per reference unit
    std::array<double, TrainPictures + 1> left{};  // each train picture's Left, picture units
    bool activated = false;
    bool verdict = true;  // false: the speeds form no case, and no verdict is drawn
};

// Picture units per reference unit for a picture of that size: 99.7 % of it is the plane.
double UnitOf(double scaleSize, double referenceSize);

// The texts of the two circuits.
QString ApproachText();
QString IslandText();

// Draws the scene on `pic`, which the caller has cleared and put into the graphics
// scheme.
void DrawRailCircuits(Surface& pic, const CircuitScene& scene, const StandardColours& qb, const GraphColours& palette);

}  // namespace molvane::erc
