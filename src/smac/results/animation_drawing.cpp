/*
 * Works out the geometry, drawing and read-outs of the collision animation. Shapes come from the
 * deck's values, and points in a vehicle's own frame reach the surface through `HeadingSinCos` and
 * `VehiclePoint`. The heading factors are floored and carry a factor of 4, which `VehiclePoint`
 * divides out and the motion vectors fold into their lengths, so these must change together.
 * Drawing a vehicle can record a reference line, which `BitmapScale` needs later.
 */
#include "smac/results/animation_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/surface.h"
#include "core/units.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/deck_writer.h"

namespace molvane::smac {

namespace {

constexpr double AnimationDegPerRad = 180 / std::numbers::pi;

// An angle brought into [0, 360).
double ReducedDegrees(double a) {
    // A non-finite angle reads as 0, and a negative remainder is lifted by a full turn: -390
    // leaves -30 and returns 330.
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

}  // namespace

ViewRotation ViewRotation::Of(double thetaDegrees) {
    ViewRotation v;
    v.theta = std::isfinite(thetaDegrees) ? thetaDegrees : 0;
    v.c = std::cos(v.theta / AnimationDegPerRad);
    v.s = std::sin(v.theta / AnimationDegPerRad);
    return v;
}

// Works in place, so the old x and y are copied before x is overwritten. Rounding aside, a theta
// of 90 changes nothing, while 0 sends (x, y) to (y, -x) and takes 90 off the heading.
void RotateToView(const ViewRotation& v, double& x, double& y, double& heading) {
    const double x0 = x, y0 = y;
    x = x0 * v.s + y0 * v.c;
    y = y0 * v.s - x0 * v.c;
    heading = heading + v.theta - 90;
}

// Floors both before and after the multiplication: 0.7071067 becomes 0.7071 and then 2.8284.
double FlooredFactor4(double sineOrCosine) { return FloorToFiveDecimals(FloorToFiveDecimals(sineOrCosine) * 4); }

// The added 90 degrees stay in `rad`, which is not floored: heading 0 gives sin4 = 4 and cos4 = 0.
HeadingFactors HeadingSinCos(double headingDegrees) {
    HeadingFactors h;
    h.rad = (headingDegrees + 90) / AnimationDegPerRad;
    h.sin4 = FlooredFactor4(std::sin(h.rad));
    h.cos4 = FlooredFactor4(std::cos(h.rad));
    return h;
}

VehicleShape ShapeOf(const SmacCase& c, int vehicle) {
    const int k = vehicle == 2 ? 9 : 0;
    const FieldValues& d = c.DeckValues;  // inches and feet whatever the deck shows
    VehicleShape v;
    v.a = d[std::size_t(field::A1 + k)];
    v.b = d[std::size_t(field::B1 + k)];
    v.track = d[std::size_t(field::TR1 + k)];
    // Field 34 is PSIR of vehicle 1, 29 + 5 by the card numbering, and 43 that of vehicle 2.
    v.rearAngle = d[std::size_t(34 + k)];
    v.xf = d[std::size_t(field::XF1 + k)];
    v.xr = d[std::size_t(field::XR1 + k)];
    v.ys = d[std::size_t(field::YS1 + k)];
    const int n = vehicle == 2 ? 1 : 0;
    v.dual = d[std::size_t(field::Ydual1 + n)];
    v.tandem = d[std::size_t(field::Ydual1 + 4 + n)];
    v.tireRadius = d[std::size_t(field::TireRadius)];
    v.frontRadius = d[std::size_t(field::FRadius1 + 3 * n)];
    v.rearRadius = d[std::size_t(field::FRadius1 + 1 + 3 * n)];
    v.dualTires = v.dual > 0;
    v.tandemAxles = v.tandem > 0;
    const WheelTable& steer = c.WheelTables[std::size_t(vehicle == 2 ? 3 : 2)];
    v.steer = steer.entries;
    v.steerOff = steer.tableOff;
    return v;
}

// Interpolates linearly and expects times in rising order. Before the first entry the angle is 0,
// after the last it holds: with 0 degrees at 1 s and 10 at 2 s, t = 1.25 gives 2.5 and t = 3 gives
// 10.
double SteerAngleAt(const std::vector<WheelEntry>& table, double t, int wheel) {
    auto value = [wheel](const WheelEntry& e) { return wheel == 0 ? e.rf : e.lf; };
    if (table.empty() || !(t >= table.front().time)) return 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (t < table[i].time) {
            const WheelEntry &a = table[i - 1], &b = table[i];
            const double span = b.time - a.time;
            if (!(span > 0)) return value(b);
            return value(a) + (value(b) - value(a)) * ((t - a.time) / span);
        }
    }
    return value(table.back());
}

int TraceOffsets(const VehicleShape& v, std::size_t wheel, double viewHeading, double scale,
                 std::array<Corner, 4>& offsets) {
    // Front wheels, and rear wheels without dual tires or tandem axles, leave one trace; the other
    // three slots are not written.
    if (wheel < 2 || (!v.dualTires && !v.tandemAxles)) {
        offsets[0] = {};
        return 1;
    }
    // Half the spacings at 50 units per foot (the spacings are in feet).
    const double D = UnitsPerFoot / 2 * v.dual, T = UnitsPerFoot / 2 * v.tandem;
    const double a = (viewHeading + 90) / AnimationDegPerRad;
    const double s = FloorToFiveDecimals(std::sin(a)), c = FloorToFiveDecimals(std::cos(a));
    // T shifts along the heading and D across it. At heading 0 (s = 1, c = 0) the four are (-T,
    // -D), (T, -D), (-T, D) and (T, D). With just one spacing set they coincide in pairs, yet 4 is
    // still returned.
    const double d[4][2] = {{-T * s - D * c, -D * s + T * c},
                            {T * s - D * c, -D * s - T * c},
                            {-T * s + D * c, D * s + T * c},
                            {T * s + D * c, D * s - T * c}};
    for (std::size_t k = 0; k < 4; ++k) offsets[k] = {d[k][0] * scale, d[k][1] * scale};
    return 4;
}

// `a` runs forward and `b` to the side, both already scaled by the caller. At heading 0, a = 12
// and b = 0 move the point 50 units along x.
Corner VehiclePoint(double X, double Y, const HeadingFactors& h, double a, double b) {
    // The heading factors carry 4; the vehicle is drawn at 50/12 units per inch.
    constexpr double k = UnitsPerInch / 4;
    return {X + (a * h.sin4 + b * h.cos4) * k, Y + (-a * h.cos4 + b * h.sin4) * k};
}

namespace {

struct BodySize {
    double s = 1, af = 0, ar = 0, w = 0;
};
BodySize SizeOf(const VehicleShape& v, double f) {
    BodySize z;
    z.s = v.millimetres ? f / 2.54 / 10 : f;
    z.af = std::fabs(v.xf) * z.s;
    z.ar = std::fabs(v.xr) * z.s;
    // The half width the run's input carries: the vehicle the run simulates.
    z.w = EngineHalfWidth(std::fabs(v.ys), v.track) * z.s;
    return z;
}

}  // namespace

// The corners come as front +w, front -w, rear +w, rear -w, which is not the way round the
// outline: joining them in sequence would cross the body.
std::array<Corner, 4> BodyCorners(const VehicleShape& v, double X, double Y, double heading, double f) {
    const HeadingFactors h = HeadingSinCos(heading);
    const BodySize z = SizeOf(v, f);
    return {VehiclePoint(X, Y, h, z.af, z.w), VehiclePoint(X, Y, h, z.af, -z.w), VehiclePoint(X, Y, h, -z.ar, z.w),
            VehiclePoint(X, Y, h, -z.ar, -z.w)};
}

void DrawAnimatedVehicle(Surface& s, const VehicleShape& v, const VehicleFrame& fr, double f,
                         const AnimationColours& colours, const std::vector<DamageRow>& damage, double delpso,
                         ScaleReference* reference) {
    const HeadingFactors h = HeadingSinCos(fr.heading);
    const BodySize z = SizeOf(v, f);
    const double X = fr.x, Y = fr.y;
    auto P = [&](double a, double b) { return VehiclePoint(X, Y, h, a, b); };
    auto line = [&](Corner p, Corner q, Rgb c) { s.Line(p.x, p.y, q.x, q.y, c); };
    const Rgb body = fr.phase > 2 ? colours.shape : colours.palette[fr.vehicle == 2 ? 9 : 10];
    const Rgb cross = colours.palette[7], gear = colours.palette[1];

    line(P(z.af, -z.w), P(z.af, z.w), body);
    line(P(-z.ar, -z.w), P(-z.ar, z.w), body);
    line(P(z.af, -z.w), P(-z.ar, -z.w), body);
    line(P(z.af, z.w), P(-z.ar, z.w), body);
    // Filled only while the reference is unset, with the ends of one body side, so its drawn
    // length stands for the vehicle's length.
    if (reference && !reference->set()) reference->ends = {P(z.af, z.w), P(-z.ar, z.w)};
    // The centre markers are given in quarter inches and scaled by f alone, so they do not depend
    // on the shape's unit: this circle has a radius of 8 inches.
    s.Circle(X, Y, 32 * f * UnitsPerInch / 4, body);
    line(P(40 * f / 4, 0), P(-16 * f / 4, 0), cross);
    const double alpha = h.rad + std::numbers::pi / 2, r = 64 * f * UnitsPerInch / 4;
    s.Line(X - r * std::sin(alpha), Y + r * std::cos(alpha), X + r * std::sin(alpha), Y - r * std::cos(alpha), cross);
    line(P(40 * f / 4, -10 * f / 4), P(40 * f / 4, 10 * f / 4), body);
    const Corner tip = P(50 * f / 4, 0), back = P(40 * f / 4, -10 * f / 4);
    // Carries on from where the crossbar above ended, so that bar must be drawn right before it
    // for the arrowhead to close.
    s.LineTo(tip.x, tip.y, body);
    s.LineTo(back.x, back.y, body);

    const double A = v.a * z.s, B = v.b * z.s, half = v.track / 2 * z.s;
    line(P(A, -half), P(A, half), gear);
    // The dual and tandem spacings are in feet.
    const double T = v.tandemAxles ? v.tandem * 12 : 0, D = v.dualTires ? v.dual * 12 : 0;
    if (v.tandemAxles) {
        // With b = 60 and a tandem spacing of 4 feet (T = 48) the axles lie 84 and 36 inches
        // behind the centre.
        line(P(-(v.b + T / 2) * z.s, -half), P(-(v.b + T / 2) * z.s, half), gear);
        line(P(-(v.b - T / 2) * z.s, -half), P(-(v.b - T / 2) * z.s, half), gear);
    } else {
        line(P(-B, -half), P(-B, half), gear);
    }

    auto wheel = [&](Corner c, double steer, double radiusFeet) {
        // The later assignments win: the axle's own radius over the common tire radius, and that
        // over 18 or 12 inches. A radius of 0 or below is passed over.
        double R = v.tandemAxles ? 18 : 12;
        if (v.tireRadius > 0) R = 12 * v.tireRadius;
        if (radiusFeet > 0) R = 12 * radiusFeet;
        const double H = R / 4 + 0.5;
        const HeadingFactors w = HeadingSinCos(steer + fr.heading);
        auto Q = [&](double a, double b) { return VehiclePoint(c.x, c.y, w, a * f, b * f); };
        const Corner p1 = Q(-R, -H), p2 = Q(R, -H), p3 = Q(R, H), p4 = Q(-R, H);
        line(p1, p2, gear);
        s.LineTo(p3.x, p3.y, gear);
        s.LineTo(p4.x, p4.y, gear);
        line(p1, p4, gear);
    };
    // Switching the steer table off sets the rear wheels straight as well, not just the front
    // pair.
    const bool straight = v.steerOff;
    wheel(P(A, half), straight ? 0 : SteerAngleAt(v.steer, fr.t, 0), v.frontRadius);
    wheel(P(A, -half), straight ? 0 : SteerAngleAt(v.steer, fr.t, 1), v.frontRadius);
    const double rear = straight ? 0 : v.rearAngle;
    if (!v.dualTires && !v.tandemAxles) {
        wheel(P(-B, half), rear, v.rearRadius);
        wheel(P(-B, -half), rear, v.rearRadius);
    } else {
        // Each pass draws one wheel on either side, eight in all. Passes 1 and 2 take the rearmost
        // axle, odd passes the inner tires: a track of 60 with D = 12 puts the tires 24 and 36
        // from the centreline.
        for (int k = 1; k <= 4; ++k) {
            const double t = k <= 2 ? T / 2 : -T / 2, d = k % 2 ? -D : D;
            wheel(P(-(v.b + t) * z.s, (v.track + d) / 2 * z.s), rear, v.rearRadius);
            wheel(P(-(v.b + t) * z.s, -(v.track + d) / 2 * z.s), rear, v.rearRadius);
        }
    }

    if (fr.phase >= 1) {
        const Rgb profile = colours.standard[12];  // light cyan
        for (std::size_t i = 0; i < damage.size(); ++i) {
            const Corner p = P(damage[i].x * f, damage[i].y * f);
            // Starts a new stretch when the angle jumps by more than `delpso`; testing i == 0
            // first keeps damage[i - 1] in range. With delpso 2, angles 10, 12, 20 join the first
            // two and break before the third.
            if (i == 0 || std::fabs(damage[i].angle - damage[i - 1].angle) > delpso)
                s.Line(p.x, p.y, p.x, p.y, profile);
            else
                s.LineTo(p.x, p.y, profile);
        }
    }
}

void DrawMotionVectors(Surface& s, const VehicleFrame& f, const PvaRow& row, double velocityAngle, double scale,
                       VectorChoice choice, const AnimationColours& colours, int lineWidth) {
    if (!choice.acceleration && !choice.velocity) return;
    const int n = f.vehicle;
    const Rgb lineColour = colours.palette[n == 2 ? 9 : 10];
    // Taking off 90 cancels the 90 added in `HeadingSinCos`, so these factors belong to the
    // heading itself.
    const HeadingFactors h = HeadingSinCos(f.heading - 90);
    auto B = [&](double p, double q) { return Corner{p * h.cos4 - q * h.sin4, q * h.cos4 + p * h.sin4}; };
    const double Px = f.x, Py = f.y;
    if (choice.acceleration) {
        s.SetDrawWidth(lineWidth + 1);
        // Column 10 is delta-V: the vector scales with the resultant of aX and aY.
        const double m = 3 * std::sqrt(std::hypot(row.ax, row.ay));
        const Corner b = B(row.ax, row.ay);
        // The length grows with the power 1.5 of the resultant: ax = 4 and ay = 0 give m = 6, a
        // `b` 16 long and a vector of 96.
        const double tx = Px + m * b.x, ty = Py + m * b.y;
        s.Line(tx, ty, Px, Py, lineColour);
        s.Circle(tx, ty, 25 * scale, n == 2 ? colours.standard[14] : colours.palette[11]);
    }
    if (choice.velocity) {
        s.SetDrawWidth(1);
        s.SetDrawStyle(DrawStyle::Dot);
        const Corner b = B(row.u, row.v);
        const double qx = Px + 30 * b.x, qy = Py + 30 * b.y;
        s.Line(qx, qy, Px, Py, lineColour);
        s.SetDrawWidth(lineWidth);
        s.SetDrawStyle(DrawStyle::Solid);
        const Rgb dart = n == 2 ? colours.palette[11] : colours.standard[14];
        // Points from the tip back along the shaft, measured from the y axis since the sine goes
        // to x: heading and velocity angle 0 give 270, the -x direction. The barbs open 20 degrees
        // to each side.
        const double A = (270 - f.heading - velocityAngle) / AnimationDegPerRad, barb = 20 / AnimationDegPerRad;
        const Corner e1{qx + 120 * scale * std::sin(A + barb), qy + 120 * scale * std::cos(A + barb)};
        const Corner e2{qx + 120 * scale * std::sin(A - barb), qy + 120 * scale * std::cos(A - barb)};
        const Corner notch{qx + 80 * scale * std::sin(A), qy + 80 * scale * std::cos(A)};
        s.Line(qx, qy, e1.x, e1.y, dart);
        s.Line(qx, qy, e2.x, e2.y, dart);
        s.Line(e1.x, e1.y, notch.x, notch.y, dart);
        s.Line(notch.x, notch.y, e2.x, e2.y, dart);
    }
}

// Compares picture units per measured unit with drawn units per vehicle unit, so `measured` and
// `vehicleLength` must share a unit. Clicks 200 apart for 100 measured and a reference of 600 for
// a length of 150 give 2 / 4 = 0.5.
std::optional<double> BitmapScale(Corner point1, Corner point2, double measured, const ScaleReference& reference,
                                  double vehicleLength) {
    // Single precision, as the clicks and the reference are kept.
    const float picture = float(std::hypot(point2.x - point1.x, point2.y - point1.y));
    const float ref =
        float(std::hypot(reference.ends[1].x - reference.ends[0].x, reference.ends[1].y - reference.ends[0].y));
    const float length = float(vehicleLength), m = float(measured);
    if (!(m != 0) || !(ref != 0) || !(length != 0) || !std::isfinite(m) || !std::isfinite(ref) ||
        !std::isfinite(length))
        return std::nullopt;
    const double s = double((picture / m) / (ref / length));
    // Clicks on the same point give 0, and lengths of opposite sign a negative scale; neither is
    // usable.
    if (!std::isfinite(s) || !(s > 0)) return std::nullopt;
    return s;
}

std::array<QString, 11> AnimationReadouts(const std::array<PvaRow, 2>& rows, const std::array<double, 2>& viewHeading,
                                          const std::array<double, 2>& velocityAngle, const Settings& settings) {
    Settings two = settings;
    two.DecimalPlaces = 2;
    std::array<QString, 11> out;
    out[0] =
        QStringLiteral("      Time =  ") + shows::Number((rows[0].t + rows[1].t) / 2, settings) + QStringLiteral(" s");
    auto speed = [&](const QString& prefix, double fps) {
        const QString v = NumberText(FmtSpeedPrimary(fps, two).value);
        // Pads to 7 characters; the max keeps a longer text from asking for a negative number of
        // spaces.
        return prefix + QString(std::max<qsizetype>(0, 7 - v.size()), u' ') + v;
    };
    out[1] = speed(QStringLiteral("V1 Fwd ="), AsWrittenToSixDecimals(rows[0].u));
    out[2] = speed(QStringLiteral("V2 Fwd ="), AsWrittenToSixDecimals(rows[1].u));
    out[3] = speed(QStringLiteral("V1 Lat ="), AsWrittenToSixDecimals(rows[0].v));
    out[4] = speed(QStringLiteral("V2 Lat ="), AsWrittenToSixDecimals(rows[1].v));
    // `speed` takes feet per second, and 22 / 15 brings miles per hour to that: 15 becomes 22.
    out[5] = speed(QStringLiteral("deltaV1 ="), AsWrittenToSixDecimals(rows[0].deltaV) * 22 / 15);
    out[6] = speed(QStringLiteral("deltaV2 ="), AsWrittenToSixDecimals(rows[1].deltaV) * 22 / 15);
    for (int n = 0; n < 2; ++n) {
        const PvaRow& r = rows[std::size_t(n)];
        // An angle of 45 on a view heading of 300 adds up to 435 and reads 75.
        const double A = ReducedDegrees(velocityAngle[std::size_t(n)] + viewHeading[std::size_t(n)] + 90);
        const double Hd = ReducedDegrees(viewHeading[std::size_t(n)] + 90);
        // The vector speed of the velocities as the forward and lateral read-outs take
        // them, so 20 mph reads 20 beside "Fwd = 20".
        const double speed = std::hypot(AsWrittenToSixDecimals(r.u), AsWrittenToSixDecimals(r.v));
        out[std::size_t(7 + n)] = QStringLiteral("V%1 = ").arg(n + 1) + shows::SpeedPrimary(speed, two).trimmed() +
                                  QStringLiteral(" @ ") + shows::Degrees(A, two).trimmed() + QStringLiteral("  (") +
                                  shows::Number(Hd, two) + QStringLiteral("°)");
        // The accelerations in the configured decimals, as every value the window shows.
        out[std::size_t(9 + n)] = QStringLiteral("a%1 = ").arg(n + 1) + shows::Number(std::hypot(r.ax, r.ay), settings);
    }
    return out;
}

}  // namespace molvane::smac
