#pragma once
// The tangent offset table: for points at equal intervals along a tangent, the
// perpendicular offset from the tangent to a circular arc of radius R,
// R - sqrt(R^2 - x^2), a page of 20 rows at a time, so that the arc can be plotted on
// a scale diagram; the radius typed or found from a chord and its middle ordinate; and
// the largest whole-number scale at which a scene fits on paper of a given length.
// Every length is in one unit of the user's choice: nothing is converted. Pure: the
// typed case, the page and the settings in, a named result out.

#include <QtCore/QString>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::toff {

// The window's control indices (its Label array), named once.
inline constexpr int Chord = 1, MiddleOrdinate = 2, Radius = 3, PaperLength = 4, Scene = 5, TangentLength = 6,
                     Interval = 7;

inline constexpr int RowsPerPage = 20;
// The page counter stays a page number whose first row, 20 times the page, is a
// 16-bit number: a table that never reaches its tangent length starts over at page 0.
inline constexpr int LastPage = 32767 / RowsPerPage - 1;

// What the user types; a blank or a value of 0 is "not given", and so is a length
// below 0 (the interval and the scene keep their sign).
struct OffsetCase {
    Quantity chord, middleOrdinate, radius, paperLength, scene, tangentLength, interval;
};

// C^2 / (8 M) + M / 2 when the chord and the middle ordinate are both above 0 (and the
// radius can be held); blank otherwise.
Quantity ChordRadiusOf(const OffsetCase& c);

struct OffsetRow {
    double x = 0;       // distance along the tangent
    double offset = 0;  // R - sqrt(R^2 - x^2)
};

struct OffsetPage {
    SolveStatus status = SolveStatus::NotEnoughInputs;  // Solved: a radius was found
    Quantity radius;                                    // the radius the table used
    bool scaleShown = false;                            // a paper length above 0
    QString scaleText;                                  // "1 : 25"
    std::vector<OffsetRow> rows;                        // at most RowsPerPage
    // The page the next "Compute" shows: 0 once the table reached the tangent length
    // (or can show nothing more), else the next one; the same page when no radius
    // could be found.
    int nextPage = 0;
};

// The scale text "1 :" + blank + q (a negative q shows its sign in the blank's place),
// where q = scene / paper, raised to the next whole number when it has a fraction.
// Empty when the paper length is not above 0 or q cannot be held.
QString ScaleText(const OffsetCase& c, const Settings& s);

// One page (0-based) of the table: x = k I for k = 20 page, 20 page + 1, ...; a point
// beyond the radius on either side (no offset) ends the table before its row, and the
// first point at or past the tangent length ends it after its row. A radius whose
// square cannot be held, or an interval of 0 (or none) along a tangent length given,
// gives no table (NoSolution).
OffsetPage ComputeOffsetPage(const OffsetCase& c, int page, const Settings& s);

}  // namespace molvane::toff
