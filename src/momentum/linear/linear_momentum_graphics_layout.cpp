/*
 * Works out strokes and text for the linear momentum graphics pages as plain data: no code here
 * paints, each layout returns a list of strokes in picture units or a list of lines. Strokes are
 * gathered through one small pen whose width and style hold until changed, so the order of calls
 * decides both the look and what lies on top. The vector sum layout runs before the plane of
 * impact layout, which reads its scaled lengths and tips. Exit vehicles are numbered from 1, odd
 * ones belonging to unit 1 and even ones to unit 2.
 */
#include "momentum/linear/linear_momentum_graphics_layout.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/units.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::lm {

namespace {

// Rounds to the nearest whole number; under the default rounding mode a tie goes to the even one,
// so 2.5 gives 2.
double Whole(double v) { return std::nearbyint(v); }

// The strokes of one drawing with the pen state they are drawn in.
struct Pen {
    // A reference to the caller's list: the list must outlive the pen, and each stroke goes in at
    // its end.
    std::vector<DiagramStroke>& out;
    Rgb colour{};
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
    // The colour comes with each call, while width and style are whatever the last change left in
    // the pen.
    void line(double x1, double y1, double x2, double y2, Rgb c) {
        DiagramStroke s;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
        s.colour = c;
        s.width = width;
        s.style = style;
        out.push_back(s);
    }
    // Circles are solid even while the pen is set to dots or dashes.
    void circle(double x, double y, double r, Rgb c) {
        DiagramStroke s;
        s.kind = DiagramStroke::Kind::Circle;
        s.x1 = x, s.y1 = y, s.radius = r;
        s.colour = c;
        s.width = width;
        s.style = DrawStyle::Solid;
        out.push_back(s);
    }
    // An arrowhead symbol (the vector diagrams always draw arrowheads) at a picture
    // point; the symbols of the vector pages are drawn without tilt.
    void arrow(double x, double y, double heading, double offset, Rgb c, double g) {
        // Only the width travels on from this pen. AddUnitSymbol strokes through a pen of its own,
        // so a dotted style set here does not reach the arrowhead.
        SymbolSpec s;
        s.x = x, s.y = y, s.heading = heading, s.headingOffset = offset, s.colour = c, s.width = width;
        AddUnitSymbol(out, s, g, g);
    }
};

}  // namespace

// ---- Settings panel ------------------------------------------------------------------------

std::array<double, 2> EngagementOffset(int choice, double scale) {
    const auto [x, y] = EngagementGridPoint(choice);
    // A scale of 0 would collapse each offset onto the origin, so it counts as 1.
    if (scale == 0) scale = 1;
    // Adding 0.0 turns a negative zero into plain zero. A grid point (2, 0) at scale 3 gives -6
    // and 0, not -6 and -0.
    return {-(x * scale) + 0.0, -(y * scale) + 0.0};
}

PerUnit<double> PostImpactDistances(const GraphicsCase& c) {
    PerUnit<double> d{};
    // The motion-analysis distance wins when it is above 0, otherwise the entered one stands.
    // Index 0 stays 0, since units count from 1.
    for (int u : {1, 2})
        d[size_t(u)] = c.maDistances[size_t(u)] > 0 ? c.maDistances[size_t(u)] : c.enteredDistances[size_t(u)];
    return d;
}

// ---- Vector fit ----------------------------------------------------------------------------

void FitComponent(double& fitScale, double room, double component, bool rectangle, double pageKind) {
    // Narrows the scale so that one component fits its room. A component of 0 would divide by zero
    // and a non-finite one has no length, so neither sets a bound.
    if (component == 0 || !std::isfinite(component)) return;
    // Rectangles give up a margin of 30 unless pageKind is 1. With room 225, component 50 and
    // pageKind 0 the candidate is 195 / 50 = 3.9 for a rectangle and 4.5 for an arrowhead. The
    // scale can only shrink, so calls may come in any order.
    const double candidate = std::fabs((room - 30 * (rectangle ? 1 : 0) * std::fabs(pageKind - 1)) / component);
    if (candidate < fitScale) fitScale = candidate;
}

// Two passes: the first lets the components narrow fitScale, the second multiplies the lengths by
// the final value. Scaling any length before the first pass ends would mix two scales in one
// drawing.
MomentumFit FitMomentumDiagram(const GraphicsCase& c, const GraphicsSettings& s) {
    MomentumFit f;
    f.exitSpeeds = c.exitSpeeds;
    f.departureDistances = PostImpactDistances(c);
    // A unit with a motion-analysis file departs at the file's speed over its distance.
    for (int u : {1, 2}) {
        // Overwrites what PostImpactDistances chose: with a nonzero file speed the entered
        // distance no longer counts for that unit.
        if (c.maSpeeds[size_t(u)] != 0) {
            f.exitSpeeds[size_t(u)] = c.maSpeeds[size_t(u)];
            f.departureDistances[size_t(u)] = c.maDistances[size_t(u)];
        }
    }
    const double halfRoom = 225;
    f.weight1 = c.exitWeights[1];
    f.weight2 = c.exitWeights[2];
    double l1 = c.V1, l2 = c.V2;
    // In momentum mode a vector's length is speed times weight, here the weights of exit vehicles
    // 1 and 2 only.
    if (s.momentumMode) l1 = c.V1 * f.weight1, l2 = c.V2 * f.weight2;
    const double offset = c.offsetAngle;
    for (int u : {1, 2}) {
        const double a = (u == 1 ? c.A1 : c.A2) - offset + s.rotation, l = u == 1 ? l1 : l2;
        // The engagement shift takes room from the approach vectors here and adds it to the
        // departure vectors below.
        const double room = halfRoom - s.engagementX[size_t(u)];
        FitComponent(f.fitScale, room, CosDeg(a) * l, s.rectangle, s.pageKind);
        FitComponent(f.fitScale, room, SinDeg(a) * l, s.rectangle, s.pageKind);
    }
    // The clamp keeps the loops over exit vehicles inside the arrays, whatever count the case
    // holds.
    const int n = std::clamp(c.exitCount, 0, ExitVehicleCount);
    const bool noPaths = c.maSpeeds[1] == 0 && c.maSpeeds[2] == 0;
    for (int k = 1; k <= n; ++k) {
        const int unit = k % 2 == 1 ? 1 : 2;
        // An unscaled speed, stored so that the fit below can use it; the last loop replaces it
        // with the scaled length.
        if (!s.distanceMode) f.exitLengths[size_t(k)] = f.exitSpeeds[size_t(k)];
        const double d = c.enteredExitAngles[size_t(k)] - offset + s.rotation;
        // Departures bound the scale only when neither unit has a file speed and lengths mean
        // speeds. Otherwise the approaches alone decide it.
        if (noPaths && !s.distanceMode) {
            const double room = halfRoom + s.engagementX[size_t(unit)];
            FitComponent(f.fitScale, room, CosDeg(d) * f.exitLengths[size_t(k)], s.rectangle, s.pageKind);
            FitComponent(f.fitScale, room, SinDeg(d) * f.exitLengths[size_t(k)], s.rectangle, s.pageKind);
        }
    }
    // Unit 1's approach is stored negative and unit 2's positive; a caller has to keep these
    // signs.
    f.approach1 = -(l1 * f.fitScale);
    f.approach2 = l2 * f.fitScale;
    for (int k = 1; k <= n; ++k) {
        // Distances exist per unit; a fragment takes its unit's.
        const double q = s.distanceMode ? (k <= 2 ? f.departureDistances[size_t(k)] : 0) : f.exitSpeeds[size_t(k)];
        f.exitLengths[size_t(k)] = q * f.fitScale;
    }
    return f;
}

