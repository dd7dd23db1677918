#include "momentum/pdof/pdof_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/surface.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::pdof {

namespace {

constexpr Rgb DarkYellow{192, 192, 0};

double Rad(double deg) { return deg / DegPerRad(); }
double Sin(double deg) { return std::sin(Rad(deg)); }
double Cos(double deg) { return std::cos(Rad(deg)); }

bool Finite(std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// Draws lines in a given style and width. A line with an end that is not finite
// fails: with stopOnFailure nothing more is drawn after it (the vector-sum view ends
// there), otherwise only that line is left out.
class Pen {
public:
    Pen(Surface& p, bool stopOnFailure) : p_(p), stop_(stopOnFailure) {}
    bool failed() const { return failed_; }
    void line(double x1, double y1, double x2, double y2, Rgb c, DrawStyle style, int width) {
        if (failed_) return;
        if (!Finite({x1, y1, x2, y2})) {
            failed_ = stop_;
            return;
        }
        p_.SetDrawStyle(style);
        p_.SetDrawWidth(width);
        p_.Line(x1, y1, x2, y2, c);
    }
    // The head's lines in the current style and width; a head with a point that is
    // not finite is left out whole.
    void head(const std::array<ShapeSegment, 4>& h, Rgb c) {
        if (failed_) return;
        for (const ShapeSegment& g : h)
            if (!Finite({g.x1, g.y1, g.x2, g.y2})) {
                failed_ = stop_;
                return;
            }
        DrawShape(p_, h, c);
    }
    void style(DrawStyle s, int width) {
        p_.SetDrawStyle(s);
        p_.SetDrawWidth(width);
    }

private:
    Surface& p_;
    bool stop_;
    bool failed_ = false;
};

std::array<ShapeSegment, 4> Head(double x, double y, double headAngle, double s) {
    return NotchedArrowhead(x, y, headAngle, 15, 10, s, s, DegPerRad());
}

double IntoTurn(double a) {
    if (a >= 360) a -= 360;
    if (a < 0) a += 360;
    return a;
}

// The head angle of a departure vector; `compareOn` is the angle the 180 test uses.
double DepartureTheta(double a, double compareOn) { return compareOn <= 180 ? a + 270 : 630 - a; }

void DrawVectorSum(Surface& pic, DiagramCase& d, const DiagramScheme& sc, const GraphColours& pal) {
    const int wide = pic.DrawWidth(), thin = 1;
    const double s = std::min(pic.ScaleWidth() / 640, pic.ScaleHeight() / 480);
    d.triangleAngle[2] = d.angle[2];
    const double a1 = d.angle[1], a2 = d.angle[2], a3 = d.triangleAngle[3], a4 = d.triangleAngle[4];
    const double p1 = d.displaySpeed[1] * d.w1, p2 = d.displaySpeed[2] * d.w2;
    const double p3 = d.displaySpeed[3] * d.w1, p4 = d.displaySpeed[4] * d.w2;

    // The scale: the approach construction fits the width, vehicle 2's approach the
    // height.
    const double fW = (1.58 * 20055 / 640) / (std::fabs(p1 * Cos(a1 - 180)) + std::fabs(p2 * Cos(a2 - 180)));
    if (!std::isfinite(fW)) return;
    double f = fW;
    if (p2 > 0) {
        const double fH = 25.0125 / std::fabs(p2 * Sin(a2 - 180));
        if (!std::isfinite(fH)) return;
        if (fH > 0 && fH < fW) f = fH;
    }
    double k = 18 * s * f;
    const double y0 = 468 * s, xs = 16 * s;
    double x0 = Cos(a2) > 0 ? xs + Cos(a2) * p2 * k : xs;
    if (!Finite({k, x0, y0})) return;
    // That scale leaves the departures out, and a construction wider than the picture
    // (the approach alone may be 891 grid units of its 640) runs off its edges. Where
    // anything would, the whole construction is drawn smaller, its shape kept, so it
    // stands between the margins, under a top margin as deep as the base line's; the
    // origin moves right as far as a vector reaching left needs. A construction that
    // fits is drawn as scaled above.
    {
        // Where each vector end lies from the origin, per unit of k.
        const double ends[][2] = {{0, 0},
                                  {p1, 0},
                                  {-Cos(a2) * p2, -std::fabs(Sin(a2)) * p2},
                                  {p1 - Cos(a2) * p2, -std::fabs(Sin(a2)) * p2},
                                  {Cos(a3) * p3, -std::fabs(Sin(a3)) * p3},
                                  {Cos(a4) * p4, -std::fabs(Sin(a4)) * p4},
                                  {Cos(a3) * p3 + Cos(a4) * p4, -std::fabs(Sin(a3)) * p3 - std::fabs(Sin(a4)) * p4}};
        double left = 0, right = 0, up = 0;
        for (const auto& e : ends) {
            left = std::min(left, e[0]);
            right = std::max(right, e[0]);
            up = std::min(up, e[1]);
        }
        const double xe = pic.ScaleWidth() - xs, top = 12 * s;
        const bool runsOff = x0 + k * left < xs - 1e-9 * s || x0 + k * right > xe + 1e-9 * s || y0 + k * up < top;
        if (runsOff && Finite({left, right, up})) {
            if (right > left) k = std::min(k, (xe - xs) / (right - left));
            if (up < 0) k = std::min(k, (y0 - top) / -up);
            x0 = std::max(Cos(a2) > 0 ? xs + Cos(a2) * p2 * k : xs, xs - k * left);
        }
    }

    const Rgb v1 = pal[10], v2 = pal[9], fg = pal[1], grey = sc.qb[9];
    const double t1x = x0 + p1 * k, t1y = y0;
    const double t2x = x0 - Cos(a2) * p2 * k, t2y = y0 - std::fabs(Sin(a2) * p2 * k);
    const double t2py = y0 - std::fabs(Sin(a2)) * p2 * k;  // T2': same x as T2
    const double rx = x0 + p1 * k - Cos(a2) * p2 * k, ry = t2py;
    const double d3x = x0 + Cos(a3) * p3 * k, d3y = y0 - std::fabs(Sin(a3)) * p3 * k;
    const double d4x = x0 + Cos(a4) * p4 * k, d4y = y0 - std::fabs(Sin(a4)) * p4 * k;
    const double qx = d4x + Cos(a3) * p3 * k, qy = d4y - std::fabs(Sin(a3)) * p3 * k;
    const double qpx = d3x + Cos(a4) * p4 * k, qpy = d3y - std::fabs(Sin(a4)) * p4 * k;

    Pen pen(pic, true);
    const DrawStyle current = pic.GetDrawStyle();
    const auto arrow = [&](double x, double y, double theta, double phi, Rgb c) {
        pen.head(Head(x, y, IntoTurn(theta) + phi, s), c);
    };
    pen.line(x0, y0, t1x, t1y, v1, current, wide);
    arrow(t1x, t1y, a1, 90, v1);
    pen.line(t2x, t2py, t2x + p1 * k, t2py, v1, DrawStyle::Dash, thin);
    pen.line(x0, y0, t2x, t2y, v2, DrawStyle::Solid, wide);
    arrow(t2x, t2y, a2 > 180 ? a2 : 360 - a2, 90, v2);
    // The vertical at the margin is left out when vehicle 2's approach shows as
    // vertical at the configured decimals.
    double sinA2 = Sin(a2);
    const double shownSin = FormatDecimals(sinA2, sc.settings).toDouble();
    if (std::fabs(shownSin) != 1) pen.line(xs, y0, xs, y0 - std::fabs(Sin(a2)) * p2 * k, grey, DrawStyle::Dot, thin);
    pen.line(xs, y0, x0, y0, grey, DrawStyle::Dot, thin);
    if (Cos(a2) < 0) {
        pen.line(xs, t2py, xs - Cos(a2) * p2 * k, t2py, grey, DrawStyle::Dot, thin);
        pen.line(t1x, t1y, rx, y0, grey, DrawStyle::Dot, thin);
        pen.line(rx, y0, rx, y0 - std::fabs(Sin(a2)) * p2 * k, grey, DrawStyle::Dot, thin);
    }
    if (Cos(a2) > 0) pen.line(rx, y0, rx, ry, grey, DrawStyle::Dot, thin);
    pen.line(rx, ry, t1x, t1y, v2, DrawStyle::Dash, thin);
    pen.line(x0, y0, d3x, d3y, v1, DrawStyle::Solid, wide);
    pen.line(d3x, d3y, d3x, y0, grey, DrawStyle::Dot, thin);
    pen.line(d3x, d3y, xs, d3y, grey, DrawStyle::Dot, thin);
    pen.style(DrawStyle::Solid, wide);
    arrow(d3x, d3y, DepartureTheta(a3, IntoTurn(a3)), 0, v1);
    pen.line(x0, y0, d4x, d4y, v2, DrawStyle::Solid, wide);
    pen.line(d4x, d4y, d4x, y0, grey, DrawStyle::Dot, thin);
    pen.line(d4x, d4y, xs, d4y, grey, DrawStyle::Dot, thin);
    pen.style(DrawStyle::Solid, wide);
    arrow(d4x, d4y, DepartureTheta(a4, IntoTurn(a4)), 0, v2);
    pen.line(rx, ry, x0, y0, fg, DrawStyle::DashDotDot, thin);
    pen.line(t1x, t1y, d3x, d3y, v1, DrawStyle::DashDot, thin);
    pen.line(t2x, t2py, d4x, d4y, v2, DrawStyle::DashDot, thin);
    pen.line(d4x, d4y, qx, qy, v1, DrawStyle::Dash, thin);
    pen.style(DrawStyle::Solid, thin);
    arrow(qx, qy, DepartureTheta(a3, a3), 0, v1);
    pen.line(d3x, d3y, qpx, qpy, v2, DrawStyle::Dash, thin);
    pen.style(DrawStyle::Solid, thin);
    arrow(qpx, qpy, DepartureTheta(a4, a4), 0, v2);
    pen.line(qpx, qpy, x0, y0, fg, DrawStyle::DashDotDot, thin);
    pen.style(DrawStyle::Solid, wide);
}

void DrawVelocities(Surface& pic, DiagramCase& d, const DiagramScheme& sc, const GraphColours& pal) {
    for (int i = 1; i <= 4; ++i) {
        d.displaySpeed[size_t(i)] = d.speed[size_t(i)];
        d.triangleAngle[size_t(i)] = d.angle[size_t(i)];
    }
    const double s = std::min(pic.ScaleWidth() / 640, pic.ScaleHeight() / 480);
    const double cx = pic.ScaleWidth() / 2, cy = pic.ScaleHeight() / 2;
    if (Finite({cx, cy, s})) pic.Circle(cx, cy, 2 * s, sc.qb[12]);
    // The longest vector is 230 grid units long, unless all are short enough to be
    // drawn at one grid unit per speed unit.
    double f = s;
    for (int i : {3, 4, 1, 2}) {
        const double v = d.displaySpeed[size_t(i)];
        if (v != 0 && std::fabs(230 / v) < f) f = std::fabs(230 / v);
    }
    Pen pen(pic, false);
    const int wide = pic.DrawWidth();
    const bool ready1 = d.liteReady1 || d.omniReady, ready2 = d.liteReady2 || d.omniReady;
    const struct {
        int i;
        Rgb colour;
        bool ready;
    } vectors[] = {{1, pal[10], ready1}, {2, pal[9], ready2}, {3, sc.qb[5], ready1}, {4, DarkYellow, ready2}};
    for (const auto& v : vectors) {
        const double len = d.displaySpeed[size_t(v.i)] * s * f;
        if (v.i <= 2) {
            // Approach: drawn back from the centre, its head at the centre pointing in.
            const double h = d.triangleAngle[size_t(v.i)] + 90;
            pen.line(cx, cy, cx + Sin(h) * len, cy + Cos(h) * len, v.colour, pic.GetDrawStyle(), wide);
            if (v.ready) pen.head(Head(cx, cy, h, s), v.colour);
        } else {
            const double h = d.triangleAngle[size_t(v.i)] - 90;
            const double ex = cx - Sin(h) * len, ey = cy - Cos(h) * len;
            pen.line(cx, cy, ex, ey, v.colour, pic.GetDrawStyle(), wide);
            if (v.ready) pen.head(Head(ex, ey, h, s), v.colour);
        }
    }
}

// The vehicle names stand at their place on the designed picture (8175 x 5385 twips),
// scaled with the picture.
VehicleLabel LabelAt(const QString& text, double top, const Surface& pic, Rgb colour, bool visible) {
    const double fx = pic.ScaleWidth() / 8175, fy = pic.ScaleHeight() / 5385;
    return {text, 600 * fx, top * fy, 855 * fx, 255 * fy, colour, visible};
}

void DrawDeltaV(Surface& pic, const DiagramCase& d, const DiagramScheme& sc, const GraphColours& pal,
                std::array<VehicleLabel, 2>& labels) {
    const double s = std::min(pic.ScaleWidth() / 640, pic.ScaleHeight() / 480);
    const int wide = pic.DrawWidth();
    const Rgb contrast = sc.qb[1] == pal[0] ? sc.qb[16] : sc.qb[0];
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    // One scale for both triangles: the larger approach fits across the picture, the
    // larger departure component across the base line fits its height, and the larger
    // one along it fits the half width it runs into (a departure faster than the
    // approach would otherwise run off the picture).
    const double vmax = d.speed[2] > d.speed[1] ? d.speed[2] : d.speed[1];
    const double across1 = std::fabs(Sin(d.deltaVAngle1) * d.speed[3]);
    const double across2 = std::fabs(Sin(d.deltaVAngle2) * d.speed[4]);
    const double across = across2 > across1 ? across2 : across1;
    const double along =
        std::max(std::fabs(Cos(d.deltaVAngle1) * d.speed[3]), std::fabs(Cos(d.deltaVAngle2) * d.speed[4]));
    double k = 0;
    bool any = false;
    if (vmax != 0) k = std::fabs((w - 1000) / vmax / 2), any = true;
    if (across != 0) {
        const double ky = std::fabs((h - 1000) / across / 2);
        k = any ? std::min(k, ky) : ky;
        any = true;
    }
    if (along != 0 && std::isfinite(along)) {
        const double kx = std::fabs((w - 1000) / along / 2);
        k = any ? std::min(k, kx) : kx;
    }
    Pen pen(pic, false);
    const auto triangle = [&](double qy, double v, double vd, double theta, double pdof, Rgb approach, Rgb departure) {
        const double qx = w / 2;
        pen.line(qx - k * v, qy, qx, qy, approach, pic.GetDrawStyle(), wide);
        pen.head(Head(qx, qy, -90, s), approach);
        const double tx = qx + k * v;
        pen.line(qx, qy, tx, qy, contrast, DrawStyle::Dash, 1);
        pen.style(DrawStyle::Solid, wide);
        pen.head(Head(tx, qy, -90, s), approach);
        const double dx = qx + k * vd * Cos(theta), dy = qy + k * vd * Sin(theta);
        pen.line(qx, qy, dx, dy, departure, DrawStyle::Solid, wide);
        pen.head(Head(dx, dy, 270 - theta, s), departure);
        pen.line(dx, dy, tx, qy, pal[5], DrawStyle::Solid, wide);
        pen.head(Head(dx, dy, 90 - pdof, s), pal[5]);
    };
    if (d.omniReady || d.liteReady1)
        triangle(h / 2 - 200, d.speed[1], d.speed[3], d.deltaVAngle1, d.pdof1, sc.qb[13], sc.qb[5]);
    if (d.omniReady || d.liteReady2)
        triangle(h / 2 + 200, d.speed[2], d.speed[4], d.deltaVAngle2, d.pdof2, pal[9], DarkYellow);
    labels[0] = LabelAt(QStringLiteral("Vehicle 1"), 2205, pic, pal[10], d.liteReady1 || d.omniReady);
    labels[1] = LabelAt(QStringLiteral("Vehicle 2"), 2880, pic, pal[9], d.liteReady2 || d.omniReady);
    for (const VehicleLabel& l : labels) {
        if (!l.visible) continue;
        pic.SetForeColor(l.colour);
        pic.SetCurrentX(l.left);
        pic.SetCurrentY(l.top);
        pic.Print(l.text, false);
    }
}

}  // namespace

double DrawArrowHead(Surface& picture, double tipX, double tipY, double theta, double phi, double s, Rgb colour) {
    const double head = phi + IntoTurn(theta);
    Pen(picture, true).head(Head(tipX, tipY, head, s), colour);
    return head;
}

void DrawHeadAtAngle(Surface& picture, double tipX, double tipY, double headAngle, double s, Rgb colour) {
    Pen(picture, true).head(Head(tipX, tipY, headAngle, s), colour);
}

DiagramResult DrawPdofDiagram(Surface& picture, DiagramCase& d, const DiagramScheme& scheme) {
    DiagramResult out;
    picture.Scale();
    ApplyGraphicsScheme(picture, scheme.settings, scheme.qb, out.palette);
    picture.Cls();
    if (!(picture.Width() > 0 && picture.Height() > 0)) return out;
    switch (d.view) {
        case DiagramView::VectorSum:
            DrawVectorSum(picture, d, scheme, out.palette);
            break;
        case DiagramView::Velocities:
            DrawVelocities(picture, d, scheme, out.palette);
            break;
        case DiagramView::DeltaV:
            DrawDeltaV(picture, d, scheme, out.palette, out.labels);
            break;
    }
    return out;
}

std::array<Rgb, 16> PaletteButtonColours(bool systemColours, const std::array<Rgb, 16>& swatches,
                                         const StandardColours& qb) {
    if (!systemColours) return swatches;
    std::array<Rgb, 16> out{};
    for (size_t i = 0; i < 16; ++i) out[i] = qb[i < 5 ? i : i + 1];
    return out;
}

}  // namespace molvane::pdof
