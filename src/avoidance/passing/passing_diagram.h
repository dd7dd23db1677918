#pragma once
// The pass and lane-change diagram: a fixed schematic of two lanes, V1's path out of
// its lane, past V2 and back, the phase names and the numbers of the last
// computation, placed by side. The side reverses the direction
// of travel: the arrow heads point the other way and the phase names swap.

#include <QtCore/QString>
#include <array>

#include "avoidance/passing/passing_model.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::psm {

// The fixed texts Label1 0..9 for a side (0 "L", 1 "R").
std::array<QString, 10> PassDiagramTexts(int side);

// The diagram's numbers from the last computation, as the panels show them, each at
// its place for the case's side (mirrored for "R"); empty until every step is formed.
std::array<QString, 14> PassDiagramNumbers(const PassResult& r, PassSide side, const Settings& s);

void DrawPassDiagram(Surface& s, const std::array<QString, 14>& numbers, int side, const GraphColours& palette);

}  // namespace molvane::psm
