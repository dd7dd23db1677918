#pragma once
// The quadratic solver: both roots of A X^2 + B X + C = 0, real or complex, each as
// its formula with the numbers put in. Pure: the typed case in, a named result out;
// the window shows the texts.

#include <QtCore/QString>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::quad {

// The window's control indices, named once: its inputs (Label array), which the
// binding table ties each to its coefficient.
inline constexpr int CoefficientA = 1, CoefficientB = 2, CoefficientC = 3;
// The panel that holds them (Frame array).
inline constexpr int SolverPanel = 1;

// What the user types: the three coefficients.
struct QuadraticCase {
    Quantity a, b, c;
};

struct QuadraticResult {
    // NotEnoughInputs: A is blank, or B or C is blank; NoSolution: A is 0 (no
    // quadratic, said in `notes`), or a number the root lines write (-B, the
    // discriminant, 2A, a real root) cannot be written plainly. The texts are empty
    // unless solved.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::vector<FieldNote> notes;
    double Discriminant = 0;
    bool ImaginaryRoots = false;
    QString RootsCaption;  // "ROOTS ARE REAL" / "ROOTS ARE IMAGINARY"
    QString root1, root2;  // "X = ( -5 + Sqr ( 1)) /  2 = -2"
    bool solved() const { return status == SolveStatus::Solved; }
};

QuadraticResult SolveQuadratic(const QuadraticCase& c, const Settings& s);

}  // namespace molvane::quad
