#pragma once
// The photograph view of the photogrammetry window: over the background picture (the
// window paints it), the four calibration points and the table's points, each at its
// photograph position and its diagram position, with an optional grid, the dash-dot
// calibration lines joining the calibration points and the dotted matching lines
// joining each point's two positions. All on any Surface, so tests read what a redraw
// drew from a DrawingRecorder.
//
// The scale is recomputed from the data on every redraw: clearing the data or opening
// another case fits the view to that case.

#include <QtCore/QString>

#include "calculators/photogrammetry/photogrammetry_model.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}

namespace molvane::pgm {

// What the window's buttons and options choose for the view.
struct ViewOptions {
    int rotationSteps = 0;  // quarter turns chosen with "C"/"CC", 0..3
    bool gridOn = true, calibrationLinesOn = true, matchingLinesOn = true;
    bool hidePhotoPoints = false;    // "Scale Diagram Points"
    bool hideDiagramPoints = false;  // "Photographic Points"
    bool noPoints = false;           // "No Points"
    bool picking = false;            // a pick target other than "Disable"
    int lineWidth = 1;               // the configured graph line width, pixels
};

// Where the redraw put coordinate 0 and how many area units one coordinate unit is:
// the cursor read-out inverts it.
struct ViewPlacement {
    bool placed = false;  // false: no positive coordinate, nothing but the picture drawn
    double scaleX = 1, scaleY = 1, originX = 0, originY = 0;
    double unitX = 0, unitY = 0;   // a 355th of the area's width, a 230th of its height
    double maxX = 0, maxY = 0;     // the largest coordinates of the case
    double width = 0, height = 0;  // the area, twips
    int rotationState = 0;
    // A point's place in the area's coordinates, the quarter turns applied.
    PlanePoint place(PlanePoint p) const;
    // The coordinates a position of the area reads as (the rotation is not undone).
    PlanePoint coordinatesAt(double x, double y) const;
};

// The quarter turns applied: the chosen steps, mirrored (3 - steps) when the Y vertex
// at the bottom and the X vertex at the left are not both on or both off.
int RotationStateOf(int steps, bool yVertexBottom, bool xVertexLeft);
// "[0 Deg]", "[90 Deg]", "[180 Deg]", "[270 Deg]".
QString RotationCaption(int state);

// The grid's steps from the maxima: s grows by tens while either maximum / s is above
// 10, then shrinks by tens while either is below 1; the X step at least 200, the Y
// step at least 100 area units.
struct GridSteps {
    double x = 200, y = 100;
};
GridSteps GridStepsFor(double maxX, double maxY);
// The radius of every point mark: 75 area units times half the line width above 1.
double MarkRadius(int lineWidth);

// Draws the overlay on `surface` (already cleared to its background and picture) and
// returns the placement. The surface's scale is set from the vertex choices.
ViewPlacement DrawPhotoView(Surface& surface, const PgmCase& c, const ViewOptions& o, const GraphColours& palette);

}  // namespace molvane::pgm