// ---- Unit symbols --------------------------------------------------------------------------

double AddUnitSymbol(std::vector<DiagramStroke>& out, const SymbolSpec& s, double gx, double gy) {
    Pen pen{out};
    pen.width = s.width;
    // A path box is drawn at its heading turned by 180 degrees, without the correction the other
    // symbols get.
    double drawn = s.heading + 180;
    double size = s.sizeFactor;
    if (!s.pathBox) {
        drawn = CorrectHeading(s.heading, s.rectangle, s.tiltCos, s.headingOffset).drawn;
        // A size of 0, or a symbol not marked diagramDrawn, takes 0.65. A path box keeps the size
        // its caller passed, even 0.
        if (size == 0 || !s.diagramDrawn) size = 0.65;
    }
    // Arrowheads end here, so size and tilt sines have no effect on their shape. The heading as
    // drawn is returned in both cases.
    if (!s.rectangle) {
        for (const ShapeSegment& l : ArrowheadShape(s.x, s.y, drawn, gx, gy))
            pen.line(l.x1, l.y1, l.x2, l.y2, s.colour);
        return drawn;
    }
    pen.circle(s.x, s.y, 2 * gy, s.colour);
    if (s.pathBox) pen.circle(s.x, s.y, 0.5 * gy, s.secondCircle);
    // TiltedBox takes the centre before scaling and the scales apart, so the picture position is
    // divided back. A scale of 0 puts the centre at 0 instead of dividing by it.
    const TiltedBoxShape box =
        TiltedBox(gx != 0 ? s.x / gx : 0, gy != 0 ? s.y / gy : 0, drawn, BoxEdge(size), s.tiltCos, s.tiltSin, gx, gy);
    for (const ShapeSegment& l : box.lines) pen.line(l.x1, l.y1, l.x2, l.y2, s.colour);
    return drawn;
}

// ---- Heading roses -------------------------------------------------------------------------

std::array<QString, 4> HeadingRoseCaptions(double rotation, bool rightHand) {
    // Rotation counts the other way for a right-hand frame. A rotation of 30 gives 060, 240, 150,
    // 330 in the left-hand case and 030, 210, 300, 120 in the right-hand one.
    const double r = rightHand ? -rotation : rotation;
    const std::array<double, 4> bases =
        rightHand ? std::array<double, 4>{0, 180, 270, 90} : std::array<double, 4>{90, 270, 180, 0};
    std::array<QString, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        // Rounding comes before the wrap so that 360 is never shown: base 270 with r = -89.6 is
        // 359.6, rounds to 360 and becomes 000. One step of 360 is enough for rotations up to a
        // full turn either way.
        double a = Whole(bases[i] - r);
        if (a >= 360) a -= 360;
        if (a < 0) a += 360;
        // Padded with zeros to three digits; an angle that is not finite leaves its caption empty.
        out[i] = std::isfinite(a) ? QString::number(a, 'f', 0).rightJustified(3, QLatin1Char('0')) : QString();
    }
    return out;
}

RoseLayout LayoutHeadingRoses(double label1Left, double label2Left, double label2Right, double g, double rotation,
                              double tiltCos, double tiltSin, const DiagramColours& colours) {
    RoseLayout r;
    Pen pen{r.strokes};
    // Written as a negated test so that NaN is caught too; the label edges are divided by g
    // further down.
    if (!(g > 0)) return r;
    const Rgb c8 = colours.palette[8], c11 = colours.palette[11];
    // Four ticks between radius 20 and radius 10 turn with the rotation, their vertical part
    // flattened by the tilt. The centre is given in units of the 640 by 480 drawing, and g takes
    // it to the picture.
    const auto cross = [&](double x0, double y0) {
        for (double c : {0.0, 90.0, 180.0, 270.0}) {
            const double t = c + rotation;
            pen.line(g * (x0 + 20 * SinDeg(t)), g * (y0 + 20 * CosDeg(t) * tiltCos), g * (x0 + 10 * SinDeg(t)),
                     g * (y0 + 10 * CosDeg(t) * tiltCos), c8);
        }
        // The upright axis shows only as far as the view is tilted: with tiltSin 0 both of its
        // ticks shrink to a point at the centre.
        pen.line(g * x0, g * (y0 - 20 * tiltSin), g * x0, g * (y0 - 10 * tiltSin), c11);
        pen.line(g * x0, g * (y0 + 20 * tiltSin), g * x0, g * (y0 + 10 * tiltSin), c11);
    };
    // Label edges arrive in picture units, hence the division by g before the cross multiplies by
    // it again.
    cross(std::floor((label2Left - 180) / g), 50);
    r.centreX = std::floor((label1Left - 60) / g);
    cross(r.centreX, 240);
    pen.line(g * r.centreX, g * 1, g * r.centreX, g * 15, c8);
    pen.line(g * r.centreX, g * 480, g * r.centreX, g * 465, c8);
    pen.line(g * 1, g * 240, g * 21, g * 240, c8);
    // This edge stays in picture units, so below only the tick length of 20 is multiplied by g.
    const double right = label2Right + 60;
    pen.line(right - 20 * g, g * 240, right, g * 240, c8);
    return r;
}

// ---- Vector sum diagram ----------------------------------------------------------------------

double CornerPlaneAngle(double planeAngle, double offsetAngle) {
    // A plane angle of -30 with offset 0 gives 120, which folds to 60. For any p above 90, 180 - p
    // is below 90, so the loop turns at most once. The low side is not folded: a plane angle of
    // 200 gives -110.
    double p = 90 - planeAngle + offsetAngle;
    if (!std::isfinite(p)) return 0;
    while (p > 90) p = 180 - p;
    return p;
}

