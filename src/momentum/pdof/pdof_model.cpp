/*
 * Finds the unknown angles and speeds of a two-vehicle momentum case and derives delta-V, PDOF,
 * restitution and closing figures. SolvePdof runs a PdofPass: StoredFrame brings the typed angles
 * into one internal frame, the triangle solver supplies unknown angles, sine-law formulas supply
 * unknown speeds, and results() forms the figures. The stages share one PdofWork, so their order
 * matters: angles before speeds, speeds before results. When the triangle needs an answer from the
 * user, the pass stops and the solve is called again with that answer. Once unknowns are solved, a
 * second pass repeats the computation with them filled in.
 */
#include "momentum/pdof/pdof_model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/angles.h"
#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/core/velocity_change.h"

namespace molvane::pdof {

// ---- Angle frame -----------------------------------------------------------------------

double OffsetFromA1(double typedA1, const Settings& s) { return AngleFromConvention(typedA1, s).offset; }

// Approach and departure angles go through different conversions, and all four need the same
// offset, so the offset must be settled from A1 before this is called. AngleOut pairs the matching
// reverse conversions; results() calls those two directly, so a change to one pairing has to reach
// all three places.
double AngleIn(int index, double typed, double offset, const Settings& s) {
    return IsApproach(index) ? HeadingToInternal(typed, offset, s) : AngleSumConvention(typed, offset, s);
}

double AngleOut(int index, double stored, double offset, const Settings& s) {
    return IsApproach(index) ? AngleDiffConvention(stored, offset, s) : AngleDiffRhcs(stored, offset, s);
}

bool OmniConventionOk(const Settings& s) { return !s.on(opt::RightHand) && s.on(opt::Heading); }

// ---- The typed case --------------------------------------------------------------------

AngleConvention AngleConvention::Of(const Settings& s) { return {s.on(opt::RightHand), s.on(opt::Heading)}; }

// Gives a reference into the case, so the same call reads and writes. Index numbers outside the
// listed cases, 0 among them, land on slipAngle, so loops must stay within the ten inputs or the
// three delta-V entries.
Quantity& PdofCase::input(int k) {
    switch (k) {
        case A1:
            return a1;
        case A2:
            return a2;
        case A3:
            return a3;
        case A4:
            return a4;
        case V1:
            return v1;
        case V2:
            return v2;
        case V3:
            return v3;
        case V4:
            return v4;
        case W1:
            return w1;
        case W2:
            return w2;
        case DeltaVx:
            return deltaV;
        case PdofInput:
            return pdof;
        default:
            return slipAngle;
    }
}

namespace {

// The settings `s` with the angle convention `c`.
Settings WithConvention(Settings s, const AngleConvention& c) {
    s.set(opt::RightHand, c.rightHand ? 1 : 0);
    s.set(opt::Heading, c.heading ? 1 : 0);
    return s;
}

}  // namespace

// Turns the typed case into internal values. The angles are read in the convention they were typed
// in, c.convention, whatever s says now. The offset follows from A1 when A1 is given; with A1
// blank the case's kept offset stands. Blank speeds and weights come out as 0, and a blank angle
// leaves its slot at the default.
StoredInputs StoredFrame(const PdofCase& c, bool placeholderZero, const Settings& s) {
    const Settings cs = WithConvention(s, c.convention);
    StoredInputs out;
    out.offset = c.offset;
    Quantity a1 = c.a1;
    if (a1.blank() && placeholderZero) a1 = 0.0;
    if (a1.given()) out.offset = OffsetFromA1(a1.or0(), cs);
    for (int k = A1; k <= A4; ++k) {
        const Quantity& a = k == A1 ? a1 : c.input(k);
        if (a.given()) out.value[size_t(k)] = AngleIn(k, a.or0(), out.offset, cs);
    }
    for (int k = V1; k <= W2; ++k) out.value[size_t(k)] = c.input(k).or0();
    return out;
}

// Rewrites the typed angles in the convention of s so that they describe the same directions: out
// of the old convention into the internal frame, then back by AngleOut. With the convention
// unchanged nothing is touched, which spares the typed numbers a round trip and its rounding.
void ExpressAnglesIn(PdofCase& c, const Settings& s) {
    const AngleConvention now = AngleConvention::Of(s);
    if (c.convention == now) return;
    // Taken before c.convention changes, since StoredFrame reads the angles in the convention the
    // case names. After the change the same numbers would be read in the wrong one.
    const StoredInputs stored = StoredFrame(c, false, s);
    std::array<std::optional<double>, 11> values{};
    for (int k = A1; k <= A4; ++k)
        if (c.input(k).given()) values[size_t(k)] = stored.value[size_t(k)];
    c.convention = now;
    for (int k = A1; k <= A4; ++k)
        if (values[size_t(k)]) c.input(k) = AngleOut(k, *values[size_t(k)], stored.offset, s);
    c.offset = stored.offset;
}

// Fills a case from internal values, such as a case file holds. The whole case is reset first, so
// inputs missing from values, and the three delta-V entries, return to their defaults. Angles are
// expressed in the convention of s, which the case records; speeds and weights are copied as they
// are.
void SetFromStored(PdofCase& c, double offset, const std::array<std::optional<double>, 11>& values, const Settings& s) {
    c = PdofCase{};
    c.convention = AngleConvention::Of(s);
    c.offset = offset;
    for (int k = A1; k <= W2; ++k) {
        const std::optional<double> v = values[size_t(k)];
        if (!v) continue;
        c.input(k) = IsAngle(k) ? AngleOut(k, *v, offset, s) : *v;
    }
}

// ---- Formulas --------------------------------------------------------------------------

namespace {

// A sine below this is a zero divisor: the quotient has no value.
constexpr double ZeroSine = 1e-12;

// One sine-law formula: (Wa * Sin(xa - ya) * Va  +/-  Wb * Sin(xb - yb) * Vb) / (Wc * Sin(xc - yc)).
struct Term {
    // Names, not numbers: the same Formula serves the arithmetic in Evaluate and the printed text
    // from Pattern, so the two cannot drift apart.
    const char *w, *x, *y, *v;
};
struct Formula {
    const char* name;
    Term a;
    bool plus;
    Term b;
    Term d;  // v unused
};

// The numbers a formula is formed from and the numbers its text shows.
using Symbols = std::map<QString, double>;

// Looks the symbols up by name with at(), which throws for a name the map lacks. Worked through
// for V3Formula with W1 = 2000, V1 = 50, V2 = 0, A1 = 0, A3 = 30 and A4 = 90: the top is 2000 *
// Sin(-90) * 50 = -100000, the bottom 2000 * Sin(-60) = -1732.05, so V3 = 57.74.
std::optional<double> Evaluate(const Formula& f, const Symbols& v) {
    auto at = [&v](const char* n) { return v.at(QString::fromLatin1(n)); };
    const double den = at(f.d.w) * SinDeg(at(f.d.x) - at(f.d.y));
    const double sd = SinDeg(at(f.d.x) - at(f.d.y));
    // The sine is tested apart from the weight: nearly parallel directions leave a tiny remainder
    // that a weight of thousands would lift above a fixed limit. The test of den then catches a
    // weight of 0.
    if (std::fabs(sd) < ZeroSine || den == 0) return std::nullopt;
    const double ta = at(f.a.w) * SinDeg(at(f.a.x) - at(f.a.y)) * at(f.a.v);
    const double tb = at(f.b.w) * SinDeg(at(f.b.x) - at(f.b.y)) * at(f.b.v);
    const double r = (f.plus ? ta + tb : ta - tb) / den;
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

// Builds the template with the symbols in braces for Fill to replace. V4Formula gives V4 = ({W1} *
// Sin({A1} - {A3}) * {V1} + {W2} * Sin({A2} - {A3}) * {V2}) / ({W2} * Sin({A4} - {A3})).
QString Pattern(const Formula& f) {
    auto term = [](const Term& t, bool withV) {
        QString s =
            QStringLiteral("{%1} * Sin({%2} - {%3})").arg(QLatin1String(t.w), QLatin1String(t.x), QLatin1String(t.y));
        if (withV) s += QStringLiteral(" * {%1}").arg(QLatin1String(t.v));
        return s;
    };
    return QStringLiteral("%1 = (%2 %3 %4) / (%5)")
        .arg(QLatin1String(f.name), term(f.a, true), f.plus ? QStringLiteral("+") : QStringLiteral("-"),
             term(f.b, true), term(f.d, false));
}

// The symbols a formula may use; names that outlive every template fill.
constexpr const char16_t* SymbolNames[] = {u"W1", u"W2", u"A1", u"A2", u"A3", u"A4", u"V1", u"V2", u"V3", u"V4"};

std::optional<QString> Fill(const QString& pattern, const std::function<std::optional<QString>(QStringView)>& text) {
    std::array<std::optional<QString>, 10> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = text(QStringView(SymbolNames[i]));
    auto p = [&t](size_t i) { return FormulaPiece{QStringView(SymbolNames[i]), t[i]}; };
    return FillFormula(pattern, {p(0), p(1), p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9)});
}

QString SymbolText(const Formula& f) {
    return Fill(Pattern(f), [](QStringView n) { return std::optional<QString>(n.toString()); }).value_or(QString());
}

// The formula with every number cut to the display precision (copies: the values
// the solution works with stay whole).
QString DataText(const Formula& f, const Symbols& shown, const Settings& s) {
    const NumberFormat fmt = NumberFormat::From(s);
    return Fill(Pattern(f),
                [&](QStringView n) -> std::optional<QString> {
                    const auto it = shown.find(n.toString());
                    if (it == shown.end()) return std::nullopt;
                    return FormulaNumber(it->second, fmt);
                })
        .value_or(QString());
}

// The sine-law formulas of two unknown speeds; A1 and A2 stand for the directions of
// travel before impact.
const Formula V3Formula{"V3", {"W1", "A1", "A4", "V1"}, true, {"W2", "A2", "A4", "V2"}, {"W1", "A3", "A4", ""}};
// Each formula measures its directions from that of one other speed, whose term then drops out
// because its sine is 0: V3Formula works about A4 and needs no V4, this one works about A3 and
// needs no V3. In the names below, the angle after About is that direction.
const Formula V4Formula{"V4", {"W1", "A1", "A3", "V1"}, true, {"W2", "A2", "A3", "V2"}, {"W2", "A4", "A3", ""}};
const Formula V2AboutA4{"V2", {"W1", "A3", "A4", "V3"}, false, {"W1", "A1", "A4", "V1"}, {"W2", "A2", "A4", ""}};
const Formula V2AboutA3{"V2", {"W2", "A4", "A3", "V4"}, false, {"W1", "A1", "A3", "V1"}, {"W2", "A2", "A3", ""}};
const Formula V1AboutA4{"V1", {"W1", "A3", "A4", "V3"}, false, {"W2", "A2", "A4", "V2"}, {"W1", "A1", "A4", ""}};
const Formula V1AboutA3{"V1", {"W2", "A4", "A3", "V4"}, false, {"W2", "A2", "A3", "V2"}, {"W1", "A1", "A3", ""}};
const Formula V1AboutA2{"V1", {"W1", "A3", "A2", "V3"}, true, {"W2", "A4", "A2", "V4"}, {"W1", "A1", "A2", ""}};

QString SpeedName(int index) { return QStringLiteral("V%1").arg(index - V1 + 1); }

double DisplaySpeed(double fps, const Settings& s) { return FmtSpeedPrimary(fps, s).value; }

}  // namespace

// Solves two unknown speeds. The first row of pairs whose two boxes are both marked is taken; with
// fewer than two unknown speeds matched stays false and the result is empty. The first formula of
// a row must not use the second unknown, while the second may use the first. Unknown V2 and V3,
// for example, reach the third row: V2 from V2AboutA3, then V3 from V3Formula, which uses the V2
// just found.
SpeedPairResult SolveSpeedPair(const std::array<bool, 9>& unknown, const SpeedPairInput& in, const Settings& s) {
    struct Pair {
        int i, j;
        const Formula *fi, *fj;
    };
    static const Pair pairs[] = {{V3, V4, &V3Formula, &V4Formula}, {V2, V4, &V2AboutA4, &V4Formula},
                                 {V2, V3, &V2AboutA3, &V3Formula}, {V1, V4, &V1AboutA4, &V4Formula},
                                 {V1, V3, &V1AboutA3, &V3Formula}, {V1, V2, &V1AboutA2, &V2AboutA4}};
    SpeedPairResult r;
    for (const Pair& p : pairs) {
        if (!unknown[size_t(p.i)] || !unknown[size_t(p.j)]) continue;
        r.matched = true;
        // The approach angles are turned by 180 into directions of travel: a stored A1 of 180
        // becomes 0, so a vehicle that leaves at A3 = 0 has not changed direction.
        Symbols values{{"W1", in.w1},       {"W2", in.w2}, {"A1", in.a1 - 180},
                       {"A2", in.a2 - 180}, {"A3", in.a3}, {"A4", in.a4}};
        Symbols shown = values;
        for (int k = V1; k <= V4; ++k) {
            values[SpeedName(k)] = in.v[size_t(k - V1 + 1)];
            shown[SpeedName(k)] = DisplaySpeed(in.v[size_t(k - V1 + 1)], s);
        }
        auto solve = [&](int k, const Formula& f) {
            SolvedSpeed out;
            out.index = k;
            out.formula = SymbolText(f);
            out.value = Evaluate(f, values);
            out.withData = DataText(f, shown, s);
            // Later formulas use this unknown as found; its text shows it as its field does.
            const QString n = SpeedName(k);
            // NaN makes a second formula that needs this speed come out without a value: with V2
            // missing, V4Formula fails the finite test in Evaluate.
            values[n] = out.value.value_or(std::nan(""));
            if (out.value)
                shown[n] = DisplaySpeed(*out.value, s);
            else
                shown.erase(n);
            return out;
        };
        r.first = solve(p.i, *p.fi);
        r.second = solve(p.j, *p.fj);
        return r;
    }
    return r;
}

// ---- Triangle frame --------------------------------------------------------------------

TriangleFrame PrepareTriangleFrame(double a2, double a2Shown, double a3, double a4) {
    // Lays the case out with vehicle 1 along 0. A stored A2 of 270 gives t[2] = |360 - 450| = 90.
    // A departure angle above 180 has the layout mirrored across that line: A3 = 200 becomes 160.
    // Both departure angles are mirrored together, even when one alone is above 180, and
    // triangleCommonEnd turns the angles back where mirrored is set.
    TriangleFrame f;
    f.t[1] = 0;
    f.t[2] = std::fabs(360 - (a2 + 180));
    if (a2Shown - 180 > 180 || a3 > 180 || a4 > 180) {
        f.mirrored = true;
        if (a2 - 180 > 180) f.t[2] = std::fabs(360 - (a2 - 180));
    }
    if (a2 - 180 > 180 || a3 > 180 || a4 > 180) {
        f.t[3] = 360 - a3;
        f.t[4] = 360 - a4;
        f.mirrored = true;
    } else {
        f.t[3] = a3;
        f.t[4] = a4;
    }
    return f;
}

std::optional<double> TriangleAngle(double x, double y, double z) {
    // c is the law-of-cosines term for the corner between x and y, with z opposite. A side of 0 in
    // the denominator makes c infinite or NaN, and sides that close no triangle push it beyond 1
    // or below -1. Sides 3, 4 and 5 give c = 0.
    const double c = (x * x + y * y - z * z) / (2 * x * y);
    if (!std::isfinite(c)) return std::nullopt;
    const std::optional<double> a = ArcCos(c);
    if (!a) return std::nullopt;
    return 180 - *a * DegPerRad();
}

namespace {

const double NaN = std::nan("");

// Turns a missing angle into NaN so that it runs through the sums of a solve and is dropped by
// set() at the end.
double Ang(double x, double y, double z) { return TriangleAngle(x, y, z).value_or(NaN); }
double Lc(double x, double y, double g) { return std::sqrt(x * x + y * y - 2 * x * y * CosDeg(g)); }
double Lca(double x, double y, double g) { return std::sqrt(std::fabs(x * x + y * y - 2 * x * y * CosDeg(g))); }

// One unknown-angle solve: the cases share the momenta and the side solver, which
// may end the whole solve (no triangle, or a root to choose).
class TriangleSolve {
public:
    // The frame and speeds are copied into r and worked on there, so a step that cannot be formed
    // leaves the incoming number. in and answer are held by reference and must outlive the object.
    TriangleSolve(const TriangleInput& in, const std::optional<RootAnswer>& answer, std::optional<bool> headingOver90)
        : in_(in), answer_(answer), headingOver90_(headingOver90) {
        r.frame = in.frame;
        r.speed = in.speed;
    }

