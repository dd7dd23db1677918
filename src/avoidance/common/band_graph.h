#pragma once
// The three-band graph of an avoidance manoeuvre: a speed band and two lateral bands
// (a turn on one arc, a lane change on two) stacked over one distance axis that ends
// at the event (distance to go 0 at the right edge), with a read-out grid of twenty
// captioned values below. An animation replays the event against the clock from its
// duration down to 0, adding one segment per curve and path each frame.
//
// The graph knows nothing of a particular window: a provider gives the event
// (duration, distances, speeds, the state at a time to go, the lateral offsets at a
// reference distance) and the texts of the read-out grid and of the band letters.
// Layout: a logical page of 640 x 480 units stretched over the picture; x-units and
// y-units are the twips of one unit (GraphScaleX, GraphScaleY).

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/graph_scheme.h"

namespace molvane {

class Surface;
struct Settings;

// Band edges in y-units, and the plot's side margins in x-units.
namespace band {
inline constexpr double SpeedTop = 12.8, SpeedBottom = 128.02;
inline constexpr double TurnTop = 140.8234, TurnBottom = 256.04;
inline constexpr double LaneTop = 268.8447, LaneBottom = 385;
inline constexpr double PlotLeft = 25.6, PlotRightMargin = 30.7251;
inline constexpr double Span = 102.417;  // a full value's height in a band
inline constexpr double TurnZero = 153.6256, LaneZero = 281.6469, SpeedZero = 128.017;
}  // namespace band

// Where the vehicles are at a time to go.
struct BandState {
    double v1ToGo = 0, v1Speed = 0;  // ft, ft/s
    double v2ToGo = 0, v2Speed = 0;
    bool hasV2 = true;
};

// The read-out grid under the bands: captions (Label5) and values (Label6). The
// general row holds one value (index 19) or, when caption 20 is given, two narrower
// ones (19 and 20).
inline constexpr int BandGridCells = 21;
using BandTexts = std::array<QString, BandGridCells>;

// Where one provider's graph departs from the common drawing.
struct BandGraphStyle {
    bool steeringTraces = true;   // the lateral bands draw their paths and closing lines
    bool closingMarks = true;     // the end rings the start points and dots the last speed
    int brakeMarkerPalette = 18;  // the GraphPalette entry of the ring where braking starts
    // The QbColorTable entries of the turn and the lane change (paths, letters, captions).
    int turnColour = 11, laneColour = 10;
    bool timeReadout = false;  // the cursor read-out shows the time (readoutTime)
    // The read-out's lines across the two lateral bands follow the cursor's height in
    // either band; otherwise they lie on the bands' tops.
    bool lateralLinesFollow = true;
};

// Lateral offsets of the two steering paths at a reference distance (ft); empty
// where the offset cannot be formed (the path keeps its previous point).
struct LateralOffsets {
    std::optional<double> turn, lane;
};

class BandGraphProvider {
public:
    virtual ~BandGraphProvider() = default;
    virtual double duration() const = 0;      // s from the start to the event
    virtual double phaseSplit() const = 0;    // time to go at which the braking begins
    virtual double maxDistance() const = 0;   // ft at the plot's left edge
    virtual double axisSpeed() const = 0;     // ft/s at the top of the speed scale
    virtual double lateral() const = 0;       // ft: the full offset of the lateral bands
    virtual double readoutSpeed() const = 0;  // ft/s the cursor read-out scales by
    virtual BandState stateAt(double t, bool reaction) const = 0;
    virtual LateralOffsets lateralAt(double d) const = 0;
    // The distance to go (ft) the lateral offsets are taken at, time to go t: by
    // default the steering vehicles keep the axis speed all the way.
    virtual double steeringToGo(double t) const { return t * axisSpeed(); }
    virtual BandGraphStyle style() const { return {}; }
    // The time (s) the cursor read-out shows for a distance to go `toGo` (ft) in band
    // 1 (speed), 2 (turn) or 3 (lane change); empty: the time label keeps its text.
    virtual std::optional<double> readoutTime(double toGo, int band) const {
        (void)toGo, (void)band;
        return std::nullopt;
    }
    // The read-out grid: the captions (Label5), the values fixed for a run, and the
    // values the animation updates at time to go t (a value it leaves alone keeps its
    // text).
    virtual BandTexts captions() const = 0;
    virtual BandTexts fixedValues(const Settings& s) const = 0;
    virtual void liveValues(double t, const BandState& state, const LateralOffsets& offsets, const Settings& s,
                            BandTexts& values) const = 0;
    // The letters of the left and right captions of the three bands, top to bottom
    // ("DECEL", "SPEED", "TURN", "LATERAL", "LANECNG", "LATERAL").
    virtual std::array<QString, 6> letters() const = 0;
};

// Panel values: cut to the shown decimals, the short number text without a unit (a
// length or speed in the configured unit); empty for a value that is not finite.
QString BandPanelNumber(double v, const Settings& s);
QString BandPanelLength(double ft, const Settings& s);
QString BandPanelSpeed(double fps, const Settings& s);
// The offset of an arc of radius R at a run `u` from where it begins; empty where it
// cannot be formed.
std::optional<double> ArcOffset(double R, double u);

// The places of the controls on the picture, in twips, for a picture W x H.
struct BandPanelRect {
    double left = 0, top = 0, width = 0, height = 0;
};
struct BandPanels {
    std::array<BandPanelRect, 7> frames{};  // Frame1(0) read-out, 1..6 the letter columns
    // Label3(1..37): the frame holding it, its place inside, its colour; text empty
    // where the control does not exist.
    struct Letter {
        int frame = 0;
        BandPanelRect at;
        QString text;
        Rgb colour{};
    };
    std::array<Letter, 38> letters{};
    std::array<BandPanelRect, BandGridCells> captions{}, values{};  // Label5, Label6 in Frame1(0)
    std::array<Rgb, BandGridCells> captionColours{};
};
// `splitGeneral`: the general row holds two values (captions 19 and 20).
BandPanels BandPanelLayout(double W, double H, const std::array<QString, 6>& letters, const GraphColours& palette,
                           const StandardColours& qb, bool splitGeneral = false, const BandGraphStyle& style = {});

// One run of the graph on a surface.
class BandGraph {
public:
    // Draws the fixed frame and sets the animation's starting state.
    void Setup(Surface& pic, const BandGraphProvider& p, const Settings& s, const GraphColours& palette,
               const StandardColours& qb);
    // One frame at time to go t (s, clamped to 0..duration).
    void Frame(Surface& pic, double t, const Settings& s);
    // The final frame: t = 0, the paths to the full offset at the right edge.
    void Finish(Surface& pic, const Settings& s, int lineWidth);