double PlaneLineLength(double p) {
    // The line is made long enough to span 450 units along its main direction, upward above 45
    // degrees and sideways up to 45. At 60 degrees that is 450 / 0.866 = 519.6, at 45 degrees
    // 636.4. An angle of 0, or of 90 and more, gets length 0.
    const double a = std::fabs(p);
    if (a > 45 && a < 90) return 450 / std::fabs(SinDeg(p));
    if (a > 0 && a <= 45) return 450 / std::fabs(CosDeg(p));
    return 0;
}

VectorSumLayout LayoutVectorSum(const GraphicsCase& c, const VectorSumInput& in, const DiagramColours& colours) {
    VectorSumLayout L;
    // The page number picks the layout. Below 7 the vectors start in the lower left corner with a
    // parallelogram, 7 keeps the corner and the head-to-tail exits without it, 8 fans the exits
    // out from the corner, and above 8 the origin is the centre. From 10 up, angles are also taken
    // relative to the offset angle.
    const int g = in.page;
    // The smaller ratio keeps the whole 640 by 480 drawing inside a picture of another shape.
    const double G = std::min(in.pictureWidth / 640, in.pictureHeight / 480);
    L.g = G;
    if (!(G > 0)) return L;
    const Rgb c1 = colours.palette[10], c2 = colours.palette[9], fg = colours.palette[1], plane = colours.palette[11];
    const Rgb grey = colours.standardColour(8), magenta = colours.standardColour(13);
    const int normal = colours.lineWidth;
    Pen pen{L.strokes};
    pen.width = normal;
    L.retainedText = c.exitCount > 2 ? QStringLiteral("N/A") : QString();

    const int n = std::clamp(c.exitCount, 0, ExitVehicleCount);
    // The last exit vehicle of each unit up to its selected fragment. Fragments 3 and 2 give
    // vehicles 5 and 4, so unit 1 runs over 1, 3, 5 and unit 2 over 2, 4; the count n caps both.
    const int limit1 = std::min(2 * c.selectedFragment[1] - 1, n), limit2 = std::min(2 * c.selectedFragment[2], n);
    const double A1 = c.A1, A2 = c.A2;
    double D = 0;
    bool momentumMode = true;
    double pageKind = 1;
    if (g >= 10) momentumMode = false, pageKind = 0, D = c.offsetAngle;
    const double halfRoom = 255;

    for (int i = 1; i <= n; ++i) L.weights[size_t(i)] = c.exitWeights[size_t(i)];
    if (in.velocityPage) {
        // With weights of 1 the same length formulas yield speeds instead of momenta.
        for (int i = 1; i <= n; ++i) L.weights[size_t(i)] = 1;
        momentumMode = false;
        L.weight1 = L.weight2 = 1;
    } else {
        // Only fragments up to the selected one count towards a unit's weight, matching the exit
        // vectors drawn later.
        for (int i = 1; i <= limit1; i += 2) L.weight1 += L.weights[size_t(i)];
        for (int i = 2; i <= limit2; i += 2) L.weight2 += L.weights[size_t(i)];
    }
    double l1 = c.V1, l2 = c.V2;
    if (momentumMode) l1 = c.V1 * L.weight1, l2 = c.V2 * L.weight2;

    // The fit, with the components in picture units.
    for (int u : {1, 2}) {
        const double a = (u == 1 ? A1 : A2) - D, l = u == 1 ? l1 : l2;
        FitComponent(L.fitScale, halfRoom, CosDeg(a) * l * G, in.rectangle, pageKind);
        FitComponent(L.fitScale, halfRoom, SinDeg(a) * l * G, in.rectangle, pageKind);
    }
    const bool noPaths = c.maSpeeds[1] == 0 && c.maSpeeds[2] == 0;
    for (int i = 1; i <= n; ++i) {
        const double e = c.exitSpeeds[size_t(i)], b = c.exitAngles[size_t(i)] - D;
        // When either unit has a motion-analysis speed, the exit vectors do not limit the scale.
        if (noPaths) {
            FitComponent(L.fitScale, halfRoom, CosDeg(b) * e * G, in.rectangle, pageKind);
            FitComponent(L.fitScale, halfRoom, SinDeg(b) * e * G, in.rectangle, pageKind);
        }
    }
    l1 *= L.fitScale;
    l2 *= L.fitScale;
    // Speed only: the weight comes in later through the lambda e, and LayoutPlaneOfImpact reads
    // these lengths without it.
    for (int i = 1; i <= n; ++i) L.exitLengths[size_t(i)] = c.exitSpeeds[size_t(i)] * L.fitScale;
    const double a1 = (A1 - D) / DegPerRad(), a2 = (A2 - D) / DegPerRad();
    L.vectorScale = 1;

    double Ox = 0, Oy = 0, M = 0;
    if (g > 8) {
        // On centred pages the lengths turn negative, which swaps the two ends of each approach
        // formula below. For A1 = 180, offset 0 and length 100, T1x becomes Ox - 100, the tail on
        // the left, and S1x becomes Ox + 100, the continuation past the origin.
        l1 = -l1, l2 = -l2;
        Ox = in.centreX * G, Oy = 240 * G;
        L.vectorScale = G * G;
    } else {
        // The vertical extent of unit 2's approach and the horizontal extent of both
        // approaches bound the scale; an extent of 0 sets no bound.
        const double vertical = std::fabs(l2 * SinDeg(A2 - 180));
        const double horizontal = std::fabs(l1 * CosDeg(A1 - 180)) + std::fabs(l2 * CosDeg(A2 - 180));
        const bool p1 = vertical > 0 && std::isfinite(vertical), p2 = horizontal > 0 && std::isfinite(horizontal);
        // Times the 15 below, the bounds let the vertical extent reach about 461 of the 480 units
        // and the horizontal extent about 587 of the 640. The smaller one wins, and with neither
        // the scale starts from 1.
        const double P1 = p1 ? 1.01 * 14595 / 480 / vertical : 0, P2 = p2 ? 1.36 * 18420 / 640 / horizontal : 0;
        double v = p1 && p2 ? std::min(P1, P2) : p1 ? P1 : p2 ? P2 : 1;
        L.vectorScale = v * G * 15;
        L.planeP = CornerPlaneAngle(c.planeAngle, c.offsetAngle);
        Oy = 480 * G, Ox = 16 * G;
    }
    if (g < 10) {
        // M keeps the left edge while the origin moves right by the reach of a unit 2 vector that
        // leans left. With a2 at 60 degrees and a scaled length of 200 the origin lands at M + 100
        // and the vector's far end back on M.
        M = Ox;
        if (std::cos(a2) > 0) Ox += std::cos(a2) * l2 * L.vectorScale;
    }
    // Scaled only after the origin is placed, since that step applies vectorScale to l2 itself;
    // the other way round it would count twice.
    l1 *= L.vectorScale;
    l2 *= L.vectorScale;
    // These lengths already contain vectorScale, unlike exitLengths; LayoutPlaneOfImpact relies on
    // the difference.
    L.l1 = l1, L.l2 = l2, L.originX = Ox, L.originY = Oy;

    const auto e = [&](int i) {
        return L.exitLengths[size_t(i)] * (momentumMode ? L.weights[size_t(i)] : 1) * L.vectorScale;
    };
    const auto b = [&](int i) { return (c.exitAngles[size_t(i)] - D) / DegPerRad(); };
    const auto thin = [&] { pen.width = 1; };
    const auto wide = [&] { pen.width = normal; };
    const auto style = [&](DrawStyle s) { pen.style = s; };
    // Slots 0 and 1 hold the approach ends of units 1 and 2, slots 2 and 3 the end of each unit's
    // first exit vector. The plane lines here and in LayoutPlaneOfImpact join these points.
    const auto tip = [&](int k, double x, double y) { L.tipX[size_t(k)] = x, L.tipY[size_t(k)] = y; };

    // Approach vectors.
    double S1x = 0, S1y = 0, S2x = 0, S2y = 0;
    if (c.exitOutsideSector) {
        style(DrawStyle::Dot), thin();
        const double qx = g > 8 ? Ox + l1 * std::cos(a1) : Ox + l1, qy = g > 8 ? Oy - l1 * std::sin(a1) : Oy;
        tip(0, qx, qy);
        pen.line(Ox, Oy, qx, qy, fg);
        style(DrawStyle::Solid);
        pen.arrow(qx, qy, A1 - D, 90, c1, G);
        wide();
    }
    // In the corner layouts unit 1 lies flat along the base line whatever its angle; only centred
    // pages turn it by a1.
    const double T1x = g > 8 ? Ox - l1 * std::cos(a1) : Ox + l1, T1y = g > 8 ? Oy + l1 * std::sin(a1) : Oy;
    tip(0, T1x, T1y);
    pen.line(Ox, Oy, T1x, T1y, c1);
    // S1 is set only under this condition, the same one under which the exit pass reads it.
    if (g > 8 && in.overlay) {
        style(DrawStyle::Dot), thin();
        S1x = Ox + l1 * std::cos(a1), S1y = Oy - l1 * std::sin(a1);
        pen.line(Ox, Oy, S1x, S1y, c1);
        style(DrawStyle::Solid);
        pen.arrow(S1x, S1y, A1 - D, 90, c1, G);
        wide();
    }
    // On centred pages the vector runs in towards the origin, so the arrowhead sits there rather
    // than at the outer end.
    if (g > 8)
        pen.arrow(Ox, Oy, A1 - D, 90, c1, G);
    else
        pen.arrow(T1x, T1y, A1 - D, 90, c1, G);
    thin();
    // Up to page 8 the heading is mirrored into the upper half: 120 becomes 240, while 200 stays
    // 200.
    const double H2 = g > 8 ? A2 - D : (A2 - D > 180 ? A2 - D : 360 - (A2 - D));
    // Picture y grows downward, and the absolute sine makes the vector point up for either sign of
    // the angle.
    const double up2x = Ox - l2 * std::cos(a2), up2y = Oy - std::fabs(l2 * std::sin(a2));
    if (g < 7) {
        style(DrawStyle::Dash);
        // The side of the parallelogram opposite unit 1's vector, from the end of unit 2's.
        pen.line(up2x, up2y, up2x + l1, up2y, c1);
        style(DrawStyle::Solid);
    } else if (c.exitOutsideSector) {
        style(DrawStyle::Dot);
        const double qx = g < 8 ? up2x : Ox + l2 * std::cos(a2), qy = g < 8 ? up2y : Oy - l2 * std::sin(a2);
        tip(1, qx, qy);
        pen.line(Ox, Oy, qx, qy, fg);
        style(DrawStyle::Solid);
        pen.arrow(qx, qy, H2, 90, c2, G);
    }
    const double T2x = g < 8 ? up2x : Ox - l2 * std::cos(a2), T2y = g < 8 ? up2y : Oy + l2 * std::sin(a2);
    tip(1, T2x, T2y);
    wide();
    pen.line(Ox, Oy, T2x, T2y, c2);
    if (g > 8 && in.overlay) {
        style(DrawStyle::Dot), thin();
        S2x = Ox + l2 * std::cos(a2), S2y = Oy - l2 * std::sin(a2);
        pen.line(Ox, Oy, S2x, S2y, c2);
        style(DrawStyle::Solid);
        pen.arrow(S2x, S2y, H2, 90, c2, G);
        wide();
    }
    if (g < 7)
        pen.arrow(T2x, T2y, H2, 90, c2, G);
    else if (g == 7)
        pen.arrow(up2x, up2y, H2, 90, c2, G);
    else
        pen.arrow(Ox, Oy, H2, 90, c2, G);

    // The approach parallelogram of the momentum page.
    const double y2 = Oy - std::fabs(std::sin(a2)) * l2;
    // s is how far unit 2's vector reaches to the right of M, so M + l1 + s is the far corner in
    // either lean. At 120 degrees and length 200 s is 100; at 60 degrees s stays 0, because the
    // origin itself was moved.
    double s = 0;
    if (g < 7) {
        style(DrawStyle::Dot), thin();
        double sa2 = std::sin(a2);
        // An upright unit 2 vector already lies on this edge, so the grey line is left out.
        // Cutting to four decimals does not round up: a sine of 0.99999 becomes 0.9999 and still
        // gets the line.
        if (std::fabs(std::trunc(sa2 * 1e4) / 1e4) != 1) pen.line(M, Oy, M, y2, grey);
        pen.line(M, Oy, Ox, Oy, grey);
        style(DrawStyle::Solid);
        if (std::cos(a2) < 0) {
            s = -std::cos(a2) * l2;
            style(DrawStyle::Dot);
            pen.line(M, y2, M - l2 * std::cos(a2), y2, grey);
            pen.line(Ox + l1, Oy, M + l1 + s, Oy, grey);
            pen.line(M + l1 + s, Oy, M + l1 + s, Oy - std::fabs(sa2) * l2, grey);
        }
        style(DrawStyle::Solid), wide();
        style(DrawStyle::Dot), thin();
        if (std::cos(a2) > 0) pen.line(M + l1 + s, Oy, M + l1 + s, Oy - std::fabs(sa2) * l2, grey);
        style(DrawStyle::Dash);
        // Closes the parallelogram parallel to unit 2's vector, from the far corner to unit 1's
        // tip.
        pen.line(M + l1 + s, y2, Ox + l1, Oy, c2);
        style(DrawStyle::Solid), wide();
    }

    // Exit vectors, first pass.
    const auto heading = [&](int i) {
        const double d = c.exitAngles[size_t(i)] - D;
        if (g > 8) return d + 270;
        // The copy dd is brought into one turn only for the test below. An exit at 200 is drawn
        // upward at 160, and its heading 360 - 200 + 270 = 430 equals 160 + 270.
        double dd = d;
        if (dd < 0)
            dd += 360;
        else if (dd >= 360)
            dd -= 360;
        return dd > 180 ? 360 - d + 270 : d + 270;
    };
    // Each pair ends up at the end of its unit's chain of exits and is read again when the diagram
    // is closed. A unit without exits leaves it at the origin.
    double K1x = Ox, K1y = Oy, K2x = Ox, K2y = Oy;
    const auto exits = [&](int unit, int limit) {
        const Rgb col = unit == 1 ? c1 : c2;
        double& Kx = unit == 1 ? K1x : K2x;
        double& Ky = unit == 1 ? K1y : K2y;
        double penX = Ox, penY = Oy;
        for (int i = unit; i <= limit; i += 2) {
            double vx = 0, vy = 0;
            // Above page 7 each exit starts at the origin; up to page 7 each starts where the
            // unit's last one ended, so the chain's end is the unit's sum.
            if (g > 7) {
                vx = Ox + e(i) * std::cos(b(i)), vy = Oy - e(i) * std::sin(b(i));
                if (i == unit) tip(unit + 1, vx, vy);
                pen.line(Ox, Oy, vx, vy, col);
                if (g > 8 && in.overlay) {
                    style(DrawStyle::Dot), thin();
                    // Joins the exit's tip to the continued approach vector, which is the unit's
                    // change in velocity. The arrows point along the plane of impact, opposite
                    // ways for the two units.
                    pen.line(vx, vy, unit == 1 ? S1x : S2x, unit == 1 ? S1y : S2y, grey);
                    style(DrawStyle::Solid);
                    pen.arrow(vx, vy, 90 - c.planeAngle, unit == 1 ? 0 : 180, col, G);
                    wide();
                }
            } else {
                if (i == unit) tip(unit + 1, Ox + e(i) * std::cos(b(i)), Oy - e(i) * std::fabs(std::sin(b(i))));
                const double nx = penX + e(i) * std::cos(b(i)), ny = penY - e(i) * std::fabs(std::sin(b(i)));
                style(DrawStyle::Solid);
                pen.line(Kx, Ky, nx, ny, col);
                penX = nx, penY = ny, Kx = nx, Ky = ny;
                if (g < 7) {
                    style(DrawStyle::Dot), thin();
                    // Projects the chain's end onto the base line and onto the left edge at M.
                    pen.line(Kx, Ky, Kx, Oy, grey);
                    pen.line(Kx, Ky, M, Ky, grey);
                    style(DrawStyle::Solid), wide();
                }
                // Tips 2 and 3 must both be known here, so this waits for unit 2's pass.
                if (unit == 2 && g == 7) {
                    thin(), style(DrawStyle::Dot);
                    pen.line(L.tipX[0], L.tipY[0], L.tipX[1], L.tipY[1], magenta);
                    pen.line(L.tipX[2], L.tipY[2], L.tipX[3], L.tipY[3], magenta);
                    style(DrawStyle::Solid), wide();
                }
                vx = Kx, vy = Ky;
            }
            pen.arrow(vx, vy, heading(i), 0, col, G);
        }
    };
    // Unit 1 goes first because unit 2's pass on page 7 joins tip 2, which only this call sets.
    exits(1, limit1);
    exits(2, limit2);
    if (g == 7) {
        style(DrawStyle::Dot), thin();
        pen.line(L.tipX[0], L.tipY[0], L.tipX[2], L.tipY[2], fg);
        pen.line(L.tipX[1], L.tipY[1], L.tipX[3], L.tipY[3], fg);
        style(DrawStyle::Solid), wide();
    }

    // Pages 8 and up are finished here; what follows belongs to the corner layouts.
    if (g > 7) {
        if (in.planeOverlayOn) {
            style(DrawStyle::Dot), thin();
            pen.line(L.tipX[0], L.tipY[0], L.tipX[1], L.tipY[1], magenta);
            pen.line(L.tipX[2], L.tipY[2], L.tipX[3], L.tipY[3], magenta);
            style(DrawStyle::Solid), wide();
        }
        L.marker = true;
        return L;
    }

    // Close of the corner layout.
    if (g < 7) {
        style(DrawStyle::DashDotDot), thin();
        // The sum of both approaches, from the parallelogram's far corner back to the origin.
        pen.line(M + l1 + s, y2, Ox, Oy, fg);
        style(DrawStyle::DashDot);
        // Each unit's change, from the end of its approach to the end of its exit chain.
        pen.line(Ox + l1, Oy, K1x, K1y, c1);
        pen.line(up2x, up2y, K2x, K2y, c2);
        style(DrawStyle::Solid), wide();
        // The lambda below moves px and py by reference, so they have to be set before each pass:
        // unit 1's exits are added to the end of unit 2's chain, then the other way round. Chains
        // ending 30 right, 40 up and 50 right, 20 up both lead to 80 right, 60 up.
        double px = K2x, py = K2y;
        const auto second = [&](int unit, int limit) {
            for (int i = unit; i <= limit; i += 2) {
                style(DrawStyle::Dash), thin();
                const double nx = px + e(i) * std::cos(b(i)), ny = py - e(i) * std::fabs(std::sin(b(i)));
                pen.line(px, py, nx, ny, unit == 1 ? c1 : c2);
                style(DrawStyle::Solid);
                px = nx, py = ny;
                pen.arrow(px, py, heading(i), 0, unit == 1 ? c1 : c2, G);
                wide();
            }
        };
        second(1, limit1);
        px = K1x, py = K1y;
        second(2, limit2);
        style(DrawStyle::DashDotDot), thin();
        // Either order ends at the same point, so this one line is the sum of the exits.
        pen.line(px, py, Ox, Oy, fg);
        style(DrawStyle::Solid), wide();
    }
    if (in.overlay) {
        thin();
        L.planeLabel = true;
        // The plane is drawn for at most two exit vehicles, although its label is switched on
        // regardless.
        if (n < 3) {
            L.planeLength = PlaneLineLength(L.planeP);
            const double qx = Ox + L.planeLength * G * CosDeg(L.planeP), qy = Oy - L.planeLength * G * SinDeg(L.planeP);
            style(DrawStyle::DashDotDot);
            pen.line(Ox, Oy, qx, qy, plane);
            style(DrawStyle::Solid);
            pen.arrow(qx, qy, L.planeP, 270, plane, G);
        }
    }
    if (g < 7) {
        thin(), style(DrawStyle::Solid);
        // The two arrows lie along the plane at the first exit tips and point opposite ways.
        pen.arrow(L.tipX[2], L.tipY[2], L.planeP, 0, c1, G);
        pen.arrow(L.tipX[3], L.tipY[3], L.planeP, 180, c2, G);
    }
    return L;
}

