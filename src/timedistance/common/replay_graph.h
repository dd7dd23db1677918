#pragma once
// The replay graph of braking against swerving: three stacked panels over one
// distance axis that ends at the point of rest (the braking vehicle's speed, the
// lateral offset of a swerve, that of a swerve and return), replayed against the
// clock from a remaining time T down to 0. The drawing is incremental: each frame
// adds one segment per curve. Live read-outs come back as texts by data-panel index.

#include <QtCore/QString>
#include <array>

#include "core/graph_scheme.h"
#include "timedistance/common/time_distance_graph.h"

namespace molvane {

class Surface;
struct Settings;

struct ReplayCase {
    double Vi = 0, Vf = 0, f = 0, g = 32.2;  // ft/s, g
    double lateral = 0;                      // ft
    double eventTime = 0;                    // s to stop from Vi at f
    double stopDistance = 0;                 // ft to stop from Vi at f
    double swerveDistance = 0, swerveReturnDistance = 0, swerveRadius = 0;
    double swerveTime = 0, swerveReturnTime = 0;
    bool swerveSolved = false;
    double span = 0;             // replay span T, s (0: the whole braking)
    double slowMotionPoint = 0;  // ft before the point of rest (0: none)
};

class ReplayGraph {
public:
    // Static layout (boxes, ticks) and the starting state; returns T.
    double Setup(Surface& pic, const ReplayCase& c, const Settings& s, const GraphColours& palette,
                 const StandardColours& qb);
    // One frame at replay time t (seconds still to run, clamped to 0..T).
    void Frame(Surface& pic, double t, const Settings& s);
    // The end: read-outs at t = 0 and the closing segments of the lateral curves.
    void Finish(Surface& pic, const Settings& s);

    double scaleX() const { return X_; }
    double scaleY() const { return Y_; }
    double span() const { return T_; }
    // Data-panel read-outs (Label6 0..19).
    std::array<QString, 20> readouts;
    int segments = 0;
    bool brakeCircle = false, finalCircle = false, swerveCircle = false, returnCircle = false;

private:
    void StateAt(double t, const Settings& s);

    ReplayCase c_;
    GraphColours palette_{};
    Rgb cyan_{}, green_{};
    double X_ = 0, Y_ = 0, W_ = 0, H_ = 0, xL_ = 0, xR_ = 0, T_ = 0;
    double speedScale_ = 0, distanceScale_ = 0;
    double tb_ = 0, v_ = 0, d_ = 0, height_ = 0, latS_ = 0, latR_ = 0;
    bool past_ = false;
    double p1x_ = 0, p1y_ = 0, p2x_ = 0, p2y_ = 0;
    double swx_ = 0, swy_ = 0, rtx_ = 0, rty_ = 0;
};

// ---- Cursor read-out on the replay graph ------------------------------------------------
//
// The three panels share one distance axis from the stopping distance at the plot's
// left edge (x0 = 25.6 sx) to 0 at its right edge (x1 = W - 30.7251 sx). Panel 1 reads
// the time to the stop and the speed; panels 2 and 3 the time at the initial speed and
// the lateral offset (only with a lateral distance).

struct ReplayReadCase {
    double stopDistance = 0, Vi = 0, f = 0, g = 32.2, lateral = 0;  // ft, ft/s, g, ft
    double sx = 0, sy = 0;                                          // the layout units of the drawing
};

struct ReplayReadout {
    bool inside = false;  // pointer in the plot: labels and hair lines on show
    int panel = 0;        // 1..3 under the pointer, 0 none
    QString time, distance, value;
    bool timeSet = false, valueSet = false;  // texts recomputed (else kept from before)
    // Hair lines 1..6 (odd vertical, one per panel; even horizontal): shown and where
    // (x1, y1) - (x2, y2) in twips.
    std::array<bool, 7> line{};
    std::array<std::array<double, 4>, 7> at{};
    double timeTop = 0, distanceTop = 0, valueTop = 0, timeLeft = 0, valueLeft = 0;
};

ReplayReadout ReadReplayPanels(double X, double Y, double W, const ReplayReadCase& c, const LabelSizes& sizes,
                               const Settings& s);

}  // namespace molvane
