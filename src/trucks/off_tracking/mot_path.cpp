#include "trucks/off_tracking/mot_path.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/surface.h"

namespace molvane::mot {

namespace {

bool PathFinite(double v) { return std::isfinite(v); }

// The angle at the rotation point between the radii a and b of two points c apart.
std::optional<double> AngleBetween(double a, double b, double c) {
    const double x = (a * a + b * b - c * c) / (2 * a * b);
    if (!PathFinite(x)) return std::nullopt;
    return ArcCosDegreesChecked(x);
}

}  // namespace

PathCase PathCaseOf(const MotCase& c, const MotResult& r) {
    PathCase pc;
    pc.f = r.fields;
    pc.g = r.steer;
    // An overhang counts only for the trailer it belongs to: trailer 1's with one
    // trailer, trailer 2's with two.
    pc.overhang = {c.overhang[0] && pc.f.TrailerCount == 1, c.overhang[1] && pc.f.TrailerCount == 2};
    return pc;
}

double DriveAxleRadius(const MotFields& f, double SAO) { return f.WTR * std::tan((90 - SAO) / DegPerRad()) - f.TR / 2; }

std::optional<TractorStage> SolveTractorStage(const MotFields& f, double SAO) {
    TractorStage t;
    t.driveAxleRadius = DriveAxleRadius(f, SAO);
    if (!PathFinite(t.driveAxleRadius)) return std::nullopt;
    if (f.TrailerCount < 1) return t;
    const double R = t.driveAxleRadius, L = f.WTL[1], D = f.DAAP[0];
    t.driveAxleShort = R < L;
    const double T = std::sqrt(R * R - L * L);
    const auto heading = AngleBetween(T, R, L);
    if (!PathFinite(T) || !heading) return std::nullopt;
    t.axleRadius = T;
    t.heading = *heading;
    if (D != 0) {
        // The kingpin stands D behind (or ahead of) the drive axle: trailer 1 is carried
        // at the kingpin's radius K, and its axle radius is the one with the offset.
        const double K = std::sqrt(R * R + D * D);
        const auto delta = AngleBetween(K, R, D);
        const double A = std::sqrt(K * K - L * L);
        const auto beta = AngleBetween(K, A, L);
        if (!delta || !beta || !PathFinite(A)) return std::nullopt;
        t.kingpinRadius = K;
        t.delta = *delta;
        t.beta = *beta;
        t.axleRadius = A;
        t.heading = D > 0 ? *beta + *delta : *beta - *delta;
    }
    return t;
}

std::optional<Carried> CarriedUnit(double R, double L) {
    const double r = std::sqrt(R * R - L * L);
    const auto a = AngleBetween(r, R, L);
    if (!PathFinite(r) || !a) return std::nullopt;
    return Carried{r, *a};
}

std::optional<Carried> ArticulationPoint(double r, double D) {
    const double R = std::sqrt(r * r + D * D);
    const auto a = AngleBetween(r, R, D);
    if (!PathFinite(R) || !a) return std::nullopt;
    return Carried{R, *a};
}

std::optional<PathGeometry> SolvePath(const PathCase& pc) {
    const MotFields& f = pc.f;
    PathGeometry p;
    const auto tractor = SolveTractorStage(f, pc.g.SAO);
    if (!tractor) return std::nullopt;
    p.tractor = *tractor;
    const int n = std::clamp(f.TrailerCount, 0, 3);
    if (n > 0) {
        p.TLACL2RPT[1] = tractor->axleRadius;
        p.TrailerHeading[1] = tractor->heading;
        p.units = 1;
    }
    // Each further trailer stands on a dolly drawn from the articulation point behind
    // the trailer ahead; an overhang ends the chain at its load end point.
    for (size_t k = 1; k < size_t(n) && !pc.overhang[k - 1]; ++k) {
        const auto hitch = ArticulationPoint(p.TLACL2RPT[k], f.DAAP[k]);
        if (!hitch) return std::nullopt;
        p.HitchRadius[k] = hitch->radius;
        const auto dolly = CarriedUnit(hitch->radius, f.WDC[k]);
        if (!dolly) return std::nullopt;
        p.DCACL2RPT[k] = dolly->radius;
        p.DollyHeading[k] = hitch->angle + dolly->angle + p.TrailerHeading[k];
        const auto trailer = CarriedUnit(dolly->radius, f.WTL[k + 1]);
        if (!trailer) return std::nullopt;
        p.TLACL2RPT[k + 1] = trailer->radius;
        p.TrailerHeading[k + 1] = trailer->angle + p.DollyHeading[k];
        p.units = int(k) + 1;
    }
    const double SR = pc.g.choice == Outer ? pc.g.SRO : pc.g.choice == Centre ? pc.g.SRC : pc.g.SRI;
    const double adj = f.TR / 2 * (2 - pc.g.choice);
    // A trailer count that rounds to 0 is no trailer: the tractor's drive axle is rearmost.
    const double r = n > 0 ? p.TLACL2RPT[size_t(n)] : p.tractor.driveAxleRadius;
    p.GraphicsMaxOT = SR - r - adj;
    if (!PathFinite(p.GraphicsMaxOT)) return std::nullopt;
    return p;
}

double DrawDepth(const PathCase& pc, double scale, double twipsPerUnit) {
    const double d0 = pc.f.DAAP[0] > 0 ? pc.f.DAAP[0] / 6 : 0;
    const double extent = (d0 + pc.f.WTR) * std::tan((90 - pc.g.SAI) / DegPerRad()) + pc.f.TR;
    return (extent * scale + 60) * twipsPerUnit;
}

double DrawFraction(const PathCase& pc, bool at99) {
    if (at99) return 0.99;
    return pc.overhang[1] && pc.f.DAAP[2] > 10 ? 0.6 : 0.7;
}

std::optional<double> FitDrawScale(const PathCase& pc, double twipsPerUnit, double pictureHeight, double fraction) {
    const double d0 = pc.f.DAAP[0] > 0 ? pc.f.DAAP[0] / 6 : 0;
    const double extent = (d0 + pc.f.WTR) * std::tan((90 - pc.g.SAI) / DegPerRad()) + pc.f.TR;
    if (!(extent > 0) || !(twipsPerUnit > 0) || !PathFinite(extent)) return std::nullopt;
    const double target = pictureHeight * fraction;
    const double exact = (target / twipsPerUnit - 60) / extent;
    if (!PathFinite(exact)) return std::nullopt;
    // The stepping from 7.5 in steps of 0.001 ends on the largest grid scale whose depth
    // is not beyond the target; the grid is counted in whole steps so no sum drifts.
    // The closed form lands within a step or two of it; a scale so far off the grid that
    // steps can no longer be counted one by one fits no picture (a tiny extent or a
    // picture smaller than the margin), and the stepping would never end there.
    double k = std::floor((exact - 7.5) / 0.001);
    if (!(std::abs(k) < 1e12)) return std::nullopt;
    const auto at = [](double steps) { return 7.5 + steps * 0.001; };
    for (int i = 0; i < 16 && DrawDepth(pc, at(k), twipsPerUnit) > target; ++i) k -= 1;
    for (int i = 0; i < 16 && DrawDepth(pc, at(k + 1), twipsPerUnit) <= target; ++i) k += 1;
    const double s = at(k);
    if (!(s > 0) || DrawDepth(pc, s, twipsPerUnit) > target) return std::nullopt;
    return s;
}

// ---- Drawing ------------------------------------------------------------------------

namespace {

struct Pen {
    Surface& pic;
    const PathCase& pc;
    const PathPicture& p;
    double maxY = 0;