// ---- Plane of impact -------------------------------------------------------------------------

PlaneOverlay LayoutPlaneOfImpact(const GraphicsCase& c, const VectorSumLayout& sum, double centreX,
                                 const DiagramColours& colours) {
    PlaneOverlay o;
    // With more than two exit vehicles no strokes are made and drawn is not set.
    if (c.exitCount > 2) return o;
    o.drawn = true;
    const double G = sum.g, theta = c.planeAngle, base = 90 - theta;
    // Taking 180 off an approach angle gives the direction of travel, so that approaches and exits
    // can be compared.
    const std::array<double, 4> offsets{c.A1 - 180, c.A2 - 180, c.enteredExitAngles[1], c.enteredExitAngles[2]};
    // The exit lengths still need vectorScale here, while l1 and l2 have it already.
    const std::array<double, 4> lengths{sum.l1, sum.l2, sum.exitLengths[1] * sum.vectorScale,
                                        sum.exitLengths[2] * sum.vectorScale};
    // The added 90 makes the sine a cosine, so this is the component along the plane. With plane
    // angle 30 and offset 0, base is 60: a vector of length 100 at 60 degrees gives 100, one at
    // 150 gives 0.
    for (size_t k = 0; k < 4; ++k) o.magnitudes[k] = lengths[k] * SinDeg(base - offsets[k] + c.offsetAngle + 90);
    Pen pen{o.strokes};
    pen.width = 1;
    const double s = SinDeg(theta), co = CosDeg(theta), cx = centreX, cy = 240;
    // One arm from the centre: the line takes the given style, its arrowhead is drawn after
    // switching back to solid.
    const auto half = [&](DrawStyle st, Rgb lineColour, double dx, double dy, double offset, Rgb arrowColour) {
        pen.style = st;
        const double ex = (cx + dx) * G, ey = (cy + dy) * G;
        pen.line(cx * G, cy * G, ex, ey, lineColour);
        pen.style = DrawStyle::Solid;
        pen.arrow(ex, ey, base, offset, arrowColour, G);
    };
    const Rgb p1 = colours.palette[1], p9 = colours.palette[9], p10 = colours.palette[10], p11 = colours.palette[11];
    // The first two arms, of 200 units, stand across the plane; the next two, of 240, run along
    // it.
    half(DrawStyle::DashDot, p1, -200 * co, -200 * s, 0, p10);
    half(DrawStyle::DashDot, p1, 200 * co, 200 * s, 180, p9);
    half(DrawStyle::DashDotDot, p11, -240 * s, 240 * co, 90, p11);
    half(DrawStyle::DashDotDot, p11, 240 * s, -240 * co, -90, p11);
    pen.style = DrawStyle::Dot;
    // Dotted lines lead from each vector's tip to the foot of its component, measured from the
    // centre along the plane. Even slots are unit 1's, odd ones unit 2's.
    for (size_t k = 0; k < 4; ++k)
        pen.line(sum.tipX[k], sum.tipY[k], cx * G + s * o.magnitudes[k], cy * G - co * o.magnitudes[k],
                 k % 2 == 0 ? p10 : p9);
    return o;
}

