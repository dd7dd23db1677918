#pragma once
// The picture of a crossing-path run: the fixed arc that marks where unit 2 may
// start, and each unit's path as it is computed, coloured by its path state
// (reaction, manoeuvre, path encroachment, collision zone).
//
// The picture is a frame of 500 by 500 drawing units over the surface's scale; the
// crossing point stands at (250, 115). Unit 1 runs from the left along the line
// through the crossing; unit 2 comes to the crossing from the direction of the
// intercept angle. Each unit is scaled by its own distance to the crossing, so both
// start the same drawn distance from it whatever their distances: the drawing is not
// to a common scale.
//
// A step of the run moves a unit by a small part of a pixel at fine increments; the
// drawing joins the steps of one colour into one line until it is a pixel long, so a
// run of a million steps draws what a pixel can show and nothing is drawn twice.

#include <QtCore/QPointF>

#include "avoidance/crossing/crossing_model.h"
#include "core/colour.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}

namespace molvane::caa {

// The two pictures: the inset beside the inputs and the large one over the window.
enum class CrossingView { Inset, Large };

struct CrossingFrame {
    double sx = 0, sy = 0;  // scale units per drawing unit
    double cx = 0, cy = 0;  // the crossing point
    double R = 0, a = 0;    // arc radius factor and aspect (vertical / horizontal)
};
// The frame on a surface of the given scale size.
CrossingFrame CrossingFrameFor(double scaleWidth, double scaleHeight, CrossingView view);

struct CrossingColours {
    Rgb ink, reaction, maneuver1, maneuver2, encroachment, collision;
    Rgb of(PathState state, int unit) const;
};
// Reaction GraphPalette(8); manoeuvre light magenta for unit 1 and GraphPalette(9)
// for unit 2; encroachment light cyan; collision light red.
CrossingColours CrossingColoursFor(const GraphColours& palette, const StandardColours& qb);

// The elliptical arc around the crossing from 0.915 pi to 0.27 radians, passing below
// it: the range of unit 2's start points for intercept angles of -15 to 195 degrees.
void DrawCrossingArc(Surface& s, const CrossingFrame& f, Rgb ink);

// Where the units stand after the last step of `sim`, in scale units.
QPointF Unit1Point(const CrossingSimulation& sim, const CrossingFrame& f);
QPointF Unit2Point(const CrossingSimulation& sim, const CrossingFrame& f);
// Where unit 2's path starts.
QPointF Unit2StartPoint(const CrossingSimulation& sim, const CrossingFrame& f);

// Draws a run step by step onto a surface.
class CrossingDrawing {
public:
    CrossingDrawing(Surface& s, const CrossingFrame& f, const CrossingColours& colours);
    // After each step of the run: extends the path of each unit that is still inside
    // its drawn path.
    void Step(const CrossingSimulation& sim);
    // Draws what is still joined (before the picture is shown and at the run's end).
    void Flush();

private:
    struct Path {
        bool started = false;
        QPointF last;          // end of the path drawn or joined so far
        bool pending = false;  // a joined line not drawn yet
        QPointF from;
        Rgb colour{};
    };
    void extend(Path& p, QPointF to, Rgb colour);
    void draw(Path& p);

    Surface& s_;
    CrossingFrame f_;
    CrossingColours colours_;
    double joinLength_;  // scale units: a line is drawn once it is this long
    Path unit_[UnitCount];
};

}  // namespace molvane::caa