    double s() const { return p.drawScale * p.twipsPerUnit; }
    double X(double x) const { return (x * p.drawScale + 75) * p.twipsPerUnit; }
    double Y(double y) const { return (y * p.drawScale + 60) * p.twipsPerUnit; }
    Rgb gp(int i) const { return p.palette[size_t(i)]; }
    static double cosd(double a) { return std::cos(a / DegPerRad()); }
    static double sind(double a) { return std::sin(a / DegPerRad()); }

    void line(double x1, double y1, double x2, double y2, Rgb c) { pic.Line(x1, y1, x2, y2, c); }
    void circle(double x, double y, double r, Rgb c) {
        if (r >= 0) pic.Circle(x, y, r, c);  // a negative radius is no circle
    }
    void marker(double x, double y) { circle(x, y, 4 * p.twipsPerUnit, gp(9)); }
    void dotted(bool on) {
        pic.SetDrawWidth(on ? 1 : p.lineWidth);
        pic.SetDrawStyle(on ? DrawStyle::Dot : DrawStyle::Solid);
    }

    // A tyre outline about (cx, cy) in picture units, long sides along the heading A
    // gives (A = 180 - the unit's heading; a steer tyre takes its steer angle).
    void tyre(double cx, double cy, double A) {
        const double angle = (90 - A) / DegPerRad();
        const double c = std::floor(std::floor(std::sin(angle) * 100000) / 100000 * 100000) / 100000;
        const double sn = std::floor(std::floor(std::cos(angle) * 100000) / 100000 * 100000) / 100000;
        const double a = 20.0 / 12 * s(), b = 6.0 / 12 * s();
        const double x1 = cx - a * c - b * sn, y1 = cy - b * c + a * sn;
        const double x2 = cx + a * c - b * sn, y2 = cy - b * c - a * sn;
        const double x3 = cx + a * c + b * sn, y3 = cy + b * c - a * sn;
        const double x4 = cx - a * c + b * sn, y4 = cy + b * c + a * sn;
        line(x1, y1, x2, y2, gp(1));
        line(x2, y2, x3, y3, gp(1));
        line(x3, y3, x4, y4, gp(1));
        line(x1, y1, x4, y4, gp(1));
        maxY = std::max({maxY, y1, y4});
    }
    // An axle and its pair of tyres in line, at x behind the steer axle.
    void inlineAxle(double x) {
        const double L = 20.0 / 12, W = 6.0 / 12, TR = pc.f.TR;
        line(X(x), Y(0), X(x), Y(TR), gp(1));
        pic.Box(X(x - L), Y(-W), X(x + L), Y(W), gp(1));
        pic.Box(X(x - L), Y(TR - W), X(x + L), Y(TR + W), gp(1));
    }
    // A unit standing in the turn: its axle across the track at J, the dotted radial
    // line from the inner end towards the rotation point, and its two tyres.
    void turnedAxle(double jx, double jy, double heading, bool radialFromJoint = false) {
        const double h = pc.f.TR / 2 * s();
        const double ox = jx + h * cosd(heading - 90), oy = jy + h * sind(heading - 90);
        const double ix = jx + h * cosd(heading + 90), iy = jy + h * sind(heading + 90);
        line(ox, oy, ix, iy, gp(1));
        dotted(true);
        const double fx = radialFromJoint ? jx : ix, fy = radialFromJoint ? jy : iy;
        line(ix, iy, fx + 6000 * p.twipsPerUnit * cosd(heading + 90), fy + 6000 * p.twipsPerUnit * sind(heading + 90),
             gp(10));
        dotted(false);
        tyre(ox, oy, 180 - heading);
        tyre(ix, iy, 180 - heading);
    }
};

}  // namespace

double DrawPath(Surface& pic, const PathCase& pc, const PathGeometry& geo, const PathPicture& p) {
    Pen d{pic, pc, p};
    const MotFields& f = pc.f;
    const SteerGeometry& g = pc.g;
    const double k = p.drawScale, u = p.twipsPerUnit, s = d.s(), TR = f.TR, mid = TR / 2;
    const int n = std::clamp(f.TrailerCount, 0, 3);
    pic.SetDrawWidth(p.lineWidth);
    pic.SetDrawStyle(DrawStyle::Solid);

    // Tractor: centre line, kingpin offset, steer tyres, steer and drive axles.
    d.line(d.X(0), d.Y(mid), d.X(f.WTR), d.Y(mid), d.gp(10));
    d.line(d.X(f.WTR), d.Y(mid), d.X(f.WTR + f.DAAP[0]), d.Y(mid), d.gp(5));
    d.tyre(75 * u, 60 * u, g.SAO);
    d.tyre(75 * u, (TR * k + 60) * u, g.SAI);
    d.line(d.X(0), d.Y(0), d.X(0), d.Y(TR), d.gp(1));
    d.inlineAxle(f.WTR);

    // The units in line behind the tractor: each trailer's axle, the link to the
    // articulation point behind it (or its load end point), and the dolly and trailer
    // coupled there.
    std::array<double, 4> xA{}, xH{}, xD{};  // axle, articulation point, dolly axle (1..3)
    const double xK1 = f.WTR + f.DAAP[0];
    xA[1] = xK1 + f.WTL[1];
    for (size_t k = 1; k <= 2; ++k) {
        xH[k] = xA[k] + f.DAAP[k];
        xD[k] = xH[k] + f.WDC[k];
        xA[k + 1] = xD[k] + f.WTL[k + 1];
    }
    if (n > 0) {
        if (pc.construction) d.circle(d.X(xK1), d.Y(mid), f.WTL[1] * k * u, d.gp(18));
        d.line(d.X(xK1), d.Y(mid), d.X(xA[1]), d.Y(mid), p.darkRed);
        d.inlineAxle(xA[1]);
    }
    for (size_t j = 1; j <= 2; ++j) {
        if (!(pc.overhang[j - 1] || n > int(j))) continue;
        d.line(d.X(xA[j]), d.Y(mid), d.X(xH[j]), d.Y(mid), d.gp(5));
        d.marker(d.X(xH[j]), d.Y(mid));
        if (pc.overhang[j - 1]) continue;
        d.line(d.X(xH[j]), d.Y(mid), d.X(xD[j]), d.Y(mid), p.lightGreen);
        d.marker(d.X(xD[j]), d.Y(mid));
        d.inlineAxle(xD[j]);
        d.line(d.X(xD[j]), d.Y(mid), d.X(xA[j + 1]), d.Y(mid), p.darkRed);
        d.inlineAxle(xA[j + 1]);
    }

    // The units standing in the turn, each from the joint the unit ahead left.
    if (n > 0) {
        const double kx = d.X(xK1), ky = d.Y(mid);
        const double h1 = geo.TrailerHeading[1];
        double jx = kx + f.WTL[1] * s * Pen::cosd(h1), jy = ky + f.WTL[1] * s * Pen::sind(h1);
        d.line(kx, ky, jx, jy, p.darkRed);
        d.turnedAxle(jx, jy, h1, true);
        // Swing circles about the kingpin: the in-line distance to each following axle.
        d.dotted(true);
        double reach = f.WTL[1];
        d.circle(kx, ky, s * reach, d.gp(15));
        reach += f.DAAP[1] + f.WDC[1];
        d.circle(kx, ky, s * reach, d.gp(15));
        if (n > 1) d.circle(kx, ky, s * (reach + f.WTL[2]), d.gp(15));
        if (n > 2) {
            reach += f.WTL[2] + f.DAAP[2] + f.WDC[2];
            d.circle(kx, ky, s * reach, d.gp(15));
            d.circle(kx, ky, s * (reach + f.WTL[3]), d.gp(15));
        }
        d.dotted(false);
        d.marker(kx, ky);
        for (size_t j = 1; j <= 2; ++j) {
            if (!(pc.overhang[j - 1] || n > int(j))) break;
            const double h = geo.TrailerHeading[j];
            const double hx = jx + f.DAAP[j] * s * Pen::cosd(h), hy = jy + f.DAAP[j] * s * Pen::sind(h);
            d.line(jx, jy, hx, hy, d.gp(5));
            d.marker(hx, hy);
            if (pc.construction) d.circle(hx, hy, f.WDC[j] * s, d.gp(18));
            if (pc.overhang[j - 1] || geo.units <= int(j)) break;
            const double hd = geo.DollyHeading[j], ht = geo.TrailerHeading[j + 1];
            const double cx = hx + f.WDC[j] * s * Pen::cosd(hd), cy = hy + f.WDC[j] * s * Pen::sind(hd);
            d.line(hx, hy, cx, cy, p.lightGreen);
            d.marker(cx, cy);
            if (pc.construction) d.circle(cx, cy, f.WTL[j + 1] * s, d.gp(18));
            // Dolly 2's radial line starts from its axle centre.
            d.turnedAxle(cx, cy, hd, j == 2);
            jx = cx + f.WTL[j + 1] * s * Pen::cosd(ht);
            jy = cy + f.WTL[j + 1] * s * Pen::sind(ht);
            d.line(cx, cy, jx, jy, p.darkRed);
            d.turnedAxle(jx, jy, ht);
        }
    }

    // End stage: the drive-axle line, the steer circles about the rotation point and the
    // two steer lines.
    d.dotted(true);
    const double ax = (f.WTR * k + 75) * u;
    d.line(ax, (TR * k + 60) * u, ax, (TR * 100 + 60) * u, d.gp(10));
    const double cy = (std::tan((90 - g.SAO) / DegPerRad()) * f.WTR * k + 60) * u;
    d.circle(ax, cy, g.SRO * k * u, d.gp(10));
    d.circle(ax, cy, g.SRC * k * u, d.gp(1));
    d.circle(ax, cy, g.SRI * k * u, d.gp(10));
    d.line(75 * u, 60 * u, (75 + 1060 * Pen::sind(g.SAO)) * u, (60 + 1060 * Pen::cosd(g.SAO)) * u, d.gp(1));
    d.line(75 * u, (TR * k + 60) * u, (75 + 1060 * Pen::sind(g.SAI)) * u, (TR * k + 60 + 1060 * Pen::cosd(g.SAI)) * u,
           d.gp(1));
    d.dotted(false);
    return d.maxY;
}

namespace {

// The rotation point as the marks find it from the inner wheel, picture units.
std::pair<double, double> MarksCentre(const PathCase& pc, const PathPicture& p) {
    const double k = p.drawScale, u = p.twipsPerUnit;
    return {(pc.f.WTR * k + 75) * u, ((pc.f.WTR * std::tan((90 - pc.g.SAI) / DegPerRad()) + pc.f.TR) * k + 60) * u};
}

// More circles or ruler marks than this are more than any picture can show.
constexpr int MaxMarks = 10000;

}  // namespace

void DrawRadiusCircles(Surface& pic, const PathCase& pc, double step, const PathPicture& p) {
    if (!(step > 0) || !PathFinite(step)) return;
    const auto [xc, yc] = MarksCentre(pc, p);
    const double end = pc.g.SRO + pc.f.TR, ku = p.drawScale * p.twipsPerUnit;
    for (int i = 1; i <= MaxMarks && i * step <= end; ++i) pic.Circle(xc, yc, i * step * ku, p.palette[8]);
}

double DrawMarks(Surface& pic, const PathCase& pc, const PathGeometry& g, bool toggle, double MXOT,
                 const PathPicture& p) {
    const MotFields& f = pc.f;
    const SteerGeometry& sg = pc.g;
    const auto [xc, yc] = MarksCentre(pc, p);
    const double k = p.drawScale, u = p.twipsPerUnit, ku = k * u;
    const int n = std::clamp(f.TrailerCount, 0, 3);
    // The rearmost axle: the last trailer's, or the tractor's drive axle.
    const double r = n > 0 ? g.TLACL2RPT[size_t(n)] : g.tractor.driveAxleRadius;
    const double side = n > 0 ? 1 : -1;
    const auto circle = [&pic](double x, double y, double radius, Rgb c) {
        if (radius >= 0 && PathFinite(radius)) pic.Circle(x, y, radius, c);
    };
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Dot);
    if (toggle) {
        for (int i = 1; i <= 3; ++i)
            circle(xc, yc, (r + side * f.TR / 2 * (2 - i)) * ku, i == 2 ? p.palette[1] : p.darkRed);
        pic.SetDrawStyle(DrawStyle::Solid);
        circle(xc, yc, (sg.SRC - MXOT) * ku, p.palette[1]);
        pic.SetDrawWidth(p.lineWidth);
    }
    const double SR = sg.choice == Outer ? sg.SRO : sg.choice == Centre ? sg.SRC : sg.SRI;
    const double result = SR - r - f.TR / 2 * (2 - sg.choice);
    circle(xc, yc, (SR - result) * ku, p.darkRed);
    circle(xc, yc, SR * ku, p.darkRed);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetDrawWidth(p.lineWidth);
    const double theta = sg.choice == Outer ? sg.SAO : sg.choice == Centre ? (sg.SAI + sg.SAO) / 2 : sg.SAI;
    const double px = 75 * u;
    const double py = sg.choice == Outer ? 60 * u : sg.choice == Centre ? (f.TR / 2 * k + 60) * u : (f.TR * k + 60) * u;
    const double sn = std::sin(theta / DegPerRad()), cs = std::cos(theta / DegPerRad());
    const double sa = std::sin((theta + 90) / DegPerRad()), ca = std::cos((theta + 90) / DegPerRad());
    int mark = 0;
    for (double off = 0; off <= result * ku && mark < MaxMarks && ku > 0; off += ku, ++mark) {
        const bool large = mark % 5 == 0;
        const double L = large ? 30 : 15;
        const Rgb c = large ? p.darkRed : p.palette[2];
        const double x = px + off * sn, y = py + off * cs;
        if (toggle)
            pic.Line(x + 4 * L * sa, y + 4 * L * ca, x - 4 * L * sa, y - 4 * L * ca, c);
        else
            pic.Circle(x, y, L, c);
    }
    return result;
}

