#pragma once
// The braking-manoeuvre diagram: a fixed schematic of the two avoidance manoeuvres
// side by side, "Brake to Avoid - STOP" on the left and "Brake to Avoid - CLEAR" on
// the right, with the numbers of the last computation (Label2 0..17) at their places.
// Reaction elements take the palette's entry 8, vehicle 2's entry 9, the numbers
// entry 1 (the clear speed entry 8); vehicle 1's braking stays red.

#include <QtCore/QString>
#include <array>

#include "core/graph_scheme.h"
#include "core/surface.h"

namespace molvane::bta {

void DrawBrakingDiagram(Surface& s, const std::array<QString, 18>& numbers, const GraphColours& palette);

}  // namespace molvane::bta
