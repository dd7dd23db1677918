#pragma once
// The scene of the SMAC window as numbers: the plan of the start and rest positions of
// both vehicles and the two points of the friction boundary, at a scale that fits the
// deck's coordinates into the picture. Pure functions on the card model and the scene
// state; the window (smac/window) shows them and the plan drawing (scene_plan.h)
// draws them.
//
// Scene coordinates are feet x SceneScale (twips at zoom 1) measured from the deck
// origin; headings are degrees and never scaled. On the plan deck X points up the
// picture and deck Y to the right: a scene point (X, Y) lies at the picture point
// (SceneCentreH + Y x zoom, SceneCentreV + X x zoom), the picture's y growing upwards.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "smac/deck/smac_model.h"

namespace molvane::smac {

// The sixteen members of ScenePositions, in the window's order.
namespace scene {
inline constexpr int V1StartX = 0, V1StartY = 1, V1StartPsi = 2, V2StartX = 3, V2StartY = 4, V2StartPsi = 5;
inline constexpr int V1RestX = 6, V1RestY = 7, V1RestPsi = 8, V2RestX = 9, V2RestY = 10, V2RestPsi = 11;
inline constexpr int B1X = 12, B1Y = 13, B2X = 14, B2Y = 15;
inline constexpr int Count = 16;
// The card field each member is loaded from and transferred back into.
inline constexpr std::array<int, Count> Field = {17, 18, 19, 23, 24, 25, 105, 106, 107, 110, 111, 112, 67, 68, 69, 70};
inline constexpr bool IsHeading(int member) { return member < 12 && member % 3 == 2; }
}  // namespace scene

using ScenePositionArray = std::array<double, scene::Count>;
using SceneMembersWithoutValue = std::array<bool, scene::Count>;

// The position labels "RS", "S1", "S2", "R1", "R2", "B1", "B2" (index 0 is the marker
// label of the vehicle diagram, never dragged) and the members a label's drop sets
// (its X and Y member; none for 0).
inline const std::array<QString, 7> SceneLabelCaptions = {
    QStringLiteral("RS"), QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("R1"),
    QStringLiteral("R2"), QStringLiteral("B1"), QStringLiteral("B2")};
std::optional<std::array<int, 2>> LabelMembers(int label);

// The position boxes 1 to 12 and the captions of their apply boxes; box i holds member
// i - 1 (lengths in the deck's length unit, headings in degrees). Boxes 13 and 14 are
// the marker point's y and x (feet in that unit too). A box is an input of the window
// like any other: a blank holds no value, nor does text that is no number.
inline constexpr int ScenePositionBoxes = 12, MarkerYBox = 13, MarkerXBox = 14;
inline const std::array<QString, 12> SceneBoxCaptions = {
    QStringLiteral("S - V1X"),   QStringLiteral("S - V1Y"),   QStringLiteral("V1S - Psi"), QStringLiteral("S - V2X"),
    QStringLiteral("S - V2Y"),   QStringLiteral("V2S - Psi"), QStringLiteral("R - V1X"),   QStringLiteral("R - V1Y"),
    QStringLiteral("V1R - Psi"), QStringLiteral("R - V2X"),   QStringLiteral("R - V2Y"),   QStringLiteral("V2R - Psi")};

// What the scene keeps besides the positions and the scale the window state holds.
struct SceneState {
    int zoomSlider = 0;      // Slider2: -10 .. 10
    double zoom = 1;         // SceneZoom, taken from the slider by every drawing of the plan
    bool gridTicks = false;  // "Grid" ticked: tick marks on the axes instead of the grid
    // The marker point of the vehicle diagram: feet from the vehicle's centre of
    // gravity, x towards its front, y towards its left; vehicle below 2 is vehicle 1.
    std::array<double, 2> marker{};
    int markerVehicle = 1;
    bool diagramShown = false;  // the last drawing on the picture was the vehicle diagram
    double nudgeStep = 0;       // the nudge buttons' step in the boxes' unit; 0 counts as 1
    int dragLabel = 0;          // the label being dragged (1..6)
    // The members that hold no value: loaded from a card field that holds no number, or
    // applied from a box whose text is none. The plan draws nothing of them, their box
    // keeps what it shows, and "Transfer" writes nothing in their card fields' place.
    SceneMembersWithoutValue noValue{};
};

// ---- Scale and positions ----------------------------------------------------------------------

// The plan's zoom for the slider's value: 0..10 give 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8,
// 10, a negative value the reciprocal; a value beyond 10 either way keeps `previous`.
double SceneZoomFor(int slider, double previous);

// Twips per foot that fit every non-zero coordinate of the start and rest positions and
// the boundary points within 3100 twips of the origin up and down and 5600 across: the
// smallest of 500, 3100 / |X| and 5600 / |Y|. A plan picture smaller than that gives
// its own half height and half width (twips) instead, so every position lies on it.
// `reach` is how far each vehicle's symbol reaches from its position (feet, vehicles 1
// and 2): a vehicle's coordinate counts as |X| + its reach, 0 among them, so the whole
// symbol lies on the plan and not its point only.
inline constexpr double SceneFitHalfHeight = 3100, SceneFitHalfWidth = 5600;
double FitSceneScale(const FieldValues& deck, double halfHeight = SceneFitHalfHeight,
                     double halfWidth = SceneFitHalfWidth, std::array<double, 2> reach = {});

// The scene members from the deck values (DEFAULT units: feet and degrees).
ScenePositionArray LoadScenePositions(const FieldValues& deck, double scale);

// The length unit of the position boxes per foot: 1 (DEFAULT, feet), 12 (ORIGINAL,
// inches), 0.3048 (METRIC, metres).
double SceneLengthFactor(DeckUnitSystem units);
// A box length in the deck's length unit, in feet.
double SceneLengthToFeet(double value, DeckUnitSystem units);

// The value a box holds for member `member`: a length in the boxes' unit, a heading in
// degrees, every digit.
double SceneBoxValue(const ScenePositionArray& p, int member, double scale, DeckUnitSystem units);
// The text a box shows for member `member`: a length in the boxes' unit, a heading in
// degrees, cut to `places` decimals (no leading blank, no trailing zeros). Only the
// text is cut: the member keeps every digit.
QString SceneBoxText(const ScenePositionArray& p, int member, double scale, DeckUnitSystem units, int places);
// A marker read-out: feet in the boxes' unit, cut to `places` decimals.
QString MarkerBoxText(double feet, DeckUnitSystem units, int places);

// Applies the value of box `box` (1..12) to its member: a length through the boxes'
// unit into feet times `scale`, a heading as typed. False (nothing changed) for a box
// outside 1..12 or one that holds no value (blank, or text that is no number).
bool ApplySceneBox(ScenePositionArray& p, int box, std::optional<double> value, double scale, DeckUnitSystem units);
// The marker boxes' values read back into feet (false, nothing changed, when one
// holds none).
bool ApplyMarkerBoxes(std::array<double, 2>& marker, std::optional<double> y, std::optional<double> x,
                      DeckUnitSystem units);

// ---- Mouse ------------------------------------------------------------------------------------

// A point on the plan picture: h to the right, v downwards.
struct PlanPoint {
    double h = 0, v = 0;
};
// A label's grab point: the nearest whole numbers of the press inside the label (x to
// the right, y downwards), the vertical one negated; halves go to the even neighbour.
std::array<int, 2> DragOffsetOf(double x, double y);
// Where a drop at (px, py) puts the dragged label's point, as a scene (X, Y); none at
// zoom 0.
std::optional<std::array<double, 2>> DropScenePoint(double px, double py, std::array<int, 2> grab, double centreH,
                                                    double centreV, double zoom);

// ---- Nudge step -----------------------------------------------------------------------------------

// The step of "Inches" (option 1) or "Feet" (option 2) and its tool tip, by the deck
// unit system.
double NudgeStepFor(DeckUnitSystem units, int option);
QString NudgeStepTip(DeckUnitSystem units, int option);
// The value a nudge leaves in a box: its value plus or minus the step (a step of 0
// counts as 1); none when the box holds no value.
std::optional<double> NudgedBoxValue(std::optional<double> value, double step, bool up);

// ---- Transfer ---------------------------------------------------------------------------------------

// Writes the scene into the deck values (coordinates divided by the scale, headings
// as they are) and shows the deck anew in its unit system. A scale of 0 (or not finite)
// leaves the coordinates as the cards held them; a member that holds no value
// (`noValue`) leaves its card field (scene::Field) as it was.
void TransferSceneToDeck(SmacCase& c, const ScenePositionArray& p, double scale,
                         const SceneMembersWithoutValue& noValue = {});

}  // namespace molvane::smac
