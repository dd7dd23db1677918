#pragma once
// The time-distance graph every braking or accelerating window draws: speed over
// time in the upper half of the picture and speed over distance in the lower half,
// each from the left edge at the initial speed to the end of the event, with the
// shared grid and a mark at the final speed. Also the cursor read-out that goes with
// it: where the pointer is, in time, distance and speed.

#include "core/graph_scheme.h"
#include "core/settings.h"
#include "core/surface.h"

#include <QtCore/QString>
#include <array>

namespace molvane {

struct SpeedCurveCase {
    double time = 0;      // s, the event's duration (upper half's extent)
    double distance = 0;  // ft (lower half's extent)
    double Vi = 0, Vf = 0;  // ft/s
    double factor = 0;    // drag factor f in g (negative for acceleration)
    double g = 32.2;
    // The acceleration page: the final-speed mark is offset in horizontal layout units,
    // and the read-out takes its speed from the final-speed height (scaled by Vf) and
    // its lower-half time as the time in which the acceleration from Vi covers the
    // distance to go.
    bool accelerating = false;
};

struct SpeedCurveLayout {
    double scaleX = 0, scaleY = 0;             // picture width / 640, height / 480
    std::array<double, 2> SpeedTop{};          // y of the initial-speed level of each half
    std::array<double, 2> PanelBase{};         // y of the zero-speed line of each half (H/2, H)
    int segments = 0;                          // curve segments drawn
    std::array<double, 2> SpeedEnd{};          // y of the last plotted point of each half
};

// Draws both halves on `pic` (boxes, grid, final-speed marks, curves). The picture's
// scale is twips.
SpeedCurveLayout DrawSpeedCurves(Surface& pic, const SpeedCurveCase& c, const Settings& settings,
                                 const GraphColours& palette);

// ---- Cursor read-out on the time-distance graph ----------------------------------------
struct CursorReadout {
    bool inside = false;           // pointer in the plot: labels and hair lines on show
    QString time, distance, speed; // label texts (kept from before when not recomputed)
    bool timeSet = false;
    // Hair lines: vertical at x in each half, horizontal at y and at the lower half's top.
    bool verticalUpper = false, verticalLower = false, horizontal = false, horizontalLower = false;
    double x = 0, y = 0;
    // Label positions (twips): time and distance beside the pointer, speed near an edge.
    double timeTop = 0, distanceTop = 0, speedTop = 0, timeLeft = 0, speedLeft = 0;
};

struct LabelSizes {
    double height = 255, width = 1200, speedWidth = 1200;
};

// The read-out at (X, Y) twips on a picture W x H, for the case drawn with `layout`.
// `lateral` above 0 shows the lower half's lines with the upper ones.
CursorReadout ReadSpeedCurves(double X, double Y, double W, double H, const SpeedCurveCase& c,
                              const SpeedCurveLayout& layout, double lateral, const LabelSizes& sizes,
                              const Settings& settings);

}  // namespace molvane
