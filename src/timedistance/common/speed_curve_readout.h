#pragma once
// The time-distance graph on its picture: the caption rows over both halves and the
// cursor read-out (forms/cursor_overlay.h) with its hair lines; the graph's own code
// computes where the pointer is (ReadSpeedCurves, ReadReplayPanels).

#include <array>

#include "core/colour.h"
#include "forms/cursor_overlay.h"
#include "timedistance/common/time_distance_graph.h"

class QLabel;
class QString;
class QWidget;

namespace molvane {

class PictureBox;

// The two caption rows of the time-distance graph: Label26(0..4) at the top of the
// upper half and Label27(0..4) at the top of the lower half, each reading the title,
// "S1:  ", "S2:  ", "S(avg):  " with the speeds, then "Time:  " (upper) or "Dist:  "
// (lower) with the event's time or distance. Children of the picture, hidden until
// shown.
class SpeedCurveCaptions {
public:
    explicit SpeedCurveCaptions(QWidget* picture);

    std::array<QLabel*, 5> Label26{}, Label27{};

    // Texts for the case drawn, in `ink`, placed for a picture W x H twips.
    void show(const QString& title, const SpeedCurveCase& c, const Settings& settings, Rgb ink, double W, double H);
    // The given texts of both rows, in `ink`, placed for a picture W x H twips.
    void showRows(const std::array<QString, 5>& upper, const std::array<QString, 5>& lower, Rgb ink, double W,
                  double H);
    // Both rows empty and hidden (a graph without captions).
    void clear();
};

// The time-distance graph's read-out `r` on a picture W x H twips: texts, labels beside
// the pointer, a vertical line in each half and the horizontal lines (lines 1 to 4).
// Outside the plot everything hides.
void ShowSpeedCurveReadout(CursorOverlay& overlay, const CursorReadout& r, double W, double H, Rgb ink);

// The time-distance graph of one event alone on its picture: both halves framed, and
// the caption rows titled `title` over them. Returns the layout its read-out works from.
SpeedCurveLayout DrawFramedSpeedCurves(PictureBox& pic, const SpeedCurveCase& c, SpeedCurveCaptions& captions,
                                       const QString& title, const Settings& settings, const GraphColours& palette);
// That graph's read-out at the pointer (x, y), in `ink`; none at the picture's left edge.
void ShowFramedSpeedCurveReadout(CursorOverlay& overlay, const PictureBox& pic, double x, double y,
                                 const SpeedCurveCase& c, const SpeedCurveLayout& layout, const Settings& settings,
                                 Rgb ink);

}  // namespace molvane
