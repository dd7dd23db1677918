/*
 * Turns the crush data of two vehicles into strokes, point records and texts, without touching a
 * surface. LayoutCrushDiagram picks the scale and the view, then a ViewDrawer appends a vehicle's
 * marks in a fixed sequence: body, damage profile, force direction, moment arm, arrows. Steps
 * leave screen positions in the drawer's fields for later ones, so their order matters.
 * DiagramMemory carries values between calls: the single-vehicle views store intercept angle and
 * centre height, the side-by-side view uses these to measure arms, distances and forces, and the
 * impact view places the vehicles by those. FittingZoom reads a finished layout back to find the
 * zoom that fills a given room.
 */
#include "momentum/crush/crush_diagram_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "core/number_text.h"
#include "vehicles/outline/unit_shapes.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane::crush {

void AddNotchedArrowHead(std::vector<DiagramStroke>& out, double tipX, double tipY, double angleDeg, double barb,
                         double notch, double scale, Rgb colour, int width, double degPerRad) {
    for (const ShapeSegment& l : NotchedArrowhead(tipX, tipY, angleDeg, barb, notch, scale, scale, degPerRad)) {
        DiagramStroke s;
        s.x1 = l.x1, s.y1 = l.y1, s.x2 = l.x2, s.y2 = l.y2;
        s.colour = colour;
        s.width = width;
        out.push_back(s);
    }
}

// Joins vehicle 1's text, the equation name and vehicle 2's text, in that order. A method other
// than 6, 12 or 20 leaves the name empty, and the vehicle texts still appear. The spacing inside
// the literals is part of the heading.
DiagramHeading CrushDiagramHeading(int view, int centroidMethod, const PerVehicle<DiagramVehicle>& vehicles) {
    DiagramHeading out;
    QString h;
    switch (centroidMethod) {
        case 6:
            h = QStringLiteral("Mitchell Equations         ");
            break;
        case 12:
            h = QStringLiteral("Parkka Equations         ");
            break;
        case 20:
            h = QStringLiteral("Molvane Equations         ");
            break;
        default:
            break;
    }
    const bool eq1 = vehicles[1].data.crush.equidistant, eq2 = vehicles[2].data.crush.equidistant;
    if (centroidMethod == 12 && (view > 2 || (view == 1 && !eq1) || (view == 2 && !eq2)))
        out.note = QStringLiteral("Non-Equidistant Damage configurations not supported by formulae");
    // Indexed by vehicle number, so slot 0 is spare.
    QString t[3];
    for (int v : {1, 2}) {
        const CrushVehicleData& d = vehicles[size_t(v)].data;
        t[v] = QStringLiteral("V%1  %2  ")
                   .arg(v)
                   .arg(d.crush.equidistant ? QStringLiteral("Equidistant") : QStringLiteral("Non-Equidistant"));
        if (centroidMethod == 20) {
            t[v] += d.crush.zonesEnabled ? QStringLiteral("  Non-Linear  ") : QStringLiteral("  Linear  ");
            t[v] += d.codComputed ? QStringLiteral("  Computed CoD  ") : QStringLiteral("  Manual CoD  ");
        }
    }
    t[1] += QStringLiteral("       ");
    // Both texts are built first and the other vehicle's is blanked here; in view 2 the padding
    // just added to t[1] goes with it.
    if (view == 1) t[2].clear();
    if (view == 2) t[1].clear();
    out.heading = t[1] + h + t[2];
    return out;
}

namespace {

// Stored as the measured peak force when the cosine of the intercept angle is zero, so that no
// division takes place.
inline constexpr double NoSpinForce = UnboundedForce;
const Rgb CentroidRed{195, 0, 0};

// All three figures must be zero; a single non-zero one makes the vehicle count as entered.
bool IsEmptyVehicle(const CrushVehicleData& d) { return d.vehicleWidth == 0 && d.vehicleLength == 0 && d.weight == 0; }

// The per-vehicle drawing: body, profile and zones, force direction, moment arm and
// centroid marks, arrows, and the side-by-side measurements. One instance draws one
// view; its fields are the diagram's working values of that view.
class ViewDrawer {
public:
    // Keeps references, so input, memory and layout must outlive the drawer. Strokes and records
    // go straight into the layout.
    ViewDrawer(const DiagramInput& in, DiagramMemory& memory, DiagramLayout& out)
        : in_(in), mem_(memory), out_(out), dpr_(in.degPerRad), w_(in.colours.lineWidth) {}

    // The diagram fields a view sets before a vehicle.
    double diagramScale = 0, centreX = 0, centreY = 0, drawRotation = 0;
    // Above zero in views 1 and 2, which turns the point records on; the other views draw without
    // records.
    int singleVehicleView = 0;
    // Stage within one try of the impact view: 1 while vehicle 2 is placed and drawn, 2 for
    // vehicle 1, and 0 in the other views. The count of tries is kept in pass.
    int impactViewPass = 0;
    // Placement signs by vehicle number. drawForceDirection sets a sign to -1 when the centroid
    // misses the picture's centre, and the sign lasts over the following tries because one drawer
    // serves them all.
    PerVehicle<int> flipX{0, 1, 1}, flipY{0, 1, 1};
    // Vehicle 2's value must be in place before vehicle 1 is checked against it, hence the drawing
    // order of the impact view.
    PerVehicle<double> codScreenXs{};
    PerVehicle<double> shaftEndX{};
    int pass = 0;  // impact view pass, 1 based

    // Draws vehicle v from its start (placement by the view, or the impact placement of
    // vehicle 1). False when the impact view must start again.
    bool drawVehicle(int v) { return run(v, false); }
    // Vehicle 2 of the impact view: placed against the picture centre, then drawn.
    bool drawImpactVehicle2() {
        impactViewPass = 1;
        diagramScale = out_.baseScale / 5 * in_.zoomFactor;
        const auto& v1 = in_.vehicles[1].data;
        const auto& v2 = in_.vehicles[2].data;
        // Vehicle 1 gets 90 minus its pdof in run(). With both at 0, vehicle 1 stands at 90 and
        // faces right while vehicle 2 stands at 270 and faces left, nose to nose.
        drawRotation = 270 - v2.pdof;
        const double k = ImpactShift(v1.pdof, v2.pdof);
        // Shifts the centre of gravity off the picture's middle by the distances measured in the
        // side-by-side view, so that the centroid of damage lands in the middle. The stored
        // distance has no sign, so the first guess may fall on the wrong side; flipX then mirrors
        // it on the next try.
        centreX = std::floor(in_.scaleWidth / 2) + (k + mem_.codToFootDistance[2]) * diagramScale * flipX[2];
        centreY = std::floor(in_.scaleHeight / 2) - placementArm(2) * diagramScale * flipY[2];
        return run(2, true);
    }

