/*
 * Converts a vehicle's inch dimensions into drawing units and lays out its outline and crush
 * profile as segments in the vehicle's own frame. ToDrawingUnits comes first, since the segment
 * functions work on its result; a VehicleFrame then maps their points onto the picture.
 * CrushProfile gets its depth lines from CrushDepthLineAt, and both choose between end and side
 * damage by comparing enum numbers, so the order of the DamagedSide values matters.
 */
#include "vehicles/outline/vehicle_geometry.h"

#include <cmath>

namespace molvane {

// The centre of gravity sits at mid-length (93 of 186) with the rear axle 48 behind it. Damage
// width, offset, depths and side keep their defaults, so CrushProfile finds no depth lines for
// this car.
VehicleGeometry VehicleGeometry::BuiltIn() {
    VehicleGeometry g;
    g.dims.wheelbase = 108;
    g.dims.cgToFrontAxle = 60;
    g.dims.cgToFront = 93;
    g.dims.length = 186;
    g.dims.width = 75;
    g.dims.frontTrack = 63;
    g.dims.rearTrack = 63;
    g.dims.frontTireRadius = 15;
    g.dims.rearTireRadius = 15;
    g.dims.frontTireWidth = 8;
    g.dims.rearTireWidth = 8;
    return g;
}

DrawingDimensions ToDrawingUnits(const VehicleGeometry& vehicle, double scale) {
    const auto& s = vehicle.dims;
    const auto unit = [scale](double inches) { return inches / 12 * scale; };
    DrawingDimensions d;
    d.F = unit(s.cgToFront);
    d.R = unit(s.length - s.cgToFront);
    d.W = unit(s.width);
    d.a = unit(s.cgToFrontAxle);
    // The rear distance is what remains of the wheelbase: at scale 1, 108 and 60 inches become 9
    // and 5, which leaves 4.
    d.b = unit(s.wheelbase) - d.a;
    d.Tf = unit(s.frontTrack);
    d.Tr = unit(s.rearTrack);
    d.rf = unit(s.frontTireRadius);
    d.rr = unit(s.rearTireRadius);
    d.wf = unit(s.frontTireWidth);
    d.wr = unit(s.rearTireWidth);
    d.D = unit(s.damageWidth);
    d.O = unit(s.damageOffset);
    d.c.reserve(vehicle.crushDepths.size());
    for (double depth : vehicle.crushDepths) d.c.push_back(unit(depth));
    d.side = vehicle.side;
    return d;
}

VehicleFrame VehicleFrame::At(double x, double y, double angleDeg, double zoomFactor, double degPerRad, bool mirrored) {
    VehicleFrame f;
    const double theta = angleDeg / degPerRad;
    f.X = x;
    f.Y = y;
    f.S = std::sin(theta);
    // Negating only the cosine equals using 180 minus the angle, so 30 acts as 150. The frame is
    // still turned rather than reflected, and positive v stays on the vehicle's right.
    f.C = mirrored ? -std::cos(theta) : std::cos(theta);
    f.ZF = zoomFactor;
    return f;
}

std::vector<OutlineSegment> OutlineBodySegments(const DrawingDimensions& d) {
    std::vector<OutlineSegment> out;
    out.reserve(22);
    const double hw = d.W / 2;
    out.push_back({OutlineRole::Body, 'F', {d.F, -hw}, {d.F, hw}});
    out.push_back({OutlineRole::Body, 'R', {-d.R, -hw}, {-d.R, hw}});
    out.push_back({OutlineRole::Body, 'L', {d.F, -hw}, {-d.R, -hw}});
    out.push_back({OutlineRole::Body, 'B', {d.F, hw}, {-d.R, hw}});

    // Each axle spans the gap between the inner sides of its tyres.
    const double fi = (d.Tf - d.wf) / 2;
    const double ri = (d.Tr - d.wr) / 2;
    out.push_back({OutlineRole::Axle, 1, {d.a, -fi}, {d.a, fi}});
    out.push_back({OutlineRole::Axle, 2, {-d.b, -ri}, {-d.b, ri}});

    // u1 is the tyre end farther from the centre of gravity and u2 the nearer one. The tyre at
    // positive v takes the first four numbers, its counterpart at negative v the next four.
    const auto pair = [&out](int first, double u1, double u2, double vi, double vo) {
        out.push_back({OutlineRole::Tyre, first + 0, {u1, vi}, {u1, vo}});
        out.push_back({OutlineRole::Tyre, first + 1, {u2, vi}, {u2, vo}});
        out.push_back({OutlineRole::Tyre, first + 2, {u1, vi}, {u2, vi}});
        out.push_back({OutlineRole::Tyre, first + 3, {u1, vo}, {u2, vo}});
        out.push_back({OutlineRole::Tyre, first + 4, {u1, -vi}, {u1, -vo}});
        out.push_back({OutlineRole::Tyre, first + 5, {u2, -vi}, {u2, -vo}});
        out.push_back({OutlineRole::Tyre, first + 6, {u1, -vi}, {u2, -vi}});
        out.push_back({OutlineRole::Tyre, first + 7, {u1, -vo}, {u2, -vo}});
    };
    pair(1, d.a + d.rf, d.a - d.rf, fi, (d.Tf + d.wf) / 2);
    pair(9, -(d.b + d.rr), -(d.b - d.rr), ri, (d.Tr + d.wr) / 2);
    return out;
}

namespace {

// +1 for front and right, −1 for rear and left, 0 for no side and the description.
double DepthSign(DamagedSide s) {
    switch (s) {
        case DamagedSide::Front:
        case DamagedSide::Right:
            return 1;
        case DamagedSide::Rear:
        case DamagedSide::Left:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

OutlineSegment CrushDepthLineAt(const DrawingDimensions& d, double position, double depth, int index,
                                bool cadOrientation) {
    // With sign 0 the depth has no effect: None takes the end branch and stands at the rear end,
    // while Description takes the side branch and lies on the axis, v = 0.
    const double sigma = DepthSign(d.side);
    if (int(d.side) <= int(DamagedSide::Rear)) {
        const double E = d.side == DamagedSide::Front ? d.F : -d.R;
        // With D 60 and O 6, positions 0 and 60 give w = 24 and -36, so the middle of the damage
        // lies at v = -6 in CAD orientation and at 6 otherwise.
        const double w = ((d.D - 2 * d.O) - 2 * position) / 2;
        const double v = cadOrientation ? w : -w;
        // Subtracting sigma * depth moves inward at either end: F - depth at the front, -R + depth
        // at the rear.
        return {OutlineRole::CrushDepth, index, {E - sigma * depth, v}, {E, v}};
    }
    // Positions run from rear to front: with D 60 and O 6, position 0 gives u = -24 and 60 gives
    // 36. cadOrientation plays no part here; for side damage it only changes the listing order in
    // CrushProfile.
    const double u = -((d.D / 2 - d.O) - position);
    return {OutlineRole::CrushDepth, index, {u, sigma * (d.W - 2 * depth) / 2}, {u, sigma * d.W / 2}};
}

CrushProfileShape CrushProfile(const DrawingDimensions& d, bool cadOrientation) {
    CrushProfileShape shape;
    const int n = int(d.c.size());
    const double sigma = DepthSign(d.side);
    // With n depths the spacing is D/(n − 1); a single depth (which a vehicle file
    // never gives) stands at the start of the damaged region.
    const double steps = n > 1 ? n - 1 : 1;
    // Sized up front because the loops fill it by index, which keeps the points in the order of j
    // even when the depth lines are listed backwards.
    shape.crushed.resize(std::size_t(n));

    if (int(d.side) <= int(DamagedSide::Rear)) {
        const double E = d.side == DamagedSide::Front ? d.F : -d.R;
        for (int j = 1; j <= n; ++j) {
            const OutlineSegment s =
                CrushDepthLineAt(d, d.D * (j - 1) / steps, d.c[std::size_t(j - 1)], j, cadOrientation);
            shape.crushed[std::size_t(j - 1)] = s.from;
            shape.depthLines.push_back(s);
        }
        // v1 and v2 are the w values of positions 0 and D in CrushDepthLineAt, so a change to one
        // formula needs the same change in the other. The edge is produced even when there are no
        // depths.
        const double v1 = (d.D - 2 * d.O) / 2;
        const double v2 = (d.D - 2 * d.O - 2 * d.D) / 2;
        shape.edge = cadOrientation ? OutlineSegment{OutlineRole::CrushEdge, 0, {E, v1}, {E, v2}}
                                    : OutlineSegment{OutlineRole::CrushEdge, 0, {E, -v1}, {E, -v2}};
    } else {
        const double G = d.D / 2 - d.O;
        const auto depthLine = [&](int j) {
            const OutlineSegment s =
                CrushDepthLineAt(d, d.D * (j - 1) / steps, d.c[std::size_t(j - 1)], j, cadOrientation);
            shape.crushed[std::size_t(j - 1)] = s.from;
            shape.depthLines.push_back(s);
        };
        if (cadOrientation) {
            for (int j = n; j >= 1; --j) depthLine(j);
        } else {
            for (int j = 1; j <= n; ++j) depthLine(j);
        }
        shape.sideLine =
            OutlineSegment{OutlineRole::CrushSideLine, 0, {-G, sigma * d.W / 2}, {-(G - d.D), sigma * d.W / 2}};
    }
    return shape;
}

}  // namespace molvane