// ---- Motion-analysis paths -------------------------------------------------------------------

double PathSizeFactor(int phases) {
    // More phases get smaller boxes: 4 draw at 1.5, 5 at 1.25 and 20 or more at 0.5.
    if (phases <= 4) return 1.5;
    if (phases <= 9) return 1.25;
    if (phases <= 14) return 1.0;
    if (phases <= 19) return 0.75;
    return 0.5;
}

PathTickSteps PathTicks(double maxDistance, double maxOffset) {
    // The limits belong to the fine steps: a distance of exactly 100 is still ticked every 1.
    return {maxDistance > 100 ? 10.0 : 1.0, maxOffset > 25 ? 10.0 : 1.0};
}

PathLayout LayoutMotionPaths(const PathInput& in, const DiagramColours& colours) {
    PathLayout out;
    // Entry 0 is the state before the first phase and is not a phase itself. The cast comes before
    // the subtraction, so an empty list gives -1 and not a huge unsigned number.
    const int n = int(in.phases.size()) - 1;
    if (n < 1) return out;
    const double gx = in.pictureWidth / 640 * 0.85, gy = in.pictureHeight / 480 * 0.997;
    if (!(gx > 0) || !(gy > 0)) return out;
    const double E = Whole(175 - 4 * gx), Xr = 620 + E, SW = in.pictureWidth / gx;
    const Rgb p0 = colours.palette[0], p1 = colours.palette[1], p9 = colours.palette[9], p10 = colours.palette[10];
    const Rgb unitColour = in.unit >= 2 ? p9 : p10;
    double axisDistance = in.maxDistance, axisOffset = in.maxOffset;
    out.sizeFactor = PathSizeFactor(n);
    out.ticks = PathTicks(in.maxDistance, in.maxOffset);
    double s = 0, R = 0, direction = 0;
    // The exact value -99.9999 counts as no initial angle and is drawn as 0.
    const double initial = in.initialAngle == -99.9999 ? 0 : in.initialAngle;
    // Tick loops are bounded so a wild extent cannot stall the page.
    const auto loopEnd = [](double extent, double step) { return std::min(extent, step * 5000); };
    // Each phase fills a frame of its own. The panels and axis ticks are in the first frame only,
    // so a full picture needs the frames up to the wanted phase, in order.
    for (int k = 1; k <= n; ++k) {
        std::vector<DiagramStroke> frame;
        Pen pen{frame};
        const auto P = [&](double x, double y) { return std::array<double, 2>{x * gx, y * gy}; };
        const auto line = [&](double x1, double y1, double x2, double y2, Rgb c) {
            const auto a = P(x1, y1), b = P(x2, y2);
            pen.line(a[0], a[1], b[0], b[1], c);
        };
        const PathPhase& cur = in.phases[size_t(k)];
        const PathPhase& prev = in.phases[size_t(k - 1)];
        if (k == 1) {
            // The two panels, above and below the centre line.
            for (double y0 : {70.0, 240.0}) {
                const auto a = P(20, y0), b = P(Xr, y0 + 170);
                pen.line(a[0], a[1], b[0], a[1], p1), pen.line(b[0], a[1], b[0], b[1], p1);
                pen.line(b[0], b[1], a[0], b[1], p1), pen.line(a[0], b[1], a[0], a[1], p1);
            }
        }
        // R is the distance travelled so far, this phase included; the start of the phase is
        // therefore R less its advance.
        R += cur.advance;
        axisDistance = std::max(axisDistance, R);
        axisOffset = std::max(axisOffset, std::fabs(cur.offset));
        const double d = cur.offset - prev.offset;
        // Saved before the update, because the symbol at the start of this phase still follows the
        // last phase's direction.
        const double previousDirection = direction;
        // An advance of 10 with an offset change of 10 gives 45 degrees. Without advance the path
        // turns straight to 90 or -90, and with no movement at all the last direction stays.
        if (cur.advance != 0)
            direction = std::atan(d / cur.advance) * DegPerRad();
        else if (d != 0)
            direction = d > 0 ? 90 : -90;
        if (in.maxDistance > 0) s = (600 + E) / in.maxDistance;
        const double F = std::fabs(axisOffset) > 0 && in.maxOffset != 0 ? 140 / in.maxOffset : 170;
        // One scale serves both axes, so the tighter fit wins and angles keep their shape. At gx =
        // 0.85 E is 172: a distance of 200 allows 772 / 200 = 3.86, an offset of 50 allows 140 /
        // 50 = 2.8, and 2.8 is used.
        if (F > 0 && F < s) s = F;
        out.scale = s;
        if (k == 1) {
            const double xs = out.ticks.x, ys = out.ticks.y;
            Rgb last = p9;
            double t = 0;
            // The small allowance keeps the last tick when the added steps land just past the
            // extent. Every tenth step is a long tick.
            for (; t <= loopEnd(axisDistance, xs) + 1e-9; t += xs) {
                const bool longTick = std::fmod(Whole(t), 10 * xs) == 0;
                last = longTick ? p10 : p9;
                line(20 + t * s, 237, 20 + t * s, 243, last);
                line(20 + t * s, longTick ? 402 : 406, 20 + t * s, 409, last);
            }
            // After the loop t is one step past the last tick; the axis is closed there.
            line(20 + t * s, 237, 20 + t * s, 243, last);
            line(20 + t * s, 402, 20 + t * s, 409, last);
            // A path without sideways movement has no offset axis.
            if (axisOffset != 0) {
                double u = 0;
                for (; u <= loopEnd(axisOffset, ys) + 1e-9; u += ys) {
                    const bool longTick = std::fmod(Whole(u), 10 * ys) == 0;
                    for (double y : {240 + u * s, 240 - u * s}) {
                        if (longTick)
                            line(16, y, 24, y, p10), line(SW - 12, y, SW - 3, y, p10);
                        else
                            line(18, y, 22, y, p9), line(SW - 7, y, SW - 3, y, p9);
                    }
                }
                for (double y : {240 + u * s, 240 - u * s}) line(16, y, 24, y, p10), line(SW - 12, y, SW - 3, y, p10);
            }
        }
        const auto vehicle = [&](double x, double y, double drawHeading, Rgb colour) {
            // The full length is drawn first in palette entry 0 and the distance reached is laid
            // over it, so the bar shows the present value. The offset bar works the same way.
            line(21, 400, SW - 46, 400, p0);
            line(21, 400, 20 + R * s, 400, p10);
            if (axisOffset != 0) {
                line(SW - 12, 3, SW - 12, 408, p0);
                line(SW - 12, 240, SW - 12, 240 - s * cur.offset, p10);
            }
            SymbolSpec v;
            v.x = x * gx, v.y = y * gy, v.heading = drawHeading, v.rectangle = in.rectangle;
            v.sizeFactor = out.sizeFactor, v.pathBox = true, v.colour = colour, v.secondCircle = p10;
            AddUnitSymbol(frame, v, gx, gy);
        };
        // Start of the phase.
        const double startY = 240 - s * prev.offset, startX = 20 + (R - cur.advance) * s;
        // Uses the heading the last phase ended with, so consecutive phases join without a jump in
        // angle.
        vehicle(startX, startY, (k == 1 ? initial : previousDirection + prev.angle) + 90, unitColour);
        line(10, startY, 15, startY, p9);
        line(startX, 230, startX, 235, p9);
        if (prev.advance > 0) line(startX, 245, startX, 250, p9);
        // Middle.
        const auto mid = P(20 + (R - cur.advance / 2) * s, 240 - s * (prev.offset + cur.offset) / 2);
        pen.circle(mid[0], mid[1], gy, p10);
        // End.
        const double endY = 240 - s * cur.offset, endX = 20 + R * s;
        // Direction plus the phase's own angle, the same sum the next phase starts from.
        vehicle(endX, endY, direction + cur.angle + 90, p1);
        line(10, endY, 15, endY, p10);
        line(endX, 245, endX, 250, p10);
        line(endX, 230, endX, 235, p10);
        // The pen holds a reference to this list, so nothing may be drawn in this round after the
        // move.
        out.frames.push_back(std::move(frame));
    }
    return out;
}

