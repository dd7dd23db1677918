/*
 * Turns a computed sight line into drawing calls on a surface, as a plan view and as a side view.
 * Each drawing takes its scale from the picture's size, wraps it in a local mapping from feet to
 * picture coordinates, and sends the lamp rows through that mapping in a shared template. Grid
 * lines are placed separately, in rounded steps, and the line for zero is found by its count. The
 * draw style is state of the surface, so it is set before each group of strokes and put back to
 * solid for the frame.
 */
#include "driver_response/common/sight_line_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/surface.h"

namespace molvane::duver3 {

namespace {

// Bounds kept to what a picture can show; a sight line beyond them (an absurdly low
// threshold) is drawn off the picture rather than overflowing the scale.
constexpr double MaxFeet = 30000;

// An infinite or NaN value becomes 0 rather than a bound, while a finite 1e300 is held at 30000.
double Held(double v) { return std::clamp(std::isfinite(v) ? v : 0.0, -MaxFeet, MaxFeet); }
// Floor here and ceiling below move the bounds outward: -5 stays -5, but -5.01 becomes -10.
int Down5(double v) { return int(std::floor(Held(v) / 5) * 5); }
int Up5(double v) { return int(std::ceil(Held(v) / 5) * 5); }
// The extra 50 leaves at least 25 ft free beyond the sight line once the lamp's own 25 ft offset
// is added: 300 gives 350 and 300.1 gives 400. Zero or less gives 50, so the scales never divide
// by 0.
int Reach(double level) {
    const double d = Held(level);
    return d > 0 ? int(std::ceil(d / 50) * 50) + 50 : 50;
}
double R(double v) { return std::nearbyint(v); }

// Grid lines from `first` in steps of `step` while not past `end`: a step that comes
// to nothing (a picture far too small for its range) draws the first line only.
template <class F>
void EveryLine(double first, double step, double end, F&& line) {
    int n = 0;
    for (double i = first; i <= end; i += step) {
        line(i, n++);
        // The callers round the step, so below 1 means 0 here, and i would never pass end.
        if (step < 1) break;
    }
}

struct RowColours {
    Rgb circle, label;
};

// The order decides when one row holds several extremes: farthest, then high, then low. Rows count
// from 1, and an empty mark matches no row.
RowColours RowColour(int row, const std::optional<int>& farthest, const std::optional<int>& high,
                     const std::optional<int>& low, const StandardColours& qb, const GraphColours& palette) {
    if (farthest && row == *farthest) return {palette[8], palette[8]};
    if (high && row == *high) return {palette[9], palette[9]};
    if (low && row == *low) return {palette[10], palette[10]};
    return {qb[14], qb[9]};
}

void Label(Surface& pic, double x, double y, const QString& text, Rgb colour) {
    pic.SetForeColor(colour);
    pic.SetCurrentX(x);
    pic.SetCurrentY(y);
    pic.Print(text, false);
}

// Every lamp row as a circle labelled " X,<second>" at its point, the extreme rows in
// their colours, then the headlamp " 0,0".
template <class Second, class At>
void DrawRows(Surface& pic, const SightLine& l, const SightLineTexts& t,
              const std::array<QString, LampRows>& secondCells, const std::optional<int>& high,
              const std::optional<int>& low, Second second, At at, const StandardColours& qb,
              const GraphColours& palette) {
    for (int k = 1; k <= LampRows; ++k) {
        const SightLineRow& row = l.rows[size_t(k - 1)];
        const RowColours c = RowColour(k, l.xMaxRow, high, low, qb, palette);
        const auto [x, y] = at(row.x, second(row));
        pic.Circle(x, y, 50, c.circle);
        Label(pic, x, y, QStringLiteral(" ") + t.xCell[size_t(k - 1)] + "," + secondCells[size_t(k - 1)], c.label);
    }
    const auto [ox, oy] = at(0, 0);
    pic.Circle(ox, oy, 50, palette[1]);
    Label(pic, ox, oy, QStringLiteral(" 0,0"), palette[1]);
}

}  // namespace

// The 5 ft added to the span is a margin of 2.5 ft on either side. Bounds of -5 and 5 on a width
// of 3000 give 3000 / 15 = 200 twips per foot.
SightLineScale PlanScale(const SightLine& l, double W, double H) {
    SightLineScale s;
    s.low = Down5(l.yMin);
    s.high = Up5(l.yMax);
    s.reach = Reach(l.level);
    s.along = H / s.reach;
    s.across = W / (std::abs(s.low) + s.high + 5);
    return s;
}

SightLineScale SideScale(const SightLine& l, double W, double H) {
    SightLineScale s;
    s.low = Down5(l.zMin);
    s.high = Up5(l.zMax);
    s.reach = Reach(l.level);
    s.along = W / s.reach;
    s.across = H / (std::abs(s.low) + s.high + 5);
    return s;
}

void DrawSightLinePlan(Surface& pic, const SightLine& l, const SightLineTexts& t, const StandardColours& qb,
                       const GraphColours& palette) {
    const double W = pic.Width(), H = pic.Height();
    const SightLineScale s = PlanScale(l, W, H);
    // Forward distance is subtracted from H because picture coordinates grow downward; the lamp
    // sits 25 ft above the bottom edge.
    const auto at = [&](double X, double Y) {
        return std::pair{(Held(Y) - s.low + 2.5) * s.across, H - (Held(X) + 25) * s.along};
    };
    pic.SetDrawStyle(DrawStyle::Solid);
    EveryLine(R(25 * s.along), R(50 * s.along), R(H), [&](double i, int) { pic.Line(1, H - i, W, H - i, qb[9]); });
    // The first vertical line stands at the low bound, so with low at -10 the zero line is number
    // 2, counted from 0.
    const int zeroLine = -s.low / 5;
    EveryLine(R(2.5 * s.across), R(5 * s.across), R(W),
              [&](double i, int n) { pic.Line(i, 1, i, H, n == zeroLine ? palette[1] : qb[9]); });
    DrawRows(
        pic, l, t, t.yCell, l.yMaxRow, l.yMinRow, [](const SightLineRow& r) { return r.y; }, at, qb, palette);
    const auto [ox, oy] = at(0, 0);
    // The lit area: through the leftmost, the farthest and the rightmost row.
    pic.SetDrawStyle(DrawStyle::Dot);
    const auto [lx, ly] = at(l.yMinX, l.yMin);
    const auto [fx, fy] = at(l.xMax, l.xMaxY);
    const auto [rx, ry] = at(l.yMaxX, l.yMax);
    pic.Line(ox, oy, lx, ly, qb[3]);
    pic.Line(lx, ly, fx, fy, qb[3]);
    pic.Line(fx, fy, rx, ry, qb[3]);
    pic.Line(rx, ry, ox, oy, qb[3]);
    pic.SetDrawStyle(DrawStyle::Dash);
    // The same forward mapping as in `at`, written out because this line spans the width and has
    // no Y of its own.
    const double y = H - (Held(l.level) + 25) * s.along;
    pic.Line(1, y, W, y, palette[11]);
    Label(pic, 1, y, t.result, palette[11]);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.Box(1, 1, W - 15, H - 15, palette[1]);
}

void DrawSightLineSide(Surface& pic, const SightLine& l, const SightLineTexts& t, const StandardColours& qb,
                       const GraphColours& palette) {
    const double W = pic.Width(), H = pic.Height();
    const SightLineScale s = SideScale(l, W, H);
    const auto at = [&](double X, double Z) {
        return std::pair{(Held(X) + 25) * s.along, H - (Held(Z) - s.low + 2.5) * s.across};
    };
    pic.SetDrawStyle(DrawStyle::Solid);
    // Counted from the right edge, the first line stands at reach - 50, a multiple of 50, so the
    // steps lead back to the lamp at X = 0.
    EveryLine(R(25 * s.along), R(50 * s.along), R(W), [&](double i, int) { pic.Line(W - i, 1, W - i, H, qb[9]); });
    const int zeroLine = s.high / 5;
    EveryLine(R(2.5 * s.across), R(5 * s.across), R(H),
              [&](double i, int n) { pic.Line(1, i, W, i, n == zeroLine ? palette[1] : qb[9]); });
    DrawRows(
        pic, l, t, t.zCell, l.zMaxRow, l.zMinRow, [](const SightLineRow& r) { return r.z; }, at, qb, palette);
    pic.SetDrawStyle(DrawStyle::Dash);
    const double x = (Held(l.level) + 25) * s.along;
    pic.Line(x, 1, x, H, palette[11]);
    Label(pic, x, 1, t.result, palette[11]);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.Box(1, 1, W - 15, H - 15, palette[1]);
}

}  // namespace molvane::duver3
