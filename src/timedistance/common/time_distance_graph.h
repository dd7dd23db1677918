#pragma once
// The time-distance graph every braking or accelerating window draws: speed over
// time in the upper half of the picture and speed over distance in the lower half,
// each from the left edge at the initial speed to the end of the event, with the
// shared grid and a mark at the final speed. Also the cursor read-out that goes with
// it: where the pointer is, in time, distance and speed.

#include <QtCore/QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/graph_scheme.h"
#include "forms/cursor_overlay.h"  // LabelSizes

namespace molvane {

class Surface;
struct Settings;

struct SpeedCurveCase {
    double time = 0;        // s, the event's duration (upper half's extent)
    double distance = 0;    // ft (lower half's extent)
    double Vi = 0, Vf = 0;  // ft/s
    double factor = 0;      // drag factor f in g (negative for acceleration)
    double g = 32.2;
    // The acceleration page: the final-speed mark is offset in horizontal layout units,
    // and the read-out takes its speed from the final-speed height (scaled by Vf) and
    // its lower-half time as the time in which the acceleration from Vi covers the
    // distance to go.
    bool accelerating = false;
};

struct SpeedCurveLayout {
    double scaleX = 0, scaleY = 0;      // picture width / 640, height / 480
    std::array<double, 2> SpeedTop{};   // y of the initial-speed level of each half
    std::array<double, 2> PanelBase{};  // y of the zero-speed line of each half (H/2, H)
    int segments = 0;                   // curve segments drawn
    std::array<double, 2> SpeedEnd{};   // y of the last plotted point of each half
};

// Draws both halves on `pic` (boxes, grid, final-speed marks, curves). The picture's
// scale is twips.
SpeedCurveLayout DrawSpeedCurves(Surface& pic, const SpeedCurveCase& c, const Settings& settings,
                                 const GraphColours& palette);

// ---- Cursor read-out on the time-distance graph ----------------------------------------
struct CursorReadout {
    bool inside = false;            // pointer in the plot: labels and hair lines on show
    QString time, distance, speed;  // label texts (kept from before when not recomputed)
    bool timeSet = false;
    // Hair lines: vertical at x in each half, horizontal at y and at the lower half's top.
    bool verticalUpper = false, verticalLower = false, horizontal = false, horizontalLower = false;
    double x = 0, y = 0;
    // Label positions (twips): time and distance beside the pointer, speed near an edge.
    double timeTop = 0, distanceTop = 0, speedTop = 0, timeLeft = 0, speedLeft = 0;
};

// The read-out at (X, Y) twips on a picture W x H, for the case drawn with `layout`.
// `lateral` above 0 shows the lower half's lines with the upper ones.
CursorReadout ReadSpeedCurves(double X, double Y, double W, double H, const SpeedCurveCase& c,
                              const SpeedCurveLayout& layout, double lateral, const LabelSizes& sizes,
                              const Settings& settings);

// ---- A chain of phases on one graph ------------------------------------------------------
// Speed over time (upper band) and over distance (lower band) of consecutive phases
// of one motion, drawn left to right in the order of time. Each phase is drawn back
// from its end speed with its drag factor; its end gets a tick on the curve, a tick on
// the band's axis and a speed mark at the right edge.

struct ChainPhase {
    double time = 0, distance = 0;  // s, ft
    double Vi = 0, Vf = 0;          // ft/s, at the phase's start and end in time
    double factor = 0;              // drag factor in g, after grade and braking
    bool afterGap = false;          // follows phases left out of the chain: own curve colour
};

struct PhaseChainCase {
    std::vector<ChainPhase> phases;  // leftmost (earliest) first
    double g = 32.2;
    int presentation = 1;       // 1 small graph beside the inputs, 2 the whole window
    double windowHeight = 0;    // the window's outer height, twips (scales the bands)
    double referenceSpeed = 0;  // the speed the speed scale starts from (ft/s)
    // Which speed text stands in for the average when the total time is 0: the one
    // formatted last (the final speed when the first speed is formatted first).
    bool firstSpeedFormattedLast = false;
};

struct PhaseChainLayout {
    std::array<double, 2> bottom{};  // y of each band's zero-speed line
    std::array<double, 2> xScale{};  // twips per s (upper) and per ft (lower), halved
    std::array<double, 2> yScale{};  // twips per ft/s
    std::array<double, 2> total{};   // the band's total time or distance
    int segments = 0;                // curve segments drawn
};

// The caption rows of the whole-window presentation: title, "S1:  ", "S2:  ",
// "S(avg):  ", then "Time:  " (upper) or "Dist:  " (lower).
struct PhaseChainCaptions {
    std::array<QString, 5> upper, lower;
};
PhaseChainCaptions ChainCaptions(const QString& title, const PhaseChainCase& c, const Settings& settings);

// Draws both bands on `pic` (twips scale): outlines of the small graph, the shared
// grid, each phase's ticks, speed mark and curve. A band whose total or speed scale
// is 0 keeps the previous scale (the ticks then gather where it puts them) and draws
// no curve.
PhaseChainLayout DrawPhaseChain(Surface& pic, const PhaseChainCase& c, const Settings& settings,
                                const GraphColours& palette);

// The read-out at (X, Y) twips on the chain drawn with `layout`: the time (upper band)
// or distance (lower band) from the start of the chain under the pointer, and the
// speed at the pointer's height.
CursorReadout ReadPhaseChain(double X, double Y, double W, const PhaseChainLayout& layout, const LabelSizes& sizes,
                             const Settings& settings);

// ---- Two units side by side ------------------------------------------------------------
// Two bands, unit 1 above and unit 2 below, each with its unit's speed over the time or
// the distance that remains before its motion ends: both units end together at the
// right edge. Each band carries five captions (phase, first, last and average speed,
// total time or distance).

struct UnitBand {
    double time = 0, distance = 0;  // s, ft: the unit's motion
    double Vi = 0, Vf = 0;          // ft/s
    double rate = 0;                // ft/s^2, the magnitude the unit moves with
    bool accelerating = false;      // the unit's motion is an acceleration
    // The band's own axis total when the graph's total entry is not 0 (the time or the
    // distance its result panel shows), else 0.
    double ownTotal = 0;
    // The time before the end at which the unit is `d` ft from its end (read-out on the
    // distance axis); empty when it never is.
    std::function<std::optional<double>(double d)> timeAtDistance;
};

// The largest speeds, times and distances of every drawing while the window lives.
struct GraphMaxima {
    double speed = 0, time = 0, distance = 0;
};

struct TwoUnitGraphCase {
    std::array<UnitBand, 2> units;
    bool timeAxis = true;  // "Time" or "Distance"
};

struct TwoUnitGraphLayout {
    std::array<UnitBand, 2> units;  // as drawn (the read-out interpolates in them)
    bool timeAxis = true;
    std::array<double, 2> peakSpeed{};               // ft/s, the higher of each unit's speeds
    std::array<double, 2> peakY{};                   // twips, height of each unit's highest curve point
    double midY = 0, bottomY = 0;                    // the bands' speed-zero lines
    std::array<std::array<QString, 5>, 2> captions;  // Label26, Label27
    int segments = 0;
    bool drawn = false;
};

// Draws both bands on `pic` (twips), raising `maxima` by the case.
TwoUnitGraphLayout DrawUnitBands(Surface& pic, const TwoUnitGraphCase& c, GraphMaxima& maxima, const Settings& settings,
                                 const GraphColours& palette);

// The read-out at (X, Y) twips: the time, distance and speed of the unit whose band
// is under the pointer (`unit` receives 1 or 2; 0 below the picture).
CursorReadout ReadUnitBands(double X, double Y, double W, double H, const TwoUnitGraphLayout& layout,
                            const LabelSizes& sizes, const Settings& settings, int* unit = nullptr);

}  // namespace molvane