    // Extra gap in vehicle units for exact pdof values of 0 and 180. Two values of 0 give 1, a 0
    // with a 180 gives 0, two of 180 give -1, and other angles add nothing.
    static double ImpactShift(double pdof1, double pdof2) {
        double k = 0;
        if (pdof1 == 0) k += 0.5;
        if (pdof1 == 180) k -= 0.5;
        if (pdof2 == 0) k += 0.5;
        if (pdof2 == 180) k -= 0.5;
        return k;
    }

private:
    const DiagramInput& in_;
    DiagramMemory& mem_;
    DiagramLayout& out_;
    // Degrees per radian: dividing an angle in degrees by it gives radians, multiplying goes back.
    double dpr_;
    int w_;

    // Working values of the vehicle being drawn.
    int v_ = 1;
    double rotSin_ = 0, rotCos_ = 0, rotSinScaled_ = 0, rotCosScaled_ = 0;
    double pdofArrowLength_ = 0;
    Rgb ownColour_{}, otherColour_{}, deltaVColour_{};
    // The undamaged end of the first full-depth crush line, on the picture and in record
    // coordinates. drawProfile sets it and drawForceDirection measures the centroid from it.
    double profileOriginScreenX_ = 0, profileOriginScreenY_ = 0, profileOriginX_ = 0, profileOriginY_ = 0;
    double codScreenX_ = 0, codScreenY_ = 0;
    double pdofArrowDirection_ = 0, pdofArrowEndX_ = 0, pdofArrowEndY_ = 0;
    // The first index is the shaft segment, 1 or 2; the second is x or y.
    double pdofFileEnd_[3][2] = {};
    double leverFootX_ = 0, leverFootY_ = 0;

    bool records() const { return singleVehicleView > 0; }
    const CrushVehicleData& d() const { return in_.vehicles[size_t(v_)].data; }
    const DiagramVehicle& dv() const { return in_.vehicles[size_t(v_)]; }
    // Depends on the numbering of the surfaces: SurfaceRight and higher values count as sides.
    bool side() const { return d().surface >= SurfaceRight; }

    // An arm measured in the side-by-side view wins over the input's arm; with neither, the
    // vehicle is placed with no vertical offset.
    double placementArm(int v) const {
        const DiagramVehicle& x = in_.vehicles[size_t(v)];
        if (mem_.measuredMomentArm[size_t(v)]) return *mem_.measuredMomentArm[size_t(v)];
        return x.momentArm.value_or(0);
    }
    // Measured value first, then the input's. There is no default: an empty result keeps the force
    // balance off the impact view.
    std::optional<double> force(int v) const {
        if (mem_.measuredPeakForce[size_t(v)]) return mem_.measuredPeakForce[size_t(v)];
        return in_.vehicles[size_t(v)].peakForce;
    }

    // Vehicle frame to picture, with x forward and y to the vehicle's right. At rotation 0 and
    // scale 2 the point (10, 0) lies 20 above the centre; at rotation 90 it lies 20 to the right,
    // and (0, 10) lies 20 below.
    double sx(double x, double y) const { return centreX + x * rotSinScaled_ + y * rotCosScaled_; }
    double sy(double x, double y) const { return centreY - x * rotCosScaled_ + y * rotSinScaled_; }

    void line(double x1, double y1, double x2, double y2, Rgb colour, DrawStyle style = DrawStyle::Solid) {
        DiagramStroke s;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
        s.colour = colour;
        s.width = w_;
        s.style = style;
        out_.strokes.push_back(s);
    }
    void frameLine(double x1, double y1, double x2, double y2, Rgb colour) {
        line(sx(x1, y1), sy(x1, y1), sx(x2, y2), sy(x2, y2), colour);
    }
    void circle(double x, double y, double r, Rgb colour) {
        DiagramStroke s;
        s.kind = DiagramStroke::Kind::Circle;
        s.x1 = x, s.y1 = y, s.radius = r, s.colour = colour, s.width = w_;
        out_.strokes.push_back(s);
    }
    void arc(double x, double y, double r, double startDeg, double endDeg, Rgb colour) {
        DiagramStroke s;
        s.kind = DiagramStroke::Kind::Arc;
        s.x1 = x, s.y1 = y, s.radius = r, s.colour = colour, s.width = w_;
        // Callers give degrees; the stroke carries radians.
        s.start = startDeg / dpr_;
        s.end = endDeg / dpr_;
        out_.strokes.push_back(s);
    }
    void record(PointItem x, PointItem y, const QString& name) {
        if (records()) out_.records.push_back({std::move(x), std::move(y), name});
    }
    void recordNumbers(double x, double y, const QString& name) {
        record(PointItem::Number(x), PointItem::Number(y), name);
    }
    void recordTexts(double x, double y, const QString& name) {
        record(PointItem::Text(TwoDecimalText(x)), PointItem::Text(TwoDecimalText(y)), name);
    }

    Rgb pal(int i) const { return in_.colours.palette[size_t(i)]; }

    // An arrow head with its records: tip (tx, ty) on the picture, record tip (rx, ry)
    // in the vehicle frame, direction a.
    void recordedArrowHead(int n, double tx, double ty, double a, double rx, double ry, Rgb colour) {
        if (records()) {
            const QString name = QStringLiteral("ah%1").arg(n);
            recordNumbers(rx, ry, name);
            const auto corner = [&](double len, double deg, const QString& nm) {
                recordTexts(rx + len * std::sin(deg / dpr_), ry + len * std::cos(deg / dpr_), nm);
            };
            corner(5, a + 20, name);
            corner(3.4, a, name);
            corner(5, a - 20, name + QStringLiteral("_CL"));
        }
        AddNotchedArrowHead(out_.strokes, tx, ty, a, 5, 3.4, diagramScale, colour, w_, dpr_);
    }

