#include "roadway/school_bus/school_bus_drawing.h"

#include <algorithm>

#include "core/surface.h"
#include "core/units.h"
#include "roadway/common/arrow_head.h"

namespace molvane::sbs {

namespace {

constexpr Rgb BusYellow{255, 255, 0}, ClearGreen{192, 255, 192}, BrakingBlue{192, 192, 255},
    ReactionCyan{192, 255, 255}, CrosswalkPink{255, 192, 255}, MarkRed{255, 0, 0};

struct Scaled {
    Surface& pic;
    double sx, sy;
    void line(double x1, double y1, double x2, double y2, Rgb c) const {
        pic.Line(x1 * sx, y1 * sy, x2 * sx, y2 * sy, c);
    }
    // A bar or bus: a filled box with its caption centred in bold.
    void bar(double left, double top, double width, double height, Rgb c, const QString& caption) const {
        if (width <= 0) return;
        pic.Box(left * sx, top * sy, (left + width) * sx, (top + height) * sy, c, true);
        pic.Box(left * sx, top * sy, (left + width) * sx, (top + height) * sy, Rgb{});
        SurfaceFont f;
        f.name = QStringLiteral("Tahoma");
        f.bold = true;
        pic.SetFont(f);
        pic.SetForeColor(Rgb{});
        pic.SetCurrentX((left + width / 2) * sx - pic.TextWidth(caption) / 2);
        pic.SetCurrentY((top + height / 2) * sy - pic.TextHeight(caption) / 2);
        pic.Print(caption, false);
    }
    // A formula line with its left edge at `left` twips, `y` in design twips.
    void text(double left, double y, const QString& t, Rgb c) const {
        pic.SetForeColor(c);
        pic.SetCurrentX(left);
        pic.SetCurrentY(y * sy);
        pic.Print(t, false);
    }
};

}  // namespace

void DrawStopDiagram(Surface& pic, const StopResult& r, const Settings& s, const StandardColours& qb,
                     const GraphColours& palette) {
    const double unitX = pic.Width() / 640, unitY = pic.Height() / 480;
    const Scaled d{pic, pic.Width() / DesignWidth, pic.Height() / DesignHeight};
    const Rgb fore = palette[1];
    const int width = pic.DrawWidth();

    // The direction lines, each with its head.
    pic.Line(650 * unitX, 91 * unitY, 145 * unitX, 91 * unitY, qb[5]);
    roadway::DrawArrowHead(pic, 145 * unitX, 91 * unitY, 90, unitY, fore);
    pic.Line(0, 282 * unitY, 477 * unitX, 282 * unitY, qb[5]);
    roadway::DrawArrowHead(pic, 477 * unitX, 282 * unitY, 270, unitY, fore);

    // The roads: solid edges, dashed centre lines, dotted cross lines at the buses.
    for (double y : {720.0, 2400.0, 3120.0, 4800.0}) d.line(0, y, 11700, y, fore);
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Dash);
    for (double y : {1560.0, 3960.0}) d.line(0, y, 11700, y, palette[9]);
    pic.SetDrawStyle(DrawStyle::Dot);
    d.line(0, 2400, 0, 720, palette[9]);
    d.line(360, 2400, 360, 720, palette[9]);
    d.line(9720, 4800, 9720, 3120, palette[9]);
    d.line(10080, 4800, 10080, 3120, palette[9]);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetDrawWidth(3);
    for (double x : {600.0, 10320.0}) {
        const double top = x == 600 ? 820 : 3220;
        d.line(x, top, x, top + 120, MarkRed);
        d.line(x, top + 555, x, top + 675, MarkRed);
    }
    pic.SetDrawWidth(width);
    d.bar(360, 940, 1335, 435, BusYellow, QStringLiteral("<  SCHOOL BUS"));
    d.bar(10080, 3340, 1335, 435, BusYellow, QStringLiteral("<  SCHOOL BUS"));
    if (!r.solved()) return;

