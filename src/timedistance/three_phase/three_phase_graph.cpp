/*
 * Plots a three-phase motion as two curves of speed, against time in the upper half of the picture
 * and against distance in the lower. GraphCaseOf copies what the plots need from the solver's
 * result; DrawThreePhaseGraph then draws panel by panel and adds the frames last. Scales and
 * baselines return in the layout, whose drawn flag is set only when the picture was completed.
 */
#include "timedistance/three_phase/three_phase_graph.h"

#include <cmath>

#include "core/surface.h"

namespace molvane::atd {

ThreePhaseGraphCase GraphCaseOf(const ThreePhaseInputs& in, const ThreePhaseSolution& r, double g) {
    ThreePhaseGraphCase c;
    c.g = g;
    // Without results to show, the totals stay 0, which the drawing takes as "frames only".
    if (r.status != SolveStatus::Solved && !r.resultsShown) return c;
    c.PhaseSpeeds = r.PhaseSpeeds;
    c.PhaseDistances = r.PhaseDistances;
    c.PhaseTimes = r.PhaseTimes;
    c.PhaseFactors = {0, in.fa, in.fT, in.fD};
    c.TimeTotal = r.TimeTotal;
    c.GraphDistance = in.DT;
    c.GraphPeakSpeed = r.PhaseSpeeds[2];
    return c;
}

ThreePhaseGraphLayout DrawThreePhaseGraph(Surface& pic, const ThreePhaseGraphCase& c, const Settings& s,
                                          const GraphColours& palette) {
    ThreePhaseGraphLayout out;
    pic.Cls();
    const double W = pic.Width(), H = pic.Height();
    if (!(W > 0) || !(H > 0)) return out;
    const double hr = pic.ScaleHeight() / 480, wr = pic.ScaleWidth() / 640;
    const int GraphLayout = 1;
    Rgb lineColor{};
    for (int p = 0; p < 2; ++p) {
        const bool upper = p == 0;
        const double y0 = double(WholeTwips(upper ? H / 2 : H).value_or(0));
        std::array<double, 4> boundary{};
        double run = 0;
        for (int k = 1; k <= 3; ++k) {
            run += upper ? c.PhaseTimes[size_t(k)] : c.PhaseDistances[size_t(k)];
            boundary[size_t(k)] = run;
        }
        // A panel of a motion that did not happen is not drawn.
        if ((upper ? c.GraphDistance : c.TimeTotal) == 0) continue;
        // The total spans half the width less 50, and each x is doubled when drawn, so curves end
        // at W - 100, the frames' right edge.
        const double sx = (W / 2 - 50) / (upper ? c.TimeTotal : c.GraphDistance);
        // Puts the peak speed at a fixed height: in the upper panel H / 2 - 50 - (H - 585) / 2 =
        // 242.5, whatever H is.
        const double sy = std::abs((H - 585 - 60 * p) / 2 / c.GraphPeakSpeed);
        // A distance of 150 with a total time of 0 gives an infinite scale here; clearing also
        // removes an upper panel already drawn.
        if (!std::isfinite(sx) || sx == 0 || !std::isfinite(sy) || sy == 0) {
            pic.Cls();
            return out;
        }
        out.xScale[size_t(p)] = sx;
        out.yScale[size_t(p)] = sy;
        out.baseline[size_t(p)] = y0;
        DrawTimeDistanceGrid(pic, p + 4 - 2 * GraphLayout + 1, sx, sy, hr, wr, GraphLayout, s, palette, lineColor);

        // Direction and signed factor of the phase that ends at boundary k.
        const auto direction = [&](int k) {
            // 1 when the phase slows or holds its speed, -1 when it speeds up.
            return c.PhaseSpeeds[size_t(k)] < c.PhaseSpeeds[size_t(k + 1)] ? -1.0 : 1.0;
        };
        const auto signedFactor = [&](int k) {
            return c.PhaseSpeeds[size_t(k)] == c.PhaseSpeeds[size_t(k + 1)] ? 0.0
                                                                            : direction(k) * c.PhaseFactors[size_t(k)];
        };
        for (int k = 0; k <= 3; ++k) {
            const double v = std::abs(c.PhaseSpeeds[size_t(k + 1)]);
            const double xb = boundary[size_t(k)] * sx * 2;
            const double yr = y0 - std::floor(2.5 * (p + 1) + 2.5) * hr - v * sy;
            pic.Line(W - 400, yr, W - 300, yr, palette[8]);
            const double axis = y0 + (200 - 100 * GraphLayout);
            pic.Line(xb, axis - 450, xb, axis - 350, palette[8]);
            pic.Line(xb, y0 - 50 - v * sy - 60, xb, y0 - 50 - v * sy + 60, palette[8]);
        }
        for (int k = 1; k <= 3; ++k) {
            const double extent = upper ? c.PhaseTimes[size_t(k)] : c.PhaseDistances[size_t(k)];
            // The extra 0.15 gives even a phase of no length one point.
            const double w = sx * extent + 0.15;
            const double xe = boundary[size_t(k)] * sx;
            const double d = direction(k), a = signedFactor(k), end = c.PhaseSpeeds[size_t(k + 1)];
            // One point per twip; a phase can never be wider than the picture's scale allows.
            if (!std::isfinite(w) || w > 4 * W) continue;
            bool first = true;
            for (double u = w; u >= 0; u -= 1) {
                const double q = u / sx * a * c.g;
                // Speed is worked back from the phase's end. By distance, 42.98 ft/s reached over
                // 73.56 ft at .2 g: 42.98² - 2 * .2 * 32.2 * 73.56 is about 900, so 30 ft/s at the
                // start.
                const double dy = upper ? std::abs((std::abs(q) * d + end) * sy)
                                        : std::sqrt(std::abs(2 * q * d + d * end * end)) * sy;
                const double x = 2 * (xe - u), y = y0 - 50 - dy;
                if (!std::isfinite(x) || !std::isfinite(y)) break;
                if (first) {
                    // Sets the point from which LineTo continues, so no line joins this phase to
                    // the previous one.
                    pic.Line(x, y, x, y);
                    first = false;
                }
                pic.LineTo(x, y, palette[10]);
                ++out.segments;
            }
        }
    }
    pic.Box(1, 1, W - 100, H / 2 - 45, palette[1]);
    pic.Box(1, H / 2 + 45, W - 100, H - 75, palette[1]);
    out.drawn = true;
    return out;
}

}  // namespace molvane::atd
