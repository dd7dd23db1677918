#pragma once
// The triangle solver: a plane triangle from three of its six parts (angles A, B, C in
// degrees and the sides a, b, c opposite them, at least one side), with the ambiguous
// case of two sides and an angle not between them, the kind of triangle, the derived
// values and the texts of every output. Pure functions; the window shows the texts.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/quantity.h"
#include "core/settings.h"

namespace molvane::tri {

inline constexpr double DegPerRad = 180.0 / 3.14159265358979323846;

// The six parts; 0 (or less) is a part not given.
struct TriangleParts {
    double A = 0, B = 0, C = 0, a = 0, b = 0, c = 0;
};

// The window's inputs (its Label array), named once: the three angles, then the sides
// opposite them.
enum Input { AngleAInput = 1, AngleBInput, AngleCInput, SideAInput, SideBInput, SideCInput };

// What the user types: the six parts in degrees and lengths, each blank until typed.
struct TriangleCase {
    Quantity A, B, C, a, b, c;
};
// The case's parts in input order (the ".tri" file's order too).
inline constexpr std::array<Quantity TriangleCase::*, 6> PartFields = {
    &TriangleCase::A, &TriangleCase::B, &TriangleCase::C, &TriangleCase::a, &TriangleCase::b, &TriangleCase::c};
// The field of input `index` (AngleAInput .. SideCInput).
inline Quantity& PartOf(TriangleCase& c, int index) { return c.*PartFields[size_t(index - AngleAInput)]; }
// The parts as the solver counts them: a blank part is 0, not given.
TriangleParts PartsOf(const TriangleCase& c);

enum class InputState {
    Solve,          // exactly three parts given
    TooFew,         // fewer than three: results cleared, the message kept
    ThreeAngles,    // "ERROR - 3 Angles"
    TooManyInputs,  // "ERROR - Too Many Inputs"
};

struct InputCheck {
    InputState state = InputState::TooFew;
    int InputCount = 0;
    std::optional<QString> message;  // the text for the check label; none: keep it
};

InputCheck CheckInputs(const TriangleParts& given);

enum class TriangleStatus {
    Solved,
    ChooseRoot,  // two positive roots: the user picks the missing side
    NoTriangle,  // "DATA ENTRY ERROR - NO TRIANGLE POSSIBLE"
};

inline constexpr int OutputCount = 42;  // LabelA(1) .. LabelA(42)

struct TriangleSolution {
    TriangleStatus status = TriangleStatus::NoTriangle;
    TriangleParts parts;          // the complete triangle when solved
    double Root1 = 0, Root2 = 0;  // the roots of the ambiguous case, Root1 >= Root2
    QString kind;                 // "Right Scalene Triangle"
    double height = 0, C1 = 0, C2 = 0, inscribed = 0, circumscribed = 0;
    double CentroidX = 0, CentroidY = 0;
    std::array<QString, OutputCount + 1> LabelA;  // LabelA(1) .. LabelA(42); [0] unused
};

inline const QString NoTriangleMessage = QStringLiteral("DATA ENTRY ERROR - NO TRIANGLE POSSIBLE");

// Solves from three given parts. `chosenRoot` is the root the user picked in the
// ambiguous case. Parts that make no triangle (the triangle inequality, a leg of a
// right triangle not shorter than c, angles that leave no positive third angle, a
// negative part) give NoTriangle and no output texts.
TriangleSolution SolveTriangle(const TriangleParts& given, std::optional<double> chosenRoot, const Settings& s);

// The angle block of an angle in degrees: "Deg:  ...", "Sin:  ...", "Cos:  ...",
// "Tan:  ...", "Rad:  ...".
std::array<QString, 5> AngleBlock(double degrees, const Settings& s);

}  // namespace molvane::tri
