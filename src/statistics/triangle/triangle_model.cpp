/*
 * Checks the typed parts, solves the triangle and formats the results. CheckInputs counts the
 * positive parts, ImpossibleParts reports values out of range, and SolveTriangle fills the missing
 * sides first, then the missing angles, and passes the whole through Valid before it derives an
 * output. When two triangles fit, it stops with both roots, and a second call with the picked root
 * completes the work. Nothing is kept between calls.
 */
#include "statistics/triangle/triangle_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::tri {
namespace {

double Sin(double deg) { return std::sin(deg / DegPerRad); }
double Cos(double deg) { return std::cos(deg / DegPerRad); }
double Tan(double deg) { return std::tan(deg / DegPerRad); }

// A step whose value cannot be formed (a division by zero, the root of a negative
// number) leaves its target as it was.
void Set(double& target, double v) {
    if (std::isfinite(v)) target = v;
}

QString Text(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v);
}

// Accepts only six finite positive parts whose angles sum to 180 within 1e-6. The margin on the
// triangle inequality grows with the perimeter, so a flat triangle such as 1, 2, 3 is rejected at
// whatever scale it is typed.
bool Valid(const TriangleParts& p) {
    for (double v : {p.A, p.B, p.C, p.a, p.b, p.c})
        if (!std::isfinite(v) || !(v > 0)) return false;
    if (std::abs(p.A + p.B + p.C - 180) > 1e-6) return false;
    const double tol = 1e-12 * (p.a + p.b + p.c);
    return p.a + p.b > p.c + tol && p.a + p.c > p.b + tol && p.b + p.c > p.a + tol;
}

// The parts as the solver counts them: a blank part is 0, not given.
TriangleParts PartsOf(const TriangleCase& c) {
    return {c.A.or0(), c.B.or0(), c.C.or0(), c.a.or0(), c.b.or0(), c.c.or0()};
}

}  // namespace

// Only parts above 0 count, so three positive parts and a negative one still give Solve, and
// SolveTriangle then turns the case down. Three angles return before the sides are counted, which
// leaves InputCount at 3. With fewer than three parts the default state and the unset message
// stand.
InputCheck CheckInputs(const TriangleCase& c) {
    const TriangleParts g = PartsOf(c);
    InputCheck r;
    for (const Quantity* part : {&c.A, &c.B, &c.C, &c.a, &c.b, &c.c}) r.parts.add(*part, part->or0() > 0);
    int angles = 0, sides = 0;
    for (double v : {g.A, g.B, g.C})
        if (v > 0) ++angles;
    for (double v : {g.a, g.b, g.c})
        if (v > 0) ++sides;
    r.InputCount = angles;
    if (angles > 2) {
        r.state = InputState::ThreeAngles;
        r.message = QStringLiteral("ERROR - 3 Angles");
        return r;
    }
    r.InputCount += sides;
    if (r.InputCount > 3) {
        r.state = InputState::TooManyInputs;
        r.message = QStringLiteral("ERROR - Too Many Inputs");
    } else if (r.InputCount == 3) {
        r.state = InputState::Solve;
        r.message = QString();
    }
    return r;
}

std::vector<FieldNote> ImpossibleParts(const TriangleCase& c) {
    std::vector<FieldNote> notes;
    // A part of 0 is one not given; below 0 it is none. An angle of a triangle lies
    // below 180: 180 itself leaves the others no room.
    for (const Quantity* angle : {&c.A, &c.B, &c.C})
        if (rule::NotBelowZero(notes, *angle) && angle->or0() >= 180)
            notes.push_back({angle, QStringLiteral("Must be below 180")});
    for (const Quantity* side : {&c.a, &c.b, &c.c}) rule::NotBelowZero(notes, *side);
    return notes;
}

QString DerivedShown(double v, const Settings& s) { return TrimmedNumberText(v, s); }
QString SideShown(double v, const Settings& s) { return Text(v, s); }
QString DegreesShown(double t, const Settings& s) { return QStringLiteral("Deg:  ") + Text(t, s); }
// The sine, cosine and tangent of 0 and 90 degrees are shown exactly.
QString SineShown(double t, const Settings& s) {
    // The exact comparison with 90 works for solved triangles because SolveTriangle sets a nearly
    // right angle to exactly 90; the angle beside the height, 90 - A, is then exactly 0.
    return QStringLiteral("Sin:  ") + (t == 0 ? QStringLiteral("0") : t == 90 ? QStringLiteral("1") : Text(Sin(t), s));
}
QString CosineShown(double t, const Settings& s) {
    return QStringLiteral("Cos:  ") + (t == 0 ? QStringLiteral("1") : t == 90 ? QStringLiteral("0") : Text(Cos(t), s));
}
QString TangentShown(double t, const Settings& s) {
    // Computed in floating point, the tangent of 90 degrees is a huge finite number, so it needs
    // its own case.
    return QStringLiteral("Tan:  ") + (t == 0    ? QStringLiteral("0")
                                       : t == 90 ? QStringLiteral("Infinity")
                                                 : Text(Tan(t), s));
}
QString RadiansShown(double t, const Settings& s) { return QStringLiteral("Rad:  ") + Text(t / DegPerRad, s); }