std::optional<double> DiagramTickSpacing(double SR) {
    if (!(SR > 0) || !PathFinite(SR)) return std::nullopt;
    double d = 460 / (2 * SR);
    if (!(d > 0) || !PathFinite(d)) return std::nullopt;
    while (d < 25) d *= 10;
    while (d > 25) d /= 10;
    return d;
}

bool DrawDiagram(Surface& pic, double SR, double MXOT, const PathPicture& p) {
    const auto spacing = DiagramTickSpacing(SR);
    if (!spacing) return false;
    const double d = *spacing, u = p.twipsPerUnit;
    const auto gp = [&p](int i) { return p.palette[size_t(i)]; };
    const auto line = [&pic, u](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Line(x1 * u, y1 * u, x2 * u, y2 * u, c);
    };
    int n = 0;
    for (double y = 470; y >= 9; y -= d, ++n) {
        const Rgb c = n % 10 == 0 ? gp(10) : gp(9);
        line(1, y, 6, y, c);
        line(474, y, 479, y, c);
    }
    n = 0;
    for (double x = 10; x <= 471; x += d, ++n) {
        const Rgb c = n % 10 == 0 ? gp(10) : gp(9);
        line(x, 478, x, 474, c);
        line(x, 1, x, 6, c);
    }
    pic.Circle(240 * u, 240 * u, 230 * u, gp(9));
    const double r = (SR - MXOT) * 230 / SR;
    if (r >= 0) pic.Circle(240 * u, 240 * u, r * u, gp(10));
    const Rgb fg = gp(1);
    for (double y : {240 - r, 240 + r}) {
        line(451, y, 463, y, fg);
        line(17, y, 29, y, fg);
    }
    for (double x : {240 - r, 240 + r}) {
        line(x, 17, x, 29, fg);
        line(x, 463, x, 451, fg);
    }
    line(235, 240, 230, 240, fg);
    line(250, 240, 245, 240, fg);
    line(240, 235, 240, 230, fg);
    line(240, 245, 240, 250, fg);
    pic.Box(1, 479 * u, 479 * u, 1, fg);
    return true;
}

}  // namespace molvane::mot
