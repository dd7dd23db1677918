#pragma once
// The scene plan: the plan view of the collision scene at scale on any Surface. It
// draws the axes with a grid (or tick marks), both vehicles at their start positions
// and, when the scene has them, at their rest positions, twice: as the cards hold them
// (the card image: light grey outlines, centre marks in the vehicle's colour) and as
// the scene holds them (the scene image: outlines in the vehicle's colour, a velocity
// arrow at the start); the friction boundary of card 12; the marker point of the
// vehicle diagram. It returns where the position labels go and which show; the window
// places its labels and fills its boxes from that.
//
// The picture is set to the user scale left 0, top H, right W, bottom 0 (twips, y up).
// Headings are bearings: 0 up the picture (deck X), 90 to the right (deck Y).

#include <QtCore/QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "core/graph_scheme.h"
#include "smac/scene/scene_model.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::smac {

// The grid step in picture units: 10 ft in a DEFAULT or ORIGINAL deck, one metre in a
// METRIC one, at the zoom and scale; and the divisor that turns the dimension captions
// into feet (12: inches; 304.8: millimetres).
double SceneGridStep(DeckUnitSystem units, double zoom, double scale);
double SceneDimensionDivisor(DeckUnitSystem units);
// The bearing of the velocity arrow: the direction of (U forward, V to the right) in
// the vehicle's frame, turned by its heading psi. atan2 keeps every quadrant and U = 0.
double VelocityBearing(double u, double v, double psi);

// The vehicle symbol at P with bearing psi: lf ahead, lr behind, w to each side (picture
// units): front edge, chevron (from lf / 1.75 on each side through the tip), rear
// edge and the sides.
std::array<ShapeSegment, 6> SceneVehicleSymbol(double px, double py, double psi, double lf, double lr, double w);
// The arrowhead at the end E of a velocity line of bearing delta: E to the two barbs
// 150 x zoom back at 20 degrees either side, then each barb to the tip 100 x zoom ahead.
std::array<ShapeSegment, 4> SceneArrowhead(double ex, double ey, double delta, double zoom);

struct ScenePlanInput {
    const SmacCase* deck = nullptr;  // CardValues as the captions show them, DeckValues in feet
    ScenePositionArray positions{};
    double scale = 500;  // SceneScale
    double zoom = 1;     // SceneZoom
    double centreH = 0, centreV = 0;
    bool gridTicks = false;
    std::array<double, 2> marker{};  // feet: x ahead, y to the left
    int markerVehicle = 1;
    GraphColours palette{};
    StandardColours standard{};  // QbColorTable
    // What holds no value draws nothing of its own: the scene members without one, and
    // the card fields that hold text that is no number (none when not given).
    SceneMembersWithoutValue noValue{};
    std::function<bool(int field)> fieldHoldsNoValue;
};

// A position label drawn on the plan: a white box with a black border around its
// caption, its top-left corner at the point. Its box as left, top, right, bottom in
// the picture's scale units (y up: top above bottom).
struct SceneLabelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const { return x >= left && x <= right && y <= top && y >= bottom; }
};
SceneLabelBox DrawSceneLabel(Surface& s, PlanPoint corner, const QString& caption);

// How far vehicle 1 or 2's symbol reaches from its position, in feet (its corners, from
// the dimensions its captions hold), and the room the largest position label takes
// below and to the right of its point on `s`, in twips (across, down): what the scale's
// fit keeps clear so no symbol or label stands beyond the plan's edge.
double SceneVehicleReach(const SmacCase& deck, int vehicle);
std::pair<double, double> SceneLabelRoom(const Surface& s);

struct ScenePlanLayout {
    std::array<PlanPoint, 7> labels{};  // the labels' top-left corners ("RS" unused)
    std::array<bool, 7> labelShown{};
    std::array<SceneLabelBox, 7> labelBoxes{};  // where the shown labels were drawn
    bool rest = false;                          // a rest position is in the scene
    bool boundary = false;                      // XMU2 is not 0: the boundary is drawn
    bool markerShown = false;                   // the marker point is drawn (its boxes shown)
    PlanPoint marker{};
    int gridLines = 0;  // grid lines or tick pairs drawn
};

// Clears the surface and draws the whole plan, the shown labels last.
ScenePlanLayout DrawScenePlan(Surface& s, const ScenePlanInput& in);
// The shown label under the point (x, y) of the plan, the one drawn last first; 0 for
// none.
int SceneLabelAt(const ScenePlanLayout& layout, double x, double y);

}  // namespace molvane::smac
