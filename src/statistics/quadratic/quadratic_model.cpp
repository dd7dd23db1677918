#include "statistics/quadratic/quadratic_model.h"

#include <cmath>

#include "core/number_text.h"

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

QuadraticResult SolveQuadratic(const QuadraticCase& c, const Settings&, double largestRoot) {
    QuadraticResult r;
    // A blank A reads as 0, which is no quadratic; B and C must be given (0 counts).
    const double A = c.a.or0();
    if (c.a.given() && A == 0) {
        r.notes.push_back({&c.a, QStringLiteral("Must not be 0")});
        r.status = SolveStatus::NoSolution;
        return r;
    }
    if (A == 0 || !c.b.given() || !c.c.given()) return r;
    const double B = c.b.or0(), C = c.c.or0();
    const double D = B * B - 4 * A * C;
    const double roots[] = {(-B + std::sqrt(std::abs(D))) / (2 * A), (-B - std::sqrt(std::abs(D))) / (2 * A)};
    for (double v : {A, B, C, D, 2 * A, roots[0], roots[1]}) {
        if (!std::isfinite(v) || ((v == roots[0] || v == roots[1]) && std::abs(v) > largestRoot)) {
            r.status = SolveStatus::NoSolution;
            return r;
        }
    }
    WriteRoots(A, B, C, r);
    r.status = SolveStatus::Solved;
    return r;
}

}  // namespace molvane::quad
