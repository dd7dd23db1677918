#include "trucks/load_check/load_check_model.h"

#include <algorithm>
#include <cmath>

#include "core/input_rules.h"

namespace molvane::lck {

int WholeCount(double v) {
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(std::clamp(v, -1e9, 1e9));  // halves to even
    return int(r);
}

int LoadCountFor(double v) { return std::clamp(WholeCount(v), 1, MaxLoads); }

void ResizeLoads(LoadCheckCase& c, int n) { c.loads.resize(size_t(std::clamp(n, 1, MaxLoads)), Load{}); }

bool LoadComplete(const Load& l) {
    return l[CgBottomPct] != 0 && l[CgFrontPct] != 0 && l[Weight] != 0 && l[Height] != 0 && l[Depth] != 0 &&
           l[Length] != 0;
}

void DefaultCgPercentages(Load& l) {
    for (int f : {CgBottomPct, CgFrontPct, CgLeftPct})
        if (l[size_t(f)] == 0) l[size_t(f)] = 50;
}

double LoadCgFromFront(const LoadCheckCase& c, Vehicle v, const Load& l) {
    const double along = l[CgFrontPct] / 100 * l[Length] + l[X];
    if (v == Vehicle::StraightTruck) return along + c.in(FrontToCargoBox);
    // The trailer front stands FrontToKingpin ahead of the kingpin, which stands
    // FifthWheelToDuals behind the drive axles, a wheelbase behind the steer axle.
    return c.in(FifthWheelToDuals) + c.in(Wheelbase)-c.in(FrontToKingpin) + c.in(FrontToSteerAxle) + along;
}

namespace {

Quantity Quotient(double numerator, double divisor) {
    if (divisor == 0) return {};
    return FiniteOrBlank(numerator / divisor);
}

}  // namespace

LoadCheckResult ComputeLoadCheck(const LoadCheckCase& c, Vehicle v) {
    LoadCheckResult r;
    const bool A = v == Vehicle::TractorTrailer;
    // The sizes of the vehicle and its body, its weights, heights and counts: none is
    // below 0, and a wheelbase, a body or a tire has a size. (The fifth wheel stands
    // ahead of or behind the duals: either sign.)
    const auto input = [&c](int i) -> const Quantity& { return c.inputs[size_t(i)]; };
    for (int i : {Wheelbase, DriveTireRadius, BodyLength, BodyHeight, BodyWidth}) rule::AboveZero(r.notes, input(i));
    for (int i : {FrontToSteerAxle, DriveAxles, VehicleCgLng, VehicleCgVrt, VehicleWeight, BedHeight})
        rule::NotBelowZero(r.notes, input(i));
    if (A) {
        for (int i : {KingpinToRearAxles, TrailerTireRadius}) rule::AboveZero(r.notes, input(i));
        for (int i : {TrailerCgLng, TrailerCgVrt, TrailerWeight, FrontToKingpin, TrailerAxles})
            rule::NotBelowZero(r.notes, input(i));
    } else {
        rule::NotBelowZero(r.notes, input(FrontToCargoBox));
    }
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    const double b = c.in(Wheelbase), f = c.in(FrontToSteerAxle), xT = c.in(VehicleCgLng), zT = c.in(VehicleCgVrt),
                 WT = c.in(VehicleWeight), w = c.in(BodyWidth), hB = c.in(BedHeight);
    // Window B has no trailer: its inputs 13 to 19 are never read.
    const double cc = A ? c.in(FifthWheelToDuals) : 0, xR = A ? c.in(TrailerCgLng) : 0, zR = A ? c.in(TrailerCgVrt) : 0,
                 WR = A ? c.in(TrailerWeight) : 0, k = A ? c.in(FrontToKingpin) : 0,
                 d = A ? c.in(KingpinToRearAxles) : 0;

    double MX = 0, MY = 0, MZ = 0, Q = 0;
    for (const Load& l : c.loads) {
        const double W = l[Weight];
        MX += LoadCgFromFront(c, v, l) * W;
        MZ += (l[CgBottomPct] / 100 * l[Height] + hB + l[Z]) * W;
        MY += (l[CgLeftPct] / 100 * l[Depth] + l[Y]) * W;
        Q += W;
    }

    r.emptyWeight = FiniteOrBlank(WT + WR);
    r.loadWeight = FiniteOrBlank(Q);
    r.totalWeight = FiniteOrBlank(Q + WT + WR);
    r.loadX = Quotient(MX, Q);
    r.loadZ = Quotient(MZ, Q);
    r.loadY = Quotient(MY, Q);

    if (A) {
        const double K = f + b + cc;  // the kingpin from the tractor front
        r.bodyX = Quotient((K - k + xR) * WR + MX, WR + Q);
        r.bodyZ = Quotient(zR * WR + MZ, WR + Q);
        r.bodyY = Quotient(w * 0.5 * WR + MY, Q + WR);
        r.unitX = Quotient((K - k + xR) * WR + MX + WT * xT, WT + WR + Q);
        r.unitZ = Quotient(zR * WR + MZ + zT * WT, Q + WR + WT);
        // The tractor's lateral CG is taken at half the trailer's width.
        r.unitY = Quotient(w * 0.5 * WR + MY + w * 0.5 * WT, Q + WR + WT);
        // Axle weights by moments: the trailer on its rear axles and the kingpin, the
        // tractor on its steer and drive axles. The loads' share on the rear axles is
        // their moment about the kingpin over d, which is 0 without loads.
        const Quantity TRa = Quotient((xR - k) * WR, d);
        const Quantity LRa = Quotient(MX - Q * K, d);
        const Quantity TDa = Quotient((xT - f) * WT, b);
        if (TRa.given() && LRa.given() && TDa.given()) {
            const double P = (Q - LRa.or0()) + (WR - TRa.or0());  // the load on the kingpin
            const Quantity PDa = Quotient(P * (b + cc), b);
            if (PDa.given()) {
                r.steerAxle = FiniteOrBlank((P - PDa.or0()) + (WT - TDa.or0()));
                r.driveAxle = FiniteOrBlank(TDa.or0() + PDa.or0());
                r.rearAxle = FiniteOrBlank(TRa.or0() + LRa.or0());
                if (r.steerAxle.given() && r.driveAxle.given() && r.rearAxle.given())
                    r.axleTotal = FiniteOrBlank(r.driveAxle.or0() + r.steerAxle.or0() + r.rearAxle.or0());
            }
        }
    } else {
        r.bodyX = Quotient(xT * WT + MX, Q + WT);
        r.bodyZ = Quotient(zT * WT + MZ, WT + Q);
        r.bodyY = Quotient(w * 0.5 * WT + MY, Q + WT);
        // The rear axles carry the moment of truck and loads about the steer axle over
        // the wheelbase: (Q + WT) x (X2 - f) / b, formed without the division by Q + WT.
        r.rearAxle = Quotient(xT * WT + MX - f * (Q + WT), b);
        if (r.rearAxle.given()) {
            r.steerAxle = FiniteOrBlank((Q + WT) - r.rearAxle.or0());
            if (r.steerAxle.given()) r.axleTotal = FiniteOrBlank(r.rearAxle.or0() + r.steerAxle.or0());
        }
    }
    r.status = SolveStatus::Solved;
    return r;
}

// ---- Views and placement ---------------------------------------------------------------

ViewGeometry GeometryOf(const LoadCheckCase& c, Vehicle v, double W, double H) {
    ViewGeometry g;
    const bool A = v == Vehicle::TractorTrailer;
    const double zoom = c.sliders[1], h = c.sliders[4];
    double a = W / 640;
    const double b = H / 480 * 0.997;
    if (a > b) a = b;
    g.s = a * (A ? 1.3 : 1.4) + zoom / 5;
    g.s0 = g.s - zoom / 5;
    const double s = g.s;
    if (A) {
        g.steerAxle = h + 45;
        g.kingpinX = (h + 45 + c.in(Wheelbase) + c.in(FifthWheelToDuals)) * s;
        g.bodyX = (h + 45 + c.in(Wheelbase) + c.in(FifthWheelToDuals)-c.in(FrontToKingpin)) * s;
        g.cabX = h * s;
        g.frontX = (h + 45 - c.in(FrontToSteerAxle)) * s;
        g.sideY = g.s0 * (c.sliders[2] - 68 - c.in(TrailerTireRadius));
    } else {
        g.steerAxle = h + 145;
        g.bodyX = (h + 145 - c.in(FrontToSteerAxle) + c.in(FrontToCargoBox)) * s;
        g.frontX = (h + 145 - c.in(FrontToSteerAxle)) * s;
        g.cabX = (h + 100) * s;
        g.sideY = g.s0 * (c.sliders[2] - 68 - c.in(DriveTireRadius));
    }
    g.topY = g.s0 * (c.sliders[3] + 50);
    return g;
}

BoxRect SideBox(const LoadCheckCase& c, const ViewGeometry& g, const Load& l) {
    const double s = g.s;
    return {g.bodyX + l[X] * s, g.sideY + (433.5 - c.in(BedHeight)-l[Z] - l[Height]) * s, l[Length] * s, l[Height] * s};
}

BoxRect TopBox(const LoadCheckCase&, const ViewGeometry& g, const Load& l) {
    const double s = g.s;
    return {g.bodyX + l[X] * s, g.topY + (105.5 - l[Y] - l[Depth]) * s, l[Length] * s, l[Depth] * s};
}

namespace {

// A tiny allowance so that a box placed from a whole inch reads back as that inch
// whatever the rounding of the twips in between.
constexpr double WholeInchSlack = 1e-6;

double FloorInches(double v) { return std::floor(v + WholeInchSlack); }

void ClampAlong(const LoadCheckCase& c, const ViewGeometry& g, BoxRect& box) {
    const double end = c.in(BodyLength)*g.s + g.bodyX;
    if (box.left + box.width > end)
        box.left = end - box.width;
    else if (box.left < g.bodyX)
        box.left = g.bodyX;
}

}  // namespace

double WholeInchesBehind(double twips, double origin, double s) { return FloorInches((twips - origin) / s + 0.5); }

void DropSideBox(const LoadCheckCase& c, const ViewGeometry& g, Load& l, BoxRect box) {
    const double s = g.s;
    if (!(s > 0) || !std::isfinite(s)) return;
    const double floorLine = (433.5 - c.in(BedHeight)) * s + g.sideY;
    const double roofLine = (433 - c.in(BodyHeight)) * s + g.sideY;
    if (box.top < roofLine) box.top = roofLine;
    // On the floor when below it; a box taller than the body stands on the floor too.
    if (box.top + box.height > floorLine) box.top = floorLine - box.height;
    ClampAlong(c, g, box);
    const double z = -FloorInches((box.top - ((433 - c.in(BedHeight)) * s + g.sideY)) / s) - l[Height];
    const double x = WholeInchesBehind(box.left, g.bodyX, s);
    if (std::isfinite(z)) l[Z] = z;
    if (std::isfinite(x)) l[X] = x;
}

void DropTopBox(const LoadCheckCase& c, const ViewGeometry& g, Load& l, BoxRect box) {
    const double s = g.s;
    if (!(s > 0) || !std::isfinite(s)) return;
    const double leftSide = 105 * s + g.topY;
    const double rightSide = (105 - c.in(BodyWidth) + 0.5) * s + g.topY;
    if (box.top + box.height > leftSide)
        box.top = leftSide - box.height;
    else if (box.top < rightSide)
        box.top = rightSide;
    ClampAlong(c, g, box);
    const double y = FloorInches((105.5 * s + g.topY - box.top) / s - l[Depth]);
    const double x = WholeInchesBehind(box.left, g.bodyX, s);
    if (std::isfinite(y)) l[Y] = y;
    if (std::isfinite(x)) l[X] = x;
}

BoxRect FifthWheelHandle(const LoadCheckCase& c, const ViewGeometry& g) {
    const double P = c.sliders[4] + 45 + c.in(Wheelbase) + c.in(FifthWheelToDuals);
    return {(P - 11) * g.s, g.sideY + 386 * g.s, 22 * g.s, 8 * g.s};
}

double FifthWheelShift(double dragTwips, double s) {
    if (!(s > 0) || !std::isfinite(s)) return 0;
    const double inches = FloorInches(dragTwips / s);
    return std::isfinite(inches) ? inches : 0;
}

}  // namespace molvane::lck
