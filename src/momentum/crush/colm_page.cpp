/*
 * Turns the crush results of vehicle 1 and three angles into strokes and captions for a page,
 * without painting anything itself. The speeds come first, from the delta-V triangle, and the
 * triangle angles and implied PDOFs are added next. A scale is then fitted to the longest
 * component, and all strokes depend on it. The remaining captions go last, into fixed slots shared
 * out by number. When an input or the fit fails, the function returns early with the numbers found
 * so far and the diagram flag still off.
 */
#include "momentum/crush/colm_page.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/momentum_solver.h"

namespace molvane::crush {

namespace {

// The PDOF that the momentum triangle of one vehicle implies: impact speed v, departure
// speed s, the angle between them; the page's sign convention turns the departure
// by `lateralAngle` and folds the angle to the far side when the departure carries
// more momentum along the approach, in either sense, than the approach brought.
double TrianglePdof(double v, double s, double headingChange, double lateralAngle, double degPerRad) {
    // Both weights are 1 because only a direction is wanted: a common weight scales both momenta
    // alike and leaves the angle of their difference unchanged.
    momentum::UnitImpulseInput u;
    u.v = v;
    u.w = 1;
    u.s = s;
    u.ws = 1;
    u.headingChange = headingChange;
    u.lateralAngle = lateralAngle;
    // The fold keeps the cosine of the forward angle from going negative. A heading change of 120
    // has cosine -0.5 and becomes 60, with cosine 0.5; -120 becomes 300, again 0.5. A change of 30
    // stays 30.
    const bool along = std::cos(headingChange / degPerRad) >= 0;
    u.forwardAngle = along ? headingChange : 180 - headingChange;
    u.startPdof = 0;
    u.crossCheckSign = 1;
    return momentum::ComputeUnitImpulse(u, momentum::PdofConvention{1}).pdof;
}

}  // namespace

ColmPage LayoutColmPage(const ColmPageInput& in) {
    ColmPage p;
    const double r = in.degPerRad;
    const auto sinD = [r](double a) { return std::sin(a / r); };
    const auto cosD = [r](double a) { return std::cos(a / r); };
    const Settings& st = in.settings;
    const double a2 = in.a2, a3 = in.a3, a4 = in.a4, pdof1 = in.pdof1;

    p.vectorScale = in.scaleWidth / 640 * 0.997;
    const double arrowScale = p.vectorScale;  // the arrow heads keep the size before the fit
    // The vectors' room: the picture below the texts; they meet in its middle.
    const double room = std::max(0.0, in.scaleHeight - std::max(0.0, in.top));
    p.originX = in.scaleWidth / 2;
    p.originY = in.scaleHeight - room / 2;

    // Speeds from the momentum core's triangle; a vehicle 2 without weight takes no
    // part in the exchange (its delta-V and speeds stay 0).
    const double c1 = cosD(std::fabs(pdof1));
    // At a PDOF of 90 degrees the cosine vanishes, so dv1 stays 0 instead of growing without
    // bound. Otherwise dv1x = -20 at a PDOF of 60 gives |-20 / 0.5| = 40.
    if (std::fabs(c1) > 1e-12) p.dv1 = std::fabs(in.dv1x / c1);
    momentum::DeltaVTriangleInput t;
    t.deltaV = p.dv1;
    t.pdof = pdof1;
    t.w1 = in.w2 == 0 ? 0 : in.w1;
    t.w2 = in.w2 == 0 ? 1 : in.w2;
    t.a2 = a2, t.a3 = a3, t.a4 = a4;
    t.alongPdof = true;
    t.angleTest = momentum::TriangleAngleTest::NonZero;
    const momentum::DeltaVTriangleResult tri = momentum::DeltaVTriangle(t);
    // An unsolved triangle leaves dv2 and the four speeds at 0, and a single speed without a value
    // also becomes 0; the tests for > 0 below rely on that.
    if (tri.solved()) {
        p.dv2 = tri.dv2;
        p.v1 = tri.speed1.value_or(0);
        p.v3 = tri.speed3.value_or(0);
        p.v2 = tri.speed2.value_or(0);
        p.v4 = tri.speed4.value_or(0);
    }
    // With A2 = 60, A3 = 20, A4 = 45 and PDOF1 = 30 this gives C = 130, A = 15, ALPHA2 = 90 and B
    // = 75. AngleB has to come last because it uses two of the others.
    p.angleC = 180 - (a3 + pdof1);
    p.angleA = a2 - a4;
    p.alpha2 = 180 - (pdof1 + a2);
    p.angleB = 180 - (p.alpha2 + p.angleA);

    const auto N = [&st](double x) { return TrimmedNumberText(x, st); };
    const Rgb darkRed = in.colours.darkRed();
    if (p.v1 > 0 && p.v3 > 0) p.pdof1Lm = TrianglePdof(p.v1, p.v3, -a3, a3, r);
    if (p.v2 > 0 && p.v4 > 0) {
        p.pdof2Lm = TrianglePdof(p.v2, p.v4, a2 - a4, a4 - a2, r);
        // These two slots are filled before the early returns, so the PDOF texts can show on a
        // page without a diagram. A missing PDOF1 prints as 0.
        p.items[33] = {QStringLiteral("PDOF1 (LM) = ") + N(p.pdof1Lm.value_or(0)), {}, darkRed, true};
        p.items[34] = {QStringLiteral("PDOF2 (LM) = ") + N(*p.pdof2Lm), {}, darkRed, true};
    }

    // Negating the comparison also stops a NaN angle here.
    if (!(a2 > 0)) return p;

    // Fit the vector scale so that every component lies within half the height of the
    // room below the texts, so no vector runs through them.
    const double L = std::floor(room / 2 - 100);
    const std::array<double, 7> comps{std::fabs(p.v1),
                                      std::fabs(p.v2 * cosD(a2)),
                                      std::fabs(p.v2 * sinD(a2)),
                                      std::fabs(p.v3 * cosD(a3)),
                                      std::fabs(p.v3 * sinD(a3)),
                                      std::fabs(p.v4 * cosD(a4)),
                                      std::fabs(p.v4 * sinD(a4))};
    double s = p.vectorScale;
    const auto allBelow = [&] {
        for (double c : comps)
            if (!(c * s < L)) return false;
        return true;
    };
    const auto anyAbove = [&] {
        for (double c : comps)
            if (c * s > L) return true;
        return false;
    };
    // Growing overshoots by at most one step of 1%, which the second loop takes back. With L =
    // 1400, a longest component of 50 and a start at 9.97, the scale climbs to about 28.06 and
    // steps back to about 27.78. If all speeds are 0 and L is positive, the climb passes 1000 and
    // the page stays undrawn.
    while (allBelow()) {
        s *= 1.01;
        if (s > 1000) return p;
    }
    // A room under 200 makes L negative; finite speeds then keep this loop running until the scale
    // drops below 1, and the page stays undrawn.
    while (anyAbove()) {
        s /= 1.01;
        if (s < 1) return p;
    }
    // NaN fails every comparison in both loops, so it has to be caught here.
    for (double c : comps)
        if (!std::isfinite(c * s)) return p;
    p.vectorScale = s;
    p.drawn = true;

    // The vector diagram.
    const double x0 = p.originX, y0 = p.originY;
    // Approach vectors end at the origin and are repeated beyond it at equal length, so that a
    // delta-V line can join the approach tip to the departure tip. Picture y grows downward, hence
    // the minus for the outgoing tips.
    const double p1inX = x0 - p.v1 * s, p1X = x0 + p.v1 * s;
    const double p2inX = x0 - p.v2 * s * cosD(a2), p2inY = y0 + p.v2 * s * sinD(a2);
    const double p2X = x0 + p.v2 * s * cosD(a2), p2Y = y0 - p.v2 * s * sinD(a2);
    const double p3X = x0 + p.v3 * s * cosD(a3), p3Y = y0 - p.v3 * s * sinD(a3);
    const double p4X = x0 + p.v4 * s * cosD(a4), p4Y = y0 - p.v4 * s * sinD(a4);
    const int w = in.colours.lineWidth;
    const GraphColours& g = in.colours.palette;
    const auto line = [&](int width, DrawStyle style, double x1, double y1, double x2, double y2, Rgb colour) {
        DiagramStroke k;
        k.x1 = x1, k.y1 = y1, k.x2 = x2, k.y2 = y2;
        k.colour = colour, k.width = width, k.style = style;
        p.strokes.push_back(k);
    };
    const auto head = [&](int width, double x, double y, double angle, Rgb colour) {
        AddNotchedArrowHead(p.strokes, x, y, angle, 15, 10, arrowScale, colour, width, r);
    };
    line(w, DrawStyle::Solid, p1inX, y0, x0, y0, g[10]);
    // A heading a is drawn with the head angle a - 90; heading 0 gives -90, written as 270.
    head(w, x0, y0, 270, g[10]);
    line(1, DrawStyle::Dot, p1X, y0, x0, y0, g[10]);
    head(1, p1X, y0, 270, g[10]);
    line(w, DrawStyle::Solid, p2inX, p2inY, x0, y0, g[9]);
    head(w, x0, y0, a2 - 90, g[9]);
    line(1, DrawStyle::Dot, p2X, p2Y, x0, y0, g[9]);
    head(1, p2X, p2Y, a2 - 90, g[9]);
    line(w, DrawStyle::Solid, x0, y0, p3X, p3Y, g[10]);
    line(1, DrawStyle::Solid, p3X, p3Y, p1X, y0, g[8]);
    head(w, p3X, p3Y, a3 - 90, g[10]);
    // This head and the delta-V head at p4 differ by 180 degrees, since the two vehicles receive
    // opposite impulses.
    head(w, p3X, p3Y, 90 - pdof1, g[8]);
    line(w, DrawStyle::Solid, x0, y0, p4X, p4Y, g[9]);
    line(1, DrawStyle::Solid, p4X, p4Y, p2X, p2Y, g[11]);
    head(w, p4X, p4Y, a4 - 90, g[9]);
    head(w, p4X, p4Y, 270 - pdof1, g[11]);

    // Texts.
    const auto primary = [&st](double v) { return FmtSpeedPrimary(v, st); };
    const auto secondary = [&st](double v) { return FmtSpeedSecondary(v, st); };
    const auto speedPair = [&](int item, const char* caption, double v) {
        const QString c = QString::fromLatin1(caption);
        p.items[size_t(item)].caption = c + primary(v).text;
        p.items[size_t(item + 1)].caption = c + secondary(v).text;
    };
    speedPair(21, "DV1 =", p.dv1);
    speedPair(23, "DV2 =", p.dv2);
    speedPair(25, "V1 =", p.v1);
    speedPair(27, "V2 =", p.v2);
    speedPair(29, "V3 =", p.v3);
    speedPair(31, "V4 =", p.v4);
    p.items[35].caption = QStringLiteral("A1 = 0");
    p.items[36].caption = QStringLiteral("A2 =") + NumberText(a2);
    p.items[37].caption = QStringLiteral("A3 =") + NumberText(a3);
    p.items[38].caption = QStringLiteral("A4 =") + NumberText(a4);
    bool isNumber = false;
    const double e = Val(in.restitutionText, &isNumber);
    if (isNumber) p.items[39].caption = QStringLiteral("eVelocity: ") + NumberText(e) + QStringLiteral(" - (e)");

    const double dv1xP = primary(in.dv1x).value, dv1P = primary(p.dv1).value, dv2P = primary(p.dv2).value;
    const double v1P = primary(p.v1).value, v2P = primary(p.v2).value, v3P = primary(p.v3).value,
                 v4P = primary(p.v4).value;
    const QString eq = QStringLiteral(" = ");
    // Row order is slot order: ten rows take slots 1 to 20, symbols first and numbers after. An
    // eleventh row would overwrite the DV1 texts in 21 and 22.
    const struct {
        const char *caption, *tip;
        QString numbers;
    } formulae[] = {
        {"DV1 = -DV1X / Cos(PDOF1)", "DV1 = DeltaV1", N(dv1P) + eq + N(-dv1xP) + " / Cos(" + N(pdof1) + ")"},
        {"DV2 = DV1 * (W1 / W2)", "DV2 = DeltaV2", N(dv2P) + eq + N(dv1P) + " * (" + N(in.w1) + " / " + N(in.w2) + ")"},
        {"AngleC = 180 - (A3 + PDOF1)", "Angle formed by A3 and PDOF1 subtracted from 180",
         N(p.angleC) + " = 180 - (" + N(a3) + " + " + N(pdof1) + ")"},
        {"AngleA = A2 - A4", "Angle formed by A2 and A4", N(p.angleA) + eq + N(a2) + " - " + N(a4)},
        {"ALPHA2 = 180 - (PDOF1 + A2)", "ALPHA2 = Opposite Sign (+/-) PDOF2",
         N(p.alpha2) + " = 180 - (" + N(pdof1) + " + " + N(a2) + ")"},
        {"AngleB = 180 - (ALPHA2 + AngleA)", "Angle formed by A4 and PDOF2 (ALPHA2) subtracted from 180",
         N(p.angleB) + " = 180 - (" + N(p.alpha2) + " + " + N(p.angleA) + ")"},
        {"V1 = DV1 * Sin(AngleC) / Sin(A3)", "Impact Speed of Vehicle 1",
         N(v1P) + eq + N(dv1P) + " * Sin(" + N(p.angleC) + ") / Sin(" + N(a3) + ")"},
        {"V2 = DV2 * Sin(AngleB) / Sin(AngleA)", "Impact Speed of Vehicle 2",
         N(v2P) + eq + N(dv2P) + " * Sin(" + N(p.angleB) + ") / Sin(" + N(p.angleA) + ")"},
        {"V3 = DV1 * Sin(PDOF1) / Sin(A3)", "Post-Impact Speed of Vehicle 1",
         N(v3P) + eq + N(dv1P) + " * Sin(" + N(pdof1) + ") / Sin(" + N(a3) + ")"},
        {"V4 = DV2 * Sin((180 - (AngleA + AngleB)) / Sin(AngleA)", "Post-Impact Speed of Vehicle 2",
         N(v4P) + eq + N(dv2P) + " * Sin(180 - (" + N(p.angleA) + " + " + N(p.angleB) + ")) / Sin(" + N(p.angleA) +
             ")"},
    };
    int item = 1;
    for (const auto& f : formulae) {
        p.items[size_t(item)].caption = QString::fromLatin1(f.caption);
        p.items[size_t(item)].tip = QString::fromLatin1(f.tip);
        p.items[size_t(item + 1)].caption = f.numbers;
        item += 2;
    }
    // Slots 33 and 34 keep the colour set above, and 35 to 39 get none. Slot 39 is shown with an
    // empty caption when the restitution text is no number.
    for (int i = 1; i <= 39; ++i) {
        p.items[size_t(i)].shown = true;
        if (i <= 32) p.items[size_t(i)].colour = g[1];
    }
    p.axesShown = true;
    return p;
}

}  // namespace molvane::crush
