/*
 * Turns the records of a run into drawing calls on a Surface, mapping feet to picture units by
 * rotating into the view, scaling by 50 times the view scale and adding the view's offsets.
 * AnimationPainter remembers each vehicle's last CG and wheel points; record() draws the segment
 * from them to the given record, then the vehicle itself when a frame is wanted. traceRange()
 * draws many segments at once and leaves the same points behind, so record() can go on from there.
 * The guides, rest outlines, trace key and read-outs keep no state between calls.
 */
#include "smac/results/animation_frame.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "core/surface.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/deck_units.h"

namespace molvane::smac {

// The boundary ends are filled in even when the boundary flag is false, so a reader has to test
// the flag. Headings pass through unconverted, since only lengths depend on the deck's unit.
SceneMarks SceneMarksOf(const SmacCase& c) {
    SceneMarks m;
    const FieldValues& v = c.CardValues;
    auto feet = [&](int f) { return DeckLengthToFeet(v[std::size_t(f)], c.DeckUnits); };
    m.boundary = v[71] != v[72];
    m.boundaryEnds = {Corner{feet(field::XBP1), feet(field::YBP1)}, Corner{feet(field::XBP2), feet(field::YBP2)}};
    const int rest[2][3] = {{field::XREST1, field::YREST1, field::PSIREST1},
                            {field::XREST2, field::YREST2, field::PSIREST2}};
    // With one vehicle the second rest entry stays empty, whatever its cards hold.
    for (int n = 0; n < (c.TwoVehicles ? 2 : 1); ++n) {
        const double x = v[std::size_t(rest[n][0])], y = v[std::size_t(rest[n][1])], psi = v[std::size_t(rest[n][2])];
        // Any value that is not 0 places the vehicle (a rest at negative X and Y too).
        if (x != 0 || y != 0 || psi != 0)
            m.rest[std::size_t(n)] = std::array<double, 3>{feet(rest[n][0]), feet(rest[n][1]), psi};
    }
    return m;
}

void DrawViewGuides(Surface& s, const FrameView& v, double w, double h) {
    s.SetDrawWidth(1);
    s.SetDrawStyle(DrawStyle::Dot);
    s.Line(w / 2, 0, w / 2, h, v.colours.palette[1]);
    s.Line(0, h / 2, w, h / 2, v.colours.palette[1]);
    s.SetDrawWidth(v.lineWidth);
    s.SetDrawStyle(DrawStyle::Solid);
    if (!v.scene.boundary) return;
    std::array<Corner, 2> ends{};
    for (std::size_t k = 0; k < 2; ++k) {
        // Scaling before turning gives the same result as the other order, because the rotation is
        // about the origin; the offsets have to wait until after it. At scale 0.1 a point 10 feet
        // along x enters the rotation as 50. The heading is only there to satisfy the call.
        double x = UnitsPerFoot * v.scale * v.scene.boundaryEnds[k].x,
               y = UnitsPerFoot * v.scale * v.scene.boundaryEnds[k].y, heading = 0;
        RotateToView(v.rotation, x, y, heading);
        ends[k] = {v.ox + x, v.oy + y};
    }
    s.SetDrawWidth(1);
    s.SetDrawStyle(DrawStyle::DashDot);
    s.Line(ends[0].x, ends[0].y, ends[1].x, ends[1].y, v.colours.standard[5]);
    s.SetDrawWidth(v.lineWidth);
    s.SetDrawStyle(DrawStyle::Solid);
    // The 50 is not multiplied by the view scale, so the end marks keep their size on the picture
    // at every zoom.
    for (const Corner& e : ends) s.Circle(e.x, e.y, 50, v.colours.palette[11]);
}

void DrawRunEndOverlay(Surface& s, const FrameView& v, double w, double h, double centreX, double centreY) {
    s.SetDrawWidth(1);
    s.SetDrawStyle(DrawStyle::Dot);
    s.Line(w / 2, 0, w / 2, h, v.colours.palette[1]);
    s.Line(0, h / 2, w, h / 2, v.colours.palette[1]);
    // These lines lie away from the picture's middle by the view centre; with a centre of 0, 0
    // they fall on the two lines just drawn.
    s.Line(w / 2 - centreX, 0, w / 2 - centreX, h, v.colours.standard[12]);
    s.Line(0, h / 2 - centreY, w, h / 2 - centreY, v.colours.standard[12]);
    s.SetDrawWidth(v.lineWidth);
    s.SetDrawStyle(DrawStyle::Solid);
}

std::array<std::optional<Corner>, 2> DrawRestPositions(Surface& s, const FrameView& v) {
    std::array<std::optional<Corner>, 2> points;
    for (std::size_t n = 0; n < 2; ++n) {
        if (!v.scene.rest[n]) continue;
        double x = (*v.scene.rest[n])[0], y = (*v.scene.rest[n])[1], heading = (*v.scene.rest[n])[2];
        RotateToView(v.rotation, x, y, heading);
        // Stored before scale and offsets are applied, so the returned point does not depend on
        // the zoom.
        points[n] = Corner{x, y};
        // A copy, so that the outline colour of one rest position does not reach the other one or
        // the caller's view.
        AnimationColours colours = v.colours;
        colours.shape = v.colours.standard[n == 0 ? 6 : 3];
        const VehicleFrame f{
            int(n) + 1, UnitsPerFoot * v.scale * x + v.ox, UnitsPerFoot * v.scale * y + v.oy, heading, 0, 3};
        // Phase 3 asks for an outline only, hence no damage rows. The null reference keeps a rest
        // outline from becoming the scale reference of the bitmap scaling.
        DrawAnimatedVehicle(s, v.shapes[n], f, v.scale, colours, {}, v.delpso, nullptr);
    }
    return points;
}

namespace {

// One record's stretch of a wheel's traces (one, or four for a rear wheel with duals or
// tandems), the view heading being the record's.
void TraceWheel(Surface& s, const VehicleShape& shape, std::size_t wheel, double viewHeading, double scale, Corner from,
                Corner to, Rgb colour) {
    std::array<Corner, 4> d;
    const int n = TraceOffsets(shape, wheel, viewHeading, scale, d);
    for (std::size_t k = 0; k < std::size_t(n); ++k)
        s.Line(from.x + d[k].x, from.y + d[k].y, to.x + d[k].x, to.y + d[k].y, colour);
}

// Only the heading is kept; it depends on psi and the view angle alone. A psi of 30 in a view
// turned by 90 stays 30, in an unturned view it becomes -60.
double ViewHeadingOf(const AnimationRun& run, int n, std::size_t i, const ViewRotation& rotation) {
    const PvaRow& r = run.row(n, i);
    double x = r.x, y = r.y, heading = r.psi;
    RotateToView(rotation, x, y, heading);
    return heading;
}

}  // namespace

// With no last points the next record() draws no segment and only sets the points the one after it
// starts from.
void AnimationPainter::reset() {
    lastCg_ = {};
    lastWheels_ = {};
}

Corner AnimationPainter::cgOf(const AnimationRun& run, int n, std::size_t i, const FrameView& v) const {
    const PvaRow& r = run.row(n, i);
    double x = r.x, y = r.y, heading = r.psi;
    RotateToView(v.rotation, x, y, heading);
    const double k = UnitsPerFoot * v.scale;
    return {k * x + v.ox, k * y + v.oy};
}

std::optional<std::array<Corner, 4>> AnimationPainter::wheelsOf(const AnimationRun& run, int n, std::size_t i,
                                                                const FrameView& v) const {
    // Empty only when the vehicle has no wheel rows at all; past the last row the wheels stay
    // where that row left them.
    const SlamRow* w = run.wheels(n, i);
    if (!w) return std::nullopt;
    const double k = UnitsPerFoot * v.scale;
    std::array<Corner, 4> out{};
    for (std::size_t j = 0; j < 4; ++j) {
        double wx = w->wheels[j].x, wy = w->wheels[j].y, h = 0;
        RotateToView(v.rotation, wx, wy, h);
        out[j] = {k * wx + v.ox, k * wy + v.oy};
    }
    return out;
}

void AnimationPainter::traceRun(Surface& s, const AnimationRun& run, std::size_t upTo, const FrameView& v) {
    traceRange(s, run, 0, upTo, v);
}

void AnimationPainter::traceRange(Surface& s, const AnimationRun& run, std::size_t from, std::size_t upTo,
                                  const FrameView& v) {
    // Cleared before the early return, so an empty range also leaves no stale points for record()
    // to draw from.
    reset();
    upTo = std::min(upTo, run.records());
    if (upTo == 0) return;
    const int vehicles = run.twoVehicles ? 2 : 1;
    // Segment i runs from record i - 1 to record i.
    for (std::size_t b0 = std::max<std::size_t>(from, 1); b0 < upTo;) {
        // The block ends at the next multiple of 128, wherever it starts. From 0 with upTo 300 the
        // segments go in blocks 1 to 127, 128 to 255 and 256 to 299; a call from 128 gives the
        // last two unchanged, which keeps the overpainting order the same.
        const std::size_t b1 = std::min(upTo, (b0 / TraceBlock + 1) * TraceBlock);
        for (int n = 0; n < vehicles; ++n) {
            if (!v.cgTrace[std::size_t(n)]) continue;
            Corner last = cgOf(run, n, b0 - 1, v);
            for (std::size_t i = b0; i < b1; ++i) {
                const Corner p = cgOf(run, n, i, v);
                s.Line(last.x, last.y, p.x, p.y, v.colours.palette[n == 1 ? 9 : 10]);
                last = p;
            }
        }
        // The tyre traces wheel by wheel, rolling (dotted) then sliding (solid).
        for (int n = 0; n < vehicles; ++n) {
            const std::size_t vn = std::size_t(n);
            if (!v.tyreTrace[vn]) continue;
            std::vector<std::array<Corner, 4>> wheels;
            std::vector<std::array<bool, 4>> slides, texts;
            std::vector<double> headings;
            // Starts one record early, so entry 0 is the start point and entry i holds the end,
            // state and heading of segment i. A vehicle has wheel points for all records or for
            // none, so the entries have no gaps.
            for (std::size_t i = b0 - 1; i < b1; ++i)
                if (auto w = wheelsOf(run, n, i, v)) {
                    wheels.push_back(*w);
                    headings.push_back(ViewHeadingOf(run, n, i, v.rotation));
                    const SlamRow& row = *run.wheels(n, i);
                    slides.push_back(
                        {row.wheels[0].sliding, row.wheels[1].sliding, row.wheels[2].sliding, row.wheels[3].sliding});
                    texts.push_back(TextColouredWheels(row));
                }
            // Rolling in the rolling colour, rolling after a sliding wheel of the line in
            // the text colour, sliding (always the text colour).
            for (const auto& [sliding, text] :
                 {std::pair{false, false}, std::pair{false, true}, std::pair{true, true}}) {
                // The passes overpaint each other: where traces cross within a block, the text
                // colour ends up over the rolling colour and solid marks over dotted ones.
                s.SetDrawStyle(sliding ? DrawStyle::Solid : DrawStyle::Dot);
                const Rgb colour = text ? v.colours.palette[1] : v.colours.standard[11];
                for (std::size_t j = 0; j < 4; ++j)
                    for (std::size_t i = 1; i < wheels.size(); ++i)
                        if (slides[i][j] == sliding && texts[i][j] == text)
                            TraceWheel(s, v.shapes[vn], j, headings[i], v.scale, wheels[i - 1][j], wheels[i][j],
                                       colour);
            }
            // The CG lines of the next block set no style of their own and would otherwise come
            // out dotted.
            s.SetDrawStyle(DrawStyle::Solid);
        }
        b0 = b1;
    }
    // Done whether or not the traces are switched on, and also when the loop had no segment to
    // draw, so that record() continues from record upTo - 1.
    for (int n = 0; n < vehicles; ++n) {
        lastCg_[std::size_t(n)] = cgOf(run, n, upTo - 1, v);
        lastWheels_[std::size_t(n)] = wheelsOf(run, n, upTo - 1, v);
    }
}

// Does not check that `i` follows the record drawn last: the segment simply runs from the
// remembered points, so records must come in order, or after a retrace up to `i`.
void AnimationPainter::record(Surface& s, const AnimationRun& run, std::size_t i, bool frame, const FrameView& v,
                              ScaleReference* reference) {
    const int vehicles = run.twoVehicles ? 2 : 1;
    std::array<PvaRow, 2> rows{};
    std::array<double, 2> headings{}, angles{};
    // Any later phase is drawn as 1, so a record passes only 0 or 1 to the vehicle drawing.
    const int phase = run.phase(i) >= 1 ? 1 : 0;
    for (int n = 0; n < vehicles; ++n) {
        const std::size_t vn = std::size_t(n);
        rows[vn] = run.row(n, i);
        double x = rows[vn].x, y = rows[vn].y, heading = rows[vn].psi;
        RotateToView(v.rotation, x, y, heading);
        headings[vn] = heading;
        const Corner p = cgOf(run, n, i, v);
        if (v.cgTrace[vn] && lastCg_[vn])
            s.Line(lastCg_[vn]->x, lastCg_[vn]->y, p.x, p.y, v.colours.palette[n == 1 ? 9 : 10]);
        // Updated even with the trace off; a trace switched on midway then starts at the previous
        // record and not at an old point.
        lastCg_[vn] = p;
        if (const auto now = wheelsOf(run, n, i, v)) {
            // Without wheel rows the angle stays 0.
            angles[vn] = run.wheels(n, i)->velocityAngle;
            if (v.tyreTrace[vn] && lastWheels_[vn]) {
                const SlamRow& w = *run.wheels(n, i);
                const std::array<bool, 4> text = TextColouredWheels(w);
                for (std::size_t j = 0; j < 4; ++j) {
                    // Rolling wheels leave dotted traces, sliding ones solid marks; from the
                    // line's first sliding wheel on, the traces take the text colour.
                    s.SetDrawStyle(w.wheels[j].sliding ? DrawStyle::Solid : DrawStyle::Dot);
                    TraceWheel(s, v.shapes[vn], j, heading, v.scale, (*lastWheels_[vn])[j], (*now)[j],
                               text[j] ? v.colours.palette[1] : v.colours.standard[11]);
                }
                s.SetDrawStyle(DrawStyle::Solid);
            }
            lastWheels_[vn] = now;
        }
        // The remembered points are already up to date here, so records that are not frames still
        // carry the traces forward.
        if (!frame) continue;
        s.SetDrawWidth(v.lineWidth);
        const VehicleFrame f{n + 1, p.x, p.y, heading, rows[vn].t, phase};
        DrawAnimatedVehicle(s, v.shapes[vn], f, v.scale, v.colours, run.damage[vn], v.delpso, reference);
        DrawMotionVectors(s, f, rows[vn], angles[vn], v.scale, {v.acceleration[vn], v.velocity[vn]}, v.colours,
                          v.lineWidth);
        // The second vehicle's traces follow without setting a width, so the width is put back
        // after the body and vectors.
        s.SetDrawWidth(v.lineWidth);
    }
}

namespace {

// FNV-1a over the bits of numbers and flags.
struct KeyHash {
    std::uint64_t h = 1469598103934665603ULL;
    void add(std::uint64_t v) {
        for (int k = 0; k < 8; ++k, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ULL;
    }
    // Works on the bit pattern, so 0.0 and -0.0 give different keys although they compare equal.
    void add(double d) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        add(bits);
    }
    // Without this overload a bool would convert equally well to the integer and to the double
    // version and the call would be ambiguous; other integers are cast at the call for the same
    // reason.
    void add(bool b) { add(std::uint64_t(b)); }
    // Packs the channels into one number: 1, 2, 3 gives 66051.
    void add(Rgb c) { add(std::uint64_t(c.r) << 16 | std::uint64_t(c.g) << 8 | c.b); }
};

}  // namespace

// The run enters by its address and record count, not by its rows. The vector choices are left out
// because only the frames of record() use them. Whatever else a retrace comes to depend on has to
// be added here.
std::uint64_t TraceKey(const AnimationRun& run, const FrameView& v) {
    KeyHash k;
    k.add(std::uint64_t(reinterpret_cast<std::uintptr_t>(&run)));
    k.add(std::uint64_t(run.records()));
    for (double d : {v.ox, v.oy, v.scale, v.rotation.theta, v.delpso}) k.add(d);
    for (const VehicleShape& sh : v.shapes) {
        for (double d : {sh.dual, sh.tandem}) k.add(d);
        k.add(sh.dualTires), k.add(sh.tandemAxles);
    }
    for (const Rgb& c : v.colours.palette) k.add(c);
    for (const Rgb& c : v.colours.standard) k.add(c);
    k.add(std::uint64_t(v.lineWidth));
    for (std::size_t n = 0; n < 2; ++n) k.add(v.cgTrace[n]), k.add(v.tyreTrace[n]);
    k.add(v.scene.boundary);
    for (const Corner& e : v.scene.boundaryEnds) k.add(e.x), k.add(e.y);
    for (const auto& r : v.scene.rest) {
        // The flag keeps the two vehicles apart: without it, a rest position for vehicle 1 only
        // and the same numbers for vehicle 2 only would hash alike.
        k.add(r.has_value());
        if (r)
            for (double d : *r) k.add(d);
    }
    return k.h;
}

std::array<QString, 11> RecordReadouts(const AnimationRun& run, std::size_t i, const ViewRotation& rotation,
                                       const Settings& settings) {
    std::array<PvaRow, 2> rows{};
    std::array<double, 2> headings{}, angles{};
    for (int n = 0; n < 2; ++n) {
        // The read-outs take two vehicles, so a run with one fills both places from it.
        const int from = run.twoVehicles ? n : 0;
        const std::size_t vn = std::size_t(n);
        rows[vn] = run.row(from, i);
        double x = rows[vn].x, y = rows[vn].y, heading = rows[vn].psi;
        RotateToView(rotation, x, y, heading);
        headings[vn] = heading;
        if (const SlamRow* w = run.wheels(from, i)) angles[vn] = w->velocityAngle;
    }
    return AnimationReadouts(rows, headings, angles, settings);
}

}  // namespace molvane::smac