    // Returns false just when drawForceDirection asks for a new try. A vehicle without crush
    // points, surface or centroid ends early with true, since what could be drawn has been drawn.
    bool run(int v, bool placedVehicle2) {
        v_ = v;
        const CrushVehicleData& data = d();
        // Arrow length and placement.
        const double maxCgToEnd = data.cgToRear > data.cgToFront ? data.cgToRear : data.cgToFront;
        const double a = std::fabs(data.interceptAngle / dpr_);
        // For front or rear damage with intercept angle 0 the length is the longer distance from
        // the centre of gravity to an end: 80 and 100 give 100. For side damage at angle 0 it is
        // half the vehicle's width, 35 for a width of 70.
        pdofArrowLength_ =
            data.surface < SurfaceRight
                ? std::cos(a) * maxCgToEnd + (data.vehicleWidth / 4 + std::fabs(data.damageOffset)) * std::sin(a)
                : std::sin(a) * maxCgToEnd + std::cos(a) * data.vehicleWidth / 2;
        // Vehicle 1 of the impact view. The rotation, scale and centre set by the caller are
        // replaced here, with the offsets of vehicle 2 taken the opposite way: minus across, plus
        // down.
        if (!placedVehicle2 && impactViewPass >= 1) {
            impactViewPass = 2;
            diagramScale = out_.baseScale / 5 * in_.zoomFactor;
            drawRotation = 90 - data.pdof;
            const double k = ImpactShift(in_.vehicles[1].data.pdof, in_.vehicles[2].data.pdof);
            centreX = std::floor(in_.scaleWidth / 2) - (k + mem_.codToFootDistance[1]) * diagramScale * flipX[1];
            centreY = std::floor(in_.scaleHeight / 2) + placementArm(1) * diagramScale * flipY[1];
        }
        const double drawnRotation = drawRotation;
        // Colours.
        if (v < 2) {
            ownColour_ = in_.colours.standardColour(10);
            otherColour_ = in_.colours.standardColour(9);
            deltaVColour_ = Rgb::fromValue(0xFF8080);
        } else {
            ownColour_ = in_.colours.standardColour(9);
            otherColour_ = in_.colours.standardColour(10);
            deltaVColour_ = Rgb::fromValue(0x80FF80);
        }
        // Rotation values, cut to 5 decimals.
        const double r = drawRotation / dpr_;
        // sx and sy use these stored values, so rotation and scale must be final before this
        // point. The scaled values are cut a second time and can differ slightly from the plain
        // product.
        rotSin_ = FloorToFiveDecimals(std::sin(r));
        rotSinScaled_ = FloorToFiveDecimals(rotSin_ * diagramScale);
        rotCos_ = FloorToFiveDecimals(std::cos(r));
        rotCosScaled_ = FloorToFiveDecimals(rotCos_ * diagramScale);
        // A height of 0 counts as not set. That can reach here from memory.centreY in the
        // side-by-side view, which then stores the replaced value back.
        if (centreY == 0) centreY = 3787;

        drawBody(r);
        // The body alone is a finished drawing when there is no damage to show.
        if (dv().crushPointCount < 1 || data.surface == SurfaceNone) return true;
        drawProfile();
        // Without a centroid there is no force line to draw, and nothing is measured, so the
        // memory keeps its earlier values for this vehicle.
        if (!dv().codX || !dv().codY) return true;
        if (!drawForceDirection()) return false;
        drawMomentArm();
        drawArrows();
        // Rotation 0 outside the impact view means the side-by-side view; the single views stand
        // at 90. The measuring needs the centroid and the lever foot left by the steps above.
        if (drawnRotation == 0 && impactViewPass < 1) measureImpactGeometry();
        return true;
    }

