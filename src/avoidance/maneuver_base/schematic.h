#pragma once
// The fixed schematics of the manoeuvre windows are laid out at a design size of
// 11715 x 7515 twips; drawn on a picture of any size they are scaled to it. A
// schematic is a list of paths, arrow heads, vehicle boxes and texts at design
// places, drawn in the colours the window's palette gives them.

#include <QtCore/QString>

namespace molvane {

struct Rgb;
class Surface;

struct Schematic {
    explicit Schematic(Surface& s);
    Surface& s;
    // A path (3 wide) or an arrow-head stroke (2 wide) between design points.
    void path(double x1, double y1, double x2, double y2, Rgb colour);
    void stroke(double x1, double y1, double x2, double y2, Rgb colour);
    // A vehicle box at (left, top) of w x h, filled solid or hatched crosswise.
    void box(double left, double top, double w, double h, Rgb colour, bool hatched = false);
    // A text with its top left corner at (left, top); line breaks start new lines
    // at the same left edge.
    void text(double left, double top, const QString& t, Rgb colour);
};

}  // namespace molvane
