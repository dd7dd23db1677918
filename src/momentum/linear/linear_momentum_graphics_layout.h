#pragma once
// The pure geometry of the linear momentum window's graphics pages: drawing factors
// of the settings panel, the vector fit, the heading correction of the unit symbols,
// the heading roses, the vector sum diagram in its three layouts, the plane-of-impact
// overlay and the motion-analysis path page. Every step works on copies of the last
// solve's values (GraphicsCase) and returns what it would draw as strokes in picture
// units (the surface's twips, y down); the window and the animation only draw them.
//
// Page units: every drawing lays out a logical page 640 units wide and 480 high, x to
// the right, y down; a page point (x, y) lies at (x * gx, y * gy) picture units.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "momentum/crush/diagram_stroke.h"
#include "momentum/linear/linear_momentum_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::lm {

using crush::DiagramColours;
using crush::DiagramStroke;

// ---- The case as the pages read it ----------------------------------------------------
// A copy of what the last solve left. The pages never write back into the window's
// solve: where the graphics replace a value (a motion-analysis departure speed
// instead of the solved one) they change this copy only.
struct GraphicsCase {
    double V1 = 0, V2 = 0;    // impact speeds, ft/s
    double A1 = 180, A2 = 0;  // approach angles in the internal frame, degrees
    double offsetAngle = 0;
    int exitCount = 2;                                          // the highest exit vehicle in use (2 without fragments)
    PerExit<double> exitAngles{}, exitWeights{}, exitSpeeds{};  // as the solve used them
    PerExit<double> enteredExitAngles{};                        // as entered
    PerExit<double> enteredDistances{};                         // departure distances as entered
    PerUnit<int> selectedFragment{0, 1, 1};
    PerUnit<double> maSpeeds{}, maDistances{};  // from the motion-analysis files, 0 = none
    double retainedVelocity = 0;                // separation speed / closing speed
    bool exitOutsideSector = false;             // a departure lies outside the approach sector
    double planeAngle = 0;                      // impulse direction of unit 1 + offset angle
    QString restitutionText;
    // What the result page's impulse, PDOF, delta-V and momentum rows are formed from.
    PerUnit<double> unitWeights{};    // total weight of each unit, lb
    double solverApproachAngle2 = 0;  // unit 2's approach angle as the solve used it
    PerExit<double> enteredExitWeights{};
    bool inlineEbs = false;   // "Inline Collision (EBS)" ticked
    bool hasKnownV2 = false;  // "V2 Speed (Known)" holds a value
    double gravity = 32.2;
};

// ---- Settings panel --------------------------------------------------------------------
// The drawing factor of a size input: VehicleScaleFactor (vehicles/outline/unit_shapes.h).

// The offset (x, y), in page units, that puts the engagement point of the 3 x 3 grid
// (choice 1 to 9, front row first) on the impact point, for a unit drawn at `scale`.
// Another choice means no offset.
std::array<double, 2> EngagementOffset(int choice, double scale);

// The post-impact distance of each unit that the diagrams use: the motion-analysis
// distance when above 0, else the distance entered for the unit's first exit vehicle.
PerUnit<double> PostImpactDistances(const GraphicsCase& c);

// ---- Vector fit ------------------------------------------------------------------------
// One component c of the fit: the largest factor (at most the start value) at which c
// stays within `room`; with boxes each room is 30 page units smaller unless the page
// is one of the corner-layout pages (pageKind 1). A component of 0 changes nothing.
void FitComponent(double& fitScale, double room, double component, bool rectangle, double pageKind);

struct GraphicsSettings {
    double rotation = 0;  // degrees added to every drawn direction
    double tiltCos = 1, tiltSin = 0;
    bool rectangle = false;     // boxes instead of arrowheads
    bool distanceMode = false;  // the vectors show post-impact distances
    bool momentumMode = false;  // the vectors show momenta (speed x weight)
    double pageKind = 0;        // 1 after a corner-layout page, else 0
    PerUnit<double> vehicleScale{0, 1, 1};
    PerUnit<double> engagementX{}, engagementY{};
    int timeFrame = 1;  // tenths of a second per path stamp
};

// The fit of the momentum diagram: approach and exit lengths in page units.
struct MomentumFit {
    double fitScale = 500;
    double approach1 = 0, approach2 = 0;  // approach1 stored negated
    double weight1 = 0, weight2 = 0;      // the momentum factors
    PerExit<double> exitLengths{};
    PerExit<double> exitSpeeds{};  // the speeds the fit used (motion-analysis speeds replace the solved)
    PerUnit<double> departureDistances{};
};
MomentumFit FitMomentumDiagram(const GraphicsCase& c, const GraphicsSettings& s);

// ---- Unit symbols ----------------------------------------------------------------------
// The heading of a unit symbol as drawn: CorrectHeading (vehicles/outline/unit_shapes.h).

// One unit symbol: an arrowhead whose tip is `at` (picture units) or a box centred at
// `at` / (gx, gy) page units, with its centre circle.
struct SymbolSpec {
    double x = 0, y = 0;  // picture units
    double heading = 0, headingOffset = 0;
    bool rectangle = false;
    double sizeFactor = 1;
    bool diagramDrawn = true;  // false: the box takes the size factor 0.65
    double tiltCos = 1, tiltSin = 0;
    bool pathBox = false;  // a motion-analysis stamp: heading taken as given plus 180, a second circle
    Rgb colour{}, secondCircle{};
    int width = 1;
};
// Appends the symbol's strokes; returns the drawn heading.
double AddUnitSymbol(std::vector<DiagramStroke>& out, const SymbolSpec& s, double gx, double gy);