    // Draws scaled marks on the picture and, in the single views, writes the same shapes as
    // records in unscaled vehicle units around the centre of gravity.
    void drawBody(double r) {
        const CrushVehicleData& x = d();
        const double W = x.vehicleWidth;
        const double ds = diagramScale;
        recordNumbers(x.cgToFront, W / 2, QStringLiteral("outline"));
        recordNumbers(x.cgToFront, -W / 2, QStringLiteral("outline"));
        recordNumbers(-x.cgToRear, -W / 2, QStringLiteral("outline"));
        recordNumbers(-x.cgToRear, W / 2, QStringLiteral("outline_CL"));

        DrawingDimensions dim;
        dim.F = x.cgToFront;
        dim.R = x.cgToRear;
        dim.W = W;
        dim.a = x.cgToFrontAxle;
        // Centre of gravity to rear axle, as a positive distance; marks at the rear axle use it
        // with a minus sign.
        dim.b = x.wheelbase - x.cgToFrontAxle;
        dim.Tf = x.frontTrack;
        dim.Tr = x.rearTrack;
        dim.rf = x.tireRadiusFront;
        dim.rr = x.tireRadiusRear;
        dim.wf = x.tireWidthFront;
        dim.wr = x.tireWidthRear;
        const std::vector<OutlineSegment> body = OutlineBodySegments(dim);
        std::size_t next = 0;
        // Takes the leading body pieces and leaves next on the first piece of another role, where
        // the loop at the end of this method carries on. The body pieces must therefore come first
        // in the list.
        for (; next < body.size() && body[next].role == OutlineRole::Body; ++next)
            frameLine(body[next].from.u, body[next].from.v, body[next].to.u, body[next].to.v, pal(9));

        circle(centreX, centreY, 5 * ds, pal(9));
        recordNumbers(0, 0, QStringLiteral("cg"));
        frameLine(20, 0, -8, 0, pal(7));
        recordNumbers(20, 0, QStringLiteral("cgl1"));
        recordNumbers(-8, 0, QStringLiteral("cgl1"));
        // The heading turned by a right angle, for the crosswise stroke of the centre of gravity
        // mark.
        const double b = r + 90 / dpr_;
        line(centreX - 8 * ds * std::sin(b), centreY + 8 * ds * std::cos(b), centreX + 8 * ds * std::sin(b),
             centreY - 8 * ds * std::cos(b), pal(7));
        recordNumbers(0, 8, QStringLiteral("cgl2"));
        recordNumbers(0, -8, QStringLiteral("cgl2"));
        frameLine(20, -5, 20, 5, pal(9));
        recordNumbers(20, -5, QStringLiteral("ah1"));
        recordNumbers(20, 5, QStringLiteral("ah1"));
        frameLine(20, 5, 25, 0, pal(9));
        recordNumbers(25, 0, QStringLiteral("ah1"));
        frameLine(25, 0, 20, -5, pal(9));
        recordNumbers(20, -5, QStringLiteral("ah1"));

        // The middle of the vehicle seen from the centre of gravity. With 90 to the front and 110
        // to the rear it is (90 - 110) / 2 = -10, so 10 behind.
        const double half = (x.cgToFront * ds - x.cgToRear * ds) / 2;
        const double vx = centreX + half * rotSin_, vy = centreY - half * rotCos_;
        const double L = 7 * ds / 3;
        for (double e : {r + 45 / dpr_, r + 135 / dpr_})
            line(vx - L * std::sin(e), vy - L * std::cos(e), vx + L * std::sin(e), vy + L * std::cos(e), pal(9));
        circle(vx, vy, ds, pal(7));
        const double c = (x.cgToFront - x.cgToRear) / 2;
        recordNumbers(c, 0, QStringLiteral("CoV"));
        recordNumbers(c + 2, 2, QStringLiteral("CoV1"));
        recordNumbers(c - 2, -2, QStringLiteral("CoV1"));
        recordNumbers(c + 2, -2, QStringLiteral("CoV2"));
        recordNumbers(c - 2, 2, QStringLiteral("CoV2"));

        // Inner edges of the tyres, where the recorded axles end. A track of 60 and a tyre width
        // of 8 give 26 for the inner edge and 34 for the outer one.
        const double hf = (x.frontTrack - x.tireWidthFront) / 2, hr = (x.rearTrack - x.tireWidthRear) / 2;
        const double br = dim.b;
        recordNumbers(x.cgToFrontAxle, hf, QStringLiteral("fa"));
        recordNumbers(x.cgToFrontAxle, -hf, QStringLiteral("fa"));
        recordNumbers(-br, -hr, QStringLiteral("ra"));
        recordNumbers(-br, hr, QStringLiteral("ra"));
        // Writes four corners for the right and the left tyre. The walk starts at the outer corner
        // for the front right tyre and at the inner corner for the rear right one, and the left
        // tyres differ likewise, so the branches are not interchangeable for the records.
        const auto tyres = [this](double xf, double xr, double yi, double yo, const char* right, const char* left,
                                  bool front) {
            const QString rn = QString::fromLatin1(right), ln = QString::fromLatin1(left);
            const QString rc = rn + QStringLiteral("_CL"), lc = ln + QStringLiteral("_CL");
            if (front) {
                recordNumbers(xf, yo, rn), recordNumbers(xf, yi, rn), recordNumbers(xr, yi, rn),
                    recordNumbers(xr, yo, rc);
                recordNumbers(xf, -yi, ln), recordNumbers(xf, -yo, ln), recordNumbers(xr, -yo, ln),
                    recordNumbers(xr, -yi, lc);
            } else {
                recordNumbers(xf, yi, rn), recordNumbers(xf, yo, rn), recordNumbers(xr, yo, rn),
                    recordNumbers(xr, yi, rc);
                recordNumbers(xf, -yo, ln), recordNumbers(xf, -yi, ln), recordNumbers(xr, -yi, ln),
                    recordNumbers(xr, -yo, lc);
            }
        };
        tyres(x.cgToFrontAxle + x.tireRadiusFront, x.cgToFrontAxle - x.tireRadiusFront, hf,
              (x.frontTrack + x.tireWidthFront) / 2, "rft", "lft", true);
        // The rear axle lies at negative x. An axle distance of 60 and a radius of 12 put the tyre
        // between -48 and -72.
        tyres(-(br - x.tireRadiusRear), -(br + x.tireRadiusRear), hr, (x.rearTrack + x.tireWidthRear) / 2, "rrt", "lrt",
              false);
        // Axles and tyres in the outline's order: front axle, rear axle, front tyres, rear tyres.
        for (; next < body.size(); ++next)
            frameLine(body[next].from.u, body[next].from.v, body[next].to.u, body[next].to.v, pal(1));
    }

    // Fills just the measurements of the body and the damage; axles and tyres play no part in the
    // profile.
    DrawingDimensions profileDimensions() const {
        const CrushVehicleData& x = d();
        DrawingDimensions dim;
        dim.F = x.cgToFront;
        dim.R = x.cgToRear;
        dim.W = x.vehicleWidth;
        dim.D = x.damageWidth;
        dim.O = x.damageOffset;
        dim.side = DamagedSide(x.surface);
        return dim;
    }

