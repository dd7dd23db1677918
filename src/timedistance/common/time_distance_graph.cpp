/*
 * Draws speed against time and against distance for three kinds of graph (a single speed change, a
 * chain of phases, two units side by side) and turns a pointer position over them back into time,
 * distance and speed texts. A drawing function picks the scales, traces the curves and returns a
 * layout; the matching reading function needs that layout, taken from the latest drawing at the
 * same picture size. Curves are worked out backwards from the final speed, as Vf plus the change
 * over the time or distance still to go. Horizontal scales cover half the picture's width and the
 * result is doubled on drawing, so a position is 2 x value x scale. Heights are subtracted from a
 * band's base, because y grows downwards.
 */
#include "timedistance/common/time_distance_graph.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/surface.h"
#include "core/units.h"

namespace molvane {

// Draws speed over time in the upper half and speed over distance in the lower half. The factor
// carries the direction: positive when slowing, negative when speeding up, so one formula serves
// both. The returned levels SpeedTop and SpeedEnd are what ReadSpeedCurves scales the pointer's
// height against.
SpeedCurveLayout DrawSpeedCurves(Surface& pic, const SpeedCurveCase& c, const Settings& settings,
                                 const GraphColours& palette) {
    SpeedCurveLayout out;
    const double W = pic.Width(), H = pic.Height();
    out.scaleX = pic.ScaleWidth() / 640;
    out.scaleY = pic.ScaleHeight() / 480;
    const double X = out.scaleX, Y = out.scaleY;
    out.PanelBase = {H / 2, H};
    pic.Box(W, H, 0, 0, palette[1]);
    pic.Box(W, H / 2, 0, 0, palette[1]);

    Rgb lineColor{};
    for (int half = 0; half < 2; ++half) {
        const double b = double(WholeTwips(half == 0 ? H / 2 : H).value_or(0));
        const double e = half == 0 ? c.time : c.distance;
        double m = c.Vi;
        m = std::max({m, std::abs(c.Vf), std::abs(c.Vi)});
        const double hs = (W / 2 - 2 * X) / e;
        // Leaves the highest speed 33 Y below the top of its half: (480 Y - 66 Y) / 2 = 207 Y of
        // the 240 Y available. With all speeds 0 this is not finite, which the checks below catch.
        const double vs = std::abs((H - 2 * Y - 64 * Y) / 2 / m);
        DrawTimeDistanceGrid(pic, half + 1, hs, vs, Y, X, 1, settings, palette, lineColor);
        if (std::isfinite(vs)) {
            const double yf = b - std::abs(c.Vf) * vs;
            const double unit = c.accelerating ? X : Y;
            pic.Line(W - 30 * unit, yf, W - 20 * unit, yf, palette[8]);
        }
        // The base stands in as the top level until the first sample replaces it, so a half
        // without a curve still has a value here.
        out.SpeedTop[half] = b;
        // Curve: about one segment per twip of width; nothing when the extent is 0.
        const double full = hs * e;
        // Written as !(full > 0) so that NaN is refused too: an extent of 0 makes hs infinite, and
        // infinity times 0 is NaN, which full <= 0 would let through.
        if (!(full > 0) || !std::isfinite(full) || !std::isfinite(vs)) continue;
        const double step = full / W;
        const double a = c.g * c.factor;
        const int n = int(std::ceil(full / step));
        // The step is full / W, so n is about W; the fixed limit only bounds the work on an
        // extremely wide picture.
        for (int k = 0; k <= n && k <= 200000; ++k) {
            // u is what remains to the end, in half-width units. Clamping at 0 makes a last step
            // that overshoots land exactly on the final speed.
            const double u = std::max(0.0, full - k * step);
            const double q = u / hs * a;
            // Time half: v = Vf + a x t. Distance half: v = sqrt(Vf^2 + 2 x a x d). With Vf =
            // 14.92, a = 22.54 and 2 s to go, the first gives 14.92 + 45.08 = 60, the initial
            // speed at the left edge.
            const double height =
                half == 1 ? std::sqrt(std::abs(2 * q + c.Vf * c.Vf)) * vs : std::abs((std::abs(c.Vf) + q) * vs);
            // LineTo continues from the current point, so the first sample has to place that
            // point; otherwise the curve would be joined to whatever was drawn before it.
            if (k == 0) {
                out.SpeedTop[half] = b - height;
                pic.SetCurrentX(0);
                pic.SetCurrentY(b - height);
            }
            pic.LineTo(2 * (full - u), b - height, palette[10]);
            // Overwritten at each sample, so the level of the final speed is what remains after
            // the loop.
            out.SpeedEnd[half] = b - height;
            ++out.segments;
            if (u == 0) break;
        }
    }
    return out;
}

// Works from the case as well as the layout: times and distances come from the case's totals,
// speeds from the levels DrawSpeedCurves recorded. A quantity that cannot be worked out keeps its
// text unset.
CursorReadout ReadSpeedCurves(double X, double Y, double W, double H, const SpeedCurveCase& c,
                              const SpeedCurveLayout& layout, double lateral, const LabelSizes& z, const Settings& s) {
    CursorReadout r;
    r.x = X;
    r.y = Y;
    const double T = c.time, D = c.distance, Vi = c.Vi, Vf = c.Vf, gf = c.g * c.factor;
    // Distance is counted back from the right edge: X = 0 reads the whole distance and X = W reads
    // 0. Three quarters of the way across, 74.92 ft reads 18.73 ft.
    const double d = D * (1 - X / W);
    r.distance = FmtLengthFt(d, s).text;
    const bool upper = Y < H / 2;
    const double bottom = upper ? H / 2 : H;
    const double top = upper ? 500 : H / 2 + 500;
    const double speedTop = layout.SpeedTop[upper ? 0 : 1];
    if (upper) {
        double t = T * (1 - X / W);
        r.time = FmtSeconds(t, s).text;
        r.timeSet = true;
    } else if (Y < H && c.accelerating) {
        const double a = -gf;  // the acceleration, fa x g
        // Solves d = Vi x t + a x t^2 / 2 for t, with d as the distance run from Vi. From rest at
        // 16.1 ft/s^2, d = 32.2 ft gives q = 1036.84, a speed of 32.2 and t = 2 s.
        const double q = Vi * Vi + 2 * a * d;
        if (q >= 0 && a != 0) {
            double t = (std::sqrt(q) - Vi) / a;
            r.time = FmtSeconds(t, s).text;
            r.timeSet = true;
        }
    } else if (Y < H) {
        // Time still to go over the remaining distance d, by way of the speed there. With Vf =
        // 14.92, gf = 22.54 and d = 37.46 ft, the speed is 43.72 and t = 28.80 / 22.54 = 1.278 s.
        // A negative q has no root and a zero gf would divide by zero, so both leave the time
        // unset.
        const double q = Vf * Vf + 2 * gf * d;
        if (q >= 0 && gf != 0) {
            double t = (std::sqrt(q) - Vf) / gf;
            r.time = FmtSeconds(t, s).text;
            r.timeSet = true;
        }
    }
    // The scale is taken from the faster end, whose level is furthest from the base: the curve's
    // end at Vf when accelerating, its start at Vi otherwise.
    if (c.accelerating) {
        const double endScale = bottom - layout.SpeedEnd[upper ? 0 : 1];
        if (endScale != 0) r.speed = FmtSpeedPrimary(std::abs(Y - bottom) / endScale * Vf, s).text;
    } else {
        const double valueScale = bottom - speedTop;
        if (valueScale != 0) r.speed = FmtSpeedPrimary(std::abs(Y - bottom) / valueScale * Vi, s).text;
    }

    const bool inX = X > 0 && X < W;
    r.verticalUpper = inX;
    r.verticalLower = inX && lateral > 0;
    const bool inY = Y > speedTop && Y < bottom;
    r.horizontal = inY;
    r.horizontalLower = inY && lateral > 0;
    r.inside = X >= 0 && X <= W && Y >= top && Y <= bottom;
    // Being inside overrides the flags set above: the vertical line shows even exactly on the left
    // or right edge, and a lateral distance turns on all four lines. Without one, the horizontal
    // line keeps its own test and stays off above the curve's top level.
    if (r.inside) {
        r.verticalUpper = true;
        if (lateral > 0) r.verticalLower = r.horizontal = r.horizontalLower = true;
    } else {
        r.verticalUpper = r.verticalLower = r.horizontal = r.horizontalLower = false;
    }

    // Labels go below the pointer unless they would cross the band's base, then above it. With
    // height 300, base 3600 and Y = 2400, 3650 exceeds 3600, so time goes to 1600 and distance to
    // 2000. Speed shares the row nearer the pointer in either case.
    if (Y + 950 + z.height > bottom) {
        r.timeTop = Y - (z.height + 500);
        r.distanceTop = Y - (z.height + 100);
        r.speedTop = r.distanceTop;
    } else {
        r.timeTop = z.height + Y + 100;
        r.distanceTop = z.height + Y + 500;
        r.speedTop = r.timeTop;
    }
    const float xs = float(X);
    r.timeLeft = xs + 500 + z.width > W ? X - (z.width + 300) : X + 250;
    // The speed label stays at the left border until the pointer comes close enough to cover it,
    // then moves to the right border.
    r.speedLeft = xs > z.speedWidth + 500 ? 300 : W - 500 - z.speedWidth;
    return r;
}

}  // namespace molvane

