#include "smac/results/animation_frame.h"

#include <algorithm>
#include <vector>

#include "core/surface.h"

namespace molvane::smac {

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
    reset();
    upTo = std::min(upTo, run.records());
    if (upTo == 0) return;
    const int vehicles = run.twoVehicles ? 2 : 1;
    for (int n = 0; n < vehicles; ++n) {
        const std::size_t vn = std::size_t(n);
        Corner last = cgOf(run, n, 0, v);
        for (std::size_t i = 1; i < upTo; ++i) {
            const Corner p = cgOf(run, n, i, v);
            if (v.cgTrace[vn]) s.Line(last.x, last.y, p.x, p.y, v.colours.palette[n == 1 ? 9 : 10]);
            last = p;
        }
        lastCg_[vn] = last;
    }
    // The tyre traces wheel by wheel, all in one colour.
    for (int n = 0; n < vehicles; ++n) {
        const std::size_t vn = std::size_t(n);
        std::vector<std::array<Corner, 4>> wheels;
        wheels.reserve(upTo);
        for (std::size_t i = 0; i < upTo; ++i)
            if (auto w = wheelsOf(run, n, i, v)) wheels.push_back(*w);
        if (wheels.empty()) continue;
        if (v.tyreTrace[vn])
            for (std::size_t j = 0; j < 4; ++j)
                for (std::size_t i = 1; i < wheels.size(); ++i)
                    s.Line(wheels[i - 1][j].x, wheels[i - 1][j].y, wheels[i][j].x, wheels[i][j].y,
                           v.colours.standard[10]);
        lastWheels_[vn] = wheels.back();
    }
}

void AnimationPainter::record(Surface& s, const AnimationRun& run, std::size_t i, bool frame, const FrameView& v,
                              ScaleReference* reference) {
    const int vehicles = run.twoVehicles ? 2 : 1;
    std::array<PvaRow, 2> rows{};
    std::array<double, 2> headings{}, angles{};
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
        lastCg_[vn] = p;
        if (const auto now = wheelsOf(run, n, i, v)) {
            angles[vn] = run.wheels(n, i)->velocityAngle;
            if (v.tyreTrace[vn] && lastWheels_[vn])
                for (std::size_t j = 0; j < 4; ++j)
                    s.Line((*lastWheels_[vn])[j].x, (*lastWheels_[vn])[j].y, (*now)[j].x, (*now)[j].y,
                           v.colours.standard[10]);
            lastWheels_[vn] = now;
        }
        if (!frame) continue;
        s.SetDrawWidth(v.lineWidth);
        const VehicleFrame f{n + 1, p.x, p.y, heading, rows[vn].t, phase};
        DrawAnimatedVehicle(s, v.shapes[vn], f, v.scale, v.colours, run.damage[vn], v.delpso, reference);
        DrawMotionVectors(s, f, rows[vn], angles[vn], v.scale, {v.acceleration[vn], v.velocity[vn]}, v.colours,
                          v.lineWidth);
        s.SetDrawWidth(v.lineWidth);
    }
}

std::array<QString, 11> RecordReadouts(const AnimationRun& run, std::size_t i, const ViewRotation& rotation,
                                       const Settings& settings) {
    std::array<PvaRow, 2> rows{};
    std::array<double, 2> headings{}, angles{};
    for (int n = 0; n < 2; ++n) {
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