    void drawProfile() {
        const CrushVehicleData& x = d();
        // The arrays below have room for CrushPointLimit points counted from 1, so a larger count
        // is cut.
        const int n = std::min(dv().crushPointCount, CrushPointLimit);
        const DrawingDimensions dim = profileDimensions();
        const bool zones = x.crush.zonesEnabled;
        // Zone depths are either lengths in inches or percentages of the crush depth at the same
        // point.
        const bool inches = x.crush.zoneUnit >= 2;
        const auto& zv = x.crush.zoneValues;
        std::array<std::array<PlanPoint, CrushPointLimit + 1>, 4> screen{};  // per level
        std::array<std::array<FramePoint, CrushPointLimit + 1>, 4> file{};
        for (int i = 1; i <= n; ++i) {
            const double raw = x.crush.depths[size_t(i)];
            const double c = IsBlankCrushValue(raw) ? 0 : raw;
            double p = 0;
            // n points leave n - 1 equal gaps: a width of 60 with 4 points gives 0, 20, 40 and 60.
            // A single point sits at 0, which also avoids dividing by zero. Given positions below
            // zero count as 0.
            if (x.crush.equidistant)
                p = n > 1 ? x.damageWidth * (i - 1) / (n - 1) : 0;
            else
                p = x.crush.positions[size_t(i)] >= 0 ? x.crush.positions[size_t(i)] : 0;
            // Draws one depth line at position p and remembers its crushed end for the polylines.
            // Level 3 is the full crush depth; levels 2 and 1 are the zone limits.
            const auto measure = [&](int level, double depth, Rgb colour) {
                const OutlineSegment s = CrushDepthLineAt(dim, p, depth, i, false);
                const QString name = QStringLiteral("C%1Z%2").arg(i).arg(level);
                const double cx = sx(s.from.u, s.from.v), cy = sy(s.from.u, s.from.v);
                // Turned by the drawing rotation. The views that keep records stand at rotation
                // 90, where the sine is 1 and the cosine 0, so the point stays practically as it
                // was.
                const FramePoint crushedFile{s.from.u * rotSin_ + s.from.v * rotCos_,
                                             s.from.v * rotSin_ - s.from.u * rotCos_};
                recordNumbers(crushedFile.u, crushedFile.v, name);
                FramePoint undamagedFile{s.to.u, s.to.v};
                if (side()) undamagedFile = {s.to.u * rotSin_ + s.to.v * rotCos_, s.to.v * rotSin_ - s.to.u * rotCos_};
                recordNumbers(undamagedFile.u, undamagedFile.v, name);
                line(cx, cy, sx(s.to.u, s.to.v), sy(s.to.u, s.to.v), colour);
                screen[size_t(level)][size_t(i)] = {cx, cy};
                file[size_t(level)][size_t(i)] = crushedFile;
                // The centroid's offsets count from this point, so the full-depth line of point 1
                // has to be measured before drawForceDirection runs.
                if (level == 3 && i == 1) {
                    profileOriginScreenX_ = sx(s.to.u, s.to.v);
                    profileOriginScreenY_ = sy(s.to.u, s.to.v);
                    profileOriginX_ = undamagedFile.u;
                    profileOriginY_ = undamagedFile.v;
                }
            };
            measure(3, c, in_.colours.darkRed());
            if (zones) {
                // Zone 2 ends at the sum of the first two zones. At a depth of 20 with 30 and 50
                // percent, zone 1 ends at 6 and zone 2 at 16; in inches, 4 and 5 give 4 and 9. The
                // tables start 20 slots apart, which keeps them separate for point numbers up to
                // 20.
                const double l2 =
                    inches ? zv[size_t(60 + i)] + zv[size_t(80 + i)] : (zv[size_t(i)] + zv[size_t(20 + i)]) * c / 100;
                const double l1 = inches ? zv[size_t(60 + i)] : c * zv[size_t(i)] / 100;
                measure(2, l2, in_.colours.standardColour(11));
                measure(1, l1, in_.colours.standardColour(14));
            }
        }
        // The damaged width along the undamaged surface.
        const CrushProfileShape shape = CrushProfile(dim, false);
        // The edge is preferred, with the side line as fallback; when the shape has neither, the
        // damaged width is left out.
        const std::optional<OutlineSegment> edge = shape.edge ? shape.edge : shape.sideLine;
        if (edge) {
            if (!side()) {
                recordNumbers(edge->from.u, edge->from.v, QStringLiteral("DamageLength"));
                recordNumbers(edge->to.u, edge->to.v, QStringLiteral("DamageLength"));
            }
            frameLine(edge->from.u, edge->from.v, edge->to.u, edge->to.v, pal(10));
        }
        // The profile and zone polylines need two points at least.
        if (n < 2) return;
        const auto polyline = [&](int level, Rgb colour, const QString& name) {
            for (int i = 2; i <= n; ++i) {
                const PlanPoint a = screen[size_t(level)][size_t(i - 1)], b = screen[size_t(level)][size_t(i)];
                line(a.x, a.y, b.x, b.y, colour);
            }
            for (int i = 1; i <= n; ++i)
                recordNumbers(file[size_t(level)][size_t(i)].u, file[size_t(level)][size_t(i)].v, name);
        };
        polyline(3, pal(9), QStringLiteral("Z3"));
        if (zones) {
            polyline(1, in_.colours.standardColour(14), QStringLiteral("Z1"));
            polyline(2, in_.colours.standardColour(11), QStringLiteral("Z2"));
        }
    }

    // The force direction shaft through the centroid of damage; false when the impact
    // view must start again.
    bool drawForceDirection() {
        const CrushVehicleData& x = d();
        const double ds = diagramScale;
        const double s = x.sideSign;
        const double codX = *dv().codX, codY = *dv().codY;
        // In the impact view both vehicles get the same shaft length, in place of the one worked
        // out from their size.
        if (impactViewPass != 0) pdofArrowLength_ = 125;
        double cfx = 0, cfy = 0;
        // On a side, codY runs along the vehicle and codX across it; on the front or rear the two
        // change places. sideSign gives codX its direction.
        if (side()) {
            codScreenX_ = profileOriginScreenX_ + codY * rotSinScaled_ - s * codX * ds * rotCos_;
            codScreenY_ = profileOriginScreenY_ - s * codX * ds * rotSin_ - codY * rotCosScaled_;
            cfx = profileOriginX_ + codY * rotSin_ - s * codX * rotCos_;
            cfy = profileOriginY_ - s * codX * rotSin_ - codY * rotCos_;
        } else {
            codScreenX_ = profileOriginScreenX_ - s * codX * ds * rotSin_ + codY * rotCosScaled_;
            codScreenY_ = profileOriginScreenY_ + codY * rotSinScaled_ + s * codX * ds * rotCos_;
            cfx = profileOriginX_ - s * codX * rotSin_ + codY * rotCos_;
            cfy = profileOriginY_ + codY * rotSin_ + s * codX * rotCos_;
        }
        // The impact view: the centroids must meet at the picture's centre; the last
        // pass accepts the placement as it stands.
        const bool mayRestart = in_.view == 4 && pass < ImpactViewMaxPasses;
        // The tolerance is 5 vehicle units at the current scale. On a miss the sign is turned and
        // the try given up; LayoutCrushDiagram clears the strokes and starts again with vehicle 2.
        if (mayRestart && std::fabs(codScreenX_ - in_.scaleWidth / 2) > 5 * ds) {
            flipX[size_t(v_)] = -1;
            return false;
        }
        codScreenXs[size_t(v_)] = codScreenX_;
        if (mayRestart && v_ == 1 && std::fabs(codScreenXs[2] - codScreenXs[1]) > 5 * ds) return false;
        if (mayRestart && std::fabs(codScreenY_ - in_.scaleHeight / 2) > 5 * ds) {
            flipY[size_t(v_)] = -1;
            return false;
        }

        const int S = x.surface;
        const double L = pdofArrowLength_;
        // Direction of the force line on the picture, with the sine for x and the cosine for y, so
        // 0 points down and 180 up. Front damage with no rotation and no intercept angle gives
        // 180.
        const double A = (side() ? 270 : 180) - drawRotation - x.interceptAngle;
        const double sinA = std::sin(A / dpr_), cosA = std::cos(A / dpr_);
        // Splits the shaft at the centroid into a long and a short part. On a side, surface number
        // 3 gives 1.5 L and -0.5 L, number 4 gives 0.5 L and -1.5 L; the sign puts the two ends on
        // opposite sides of the centroid.
        const double k1 = side() ? std::fabs(S - 4.0) * L + 0.5 * L : (S - 1.0) * L + 0.5 * L;
        const double k2 = side() ? -(std::fabs(S - 3.0) * L + 0.5 * L) : -(std::fabs(S - 2.0) * L + 0.5 * L);
        // The segment that bears the arrow head. drawArrows repeats this choice to find the
        // recorded end, so the two must agree.
        const int headAfter = (S == SurfaceRight || S == SurfaceRear) ? 1 : 2;
        const double headBase = S == SurfaceRight ? 90 : S == SurfaceLeft ? 270 : S == SurfaceRear ? 0 : 180;
        for (int seg = 1; seg <= 2; ++seg) {
            const double k = seg == 1 ? k1 : k2;
            const double px = codScreenX_ + k * ds * sinA, py = codScreenY_ + k * ds * cosA;
            const double efx = TruncTwo(cfx + k * sinA), efy = TruncTwo(cfy + k * cosA);
            pdofFileEnd_[seg][0] = efx;
            pdofFileEnd_[seg][1] = efy;
            recordTexts(cfx, cfy, QStringLiteral("pdof"));
            recordNumbers(efx, efy, QStringLiteral("pdof"));
            // For vehicle 1 of the impact view a segment is drawn just when it ends left of the
            // picture's middle, which keeps its shaft out of vehicle 2's half. The comparison in
            // float ignores differences below that precision.
            if (impactViewPass < 2 || float(std::floor(in_.scaleWidth / 2)) > float(px))
                line(codScreenX_, codScreenY_, px, py, otherColour_);
            // The second segment overwrites the first, so after the loop this is the end of
            // segment 2; the force balance starts from it.
            shaftEndX[size_t(v_)] = px;
            if (seg == headAfter) {
                pdofArrowDirection_ = headBase - drawRotation - x.interceptAngle;
                pdofArrowEndX_ = px;
                pdofArrowEndY_ = py;
            }
        }
        return true;
    }

