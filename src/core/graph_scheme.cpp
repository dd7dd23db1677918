/*
 * Chooses the colours of a graph and draws its scale marks onto a Surface. The tick painters share
 * one path: normalise brings a basis into a usable range, WholeTwips rounds the step, and a loop
 * over whole positions counts the ticks to single out every tenth. An empty optional on that path
 * means ticks are left out rather than drawn at a bad position. ApplyGraphicsScheme has to run
 * before the painters, since it resets the background and fills the palette from which they take
 * their colours.
 */
#include "core/graph_scheme.h"

#include <cmath>

#include "core/number_format.h"
#include "core/settings.h"
#include "core/surface.h"
#include "core/units.h"

namespace molvane {

namespace {

constexpr Rgb White{255, 255, 255}, Black{0, 0, 0};

// No picture has this many ticks along one edge; the bound only keeps absurd sizes
// from stalling a window.
constexpr int MaxTicks = 100000;
// Enough powers of ten to bring any finite double into a decade.
constexpr int MaxDecades = 700;

// A spacing from a basis by powers of ten, taking its magnitude: times ten while
// below low, then divided by ten while above high. A basis of 0 or one that is not
// finite has no such spacing.
std::optional<double> normalise(double s, double low, double high) {
    // Zero would stay zero however often it is multiplied. A negative basis passes: it is below
    // low, so the first loop takes it and drops its sign.
    if (!std::isfinite(s) || s == 0) return std::nullopt;
    // Low may lie above high: with 5000 and 500, a basis of 30 climbs to 30000 and falls back to
    // 300. When low is not below high, the result is above high / 10 and at most high.
    for (int n = 0; s < low && n < MaxDecades; ++n) s = std::abs(10 * s);
    for (int n = 0; s > high && n < MaxDecades; ++n) s = std::abs(s / 10);
    if (!std::isfinite(s) || !(s > 0) || s > high) return std::nullopt;
    return s;
}

}  // namespace

std::optional<std::int64_t> WholeTwips(double v) {
    // Up to 9e15 a double holds every whole number exactly, and the cast to 64 bits cannot
    // overflow.
    if (!std::isfinite(v) || std::abs(v) > 9e15) return std::nullopt;
    double r = std::round(v);                                           // halves away from zero ...
    // Halving first removes the tie: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75)
    // = 4.
    if (std::abs(v - std::trunc(v)) == 0.5) r = 2 * std::round(v / 2);  // ... except to the even one
    return static_cast<std::int64_t>(r);
}

// The numbers are slots of the table, not arguments for StandardColour: above slot 5 they run one
// ahead, so qb[15] is standard colour 14. Both lists must keep the same order, because drawing
// code picks entries by position.
GraphColours GraphPaletteFor(bool blueBackground, const StandardColours& qb) {
    if (blueBackground)
        return {qb[1],  White, White, qb[2], qb[5], Rgb{0, 255, 255}, Black, qb[8], qb[11], qb[15], qb[13], qb[12],
                qb[14], White, qb[9], qb[9], qb[7], qb[15],           qb[15]};
    return {White, Black,  qb[1], White,  White, qb[10],           White, qb[5], qb[2], qb[7], qb[13], qb[3],
            qb[6], qb[14], White, qb[10], qb[9], Rgb{192, 192, 0}, qb[1]};
}

void ApplyGraphicsScheme(Surface& target, const Settings& settings, const StandardColours& qbColours,
                         GraphColours& palette) {
    target.SetDrawWidth(settings.CfgOpt[opt::LineWidth]);
    const bool blue = settings.on(opt::BlueBackground);
    target.SetBackColor(blue ? qbColours[1] : White);
    palette = GraphPaletteFor(blue, qbColours);
}

void DrawTimeDistanceGrid(Surface& picture, int layout, double distanceBasis, double speedBasis, double verticalScale,
                          double horizontalScale, double tickFactor, const Settings& settings,
                          const GraphColours& palette, Rgb& lineColor) {
    const double W = picture.Width(), H = picture.Height();
    const double v = verticalScale, h = horizontalScale, f = tickFactor;

    double topAt = 0, bottomAt = 0;
    // Layouts below 2 share the upper half: a height of 8000 gives a band from 500 to 4000.
    if (layout < 2) {
        topAt = 500;
        bottomAt = H / 2;
    } else {
        switch (layout) {
            case 2:
                topAt = H / 2 + 500, bottomAt = H;
                break;
            case 3:
                topAt = v, bottomAt = H / 2 - 4.8 * v;
                break;
            case 4:
                topAt = H / 2 + 4.8 * v, bottomAt = H - 6.8 * v;
                break;
            case 5:
                topAt = v, bottomAt = H / 2 - 4.81 * v;
                break;
            case 6:
                topAt = H / 2 + 4.8 * v, bottomAt = H - 4.81 * v;
                break;
            case 7:
                topAt = H / 2, bottomAt = H;
                break;
            case 8:
                topAt = 0, bottomAt = H / 2;
                break;
            // An unlisted layout keeps the band from 0 to 0, which has room for one speed tick on
            // each side.
            default:
                break;
        }
    }
    const auto top = WholeTwips(topAt), bottom = WholeTwips(bottomAt);
    const auto right = WholeTwips(layout < 7 ? W - 4 * h : W - 3 * h);
    if (!top || !bottom || !right) return;  // a band that is no position: nothing can be placed

    // Speed ticks, from the band's bottom upwards.
    if (speedBasis == 0 || !std::isfinite(speedBasis)) return;
    double s = speedBasis;
    InSpeed(s, settings);
    const auto speedSpacing = normalise(s, 100, 1000);
    if (!speedSpacing) return;
    const auto speedStep = WholeTwips(*speedSpacing);
    if (!speedStep || *speedStep <= 0) return;
    int i = 0;
    // With a band from 500 to 4000 and a step of 450, ticks run from 4000 up to 850, as 400 would
    // lie outside. Whole positions keep rounding errors from adding up along the edge.
    for (std::int64_t y = *bottom; y >= *top && i < MaxTicks; y -= *speedStep, ++i) {
        lineColor = i % 10 == 0 ? palette[10] : palette[9];
        picture.Line(1, double(y), 1 + 4.8 * h, double(y), lineColor);
        picture.Line(double(*right), double(y), double(*right) - 4.8 * h * (2 - f), double(y), lineColor);
    }

    // Distance ticks, from the left edge.
    if (!(distanceBasis > 0) || !std::isfinite(distanceBasis)) return;
    double d = distanceBasis;
    // Layouts 0 and 1 space their ticks by the length in feet, the others by the number the user
    // sees in the display unit.
    if (layout > 1) {
        Settings shown = settings;  // the display is only read here
        d = FmtLengthFt(d, shown).display;
    }
    const auto spacing = normalise(d, 5000, 500);
    if (!spacing) return;
    // Ticks stand two spacings apart: 30 feet in layout 1 gives a spacing of 300 and a step of 600
    // twips.
    const auto distanceStep = WholeTwips(2 * *spacing);
    const auto width = WholeTwips(W);
    if (!distanceStep || *distanceStep <= 0 || !width) return;
    // Distance ticks grow with the layout number: layout 4 adds 2 to 4.8, so its top ticks are 6.8
    // * v long.
    const double half = layout / 2.0;
    const double k = layout == 7 ? 9.8 : 4.8;
    i = 0;
    for (std::int64_t x = 0; x <= *width && i < MaxTicks; x += *distanceStep, ++i) {
        lineColor = i % 10 == 0 ? palette[10] : palette[9];
        const double at = double(x);
        picture.Line(at, double(*top), at, double(*top) + v * (4.8 + half), lineColor);
        picture.Line(at, double(*bottom), at, double(*bottom) - v * (2 - f) * (k + half), lineColor);
    }

    // The frame of the two upper layouts.
    if (layout < 3) {
        // Kept apart from lineColor, which must still hold the last tick's colour on return.
        const Rgb frame = palette[1];
        picture.Line(W - 3 * h, 500, 0, 500, frame);
        picture.Line(W - 3 * h, H / 2 + 500, 1, H / 2 + 500, frame);
        picture.Box(W - 3 * h, H, 0, 0, frame);
        picture.Box(W - 3 * h, H / 2, 0, 0, frame);
    }
}

namespace {

// Holds the picture and the palette by reference, so an instance must not outlive the call that
// supplied them.
struct AxisTicks {
    double width, height;
    Surface& picture;
    const GraphColours& palette;

