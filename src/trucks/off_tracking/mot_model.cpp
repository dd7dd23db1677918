#include "trucks/off_tracking/mot_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/units.h"

namespace molvane::mot {

namespace {

double ShownLength(const Quantity& feet, const Settings& s) { return FmtLengthFt(feet.or0(), s).display; }

bool ModelFinite(double v) { return std::isfinite(v); }

bool NothingTyped(const MotCase& c) {
    return rule::NothingTyped({&c.distance0, &c.steerRadius, &c.tractorWheelbase, &c.trailers, &c.trailerWheelbase[0],
                               &c.trailerWheelbase[1], &c.trailerWheelbase[2], &c.distance1, &c.dolly1Wheelbase,
                               &c.distance2, &c.dolly2Wheelbase, &c.steerAngleOuter, &c.steerAngleInner, &c.track});
}

}  // namespace

int UsedTrailers(const MotFields& f) { return std::clamp(f.TrailerCount, 0, 3); }

std::vector<const Quantity*> UsedLengths(const MotCase& c, const MotFields& f) {
    const int n = UsedTrailers(f);
    std::vector<const Quantity*> q = {&c.distance0, &c.steerRadius, &c.tractorWheelbase};
    for (int k = 0; k < n; ++k) q.push_back(&c.trailerWheelbase[size_t(k)]);
    if (n > 1 || c.overhang[0]) q.push_back(&c.distance1);
    if (n > 1) q.push_back(&c.dolly1Wheelbase);
    if (n > 2 || c.overhang[1]) q.push_back(&c.distance2);
    if (n > 2) q.push_back(&c.dolly2Wheelbase);
    return q;
}

MotFields FieldsOf(const MotCase& c, const Settings& s) {
    MotFields f;
    f.SR = ShownLength(c.steerRadius, s);
    f.WTR = ShownLength(c.tractorWheelbase, s);
    f.TR = ShownLength(c.track, s);
    for (size_t k = 0; k < 3; ++k) f.WTL[k + 1] = ShownLength(c.trailerWheelbase[k], s);
    f.DAAP[0] = ShownLength(c.distance0, s);
    f.DAAP[1] = ShownLength(c.distance1, s);
    f.DAAP[2] = ShownLength(c.distance2, s);
    f.WDC[1] = ShownLength(c.dolly1Wheelbase, s);
    f.WDC[2] = ShownLength(c.dolly2Wheelbase, s);
    const double n = std::nearbyint(c.trailers.or0());  // halves to the even neighbour
    f.TrailerCount = std::isfinite(n) && std::fabs(n) < 1e6 ? int(n) : 0;
    return f;
}

std::optional<double> SteerAngleFromRadius(double R, double WTR) {
    // The leg from the wheel to the drive-axle line, and the angle at the rotation point
    // between the leg and the wheel's radius: the wheel's steer angle. A radius not
    // beyond the wheelbase (a negative one among them) has no such leg.
    if (!(R > WTR)) return std::nullopt;
    const double leg = std::sqrt(R * R - WTR * WTR);
    const double x = (leg * leg + R * R - WTR * WTR) / (2 * leg * R);
    if (!ModelFinite(leg) || !ModelFinite(x)) return std::nullopt;
    return ArcCosDegreesChecked(x);
}

std::optional<double> OuterFromInner(double SAI, double TR, double WTR) {
    const double a = std::atan(1 / (TR / WTR + 1 / std::tan(SAI / DegPerRad()))) * DegPerRad();
    return ModelFinite(a) ? std::optional<double>(a) : std::nullopt;
}

std::optional<double> InnerFromOuter(double SAO, double TR, double WTR) {
    const double a = std::atan(-1 / (TR / WTR - 1 / std::tan(SAO / DegPerRad()))) * DegPerRad();
    return ModelFinite(a) ? std::optional<double>(a) : std::nullopt;
}

std::optional<SteerGeometry> SolveSteer(const MotCase& c, const MotFields& f) {
    SteerGeometry g;
    g.SAO = c.steerAngleOuter.or0();
    g.SAI = c.steerAngleInner.or0();
    g.unknown = c.unknown;
    g.choice = c.steerRadiusChoice;
    g.radiusMode = f.SR > 1 || c.enterRadius;
    // A centre radius cannot be typed: the outer wheel's is meant then.
    if (c.enterRadius && (g.choice == NoChoice || g.choice == Centre)) g.choice = Outer;
    if (g.radiusMode && (g.choice == Outer || g.choice == Inner)) {
        // The typed radius gives its wheel's angle; the other angle is then solved. A
        // radius not above the wheelbase has no angle, and the angles of an earlier
        // radius would not be this one's: no geometry.
        const auto a = SteerAngleFromRadius(f.SR, f.WTR);
        if (!a) return std::nullopt;
        if (g.choice == Outer) {
            g.SAO = *a;
            g.unknown = UnknownAngle::Inner;
        } else {
            g.SAI = *a;
            g.unknown = UnknownAngle::Outer;
        }
    }
    if (g.unknown == UnknownAngle::Outer && g.SAI > 0) {
        const auto a = OuterFromInner(g.SAI, f.TR, f.WTR);
        if (!a) return std::nullopt;
        g.SAO = *a;
    } else if (g.unknown == UnknownAngle::Inner && g.SAO > 0) {
        const auto a = InnerFromOuter(g.SAO, f.TR, f.WTR);
        if (!a) return std::nullopt;
        g.SAI = *a;
    }
    g.SRO = f.WTR / SinDeg(g.SAO);
    g.SRI = f.WTR / SinDeg(g.SAI);
    g.SRC = (g.SRO + g.SRI) / 2;
    if (!ModelFinite(g.SRO) || !ModelFinite(g.SRI) || !ModelFinite(g.SRC)) return std::nullopt;
    if (g.choice < Outer || g.choice > Inner) g.choice = Inner;
    return g;
}

QString MxotText(double mxotShown, const Settings& s) {
    double feet = mxotShown;
    InLengthFt(feet, s);
    return FmtLengthFt(feet, s).text;
}

namespace {

// The formula lines: every number is a cut copy, and the squares and bracket values of
// the third line are formed from the cut copies, so each line reads as its numbers say;
// the geometry itself keeps every digit.
struct Lines {
    NumberFormat fmt;
    QString N(double x) const { return FormulaNumber(x, fmt).value_or(QString()); }
    double cut(double x) const { return CutDecimals(x, fmt); }
};

// The off-tracking lines; without an off-tracking the third line names it in place of
// its value.
std::array<QString, 3> OffTrackingLines(const MotFields& f, double SR, std::optional<double> mxot, const Settings& s) {
    const Lines L{NumberFormat::From(s)};
    const double sr = L.cut(SR), wtr = L.cut(f.WTR);
    const double wtl1 = L.cut(f.WTL[1]), wtl2 = L.cut(f.WTL[2]), wtl3 = L.cut(f.WTL[3]);
    const double d0 = L.cut(f.DAAP[0]), d1 = L.cut(f.DAAP[1]), d2 = L.cut(f.DAAP[2]);
    const double dc1 = L.cut(f.WDC[1]), dc2 = L.cut(f.WDC[2]);
    const QString T = mxot ? MxotText(*mxot, s) : QStringLiteral("MXOT");
    const auto N = [&L](double x) { return L.N(x); };
    const QString head = "MXOT = " + N(sr) + " - Sqr(" + N(sr) + "^2 - (";
    const QString tail3 = " = " + N(sr) + " - Sqr(" + N(sr * sr) + " - (";
    const QString t1 = " + (" + N(wtl1) + "^2 - (" + N(d0) + "^2) * SGN(" + N(d0) + "))";
    const QString t2 = " + (" + N(wtl2) + "^2 - " + N(d1) + "^2 + " + N(dc1) + "^2)";
    const QString t3 = " + (" + N(wtl3) + "^2 - " + N(d2) + "^2 + " + N(dc2) + "^2)";
    const double B1 = wtl1 * wtl1 - d0 * d0 * Sgn(d0);
    const double B2 = wtl2 * wtl2 - d1 * d1 + dc1 * dc1;
    const double B3 = wtl3 * wtl3 - d2 * d2 + dc2 * dc2;
    switch (f.TrailerCount < 1 ? 0 : f.TrailerCount) {
        case 0:
            return {QStringLiteral("MXOT = SR - Sqr(SR^2 - (WTR^2))"), head + N(wtr) + "^2))",
                    T + tail3 + N(wtr * wtr) + "))"};
        case 1:
            return {QStringLiteral("MXOT = SR - Sqr(SR^2 - ((WTR^2) + (WTL(1)^2 - (DAAP(0)^2 * SGN(DAAP(0))))))"),
                    head + "(" + N(wtr) + "^2)" + t1 + "))",
                    T + tail3 + "(" + N(wtr * wtr) + ") + (" + N(wtl1 * wtl1) + " - (" + N(d0 * d0) + ") * SGN(" +
                        N(d0) + "))))"};
        case 2:
            return {QStringLiteral("MXOT = SR - Sqr(SR^2 - ((WTR^2) + (WTL(1)^2 - (DAAP(0)^2) * SGN(DAAP(0))) + "
                                   "(WTL(2)^2 - DAAP(1)^2 + WDC(1)^2)))"),
                    head + "(" + N(wtr) + "^2)" + t1 + t2 + "))",
                    T + tail3 + "(" + N(wtr * wtr) + ") + (" + N(B1) + ") + (" + N(B2) + ")))"};
        case 3:
            return {QStringLiteral("MXOT = SR - Sqr(SR^2 - ((WTR^2) + (WTL(1)^2 - (DAAP(0)^2) * SGN(DAAP(0))) + "
                                   "(WTL(2)^2 - DAAP(1)^2 + WDC(1)^2) + (WTL(3)^2 - DAAP(2)^2 + WDC(2)^2)))"),
                    head + "(" + N(wtr) + "^2)" + t1 + t2 + t3 + "))",
                    (mxot ? "MXOT =" + T : T) + tail3 + "(" + N(wtr * wtr) + ") + (" + N(B1) + ") + (" + N(B2) +
                        ") + (" + N(B3) + ")))"};
        default:
            return {};
    }
}

std::array<QString, 3> SteerLines(const MotFields& f, const SteerGeometry& g, const Settings& s) {
    const Lines L{NumberFormat::From(s)};
    const auto N = [&L](double x) { return L.N(x); };
    const QString cr2(QStringLiteral("\r\r"));
    const double tr = L.cut(f.TR), wtr = L.cut(f.WTR), sao = L.cut(g.SAO), sai = L.cut(g.SAI);
    if (g.unknown == UnknownAngle::Outer)
        return {"SAO = Atn(1 / ((TR / WTR) + (1 / Tan(SAI))))" + cr2 + "SRO = WTR / Sin(SAO)",
                "SAO = ATN(1 / ((" + N(tr) + " / " + N(wtr) + ") + (1 / Tan(" + N(sai) + "))))" + cr2 +
                    "SRO = " + N(wtr) + " / Sin(" + N(sao) + ")",
                N(sao) + " = ATN(" + N(1 / (tr / wtr + 1 / std::tan(sai / DegPerRad()))) + ")" + cr2 + N(g.SRO) +
                    " = " + N(wtr) + " / " + N(SinDeg(sao))};
    if (g.unknown == UnknownAngle::Inner)
        return {"SAI = Atn(-1 / ((TR / WTR) - (1 / Tan(SAO))))" + cr2 + "SRI = WTR / Sin(SAI)",
                "SAI = ATN(-1 / ((" + N(tr) + " / " + N(wtr) + ") - (1 / Tan(" + N(sao) + "))))" + cr2 +
                    "SRI = " + N(wtr) + " / Sin(" + N(sai) + ")",
                N(sai) + " = ATN(" + N(-1 / (tr / wtr - 1 / std::tan(sao / DegPerRad()))) + ")" + cr2 + N(g.SRI) +
                    " = " + N(wtr) + " / " + N(SinDeg(sai))};
    return {};
}

}  // namespace

MotResult SolveMot(const MotCase& c, const Settings& s) {
    MotResult r;
    r.fields = FieldsOf(c, s);
    const MotFields& f = r.fields;
    // A wheelbase or a track has a size, and the count of trailers is none below 0. A
    // converter dolly may have none: a B-train hitches its next trailer straight to the
    // articulation point. A steer radius below 1 asks for it from the steer angles,
    // unless one is being typed (see SolveSteer). (The distances to the articulation
    // points are signed: ahead or behind.) The trailers and dollies beyond the count
    // take no part: whatever they hold (a 0 kept from a longer combination) is no
    // reason. A trailer counted needs its wheelbase: without one there is no trailer to
    // track, and an off-tracking of the tractor alone would read as the combination's.
    const int used = UsedTrailers(f);
    for (const Quantity* q : {&c.tractorWheelbase, &c.track}) rule::AboveZero(r.notes, *q);
    for (int k = 0; k < used; ++k) {
        const Quantity& wheelbase = c.trailerWheelbase[size_t(k)];
        if (!wheelbase.given()) r.notes.push_back({&wheelbase, QStringLiteral("Missing")});
        rule::AboveZero(r.notes, wheelbase);
    }
    if (used > 1) rule::NotBelowZero(r.notes, c.dolly1Wheelbase);
    if (used > 2) rule::NotBelowZero(r.notes, c.dolly2Wheelbase);
    rule::NotBelowZero(r.notes, c.trailers);
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    const auto steer = SolveSteer(c, f);
    if (!steer) {
        // Say which input keeps the steer geometry from being formed; an empty form
        // says nothing, as nothing is missing from it yet.
        if (NothingTyped(c)) return r;
        if (!c.tractorWheelbase.nonZero())
            r.notes.push_back({&c.tractorWheelbase, QStringLiteral("Missing")});
        else if ((f.SR > 1 || c.enterRadius) && f.SR <= f.WTR)
            r.notes.push_back({&c.steerRadius, QStringLiteral("Must be above the tractor wheelbase")});
        else if (!c.steerRadius.given())
            r.notes.push_back({&c.steerRadius, QStringLiteral("Missing")});
        else if (!ModelFinite(f.SR * f.SR) || !ModelFinite(f.WTR * f.WTR))
            r.notes.push_back({std::fabs(f.SR) > std::fabs(f.WTR) ? &c.steerRadius : &c.tractorWheelbase,
                               QStringLiteral("Out of range")});
        return r;
    }
    r.steer = *steer;
    const SteerGeometry& g = r.steer;
    r.sao = g.SAO;
    r.sai = g.SAI;
    r.sro = g.SRO;
    r.src = g.SRC;
    r.sri = g.SRI;
    const double SR = g.choice == Outer ? g.SRO : g.choice == Centre ? g.SRC : g.SRI;
    r.sr = SR;
    r.steerLines = SteerLines(f, g, s);
    // Nothing typed: nothing to show.
    double sum = c.steerRadius.or0() + c.tractorWheelbase.or0() + c.trailers.or0() + c.distance1.or0() +
                 c.dolly1Wheelbase.or0() + c.distance2.or0() + c.dolly2Wheelbase.or0();
    for (const Quantity& q : c.trailerWheelbase) sum += q.or0();
    if (sum == 0) return r;
    double m = 0;
    if (f.TrailerCount > 0) m = f.WTL[1] * f.WTL[1] - f.DAAP[0] * f.DAAP[0] * Sgn(f.DAAP[0]);
    if (f.TrailerCount > 1) m += f.WDC[1] * f.WDC[1] + f.WTL[2] * f.WTL[2] - f.DAAP[1] * f.DAAP[1];
    if (f.TrailerCount > 2) m += f.WDC[2] * f.WDC[2] + f.WTL[3] * f.WTL[3] - f.DAAP[2] * f.DAAP[2];
    r.MxotSum = m;
    r.radicand = SR * SR - (f.WTR * f.WTR + m);
    if (!ModelFinite(r.radicand)) {
        // Every length can be held, but their squares cannot: the largest is too large.
        const Quantity* largest = &c.steerRadius;
        for (const Quantity* q : UsedLengths(c, f))
            if (std::fabs(q->or0()) > std::fabs(largest->or0())) largest = q;
        r.notes.push_back({largest, QStringLiteral("Out of range")});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    r.status = SolveStatus::Solved;
    // (A radicand a rounding below 0 is the 0 of a radius that just reaches.)
    if (r.radicand < -1e-12 * SR * SR) {
        // The combination reaches further than the steer radius: its rearmost axle has no
        // circle to run on, and an off-tracking of 0 would read as none at all. The
        // inputs and the formula with its numbers still show why.
        r.notes.push_back({&c.steerRadius, QStringLiteral("Too small for this combination to turn")});
        r.offTrackingLines = OffTrackingLines(f, SR, std::nullopt, s);
        return r;
    }
    r.MXOT = SR - std::sqrt(std::max(r.radicand, 0.0));
    double feet = r.MXOT;
    InLengthFt(feet, s);
    r.mxot = feet;
    r.offTrackingLines = OffTrackingLines(f, SR, r.MXOT, s);
    return r;
}

}  // namespace molvane::mot
