#include "roadway/work_zone/work_zone_figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "core/surface.h"
#include "roadway/common/arrow_head.h"

namespace molvane::wkz {

namespace {

constexpr Rgb Black{0, 0, 0}, Orange{192, 64, 0};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A picture laid out in layout units.
struct Plan {
    Surface& pic;
    double ux, uy;
    void line(double x1, double y1, double x2, double y2, Rgb c) const {
        pic.Line(x1 * ux, y1 * uy, x2 * ux, y2 * uy, c);
    }
    void fill(double x1, double y1, double x2, double y2, Rgb c) const {
        pic.Box(x1 * ux, y1 * uy, x2 * ux, y2 * uy, c, true);
    }
    void outline(double x1, double y1, double x2, double y2, Rgb c) const {
        pic.Box(x1 * ux, y1 * uy, x2 * ux, y2 * uy, c, false);
    }
    // A channeling device: 2 units wide and 3 high, its bottom edge at y.
    void device(double x, double y) const { fill(x, y, x + 2, y - 3, Orange); }
    // A shaft and a black head at its tip; the head's size follows the height unit.
    void arrow(double x1, double y1, double x2, double y2, double tipX, double tipY, double angle) const {
        line(x1, y1, x2, y2, Black);
        head(tipX, tipY, angle);
    }
    void head(double tipX, double tipY, double angle) const {
        roadway::DrawArrowHead(pic, tipX * ux, tipY * uy, angle, uy, Black);
    }
    // An arc about (cx, cy) of radius r height units, counter-clockwise from a1 to a2 degrees.
    void arc(double cx, double cy, double r, double a1, double a2, Rgb c) const {
        pic.Circle(cx * ux, cy * uy, r * uy, c, Radians(a1), Radians(a2));
    }
    void circle(double cx, double cy, double r, Rgb c) const { pic.Circle(cx * ux, cy * uy, r * uy, c); }
};

struct Segment {
    double x1, y1, x2, y2;
};

// The colours of a figure's tables, resolved against the scheme when drawn.
enum class Ink { LightGrey, Grey, White, Yellow, Red, DarkRed, Foreground };

// One mark of a coordinate table: a line, a filled box or a box outline.
enum class Mark { Line, Fill, Outline };
struct Shape {
    Mark mark;
    double x1, y1, x2, y2;
    Ink ink;
};

Rgb Resolve(Ink ink, const FigureColours& c) {
    switch (ink) {
        case Ink::LightGrey:
            return c.qb[8];
        case Ink::Grey:
            return c.qb[9];
        case Ink::White:
            return c.qb[16];
        case Ink::Yellow:
            return c.qb[15];
        case Ink::Red:
            return c.qb[4];
        case Ink::DarkRed:
            return c.qb[5];
        case Ink::Foreground:
            return c.palette[1];
    }
    return Black;
}

// Channeling devices in a row: x and y advance together.
struct DeviceRow {
    double x, step;
    int count;
    double y, dy;
};

// Draws a table in order; `x` maps a table's x to layout units (6C-3 keeps some
// places to the picture's width).
template <class X>
void DrawShapes(const Plan& p, std::initializer_list<Shape> shapes, const FigureColours& c, X x) {
    for (const Shape& s : shapes) {
        const Rgb colour = Resolve(s.ink, c);
        if (s.mark == Mark::Line) p.line(x(s.x1), s.y1, x(s.x2), s.y2, colour);
        if (s.mark == Mark::Fill) p.fill(x(s.x1), s.y1, x(s.x2), s.y2, colour);
        if (s.mark == Mark::Outline) p.outline(x(s.x1), s.y1, x(s.x2), s.y2, colour);
    }
}

void DrawShapes(const Plan& p, std::initializer_list<Shape> shapes, const FigureColours& c) {
    DrawShapes(p, shapes, c, [](double x) { return x; });
}

// Lines of one colour.
void DrawLines(const Plan& p, std::initializer_list<Segment> lines, Rgb colour) {
    for (const Segment& s : lines) p.line(s.x1, s.y1, s.x2, s.y2, colour);
}

void DrawDeviceRows(const Plan& p, std::initializer_list<DeviceRow> rows) {
    for (const DeviceRow& r : rows)
        for (int k = 0; k < r.count; ++k) p.device(r.x + k * r.step, r.y + k * r.dy);
}

void Draw6C1(const Plan& p, const FigureColours& c) {
    const Rgb grey = c.qb[9], white = c.qb[16], fore = c.palette[1];
    using enum Mark;
    using enum Ink;
    p.pic.SetDrawWidth(5);
    // The road; the right edge of the open path shifts into the upper lane past the closure.
    DrawShapes(p,
               {{Fill, 0, 80, 650, 160, LightGrey},
                {Fill, 0, 160, 650, 320, Grey},
                {Fill, 0, 320, 650, 400, LightGrey},
                {Line, 0, 76.2, 650, 76.2, Red},
                {Line, 0, 400, 650, 400, Red},
                {Line, 0, 317, 150, 317, White},
                {Line, 150, 317, 275, 235, White},
                {Line, 275, 235, 525, 235, White},
                {Line, 525, 235, 560, 317, White},
                {Line, 560, 317, 650, 317, White},
                {Line, 0, 160, 650, 160, Yellow}},
               c);
    for (double x : {26.0, 81.0, 136.0, 576.0}) p.line(x, 240, x + 15, 240, white);
    for (double x : {6.0, 39.0, 72.0, 582.0}) {
        p.line(x, 53, x, 61, fore);
        p.line(x, 57, x + 3, 57, fore);
        p.line(x, 414, x, 422, fore);
        p.line(x, 418, x + 3, 418, fore);
    }
    p.pic.SetDrawWidth(2);
    p.fill(360, 275, 480, 310, white);
    p.outline(360, 275, 480, 310, Black);
    for (double x = 337; x <= 480; x += 7.5) p.line(x + 15, 275, x, 310, Black);
    p.fill(337, 275, 359.4, 310, grey);
    p.fill(480.6, 275, 500, 310, grey);

    p.pic.SetDrawWidth(c.deviceLineWidth);
    DrawDeviceRows(p, {{95, 9, 4, 397.5, -12.5}});
    double v = 345;
    for (int k = 0; k < 19; ++k) {
        v -= 5.2;
        p.device(131 + 8 * k, v + (k == 0 ? 8 : k == 1 ? 4 : 0));
    }
    DrawDeviceRows(p, {{283, 10, 24, 245, 0}, {522, 5, 7, 246, 12}});

    p.pic.SetDrawWidth(5);
    for (const Segment& s : {Segment{60, 205, 75, 205}, Segment{60, 280, 75, 280}, Segment{600, 205, 615, 205},
                             Segment{600, 280, 615, 280}})
        p.arrow(s.x1, s.y1, s.x2, s.y2, s.x2, s.y2, 270);
}

void Draw6C2(const Plan& p, const FigureColours& c) {
    const Rgb lightGrey = c.qb[8], grey = c.qb[9], white = c.qb[16], sign = c.palette[1];
    using enum Mark;
    using enum Ink;
    p.pic.SetDrawWidth(5);
    DrawShapes(p,
               {{Line, 0, 56.5, 650, 56.5, Red},
                {Line, 0, 423.5, 650, 423.5, Red},
                {Fill, 0, 60, 650, 120, LightGrey},
                {Fill, 0, 120, 650, 360, Grey},
                {Fill, 0, 360, 650, 420, LightGrey},
                {Line, 0, 117, 650, 117, White}},
               c);
    // The lower edge line, around the first work space.
    DrawLines(p,
              {{0, 357, 77, 357},
               {77, 357, 80, 352},
               {80, 352, 210, 352},
               {209, 352, 258, 296},
               {259, 296, 390, 296},
               {390, 296, 418, 357},
               {418, 357, 650, 357}},
              white);
    // The centre lines, shifted around both work spaces.
    DrawLines(p,
              {{211, 235, 259, 175},
               {212, 244.8, 259, 186},
               {260, 185, 488, 185},
               {260, 175, 488, 175},
               {389, 175, 438, 235},
               {387, 185, 436, 244},
               {488, 175, 588, 235},
               {488, 185, 588, 244.5},
               {0, 235, 211, 235},
               {0, 244.5, 211, 244.5},
               {438, 235, 650, 235},
               {437, 244.5, 650, 244.5}},
              c.qb[15]);
    for (double x = 10; x <= 650; x += 95) {
        if (x < 200 || x > 550) p.line(x, 180, x + 35, 180, white);
        if (x < 200 || x > 400) p.line(x, 300, x + 35, 300, white);
    }
    for (double x : {296.0, 336.0}) p.line(x, 240, x + 15, 240, white);
    for (double x : {630.0, 618.0, 606.0}) {
        p.line(x, 38, x, 46, sign);
        p.line(x, 42, x - 3, 42, sign);
    }
    for (double x : {6.0, 18.0, 30.0}) {
        p.line(x, 434, x, 442, sign);
        p.line(x, 438, x + 3, 438, sign);
    }
    p.pic.SetDrawWidth(2);
    p.fill(275, 315, 375, 355, white);
    p.outline(275, 315, 375, 355, Black);
    for (int k = 0; 283 + 7.6 * k <= 382; ++k) {
        const double h = 283 + 7.6 * k;
        p.line(h - 15, 315, h, 355, Black);
    }
    p.fill(260, 315, 274.2, 355, grey);
    p.fill(375.9, 315, 393, 355, grey);
    p.fill(105, 385, 145, 405, white);
    p.outline(105, 385, 145, 405, Black);
    for (int k = 0; 108.2 + 5.5 * k <= 148.2; ++k) {
        const double h = 108.2 + 5.5 * k;
        p.line(h - 5.5, 385, h, 405, Black);
    }
    p.fill(102, 385, 104.2, 405, lightGrey);
    p.fill(145.9, 385, 148, 415, lightGrey);

    p.pic.SetDrawWidth(c.deviceLineWidth);
    DrawDeviceRows(p, {{50, 6, 6, 420.5, -12.5},
                       {90, 10, 12, 358, 0},
                       {210, 8, 7, 357.7, -9.3},
                       {268, 10, 12, 302, 0},
                       {388, 5, 6, 302, 11},
                       {110, 10, 11, 241.5, 0},
                       {210, 8, 7, 242.1, -9.9},
                       {268, 10, 23, 182, 0},
                       {388, 7, 8, 182.1, 8.5},
                       {488, 7, 15, 182.2, 4.2}});

    p.pic.SetDrawWidth(5);
    for (const Segment& s : {Segment{15, 155, 30, 155}, Segment{615, 155, 630, 155}, Segment{15, 210, 30, 210},
                             Segment{615, 215, 630, 215}, Segment{315, 155, 330, 155}})
        p.arrow(s.x1, s.y1, s.x2, s.y2, s.x1, s.y1, 90);
    for (const Segment& s : {Segment{15, 275, 30, 275}, Segment{615, 275, 630, 275}, Segment{15, 335, 30, 335},
                             Segment{615, 335, 630, 335}, Segment{315, 215, 330, 215}, Segment{315, 275, 330, 275}})
        p.arrow(s.x1, s.y1, s.x2, s.y2, s.x2, s.y2, 270);

    // The arcs where the traffic shifts, placed by the picture's own units alone.
    const struct {
        double cx, cy, from, to;
    } arcs[] = {{272, 330, 90, 137.7}, {198, 210, 270, 317.7}, {450, 210, 222.2, 270}, {376.2, 330, 42.2, 90}};
    for (const auto& a : arcs) p.arc(a.cx, a.cy, 90, a.from, a.to, white);
}

void Draw6C3(const Plan& p, double widthUnit, const FigureColours& c) {
    const Rgb lightGrey = c.qb[8], grey = c.qb[9], white = c.qb[16], yellow = c.qb[15], red = c.qb[4];
    const Rgb darkRed = c.qb[5], sign = c.palette[1];
    using enum Mark;
    using enum Ink;
    // A place that keeps to the picture's width: x width units from the left edge. In
    // the straight section's table an x of 650 is such a place.
    const auto W = [&](double x) { return x * widthUnit / p.ux; };
    p.pic.SetDrawWidth(5);
    DrawShapes(p,
               {{Fill, 390, 80, 650, 120, LightGrey},
                {Fill, 390, 120, 650, 200, Grey},
                {Fill, 390, 200, 650, 240, LightGrey},
                {Line, 390, 117.5, 650, 117.5, White},
                {Line, 390, 199.3, 650, 199.3, White},
                {Line, 390, 80, 650, 80, Red},
                {Line, 390, 240, 650, 240, Red},
                {Line, 374, 155.5, 650, 155.5, Yellow},
                {Line, 374, 163, 650, 163, Yellow}},
               c, [&](double x) { return x == 650 ? W(x) : x; });

    p.pic.SetDrawWidth(2);
    p.fill(450, 170, 572.5, 200, white);
    p.outline(450, 170, 572.5, 200, Black);
    for (double h = 451; h <= 564; h += 7.5) p.line(h + 15, 170, h, 200, Black);
    p.line(458.4, 170, 445, 198, Black);
    p.fill(441, 170, 449, 198, grey);
    p.fill(574, 170, 579, 198, grey);

    // The curve: thick arcs side by side make the shoulders, lanes and edge lines.
    p.pic.SetDrawWidth(5);
    for (int r = 120; r <= 280; ++r) {
        const Rgb colour = (r == 163 || r == 242) ? white : (r >= 164 && r <= 241) ? grey : lightGrey;
        p.arc(398, 360, r, 90, 135, colour);
    }
    const struct {
        double r;
        Rgb c;
    } lanes[] = {{160.5, white}, {242, white}, {204.5, yellow}, {197, yellow}, {120, red}, {280, red}};
    for (const auto& l : lanes) p.arc(398, 360, l.r, 89.5, 135, l.c);

    // The lower left section, at 45 degrees.
    for (int i = 199; i <= 311; ++i) p.line(i, i - 34.5, i - 183, i + 148, (i <= 227 || i >= 283) ? lightGrey : grey);
    DrawShapes(p,
               {{Line, 199, 163.5, 16, 346, Red},
                {Line, 312, 276.5, 129, 460, Red},
                {Line, 226, 190.5, 43, 373, White},
                {Line, 284, 247.5, 101, 430, White},
                {Line, 253, 215.5, 70, 398, Yellow},
                {Line, 258, 222.5, 75, 405, Yellow},
                {Line, 126, 460, 16.5, 346.5, Red}},
               c);

    p.pic.SetDrawWidth(c.deviceLineWidth);
    double v = 162;
    for (int k = 0; k < 15; ++k) {
        const double x = 384 - 8 * k;
        v += std::abs(x - 383) / 19;
        p.device(x, v);
    }
    v = 310.5;
    for (int k = 0; k < 11; ++k) {
        v -= 9.51;
        p.device(232 + 4 * k, v);
    }
    DrawDeviceRows(p, {{395, 10, 36, 161, 0}, {755, 10, 14, 163, 3}});

    p.pic.SetDrawWidth(5);
    for (double x : {560.0, 590.0, 620.0}) {
        p.line(W(x), 59, W(x), 67, sign);
        p.line(W(x), 63, W(x - 3), 63, sign);
    }
    DrawLines(p,
              {{1000, 252.5, 1000, 261.5},
               {1000, 257, 1007, 257},
               {121, 212, 128, 218.5},
               {120, 220, 123, 217},
               {145, 460, 152, 466.7},
               {150, 462, 153, 459},
               {185, 420, 192, 426.7},
               {190, 422, 193, 419},
               {225, 380, 232, 386.7},
               {230, 382, 233, 379}},
              sign);

    p.arrow(69, 376, 94, 351, 69, 376, 135);
    p.arrow(98, 410, 123, 385, 123, 385, 315);
    p.arrow(W(600), 135, W(620), 135, W(600), 135, 90);
    p.arrow(W(600), 175, W(620), 175, W(620), 175, 270);
    p.arrow(480, 135, 540, 135, 540, 135, 270);
    p.head(480, 135, 90);

    // The flaggers.
    p.circle(950, 87, 2.5, darkRed);
    p.line(950, 87, 950, 112, darkRed);
    p.fill(950, 108.5, 956, 112, darkRed);
    p.circle(250, 329, 2.5, darkRed);
    p.line(250, 329, 228, 308, darkRed);
    for (int j = 0; j <= 3; ++j) p.line(228 + j, 309 + j, 224 + j, 313 + j, darkRed);
}

}  // namespace

Rgb FigureBackground(Figure figure, const GraphColours& palette) {
    return palette[figure == Figure6C1 ? 0 : figure == Figure6C2 ? 3 : 4];
}

FigureUnits UnitsOf(const Surface& pic, Figure figure) {
    const double ux = float(pic.Width()) / 640, uy = float(pic.Height()) / 480;
    return {figure == Figure6C3 ? uy : ux, uy};
}

void DrawFigure(Surface& pic, Figure figure, const FigureColours& colours) {
    const FigureUnits u = UnitsOf(pic, figure);
    const Plan p{pic, u.x, u.y};
    switch (figure) {
        case Figure6C1:
            Draw6C1(p, colours);
            break;
        case Figure6C2:
            Draw6C2(p, colours);
            break;
        case Figure6C3:
            Draw6C3(p, float(pic.Width()) / 640, colours);
            break;
    }
}

namespace {

// What a caption must not cover, in layout units (left, top, right, bottom): the work
// spaces of figure 6C-2 with their hatching and grey edges.
struct KeptClear {
    double left, top, right, bottom;
};
std::vector<KeptClear> KeptClearOf(Figure figure) {
    if (figure != Figure6C2) return {};
    return {{260, 315, 393, 355}, {102, 385, 148, 415}};
}

// The work space a caption at `l` would run into, if any.
std::optional<KeptClear> KeptClearAhead(Surface& pic, Figure figure, const ComponentLabel& l, double unitY) {
    const double bottom = l.y + pic.TextHeight(l.caption) / unitY;
    for (const KeptClear& k : KeptClearOf(figure))
        if (k.left > l.x && l.y < k.bottom && bottom > k.top) return k;
    return std::nullopt;
}

// Where a caption may start at the furthest left: the picture's edge, or its own place
// when another label stands before it on its line.
double LeftmostStart(const std::vector<ComponentLabel>& labels, const ComponentLabel& l) {
    for (const ComponentLabel& other : labels)
        if (other.y == l.y && other.x < l.x) return l.x;
    return 0;
}

}  // namespace

std::vector<PlacedLabel> DrawComponentLabels(Surface& pic, Figure figure, const std::vector<ComponentLabel>& labels) {
    const FigureUnits u = UnitsOf(pic, figure);
    SurfaceFont font;
    font.name = QStringLiteral("Tahoma");
    // Each caption has the room up to the next label on its line, or to the picture's
    // edge; one that would run into a work space stands back before it, as far as the
    // edge or the label before it allows. A line whose captions do not all fit in
    // 14-point type takes the smaller type the tightest of them needs, so the labels of
    // one line never run into each other or over the hatching, and read alike.
    std::map<double, double> lineSize;  // by the line's top, in layout units
    for (const ComponentLabel& l : labels) {
        double room = pic.Width() - l.x * u.x;
        for (const ComponentLabel& other : labels)
            if (other.y == l.y && other.x > l.x) room = std::min(room, (other.x - l.x) * u.x);
        font.size = 14;
        pic.SetFont(font);
        if (const std::optional<KeptClear> k = KeptClearAhead(pic, figure, l, u.y))
            room = std::min(room, (k->left - LeftmostStart(labels, l)) * u.x);
        while (font.size > 6 && pic.TextWidth(l.caption) > room) {
            font.size -= 1;
            pic.SetFont(font);
        }
        const auto line = lineSize.try_emplace(l.y, font.size).first;
        line->second = std::min(line->second, font.size);
    }
    std::vector<PlacedLabel> placed;
    for (const ComponentLabel& l : labels) {
        double left = l.x * u.x;
        const double top = l.y * u.y;
        font.size = lineSize[l.y];
        pic.SetFont(font);
        if (const std::optional<KeptClear> k = KeptClearAhead(pic, figure, l, u.y)) {
            const double end = k->left * u.x - pic.TextWidth(QStringLiteral(" "));
            if (left + pic.TextWidth(l.caption) > end)
                left = std::max(LeftmostStart(labels, l) * u.x, end - pic.TextWidth(l.caption));
        }
        pic.SetForeColor(l.colour);
        pic.SetCurrentX(left);
        pic.SetCurrentY(top);
        pic.Print(l.caption, false);
        placed.push_back({l.index, left, top, left + pic.TextWidth(l.caption), top + pic.TextHeight(l.caption), l.tip});
    }
    return placed;
}

QString ComponentTipAt(const std::vector<PlacedLabel>& placed, double x, double y) {
    // The label drawn last lies on top.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (x >= it->left && x <= it->right && y >= it->top && y <= it->bottom) return it->tip;
    return {};
}

void DrawLegend(Surface& symbols, Surface& spaces, bool flagger, Rgb background) {
    symbols.SetBackColor(background);
    spaces.SetBackColor(background);
    spaces.Cls();
    const Plan a{symbols, float(symbols.Width()) / 640, float(symbols.Height()) / 480};
    symbols.SetDrawWidth(5);
    a.line(200, 90, 470, 90, Black);
    // The legend's head keeps one size, 21 twips a unit, whatever the picture.
    roadway::DrawArrowHead(symbols, 470 * a.ux, 90 * a.uy, 270, 21, Black);
    a.fill(290, 330, 350, 380, Orange);

    const Plan b{spaces, float(spaces.Width()) / 640, float(spaces.Height()) / 480};
    spaces.SetDrawWidth(2);
    b.outline(115, 5, 535, 90, Black);
    for (double x = 115; x <= 490; x += 45) b.line(x + 45, 5, x, 90, Black);
    spaces.SetDrawWidth(5);
    if (flagger) {
        const Rgb darkRed{192, 0, 0};
        b.line(265, 200, 535, 200, darkRed);
        b.outline(265, 200, 300, 245, darkRed);
        b.outline(265, 200, 300, 235, darkRed);
        b.outline(265, 200, 280, 220, darkRed);
        b.circle(520, 200, 15, darkRed);
    }
    b.line(300, 350, 300, 420, Black);
    b.line(300, 390, 360, 390, Black);
}

}  // namespace molvane::wkz
