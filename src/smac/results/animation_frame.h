#pragma once
// One record of the SMAC animation on a Surface: each vehicle's CG trace and tyre
// traces from the previous record, and in a frame both vehicles with their damage
// profiles in contact and their motion vectors. The window's player sink and the frame
// benchmark draw through it.

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>

#include "smac/results/animation_drawing.h"
#include "smac/results/animation_player.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::smac {

// What the scene contributes to the animation, in feet of the engine's axes: the
// friction boundary (drawn only when the two frictions differ) and the rest positions
// (X, Y, heading) of the vehicles whose rest values are not all 0.
struct SceneMarks {
    bool boundary = false;
    std::array<Corner, 2> boundaryEnds{};
    std::array<std::optional<std::array<double, 3>>, 2> rest;
};
// The deck's friction boundary and rest positions, lengths turned into feet from the
// deck's units (an ORIGINAL deck's inches are not feet).
SceneMarks SceneMarksOf(const SmacCase& c);

struct FrameView {
    double ox = 0, oy = 0, scale = 1;  // the picture mapping: 50 S X + Ox
    ViewRotation rotation;
    std::array<VehicleShape, 2> shapes;
    double delpso = 0;
    AnimationColours colours;
    int lineWidth = 1;
    // Per vehicle: "cG", "TT", "aV", "vV".
    std::array<bool, 2> cgTrace{true, true}, tyreTrace{true, true}, acceleration{}, velocity{};
    SceneMarks scene;
};

// The centre lines and the friction boundary of the view on a picture w by h.
void DrawViewGuides(Surface& s, const FrameView& v, double w, double h);
// The end of a run: the centre lines and the lines through the view's centre, dotted.
void DrawRunEndOverlay(Surface& s, const FrameView& v, double w, double h, double centreX, double centreY);
// The rest positions as outlines in their own colours; returns the rest points drawn
// (feet, in the view).
std::array<std::optional<Corner>, 2> DrawRestPositions(Surface& s, const FrameView& v);

class AnimationPainter {
public:
    // A retrace goes block by block of this many records, a colour at a time within a
    // block: the picture after whole blocks is the same however it was reached.
    static constexpr std::size_t TraceBlock = 128;

    // A new replay: the traces start again.
    void reset();
    // The traces of records 0 to upTo - 1 at once (what a silent replay up to a record
    // draws); the next record() goes on from record upTo - 1.
    void traceRun(Surface& s, const AnimationRun& run, std::size_t upTo, const FrameView& v);
    // The traces that records `from` to upTo - 1 add (the segments into them) to a
    // picture that holds those of the records before; `from` is 0 or a whole number of
    // blocks.
    void traceRange(Surface& s, const AnimationRun& run, std::size_t from, std::size_t upTo, const FrameView& v);
    // Draws record `i`: its traces; in a frame both vehicles too.
    void record(Surface& s, const AnimationRun& run, std::size_t i, bool frame, const FrameView& v,
                ScaleReference* reference);

private:
    Corner cgOf(const AnimationRun& run, int n, std::size_t i, const FrameView& v) const;
    std::optional<std::array<Corner, 4>> wheelsOf(const AnimationRun& run, int n, std::size_t i,
                                                  const FrameView& v) const;
    std::array<std::optional<Corner>, 2> lastCg_;
    std::array<std::optional<std::array<Corner, 4>>, 2> lastWheels_;
};

// What a retrace draws depends on: the run, the view and its scene marks.
std::uint64_t TraceKey(const AnimationRun& run, const FrameView& v);

// The read-outs of record `i` in the view, formed only for the record on show (they
// cost more than its traces).
std::array<QString, 11> RecordReadouts(const AnimationRun& run, std::size_t i, const ViewRotation& rotation,
                                       const Settings& settings);

}  // namespace molvane::smac
