#pragma once
// The PDOF window's three diagrams, drawn on a 640 x 480 grid whose unit is the
// smaller of width / 640 and height / 480:
//  - vector sum (VSA): the approach momenta head to tail, and the departure momenta
//    head to tail from the same origin; a balanced case closes on one resultant;
//  - velocities (G1): each vehicle's velocity before and after the impact;
//  - delta-V (G2): each vehicle's velocity triangle, with delta-V closing it.
// Internal angles; a direction t points along (cos t, sin t) with y growing
// downwards, so angles turn clockwise as the left-hand system counts them.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/colour.h"

namespace molvane {
class Surface;
}

namespace molvane::pdof {

enum class DiagramView { VectorSum, Velocities, DeltaV };

struct DiagramCase {
    DiagramView view = DiagramView::VectorSum;
    std::array<double, 5> angle{};  // A1..A4, internal
    std::array<double, 5> speed{};  // V1..V4, ft/s
    double w1 = 0, w2 = 0;
    double pdof1 = 0, pdof2 = 0, deltaV1 = 0, deltaV2 = 0;
};

struct DiagramArrow {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // grid units
    Rgb colour;
    QString label;
};

// The arrows of the view, scaled into the grid; none when the case has nothing to
// draw (all vectors 0, or a value that is not finite).
std::vector<DiagramArrow> DiagramArrows(const DiagramCase& d);

// Clears the picture and draws the arrows, each with its arrowhead.
void DrawPdofDiagram(Surface& picture, const DiagramCase& d);

}  // namespace molvane::pdof