    // The upper row ends at the picture's right edge, the lower one at the clear bar:
    // each divides its room between braking and reaction as the SSD does.
    const double roomA = DesignWidth - (360 + 1335 + 960), endBraking = 2655 + roomA * r.brakingShare;
    const double roomB = 8770, startBraking = roomB * r.reactionShare;
    const auto length = [&](const char* caption, double feet) {
        return QString::fromLatin1(caption) + FmtLengthFt(feet, s).text;
    };
    const QString reaction =
        QStringLiteral("Perception Reaction Distance:") + FmtLengthLabelOnly(r.reactionDistance.or0(), s).text;
    const QString braking = QStringLiteral("Braking Distance:") + FmtLengthLabelOnly(r.brakingDistance.or0(), s).text;
    d.bar(360, 210, 1335, 315, BusYellow, length("Length:", BusLength));
    d.bar(1695, 210, 960, 315, ClearGreen, length("Clear:", ClearZone));
    d.bar(2655, 210, roomA * r.brakingShare, 315, BrakingBlue, braking);
    d.bar(endBraking, 210, roomA * r.reactionShare, 315, ReactionCyan, reaction);
    d.bar(0, 5005, startBraking, 315, ReactionCyan, reaction);
    d.bar(startBraking, 5005, roomB * r.brakingShare, 315, BrakingBlue, braking);
    d.bar(8770, 5005, 965, 315, ClearGreen, length("Clear:", ClearZone));
    d.bar(9735, 5005, 1710, 315, CrosswalkPink, length("Crosswalk:", Crosswalk));

    // The dimension lines over the bars, and where braking begins on each direction line.
    const struct {
        double x1, x2, y;
        Rgb c;
    } dims[] = {{360, 1680, 600, BusYellow},           {1680, 2640, 600, ClearGreen},
                {2640, endBraking, 600, BrakingBlue},  {endBraking, 11700, 600, ReactionCyan},
                {0, startBraking, 4920, ReactionCyan}, {startBraking, 8760, 4920, BrakingBlue},
                {8760, 9720, 4920, ClearGreen},        {9720, 10080, 4920, CrosswalkPink}};
    for (const auto& l : dims) d.line(l.x1, l.y, l.x2, l.y, l.c);
    roadway::DrawArrowHead(pic, endBraking * d.sx, 91 * unitY, 90, unitY, fore);
    roadway::DrawArrowHead(pic, startBraking * d.sx, 282 * unitY, 270, unitY, fore);

    // The formula lines, two under each road: on the left the first formula, on the
    // right the last, each clear of its edge of the picture, and the SSD lines centred
    // in the room between them (in the middle of the picture where they do not meet).
    SurfaceFont f;
    f.name = QStringLiteral("Tahoma");
    pic.SetFont(f);
    const auto widest = [&](int first) {
        return std::max(pic.TextWidth(r.formulae[size_t(first)]), pic.TextWidth(r.formulae[size_t(first + 1)]));
    };
    const struct {
        int left, centre, right;
        double y;
    } rows[] = {{1, 9, 5, 2520}, {3, 11, 7, 5460}};
    const double rightEdge = pic.Width() - FormulaMargin;
    for (const auto& row : rows) {
        const double leftEnd = FormulaMargin + widest(row.left), rightStart = rightEdge - widest(row.right);
        const double middle = leftEnd < rightStart ? (leftEnd + rightStart) / 2 : pic.Width() / 2;
        for (int k : {0, 1}) {
            const double y = row.y + 240 * k;
            const QString& centre = r.formulae[size_t(row.centre + k)];
            const QString& right = r.formulae[size_t(row.right + k)];
            d.text(FormulaMargin, y, r.formulae[size_t(row.left + k)], fore);
            d.text(middle - pic.TextWidth(centre) / 2, y, centre, fore);
            d.text(rightEdge - pic.TextWidth(right), y, right, fore);
        }
    }
}

}  // namespace molvane::sbs