    // The tick number's length and colour: every tenth is long.
    struct Tick {
        double length, inner;
        Rgb colour;
    };
    // Ticks on the left and top edges end at length; those on the right and bottom reach inwards
    // by inner, which is 15 twips less.
    Tick tick(int i) const { return i % 10 == 0 ? Tick{90, 75, palette[10]} : Tick{60, 45, palette[9]}; }

    // Ticks at the left and right edges from y0 by step (either sign) while y stays
    // within 0 and the height.
    void vertical(std::int64_t y0, std::int64_t step, std::int64_t lastY) {
        int i = 0;
        // The sign of step picks the comparison, so lastY must be the end that step moves towards:
        // 0 going up, the bottom going down.
        for (std::int64_t y = y0; (step < 0 ? y >= lastY : y <= lastY) && i < MaxTicks; y += step, ++i) {
            const Tick t = tick(i);
            const auto inner = WholeTwips(width - t.inner);
            if (!inner) return;
            picture.Line(1, double(y), t.length, double(y), t.colour);
            picture.Line(double(*inner), double(y), width, double(y), t.colour);
        }
    }

    void horizontal(std::int64_t step) {
        const auto lastX = WholeTwips(width);
        if (!lastX) return;
        int i = 0;
        for (std::int64_t x = 0; x <= *lastX && i < MaxTicks; x += step, ++i) {
            const Tick t = tick(i);
            const auto inner = WholeTwips(height - t.inner);
            if (!inner) return;
            picture.Line(double(x), 1, double(x), t.length, t.colour);
            picture.Line(double(x), height, double(x), double(*inner), t.colour);
        }
    }
};

// The two directions are independent: a vertical basis without a spacing does not stop the
// horizontal ticks, nor the setting of working.
void drawAxisTicks(bool smac, double horizontalBasis, double verticalBasis, double& working, double width,
                   double height, Surface& picture, const GraphColours& palette) {
    AxisTicks ticks{width, height, picture, palette};

    if (const auto s = normalise(verticalBasis, 750, 750)) {
        const auto step = WholeTwips(*s);
        const auto bottom = WholeTwips(height), middle = WholeTwips(height / 2);
        if (step && bottom && middle) {
            if (smac) {
                // Each run counts from the middle, so the long ticks lie at equal distances above
                // and below it.
                ticks.vertical(*middle, -*step, 0);
                ticks.vertical(*middle, *step, *bottom);
            } else {
                ticks.vertical(*bottom, -*step, 0);
            }
        }
    }

    const double bound = smac ? 250 : 375;
    if (const auto s = normalise(horizontalBasis, bound, bound)) {
        // Working receives the normalised basis, not the step. A basis of 300 gives 300 and a step
        // of 600 in the plain graphs, but 30 and a step of 75 with smac, where the bound is 250.
        working = *s;
        if (const auto step = WholeTwips(smac ? 2.5 * *s : 2 * *s)) ticks.horizontal(*step);
    }
}

}  // namespace

void DrawAxisTicks(double horizontalBasis, double verticalBasis, double& working, double width, double height,
                   Surface& picture, const GraphColours& palette) {
    drawAxisTicks(false, horizontalBasis, verticalBasis, working, width, height, picture, palette);
}

void DrawAxisTicksSmac(double horizontalBasis, double verticalBasis, double& working, double width, double height,
                       Surface& picture, const GraphColours& palette) {
    drawAxisTicks(true, horizontalBasis, verticalBasis, working, width, height, picture, palette);
}

}  // namespace molvane
