#include "timedistance/common/time_distance_graph.h"

#include "core/number_format.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>

namespace molvane {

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
        const double vs = std::abs((H - 2 * Y - 64 * Y) / 2 / m);
        DrawTimeDistanceGrid(pic, half + 1, hs, vs, Y, X, 1, settings, palette, lineColor);
        if (std::isfinite(vs)) {
            const double yf = b - std::abs(c.Vf) * vs;
            const double unit = c.accelerating ? X : Y;
            pic.Line(W - 30 * unit, yf, W - 20 * unit, yf, palette[8]);
        }
        out.SpeedTop[half] = b;
        // Curve: about one segment per twip of width; nothing when the extent is 0.
        const double full = hs * e;
        if (!(full > 0) || !std::isfinite(full) || !std::isfinite(vs)) continue;
        const double step = full / W;
        const double a = c.g * c.factor;
        const int n = int(std::ceil(full / step));
        for (int k = 0; k <= n && k <= 200000; ++k) {
            const double u = std::max(0.0, full - k * step);
            const double q = u / hs * a;
            const double height = half == 1 ? std::sqrt(std::abs(2 * q + c.Vf * c.Vf)) * vs
                                            : std::abs((std::abs(c.Vf) + q) * vs);
            if (k == 0) {
                out.SpeedTop[half] = b - height;
                pic.SetCurrentX(0);
                pic.SetCurrentY(b - height);
            }
            pic.LineTo(2 * (full - u), b - height, palette[10]);
            out.SpeedEnd[half] = b - height;
            ++out.segments;
            if (u == 0) break;
        }
    }
    return out;
}

CursorReadout ReadSpeedCurves(double X, double Y, double W, double H, const SpeedCurveCase& c,
                              const SpeedCurveLayout& layout, double lateral, const LabelSizes& z,
                              const Settings& s) {
    CursorReadout r;
    r.x = X;
    r.y = Y;
    const double T = c.time, D = c.distance, Vi = c.Vi, Vf = c.Vf, gf = c.g * c.factor;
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
        const double q = Vi * Vi + 2 * a * d;
        if (q >= 0 && a != 0) {
            double t = (std::sqrt(q) - Vi) / a;
            r.time = FmtSeconds(t, s).text;
            r.timeSet = true;
        }
    } else if (Y < H) {
        const double q = Vf * Vf + 2 * gf * d;
        if (q >= 0 && gf != 0) {
            double t = (std::sqrt(q) - Vf) / gf;
            r.time = FmtSeconds(t, s).text;
            r.timeSet = true;
        }
    }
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
    if (r.inside) {
        r.verticalUpper = true;
        if (lateral > 0) r.verticalLower = r.horizontal = r.horizontalLower = true;
    } else {
        r.verticalUpper = r.verticalLower = r.horizontal = r.horizontalLower = false;
    }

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
    r.speedLeft = xs > z.speedWidth + 500 ? 300 : W - 500 - z.speedWidth;
    return r;
}

}  // namespace molvane
