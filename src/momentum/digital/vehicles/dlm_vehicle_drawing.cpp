/*
 * Draws one vehicle of the diagram on the canvas, from its body and tires to the crush profile,
 * the line of force, the moment arm and the impulse arrow, and records points for the screen file
 * and the second file. A drawer made for each call holds the placement, colours and centroid that
 * its steps hand on. Their order matters: the crush step sets the face point the force step starts
 * from, and the moment arm is found by reading back pixels. A missed search can repeat the drawing
 * with a wider force line. The outcome, the vehicle's damage values and the diagram's centring
 * fields outlive the call.
 */
#include "momentum/digital/vehicles/dlm_vehicle_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "momentum/digital/dlm_canvas.h"
#include "momentum/digital/vehicles/dlm_vehicle_data.h"

namespace molvane::dlm {

namespace {

// Picture units per inch of vehicle at zoom 1.
constexpr double VehInchScale = 5.125;
// The impulse arrow's divisor (lb ft/s per arrow unit) in the vehicle drawing.
constexpr double VehImpulseDivisor = 1250;
// The arrowheads of the vehicle drawing: barbs 50 and notch 34 units of
// S / (ZoomFactor / 1.25), so the same size at every zoom; in the second file 5 and
// 3.4 feet.
constexpr double VehArrowBarb = 50, VehArrowNotch = 34;
constexpr double VehSecondArrowBarb = 5, VehSecondArrowNotch = 3.4;
// The first ray of the moment-arm search leaves 8 degrees past the force direction,
// the search steps start at 6 picture units and halve while above 0.1.
constexpr double VehRayOffset = 8, VehFirstSearchStep = 6, VehLastSearchStep = 0.1;
// Where a vehicle whose impact point lies exactly on the picture's bottom edge is put.
constexpr double VehBottomEdgeStandIn = 3787;

bool VehAllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

QString VehLabel(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

// Colour of vehicle v's own marks (the centroid circle) and one of the colours the
// moment-arm rays stop at.
Rgb VehOwnColour(int v, bool blueBackground) {
    if (v == 1) return Rgb::fromValue(195);
    return Rgb::fromValue(blueBackground ? 129000 : 9);
}

// One crush-profile segment: the crushed point and the point on the undeformed face.
struct VehCrushSegment {
    PicturePoint crushed, face;
};

struct VehRaySearch {
    bool found = false;
    double r = 0;        // hit distance, or the first distance beyond the search length
    double bearing = 0;  // the last ray tried
    PicturePoint tip;    // the hit, or the last point tested
};

// The drawing of one vehicle: the steps in their order, sharing the placement and
// the colours of the call.
class VehDrawer {
public:
    VehDrawer(DlmCanvas& canvas, DigitalMomentumData& d, DiagramVehicle& vehicle, const VehicleDrawRequest& rq,
              const VehicleDrawStyle& style)
        : canvas_(canvas), d_(d), veh_(vehicle), rq_(rq), style_(style), v_(rq.CurrentVehicle) {}

    VehicleDrawOutcome Draw();

private:
    Rgb qb(int i) const { return style_.standard[std::size_t(i)]; }
    Rgb palette(int i) const { return style_.palette[std::size_t(i)]; }
    void record(CadFile file, const PicturePoint& p, const QString& name) { canvas_.Record(file, p, name); }

    // A vehicle edge: its two records (start, end) to `file`, then the line.
    void edge(double x1, double y1, double x2, double y2, Rgb colour, CadFile file, const QString& name);
    void bodyAndMarks();
    void axlesAndTires();
    void tires(double x1, double x2, double inner, double outer, int offset);
    VehCrushSegment crushSegment(double position, double depth) const;
    void crushProfiles();
    void forceLine();
    VehRaySearch searchMomentArm();
    // The four lines of the vehicle arrowhead at `tip`, arms in bearing angle +- 20.
    ArrowheadPoints arrowhead(const PicturePoint& tip, double angle, Rgb colour);
    void centroidMarksAndArrows(const VehRaySearch& search);
    void impulseArrow();
    bool centreVehicleTwo();

    // The request and the style are held by reference and must outlive the drawer.
    // DrawDiagramVehicles builds it and calls Draw in one expression, so even temporaries last
    // long enough.
    DlmCanvas& canvas_;
    DigitalMomentumData& d_;
    DiagramVehicle& veh_;
    const VehicleDrawRequest& rq_;
    const VehicleDrawStyle& style_;
    const int v_;

    // Values of one drawing of the vehicle.
    VehiclePlacement at_;
    double F_ = 0, R_ = 0, zoom_ = 1;
    int forceLineWidth_ = 1;
    Rgb vehicleColour_{}, forceColour_{}, centreArrowColour_{}, momentArmColour_{};
    double reach_ = 0, forceLength_ = 0, base_ = 0;
    PicturePoint faceReference_;  // face point of crush point 1
    PicturePoint cadPoint_;       // second-file point carried from the face line to the arrow
    PicturePoint centroid_;       // P
    PicturePoint forceArrowTip_;  // end of the longer force-line part
    double forceArrowAngle_ = 0;
};

// The file decides only the coordinates of the records: feet for the second file, picture units
// otherwise. The line itself is drawn in picture units in both cases.
void VehDrawer::edge(double x1, double y1, double x2, double y2, Rgb colour, CadFile file, const QString& name) {
    const bool second = file == CadFile::Second;
    record(file, second ? at_.Second(x1, y1) : at_.Picture(x1, y1), name);
    record(file, second ? at_.Second(x2, y2) : at_.Picture(x2, y2), name);
    canvas_.Line(at_.Picture(x1, y1), at_.Picture(x2, y2), colour);
}

void VehDrawer::bodyAndMarks() {
    // Body rectangle: every length of this vehicle's own (the drawing's front edge
    // lies FrontToCg ahead of its own centre of gravity).
    const double w = veh_.OverallWidth / 2;
    const Rgb shape = v_ == 1 ? palette(10) : palette(9);
    edge(F_, -w, F_, w, shape, CadFile::Screen, VehLabel("VL-ME-F", v_));
    edge(-R_, -w, -R_, w, shape, CadFile::Screen, VehLabel("VL-ME-R", v_));
    edge(F_, -w, -R_, -w, shape, CadFile::Screen, VehLabel("VL-ME-L", v_));
    edge(F_, w, -R_, w, shape, CadFile::Screen, VehLabel("VL-ME-B", v_));

    // Centre-of-gravity mark: the lengthwise stroke and the forward triangle on the
    // cut sine and cosine, the crosswise stroke on the exact ones.
    canvas_.Line(at_.Picture(20, 0), at_.Picture(-8, 0), palette(7));
    const double s = SinDeg(at_.h) * at_.S, c = CosDeg(at_.h) * at_.S;
    canvas_.Line({at_.X0 - 8 * c, at_.Y0 - 8 * s}, {at_.X0 + 8 * c, at_.Y0 + 8 * s}, palette(7));
    canvas_.Line(at_.Picture(20, -5), at_.Picture(20, 5), palette(9));
    canvas_.Line(at_.Picture(20, 5), at_.Picture(25, 0), palette(9));
    canvas_.Line(at_.Picture(25, 0), at_.Picture(20, -5), palette(9));

    // Length mark: a cross and a circle at the middle of the body's length.
    const double mx = (F_ - R_) / 2;
    // With F_ 80 and R_ 100 the middle lies at -10, ten inches behind the centre of gravity.
    const PicturePoint m{at_.X0 + mx * at_.S * at_.HeadingSin, at_.Y0 - mx * at_.S * at_.HeadingCos};
    const double arm = 7.0 / 3 * at_.S;
    for (double b : {at_.h + 45, at_.h + 135})
        canvas_.Line(AlongBearing(m, -arm, b), AlongBearing(m, arm, b), palette(9));
    canvas_.Circle(m, at_.S, palette(7));
}

// One call draws both wheels of an axle, the second mirrored across the centre line by negating
// inner and outer. The offset keeps the record names apart: the front axle uses 1 to 8 and the
// rear 9 to 16, each followed by the vehicle number, so the rear axle's first edge of vehicle 2 is
// "Itire92".
void VehDrawer::tires(double x1, double x2, double inner, double outer, int offset) {
    const std::array<std::array<double, 4>, 8> edges{{
        {x1, inner, x1, outer},
        {x2, inner, x2, outer},
        {x1, inner, x2, inner},
        {x1, outer, x2, outer},
        {x1, -inner, x1, -outer},
        {x2, -inner, x2, -outer},
        {x1, -inner, x2, -inner},
        {x1, -outer, x2, -outer},
    }};
    for (int i = 0; i < 8; ++i) {
        const auto& e = edges[std::size_t(i)];
        const QString name = QStringLiteral("Itire") + QString::number(offset + i + 1) + QString::number(v_);
        edge(e[0], e[1], e[2], e[3], palette(1), CadFile::Second, name);
    }
}

void VehDrawer::axlesAndTires() {
    const double a = veh_.CgToFrontAxle, b = veh_.Wheelbase - veh_.CgToFrontAxle;
    // Half the distance between the inner tire faces, so the axle line stops where the tires
    // begin. A track of 60 with tires 8 wide gives 26 here and 34 for the outer face.
    const double tf = (veh_.FrontTrack - veh_.TireWidthFront) / 2;
    const double tr = (veh_.RearTrack - veh_.TireWidthRear) / 2;
    edge(a, -tf, a, tf, palette(1), CadFile::Second, VehLabel("fAxle", v_));
    edge(-b, -tr, -b, tr, palette(1), CadFile::Second, VehLabel("rAxle", v_));
    tires(a + veh_.TireRadiusFront, a - veh_.TireRadiusFront, tf, (veh_.FrontTrack + veh_.TireWidthFront) / 2, 0);
    tires(-(b + veh_.TireRadiusRear), -(b - veh_.TireRadiusRear), tr, (veh_.RearTrack + veh_.TireWidthRear) / 2, 8);
}

// Position runs along the damage width and depth runs inward from the face; the side sign turns
// "inward" the right way for each side. With L 60 and D 10, positions 0 to 60 give x from -20 to
// 40 on a side, and y from 20 down to -40 at the front or rear. The undeformed face in
// crushProfiles uses the same end points, so both must change together.
VehCrushSegment VehDrawer::crushSegment(double position, double depth) const {
    const double L = veh_.DamageWidth, D = veh_.DamageOffset, W = veh_.OverallWidth;
    const double s = veh_.DamageSideSign;
    if (veh_.DamageSide > RearDamage) {
        const double x = position - (L / 2 - D);
        return {at_.Picture(x, s * (W / 2 - depth)), at_.Picture(x, s * W / 2)};
    }
    const double xF = veh_.DamageSide == FrontDamage ? F_ : -R_;
    const double y = L / 2 - D - position;
    return {at_.Picture(xF - s * depth, y), at_.Picture(xF, y)};
}

void VehDrawer::crushProfiles() {
    const int n = std::min(veh_.CrushPointCount, CrushPointLimit);
    const double L = veh_.DamageWidth, D = veh_.DamageOffset, W = veh_.OverallWidth;
    const double s = veh_.DamageSideSign;
    // Four points over a width of 60 lie at 0, 20, 40 and 60. The n > 1 test avoids a division by
    // zero for a single point.
    const auto position = [&](int k) {
        if (!veh_.Equidistant) return std::max(veh_.CrushPositions[std::size_t(k)], 0.0);
        return n > 1 ? (k - 1) * L / (n - 1) : 0.0;
    };
    // An unmeasured point is drawn at depth 0, as the centroid counts it.
    const auto depthOf = [&](int k) { return std::max(veh_.CrushDepths[std::size_t(k)], 0.0); };
    const auto zone = [&](int row) { return veh_.ZoneDepths[std::size_t(row)]; };
    const bool inches = veh_.ZoneUnit >= 2;

    // Set before the two-point test because forceLine places the centroid from this point even
    // when only one crush point was measured.
    faceReference_ = crushSegment(position(1), depthOf(1)).face;
    // A profile needs two points: one point alone has no spacing and no line to draw.
    std::array<PicturePoint, CrushPointLimit + 1> measured{}, firstZone{}, bothZones{};
    if (n >= 2) {
        const auto segment = [&](int k, double depth, Rgb colour) {
            const VehCrushSegment c = crushSegment(position(k), depth);
            canvas_.Line(c.crushed, c.face, colour);
            const QString name = QStringLiteral("VME") + QString::number(v_) + QStringLiteral("C") + QString::number(k);
            record(CadFile::Screen, c.crushed, name);
            record(CadFile::Screen, c.face, name);
            return c.crushed;
        };
        for (int k = 1; k <= n; ++k) {
            const double c = depthOf(k);
            measured[std::size_t(k)] = segment(k, c, qb(5));
            if (!veh_.ZonesOn) continue;
            // Percent rows are shares of the measured depth and add up: a depth of 10 with 30 and
            // 40 percent puts the first zone at 3 and both zones at 7. Inch rows are taken as
            // depths directly, without the measured one.
            bothZones[std::size_t(k)] =
                segment(k, inches ? zone(60 + k) + zone(80 + k) : c * (zone(k) + zone(20 + k)) / 100, qb(12));
            // Drawn last because the strokes of one point share the same start on the face: a
            // shorter stroke laid over the longer ones leaves each zone's colour visible.
            firstZone[std::size_t(k)] = segment(k, inches ? zone(60 + k) : c * zone(k) / 100, qb(15));
        }
    }

    // The undeformed face over the damage width.
    if (veh_.DamageSide > RearDamage) {
        canvas_.Line(at_.Picture(D - L / 2, s * W / 2), at_.Picture(L / 2 + D, s * W / 2), palette(10));
        // The second-file counterpart of position 0 on the face. Setting it afresh on each pass
        // also undoes the shift forceLine made on the pass before.
        cadPoint_ = at_.Second(D - L / 2, s * W / 2);
    } else {
        const double xF = veh_.DamageSide == FrontDamage ? F_ : -R_;
        const QString name = VehLabel("VME", v_) + QStringLiteral("D");
        edge(xF, L / 2 - D, xF, -L / 2 - D, palette(10), CadFile::Screen, name);
        cadPoint_ = at_.Second(xF, L / 2 - D);
    }

    // This exit has to stay below the face line and cadPoint_, which a vehicle with a single crush
    // point needs too.
    if (n < 2) return;
    const auto polyline = [&](const std::array<PicturePoint, CrushPointLimit + 1>& points, Rgb colour,
                              const char* suffix) {
        const QString name = VehLabel("VME", v_) + QLatin1String(suffix);
        record(CadFile::Screen, points[1], name);
        for (int k = 2; k <= n; ++k) {
            canvas_.Line(points[std::size_t(k - 1)], points[std::size_t(k)], colour);
            record(CadFile::Screen, points[std::size_t(k)], name);
        }
    };
    polyline(measured, palette(9), "D3");
    if (veh_.ZonesOn) {
        polyline(firstZone, qb(15), "D1");
        polyline(bothZones, qb(12), "D2");
    }
}

// Needs faceReference_ and cadPoint_ from crushProfiles, and base_ and forceLength_ from Draw. It
// leaves the centroid, the arrow tip and the arrow angle for the later steps.
void VehDrawer::forceLine() {
    // The centroid of damage, placed from the face point of crush point 1.
    const double s = veh_.DamageSideSign;
    double ox = 0, oy = 0;
    if (veh_.DamageSide > RearDamage) {
        ox = veh_.CodLateral;
        oy = -s * veh_.CodDepth;
    } else {
        ox = -s * veh_.CodDepth;
        oy = -veh_.CodLateral;
    }
    const PicturePoint offset = at_.Offset(ox, oy);
    centroid_ = {faceReference_.x + offset.x, faceReference_.y + offset.y};
    // The same shift as on the picture, in feet and without the zoom, so cadPoint_ now marks the
    // centroid in the second file.
    cadPoint_.x += ox / 12 * at_.HeadingSin + oy / 12 * at_.HeadingCos;
    cadPoint_.y += oy / 12 * at_.HeadingSin - ox / 12 * at_.HeadingCos;

    // The line of force through it, in two parts from the centroid; the longer part
    // carries the arrowhead.
    const int side = veh_.DamageSide;
    const bool frontOrRear = side < RightDamage;
    const double firstBearing = base_ + (frontOrRear ? 180 : 270);
    const double secondBearing = base_ + (frontOrRear ? 0 : 90);
    // The two shares are 0.5 and 1.5 for each of the four sides, so the whole line is twice
    // forceLength_. Front gives 0.5 and 1.5, rear 1.5 and 0.5, right 1.5 and 0.5, left 0.5 and
    // 1.5.
    const double firstShare = frontOrRear ? 0.5 + (side - 1) : 0.5 + std::abs(side - 4);
    const double secondShare = frontOrRear ? 0.5 + std::abs(side - 2) : 0.5 + std::abs(side - 3);
    const double unit = forceLength_ * at_.S;
    canvas_.SetWidth(forceLineWidth_);
    const PicturePoint first = AlongBearing(centroid_, firstShare * unit, firstBearing);
    const PicturePoint second = AlongBearing(centroid_, secondShare * unit, secondBearing);
    canvas_.Line(centroid_, first, forceColour_);
    canvas_.Line(centroid_, second, forceColour_);
    const bool firstLonger = firstShare > secondShare;
    forceArrowTip_ = firstLonger ? first : second;
    // Adding 180 points the angle from the tip back to the centroid, the direction in which the
    // barbs trail.
    forceArrowAngle_ = (firstLonger ? firstBearing : secondBearing) + 180;
}

// Walks outward from the centre of gravity along four rays 90 degrees apart and stops at the first
// pixel in one of three colours. Steps of 6, 3, 1.5, 0.75, 0.375 and 0.1875 make six passes, so a
// thin line that a coarse step jumps over can still be met later. The result is the first hit in
// this order, not the nearest of the four rays.
VehRaySearch VehDrawer::searchMomentArm() {
    VehRaySearch result;
    canvas_.SetWidth(style_.lineWidth);
    const PicturePoint cg{at_.X0, at_.Y0};
    const double length = 2 * reach_ * at_.S;
    const Surface* picture = canvas_.picture();
    // Points outside the picture match no colour: each ray is tested only where it
    // crosses the picture.
    double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
    if (picture) {
        xLo = std::min(picture->ScaleLeft(), picture->ScaleLeft() + picture->ScaleWidth());
        xHi = std::max(picture->ScaleLeft(), picture->ScaleLeft() + picture->ScaleWidth());
        yLo = std::min(picture->ScaleTop(), picture->ScaleTop() + picture->ScaleHeight());
        yHi = std::max(picture->ScaleTop(), picture->ScaleTop() + picture->ScaleHeight());
    }
    const auto hits = [&](const PicturePoint& q) {
        const std::optional<Rgb> c = canvas_.ColourAt(q);
        return c && (*c == forceColour_ || *c == centreArrowColour_ || *c == vehicleColour_);
    };
    for (double step = VehFirstSearchStep; step > VehLastSearchStep; step /= 2) {
        for (int m = 0; m < 4; ++m) {
            const double a = base_ + VehRayOffset + 90 * m;
            const double sa = SinDeg(a), ca = CosDeg(a);
            const double last = std::floor(length / step);
            result.bearing = a;
            // Stands as the result when nothing is hit. A length of 1025 with step 6 gives last
            // 170 and r 1026, just past the search length, while the tip stays at the last point
            // within it.
            result.r = (last + 1) * step;
            result.tip = {cg.x + last * step * sa, cg.y + last * step * ca};
            if (!picture || !(last >= 0)) continue;
            // The stretch of the ray inside the picture.
            double lo = 0, hi = length;
            // Narrows lo and hi to the part of the ray between two picture limits. A ray parallel
            // to those limits cannot be divided by its direction; if it starts outside them, hi
            // becomes -1, which is below any lo and empties the stretch.
            const auto clip = [&](double origin, double dir, double min, double max) {
                if (dir == 0) {
                    if (origin < min || origin > max) hi = -1;
                    return;
                }
                const double t1 = (min - origin) / dir, t2 = (max - origin) / dir;
                lo = std::max(lo, std::min(t1, t2));
                hi = std::min(hi, std::max(t1, t2));
            };
            clip(cg.x, sa, xLo, xHi);
            clip(cg.y, ca, yLo, yHi);
            if (!(hi >= lo)) continue;
            // Rounding up to a whole number of steps keeps the tested points on the same grid as
            // an unclipped ray, so clipping does not change which pixels are read.
            const double first = std::ceil(lo / step), stop = std::min(std::floor(hi / step), last);
            for (double i = first; i <= stop; ++i) {
                const PicturePoint q{cg.x + i * step * sa, cg.y + i * step * ca};
                if (!hits(q)) continue;
                canvas_.Line(cg, q, momentArmColour_);
                result.found = true;
                result.r = i * step;
                result.tip = q;
                return result;
            }
        }
    }
    return result;
}

// S grows with the zoom, so dividing by it again leaves 5.125 * 1.25 = 6.40625 picture units per
// arrow unit; a barb of 50 is about 320 units long.
ArrowheadPoints VehDrawer::arrowhead(const PicturePoint& tip, double angle, Rgb colour) {
    return canvas_.Arrowhead(tip, angle, VehArrowBarb, VehArrowNotch, at_.S / (zoom_ / 1.25), colour);
}

// Must follow the search: the centre arrow starts at the centre of gravity in a colour the rays
// stop at, so on a picture with pixels it would end the search at distance 0.
void VehDrawer::centroidMarksAndArrows(const VehRaySearch& search) {
    canvas_.SetWidth(style_.lineWidth);
    // The squared vehicle number makes the second circle larger: at zoom 1 the radii are 3.5625
    // and 6.5625.
    canvas_.Circle(centroid_, v_ * v_ * zoom_ + at_.S * zoom_ / 2, vehicleColour_);
    record(CadFile::Screen, centroid_, VehLabel("COD", v_));
    arrowhead(search.tip, search.bearing + 180, forceColour_);
    // r is 0 when the pixel at the centre of gravity itself matched, as when the line of force
    // passes through it; there is then no arc to put a head on.
    if (search.r > 0) {
        const ArcAngles arc = RotationArcAngles(search.bearing);
        const double radius = search.r + style_.lineWidth;
        // The head sits at the end of the arc Draw has made, with the same radius. An arc angle t
        // has its tangent back towards the start at bearing 180 - t, so the barbs trail along the
        // arc.
        arrowhead({at_.X0 + radius * CosDeg(arc.end), at_.Y0 + radius * SinDeg(arc.end)}, 180 - arc.end, qb(14));
    }
    arrowhead(forceArrowTip_, forceArrowAngle_, qb(14));
    // The force again as an arrow at the centre of gravity.
    const PicturePoint cg{at_.X0, at_.Y0};
    // Same direction as the longer part of the force line and a third of its length, as 0.5
    // compares with 1.5.
    const PicturePoint t = AlongBearing(cg, 0.5 * forceLength_ * at_.S, forceArrowAngle_ + 180);
    canvas_.Line(cg, t, centreArrowColour_);
    arrowhead(t, forceArrowAngle_, centreArrowColour_);
}

// Works from the request's PDOF and unrounded angle, not from DamagePdof and the rounded heading
// of the force line, so the two directions need not agree.
void VehDrawer::impulseArrow() {
    const double bearing = rq_.Pdof - rq_.VehicleDrawAngle - 90;
    const double m = rq_.MomentumChange;
    const QString name = VehLabel("PDOF", v_);
    const QString headName = VehLabel("PDOFAH", v_);
    canvas_.SetWidth(style_.lineWidth + 1);
    // A momentum change of 5000 gives 4 arrow units, or 128.125 picture units at any zoom.
    const double length = (m / VehImpulseDivisor) * 5 * at_.S / (zoom_ / 1.25);
    const PicturePoint tip = AlongBearing(centroid_, length, bearing);
    canvas_.Line(centroid_, tip, v_ == 1 ? qb(10) : qb(11));
    record(CadFile::Screen, centroid_, name);
    record(CadFile::Screen, tip, name);
    record(CadFile::Second, cadPoint_, name);
    // In the second file the same 5000 gives a shaft of 2 feet. The point is moved to the tip here
    // because the arrowhead below is built on it.
    cadPoint_ = AlongBearing(cadPoint_, 0.5 * m / VehImpulseDivisor, bearing);
    record(CadFile::Second, cadPoint_, name);

    const double headAngle = rq_.Pdof - rq_.VehicleDrawAngle - 270;
    canvas_.Records(CadFile::Screen, arrowhead(tip, headAngle, v_ == 1 ? palette(10) : palette(9)), headName);
    canvas_.SetWidth(style_.lineWidth);
    canvas_.Records(CadFile::Second,
                    NotchedArrowheadPoints(cadPoint_, headAngle, VehSecondArrowBarb, VehSecondArrowNotch, 1), headName);
}

bool VehDrawer::centreVehicleTwo() {
    // Kept in the diagram data because the centring of vehicle 2 subtracts its offset from the one
    // vehicle 1 stored, so vehicle 1 has to be drawn first.
    d_.CentreOffsetX[std::size_t(v_)] = centroid_.x - d_.view.OriginX;
    d_.CentreOffsetY[std::size_t(v_)] = centroid_.y - d_.view.OriginY;
    if (v_ != 2 || !rq_.CentroidTicked) return false;
    d_.CentreRefX = (d_.CentreOffsetX[1] - d_.CentreOffsetX[2]) / zoom_;
    d_.CentreRefY = (d_.CentreOffsetY[1] - d_.CentreOffsetY[2]) / zoom_;
    for (double* y : {&d_.C2PointY, &d_.V2PointY, &d_.V4PointY}) *y += d_.CentreRefX;
    for (double* x : {&d_.C2PointX, &d_.V2PointX, &d_.V4PointX}) *x += d_.CentreRefY;
    return true;
}

VehicleDrawOutcome VehDrawer::Draw() {
    VehicleDrawOutcome out;
    if (v_ != 1 && v_ != 2) return out;
    zoom_ = d_.view.ZoomFactor();
    F_ = d_.FrontToCg[std::size_t(v_)];
    R_ = d_.CgToRear[std::size_t(v_)];
    const double y0 = rq_.VehicleDrawY == 0 ? VehBottomEdgeStandIn : rq_.VehicleDrawY;
    // Refused input returns before anything is drawn or changed, with drawn still false. F_ and R_
    // come from the diagram data, whereas the width is the vehicle's own.
    if (!VehAllFinite({rq_.VehicleDrawAngle, rq_.VehicleDrawX, y0, rq_.CadImpactH, rq_.CadImpactV, zoom_, F_, R_,
                       veh_.OverallWidth}) ||
        !(zoom_ > 0) || !(F_ + R_ > 0) || !(veh_.OverallWidth > 0))
        return out;
    out.drawn = true;

    ComputeCentroidOfDamage(veh_, rq_.CentroidOfDamageTicked);
    forceLineWidth_ = style_.lineWidth;
    at_ = VehiclePlacement::At(rq_.VehicleDrawAngle, rq_.VehicleDrawX, y0, zoom_, rq_.CadImpactH, rq_.CadImpactV);
    // A wider force line can only help a search that reads pixels: a picture that
    // keeps none (a recording) is searched once.
    const Surface* picture = canvas_.picture();
    // Probes the middle of the picture: a colour there means pixels can be read back.
    const bool raster = picture && canvas_.ColourAt({picture->ScaleLeft() + picture->ScaleWidth() / 2,
                                                     picture->ScaleTop() + picture->ScaleHeight() / 2});
    for (;;) {
        vehicleColour_ = VehOwnColour(v_, style_.blueBackground);
        // Has to precede the force line length and base_, which both use DamagePdof.
        SetDamageSideFactors(veh_);
        reach_ = ReachLengthOf(F_, R_);
        forceLength_ =
            ForceLineLengthOf(veh_.DamageSide, veh_.DamagePdof, reach_, veh_.OverallWidth, veh_.DamageOffset);
        forceColour_ = v_ == 1 ? qb(10) : qb(11);
        centreArrowColour_ = v_ == 1 ? qb(11) : qb(10);
        momentArmColour_ = qb(14);
        canvas_.SetWidth(style_.lineWidth);

        bodyAndMarks();
        axlesAndTires();
        const bool sideKnown = veh_.DamageSide >= FrontDamage && veh_.DamageSide <= LeftDamage;
        // Without a measured crush point or a known side the outcome is drawn but not crushDrawn:
        // body, axles and tires are there, and no centroid or moment arm is reported.
        if (veh_.CrushPointCount < 1 || !sideKnown) return out;
        // Straight ahead of the vehicle is bearing 180 - h, so with a DamagePdof of 0 base_ + 180
        // points forward and base_ points rearward.
        base_ = -at_.h - veh_.DamagePdof;
        crushProfiles();
        forceLine();
        const VehRaySearch search = searchMomentArm();
        // The width limit ends the loop for a line that is never hit; the drawing then goes on
        // with the missed search's values.
        if (!search.found && raster && forceLineWidth_ + 1 < MaxForceLineWidth) {
            // The line was missed: draw the vehicle again with a wider force line.
            ++forceLineWidth_;
            ++out.restarts;
            continue;
        }
        out.crushDrawn = true;
        out.centroid = centroid_;
        out.momentArmFound = search.found;
        out.momentArm = search.found ? search.r : 0;
        // Tests r and not found, so a missed search still gets an arc, at the edge of the search
        // length, although momentArm reports 0.
        if (search.r > 0) {
            const ArcAngles arc = RotationArcAngles(search.bearing);
            canvas_.Arc({at_.X0, at_.Y0}, search.r + style_.lineWidth, arc.start / DegPerRad(), arc.end / DegPerRad(),
                        qb(12));
        }
        if (centreVehicleTwo()) {
            // The rest of vehicle 2 is drawn by the redraw the centring asks for.
            out.centred = true;
            return out;
        }
        centroidMarksAndArrows(search);
        impulseArrow();
        return out;
    }
}

}  // namespace

VehicleDrawStyle VehicleDrawStyleOf(const Settings& settings, const StandardColours& standard,
                                    const GraphColours& palette) {
    VehicleDrawStyle style;
    style.standard = standard;
    style.palette = palette;
    // A width setting below 1 gives 1. The force line's widening also starts from this value.
    style.lineWidth = std::max(1, int(settings.CfgOpt[opt::LineWidth]));
    style.blueBackground = settings.on(opt::BlueBackground);
    return style;
}

// Under the default rounding mode halves go to the even number: 0.5 gives 90 and 1.5 gives 92.
double DrawHeadingFor(double heading) { return std::nearbyint(heading + 90); }

VehiclePlacement VehiclePlacement::At(double heading, double x0, double y0, double zoomFactor, double cadImpactH,
                                      double cadImpactV) {
    VehiclePlacement p;
    p.X0 = x0;
    p.Y0 = y0;
    p.S = VehInchScale * zoomFactor;
    p.h = DrawHeadingFor(heading);
    p.HeadingSin = FloorToFiveDecimals(SinDeg(p.h));
    p.HeadingCos = FloorToFiveDecimals(CosDeg(p.h));
    // Cut a second time after scaling, so Offset can differ slightly from HeadingSin times S; the
    // length mark and the second file use the unscaled values.
    p.ScaledSin = FloorToFiveDecimals(p.HeadingSin * p.S);
    p.ScaledCos = FloorToFiveDecimals(p.HeadingCos * p.S);
    p.CadImpactH = cadImpactH;
    p.CadImpactV = cadImpactV;
    return p;
}

// Here x runs forward and y towards the side where left damage is drawn. At heading 0, h is 90 and
// the vehicle's x and y fall on the picture's own axes, scaled by S.
PicturePoint VehiclePlacement::Offset(double x, double y) const {
    return {x * ScaledSin + y * ScaledCos, y * ScaledSin - x * ScaledCos};
}

PicturePoint VehiclePlacement::Picture(double x, double y) const {
    const PicturePoint o = Offset(x, y);
    return {X0 + o.x, Y0 + o.y};
}

PicturePoint VehiclePlacement::Second(double x, double y) const {
    return {CadImpactH + (x / 12) * HeadingSin + (y / 12) * HeadingCos,
            CadImpactV + (y / 12) * HeadingSin - (x / 12) * HeadingCos};
}

// Bearing 0 runs along +y and 90 along +x, unlike the arc angles, which start at +x.
PicturePoint AlongBearing(const PicturePoint& from, double distance, double bearing) {
    return {from.x + distance * SinDeg(bearing), from.y + distance * CosDeg(bearing)};
}

double ReachLengthOf(double frontToCg, double cgToRear) { return cgToRear > frontToCg ? cgToRear : frontToCg; }

// Frontal damage with PDOF 30, reach 110, width 72 and no offset gives 95.3 + 9 = 104.3. Anything
// below 100, negative results included, becomes 100.
double ForceLineLengthOf(int damageSide, double pdof, double reach, double overallWidth, double damageOffset) {
    const double length = damageSide < RightDamage
                              ? CosDeg(pdof) * reach + (overallWidth / 4 + std::fabs(damageOffset)) * SinDeg(pdof)
                              : SinDeg(pdof) * reach + CosDeg(pdof) * overallWidth / 2;
    return length < 100 ? 100 : length;
}

// Turns a bearing into an angle from +x and adds a sweep of 225 degrees, both brought into 0 to
// 360. Bearing 98 gives -8, so start 352 and end 577 - 360 = 217. Bearing -270 gives 360, which
// fmod would turn into 0, so start is set back to 360 and end is 225.
ArcAngles RotationArcAngles(double rayBearing) {
    ArcAngles a;
    a.start = std::fmod(90 - rayBearing, 360);
    if (a.start < 0) a.start += 360;
    if (a.start == 0 && 90 - rayBearing > 0) a.start = 360;  // a whole turn above 0 stays at 360
    a.end = a.start + 225;
    if (a.end > 360) a.end -= 360;
    return a;
}

// Any k other than 2 takes vehicle 1's values, but CurrentVehicle keeps k, and Draw refuses
// numbers other than 1 and 2. The two tick flags are not set here and keep the request's defaults.
VehicleDrawRequest VehicleRequestFor(const DigitalMomentumData& d, int k, const VelocityChanges& change,
                                     const PicturePoint& cadImpact) {
    VehicleDrawRequest rq;
    rq.CurrentVehicle = k;
    const DiagramPoint impact = k == 2 ? d.C2() : d.C1();
    const PicturePoint at = d.view.ToPicture(impact);
    rq.VehicleDrawAngle = k == 2 ? d.AngleA2 : d.AngleA1;
    rq.VehicleDrawX = at.x;
    rq.VehicleDrawY = at.y;
    rq.CadImpactH = cadImpact.x;
    rq.CadImpactV = cadImpact.y;
    rq.Pdof = k == 2 ? change.PdofA2 : change.PdofA1;
    rq.MomentumChange = k == 2 ? change.MomentumChange2 : change.MomentumChange1;
    return rq;
}

// Each call starts with a new drawer, so a force line widened for one vehicle does not carry over
// to the next.
VehicleDrawOutcome DrawDiagramVehicles(DlmCanvas& canvas, DigitalMomentumData& d, DiagramVehicle& vehicle,
                                       const VehicleDrawRequest& request, const VehicleDrawStyle& style) {
    return VehDrawer(canvas, d, vehicle, request, style).Draw();
}

}  // namespace molvane::dlm
