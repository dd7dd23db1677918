/*
 * Maps photograph and diagram points of a case onto a drawing surface and draws the grid, marks
 * and joining lines over whatever picture is there. DrawPhotoView first sets the surface scale
 * from the vertex choices, then runs through the coordinates to find the extents, and from these
 * fills a ViewPlacement. The grid and the marks are laid out from that placement, which is
 * returned so that cursor positions can be read back through coordinatesAt. Nothing is kept
 * between calls, so each redraw depends on its arguments alone.
 */
#include "calculators/photogrammetry/photogrammetry_view.h"

#include <cmath>

#include "core/surface.h"

namespace molvane::pgm {

// The scales and origins belong to the area's axes, not to the point's. In states 1 and 3 the
// point's y is therefore multiplied by scaleX and its x by scaleY, and W or H minus the value
// mirrors an axis.
PlanePoint ViewPlacement::place(PlanePoint p) const {
    const double W = width, H = height;
    switch (rotationState) {
        case 1:
            return {W - (p.y * scaleX + originX), p.x * scaleY + originY};
        case 2:
            return {W - (p.x * scaleX + originX), H - (p.y * scaleY + originY)};
        case 3:
            return {p.y * scaleX + originX, H - (p.x * scaleY + originY)};
        default:
            return {p.x * scaleX + originX, p.y * scaleY + originY};
    }
}

PlanePoint ViewPlacement::coordinatesAt(double x, double y) const {
    return {(x - originX) / scaleX, (y - originY) / scaleY};
}

int RotationStateOf(int steps, bool yVertexBottom, bool xVertexLeft) {
    // The % operator keeps the sign of a negative number, so 4 is added before the second %: -1
    // becomes 3. The result stays in 0..3, which 3 - steps needs to stay in range too.
    steps = ((steps % 4) + 4) % 4;
    return yVertexBottom != xVertexLeft ? 3 - steps : steps;
}

QString RotationCaption(int state) {
    return QStringLiteral("[") + QString::number(state * 90) + QStringLiteral(" Deg]");
}

// For maxima 45000 and 3000, s grows to 10000 (4.5 and 0.3), then shrinks to 1000 because 0.3 is
// below 1, giving steps of 1000 both ways. For 450 and 30 it ends at 10, and the lower limits 200
// and 100 apply.
GridSteps GridStepsFor(double maxX, double maxY) {
    double s = 1;
    if (!(std::isfinite(maxX) && std::isfinite(maxY))) return {};
    // Bounded: the maxima are finite doubles, so neither loop runs past 10^±330.
    for (int i = 0; i < 700 && (maxX / s > 10 || maxY / s > 10); ++i) s *= 10;
    for (int i = 0; i < 700 && (maxX / s < 1 || maxY / s < 1) && s > 1e-300; ++i) s /= 10;
    return {std::max(s, 200.0), std::max(s, 100.0)};
}

// Widths 1 and 2 both give 75, since 2 / 2.0 is 1; width 3 gives 112.5.
double MarkRadius(int lineWidth) { return 75 * (lineWidth > 1 ? lineWidth / 2.0 : 1.0); }

namespace {

constexpr Rgb Grey{192, 192, 192}, Magenta{255, 0, 255}, Green{0, 255, 0}, Red{255, 0, 0}, Cyan{0, 255, 255};

// Extents and maxima of every coordinate, photograph and diagram alike: an extent
// rises to 1.125 (Y: 1.25) times a value above it.
void Extend(double v, double factor, double& extent, double& maximum) {
    if (!std::isfinite(v)) return;
    // The extent moves only when a value passes it, so it depends on the order of the values: 100
    // sets 112.5, and a following 110 raises the maximum but not the extent. Both start at 0, so
    // negative values change neither.
    if (v > extent) extent = factor * v;
    if (v > maximum) maximum = v;
}

void DrawGrid(Surface& s, const ViewPlacement& v, const ViewOptions& o, const GraphColours& palette) {
    const GridSteps step = GridStepsFor(v.maxX, v.maxY);
    const double unit = (v.unitX + v.unitY) / 7;
    const auto lines = [&](double first, double stepSize, double bound, bool vertical) {
        s.SetDrawStyle(DrawStyle::Solid);
        s.SetDrawWidth(o.lineWidth);
        // The chosen width, or 5 while picking, reaches only the first line of each direction,
        // because the width goes back to 1 after every line.
        for (double g = first; g <= bound; g += stepSize) {
            Rgb colour = Grey;
            if (g == first) {
                colour = o.picking ? palette[10] : palette[8];
                if (o.picking) s.SetDrawWidth(5);
            }
            const double at = unit * g;
            if (vertical)
                s.Line(at, 0, at, v.height, colour);
            else
                s.Line(0, at, v.width, at, colour);
            s.SetDrawWidth(1);
        }
    };
    lines(48, step.x, v.width, true);
    lines(40, step.y, v.height, false);
}

void DrawMarks(Surface& s, PlanePoint P, PlanePoint D, Rgb matching, const ViewOptions& o,
               const GraphColours& palette) {
    s.SetDrawWidth(1);
    s.SetDrawStyle(DrawStyle::Dot);
    // A matching line needs both of its ends on show, so hiding either kind of point hides it as
    // well.
    if (!o.hidePhotoPoints && !o.hideDiagramPoints && o.matchingLinesOn) s.Line(P.x, P.y, D.x, D.y, matching);
    s.SetDrawStyle(DrawStyle::Solid);
    s.SetDrawWidth(3);
    if (!o.hidePhotoPoints) {
        s.Line(P.x + 50, P.y + 50, P.x - 50, P.y - 50, palette[1]);
        s.Line(P.x + 50, P.y - 50, P.x - 50, P.y + 50, palette[1]);
    }
    if (!o.hideDiagramPoints) {
        s.Line(D.x + 50, D.y, D.x - 50, D.y, palette[1]);
        s.Line(D.x, D.y + 50, D.x, D.y - 50, palette[1]);
    }
    s.SetDrawWidth(1);
}

}  // namespace

ViewPlacement DrawPhotoView(Surface& s, const PgmCase& c, const ViewOptions& o, const GraphColours& palette) {
    ViewPlacement v;
    s.Scale();
    const double W = s.Width(), H = s.Height();
    v.width = W, v.height = H;
    v.unitX = W / 355, v.unitY = H / 230;
    // The area's coordinates from the vertex choices: the corner of coordinate 0.
    const double x1 = c.xVertexLeft ? 0 : W, x2 = c.xVertexLeft ? W : 0;
    const double y1 = c.yVertexBottom ? H : 0, y2 = c.yVertexBottom ? 0 : H;
    if (W > 0 && H > 0) s.Scale(x1, y1, x2, y2);

    std::array<PlanePoint, 4> calPhoto, calDiagram;
    double extentX = 0, extentY = 0;
    for (int k = 1; k <= CalibrationPoints; ++k) {
        calPhoto[size_t(k - 1)] = {c.value(PhotoXInput(k)), c.value(PhotoYInput(k))};
        calDiagram[size_t(k - 1)] = {c.value(DiagramXInput(k)), c.value(DiagramYInput(k))};
        Extend(calPhoto[size_t(k - 1)].x, 1.125, extentX, v.maxX);
        Extend(calDiagram[size_t(k - 1)].x, 1.125, extentX, v.maxX);
        Extend(calPhoto[size_t(k - 1)].y, 1.25, extentY, v.maxY);
        Extend(calDiagram[size_t(k - 1)].y, 1.25, extentY, v.maxY);
    }
    for (const MeasuredPoint& p : c.points) {
        Extend(p.photoX, 1.125, extentX, v.maxX);
        Extend(p.diagramX, 1.125, extentX, v.maxX);
        Extend(p.photoY, 1.25, extentY, v.maxY);
        Extend(p.diagramY, 1.25, extentY, v.maxY);
    }
    // Leaving here keeps scales of 1 and placed false, so no later division meets a zero extent.
    // The surface scale has already been set by then.
    if (!(extentX > 0 && extentY > 0 && std::isfinite(extentX) && std::isfinite(extentY) && W > 0 && H > 0)) return v;

    v.placed = true;
    v.scaleX = W / extentX, v.scaleY = H / extentY;
    v.originX = 9 * v.unitX + (W / 2 - v.maxX / 2) / v.unitX;
    // As unitY is H / 230, this comes to 15 * unitY + 115 - maxY / (2 * unitY).
    v.originY = -((H - 245 * v.unitY) - (H / 2 - v.maxY / 2) / v.unitY);
    v.rotationState = RotationStateOf(o.rotationSteps, c.yVertexBottom, c.xVertexLeft);
    if (o.gridOn) DrawGrid(s, v, o, palette);
    if (o.noPoints) return v;

    const double radius = MarkRadius(o.lineWidth);
    for (int k = 0; k < CalibrationPoints; ++k) {
        s.SetDrawWidth(o.lineWidth + 1);
        s.SetDrawStyle(DrawStyle::Solid);
        const PlanePoint P = v.place(calPhoto[size_t(k)]), D = v.place(calDiagram[size_t(k)]);
        if (!o.hidePhotoPoints) s.Circle(P.x, P.y, radius, Green);
        if (!o.hideDiagramPoints) s.Circle(D.x, D.y, radius, Red);
        DrawMarks(s, P, D, palette[1], o, palette);
        if (o.calibrationLinesOn) {
            // The remainder joins the fourth point back to the first, closing the figure.
            const size_t next = size_t((k + 1) % CalibrationPoints);
            s.SetDrawStyle(DrawStyle::DashDot);
            const PlanePoint P2 = v.place(calPhoto[next]), D2 = v.place(calDiagram[next]);
            if (!o.hidePhotoPoints) s.Line(P.x, P.y, P2.x, P2.y, palette[10]);
            if (!o.hideDiagramPoints) s.Line(D.x, D.y, D2.x, D2.y, Magenta);
            s.SetDrawStyle(DrawStyle::Dash);
        }
    }
    for (const MeasuredPoint& p : c.points) {
        s.SetDrawWidth(o.lineWidth + 1);
        s.SetDrawStyle(DrawStyle::Solid);
        const PlanePoint P = v.place({p.photoX, p.photoY}), D = v.place({p.diagramX, p.diagramY});
        if (!o.hidePhotoPoints) s.Circle(P.x, P.y, radius, Magenta);
        if (!o.hideDiagramPoints) s.Circle(D.x, D.y, radius, Cyan);
        DrawMarks(s, P, D, palette[11], o, palette);
    }
    return v;
}

}  // namespace molvane::pgm
