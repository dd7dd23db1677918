#pragma once
// The graphics scheme of graphs (line width, background and the 19 graph colours) and
// the scale marks shared by the graph windows: the time-distance grid and the edge
// ticks of the range, vault and collision-simulation graphs. All positions are twips
// in the picture's own coordinates, y down; positions and steps of the tick loops are
// whole twips, halves going to the even neighbour.

#include <array>
#include <cstdint>
#include <optional>

#include "core/colour.h"

namespace molvane {

struct Settings;
class Surface;

using StandardColours = std::array<Rgb, 17>;  // QbColorTable
using GraphColours = std::array<Rgb, 19>;     // GraphPalette

// Standard colour n (0 to 15) of the sixteen classic colours: the table holds an extra
// dark red after the fifth.
constexpr Rgb StandardColour(const StandardColours& table, int n) { return table[std::size_t(n <= 4 ? n : n + 1)]; }

// The graph colours that go with a background. Entry 0 is the background, 1 the
// foreground (frames), 9 the ordinary tick, 10 every tenth tick.
GraphColours GraphPaletteFor(bool blueBackground, const StandardColours& qbColours);
inline constexpr std::size_t GraphBackground = 0, GraphForeground = 1;  // entries of GraphColours

// Line width := CfgOpt 50; background := standard colour 1 (blue) when CfgOpt 27 is
// set, else white (which clears the picture); palette := the colours of that
// background. Windows copy the palette into the program-wide GraphPalette.
void ApplyGraphicsScheme(Surface& target, const Settings& settings, const StandardColours& qbColours,
                         GraphColours& palette);

// The whole twip nearest to v, halves to the even neighbour; empty when v is not a
// number or too large to be a position.
std::optional<std::int64_t> WholeTwips(double v);

// Tick marks and frame of one band of a time-distance picture. layout 1 to 8 chooses
// the band; distanceBasis is a length in feet, speedBasis a speed in the primary
// speed unit; verticalScale and horizontalScale (twips per unit) make tick lengths and
// margins grow; tickFactor 1 makes the right and bottom ticks as long as the left and
// top ones, 2 makes them zero long. lineColor holds the colour of each tick as it is
// drawn and keeps the last one. A speed basis of 0 (or not a number) draws nothing; a
// distance basis not above 0 (or not finite) draws the speed ticks only.
void DrawTimeDistanceGrid(Surface& picture, int layout, double distanceBasis, double speedBasis, double verticalScale,
                          double horizontalScale, double tickFactor, const Settings& settings,
                          const GraphColours& palette, Rgb& lineColor);

// Ticks along the four edges of the rectangle (0, 0)-(width, height): the vertical
// spacing is the vertical basis brought into 75 to 750 twips by powers of ten, the
// horizontal spacing twice the horizontal basis brought into 37.5 to 375; every tenth
// tick (from the bottom and from the left edge) is longer. working ends holding the
// normalised horizontal basis. A basis of 0 or one that is not finite draws nothing
// for its direction (and leaves working alone when it is the horizontal one).
void DrawAxisTicks(double horizontalBasis, double verticalBasis, double& working, double width, double height,
                   Surface& picture, const GraphColours& palette);

// The same for the collision-simulation graphs: vertical ticks from the middle
// outwards both ways (the middle tick long and drawn twice), the horizontal basis
// brought into 25 to 250 twips and ticks every 2.5 times it.
void DrawAxisTicksSmac(double horizontalBasis, double verticalBasis, double& working, double width, double height,
                       Surface& picture, const GraphColours& palette);

}  // namespace molvane
