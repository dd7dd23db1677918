#pragma once
// The cursor read-out over a graph: three labels (time, distance and a value such as
// the speed) that follow the pointer, and hair lines across the picture. Every
// time-distance graph shows its read-out on one of these; the graph's own code only
// computes where the pointer is (ReadSpeedCurves, ReadReplayPanels).

#include <array>
#include <vector>

#include "core/colour.h"
#include "timedistance/common/time_distance_graph.h"

class QColor;
class QFrame;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace molvane {

class PictureBox;

// A colour of the graph palette as Qt draws it.
QColor ToQColor(Rgb c);

class CursorOverlay {
public:
    // Labels and `lines` hair lines (numbered from 1) as children of `picture`, hidden.
    CursorOverlay(QWidget* picture, int lines);

    QLabel* time() const { return time_; }
    QLabel* distance() const { return distance_; }
    QLabel* value() const { return value_; }
    QFrame* line(int i) const;
    int lines() const { return int(lines_.size()); }

    // The labels' sizes in twips, for read-outs that keep the labels inside the picture.
    LabelSizes sizes() const;
    // Text colour of the labels and ink of the lines.
    void setColour(Rgb colour);
    // New texts; a label whose text is not given keeps its text. Labels fit their text.
    void setTexts(const QString* time, const QString& distance, const QString* value);
    // Label positions in twips: time and distance one above the other, the value apart.
    void moveLabels(double timeLeft, double timeTop, double distanceTop, double valueLeft, double valueTop);
    // Line i at `pixels` (a width or height of at least one pixel), on show or not.
    void setLine(int i, const QRect& pixels, bool visible);

    void hide();  // labels and every line
    void showLabels();

private:
    QLabel *time_, *distance_, *value_;
    std::vector<QFrame*> lines_;
};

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

// The mouse button a key stands for while a graph is on show: Esc or Ctrl+Q close it
// as the middle button does (4), the space bar redraws it as the right
// button does (2); 0 for any other key.
int GraphKeyButton(int ascii);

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
