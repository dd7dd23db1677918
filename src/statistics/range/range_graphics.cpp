/*
 * Turns a page number and the sorted samples into line, box and circle calls on a Surface, and
 * returns the texts for the labels beside the drawing. DrawRangePage first works out the scales
 * and stores them in a Page; the Page's drawing methods read them, so none may run before that
 * set-up. An input that gives no usable scale leaves by an early return with drawn still false.
 * The views share the Surface's pen position and styles, so a view that changes a style puts it
 * back for the next.
 */
#include "statistics/range/range_graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/surface.h"
#include "statistics/range/range_model.h"

namespace molvane::rmc {
namespace {

constexpr Rgb DarkRed{192, 0, 0};

int RoundHalfEven(double v) { return int(std::nearbyint(v)); }

struct Page {
    Surface& pic;
    const RangeGraphCase& g;
    const GraphColours& pal;
    const StandardColours& qb;
    // R is the height of one rank, X the picture width of one unit of value, and D divides the
    // heights of the histogram and the density curves.
    double W = 0, H = 0, R = 0, X = 0, D = 1;
    int M = 0;

    // Ranks count from 1. There is no bounds check, so callers keep i within 1 .. M.
    double S(int i) const { return g.samples[size_t(i - 1)]; }
    double x(double v) const { return W / 2 + (v - g.BootMean) * X; }
    // Both ends count as inside: 10000 samples at alpha 0.05 give ranks 250 to 9750.
    bool inRanks(double r) const { return M / 2.0 * g.alpha <= r && r <= M - M / 2.0 * g.alpha; }
    bool outsideNormal(double v, double c) const {
        // Measures v from the centre c it is given, not from NormMid; a value exactly at the
        // bound's distance already counts as outside.
        return v - c >= g.NormUpper - g.NormMid || c - v >= g.NormMid - g.NormLower;
    }
    // The colour of a rank and value: not in ranks, in ranks outside normal, inside.
    Rgb colour(double r, double v, Rgb notInRanks, Rgb outside, Rgb inside) const {
        if (!inRanks(r)) return notInRanks;
        return outsideNormal(v, g.BootMean) ? outside : inside;
    }
    // The first sample (1 .. M) at or below v, M + 1 when none.
    int firstAtOrBelow(double v) const {
        // Relies on the descending order: for samples 9, 7, 4 a value of 7 gives 2 and a value of
        // 3 gives 4.
        const auto it = std::find_if(g.samples.begin(), g.samples.end(), [v](double s) { return s <= v; });
        return int(it - g.samples.begin()) + 1;
    }

    int histogram() {
        // One bin per hundred samples: 10000 make 100 bins, while 50 or fewer round to 0 and leave
        // no polygon.
        const int K = RoundHalfEven(M / 100.0);
        const double w = (S(1) - S(M)) / (M / 100.0);
        const double p = W / (M / 100.0);
        std::vector<int> count(size_t(std::max(K, 0)) + 1, 0);
        if (K > 0 && w > 0) {
            for (int i = 1; i <= M; ++i) {
                const double s = S(i);
                int k = int(std::floor((s - S(M)) / w)) + 1;
                // The largest sample lies on the upper edge of the last bin: with 10000 samples
                // the quotient is 100, so k would be 101.
                if (s == S(1)) k = K;
                if (k >= 1 && k <= K) ++count[size_t(k)];
            }
        }
        int P = 0, peak = 0;
        // The >= lets the last of equally high bins become the peak.
        for (int k = 1; k <= K; ++k)
            if (count[size_t(k)] >= P && count[size_t(k)] > 0) P = count[size_t(k)], peak = k;
        if (P > 0) {
            int E = 0;
            for (int k = 1; k <= K; ++k) {
                E += count[size_t(k)];
                // The peak bin lands on W / 2. H stands first in the product, so the division by P
                // is not done in integers.
                const double px = W / 2 + p * (peak - k), py = H - H * count[size_t(k)] / P / D;
                const int r = std::clamp(E, 1, M);
                const Rgb c = colour(E, S(r), qb[13], qb[4], pal[8]);
                if (k == 1) {
                    pic.SetCurrentX(px), pic.SetCurrentY(py);
                } else {
                    pic.LineTo(px, py, c);
                }
            }
        }
        pic.Circle(W / 2, P > 0 ? H - H / D : 0, 30, pal[1]);
        return P;
    }

    void sampleArray() {
        // The middle sample is drawn at half height, and one twice as large reaches the top. For a
        // single sample 0.5 rounds to 0, so m is held at 1.
        const int m = std::max(1, RoundHalfEven(M / 2.0));
        const double mid = S(m);
        if (!(mid > 0)) return;  // the scale has no meaning without a positive middle sample
        for (int i = 1; i <= M; ++i) {
            const double px = W - W * i / M, py = H - S(i) * H / (2 * mid);
            if (i == 1) {
                pic.SetCurrentX(px), pic.SetCurrentY(py);
                continue;
            }
            pic.LineTo(px, py, colour(i, S(i), qb[3], qb[9], qb[11]));
        }
    }