// ---- Result page -----------------------------------------------------------------------------

namespace {

// The palette entries of the page.
constexpr int TextEntry = 1, SystemEntry = 8, Unit2Entry = 9, Unit1Entry = 10, TitleEntry = 11;

// The impulse and PDOF of both units of a two-vehicle case, as the output panels form them.
momentum::ImpulseResult CaseImpulse(const GraphicsCase& c, const Settings& s) {
    // Reads exit vehicles 1 and 2 only, which is why the caller asks for it with at most two.
    momentum::ImpulseInput q;
    q.v1 = c.V1;
    q.v2 = c.V2;
    q.w1 = c.unitWeights[1];
    q.w2 = c.unitWeights[2];
    q.s3 = c.exitSpeeds[1];
    q.s4 = c.exitSpeeds[2];
    q.w3 = c.exitWeights[1];
    q.w4 = c.exitWeights[2];
    q.x3 = c.exitAngles[1];
    q.x4 = c.exitAngles[2];
    q.approachAngle2 = c.A2;
    q.solverApproachAngle2 = c.solverApproachAngle2;
    q.offset = c.offsetAngle;
    q.gravity = c.gravity;
    return momentum::ImpulseAndPdof(q, s);
}

// The system's momentum before and after, as the output panels form them.
momentum::EnergyResult CaseMomentum(const GraphicsCase& c) {
    momentum::EnergyInput e;
    e.approachAngle1 = c.A1;
    e.approachAngle2 = c.A2;
    // The momentum sums use the entered exit angles, while CaseImpulse uses exitAngles.
    e.exitAngle1 = e.exitAngleOf1 = c.enteredExitAngles[1];
    e.exitAngle2 = e.exitAngleOf2 = c.enteredExitAngles[2];
    e.v1 = c.V1;
    e.v2 = c.V2;
    e.d1 = e.postImpact1 = c.exitSpeeds[1];
    e.d2 = e.postImpact2 = c.exitSpeeds[2];
    e.w1 = e.we1 = c.exitWeights[1];
    e.w2 = e.we2 = c.exitWeights[2];
    e.inlineEbs = c.inlineEbs;
    e.hasKnownV2 = c.hasKnownV2;
    e.diagramExitVehicle = c.exitCount;
    e.pdofAngle1 = c.planeAngle;
    e.offset = c.offsetAngle;
    e.gravity = c.gravity;
    return momentum::EnergyAndRestitution(e);
}

}  // namespace