    TriangleResult run();

private:
    double& T(int k) { return r.frame.t[size_t(k)]; }
    // Momentum k: speeds 1 and 3 belong to vehicle 1, speeds 2 and 4 to vehicle 2. Weight stands
    // in for mass, since a common factor on all the sides changes no angle.
    double P(int k) const {
        const double w = (k == 1 || k == 3) ? in_.w1 : in_.w2;
        return r.speed[size_t(k)] * w;
    }
    bool ended() const { return r.status != TriangleStatus::Solved; }
    // Law of cosines solved for the one zero side among a, b, c, given one angle
    // (A opposite a, B opposite b, C opposite c).
    double side(double a, double b, double c, char K, double k);
    // A solved angle is written only when it could be formed.
    void set(int i, double v) {
        if (std::isfinite(v)) T(i) = v;
    }
    void oneAngle(int angle, int speed);
    void twoAngles(int i, int j);

    const TriangleInput& in_;
    const std::optional<RootAnswer>& answer_;
    std::optional<bool> headingOver90_;

public:
    TriangleResult r;
};

// Finds the side passed as 0, x, from x * x - p * x + q = 0, the law of cosines with one known
// angle. With b = 10, a = 6 and A = 30: p = 17.32, q = 64, roots 11.98 and 5.34, so two triangles
// fit and the user must choose. With a = 12, q = -44 and the roots are 19.57 and -2.25, so the
// first is taken without asking.
double TriangleSolve::side(double a, double b, double c, char K, double k) {
    if (ended()) return NaN;
    const double A = K == 'A' ? k : 0, B = K == 'B' ? k : 0, C = K == 'C' ? k : 0;
    int test = 3;
    // The sides given decide where the search starts: c missing starts at 1, a missing at 5, b
    // missing at 3. The angle then picks the form that fits it. An angle not above 0 fits none, p
    // and q stay 0, and the zero root ends the solve as NoTriangle.
    if (b != 0 && a != 0)
        test = 1;
    else if (b != 0)
        test = 5;
    double p = 0, q = 0;
    for (; test <= 6; ++test) {
        bool hit = true;
        switch (test) {
            case 1:
                hit = A > 0, p = 2 * b * CosDeg(A), q = b * b - a * a;
                break;
            case 2:
                hit = B > 0, p = 2 * a * CosDeg(B), q = a * a - b * b;
                break;
            case 3:
                hit = C > 0, p = 2 * a * CosDeg(C), q = a * a - c * c;
                break;
            case 4:
                hit = A > 0, p = 2 * c * CosDeg(A), q = c * c - a * a;
                break;
            case 5:
                hit = B > 0, p = 2 * c * CosDeg(B), q = c * c - b * b;
                break;
            default:
                hit = C > 0, p = 2 * b * CosDeg(C), q = b * b - c * c;
                break;
        }
        if (hit) break;
        p = q = 0;
    }
    // A step whose sides could not be formed gives no side (and asks nothing).
    if (!std::isfinite(p) || !std::isfinite(q)) return NaN;
    // No real root: the triangle does not exist.
    if (4 * q > p * p) {
        r.status = TriangleStatus::NoTriangle;
        return NaN;
    }
    const double root = std::sqrt(p * p - 4 * q);
    const double root1 = (p + root) / 2, root2 = (p - root) / 2;
    double chosen = root1;
    if (root1 <= 0) {
        r.status = TriangleStatus::NoTriangle;
        return NaN;
    }
    if (root2 > 0 && root1 != root2) {
        const RootPair here{root1, root2};
        // The answer counts only for the very pair of roots it was given for. The same case
        // computes the same pair again and so finds its answer; after a change of input that moves
        // the roots, the question is put anew.
        if (answer_ && answer_->prompt == here) {
            chosen = answer_->first ? root1 : root2;
        } else {
            r.status = TriangleStatus::NeedsRoot;
            r.prompt = here;
            return NaN;
        }
    }
    return chosen;
}

// One unknown angle with one unknown speed; the key is the angle's number times 10 plus the
// speed's, so 43 is A4 with V3. The shape of the work is the same throughout: join two known
// momenta into a resultant or a difference, find the remaining side with side(), Lc or Lca, then
// read the angle off. Each call of side() is followed by a test of ended(), because the solve may
// have to stop for a question or for want of a triangle.
void TriangleSolve::oneAngle(int angle, int speed) {
    const double P1 = P(1), P2 = P(2), P3 = P(3), P4 = P(4);
    const double T1 = T(1), T2 = T(2), T3 = T(3), T4 = T(4);
    const double s34 = std::fabs(T3 - T4);
    switch (angle * 10 + speed) {
        case 21: {
            const double R = Lca(P3, P4, 180 - s34);
            const double b = Ang(P3, R, P4);
            const double th = T3 > T4 ? T3 - b : T3 + b;
            const double X = side(P2, 0, R, 'A', th);
            if (ended()) return;
            // The one case the data leave open: the user says which heading holds.
            if (!headingOver90_) {
                r.status = TriangleStatus::NeedsHeading;
                return;
            }
            double t2 = th + Ang(P2, R, X);
            if (!*headingOver90_) t2 = 180 - t2;
            set(2, t2);
            return;
        }
        case 22: {
            const double R = Lca(P3, P4, 180 - s34);
            const double b = Ang(P3, R, P4);
            const double th = T3 > T4 ? T3 - b : T3 + b;
            const double Q = Lca(R, P1, th);
            set(2, 180 - Ang(Q, P1, R));
            return;
        }
        case 23:
        case 24: {
            // About the departure momentum that is known (P4 for V3 unknown, P3 for V4).
            const double Pk = speed == 3 ? P4 : P3, Tk = speed == 3 ? T4 : T3, To = speed == 3 ? T3 : T4;
            const double D = Lc(P1, Pk, Tk);
            const double b = Ang(P1, D, Pk);
            const double g = Ang(Pk, D, P1);
            const double B = Tk > To ? 180 - g - s34 : 180 + s34 - g;
            const double X = side(0, P2, D, 'B', B);
            if (ended()) return;
            set(2, 180 - (b + Ang(P2, D, X)));
            return;
        }
        case 31: {
            const double D = Lc(P2, P4, std::fabs(T2 - T4));
            const double A = (180 - T2) - Ang(D, P2, P4);
            const double X = side(P3, D, 0, 'A', A);
            if (ended()) return;
            set(3, Ang(P3, X, D));
            return;
        }
        case 32: {
            const double D = Lc(P1, P4, T4);
            const double A = (180 - T2) - Ang(P1, D, P4);
            const double X = side(P3, 0, D, 'A', A);
            if (ended()) return;
            const double R = Lc(X, P1, 180 - T2);
            const double th = Ang(P1, R, X);
            const double g = Ang(P3, R, P4);
            set(3, T4 > th ? th - g : th + g);
            return;
        }
        case 33: {
            const double R = Lc(P2, P1, 180 - T2);
            const double th = Ang(P1, R, P2);
            const double Y = Lc(R, P4, T4 - th);
            if (std::isfinite(Y / in_.w1)) r.speed[3] = Y / in_.w1;
            const double g = Ang(Y, R, P4);
            set(3, T4 > th ? th - g : th + g);
            return;
        }
        case 34: {
            const double R = Lc(P2, P1, 180 - T2);
            const double th = Ang(P1, R, P2);
            const double X = side(0, P3, R, 'B', std::fabs(T4 - th));
            if (ended()) return;
            const double g = Ang(P3, R, X);
            set(3, T4 > th ? th - g : th + g);
            return;
        }
        case 41: {
            const double D = Lc(P3, P2, T2 - T3);
            const double B = (180 - T2) - Ang(P2, D, P3);
            const double X = side(0, P4, D, 'B', B);
            if (ended()) return;
            set(4, Ang(X, P4, D));
            return;
        }
        case 42: {
            const double D = Lc(P1, P3, T3);
            const double B = (180 - T2) - Ang(D, P1, P3);
            const double X = side(D, P4, 0, 'B', B);
            if (ended()) return;
            set(4, T2 - Ang(P4, X, D));
            return;
        }
        case 43: {
            const double R = Lca(P1, P2, std::fabs(T1 - (180 - T2)));
            const double th = Ang(P1, R, P2);
            const double X = side(P4, 0, R, 'A', std::fabs(th - T3));
            if (ended()) return;
            const double g = Ang(P4, R, X);
            set(4, T3 > th ? th - g : th + g);
            return;
        }
        case 44: {
            const double R = Lca(P1, P2, 180 - std::fabs(T2));
            const double th = Ang(P1, R, P2);
            const double Y = Lc(R, P3, std::fabs(th - T3));
            const double g = Ang(Y, R, P3);
            set(4, T3 > th ? th - g : th + g);
            return;
        }
        default:
            return;
    }
}

// Two unknown angles with the four speeds known, so no side has to be found by side() and no root
// or heading question arises. A1 is 0 by the choice of frame; when it is one of the two, the other
// alone has to be found.
void TriangleSolve::twoAngles(int i, int j) {
    const double P1 = P(1), P2 = P(2), P3 = P(3), P4 = P(4);
    const double T2 = T(2), T3 = T(3), T4 = T(4);
    if (i == 1) {
        T(1) = 0;
        if (j == 2) set(2, Ang(P4, P2, Lc(P3, P1, T3)) + T4);
        if (j == 3) set(3, Ang(P3, P1, Lc(P2, P4, std::fabs(T2 - T4))));
        if (j == 4) set(4, T2 - Ang(P4, P2, Lc(P1, P3, std::fabs(0 - T3))));
        return;
    }
    if (i == 2) {
        // About the known departure momentum: P4 when A3 is unknown, P3 when A4 is.
        const double Pk = j == 3 ? P4 : P3, Po = j == 3 ? P3 : P4, Tk = j == 3 ? T4 : T3;
        const double D = Lca(Pk, P1, Tk);
        const double g1 = Ang(P1, D, Pk);
        const double g2 = Ang(P2, D, Po);
        const double R = j == 3 ? Lca(P2, P1, g1 + g2) : Lca(P1, P2, g1 + g2);
        const double th = Ang(P1, R, P2);
        const double d = Ang(P2, R, P1);
        const double g = Ang(Po, R, Pk);
        set(2, th + d);
        set(j, Tk > th ? th - g : th + g);
        return;
    }
    // A3 and A4: the departure directions about the resultant, as the CG tracks lie.
    const double R = Lca(P1, P2, 180 - std::fabs(T2));
    const double th = Ang(P1, R, P2);
    // With s at 1, A3 goes to th plus its angle and A4 to th minus its own; with -1 it is the
    // other way round; with 0 both leave along the resultant. Testing for 0 first matters, since 0
    // times a NaN angle would be NaN and set() would then drop the direction.
    const double s = in_.cgTrackSign;
    set(3, s == 0 ? th : th + s * Ang(P3, R, P4));
    set(4, s == 0 ? th : th - s * Ang(P4, R, P3));
}

// Sends the case to its solver by counting the unknown angles. A1 alone needs no solving, being 0
// in this frame; another single angle needs an unknown speed beside it. With more, the first pair
// of marked angles is solved. Where no row fits, the incoming frame and speeds come back
// unchanged.
TriangleResult TriangleSolve::run() {
    const auto& u = in_.unknown;
    int angles = 0;
    for (int k = 1; k <= 4; ++k) angles += u[size_t(k)] ? 1 : 0;
    if (angles == 1) {
        if (u[1]) {
            T(1) = 0;
            return r;
        }
        for (int a = 2; a <= 4; ++a)
            for (int v = 1; v <= 4; ++v)
                if (u[size_t(a)] && u[size_t(v + 4)]) {
                    oneAngle(a, v);
                    return r;
                }
        return r;
    }
    static const int pairs[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (const auto& p : pairs)
        if (u[size_t(p[0])] && u[size_t(p[1])]) {
            twoAngles(p[0], p[1]);
            return r;
        }
    return r;
}

// The speed formulas of the unknown-angle solution, in the triangle frame.
const Formula TriV1{"V1", {"W1", "A3", "A4", "V3"}, false, {"W2", "A2", "A4", "V2"}, {"W1", "A1", "A4", ""}};
const Formula TriV2{"V2", {"W1", "A3", "A4", "V3"}, false, {"W1", "A1", "A4", "V1"}, {"W2", "A2", "A4", ""}};
const Formula TriV3{"V3", {"W1", "A1", "A4", "V1"}, true, {"W2", "A2", "A4", "V2"}, {"W1", "A3", "A4", ""}};
const Formula TriV4{"V4", {"W1", "A1", "A3", "V1"}, true, {"W2", "A2", "A3", "V2"}, {"W2", "A4", "A3", ""}};

}  // namespace

TriangleResult SolveTriangle(const TriangleInput& in, const std::optional<RootAnswer>& answer,
                             std::optional<bool> headingOver90) {
    TriangleSolve solve(in, answer, headingOver90);
    return solve.run();
}

// speed is a copy. A speed found in one round is written into it, so the later rows use it, and
// the caller's array stays as it was. A row with a zero divisor still returns its texts, without a
// value.
std::vector<TriangleSpeed> SolveTriangleSpeeds(const std::array<bool, 9>& unknown, const TriangleFrame& f,
                                               std::array<double, 5> speed, double w1, double w2, const Settings& s) {
    static const Formula* rows[] = {&TriV1, &TriV2, &TriV3, &TriV4};
    std::vector<TriangleSpeed> out;
    for (int k = 0; k < 4; ++k) {
        if (!unknown[size_t(V1 + k)]) continue;
        Symbols v{{"W1", w1}, {"W2", w2}, {"A1", f.t[1]}, {"A2", f.t[2]}, {"A3", f.t[3]}, {"A4", f.t[4]}};
        for (int j = 1; j <= 4; ++j) v[QStringLiteral("V%1").arg(j)] = speed[size_t(j)];
        TriangleSpeed t;
        t.index = V1 + k;
        t.formula = SymbolText(*rows[k]);
        t.withData = DataText(*rows[k], v, s);
        t.value = Evaluate(*rows[k], v);
        if (t.value) speed[size_t(k + 1)] = *t.value;
        out.push_back(t);
    }
    return out;
}

// ---- The whole solve -------------------------------------------------------------------------

Quantity& PdofResult::input(int k) {
    std::array<Quantity*, 9> fields{nullptr, &angle1, &angle2, &angle3, &angle4, &speed1, &speed2, &speed3, &speed4};
    return *fields[size_t(std::clamp(k, 1, 8))];
}

namespace {

double Cut(double v, const Settings& s) {
    FormatDecimals(v, s);
    return v;
}
// The number text with its sign blank, cut to the display precision.
QString WithBlank(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v);
}

// One run of the computation over a case as it stands.
class PdofPass {
public:
    // Outside Omni the unknown boxes are taken as clear, so ZADA Didi never reaches the triangle
    // or the speed formulas. c, ch and s are held by reference and must outlive the pass.
    PdofPass(const PdofCase& c, const PdofChoices& ch, const Settings& s)
        : c_(c), ch_(ch), s_(s), unknown_(ch.omni ? ch.unknown : std::array<bool, 9>{}) {}
    PdofResult run();
    // What this pass noted of the inputs, by index.
    std::vector<std::pair<int, QString>> notes;
    // Unknowns were solved, so the case they stand in is not the one solved.
    bool solvedUnknowns = false;

private:
    // A blank field that shows the Omni hint counts as a typed 0.
    bool hint(int k) const { return ch_.omni && ch_.hint[size_t(k)] && c_.input(k).blank(); }
    bool known(int k) const { return r_.work.known[size_t(k)]; }
    void prepareWorkValues();
    // False when the triangle waits for an answer.
    bool solveUnknownAngle();
    void triangleCommonEnd();
    void deltaVInput();
    void solveSpeedPair();
    void results();