// The settings are the solver's usual argument; the shown values need none of them.
TriangleResult SolveTriangle(const TriangleCase& typed, const Settings&, std::optional<double> chosenRoot) {
    // The default status is NoTriangle, so the early returns below report failure without setting
    // anything.
    TriangleResult out;
    const TriangleParts given = PartsOf(typed);
    for (double v : {given.A, given.B, given.C, given.a, given.b, given.c})
        if (v < 0 || !std::isfinite(v)) return out;  // a negative part makes no triangle
    TriangleParts p = given;
    // These names refer to the fields of p, so every assignment below fills the triangle that
    // Valid checks and the result returns.
    double &A = p.A, &B = p.B, &C = p.C, &a = p.a, &b = p.b, &c = p.c;

    const bool allSides = a != 0 && b != 0 && c != 0;
    // Here the third input is a side or an acute angle beside one known side. For c = 5 and A =
    // 36.87, b = Cos(A) * 5 = 4 and a = Sin(A) * 5 = 3. A right angle at A or B takes the general
    // path instead.
    if (!allSides && C == 90) {
        // Right angle at C.
        if (a > 0 && b > 0) {
            Set(c, std::sqrt(a * a + b * b));
        } else if (a > 0 && c > 0) {
            Set(b, std::sqrt(c * c - a * a));
        } else if (b > 0 && c > 0) {
            Set(a, std::sqrt(c * c - b * b));
        } else if (a != 0) {
            Set(b, A > 0 ? a / Tan(A) : Tan(B) * a);
            Set(c, std::sqrt(a * a + b * b));
        } else if (b == 0) {
            if (A > 0) {
                Set(b, Cos(A) * c);
                Set(a, Sin(A) * c);
            } else {
                Set(b, Sin(B) * c);
                Set(a, Cos(B) * c);
            }
        } else {
            Set(a, A > 0 ? Tan(A) * b : b / Tan(B));
            Set(c, std::sqrt(a * a + b * b));
        }
    } else if (!allSides) {
        if (A == 0 && B > 0 && C > 0) A = 180 - B - C;
        if (B == 0 && A > 0 && C > 0) B = 180 - A - C;
        if (C == 0 && A > 0 && B > 0) C = 180 - A - B;
        // Law of sines, four passes.
        for (int pass = 0; pass < 4; ++pass) {
            // The rules form a chain, a from c, b from a, c from b, so one known side may need a
            // second pass to reach the others. With A = 40, B = 60, b = 5, C is 80; the first pass
            // finds c = 5.69 and the second a = 3.71.
            if (a == 0 && A > 0 && C > 0 && c > 0) Set(a, Sin(A) * c / Sin(C));
            if (b == 0 && A > 0 && B > 0 && a > 0) Set(b, Sin(B) * a / Sin(A));
            if (c == 0 && B > 0 && C > 0 && b > 0) Set(c, Sin(C) * b / Sin(B));
        }
        if (!(a > 0 && b > 0 && c > 0)) {
            // Two sides and the angle between them.
            if (a > 0 && b > 0 && C > 0) {
                Set(c, std::sqrt(a * a + b * b - 2 * a * b * Cos(C)));
            } else if (a > 0 && c > 0 && B > 0) {
                Set(b, std::sqrt(a * a + c * c - 2 * a * c * Cos(B)));
            } else if (b > 0 && c > 0 && A > 0) {
                Set(a, std::sqrt(b * b + c * c - 2 * b * c * Cos(A)));
            } else {
                // Two sides and an angle not between them: x^2 - k x + m = 0.
                double k = 0, m = 0;
                // The law of cosines for the given angle, with the missing side as x. For A = 30,
                // a = 3, b = 5: k = 8.66 and m = 16, so the roots are 5.99 and 2.67, and both make
                // a triangle.
                auto use = [&](double angle, double opposite, double beside) {
                    k = 2 * beside * Cos(angle);
                    m = beside * beside - opposite * opposite;
                };
                // The step follows from the missing side: 1 for c, 2 for b, 3 for a.
                int step = (b != 0 && a != 0) ? 1 : (b == 0 ? 2 : 3);
                if (step == 1) {
                    if (A > 0)
                        use(A, a, b);
                    else if (B > 0)
                        use(B, b, a);
                    else
                        step = 2;
                }
                if (step == 2) {
                    if (C > 0)
                        use(C, c, a);
                    else if (A > 0)
                        use(A, a, c);
                    else
                        step = 3;
                }
                if (step == 3) {
                    if (B > 0)
                        use(B, b, c);
                    else if (C > 0)
                        use(C, c, b);
                }
                // No real root: the side opposite the given angle is too short to reach the third
                // side.
                if (4 * m > k * k) return out;
                const double d = std::sqrt(k * k - 4 * m);
                out.Root1 = (k + d) / 2;
                out.Root2 = (k - d) / 2;
                double selected = 0;
                // An obtuse angle can give two negative roots: A = 120, a = 4.5, b = 5 yields
                // -1.28 and -3.72.
                if (!(out.Root1 > 0) && !(out.Root2 > 0)) return out;
                // The product of the roots is m, so an opposite side longer than the other given
                // side leaves just one positive root. Equal roots mean a single triangle.
                if (out.Root2 <= 0 || out.Root1 == out.Root2) {
                    selected = out.Root1;
                } else if (chosenRoot) {
                    // The picked value is used as it comes. The given angle is not recomputed, so
                    // a side that does not fit it spoils the angle sum that Valid tests.
                    selected = *chosenRoot;
                } else {
                    out.status = TriangleStatus::ChooseRoot;
                    return out;
                }
                if (a == 0)
                    a = selected;
                else if (b == 0)
                    b = selected;
                else if (c == 0)
                    c = selected;
            }
        }
    }
    // Missing angles by the law of cosines; a given angle is never recomputed.
    if (A == 0) A = ArcCosDegrees((b * b + c * c - a * a) / (2 * b * c));
    if (B == 0) B = ArcCosDegrees((a * a + c * c - b * b) / (2 * a * c));
    if (C == 0) C = ArcCosDegrees((a * a + b * b - c * c) / (2 * a * b));
    // Catches what the steps above let through: a side still 0 because Set refused its value, a
    // third angle that came out at 0 or less, and three sides that cannot meet.
    if (!Valid(p)) return out;

    // Derived values.
    double pp = std::sqrt(std::abs(a * a - (Sin(A) * b) * (Sin(A) * b)));
    double q = std::sqrt(std::abs(b * b - (Sin(B) * a) * (Sin(B) * a)));
    q = std::max(pp, q);
    pp = std::abs(c - q);
    out.C1 = FiniteOrBlank(pp);
    out.C2 = FiniteOrBlank(q);
    // By the law of sines the three quotients agree except for rounding; the largest is kept.
    double R = 0.5 * a / Sin(A);
    if (0.5 * b / Sin(B) > R) R = 0.5 * b / Sin(B);
    if (0.5 * c / Sin(C) > R) R = 0.5 * c / Sin(C);
    out.circumscribed = FiniteOrBlank(R);
    const double sp = (a + b + c) / 2;
    out.inscribed = FiniteOrBlank(std::sqrt((sp - a) * (sp - b) * (sp - c) / sp));
    if (A == B && B == C) {
        out.kind = QStringLiteral("Equilateral/Equiangular");
    } else {
        bool right = false;
        // Writes through to p, so the height, the area and the returned angles below use exactly
        // 90.
        for (double* angle : {&A, &B, &C})
            if (*angle >= 89.99 && *angle <= 90.01) *angle = 90, right = true;
        out.kind = right                             ? QStringLiteral("Right")
                   : (A <= 90 && B <= 90 && C <= 90) ? QStringLiteral("Acute")
                                                     : QStringLiteral("Obtuse");
        out.kind += (a == b || a == c || b == c) ? QStringLiteral(" Isosceles") : QStringLiteral(" Scalene");
    }
    out.kind += QStringLiteral(" Triangle");
    const double height = Sin(A) * b;
    out.height = FiniteOrBlank(height);
    // Takes a third of each of the two sides other than the longest: 3, 4, 5 gives 1 and 1.33. A
    // tie for the longest falls to the last branch.
    if (a > b && a > c) {
        out.centroidX = b / 3, out.centroidY = c / 3;
    } else if (b > a && b > c) {
        out.centroidX = a / 3, out.centroidY = c / 3;
    } else {
        out.centroidX = a / 3, out.centroidY = b / 3;
    }
    out.perimeter = FiniteOrBlank(a + b + c);
    out.area = FiniteOrBlank(0.5 * c * height);
    out.sideA = a;
    out.sideB = b;
    out.sideC = c;
    out.angleA = A;
    out.angleB = B;
    out.angleC = C;
    // The height splits angle C into these two, which add up to C; one is negative when A or B is
    // obtuse.
    out.angleC1 = 90 - A;
    out.angleC2 = 90 - B;
    out.angleSum = A + B + C;
    out.parts = p;
    out.status = TriangleStatus::Solved;
    return out;
}

}  // namespace molvane::tri
