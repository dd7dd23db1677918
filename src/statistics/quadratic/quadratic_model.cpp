#include "statistics/quadratic/quadratic_model.h"

#include <cmath>

#include "core/number_text.h"

namespace molvane::quad {

QuadraticRoots SolveQuadratic(double A, double B, double C) {
    QuadraticRoots r;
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
    return r;
}

std::optional<QuadraticRoots> ReadCoefficients(const QString& a, const QString& b, const QString& c) {
    const double A = Val(a);
    if (A == 0 || b.isEmpty() || c.isEmpty()) return std::nullopt;
    const double B = Val(b), C = Val(c);
    const double D = B * B - 4 * A * C;
    const double roots[] = {(-B + std::sqrt(std::abs(D))) / (2 * A), (-B - std::sqrt(std::abs(D))) / (2 * A)};
    for (double v : {A, B, C, D, 2 * A, roots[0], roots[1]})
        if (!std::isfinite(v)) return std::nullopt;
    return SolveQuadratic(A, B, C);
}

}  // namespace molvane::quad
