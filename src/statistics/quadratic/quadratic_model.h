#pragma once
// The quadratic solver: both roots of A X^2 + B X + C = 0, real or complex, each as
// its formula with the numbers put in. Pure; the window shows the texts.

#include <QtCore/QString>
#include <optional>

namespace molvane::quad {

struct QuadraticRoots {
    double Discriminant = 0;
    bool ImaginaryRoots = false;
    QString RootsCaption;  // "ROOTS ARE REAL" / "ROOTS ARE IMAGINARY"
    QString root1, root2;  // "X = ( -5 + Sqr ( 1)) /  2 = -2"
};

// Solves from the captions of the inputs A, B and C as typed. No value (the outputs
// are cleared) when A is 0 or not a number, when B or C is empty, or when a number
// of the formula would not be finite.
std::optional<QuadraticRoots> ReadCoefficients(const QString& a, const QString& b, const QString& c);

QuadraticRoots SolveQuadratic(double A, double B, double C);

}  // namespace molvane::quad