    double arrowHeadDirection_ = 0;

    // The moment arm from the centre of gravity to the foot of the perpendicular on the
    // force line, at the moment arm of the CRASH3 run; the spin arc; the centroid marks.
    void drawMomentArm() {
        const CrushVehicleData& x = d();
        const double ds = diagramScale;
        // The length comes from the input and counts as 0 when absent; the direction is worked out
        // from the drawn geometry below.
        const double h = std::fabs(dv().momentArm.value_or(0));
        // The perpendicular's direction on the picture; along the force line's normal
        // when the line runs through the centre of gravity.
        const double A = (side() ? 270 : 180) - drawRotation - x.interceptAngle;
        const double ux = std::sin(A / dpr_), uy = std::cos(A / dpr_);
        const double t = (centreX - codScreenX_) * ux + (centreY - codScreenY_) * uy;
        const double fx = codScreenX_ + t * ux - centreX, fy = codScreenY_ + t * uy - centreY;
        double dDeg = 90 - drawRotation - x.interceptAngle;
        // When the foot falls on the centre of gravity its offset has no usable direction, and the
        // normal set above stands.
        if (std::hypot(fx, fy) > 1e-9 * std::max(1.0, ds)) dDeg = std::atan2(fx, fy) * dpr_;
        const double footX = centreX + h * ds * std::sin(dDeg / dpr_), footY = centreY + h * ds * std::cos(dDeg / dpr_);
        recordNumbers(0, 0, QStringLiteral("la"));
        // Picture offsets can serve as vehicle coordinates because the recording views stand at
        // rotation 90, where forward is right and the vehicle's right side is down.
        const double rtx = TruncTwo(h * std::sin(dDeg / dpr_)), rty = TruncTwo(h * std::cos(dDeg / dpr_));
        recordTexts(rtx, rty, QStringLiteral("la"));
        line(centreX, centreY, footX, footY, in_.colours.standardColour(13));

        const double scanRadius = h * ds;
        double e = 0;
        // With no arm there is neither an arc nor a spin arrow head.
        if (scanRadius > 0) {
            // Changes from directions where 0 is down to arc angles where 0 is right and angles
            // grow counterclockwise: 90 (right) becomes 360, then 0, and 0 (down) becomes 270.
            double b = dDeg + 270;
            while (b >= 360) b -= 360;
            while (b < 0) b += 360;
            // The quarter arc starts at the moment arm and e is its far end, where the spin head
            // goes. The positive case passes e first, so that the arc still runs from its start
            // angle to its end angle.
            if (dv().spinSign < 0) {
                e = b + 90;
                if (e > 360) e -= 360;
                arc(centreX, centreY, scanRadius, b, e, pal(10));
            } else {
                e = b - 90;
                if (e < 0) e += 360;
                arc(centreX, centreY, scanRadius, e, b, pal(10));
            }
        }
        // measureImpactGeometry takes the distance from the centroid to this foot.
        leverFootX_ = footX;
        leverFootY_ = footY;
        circle(codScreenX_, codScreenY_, ds, CentroidRed);

        if (records()) {
            const double s = x.sideSign;
            const double codX = *dv().codX, codY = *dv().codY;
            const double X = side() ? profileOriginX_ + codY : profileOriginX_ - s * codX;
            const double Y = side() ? profileOriginY_ - s * codX : profileOriginY_ + codY;
            const QString xt = TwoDecimalText(X), yt = TwoDecimalText(Y);
            // The cross is built around the rounded text read back as a number, so its ends are
            // centred on exactly the recorded centroid.
            const double xn = Val(xt), yn = Val(yt);
            record(PointItem::Text(xt), PointItem::Text(yt), QStringLiteral("CoD"));
            recordNumbers(xn + 2, yn + 2, QStringLiteral("CoD1"));
            recordNumbers(xn - 2, yn - 2, QStringLiteral("CoD1"));
            if (side()) {
                recordNumbers(xn - 2, yn + 2, QStringLiteral("CoD2"));
                recordNumbers(xn + 2, yn - 2, QStringLiteral("CoD2"));
            } else {
                recordNumbers(xn + 2, yn - 2, QStringLiteral("CoD2"));
                recordNumbers(xn - 2, yn + 2, QStringLiteral("CoD2"));
            }
        }
        // The extra 180 turns the direction around, from the foot back to the centre of gravity,
        // as the head expects.
        recordedArrowHead(2, footX, footY, dDeg + 180, rtx, rty, pal(7));
        if (scanRadius > 0) {
            // The sine is subtracted because arc angles grow upward while y on the picture grows
            // downward.
            const double tx = centreX + (w_ + scanRadius) * std::cos(e / dpr_);
            const double ty = centreY - (w_ + scanRadius) * std::sin(e / dpr_);
            // Back along the arc from the tip. With the arm to the right and a negative spin, e is
            // 90 at the top of the arc and the tail points right, so the head points left.
            const double dir = dv().spinSign < 0 ? e : e - 180;
            // The spin head's records lie where it is drawn, at the end of the arc.
            recordedArrowHead(2, tx, ty, dir, (tx - centreX) / ds, (ty - centreY) / ds, pal(10));
        }
        arrowHeadDirection_ = dDeg + 180;
    }

