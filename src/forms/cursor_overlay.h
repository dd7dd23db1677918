#pragma once
// The cursor read-out over a graph: three labels (time, distance and a value such as
// the speed) that follow the pointer, and hair lines across the picture. Every graph
// with a read-out shows it on one of these (the time-distance graphs, the avoidance
// windows' three-band graph); the graph's own code only computes where the pointer is
// and what the labels say.

#include <vector>

#include "core/colour.h"

class QFrame;
class QLabel;
class QRect;
class QString;
class QWidget;

namespace molvane {

// The read-out labels' sizes in twips, for read-outs that keep the labels inside the
// picture.
struct LabelSizes {
    double height = 255, width = 1200, speedWidth = 1200;
};

class CursorOverlay {
public:
    // Labels and `lines` hair lines (numbered from 1) as children of `picture`, hidden.
    CursorOverlay(QWidget* picture, int lines);

    QLabel* time() const { return time_; }
    QLabel* distance() const { return distance_; }
    QLabel* value() const { return value_; }
    QFrame* line(int i) const;
    int lines() const { return int(lines_.size()); }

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

}  // namespace molvane
