#pragma once
// The plan diagram of the school bus stop: an upper road on which a vehicle comes up
// behind the bus and a lower road on which it comes towards the bus's front, each with
// its direction line and a row of bars whose lengths are the bus length, the clear
// zone, the crosswalk and the braking and perception-reaction distances, and the
// formula lines under each road. Laid out in the design's twips (11745 x 6075) and a
// 640 x 480 grid, both scaled to the picture.

#include "core/graph_scheme.h"
#include "roadway/school_bus/school_bus_model.h"

namespace molvane::sbs {

inline constexpr double DesignWidth = 11745, DesignHeight = 6075;
// The room the formula lines keep from the picture's left and right edges (the design
// ends its right-hand lines this far in), so that no glyph meets the edge.
inline constexpr double FormulaMargin = 60;

// Draws the diagram on `pic` (cleared, in the graphics scheme). A result that is not
// solved draws the roads, the buses and the direction lines alone.
void DrawStopDiagram(Surface& pic, const StopResult& r, const Settings& s, const StandardColours& qb,
                     const GraphColours& palette);

}  // namespace molvane::sbs
