#pragma once
// The two-dimensional photogrammetry model: four calibration points, each known on
// the photograph and on the scale diagram, fix the plane projective transform
//   X = (c1 + c2 x + c3 y) / (1 + c4 x + c5 y),  Y = (c6 + c7 x + c8 y) / (1 + c4 x + c5 y)
// that carries photograph points (x, y) to diagram points (X, Y). The solver builds
// the 8 x 8 system of the four point pairs, solves it by elimination with partial
// pivoting, checks the transform by carrying the calibration points through it, and
// carries the current point from the photograph to the diagram or back. Pure: the
// typed case in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct NumberFormat;
}  // namespace molvane

namespace molvane::pgm {

// The window's control indices (its Label array), named once. Calibration point k
// (1..4) is inputs 4k-3, 4k-2 (photograph X, Y) and 4k-1, 4k (diagram X, Y).
inline constexpr int FirstCalibration = 1, LastCalibration = 16;
inline constexpr int PhotoX = 17, PhotoY = 18, DiagramX = 19, DiagramY = 20;
inline constexpr int CommentInput = 45;
inline constexpr int CalibrationPoints = 4;

inline constexpr int PhotoXInput(int k) { return 4 * k - 3; }
inline constexpr int PhotoYInput(int k) { return 4 * k - 2; }
inline constexpr int DiagramXInput(int k) { return 4 * k - 1; }
inline constexpr int DiagramYInput(int k) { return 4 * k; }

// A point of the table: photograph and diagram coordinates and its comment.
struct MeasuredPoint {
    double photoX = 0, photoY = 0, diagramX = 0, diagramY = 0;
    QString comment;
    bool operator==(const MeasuredPoint&) const = default;
};

// What the user types and collects. Coordinates are plain numbers in whatever unit
// the user works in; nothing is converted.
struct PgmCase {
    std::array<Quantity, 16> calibration;         // inputs 1..16 at [0..15]
    Quantity photoX, photoY, diagramX, diagramY;  // the current point, inputs 17..20
    QString comment;                              // the current point's comment, input 45, as typed
    std::vector<MeasuredPoint> points;            // the table, point i is number i + 5
    bool yVertexBottom = true;                    // "v" (else " ^")
    bool xVertexLeft = true;                      // "<" (else "  >")

    Quantity& input(int index) { return calibration[size_t(index - 1)]; }
    const Quantity& input(int index) const { return calibration[size_t(index - 1)]; }
    // The value of calibration input `index` (1..16), 0 while blank.
    double value(int index) const { return input(index).or0(); }
};

// Which way the current point is carried: from the photograph pair (input 17 or 18
// being edited), from the diagram pair (19 or 20), or not at all.
enum class Carry { None, Forward, Inverse };
Carry CarryFor(int editIndex);

struct PlanePoint {
    double x = 0, y = 0;
};

using Coefficients = std::array<double, 8>;  // c1..c8 at [0..7]

// The eight coefficients from the four point pairs, or none when the system is
// singular: a pivot whose magnitude is not above 1e-12 times the largest entry of its
// column, in any of the eight columns, or a coefficient that is not finite.
// Partial pivoting takes the largest candidate, ties going to the lower row.
std::optional<Coefficients> SolveCoefficients(const std::array<PlanePoint, 4>& photo,
                                              const std::array<PlanePoint, 4>& diagram);

// The transform and its inverse; a point where a denominator vanishes is not finite.
PlanePoint ToDiagram(const Coefficients& c, PlanePoint photo);
PlanePoint ToPhotograph(const Coefficients& c, PlanePoint diagram);

struct RectificationResult {
    // Solved; NotEnoughInputs while a calibration input is blank or negative;
    // NoSolution for a singular system.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Coefficients c{};
    // " 1:  0" .. " 8:  2": the coefficients cut to the shown decimals; empty unless
    // solved.
    std::array<QString, 8> coefficientTexts;
    // The calibration points carried through the transform: X and Y of point k at
    // [2k-2], [2k-1], cut to the shown decimals; blank unless solved.
    std::array<Quantity, 8> reproduced;
    // Every reproduced point, cut to the shown decimals, equals the typed diagram
    // point cut alike (a typed "10.0" or "12.3400" passes).
    bool checkPassed = false;
    // The current point after the carry (the typed pair and the computed one).
    Quantity photoX, photoY, diagramX, diagramY;
    Carry carried = Carry::None;
    // The carried point lies outside the first quadrant (a negative coordinate).
    bool outsideFirstQuadrant = false;

    bool solved() const { return status == SolveStatus::Solved; }
    // "NO SOLUTION" is shown: a singular system or a failed check.
    bool noSolution() const { return status == SolveStatus::NoSolution || (solved() && !checkPassed); }
};

// The whole computation the window runs after every edit. `editIndex` is the input
// being edited (it chooses the carry of the current point).
RectificationResult SolveRectification(const PgmCase& c, int editIndex, NumberFormat fmt);

// A coefficient as shown: " n:  " and the value cut to the shown decimals in its bare
// form, never "-0".
QString CoefficientText(int n, double value, NumberFormat fmt);

// The point as the table keeps it: at full resolution ("Max Res") or each value cut
// to the shown decimals; a line break in the comment becomes a blank, so the case
// file keeps one comment a line.
MeasuredPoint StoredPoint(const RectificationResult& r, const QString& comment, bool maxResolution, NumberFormat fmt);
QString OneLineComment(QString comment);

// The table's pages: 15 points a page, always a page after the last full one.
inline constexpr int PointsPerPage = 15;
int TablePageCount(int pointCount);
// "Page  1 of  2" for the 0-based page, held within the pages.
QString PageText(int page, int pointCount);

}  // namespace molvane::pgm