    void drawArrows() {
        const CrushVehicleData& x = d();
        const double ds = diagramScale;
        // Head of the force direction arrow at the end of the long shaft segment.
        const double a = pdofArrowDirection_;
        // Picks the same segment as headAfter in drawForceDirection, so that the recorded tip
        // belongs to the drawn one.
        const int seg = (x.surface == SurfaceRear || x.surface == SurfaceRight) ? 1 : 2;
        recordedArrowHead(3, pdofArrowEndX_, pdofArrowEndY_, a, pdofFileEnd_[seg][0], pdofFileEnd_[seg][1], pal(7));
        // Delta-V arrow from the centre of gravity, half the arrow length.
        const double L = 0.5 * pdofArrowLength_;
        // Angle a points backward from the tip; adding 180 gives the direction in which the arrow
        // flies.
        const double tx = centreX + L * ds * std::sin((a + 180) / dpr_),
                     ty = centreY + L * ds * std::cos((a + 180) / dpr_);
        recordNumbers(0, 0, QStringLiteral("dv"));
        const double rtx = TruncTwo(L * std::sin((a + 180) / dpr_)), rty = TruncTwo(L * std::cos((a + 180) / dpr_));
        recordNumbers(rtx, rty, QStringLiteral("dv"));
        line(centreX, centreY, tx, ty, deltaVColour_);
        recordedArrowHead(4, tx, ty, a, rtx, rty, pal(7));
        // Force balance in the impact view, once vehicle 1 stands against vehicle 2.
        const std::optional<double> f1 = force(1), f2 = force(2);
        // Stage 2 means vehicle 1 is being drawn and vehicle 2's shaft end is already known. Equal
        // forces leave nothing to balance.
        if (impactViewPass > 1 && f1 && f2 && *f1 != *f2) {
            const double larger = std::max(*f1, *f2);
            if (!(larger > 0)) return;  // no fraction of a force that is not positive
            const double y = codScreenY_;
            if (*f2 > *f1) {
                const double E = shaftEndX[2];
                // The share of the larger force that the smaller one does not match, laid off from
                // the shaft end towards the centroid. Forces of 60 and 100 give 1 - 0.6 = 0.4 of
                // that distance; it is negative here because it runs left from vehicle 2's side.
                const double D = -std::fabs(codScreenX_ - E) * (1 - *f1 / *f2);
                line(E - 5 * ds * std::sin(a / dpr_), y, E + D, y, in_.colours.darkRed());
                // The record position is a plain zero because records are off in the impact view.
                recordedArrowHead(5, E + D, y, -a, 0, 0, pal(7));
            } else {
                const double E = shaftEndX[1];
                const double D = std::fabs(codScreenX_ - E) * (1 - *f2 / *f1);
                line(E + 5 * ds * std::sin(a / dpr_), y, E + D, y, in_.colours.darkRed());
                recordedArrowHead(5, E + D, y, a, 0, 0, pal(7));
            }
        }
    }

    // The side-by-side view measures the moment arm and the distance from the centroid
    // to the moment-arm foot on the drawing and the peak force from the drawn data;
    // they place the impact view and nothing else.
    void measureImpactGeometry() {
        // Needs codScreenX_, codScreenY_ and the lever foot from the drawing just finished.
        // Results are divided by the scale, so they hold at the impact view's smaller scale too.
        const DiagramVehicle& x = dv();
        const double ds = diagramScale;
        if (!(ds > 0)) return;
        const double p = x.data.pdof / dpr_;
        const double dx = centreX - codScreenX_, dy = codScreenY_ - centreY;
        // The side-by-side view puts vehicle 1 in the left half and vehicle 2 in the right one, so
        // the centre tells which slot to fill.
        const int n = std::floor(in_.scaleWidth / 2) > centreX ? 1 : 2;
        // Signed arm: the offset between centroid and centre of gravity, turned by the pdof. At
        // pdof 0 just the horizontal part counts: a centre 60 to the right at scale 3 gives 20.
        mem_.measuredMomentArm[size_t(n)] = (dx / ds) * std::cos(p) - (dy / ds) * std::sin(p);
        mem_.codToFootDistance[size_t(n)] = std::hypot(codScreenX_ - leverFootX_, codScreenY_ - leverFootY_) / ds;
        const DiagramVehicle& m = in_.vehicles[size_t(n)];
        // Without a damage width there is no average depth; the arm and distance above are kept
        // and the stored force is left as it was.
        if (m.data.damageWidth == 0) return;
        const double average = m.damageArea / m.data.damageWidth;
        // The angle comes from memory, where the single view of this vehicle put it.
        const double c = std::cos(mem_.viewInterceptAngle[size_t(n)] / dpr_);
        // With A = 300, B = 50, an area of 600 and a width of 60 the average depth is 10 and the
        // force (500 + 300) * 60 = 48000; an intercept angle of 60 degrees has cosine 0.5 and
        // doubles it to 96000.
        mem_.measuredPeakForce[size_t(n)] =
            c * c != 0 ? (m.data.stiffnessB * average + m.data.stiffnessA) * m.data.damageWidth / c : NoSpinForce;
    }
};

}  // namespace

