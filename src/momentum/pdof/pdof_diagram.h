#pragma once
// The PDOF window's three diagrams, drawn in the picture's own twips (y down) on a
// 640 x 480 grid whose unit s is the smaller of width / 640 and height / 480:
//  - vector sum ("VSA"): from one origin on a base line, the approach momenta with
//    their parallelogram, the departure momenta with theirs, both resultants, one
//    impulse line per vehicle and grey construction lines to the base and the margin;
//  - velocities ("G1"): the four velocity vectors from the centre, one scale;
//  - delta-V ("G2"): one triangle per vehicle on its own base line, approach,
//    continuation, departure and the delta-V that closes it, with the vehicle names.
// Angles are the window's internal ones. A picture direction t (for arrowheads) is the
// offset (sin t, cos t). A value that is not finite stops the vector-sum drawing where
// it arises and skips one step of the other two views: nothing throws.

#include <QtCore/QString>
#include <array>

#include "core/colour.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
struct Settings;
}  // namespace molvane

namespace molvane::pdof {

enum class DiagramView { VectorSum, Velocities, DeltaV };

// What the diagrams read from the window, and what "G1" and "VSA" leave changed
// there (speed copies and the triangle angles).
struct DiagramCase {
    DiagramView view = DiagramView::VectorSum;
    std::array<double, 5> angle{};          // A1..A4 as stored
    std::array<double, 5> triangleAngle{};  // the triangle frame's angles 1..4
    std::array<double, 5> displaySpeed{};   // V1..V4 as last shown (VSA: only ratios count)
    std::array<double, 5> speed{};          // working speeds V1..V4, ft/s
    double w1 = 0, w2 = 0;
    double pdof1 = 0, pdof2 = 0;
    double deltaVAngle1 = 0, deltaVAngle2 = 0;  // A1 - (A3 + 180), A2 - (A4 + 180)
    bool liteReady1 = false, liteReady2 = false, omniReady = false;
};

// The vehicle names of the delta-V view: where they stand (twips, scaled with the
// picture from their place on the designed picture) and whether they show.
struct VehicleLabel {
    QString text;
    double left = 0, top = 0, width = 0, height = 0;
    Rgb colour;
    bool visible = false;
};

struct DiagramResult {
    GraphColours palette{};  // the palette the drawing used
    std::array<VehicleLabel, 2> labels{};
};

// The graph scheme the drawings apply: settings (line width, background) and the
// standard colour table (16 colours with the extra dark red at 5).
struct DiagramScheme {
    const Settings& settings;
    const StandardColours& qb;
};

// Clears the picture, applies the scheme and draws the view of d.view. "G1" writes the
// speed copies and the triangle angles into d; "VSA" writes triangle angle 2.
DiagramResult DrawPdofDiagram(Surface& picture, DiagramCase& d, const DiagramScheme& scheme);

// The arrowhead routine of the vector-sum view: theta brought into 0..360 by one step
// each way, then a head opening towards phi + theta with barbs 15 s and notch 10 s.
// Returns the direction it opened towards.
double DrawArrowHead(Surface& picture, double tipX, double tipY, double theta, double phi, double s, Rgb colour);
// The arrowhead of the velocity views: barbs open towards headAngle.
void DrawHeadAtAngle(Surface& picture, double tipX, double tipY, double headAngle, double s, Rgb colour);

// The colours of the sixteen palette buttons: the standard colours in their order
// ("SC", the dark red extra of the table left out) or the window's own swatches.
std::array<Rgb, 16> PaletteButtonColours(bool systemColours, const std::array<Rgb, 16>& swatches,
                                         const StandardColours& qb);

}  // namespace molvane::pdof
