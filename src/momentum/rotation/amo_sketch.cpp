/*
 * Draws the turning car in layout units and multiplies by S only when a shape goes to the surface.
 * Three signs, sR, sA and sB, mirror one set of construction angles into the four combinations of
 * rotation sense and damage end, so a change to any angle shows in all four. The car before the
 * rotation is drawn first, then the turned one, then the arc with its marks and arrowhead, so
 * later shapes lie over earlier ones. The positions worked out on the way are returned in
 * SketchResult with the two texts.
 */
#include "momentum/rotation/amo_sketch.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/surface.h"
#include "momentum/rotation/amo_model.h"
#include "vehicles/outline/outline.h"

namespace molvane::amo {

namespace {

double Rad(double deg) { return deg / DegPerRad; }

struct Pt {
    double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }

}  // namespace

VehicleGeometry SketchVehicle(bool frontDamage, bool leftSideStruck) {
    VehicleGeometry v;
    // Dimensions are in inches: the 60 from CG to axle is the 5 ft that DrawRotationSketch uses to
    // place the rotation point, so the two must change together.
    v.dims.wheelbase = 120;
    v.dims.cgToFrontAxle = 60;
    v.dims.cgToFront = 93;
    v.dims.length = 186;
    v.dims.width = 75;
    v.dims.damageWidth = 60;
    // The 60 wide damage centred 63 from the CG spans 33 to 93, which ends exactly at the bumper.
    v.dims.damageOffset = frontDamage ? 63 : -63;
    v.dims.frontTrack = v.dims.rearTrack = 63;
    v.dims.frontTireRadius = v.dims.rearTireRadius = 15;
    v.dims.frontTireWidth = v.dims.rearTireWidth = 8;
    v.crushDepths =
        frontDamage ? std::vector<double>{0, 8, 10, 12.5, 16, 25} : std::vector<double>{25, 16, 12.5, 10, 8, 0};
    v.side = leftSideStruck ? DamagedSide::Left : DamagedSide::Right;
    return v;
}

double ReduceArcEnd(double e) {
    if (!std::isfinite(e)) return 0;
    if (e > 360) {
        // fmod turns 750 into 30. A whole number of turns leaves 0, which becomes 360 so that the
        // arc is a full circle and not an empty one.
        e = std::fmod(e, 360.0);
        if (e == 0) e = 360;
    } else if (e < 0) {
        // fmod keeps the sign, so -30 gives 330. An exact -360, or a tiny negative lost in
        // rounding, reaches 360 here and is brought back to 0 below.
        e = std::fmod(e, 360.0) + 360;
        if (e >= 360) e -= 360;
    }
    return e;
}

SketchResult DrawRotationSketch(Surface& P, const SketchInput& in, const GraphColours& palette,
                                const StandardColours& qb) {
    SketchResult out;
    const double theta = in.theta;
    // Written as a negated test so that NaN is refused as well.
    if (!(theta > 0) || !std::isfinite(theta)) return out;
    out.drawn = true;
    const int sR = in.counterClockwise ? -1 : 1, sA = in.frontDamage ? 1 : -1, sB = sR * sA;

    // The smaller fit wins: a picture of 12000 by 9000 twips gives 15 across and 18 down, so S =
    // 15. Tiny pictures still draw at 1.
    int S = std::min(int(std::floor(in.width / 640 * 0.85)), int(std::floor(in.height / 480 * 0.997)));
    if (S < 1) S = 1;
    const int Z = in.axle ? 30 + 2 * in.sliderScale : 30 + in.sliderScale;
    const Pt c0{375.0 + 20 * in.sliderX, 250.0 + 17 * in.sliderY};
    // The axle lies 5 ft from the CG on the side away from the damage. The car points right, so
    // front damage puts the point to the left of the CG.
    const Pt R = in.axle ? Pt{c0.x - 5.0 * sA * Z, c0.y} : c0;
    out.S = S;
    out.Z = Z;
    out.x0 = c0.x;
    out.y0 = c0.y;
    out.rx = R.x;
    out.ry = R.y;

    // Unit vector that points away from the damaged end at 0 and turns in the car's own rotation
    // sense as phi grows. Adding the turn to any phi therefore carries a point round with the car,
    // whichever way it rotates.
    const auto d = [&](double phi) { return Pt{-sA * std::cos(Rad(phi)), -sB * std::sin(Rad(phi))}; };
    const auto line = [&](Pt a, Pt b, Rgb colour) { P.Line(a.x * S, a.y * S, b.x * S, b.y * S, colour); };
    const auto smallCircle = [&](Pt p) { P.Circle(p.x * S, p.y * S, 2.0 * S, palette[10]); };
    // Here 0 points up and angles grow counter-clockwise, so 90 points left; the barbs trail
    // behind the tip. This is why callers subtract sR * turn.
    const auto arrow = [&](double a, Pt tip) {
        const Rgb colour = StandardColour(qb, 12);
        const Pt T = S * tip;
        const Pt b1 = T + 15.0 * S * Pt{std::sin(Rad(a + 20)), std::cos(Rad(a + 20))};
        const Pt b2 = T + 15.0 * S * Pt{std::sin(Rad(a - 20)), std::cos(Rad(a - 20))};
        const Pt n = T + 10.0 * S * Pt{std::sin(Rad(a)), std::cos(Rad(a))};
        P.Line(T.x, T.y, b1.x, b1.y, colour);
        P.Line(T.x, T.y, b2.x, b2.y, colour);
        P.Line(b1.x, b1.y, n.x, n.y, colour);
        P.Line(n.x, n.y, b2.x, b2.y, colour);
    };
    // Clockwise with front damage means the left side was struck, clockwise with rear damage the
    // right side.
    const VehicleGeometry car = SketchVehicle(in.frontDamage, sB > 0);
    const auto outline = [&](Pt at, double heading, Rgb colour) {
        OutlineArgs a;
        a.tag = outline_tag::AM;
        a.vehicle = car;
        a.heading = heading;
        a.drawDamage = true;
        a.scale = Z;
        a.x = at.x;
        a.y = at.y;
        a.zoom = a.verticalZoom = S;
        a.colour = colour;
        a.vehicleNumber = 0;
        DrawVehicleOutline(a, &P);
    };
    // The moment arm and the impact force on a vehicle whose CG stands at `cg`, turned
    // through `turn` degrees.
    const double a0 = 180 + 90 * sA + 10 * sA * sB;
    const double f0 = in.frontDamage ? 90 + 100 * sA * sB : 90 - 80 * sA * sB;
    const auto constructions = [&](Pt cg, double turn) {
        Pt p1;
        if (in.axle) {
            line(cg, R, StandardColour(qb, 9));
            smallCircle(cg);
            p1 = R + 11.2 * Z * d(turn - 190);
            line(p1, R, StandardColour(qb, 10));
        } else {
            // The arm at -190 is square to the force line at -100, and 6.3 ft is close to the
            // distance at which they meet: 6.5 * cos(12.5) = 6.35. From the axle the 5 ft offset
            // adds about 4.9, hence 11.2 above.
            p1 = cg + 6.3 * Z * d(turn - 190);
            line(cg, p1, StandardColour(qb, 10));
        }
        arrow(a0 - sR * turn, p1);
        const Pt I = cg + 6.5 * Z * d(turn + 157.5);
        // The force line runs 3 ft outward from the impact point and 8 ft through the car, with
        // its arrowhead at the inner end.
        const Pt q1 = I + 8.0 * Z * d(turn - 100), q2 = I - 3.0 * Z * d(turn - 100);
        line(q1, I, palette[9]);
        arrow(f0 - sR * turn, q1);
        line(I, q2, palette[9]);
        smallCircle(I);
    };

    outline(c0, 90, StandardColour(qb, 11));
    if (in.constructions) constructions(c0, 0);
    if (in.rotatedVehicle) {
        // The CG circles the axle at 5 ft: at 0 degrees this gives c0, at 180 a point 10 ft away
        // beyond the axle.
        const Pt cAfter =
            in.axle ? Pt{c0.x - 5.0 * sA * Z * (1 - std::cos(Rad(theta))), c0.y + 5.0 * sB * Z * std::sin(Rad(theta))}
                    : c0;
        outline(cAfter, 90 + sR * theta, StandardColour(qb, 13));
        if (in.constructions) constructions(cAfter, theta);
    }

    // The rotation arc, counter-clockwise from its start angle to its end angle.
    const Rgb arcColour = StandardColour(qb, 12);
    const auto arc = [&](Pt centre, double r, double fromDeg, double toDeg) {
        P.Circle(centre.x * S, centre.y * S, r * S, arcColour, Rad(ReduceArcEnd(fromDeg)), Rad(ReduceArcEnd(toDeg)));
    };
    const auto marks = [&](Pt centre) {
        P.Circle(centre.x * S, centre.y * S, in.lineWidth + 1.0, arcColour);
        P.Circle(centre.x * S, centre.y * S, 5.0 * S, arcColour);
        P.Circle(centre.x * S, centre.y * S, 10.0 * S, arcColour);
    };
    const bool ccw = in.counterClockwise;
    if (in.axle) {
        const double r = (5 + sA) * Z;
        // Past one turn a full circle goes underneath, and the arc then shows just the remainder.
        if (theta > 360) P.Circle(R.x * S, R.y * S, r * S, palette[9]);
        // The arc starts where the CG stood as seen from the axle, 0 for front damage and 180 for
        // rear. Clockwise by 90 with front damage gives -90, reduced to 270; since arcs run
        // counter-clockwise, it is drawn from 270 to 0 with its ends exchanged.
        double e = ccw ? (in.frontDamage ? theta : theta + 180) : (in.frontDamage ? -theta : 180 - theta);
        e = ReduceArcEnd(e);
        out.arcEnd = e;
        const double fixed = in.frontDamage ? 0 : 180;
        if (ccw)
            arc(R, r, fixed, e);
        else
            arc(R, r, e, fixed);
        marks(R);
        const double tipAngle = ccw ? (in.frontDamage ? theta : theta - 180) : (in.frontDamage ? 180 - theta : -theta);
        // The sine is negated because y grows downward on the surface.
        arrow(tipAngle, R + r * Pt{std::cos(Rad(e)), -std::sin(Rad(e))});
    } else {
        line(c0 + Pt{75, 0}, c0 + Pt{120, 0}, StandardColour(qb, 11));
        if (theta > 360) P.Circle(c0.x * S, c0.y * S, 120.0 * S, palette[9]);
        const double e = ReduceArcEnd(ccw ? theta : 360 - theta);
        out.arcEnd = e;
        if (ccw)
            arc(c0, 120, 0, e);
        else
            arc(c0, 120, e, 0);
        marks(c0);
        const Pt dir{std::cos(Rad(e)), -std::sin(Rad(e))};
        line(c0 + 77.0 * dir, c0 + 120.0 * dir, StandardColour(qb, 13));
        arrow(ccw ? theta : 180 - theta, c0 + 120.0 * dir);
    }

    // Rounding comes before the reduction, so 359.7 reads 0 and not 360. The first fmod uses a
    // multiple of 360, which keeps huge angles small without changing the remainder.
    const double whole = std::nearbyint(std::fmod(theta, 360.0 * 1024));  // halves to the even neighbour
    const double n = std::fmod(whole, 360.0);
    out.angleText = QStringLiteral("Angle from Initial =") + NumberText(n) + QStringLiteral("  degrees");
    // Counts from the unrounded angle, so 359.7 is not reported as a complete rotation.
    if (theta >= 360)
        out.rotationsText = QStringLiteral("Number of Complete Rotations =") + NumberText(std::floor(theta / 360));
    return out;
}

}  // namespace molvane::amo
