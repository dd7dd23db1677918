#pragma once
// The bar diagram of the inline momentum window: the speeds of a solved case as
// horizontal arrows drawn to one common scale, each above its name, and the
// collision line, which marks where along the closing speed the impact happens.
// Drawn in the picture's own twips (y down) on any Surface; the window places the
// names (QLabels over the picture) where BarNameTops says.

#include <QtCore/QString>
#include <array>

#include "core/graph_scheme.h"

namespace molvane {
struct Settings;
class Surface;
}  // namespace molvane

namespace molvane::vim {

struct InlineCase;
struct InlineResult;

// The names Label20(0..8): "Impact V1", "Impact V2", "Closing", "Collision",
// "Post-Impact V3", "Post-Impact V4", "Separation", "DeltaV1", "DeltaV2".
inline constexpr int BarNames = 9;
const std::array<QString, BarNames>& BarNameCaptions();
// The top of each name in a picture `height` twips high; a bar lies 60 twips above the
// top of its name, the collision line at 0.4 of the height (name 3 below it).
std::array<double, BarNames> BarNameTops(double height);
// The left end of every bar, twips from the picture's left edge in a picture `width`
// twips wide.
double BarLeft(double width);

// The speeds the bars show, ft/s (blank results as 0).
struct BarValues {
    double impactSpeed1 = 0, impactSpeed2 = 0, closingSpeed = 0, postImpactSpeed3 = 0, postImpactSpeed4 = 0;
    double separationSpeed = 0, deltaV1 = 0, deltaV2 = 0;
};
BarValues BarValuesOf(const InlineCase& c, const InlineResult& r);

struct BarDiagram {
    GraphColours palette{};               // the palette the drawing used
    double scale = 0;                     // the common scale value: the largest bar
    std::array<double, BarNames> ends{};  // each bar's right end (name 3: the collision point)
    bool secondArrowLeft = false;         // vehicle 2 comes from the right of the collision point
};

// Clears the picture, applies the graphics scheme and draws the diagram. With every
// value 0 there is no scale: the bars and the collision point stand at the left edge.
BarDiagram DrawBarDiagram(Surface& picture, const BarValues& v, const Settings& settings,
                          const StandardColours& qbColours);

}  // namespace molvane::vim
