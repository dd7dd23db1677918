#include "statistics/quadratic/quadratic_model.h"

#include <cmath>
#include <vector>

#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/shown_formats.h"

namespace molvane::quad {

namespace {

// The kind of roots and both root formulae, from coefficients that form finite numbers.
void WriteRoots(double A, double B, double C, QuadraticResult& r) {
    r.Discriminant = B * B - 4 * A * C;
    r.ImaginaryRoots = r.Discriminant < 0;
    r.RootsCaption =
        QStringLiteral("ROOTS ARE ") + (r.ImaginaryRoots ? QStringLiteral("IMAGINARY") : QStringLiteral("REAL"));
    const double divisor = 2 * A;
    for (int i = 1; i <= 2; ++i) {
        QString t =
            QStringLiteral("X = ( ") + NumberText(-B) + (i == 1 ? QStringLiteral(" + ") : QStringLiteral(" - "));
        if (r.ImaginaryRoots) t += QStringLiteral("i * ");
        t += QStringLiteral("Sqr (") + NumberText(std::abs(r.Discriminant)) + QStringLiteral(")) / ") +
             NumberText(divisor);
        if (!r.ImaginaryRoots) {
            const double root = (-B + (i == 1 ? 1 : -1) * std::sqrt(r.Discriminant)) / divisor;
            t += QStringLiteral(" = ") + NumberText(root);
        }
        (i == 1 ? r.root1 : r.root2) = t;
    }
}

}  // namespace

QuadraticResult SolveQuadratic(const QuadraticCase& c, const Settings&) {
    QuadraticResult r;
    // A blank A reads as 0, which is no quadratic; B and C must be given (0 counts).
    const double A = c.a.or0();
    if (c.a.given() && A == 0) {
        r.notes.push_back({&c.a, rule::MustNotBeZero()});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    // Once a coefficient is typed, each one still blank is what the roots wait for.
    if (c.a.given() || c.b.given() || c.c.given())
        for (const Quantity* q : {&c.a, &c.b, &c.c})
            if (q->blank()) r.notes.push_back({q, QStringLiteral("Missing")});
    if (A == 0 || !c.b.given() || !c.c.given()) return r;
    const double B = c.b.or0(), C = c.c.or0();
    const double D = B * B - 4 * A * C;
    const double roots[] = {(-B + std::sqrt(std::abs(D))) / (2 * A), (-B - std::sqrt(std::abs(D))) / (2 * A)};
    // Every number the root lines write must be written plainly (a discriminant or a
    // root past a number's digits grew from the coefficients' size, not from a case);
    // the real roots are written too.
    std::vector<double> written = {-B, std::abs(D), 2 * A};
    if (D >= 0) written.insert(written.end(), {roots[0], roots[1]});
    for (double v : written) {
        if (!ShowsPlainly(v) || !std::isfinite(A * C)) {
            r.status = SolveStatus::NoSolution;
            return r;
        }
    }
    WriteRoots(A, B, C, r);
    r.status = SolveStatus::Solved;
    return r;
}

}  // namespace molvane::quad