// Lines come out in page order, each with the palette entry it is to be shown in. With more than
// two exit vehicles the page drops impulse, PDOF, delta-V and momentum and lists a table of exits
// instead.
std::vector<ResultLine> ResultPageLines(const GraphicsCase& c, const ResultPageOptions& o, const Settings& s) {
    std::vector<ResultLine> out;
    const auto add = [&out](const QString& text, int entry = TextEntry) { out.push_back({text, entry}); };
    const auto row = [&add](const char* caption, const QString& value) {
        // The caption is padded on the right to 10 characters so that the values start in one
        // column.
        add(QStringLiteral("  %1%2").arg(QString::fromLatin1(caption), -10).arg(value.trimmed()));
    };
    const auto deg = [&s](double v) { return FmtDegreesText(v, s).text.trimmed(); };
    const bool twoVehicles = c.exitCount <= 2;

    add(o.title, TitleEntry);
    add(QString());
    if (o.retainedVelocity) {
        double r = c.retainedVelocity;
        add(QStringLiteral("rVELOCITY  %1").arg(twoVehicles ? FormatDecimals(r, s) : QStringLiteral("N/A")),
            SystemEntry);
    }

    // Impulse, PDOF and delta-V of each unit, only where the unit's weight forms them
    // (unit 2 needs unit 1 as well).
    std::array<std::optional<momentum::UnitImpulse>, 3> unit{};
    std::optional<momentum::EnergyResult> momentum;
    if (twoVehicles) {
        const momentum::ImpulseResult imp = CaseImpulse(c, s);
        if (imp.unit1.computed) unit[1] = imp.unit1;
        if (imp.unit1.computed && imp.unit2.computed) unit[2] = imp.unit2;
        const momentum::EnergyResult en = CaseMomentum(c);
        if (en.panelShown) momentum = en;
    }
    const auto momentumLine = [&](const char* caption, double value) {
        double p = value;
        FmtPlain(p, s);  // cut as the output panel shows it, then in the configured units
        add(QStringLiteral("%1  %2").arg(QString::fromLatin1(caption), FmtMomentum(p, s).text.trimmed()), SystemEntry);
    };

    for (int u = 1; u <= 2; ++u) {
        const auto k = size_t(u);
        add(QStringLiteral("VEHICLE  %1").arg(u), u == 1 ? Unit1Entry : Unit2Entry);
        row(u == 1 ? "A1" : "A2", deg(AngleDiffConvention(u == 1 ? c.A1 : c.A2, c.offsetAngle, s)));
        row("Weight", FmtWeight(c.unitWeights[k], s).text);
        row(u == 1 ? "V1" : "V2", FmtSpeedPrimary(u == 1 ? c.V1 : c.V2, s).text);
        // Without a computed impulse the PDOF, impulse and delta-V lines are left out, not shown
        // as zeros.
        if (!unit[k]) continue;
        const momentum::UnitImpulse& x = *unit[k];
        add(QStringLiteral("PDOF : A%1  %2").arg(u).arg(momentum::PdofText(x.pdof, x.crossCheckAgrees, s).trimmed()),
            u == 1 ? Unit1Entry : Unit2Entry);
        row("Impulse", FmtForce(x.impulse, s).text + QStringLiteral("*s"));
        row("Delta V", FmtSpeedPrimary(x.deltaV, s).text);
    }
    if (momentum) momentumLine("MOMENTUM (Pr)", momentum->momentumBefore);

    if (twoVehicles) {
        for (int u = 1; u <= 2; ++u) {
            const auto k = size_t(u);
            // Exit vehicles 1 and 2 appear as vehicles 3 and 4, in line with the captions A3 to
            // V4.
            add(QStringLiteral("VEHICLE  %1    (Post Impact Vehicle %2)").arg(u + 2).arg(u),
                u == 1 ? Unit1Entry : Unit2Entry);
            row(u == 1 ? "A3" : "A4", deg(AngleDiffRhcs(c.exitAngles[k], c.offsetAngle, s)));
            row(u == 1 ? "V3" : "V4", FmtSpeedPrimary(c.exitSpeeds[k], s).text);
        }
        if (momentum) momentumLine("MOMENTUM (Pr')", momentum->momentumAfter);
    } else {
        add(QString());
        add(QStringLiteral("ODD  NUMBERED  EXIT  VEHICLES"), Unit1Entry);
        add(QStringLiteral("EVEN  NUMBERED  EXIT  VEHICLES"), Unit2Entry);
        add(QStringLiteral("ANGLE            WEIGHT          SPEED"), SystemEntry);
        // Every exit slot gets a row, used or not, so the table has a fixed length.
        for (int k = 1; k <= ExitVehicleCount; ++k)
            add(QStringLiteral("%1  %2  %3  %4")
                    .arg(k)
                    .arg(deg(AngleDiffRhcs(c.enteredExitAngles[size_t(k)], c.offsetAngle, s)), -14)
                    .arg(FmtWeight(c.enteredExitWeights[size_t(k)], s).text.trimmed(), -14)
                    .arg(FmtSpeedPrimary(c.exitSpeeds[size_t(k)], s).text.trimmed()),
                k % 2 == 1 ? Unit1Entry : Unit2Entry);
    }
    if (o.tilt) {
        // The system line depends on the tilt option too and is dropped when its text is empty.
        add(QStringLiteral("TILT ANGLE  %1").arg(deg(o.tiltDegrees)), SystemEntry);
        if (!o.systemText.isEmpty()) add(QStringLiteral("SYSTEM  %1").arg(o.systemText), SystemEntry);
    }
    return out;
}

}  // namespace molvane::lm
