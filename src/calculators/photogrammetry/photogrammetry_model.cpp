/*
 * Computes the plane-to-plane projective transform between photograph and diagram from four point
 * pairs, and turns its results into texts and table points. SolveRectification is the centre: it
 * checks the sixteen calibration values, has SolveCoefficients find the eight coefficients, tests
 * them by carrying the calibration points back, then carries the current point in the direction
 * CarryFor derives from the field edited last. Its result is what StoredPoint turns into a table
 * point. The functions keep no state between calls.
 */
#include "calculators/photogrammetry/photogrammetry_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::pgm {

// The side just typed is the source and the other side is computed. Editing any other field gives
// None, so the current point stays as it was.
Carry CarryFor(int editIndex) {
    if (editIndex == PhotoX || editIndex == PhotoY) return Carry::Forward;
    if (editIndex == DiagramX || editIndex == DiagramY) return Carry::Inverse;
    return Carry::None;
}

// Each point pair gives two linear equations. X = (c0 + c1 x + c2 y) / (1 + c3 x + c4 y) is
// multiplied out to c0 + c1 x + c2 y - c3 x X - c4 y X = X, and Y likewise with c5 to c7. Four
// pairs make the 8 by 8 system, solved by elimination with row pivoting.
std::optional<Coefficients> SolveCoefficients(const std::array<PlanePoint, 4>& photo,
                                              const std::array<PlanePoint, 4>& diagram) {
    constexpr int n = 8;
    double a[n][n] = {};
    double b[n] = {};
    for (int k = 0; k < 4; ++k) {
        const double x = photo[size_t(k)].x, y = photo[size_t(k)].y;
        const double X = diagram[size_t(k)].x, Y = diagram[size_t(k)].y;
        double* r = a[2 * k];
        r[0] = 1, r[1] = x, r[2] = y, r[3] = -x * X, r[4] = -y * X;
        b[2 * k] = X;
        double* s = a[2 * k + 1];
        s[3] = -x * Y, s[4] = -y * Y, s[5] = 1, s[6] = x, s[7] = y;
        b[2 * k + 1] = Y;
    }
    // A pivot counts as zero against the scale of its column as typed, so three
    // photograph points on one line are singular whether or not rounding leaves a
    // residue of 1e-15 where exact arithmetic gives 0.
    double columnMax[n] = {};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) columnMax[j] = std::max(columnMax[j], std::abs(a[i][j]));

    for (int k = 0; k < n; ++k) {
        int p = k;
        double big = std::abs(a[k][k]);
        for (int j = k + 1; j < n; ++j)
            if (std::abs(a[j][k]) >= big) big = std::abs(a[j][k]), p = j;  // ties: the lower row
        if (!(big > 1e-12 * columnMax[k])) return std::nullopt;            // also a column of zeros, or NaN
        if (p != k) {
            std::swap(a[p], a[k]);
            std::swap(b[p], b[k]);
        }
        for (int i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            // The entry below the pivot is not set to zero, since nothing reads column k below the
            // diagonal again.
            for (int j = k + 1; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    Coefficients c{};
    for (int k = n - 1; k >= 0; --k) {
        double sum = b[k];
        for (int j = k + 1; j < n; ++j) sum -= a[k][j] * c[size_t(j)];
        c[size_t(k)] = sum / a[k][k];
        if (!std::isfinite(c[size_t(k)])) return std::nullopt;
    }
    return c;
}

// On the line where d is 0 the division gives an infinity or NaN instead of a point;
// SolveRectification turns such a coordinate into a blank.
PlanePoint ToDiagram(const Coefficients& c, PlanePoint p) {
    const double d = 1 + c[3] * p.x + c[4] * p.y;
    return {(c[0] + c[1] * p.x + c[2] * p.y) / d, (c[5] + c[6] * p.x + c[7] * p.y) / d};
}

// Solves the two equations of ToDiagram for x and y by determinants; d2 is d1 with the sign
// turned. With c2 = c8 = 2 and the rest 0, the point (6, 8) gives d1 = -4 and x = -12 / -4 = 3, d2
// = 4 and y = 16 / 4 = 4.
PlanePoint ToPhotograph(const Coefficients& k, PlanePoint p) {
    const double c1 = k[0], c2 = k[1], c3 = k[2], c4 = k[3], c5 = k[4], c6 = k[5], c7 = k[6], c8 = k[7];
    const double X = p.x, Y = p.y;
    const double d1 = c3 * c7 - c8 * c2 + X * (c8 * c4 - c5 * c7) + Y * (c5 * c2 - c3 * c4);
    const double d2 = c2 * c8 - c7 * c3 + X * (c7 * c5 - c4 * c8) + Y * (c4 * c3 - c2 * c5);
    return {(c1 * c8 - c3 * c6 + (c6 * c5 - c8) * X + (c3 - c1 * c5) * Y) / d1,
            (c1 * c7 - c2 * c6 + (c6 * c4 - c7) * X + (c2 - c1 * c4) * Y) / d2};
}

QString CoefficientText(int n, double value, NumberFormat fmt) {
    return NumberText(n) + QStringLiteral(":  ") + TrimmedNumberText(value, fmt);
}

namespace {

// A typed value the solver can use: given and in the first quadrant.
bool Usable(const Quantity& q) { return q.given() && q.or0() >= 0 && std::isfinite(q.or0()); }

}  // namespace

RectificationResult SolveRectification(const PgmCase& c, int editIndex, NumberFormat fmt) {
    RectificationResult r;
    // The current point is copied first, so each early return hands it back unchanged.
    r.photoX = c.photoX, r.photoY = c.photoY, r.diagramX = c.diagramX, r.diagramY = c.diagramY;
    for (const Quantity& q : c.calibration)
        if (!Usable(q)) return r;  // nothing is solved until all sixteen hold numbers

    std::array<PlanePoint, 4> photo, diagram;
    for (int k = 1; k <= CalibrationPoints; ++k) {
        photo[size_t(k - 1)] = {c.value(PhotoXInput(k)), c.value(PhotoYInput(k))};
        diagram[size_t(k - 1)] = {c.value(DiagramXInput(k)), c.value(DiagramYInput(k))};
    }
    const std::optional<Coefficients> solved = SolveCoefficients(photo, diagram);
    if (!solved) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    r.status = SolveStatus::Solved;
    r.c = *solved;
    for (int i = 0; i < 8; ++i) r.coefficientTexts[size_t(i)] = CoefficientText(i + 1, r.c[size_t(i)], fmt);

    // The check compares numbers at the shown precision: the reproduced point cut to
    // the shown decimals against the typed one cut alike, so "10.0", "0.5" or a
    // read-out "12.3400" passes when the transform is exact.
    r.checkPassed = true;
    for (int k = 0; k < CalibrationPoints; ++k) {
        const PlanePoint back = ToDiagram(r.c, photo[size_t(k)]);
        const double typed[2] = {diagram[size_t(k)].x, diagram[size_t(k)].y};
        const double got[2] = {back.x, back.y};
        for (int j = 0; j < 2; ++j) {
            // Two entries a point, X then Y: point 3 has 4 and 5. A coordinate that is not finite
            // becomes blank and fails the check, but a failed check does not stop the carry below.
            Quantity& shown = r.reproduced[size_t(2 * k + j)];
            shown = std::isfinite(got[j]) ? Quantity(CutDecimals(got[j], fmt)) : Quantity();
            if (!shown.given() || shown.or0() != CutDecimals(typed[j], fmt)) r.checkPassed = false;
        }
    }

    const Carry carry = CarryFor(editIndex);
    if (carry == Carry::Forward && Usable(c.photoX) && Usable(c.photoY)) {
        const PlanePoint d = ToDiagram(r.c, {c.photoX.or0(), c.photoY.or0()});
        r.diagramX = FiniteOrBlank(d.x), r.diagramY = FiniteOrBlank(d.y);
        r.carried = Carry::Forward;
        r.outsideFirstQuadrant = d.x < 0 || d.y < 0;
    } else if (carry == Carry::Inverse && Usable(c.diagramX) && Usable(c.diagramY)) {
        const PlanePoint p = ToPhotograph(r.c, {c.diagramX.or0(), c.diagramY.or0()});
        r.photoX = FiniteOrBlank(p.x), r.photoY = FiniteOrBlank(p.y);
        r.carried = Carry::Inverse;
        r.outsideFirstQuadrant = p.x < 0 || p.y < 0;
    }
    return r;
}

QString OneLineComment(QString comment) {
    // The pair goes first, so a CR LF becomes one blank and not two. A break left in would shift
    // every later comment in the case file, which has one line for each.
    comment.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    comment.replace(QLatin1Char('\r'), QLatin1Char(' '));
    comment.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return comment;
}

MeasuredPoint StoredPoint(const RectificationResult& r, const QString& comment, bool maxResolution, NumberFormat fmt) {
    // A blank coordinate is stored as 0.
    const auto keep = [&](const Quantity& q) { return maxResolution ? q.or0() : CutDecimals(q.or0(), fmt); };
    return {keep(r.photoX), keep(r.photoY), keep(r.diagramX), keep(r.diagramY), OneLineComment(comment)};
}

// One row more than the points is counted, so there is always a free row: at ten rows a page, 9
// points need one page and 10 points two. No points still make one page, which keeps the clamp in
// PageText valid.
int TablePageCount(int pointCount) { return (std::max(pointCount, 0) + 1 + PointsPerPage - 1) / PointsPerPage; }

QString PageText(int page, int pointCount) {
    const int pages = TablePageCount(pointCount);
    page = std::clamp(page, 0, pages - 1);
    return QStringLiteral("Page ") + NumberText(page + 1) + QStringLiteral(" of ") + NumberText(pages);
}

}  // namespace molvane::pgm