// ---- Heading roses ---------------------------------------------------------------------
// The captions of the four heading labels in the order label 1, 3, 4, 2: three digits,
// turned with the drawing's rotation.
std::array<QString, 4> HeadingRoseCaptions(double rotation, bool rightHand);

struct RoseLayout {
    double centreX = 0;  // page units: the diagram centre (its y is 240)
    std::vector<DiagramStroke> strokes;
};
// The two crosses, the vertical-axis marks and the edge ticks. label1Left and
// label2Left, label2Right are the heading labels' edges in picture units.
RoseLayout LayoutHeadingRoses(double label1Left, double label2Left, double label2Right, double g, double rotation,
                              double tiltCos, double tiltSin, const DiagramColours& colours);

// ---- Result page -----------------------------------------------------------------------
// The page of results beside a vector page, one line at a time, each drawn in an entry
// of the graph palette: the units' heading colours (10 unit 1 and its post-impact
// vehicle, 9 unit 2 and its), 8 for the system headings, 11 for the title, 1 for the
// values under a heading.
struct ResultLine {
    QString text;
    int paletteEntry = 1;
};
struct ResultPageOptions {
    QString title;
    bool tilt = false;             // "TILT ANGLE" (and "SYSTEM") on the momentum pages
    double tiltDegrees = 0;        // 0 without a tilt
    QString systemText;            // the coordinate convention, e.g. "LHCS/R"
    bool retainedVelocity = true;  // "rVELOCITY" (not on the animated diagram)
};
// Both units' approach and post-impact rows; without fragments each unit's PDOF,
// impulse and delta-V (the texts of the output panels) and the system's momentum
// before (Pr) and after (Pr'); with fragments the table of exit vehicles instead.
// The values are those of the solve the case copies; what cannot be formed (a unit
// weight of 0 or below) is left out, never shown from an earlier solve.
std::vector<ResultLine> ResultPageLines(const GraphicsCase& c, const ResultPageOptions& o, const Settings& s);

// ---- Vector sum diagram ----------------------------------------------------------------
struct VectorSumInput {
    int page = 10;                                     // 6 "Vector Analysis", 7 "Velocity Vectors", 10 "Graphics"
    bool velocityPage = false;                         // the last page command was "Velocity Vectors"
    bool overlay = false;                              // the page navigation's switch (plane line, incoming paths)
    bool planeOverlayOn = false;                       // closing and separation lines on the impact-point layout
    bool rectangle = false;                            // the shape choice (enters the fit only)
    double pictureWidth = 9600, pictureHeight = 7200;  // picture units
    double centreX = 280;                              // page units: the impact point on the impact-point layout
};
struct VectorSumLayout {
    double g = 1;
    double fitScale = 500, vectorScale = 1;
    double l1 = 0, l2 = 0;  // drawn approach lengths, picture units (negative on the impact-point layout)
    double weight1 = 0, weight2 = 0;
    PerExit<double> exitLengths{};  // exit speed x fit scale
    PerExit<double> weights{};
    double originX = 0, originY = 0;       // picture units
    std::array<double, 4> tipX{}, tipY{};  // approach 1, approach 2, exit 1, exit 2
    double planeP = 0;                     // corner layout: plane angle, folded into (-90, 90]
    double planeLength = 0;                // page units, 0 when no line
    bool planeLabel = false;               // "Plane of Impact" shown
    QString retainedText;                  // the retained-velocity value, "N/A" with fragments
    bool marker = false;                   // the page leaves the overlay marker (-1111)
    std::vector<DiagramStroke> strokes;
};
VectorSumLayout LayoutVectorSum(const GraphicsCase& c, const VectorSumInput& in, const DiagramColours& colours);

// The plane line of the corner layout: length in page units for a plane angle P.
double PlaneLineLength(double p);
// The plane angle of the corner layout from the impulse direction and offset.
double CornerPlaneAngle(double planeAngle, double offsetAngle);

// ---- Plane of impact -------------------------------------------------------------------
struct PlaneOverlay {
    bool drawn = false;  // false with fragments: nothing drawn, nothing toggled
    std::array<double, 4> magnitudes{};
    std::vector<DiagramStroke> strokes;
};
// The plane line through the diagram centre, the normal, four arrowheads and the four
// projections of the vector tips of `sum` onto the normal.
PlaneOverlay LayoutPlaneOfImpact(const GraphicsCase& c, const VectorSumLayout& sum, double centreX,
                                 const DiagramColours& colours);

// ---- Motion-analysis paths --------------------------------------------------------------
struct PathPhase {
    double advance = 0, offset = 0, height = 0, angle = 0;
};
struct PathInput {
    std::vector<PathPhase> phases;  // element 0 is the start, 1..n the phases
    double maxDistance = 0, maxOffset = 0;
    double initialAngle = -99.9999;  // -99.9999: blank
    int unit = 1;
    bool rectangle = false;  // boxes instead of arrowheads
    double pictureWidth = 9600, pictureHeight = 7200;
};
// The size factor of the stamped vehicles for a path of n phases.
double PathSizeFactor(int phases);
struct PathTickSteps {
    double x = 1, y = 1;  // tick step; every tenth tick is long
};
PathTickSteps PathTicks(double maxDistance, double maxOffset);

// The whole page, one frame per phase: frame k holds the strokes phase k adds.
struct PathLayout {
    double scale = 0;  // page units per foot
    PathTickSteps ticks;
    double sizeFactor = 1;
    std::vector<std::vector<DiagramStroke>> frames;
};
PathLayout LayoutMotionPaths(const PathInput& in, const DiagramColours& colours);

}  // namespace molvane::lm
