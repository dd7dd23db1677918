#pragma once
// The night-time sight line of a vehicle's own headlamps: nine fixed lamp directions,
// each with its intensity, are followed from the lamp until their illuminance falls to
// the threshold or they meet the level road, whichever comes first. Each end point is
// resolved into a forward (X), a lateral (Y, right positive) and a vertical (Z) part;
// the level-surface sight line is the mean of the 20000 cd direction's threshold
// distance (the hot spot) and the farthest forward reach. Pure: values in, values out.

#include <QtCore/QString>
#include <array>
#include <optional>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::duver3 {

struct LampDirection {
    double candela = 0, rightDeg = 0, upDeg = 0;
};
inline constexpr int LampRows = 9;
// Rows 1 to 9 of the lamp table as elements 0 to 8.
extern const std::array<LampDirection, LampRows> LampTable;
// The threshold taken when none above 0 was chosen (fc).
inline constexpr double DefaultThreshold = 0.3;
// The threshold options' values (fc), first to last.
inline constexpr std::array<double, 5> ThresholdOptions{0.3, 0.25, 0.2, 0.15, 0.1};

struct SightLineRow {
    double thresholdDistance = 0;  // T, ft
    double x = 0, y = 0, z = 0;    // ft
};

struct SightLine {
    double threshold = DefaultThreshold;  // fc actually used
    std::array<SightLineRow, LampRows> rows{};
    // The extremes and their rows (1 to 9). A row is marked only when it beats 0, the
    // start of its extreme; no mark is carried over from an earlier computation.
    double xMax = 0, xMaxY = 0, yMax = 0, yMaxX = 0, yMin = 0, yMinX = 0, zMax = 0, zMin = 0;
    std::optional<int> xMaxRow, yMaxRow, yMinRow, zMaxRow, zMinRow;
    double hotSpot = 0;   // T of the 20000 cd row, ft
    double level = 0;     // level-surface sight line, ft
    double levelCut = 0;  // the same cut to 2 decimals: what the model takes
};

// `threshold` in foot-candles (not above 0: the default), `heightIn` the headlamp
// height in inches.
SightLine ComputeSightLine(double threshold, double heightIn);

// The texts the twilight page shows, in the configured length unit.
struct SightLineTexts {
    std::array<QString, LampRows> tCell, xCell, yCell, zCell;  // one decimal, no unit
    QString heightHeading;                                     // "Headlight Height (in)"
    QString thresholdHeading;                                  // "Illumination Threshold (.3 fc)"
    std::array<QString, 5> optionCaptions;                     // " .3 fc" ...
    QString formula;  // "Level Surface Sight Line Distance = (258.19 + 229.09) / 2 = "
    QString result;   // " 243.64  ft"
};
SightLineTexts SightLineTextsOf(const SightLine& l, const Settings& s);

}  // namespace molvane::duver3
