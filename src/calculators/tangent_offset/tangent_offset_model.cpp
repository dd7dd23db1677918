/*
 * Turns a typed case into one page of offsets from a tangent to an arc, plus a scale for the
 * paper. ComputeOffsetPage settles the radius first, and one found from the chord and middle
 * ordinate takes precedence over a typed one. Nothing is kept between calls: the caller passes
 * nextPage back in to walk the table.
 */
#include "calculators/tangent_offset/tangent_offset_model.h"

#include <cmath>

#include "core/number_format.h"

namespace molvane::toff {

namespace {

double Positive(const Quantity& q) { return q.or0() > 0 ? q.or0() : 0; }

}  // namespace

Quantity ChordRadiusOf(const OffsetCase& c) {
    const double chord = Positive(c.chord), middle = Positive(c.middleOrdinate);
    if (chord <= 0 || middle <= 0) return {};
    const double r = chord * chord / (8 * middle) + middle / 2;
    return FiniteOrBlank(r);
}

QString ScaleText(const OffsetCase& c, const Settings& s) {
    const double paper = c.paperLength.or0();
    if (paper <= 0) return {};
    double q = c.scene.or0() / paper;
    if (!std::isfinite(q)) return {};
    // Rounding up keeps the whole scene on the paper: 100 / 8 = 12.5 gives 13. A negative quotient
    // is only cut to the displayed decimals.
    if (q > 0 && q != std::floor(q))
        q = std::floor(q) + 1;
    else
        q = CutDecimals(q, NumberFormat::From(s));
    const QString text = TrimmedNumberText(q, s);
    return QStringLiteral("1 :") + (text.startsWith(u'-') ? QString() : QStringLiteral(" ")) + text;
}

OffsetPage ComputeOffsetPage(const OffsetCase& c, int page, const Settings& s) {
    OffsetPage p;
    // Holds the same page for the return below when no radius is found.
    p.nextPage = page;
    const Quantity chordRadius = ChordRadiusOf(c);
    const double r = chordRadius.given() ? chordRadius.or0() : Positive(c.radius);
    if (!(r > 0)) return p;
    // The offsets are R - sqrt(R^2 - x^2): a radius whose square cannot be held has none.
    if (!std::isfinite(r * r)) {
        p.status = SolveStatus::NoSolution;
        return p;
    }
    p.status = SolveStatus::Solved;
    p.radius = r;
    p.scaleShown = c.paperLength.or0() > 0;
    p.scaleText = ScaleText(c, s);

    const double tangent = c.tangentLength.or0(), interval = c.interval.or0();
    // Without a step along a tangent given, the table would list x = 0 without end.
    if (interval == 0 && tangent > 0) {
        p.status = SolveStatus::NoSolution;
        p.nextPage = 0;
        return p;
    }
    double lastX = 0;
    bool beyondStart = false;  // a point before -R: every later point lies farther back
    for (int k = page * RowsPerPage; k < (page + 1) * RowsPerPage; ++k) {
        const double x = k * interval;
        lastX = x;
        if (x > r) break;
        if (x < -r) {
            beyondStart = true;
            break;
        }
        p.rows.push_back({x, r - std::sqrt(r * r - x * x)});
        // Tested after the row is stored, so the point that reaches the tangent length is still
        // listed. A blank length reads as 0 and ends page 0 at x = 0.
        if (x >= tangent) break;
    }
    if (lastX >= tangent || beyondStart || page >= LastPage)
        p.nextPage = 0;
    else
        p.nextPage = page + 1;
    return p;
}

}  // namespace molvane::toff
