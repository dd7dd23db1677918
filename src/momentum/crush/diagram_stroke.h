#pragma once
// One mark of the crush diagram or the COLM page in picture twips (y down), and the
// colours both read. Plain values, so tests and benchmarks compare them directly.

#include <optional>
#include <vector>

#include "core/colour.h"
#include "core/graph_scheme.h"
#include "core/surface.h"

namespace molvane::crush {

struct DiagramStroke {
    enum class Kind { Line, Circle, Arc };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line ends; Circle and Arc: centre at (x1, y1)
    double radius = 0;
    double start = 0, end = 0;  // Arc: radians counter-clockwise from +x, y up
    Rgb colour{};
    int width = 1;  // pixels
    DrawStyle style = DrawStyle::Solid;
};

struct DiagramColours {
    GraphColours palette{};      // the graph colours after the graphics scheme
    StandardColours standard{};  // the sixteen standard colours and dark red
    Rgb standardColour(int n) const { return StandardColour(standard, n); }
    Rgb darkRed() const { return standard[5]; }
    int lineWidth = 1;  // the configured line width
};

// A notched arrow head (a dart) as four lines: tip to barb, tip to the other barb,
// barb to notch, notch to the other barb. The barbs lie `barb` from the tip at 20
// degrees either side of `angle` (the arrow points towards angle + 180), the notch
// `notch` from the tip along `angle`; lengths in inches times `scale`. The shape is the
// collision diagrams' one notched arrowhead (vehicles/outline/unit_shapes.h).
void AddNotchedArrowHead(std::vector<DiagramStroke>& out, double tipX, double tipY, double angleDeg, double barb,
                         double notch, double scale, Rgb colour, int width, double degPerRad);

}  // namespace molvane::crush