DiagramLayout LayoutCrushDiagram(const DiagramInput& in, DiagramMemory& memory) {
    DiagramLayout out;
    // A view number outside 1 to 5 is laid out as view 1.
    out.view = in.view >= 1 && in.view <= 5 ? in.view : 1;
    out.colmPageEnabled = in.colmAngles[0] != 0 && in.colmAngles[1] != 0 && in.colmAngles[2] != 0;
    const DiagramHeading heading = CrushDiagramHeading(out.view, in.centroidMethod, in.vehicles);
    out.heading = heading.heading;
    out.note = heading.note;

    // Scales: the smaller of the width's and the height's candidate.
    out.vectorScale = in.scaleWidth / 640 * 0.85;
    out.diagramScale = in.scaleHeight / 480 * 0.99;
    if (out.vectorScale < out.diagramScale)
        out.diagramScale = out.vectorScale;
    else
        out.vectorScale = out.diagramScale;
    out.baseScale = out.diagramScale;

    // This page has its own layout and needs no vehicle drawer. Its strokes are copied to the
    // common list, and the vehicle heading is dropped.
    if (out.view == 5) {
        ColmPageInput c;
        c.a2 = in.colmAngles[0];
        c.a3 = in.colmAngles[1];
        c.a4 = in.colmAngles[2];
        c.w1 = in.vehicles[1].data.weight;
        c.w2 = in.vehicles[2].data.weight;
        c.pdof1 = in.vehicles[1].data.pdof;
        c.dv1x = in.longitudinalDeltaV1;
        c.restitutionText = in.restitutionText;
        c.scaleWidth = in.scaleWidth;
        c.scaleHeight = in.scaleHeight;
        c.top = in.colmTop;
        c.colours = in.colours;
        c.settings = in.settings;
        c.degPerRad = in.degPerRad;
        out.colm = LayoutColmPage(c);
        out.vectorScale = out.colm.vectorScale;
        out.diagramScale = out.colm.vectorScale;
        out.strokes = out.colm.strokes;
        out.heading.clear();
        return out;
    }

    ViewDrawer draw(in, memory, out);
    const double zoom = in.zoomFactor;
    switch (out.view) {
        case 1:
        case 2: {
            const int v = out.view;
            // Leaves before the memory is touched; the flow value tells the caller, and the
            // strokes stay empty.
            if (IsEmptyVehicle(in.vehicles[size_t(v)].data)) {
                out.flow = DiagramFlow::SkipVehicleViews;
                return out;
            }
            memory.viewInterceptAngle[size_t(v)] = in.vehicles[size_t(v)].data.interceptAngle;
            draw.drawRotation = 90;
            draw.diagramScale = out.baseScale / 2.5 * zoom;
            // Kept in memory because the side-by-side view takes its centre height from there.
            memory.centreY = std::floor(in.scaleHeight / 2);
            draw.centreY = memory.centreY;
            draw.centreX = std::floor(in.scaleWidth / 2);
            draw.impactViewPass = 0;
            draw.singleVehicleView = v;
            out.recordVehicle = v;
            draw.drawVehicle(v);
            break;
        }
        case 3:
            for (int v : {1, 2}) {
                draw.drawRotation = 0;
                // The divisor grows with what must fit: a base of 12.75 at zoom 1 gives 5.1 for a
                // single vehicle, 3.4 side by side and 2.55 for the impact.
                draw.diagramScale = out.baseScale / 3.75 * zoom;
                draw.centreX = v == 1 ? std::floor(in.scaleWidth / 4) : std::floor(in.scaleWidth * 3 / 4);
                draw.centreY = memory.centreY;
                draw.singleVehicleView = 0;
                draw.impactViewPass = 0;
                draw.drawVehicle(v);
                memory.centreY = draw.centreY;
            }
            // Set when either vehicle has no crush points, since such a vehicle gets no centroid
            // drawn or measured here.
            if (in.vehicles[1].crushPointCount < 1 || in.vehicles[2].crushPointCount < 1)
                out.flow = DiagramFlow::LastVehicleView;
            break;
        case 4:
            // A failed try is thrown away whole, strokes included, while the flips it set stay in
            // the drawer. On the last pass drawForceDirection asks for no restart, so both
            // vehicles are drawn there.
            for (draw.pass = 1; draw.pass <= ImpactViewMaxPasses; ++draw.pass) {
                out.strokes.clear();
                out.impactPasses = draw.pass;
                draw.singleVehicleView = 0;
                draw.drawRotation = 0;
                if (!draw.drawImpactVehicle2()) continue;
                draw.drawRotation = 0;
                draw.diagramScale = out.baseScale / 5 * zoom;
                if (draw.drawVehicle(1)) break;
            }
            out.diagramScale = draw.diagramScale;
            return out;
        default:
            break;
    }
    out.diagramScale = draw.diagramScale;
    return out;
}

// Returns the factor by which the strokes can grow about their view centres until the first one
// touches the room's edge. View 5, an empty layout and a room without width or height give 1.
double FittingZoom(const DiagramLayout& layout, double width, double height, double top, double bottom) {
    if (layout.view < 1 || layout.view > 4 || layout.strokes.empty() || !(bottom > top) || !(width > 0)) return 1;
    // The centres the views scale about: the picture's middle, on the side-by-side view
    // the middle of each half.
    const double cy = std::floor(height / 2);
    const auto centreX = [&](double x) {
        if (layout.view != 3) return std::floor(width / 2);
        // A point belongs to the vehicle in whose half it lies, so it is scaled about the middle
        // of that half.
        return x < width / 2 ? std::floor(width / 4) : std::floor(width * 3 / 4);
    };
    double zoom = std::numeric_limits<double>::infinity();
    // The factor that takes offset d from centre c just to the room's edge lo or hi.
    const auto limit = [&zoom](double c, double d, double lo, double hi) {
        // With centre 5000 and room 0 to 9600, an offset of 2000 allows 4600 / 2000 = 2.3 and one
        // of -2500 allows 2; the smaller wins. An offset of 0 sets no limit.
        if (d > 0) zoom = std::min(zoom, (hi - c) / d);
        if (d < 0) zoom = std::min(zoom, (lo - c) / d);
    };
    const auto point = [&](double x, double y, double r) {
        const double cx = centreX(x);
        limit(cx, x - cx + r, 0, width);
        limit(cx, x - cx - r, 0, width);
        limit(cy, y - cy + r, top, bottom);
        limit(cy, y - cy - r, top, bottom);
    };
    for (const DiagramStroke& k : layout.strokes) {
        // A coordinate that is not a number or is infinite would spoil the minimum, so such
        // strokes are passed over.
        if (!std::isfinite(k.x1) || !std::isfinite(k.y1)) continue;
        if (k.kind == DiagramStroke::Kind::Line) {
            point(k.x1, k.y1, 0);
            if (std::isfinite(k.x2) && std::isfinite(k.y2)) point(k.x2, k.y2, 0);
        } else {
            // Arcs are measured as full circles, which can give a smaller zoom than the visible
            // part needs.
            point(k.x1, k.y1, std::fabs(k.radius));
        }
    }
    // Infinity means that no stroke set a limit; zero or less arises when a view centre lies on or
    // beyond the room's edge. Both fall back to 1.
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1;
}

}  // namespace molvane::crush