    double scaleX() const { return X_; }
    double scaleY() const { return Y_; }
    double plotLeft() const { return L_; }
    double plotRight() const { return R_; }
    // x of a distance to go, y of a speed.
    double xOf(double toGo) const;
    double ySpeed(double v) const;

    BandTexts values;  // the read-out grid (Label6)
    int frames = 0, drawnFrames = 0;
    bool brakeMarker = false, turnMarker = false, laneMarker = false;
    BandState state;          // of the last frame
    double v1x = 0, v1y = 0;  // V1's current point

private:
    const BandGraphProvider* p_ = nullptr;
    GraphColours palette_{};
    Rgb cyan_{}, green_{};
    BandGraphStyle style_{};
    double X_ = 0, Y_ = 0, W_ = 0, L_ = 0, R_ = 0, axis_ = 0, lateral_ = 0;
    bool reaction_ = true;
    LateralOffsets offsets_;
    double p1x_ = 0, p1y_ = 0, c1x_ = 0, c1y_ = 0, p2x_ = 0, p2y_ = 0, c2x_ = 0, c2y_ = 0;
    double tx_ = 0, ty_ = 0, lx_ = 0, ly_ = 0;
    Rgb col1_{}, col2_{};
};

// ---- Cursor read-out ----------------------------------------------------------------------

struct BandReadCase {
    double maxDistance = 0, readoutSpeed = 0, lateral = 0;
    double sx = 0, sy = 0;  // the layout units of the last run
    bool lateralLinesFollow = true;
};

struct BandReadout {
    bool inside = false;  // labels and lines on show
    QString distance;     // Label22
    QString value;        // Label33; empty: keeps its text
    bool valueSet = false;
    int band = 0;     // under the cursor: 1 speed, 2 turn, 3 lane change, 0 none
    double toGo = 0;  // the distance to go at the cursor, ft
    // Lines 1..6 as (x1, y1, x2, y2) twips.
    std::array<std::array<double, 4>, 7> line{};
    double spacerTop = 0, distanceTop = 0, valueTop = 0, left = 0, valueLeft = 0;
};

// The read-out at (X, Y) twips on a picture W twips wide. `spacerHeight`,
// `spacerWidth`: the empty spacer label's size; `valueWidth`: the value label's.
BandReadout ReadBands(double X, double Y, double W, const BandReadCase& c, double spacerHeight, double spacerWidth,
                      double valueWidth, const Settings& s);

}  // namespace molvane