    const PdofCase& c_;
    const PdofChoices& ch_;
    const Settings& s_;
    // The unknown boxes as the pass goes: a solved triangle takes its angles off.
    std::array<bool, 9> unknown_;
    PdofResult r_;
};

// The order of the stages is fixed by what they share. Inputs that cannot be solved are turned
// away first, then the work values are set, then angles are solved, then speeds, which need the
// angles. reach tells the caller how far the run came; an early return leaves in r_ what had been
// formed up to there.
PdofResult PdofPass::run() {
    if (!ch_.deltaVEntry) {
        // A weight of 0 or below has no meaning (one below 0 was once taken by its size).
        std::vector<FieldNote> refused;
        for (int k : {W1, W2})
            if (!rule::AboveZero(refused, c_.input(k))) notes.emplace_back(k, refused.back().reason);
        if (!refused.empty()) {
            r_.reach = PdofReach::ImpossibleInput;
            r_.status = SolveStatus::NoSolution;
            return r_;
        }
    }
    const bool omni = ch_.omni;
    if (omni && !OmniConventionOk(s_)) {
        // The case stays as typed; an empty one has nothing to refuse.
        bool empty = true;
        for (int k = 1; k <= InputCount; ++k) empty = empty && c_.input(k).blank();
        if (!empty) r_.message = OmniConventionMessage;
        r_.reach = PdofReach::Refused;
        r_.status = SolveStatus::NoSolution;
        return r_;
    }
    prepareWorkValues();
    if (omni) {
        int angles = 0, n = 0;
        for (int k = A1; k <= V4; ++k)
            if (unknown_[size_t(k)]) ++n, angles += IsAngle(k) ? 1 : 0;
        if (n == 1) {
            r_.reach = PdofReach::SecondUnknown;
            return r_;
        }
        if (angles > 0 && !solveUnknownAngle()) {
            r_.reach = PdofReach::Question;
            return r_;
        }
    }
    // The delta-V entry leaves here and not sooner, because deltaVInput reads the stored angles,
    // which the triangle may just have supplied.
    if (ch_.deltaVEntry) {
        deltaVInput();
        r_.reach = PdofReach::DeltaVEntry;
        return r_;
    }
    PdofWork& w = r_.work;
    // The speeds of a vehicle whose box is clear stay 0, and the tests for above 0 in results()
    // then leave that vehicle out.
    w.speed = {};
    w.pdofSign = s_.on(opt::RightHand) ? 1 : -1;
    w.w1 = std::fabs(w.stored[W1]);
    w.w2 = std::fabs(w.stored[W2]);
    if (ch_.vehicle[1]) w.speed[1] = w.stored[V1], w.speed[3] = w.stored[V3];
    if (ch_.vehicle[2]) w.speed[2] = w.stored[V2], w.speed[4] = w.stored[V4];
    for (int k = 1; k <= 4; ++k) w.displaySpeed[size_t(k)] = Cut(FmtSpeedPrimary(w.speed[size_t(k)], s_).display, s_);
    w.deltaVAngle1 = w.stored[A1] - (w.stored[A3] + 180);
    w.deltaVAngle2 = w.stored[A2] - (w.stored[A4] + 180);
    if (omni && w.w1 > 0 && w.w2 > 0) solveSpeedPair();
    results();
    return r_;
}

void PdofPass::prepareWorkValues() {
    PdofWork& w = r_.work;
    const StoredInputs in = StoredFrame(c_, hint(A1), s_);
    w.offset = in.offset;
    w.stored = in.value;
    for (int k = 1; k <= InputCount; ++k) {
        // An input is known when its field holds a value (or shows the hint) and its
        // box does not mark it unknown.
        const bool unknown = k <= 8 && unknown_[size_t(k)];
        w.known[size_t(k)] = !unknown && (c_.input(k).given() || hint(k));
        // A number left in a field marked unknown must not take part, so its stored value is
        // cleared.
        if (unknown) w.stored[size_t(k)] = 0;
    }
    const double a2Shown = c_.a2.given() && !unknown_[A2] ? Cut(c_.a2.or0(), s_) : 0;
    w.triangle = PrepareTriangleFrame(w.stored[A2], a2Shown, w.stored[A3], w.stored[A4]);
    for (int k = 1; k <= 4; ++k) w.displaySpeed[size_t(k)] = w.stored[size_t(V1 + k - 1)];
    w.w1 = w.stored[W1];
    w.w2 = w.stored[W2];
}

bool PdofPass::solveUnknownAngle() {
    PdofWork& w = r_.work;
    int angles = 0;
    for (int k = A1; k <= A4; ++k) angles += unknown_[size_t(k)] ? 1 : 0;
    for (int i = 1; i <= 2 * angles && i <= 4; ++i) r_.formula[size_t(i)] = ProprietaryText;
    TriangleInput in;
    in.frame = w.triangle;
    in.speed = w.displaySpeed;
    in.w1 = w.w1;
    in.w2 = w.w2;
    in.unknown = unknown_;
    // With no CG-track option chosen the tracks are taken apart.
    in.cgTrackSign = ch_.cgTrackSign.value_or(1);
    r_.cgTrackDefaulted = !ch_.cgTrackSign;
    const TriangleResult t = SolveTriangle(in, ch_.root, ch_.headingOver90);
    switch (t.status) {
        case TriangleStatus::NeedsRoot:
            r_.question = PdofQuestion::Root;
            r_.rootPrompt = t.prompt;
            return false;
        case TriangleStatus::NeedsHeading:
            r_.question = PdofQuestion::Heading;
            return false;
        case TriangleStatus::NoTriangle:
            // Said, and the computation goes on with what it has.
            r_.message = NoTriangleMessage;
            // The boxes of the angles stay marked, so these angles are not known and results()
            // ends as NotReady with this message.
            return true;
        case TriangleStatus::Solved:
            break;
    }
    w.triangle = t.frame;
    w.displaySpeed = t.speed;
    triangleCommonEnd();
    return true;
}

void PdofPass::triangleCommonEnd() {
    PdofWork& w = r_.work;
    const std::vector<TriangleSpeed> speeds = SolveTriangleSpeeds(unknown_, w.triangle, w.displaySpeed, w.w1, w.w2, s_);
    // The triangle's angles become the inputs, in a frame that starts at A1 = 0.
    w.offset = 0;
    // All four angles are passed back as solved, the typed ones too, because the frame now starts
    // at A1 = 0 and the typed numbers belonged to the old one. A mirrored angle is turned back for
    // the user: A3 = 160 in the triangle shows as 200. A1 is 0 either way.
    for (int k = A1; k <= A4; ++k) {
        const double t = k == A1 ? 0 : w.triangle.t[size_t(k)];
        w.stored[size_t(k)] = t;
        const double shown = (k > A1 && w.triangle.mirrored) ? 360 - t : t;
        r_.solved.push_back({k, shown, true});
        w.known[size_t(k)] = true;
        r_.input(k) = shown;
        unknown_[size_t(k)] = false;
    }
    r_.anglesSolved = true;
    solvedUnknowns = true;
    for (const TriangleSpeed& t : speeds) {
        if (!t.value) continue;
        w.stored[size_t(t.index)] = *t.value;
        w.displaySpeed[size_t(t.index - V1 + 1)] = *t.value;
        r_.solved.push_back({t.index, *t.value, true});
        w.known[size_t(t.index)] = true;
        r_.formula[ctl::ThirdFormula] = t.formula;
        r_.formula[ctl::ThirdFormulaWithData] = t.withData;
    }
}

void PdofPass::deltaVInput() {
    const PdofWork& w = r_.work;
    const momentum::DeltaVModeAngles a =
        momentum::DeltaVAnglesFromInternal(w.stored[A2], w.stored[A3], w.stored[A4], w.offset, s_);
    momentum::DeltaVTriangleInput in;
    in.deltaV = c_.deltaV.or0();
    in.pdof = c_.pdof.or0();
    in.slipAngle = c_.slipAngle.or0();
    in.a2 = a.a2, in.a3 = a.a3, in.a4 = a.a4;
    in.w1 = w.stored[W1];
    in.w2 = w.stored[W2];
    const momentum::DeltaVTriangleResult t = momentum::DeltaVTriangle(in);
    r_.deltaVSpeed3 = t.speed3;
    r_.deltaVSpeed4 = t.speed4;
}

void PdofPass::solveSpeedPair() {
    PdofWork& w = r_.work;
    SpeedPairInput in;
    in.a1 = w.stored[A1], in.a2 = w.stored[A2], in.a3 = w.stored[A3], in.a4 = w.stored[A4];
    in.v = w.speed;
    in.w1 = w.w1, in.w2 = w.w2;
    const SpeedPairResult p = SolveSpeedPair(unknown_, in, s_);
    r_.speedSolverRan = true;
    if (!p.matched) return;
    size_t slot = 1;
    for (const SolvedSpeed* sp : {&p.first, &p.second}) {
        // A solved speed is kept as it comes out, below 0 included; a zero divisor
        // leaves the speed without a value, and its field empty.
        w.speed[size_t(sp->index - V1 + 1)] = sp->value.value_or(0);
        w.known[size_t(sp->index)] = sp->value.has_value();
        r_.solved.push_back({sp->index, sp->value});
        // One found value is enough to call for the second pass in SolvePdof; when neither speed
        // has a value there is nothing to put into the case.
        solvedUnknowns = solvedUnknowns || sp->value.has_value();
        r_.formula[slot] = sp->formula;
        r_.formula[slot + 1] = sp->withData;
        slot += 2;
    }
}

void PdofPass::results() {
    PdofWork& w = r_.work;
    const bool omni = ch_.omni;
    double deltaV1 = 0, deltaV2 = 0;
    if (known(A1) && known(A3) && w.speed[1] > 0 && w.speed[3] > 0) {
        const momentum::VelocityChange v = momentum::DeltaVAndPdof(w.speed[1], w.speed[3], w.deltaVAngle1, w.pdofSign);
        deltaV1 = v.deltaV;
        w.pdof1 = v.pdof.value_or(0);
    }
    if (known(A2) && known(A4) && w.speed[2] > 0 && w.speed[4] > 0) {
        const momentum::VelocityChange v = momentum::DeltaVAndPdof(w.speed[2], w.speed[4], w.deltaVAngle2, w.pdofSign);
        deltaV2 = v.deltaV;
        w.pdof2 = v.pdof.value_or(0);
    }
    // A vehicle's delta-V and PDOF need both its speeds above 0; one given at 0 or below
    // (typed, or solved so) leaves them out, and its input says why.
    for (int v = 1; v <= 2; ++v) {
        // The index sums rely on the numbering: v = 1 gives A1, A3, V1 and V3, v = 2 gives A2, A4,
        // V2 and V4. A speed that is not known gets no note, as there is no value to remark on.
        if (!ch_.vehicle[size_t(v)] || !known(A1 - 1 + v) || !known(A3 - 1 + v)) continue;
        for (int k : {V1 - 1 + v, V3 - 1 + v})
            if (known(k) && !(w.speed[size_t(k - V1 + 1)] > 0)) notes.emplace_back(k, NoDeltaVNote(v));
    }
    // ZADA Didi looks at each vehicle alone and needs no weights; its V3 or V4 may be missing.
    // Omni needs both vehicles and both weights; V1 and V4 are not in its list.
    w.liteReady1 = !omni && ch_.vehicle[1] && known(A1) && known(A3) && known(V1);
    w.liteReady2 = !omni && ch_.vehicle[2] && known(A2) && known(A4) && known(V2);
    w.omniReady = omni;
    for (int k : {A1, A2, A3, A4, V2, V3, W1, W2}) w.omniReady = w.omniReady && known(k);
    if (!w.liteReady1 && !w.liteReady2 && !w.omniReady) {
        r_.reach = PdofReach::NotReady;
        return;
    }
    const double o = w.offset;
    if (w.omniReady || w.liteReady1) {
        r_.angle1 = FiniteOrBlank(AngleDiffConvention(w.stored[A1], o, s_));
        r_.angle3 = FiniteOrBlank(AngleDiffRhcs(w.stored[A3], o, s_));
    }
    if (w.omniReady || w.liteReady2) {
        r_.angle2 = FiniteOrBlank(AngleDiffConvention(w.stored[A2], o, s_));
        r_.angle4 = FiniteOrBlank(AngleDiffRhcs(w.stored[A4], o, s_));
    }
    for (int k = 1; k <= 4; ++k)
        if (w.speed[size_t(k)] > 0) r_.input(V1 + k - 1) = FiniteOrBlank(w.speed[size_t(k)]);
    if (w.omniReady) {
        if (w.stored[W1] > 0) r_.weight1 = FiniteOrBlank(w.stored[W1]);
        if (w.stored[W2] > 0) r_.weight2 = FiniteOrBlank(w.stored[W2]);
    }
    // The force line of vehicle 1, when this computation forms its PDOF (kept turned
    // by the frame's offset, as the diagrams take it).
    std::optional<double> forceLine;
    if (ch_.vehicle[1] && w.pdof1 != 0) {
        const double forceLineAngle = w.pdof1 + o;
        forceLine = forceLineAngle - o;
        r_.pdof1 = FiniteOrBlank(w.pdof1);
        if (deltaV1 != 0) r_.deltaV1 = FiniteOrBlank(deltaV1);
    }
    if (ch_.vehicle[2] && w.pdof2 != 0) {
        r_.pdof2 = FiniteOrBlank(w.pdof2);
        if (deltaV2 != 0) r_.deltaV2 = FiniteOrBlank(deltaV2);
    }
    const momentum::ClosingSeparation cs = momentum::ClosingAndSeparation(
        w.stored[A1], w.stored[A2], w.stored[A3], w.stored[A4], w.speed[1], w.speed[2], w.speed[3], w.speed[4]);
    if (w.omniReady || (w.liteReady1 && w.liteReady2)) {
        r_.closingAngle = FiniteOrBlank(cs.closingAngle);
        r_.separationAngle = FiniteOrBlank(cs.separationAngle);
        // The restitution is taken along vehicle 1's force line of this computation
        // only; without it the figure is not applicable.
        QString e = QStringLiteral("N/A");
        if (forceLine) {
            const std::optional<double> q =
                momentum::RestitutionAlongForceLine(*forceLine, w.stored[A1], w.stored[A2], w.stored[A3], w.stored[A4],
                                                    w.speed[1], w.speed[2], w.speed[3], w.speed[4]);
            if (q) {
                // The cut figure is the one tested, so the e shown lies within 0 to 1, while the
                // value kept is uncut.
                const double cut = Cut(*q, s_);
                if (cut >= 0 && cut <= 1) {
                    r_.restitution = *q;
                    e = WithBlank(cut, s_);
                }
            }
        }
        r_.restitutionLine = e + QStringLiteral("  (e)");
        r_.closingSpeed = FiniteOrBlank(cs.closingSpeed);
        r_.separationSpeed = FiniteOrBlank(cs.separationSpeed);
        if (cs.closingSpeed != 0) {
            r_.retained = FiniteOrBlank(cs.separationSpeed / cs.closingSpeed);
            r_.retainedLine = WithBlank(cs.separationSpeed / cs.closingSpeed, s_) + QStringLiteral("  (Vs/Vc)");
        }
    }
    r_.reach = PdofReach::Results;
    r_.status = SolveStatus::Solved;
}

}  // namespace

// Runs the case once, and a second time if the first pass solved unknowns and reached its results.
// A pass that stopped at a question, a refusal or a missing value is returned as it is, so the
// caller can put the question and call again with the answer in choices.
PdofResult SolvePdof(const PdofCase& c, const PdofChoices& choices, const Settings& s) {
    // The notes name the fields of the case the window typed.
    auto noted = [&c](PdofResult r, const PdofPass& pass) {
        // c here is the caller's case even for the second pass: the pointers must not lead into
        // solved, a local that is gone after the return.
        for (const auto& [k, reason] : pass.notes) r.notes.push_back({&c.input(k), reason});
        return r;
    };
    // A blank is no value, whatever the solve counts it as: the values found from one
    // are a case the user did not type.
    std::vector<int> blank;
    for (int k = 1; k <= InputCount; ++k) {
        const bool unknown = k <= 8 && choices.unknown[size_t(k)];
        if (!unknown && c.input(k).blank()) blank.push_back(k);
    }
    PdofPass first(c, choices, s);
    PdofResult r = noted(first.run(), first);
    if (!r.solved.empty()) r.solvedFromBlank = blank;
    if (!first.solvedUnknowns || r.status != SolveStatus::Solved) return r;
    // What was solved now stands in the case as if typed, and the case is solved as it
    // then stands (the triangle's frame, for one, starts at A1 = 0 and comes back in the
    // user's convention only from the case). No unknown is left, so this pass is the last.
    PdofCase solved = c;
    for (const SolvedInput& v : r.solved)
        if (v.value) solved.input(v.index) = *v.value;
    if (r.anglesSolved) solved.offset = 0;
    PdofChoices typed = choices;
    typed.unknown = {};
    typed.root.reset();
    typed.headingOver90.reset();
    if (r.cgTrackDefaulted) typed.cgTrackSign = 1;
    PdofPass second(solved, typed, s);
    PdofResult last = noted(second.run(), second);
    last.solvedFromBlank = blank;
    // The first pass is kept for what the second no longer has, such as the formula texts and the
    // list of solved inputs. r is moved from last, after its angles, flags and values have been
    // read.
    last.firstPass = std::make_shared<const PdofResult>(std::move(r));
    return last;
}

}  // namespace molvane::pdof
