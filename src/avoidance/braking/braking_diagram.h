#pragma once
// The braking-manoeuvre diagram: a fixed schematic of the two avoidance manoeuvres
// side by side, "Brake to Avoid - STOP" on the left and "Brake to Avoid - CLEAR" on
// the right, with the numbers of the last computation at their places.
// Reaction elements take the palette's entry 8, vehicle 2's entry 9, the numbers
// entry 1 (the clear speed entry 8); vehicle 1's braking stays red.

#include <QtCore/QString>
#include <array>

#include "avoidance/braking/braking_model.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::bta {

// The diagram's numbers from the last computation, as its panels show them: the stop
// manoeuvre's totals, reaction and braking, then the clear manoeuvre's.
std::array<QString, 18> DiagramNumbers(const BrakingResult& r, const Settings& s);

void DrawBrakingDiagram(Surface& s, const std::array<QString, 18>& numbers, const GraphColours& palette);

// The tip of the number that stands at (x, y) of the diagram, in its design twips: the
// speed at clear carries "Clear Speed (Primary)" and "Clear Speed (Secondary)"; empty
// elsewhere.
QString DiagramTipAt(double x, double y);

}  // namespace molvane::bta
