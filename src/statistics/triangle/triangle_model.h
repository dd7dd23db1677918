#pragma once
// The triangle solver: a plane triangle from three of its six parts (angles A, B, C in
// degrees and the sides a, b, c opposite them, at least one side), with the ambiguous
// case of two sides and an angle not between them, the kind of triangle and the
// derived values. Pure functions on the typed case; the window shows the named results
// through the formats below.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/input_count.h"
#include "core/quantity.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tri {

inline constexpr double DegPerRad = 180.0 / 3.14159265358979323846;

// The six parts of a complete triangle (what the drawings take).
struct TriangleParts {
    double A = 0, B = 0, C = 0, a = 0, b = 0, c = 0;
};

// The window's inputs (its Label array), named once: the three angles, then the sides
// opposite them.
enum Input { AngleAInput = 1, AngleBInput, AngleCInput, SideAInput, SideBInput, SideCInput };

// The window's outputs (its LabelA array): the derived values, each side with the
// block of its opposite angle (five rows from the angle's first: degrees, sine, cosine,
// tangent, radians), the blocks of the two angles beside the height and of the sum,
// and the centroid pair.
enum Output {
    HeightOutput = 1,
    PerimeterOutput,
    AreaOutput,
    C1Output,
    C2Output,
    InscribedOutput,
    CircumscribedOutput,
    SideAOutput,
    AngleABlock,
    SideBOutput = AngleABlock + 5,
    AngleBBlock,
    SideCOutput = AngleBBlock + 5,
    AngleCBlock,
    AngleC1Block = AngleCBlock + 5,
    AngleC2Block = AngleC1Block + 5,
    AngleSumBlock = AngleC2Block + 5,
    CentroidXOutput = AngleSumBlock + 5,
    CentroidYOutput,
    OutputCount = CentroidYOutput
};
enum BlockRow { DegreesRow = 0, SineRow, CosineRow, TangentRow, RadiansRow, BlockRows };

// What the user types: the six parts in degrees and lengths, each blank until typed.
// A part is given when it is above 0 (a blank part counts as 0).
struct TriangleCase {
    Quantity A, B, C, a, b, c;
};
// The case's parts in input order (the ".tri" file's order too).
inline constexpr std::array<Quantity TriangleCase::*, 6> PartFields = {
    &TriangleCase::A, &TriangleCase::B, &TriangleCase::C, &TriangleCase::a, &TriangleCase::b, &TriangleCase::c};
// The field of input `index` (AngleAInput .. SideCInput).
inline Quantity& PartOf(TriangleCase& c, int index) { return c.*PartFields[size_t(index - AngleAInput)]; }

enum class InputState {
    Solve,          // exactly three parts given
    TooFew,         // fewer than three: results cleared, the message kept
    ThreeAngles,    // "ERROR - 3 Angles"
    TooManyInputs,  // "ERROR - Too Many Inputs"
};

struct InputCheck {
    InputState state = InputState::TooFew;
    int InputCount = 0;
    GivenValueCount parts;           // the parts above 0, by field
    std::optional<QString> message;  // the text for the check label; none: keep it
};

InputCheck CheckInputs(const TriangleCase& c);

// The parts given that no triangle can have: an angle below 0 or of 180 or more, a
// side below 0; each with its reason. A part of 0 counts as not given.
std::vector<FieldNote> ImpossibleParts(const TriangleCase& c);

enum class TriangleStatus {
    Solved,
    ChooseRoot,  // two positive roots: the user picks the missing side
    NoTriangle,  // "DATA ENTRY ERROR - NO TRIANGLE POSSIBLE"
};

struct TriangleResult {
    TriangleStatus status = TriangleStatus::NoTriangle;
    TriangleParts parts;          // the complete triangle when solved
    double Root1 = 0, Root2 = 0;  // the roots of the ambiguous case, Root1 >= Root2
    QString kind;                 // "Right Scalene Triangle"
    // The shown values, blank unless solved.
    Quantity height, perimeter, area, C1, C2, inscribed, circumscribed;
    Quantity sideA, sideB, sideC;
    Quantity angleA, angleB, angleC, angleC1, angleC2, angleSum;  // degrees
    Quantity centroidX, centroidY;
};

inline const QString NoTriangleMessage = QStringLiteral("DATA ENTRY ERROR - NO TRIANGLE POSSIBLE");

// Solves from the case's three given parts. `chosenRoot` is the root the user picked
// in the ambiguous case. Parts that make no triangle (the triangle inequality, a leg
// of a right triangle not shorter than c, angles that leave no positive third angle, a
// negative part) give NoTriangle and no shown values.
TriangleResult SolveTriangle(const TriangleCase& c, const Settings& s, std::optional<double> chosenRoot = {});

// The outputs' formats: a derived value with trailing zeros cut ("2.4"), a side or
// centroid as a number text (" 5"), and the five rows of an angle's block from the
// angle in degrees ("Deg:   36.8698", "Sin:   .6", "Cos:   .8", "Tan:   .75",
// "Rad:   .6435"; a right angle's tangent is "Infinity").
QString DerivedShown(double v, const Settings& s);
QString SideShown(double v, const Settings& s);
QString DegreesShown(double degrees, const Settings& s);
QString SineShown(double degrees, const Settings& s);
QString CosineShown(double degrees, const Settings& s);
QString TangentShown(double degrees, const Settings& s);
QString RadiansShown(double degrees, const Settings& s);

}  // namespace molvane::tri