// ---- A chain of phases -------------------------------------------------------------------

namespace molvane {

namespace {

struct ChainSums {
    double time = 0, distance = 0, maxSpeed = 0;
};

// Totals of the chain, all 0 when it has no phases. maxSpeed starts at 0 and takes speeds with
// their sign, so negative speeds never raise it.
ChainSums SumChain(const PhaseChainCase& c) {
    ChainSums s;
    for (const ChainPhase& p : c.phases) {
        s.maxSpeed = std::max({s.maxSpeed, p.Vf, p.Vi});
        s.time += p.time;
        s.distance += p.distance;
    }
    return s;
}

// A 16-bit position as the axis ticks take it (clamped where it would not fit).
double Int16Twips(double v) {
    // A value that WholeTwips cannot give becomes 0 rather than a limit, while 40000 becomes
    // 32767.
    const std::int64_t w = WholeTwips(v).value_or(0);
    return double(std::clamp<std::int64_t>(w, -32768, 32767));
}

}  // namespace

// The average is total distance over total time, not the mean of the phases' averages: 40 ft at 60
// ft/s followed by a .5 stop gives 151.8 ft / 4.393 s = 34.55 ft/s. A chain without phases leaves
// all three speed texts empty.
PhaseChainCaptions ChainCaptions(const QString& title, const PhaseChainCase& c, const Settings& settings) {
    PhaseChainCaptions out;
    const ChainSums sums = SumChain(c);
    QString first, last;
    if (!c.phases.empty()) {
        first = FmtSpeedPrimary(c.phases.front().Vi, settings).text;
        last = FmtSpeedPrimary(c.phases.back().Vf, settings).text;
    }
    // With no time there is no average: the speed formatted last stands in for it.
    const QString average = sums.time != 0 ? FmtSpeedPrimary(sums.distance / sums.time, settings).text
                                           : (c.firstSpeedFormattedLast ? first : last);
    double time = sums.time;
    const QString timeText = FmtSeconds(time, settings).text;
    const QString distanceText = FmtLengthFt(sums.distance, settings).text;
    // Both bands show the same title and speeds; only the last row differs, with time above and
    // distance below.
    for (auto* row : {&out.upper, &out.lower}) {
        (*row)[0] = title;
        (*row)[1] = QStringLiteral("S1:  ") + first;
        (*row)[2] = QStringLiteral("S2:  ") + last;
        (*row)[3] = QStringLiteral("S(avg):  ") + average;
    }
    out.upper[4] = QStringLiteral("Time:  ") + timeText;
    out.lower[4] = QStringLiteral("Dist:  ") + distanceText;
    return out;
}

// Draws the chain over time in the upper band and over distance in the lower. Presentation 2 or
// more takes the full layout; anything lower takes the small one, which adds outlines, raises the
// bases by 60 and shifts the marks by 100.
PhaseChainLayout DrawPhaseChain(Surface& pic, const PhaseChainCase& c, const Settings& settings,
                                const GraphColours& palette) {
    PhaseChainLayout out;
    const double W = pic.Width(), H = pic.Height();
    const int state = c.presentation >= 2 ? 2 : 1;
    const int pictureIndex = state == 2 ? 1 : 0;
    const double gridWidth = pic.ScaleWidth() / 640 * 0.85;
    const double gridHeight = pic.ScaleHeight() / 480 * 0.997;
    // Two boxes, one for each band, and the strip between them. The small layout draws them again
    // at the end, so they lie over whatever the bands put in the same place.
    const auto outlines = [&] {
        pic.Box(W - 75, H / 2 - 45, 1, 1, palette[1]);
        pic.Box(W - 75, H - 60, 1, H / 2 + 30, palette[1]);
        pic.Box(W - 75, H / 2 - 30, 1, H / 2 + 15, palette[0], true);
    };
    if (state == 1) outlines();

    const ChainSums sums = SumChain(c);
    const size_t n = c.phases.size();
    std::vector<double> endPosition(n, 0.0);
    // A band that cannot set a scale keeps the one before it (0 for the upper band).
    double xScale = 0, yScale = 0;
    Rgb lineColor{};
    const double shift = 100.0 * (2 - state);
    for (int k = 0; k < 2; ++k) {
        const double bottom = double(WholeTwips((k == 0 ? H / 2 : H) - std::abs(state - 2) * 60.0).value_or(0));
        // Ends up as the larger magnitude of the reference speed and the chain's top speed, so
        // both bands get the same value and no positive phase speed exceeds the scale.
        double speedMax = c.referenceSpeed;
        if (std::abs(sums.maxSpeed) > speedMax) speedMax = std::abs(sums.maxSpeed);
        if (std::abs(c.referenceSpeed) > speedMax) speedMax = std::abs(c.referenceSpeed);
        const double total = k == 0 ? sums.time : sums.distance;
        // End positions are running sums in the band's own quantity, so they are rebuilt for the
        // second band: 0.667 and 4.393 s become 40 and 151.8 ft in the example of a 40 ft run and
        // a .5 stop.
        if (total != 0) {
            double run = 0;
            for (size_t i = 0; i < n; ++i) {
                run += k == 0 ? c.phases[i].time : c.phases[i].distance;
                endPosition[i] = run;
            }
            // Puts the end of the chain at 2 x (W / 2 - 60) = W - 120.
            const double xs = (W / 2 - 60) / total;
            if (std::isfinite(xs)) xScale = xs;
        }
        if (speedMax != 0) {
            // Share of the band's height that the top speed reaches. With H = 7515, a top speed of
            // 60 and a window no higher than 9750, 3757.5 x .845 puts 60 at 3175 twips above the
            // base.
            const double factor =
                state == 1 ? (k == 0 ? 0.895 : 0.88) : (c.windowHeight > 9750 ? 0.875 - 0.001 * k : 0.845 - 0.001 * k);
            const double ys = std::abs(H / 2 / speedMax) * factor;
            if (std::isfinite(ys)) yScale = ys;
        }
        out.bottom[size_t(k)] = bottom;
        out.xScale[size_t(k)] = xScale;
        out.yScale[size_t(k)] = yScale;
        out.total[size_t(k)] = total;

        // The full layout asks for grids 1 and 2, the small one for grids 3 and 4.
        DrawTimeDistanceGrid(pic, k + 1 + 2 * (2 - state), xScale, yScale, gridHeight, gridWidth, pictureIndex,
                             settings, palette, lineColor);

        const double step = total * xScale / W;
        for (size_t i = 0; i < n; ++i) {
            const ChainPhase& p = c.phases[i];
            // s is -1 for a phase that speeds up and 1 otherwise, and p.factor is expected to be
            // positive. Equal speeds force a to 0, which keeps the curve level whatever factor the
            // phase carries.
            const double s = p.Vi < p.Vf ? -1 : 1;
            const double a = p.Vf == p.Vi ? 0 : s * p.factor;
            const double xd = 2 * endPosition[i] * xScale;
            const double ye = bottom - std::abs(p.Vf) * yScale;
            // Three marks at the phase's end: a tick across the curve, the end speed at the right
            // side, and a tick above the base line.
            pic.Line(xd, ye + 60, xd, ye - 60, palette[8]);
            pic.Line(W - 375 + shift, ye, W - 300 + shift, ye, palette[8]);
            pic.Line(xd, Int16Twips(bottom - 225 + shift), xd, Int16Twips(bottom - 300 + shift), palette[8]);

            // The curve runs back from the phase's end, about one segment per twip.
            if (!(step > 0) || !std::isfinite(step) || !(xScale != 0)) continue;
            // The extra 0.15 begins the phase 0.3 twip before its start once doubled, overlapping
            // the end of the previous one. The ratio test on the next steps keeps a phase far
            // longer than the chain's total from running past a million samples.
            const double w = xScale * (k == 0 ? p.time : p.distance) + 0.15;
            const double xe = endPosition[i] * xScale;
            if (!std::isfinite(w) || w / step > 1e6) continue;
            bool firstSample = true;
            for (double u = w; u >= 0; u -= step) {
                // u / xScale is the time or distance left in the phase. Going from 20 to 30 with
                // factor x g = 10 takes 25 ft: at the start q = -250, so the distance form gives
                // sqrt(|500 - 900|) = 20, the starting speed.
                const double q = u / xScale * a * c.g;
                const double h = k == 0 ? std::abs((s * std::abs(q) + std::abs(p.Vf)) * yScale)
                                        : std::sqrt(std::abs(2 * q * s + s * p.Vf * p.Vf)) * yScale;
                const double px = 2 * (xe - u), py = bottom - h;
                if (!std::isfinite(px) || !std::isfinite(py)) break;
                if (firstSample) {
                    // A zero-length line moves the current point here, so the curve does not start
                    // from the axis tick drawn just before.
                    pic.Line(px, py, px, py);
                    firstSample = false;
                }
                pic.LineTo(px, py, palette[p.afterGap ? 9 : 10]);
                ++out.segments;
            }
        }
    }
    if (state == 1) outlines();
    return out;
}

// Unlike ReadSpeedCurves, reads forwards from the start of the chain and needs only the layout.
// The upper band gives a time and no distance, the lower a distance and no time. A scale of 0
// leaves the matching text unset instead of dividing by it.
CursorReadout ReadPhaseChain(double X, double Y, double W, const PhaseChainLayout& layout, const LabelSizes& z,
                             const Settings& s) {
    CursorReadout r;
    r.x = X;
    r.y = Y;
    const bool upper = Y <= layout.bottom[0];
    const size_t k = upper ? 0 : 1;
    const double bottom = layout.bottom[k];
    const double top = upper ? 0 : layout.bottom[0];
    if (layout.xScale[k] > 0) {
        // Undoes the doubling of the drawing. For a 2.6619 s stop on a picture 11715 wide, X =
        // 5797.5 is half of W - 120 and reads 1.331 s.
        const double at = X / (2 * layout.xScale[k]);
        if (upper) {
            double t = at;
            r.time = FmtSeconds(t, s).text;
            r.timeSet = true;
        } else {
            r.distance = FmtLengthFt(at, s).text;
        }
    }
    if (layout.yScale[k] > 0) r.speed = FmtSpeedPrimary((bottom - Y) / layout.yScale[k], s).text;
    r.inside = X >= 0 && X <= W && Y >= top && Y <= bottom;
    r.verticalUpper = r.inside && upper;
    r.verticalLower = r.inside && !upper;
    r.horizontal = r.inside;
    // Only one of time and distance is shown in a band, so all labels can share one row.
    r.timeTop = Y + 950 + z.height > bottom ? Y - (z.height + 500) : Y + z.height + 100;
    r.distanceTop = r.timeTop;
    r.speedTop = r.timeTop;
    r.timeLeft = X + 500 + z.width > W ? X - (z.width + 300) : X + 250;
    r.speedLeft = X > z.speedWidth + 500 ? 300 : W - 500 - z.speedWidth;
    return r;
}

// ---- Two units side by side ---------------------------------------------------------------

namespace {
// The label rows' texts of one unit's band.
std::array<QString, 5> UnitBandCaptions(const UnitBand& u, bool timeAxis, const Settings& s) {
    QString phase = QStringLiteral("Constant Speed");
    if (u.Vi > u.Vf) phase = QStringLiteral("Deceleration");
    if (u.Vi < u.Vf) phase = QStringLiteral("Acceleration");
    double t = u.time;
    // A unit that takes no time has no average, so the caption ends after its prefix.
    const QString average = u.time != 0 ? FmtSpeedPrimary(u.distance / u.time, s).text : QString();
    return {QStringLiteral("TD - ") + phase, QStringLiteral("S1:  ") + FmtSpeedPrimary(u.Vi, s).text,
            QStringLiteral("S2:  ") + FmtSpeedPrimary(u.Vf, s).text, QStringLiteral("S(avg):  ") + average,
            timeAxis ? QStringLiteral("Time:  ") + FmtSeconds(t, s).text
                     : QStringLiteral("Dist:  ") + FmtLengthFt(u.distance, s).text};
}
}  // namespace

// Draws one unit in each band, both over time or both over distance. maxima belongs to the caller
// and is only ever raised here, so passing the same object again keeps later graphs on a scale at
// least as large.
TwoUnitGraphLayout DrawUnitBands(Surface& pic, const TwoUnitGraphCase& c, GraphMaxima& maxima, const Settings& settings,
                                 const GraphColours& palette) {
    TwoUnitGraphLayout out;
    out.units = c.units;
    out.timeAxis = c.timeAxis;
    const double W = pic.Width(), H = pic.Height();
    const double xUnit = W / 640, yUnit = H / 480;
    out.midY = H / 2;
    out.bottomY = H;
    pic.Box(0, 0, W, H, palette[1]);
    pic.Box(0, 0, W, H / 2, palette[1]);
    // Both units are taken in before either band is drawn, so the two bands share one speed scale.
    // Values that are not finite are passed over, since one of them would spoil every scale.
    for (const UnitBand& u : c.units) {
        const auto raise = [](double& m, double v) {
            if (std::isfinite(v) && v > m) m = v;
        };
        raise(maxima.speed, u.Vi);
        raise(maxima.speed, u.Vf);
        raise(maxima.distance, u.distance);
        raise(maxima.time, u.time);
    }
    Rgb lineColor{};
    for (int k = 0; k < 2; ++k) {
        const UnitBand& u = c.units[size_t(k)];
        const double y0 = double(WholeTwips(k == 0 ? H / 2 : H).value_or(0));
        out.peakSpeed[size_t(k)] = std::max(u.Vi, u.Vf);
        out.captions[size_t(k)] = UnitBandCaptions(u, c.timeAxis, settings);
        const double sign = u.Vi > u.Vf ? 1 : (u.Vi < u.Vf ? -1 : 0);
        const double Q = c.timeAxis ? u.time : u.distance;
        // A unit with its own total fills the band by itself; otherwise the shared maximum sets
        // the scale and a shorter motion takes up less of the width.
        const double T = u.ownTotal != 0 ? u.ownTotal : (c.timeAxis ? maxima.time : maxima.distance);
        double kx = (W / 2 - 2 * xUnit) / T;
        if (!std::isfinite(kx)) kx = 0;
        double sy = std::abs((H - 2 * yUnit - 64 * yUnit) / 2 / maxima.speed);
        if (!std::isfinite(sy)) sy = 0;
        DrawTimeDistanceGrid(pic, k + 1, kx, sy, yUnit, xUnit, 1, settings, palette, lineColor);
        const double yF = y0 - std::abs(u.Vf) * sy;
        pic.Line(W - 30 * xUnit, yF, W - 20 * xUnit, yF, palette[8]);

        // The curve, about one point a twip across the band, from the unit's start to
        // its end at the right edge.
        const double a = sign * u.rate;
        const double L = T * kx, step = T * kx / W;
        // The curve is aligned to the right. On a picture 9600 wide L is 4770, so a 2 s motion on
        // a 4 s scale starts at x = 2 x (4770 - 2385) = 4770 and ends at 9540.
        const double p1 = kx * Q;
        double firstH = 0, lastH = 0;
        bool first = true;
        if (step > 0 && std::isfinite(step) && p1 > 0 && std::isfinite(p1)) {
            // A motion no longer than T needs about W points at most; the limit matters when the
            // unit's own total is smaller than its extent.
            const int maxPoints = int(4 * W) + 16;
            int n = 0;
            for (double p = p1; p >= 0 && n < maxPoints; p -= step, ++n) {
                const double q = p / kx;
                const double v =
                    c.timeAxis ? std::abs(a * q + std::abs(u.Vf)) : std::sqrt(std::abs(2 * a * q + u.Vf * u.Vf));
                const double h = v * sy, x = 2 * (L - p), y = y0 - h;
                if (!std::isfinite(x) || !std::isfinite(y)) break;
                if (first) {
                    // Places the current point at the left edge, so the first LineTo draws a level
                    // line up to where the motion begins.
                    pic.Line(0, y, 0, y, pic.ForeColor());  // the speed before the motion, from the left edge
                    firstH = h;
                    first = false;
                }
                pic.LineTo(x, y, palette[10]);
                lastH = h;
                ++out.segments;
            }
        }
        // Level of the faster end, which ReadUnitBands pairs with peakSpeed. Without a curve both
        // heights are 0 and this is the base line.
        out.peakY[size_t(k)] = y0 - (u.accelerating ? lastH : firstH);
    }
    out.drawn = true;
    return out;
}

// Reads the band under the pointer: 1 for the upper, 2 for the lower, 0 at or below H. unitOut may
// be null and is set before the early return, so the caller learns of 0 as well; in that case only
// x and y are filled in.
CursorReadout ReadUnitBands(double X, double Y, double W, double H, const TwoUnitGraphLayout& layout,
                            const LabelSizes& z, const Settings& s, int* unitOut) {
    CursorReadout r;
    r.x = X;
    r.y = Y;
    int unit = 0;
    double bottom = 0, top = 0;
    if (Y < H / 2) {
        unit = 1, bottom = H / 2, top = 500;
    } else if (Y < H) {
        unit = 2, bottom = H, top = H / 2 + 500;
    }
    if (unitOut) *unitOut = unit;
    if (unit == 0 || !layout.drawn) return r;
    const UnitBand& u = layout.units[size_t(unit - 1)];
    // Share of the motion left, 1 at the left edge and 0 at the right.
    const double f = 1 - X / W;
    if (layout.timeAxis) {
        double t = u.time * f;
        r.time = FmtSeconds(t, s).text;
        r.timeSet = true;
        r.distance = FmtLengthFt(u.distance * f, s).text;
    } else {
        const double d = u.distance * f;
        r.distance = FmtLengthFt(d, s).text;
        // Time at a distance comes from the unit's own function. When there is none, or it gives
        // no finite result, the distance is still shown and the time stays unset.
        if (u.timeAtDistance) {
            if (std::optional<double> t = u.timeAtDistance(d); t && std::isfinite(*t)) {
                double tv = *t;
                r.time = FmtSeconds(tv, s).text;
                r.timeSet = true;
            }
        }
    }
    // Linear between the base and the peak level: with the base at 3600, the peak at 600 and a
    // peak speed of 60, Y = 2100 reads 1500 / 3000 x 60 = 30.
    const double span = bottom - layout.peakY[size_t(unit - 1)];
    if (span != 0) r.speed = FmtSpeedPrimary(std::abs(Y - bottom) / span * layout.peakSpeed[size_t(unit - 1)], s).text;
    r.inside = X >= 0 && X <= W && Y >= top && Y <= bottom;
    r.verticalUpper = r.inside && unit == 1;
    r.verticalLower = r.inside && unit == 2;
    r.horizontal = r.horizontalLower = r.inside;
    if (Y + 950 + z.height > bottom) {
        r.timeTop = Y - (z.height + 500);
        r.distanceTop = Y - (z.height + 100);
        r.speedTop = r.distanceTop;
    } else {
        r.timeTop = Y + z.height + 100;
        r.distanceTop = Y + z.height + 500;
        r.speedTop = r.timeTop;
    }
    r.timeLeft = X + 500 + z.width > W ? X - (z.width + 300) : X + 250;
    r.speedLeft = 500 + z.speedWidth < X ? 300 : W - 500 - z.speedWidth;
    return r;
}

}  // namespace molvane