    void density(bool monteCarlo) {
        const double centre = monteCarlo ? g.BootMean : g.Mean;
        const double sd = monteCarlo ? std::sqrt(g.BootVariance) : g.StdDev;
        // Written as a negation so that a NaN is refused along with 0, by which the exponent would
        // divide.
        if (!(sd > 0)) return;
        for (int i = 1; i <= M; ++i) {
            // G is the height relative to the peak: 1 at the centre, about 0.61 one standard
            // deviation away. The points are spaced across the width by rank, not by value.
            const double G = std::pow(2.718281828, -0.5 * (S(i) - centre) * (S(i) - centre) / (sd * sd));
            const double px = W - W * i / M, py = H - H * G / D;
            if (i == 1) {
                pic.SetCurrentX(px), pic.SetCurrentY(py);
                continue;
            }
            Rgb c;
            if (monteCarlo) {
                c = colour(i, S(i), qb[7], qb[8], pal[1]);
            } else if (S(i) < g.NormLower || S(i) > g.NormUpper) {
                c = DarkRed;
            } else {
                c = outsideNormal(S(i), g.Mean) ? qb[11] : qb[13];
            }
            pic.LineTo(px, py, c);
        }
    }

    void cdf() {
        pic.Line(W / 2, 1, W / 2, H, qb[7]);
        pic.Line(1, H / 2, W, H / 2, qb[7]);
        pic.SetDrawStyle(DrawStyle::Dot);
        const double xn = W / 2 + (g.NormMid - g.BootMean) * X;
        pic.Line(xn, 1, xn, H, pal[10]);
        const int kU = firstAtOrBelow(g.NormUpper), kL = firstAtOrBelow(g.NormLower);
        // The upright edges come from values, the level ones from the ranks at which the samples
        // fall to the normal bounds.
        pic.Box(W / 2 + (g.NormUpper - g.NormMid) * X, kU * R, W / 2 + (g.NormLower - g.NormMid) * X, kL * R, pal[8]);
        pic.SetDrawStyle(DrawStyle::DashDot);
        pic.Box(x(g.BootUpper), (M - M / 2.0 * g.alpha) * R, x(g.BootLower), M / 2.0 * g.alpha * R, pal[10]);
        pic.SetDrawStyle(DrawStyle::Solid);
    }

    void dotsAndData() {
        for (int i = M; i >= 1; --i) pic.Circle(x(S(i)), i * R, 10, colour(i, S(i), pal[10], pal[8], pal[9]));
        for (double v : g.values) {
            const double y = firstAtOrBelow(v) * R;
            pic.SetFillStyle(FillStyle::Solid);
            pic.SetFillColor(pal[10]);
            pic.Circle(x(v), y, 45, pal[1]);
            // The outer circle must not be filled, or it would cover the disc just drawn.
            pic.SetFillStyle(FillStyle::Transparent);
            pic.Circle(x(v), y, 60, pal[10]);
        }
        pic.SetFillStyle(FillStyle::Transparent);
    }
};

}  // namespace

QString RangeGraphTitle(int page) {
    switch (page) {
        case 2:
            return QStringLiteral("Monte Carlo CDF Curve");
        case 3:
            return QStringLiteral("Histogram");
        case 4:
            return QStringLiteral("Monte Carlo Array");
        case 5:
            return QStringLiteral("Monte Carlo PDF Curve");
        case 6:
            return QStringLiteral("Normal PDF Curve");
        default:
            return {};
    }
}

RangeGraphLabels DrawRangePage(Surface& picture, int page, const RangeGraphCase& g, const GraphColours& palette,
                               const StandardColours& qb) {
    RangeGraphLabels out;
    out.title = QStringLiteral("Standby....");
    Page p{picture, g, palette, qb};
    p.W = 0.997 * picture.ScaleWidth();
    p.H = 0.997 * picture.ScaleHeight();
    p.M = int(g.samples.size());
    picture.SetFillColor(palette[10]);
    picture.SetFillStyle(FillStyle::Transparent);
    picture.SetDrawStyle(DrawStyle::Solid);
    // Equal bounds would divide by zero below; they also arise when there is no bootstrap result,
    // as the window then passes 0 for both.
    if (p.M <= 0 || g.BootUpper == g.BootLower || !(p.W > 0) || !(p.H > 0)) return out;
    p.R = p.H / p.M;
    // Bounds of 10 and 30 on a width of 800 give 20 per unit; with a mean of 20 they are drawn at
    // 200 and 600.
    p.X = (p.W / 2) / (g.BootUpper - g.BootLower);
    if (!std::isfinite(p.X)) return out;
    out.drawn = true;
    double working = 0;
    DrawAxisTicks(p.W / 2, p.H, working, p.W, p.H, picture, palette);
    picture.Box(1, 1, p.W, p.H, palette[1]);
    const bool single = page >= 2 && page <= 6;
    // On the overlay pages the histogram and density peaks stop at mid-height.
    p.D = single ? 1 : 2;
    out.titleShown = single;
    out.title = RangeGraphTitle(page);
    switch (page) {
        case 2:
            p.cdf();
            p.dotsAndData();
            break;
        case 3:
            out.histogramPeak = p.histogram();
            break;
        case 4:
            p.sampleArray();
            break;
        case 5:
            p.density(true);
            break;
        case 6:
            p.density(false);
            break;
        default:
            // Later views lie over earlier ones, so the dots and data points come last. Page 0
            // takes this branch too.
            out.histogramPeak = p.histogram();
            p.sampleArray();
            p.density(true);
            p.density(false);
            p.cdf();
            p.dotsAndData();
            break;
    }
    out.count = PlainNumberText(p.M) + QStringLiteral(" samples");
    if (out.histogramPeak >= 1)
        out.count = PlainNumberText(p.M) + QStringLiteral(" samples / ") + PlainNumberText(out.histogramPeak);
    out.centre = PlainNumberText(g.BootMean);
    out.lower = QStringLiteral("mcLB    ") + PlainNumberText(g.BootLower);
    out.upper = QStringLiteral("mcUB    ") + PlainNumberText(g.BootUpper);
    return out;
}

}  // namespace molvane::rmc
