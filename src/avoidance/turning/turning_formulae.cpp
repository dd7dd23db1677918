/*
 * Builds the page that sets twelve avoidance distance formulas side by side, a turn and a lane
 * change for each of six methods. One constant table drives it: each row ties a method and kind to
 * its coefficients, formula texts and window label indices. CompareFormulae walks that table in
 * order, takes the two true-arc distances from results computed beforehand and gets the other ten
 * from AuthorDistance, then fills in the texts and finds the largest distance. Calculation stays
 * in feet and ft/s; metric units enter only in the texts. The comparison is all or nothing: one
 * missing or negative distance leaves the whole result empty.
 */
#include "avoidance/turning/turning_formulae.h"

#include <cmath>
#include <iterator>

#include "core/formula_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::cam {

namespace {

// One row of the page: its method, kind, the coefficient of the author formulas
// (0 for the others) in ft and ft/s and its metric text, the symbols and the
// template of the numbers, and the window's label indices.
struct RowSpec {
    Author author;
    bool lane;
    const char* imperialCoefficient;  // "" where the formula has none
    const char* metricCoefficient;
    const char* symbols;  // after the coefficient; "{Le}" is the lane-change length's symbol
    const char* numbers;  // after the coefficient
    // The label indices follow the window's own numbering, not the row order: row 8 has formula
    // label 10 but numbers label 7. Only bar equals the row index.
    int formulaLabel, numbersLabel, bar;
};

// Row order matters. Turn and lane change alternate, so CompareFormulae can file turn row i under
// i / 2, and ComparisonRowLabels uses the same row numbers. A metric coefficient is the imperial
// one divided by the square root of 0.3048, because L stands under the root: 0.249 / 0.5521 =
// 0.451.
constexpr RowSpec Rows[12] = {
    {Author::VelbrinTrueArc, false, "", "", "D = Sqr(2*L*V^2/(g*Afy)-L^2)",
     "D = Sqr (2 * {L} *{V}^2 / ({g} * {Afy}) - {L}^2)", 0, 11, 0},
    {Author::VelbrinTrueArc, true, "", "", "D = 2*Sqr(L*V^2/(g*Afy)-(L/2)^2)",
     "D = 2 * Sqr ({L} *{V}^2 / ({g} * {Afy}) - ({L} / 2)^2)", 6, 12, 1},
    {Author::VelbrinParabolic, false, "", "", "D = V * Sqr (2 * L / (g * Afy))",
     "D = {V} * Sqr (2 * {L} / ({g} * {Afy}))", 1, 1, 2},
    {Author::VelbrinParabolic, true, "", "", "D = 2 * V * Sqr (L / (g * Afy))",
     "D = 2 * {V} * Sqr ({L} / ({g} * {Afy}))", 2, 2, 3},
    {Author::Daily, false, "0.249", "0.451", "V * Sqr (L / Afy)", "{V} * Sqr ({L} / {Afy})", 3, 3, 4},
    {Author::Daily, true, "0.499", "0.904", "V * Sqr ({Le} / Afy)", "{V} * Sqr ({Le} / {Afy})", 4, 4, 5},
    {Author::Limpert, false, "0.235", "0.426", "V * Sqr (L / Afy)", "{V} * Sqr ({L} / {Afy})", 5, 5, 6},
    {Author::Limpert, true, "0.47", "0.851", "V * Sqr ({Le} / Afy)", "{V} * Sqr ({Le} / {Afy})", 7, 6, 7},
    {Author::Lofgren, false, "0.225", "0.408", "V * Sqr (L / Afy)", "{V} * Sqr ({L} / {Afy})", 10, 7, 8},
    {Author::Lofgren, true, "0.45", "0.815", "V * Sqr ({Le} / Afy)", "{V} * Sqr ({Le} / {Afy})", 11, 8, 9},
    {Author::Mitchell, false, "", "", "D = V * Sqr (L / (0.5 * g * Afy))", "D = {V} * Sqr ({L} / (0.5 * {g} * {Afy}))",
     12, 9, 10},
    {Author::Mitchell, true, "", "", "D = 2 * V * Sqr ({Le} / (0.5 * g * Afy))",
     "D = 2 * {V} * Sqr ({Le} / (0.5 * {g} * {Afy}))", 13, 10, 11},
};

// The coefficient in ft and ft/s of an author formula, from its text.
double Coefficient(const RowSpec& row) { return QString::fromLatin1(row.imperialCoefficient).toDouble(); }

// Written as !(x >= 0) so that NaN is refused together with negative numbers; infinity is refused
// as well. Zero is valid and gives a distance of zero.
std::optional<double> Root(double x) {
    if (!(x >= 0) || !std::isfinite(x)) return std::nullopt;
    return std::sqrt(x);
}

}  // namespace

QString AuthorCaption(Author a) {
    switch (a) {
        case Author::VelbrinTrueArc:
            return QStringLiteral("Velbrin (True Arc)");
        case Author::VelbrinParabolic:
            return QStringLiteral("Velbrin (Parabolic Curve)");
        case Author::Daily:
            return QStringLiteral("Daily (Parabolic Curve)");
        case Author::Limpert:
            return QStringLiteral("Limpert (Parabolic Curve)");
        case Author::Lofgren:
            return QStringLiteral("Lofgren (Parabolic Curve)");
        case Author::Mitchell:
            return QStringLiteral("Mitchell (Parabolic Curve)");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out an enumerator added without a caption.
    return {};
}

// Holds the same cases as AuthorCaption with a shorter curve name; a new method needs an entry in
// both.
QString AuthorOptionCaption(Author a) {
    switch (a) {
        case Author::VelbrinTrueArc:
            return QStringLiteral("Velbrin (True Arc)");
        case Author::VelbrinParabolic:
            return QStringLiteral("Velbrin (P-Curve)");
        case Author::Daily:
            return QStringLiteral("Daily (P-Curve)");
        case Author::Limpert:
            return QStringLiteral("Limpert (P-Curve)");
        case Author::Lofgren:
            return QStringLiteral("Lofgren (P-Curve)");
        case Author::Mitchell:
            return QStringLiteral("Mitchell (P-Curve)");
    }
    return {};
}

QString ComparisonTitle() { return QStringLiteral("Collision Avoidance Formulae Comparison"); }

QString ParabolicNote() {
    return QStringLiteral(
        "The following formulae all treat the vehicle path as a parabolic curve as opposed to an arc, creating an "
        "error with a magnitude related to the lateral distance.");
}

QString MiddleOrdinateCaption() {
    return QStringLiteral(
        "Formula requires a Middle Ordinate equal to one-half of the Lateral Distance to function properly.");
}

// The row is the index into the table, the same as in the comparison's rows. An index out of range
// gives default labels instead of reading past the table.
ComparisonLabels ComparisonRowLabels(int row) {
    if (row < 0 || row >= int(std::size(Rows))) return {};
    const RowSpec& r = Rows[row];
    return {r.formulaLabel, r.numbersLabel, r.bar};
}

// Expects V in ft/s, L in feet and Afy as a multiple of g. Both Afy and g must be above zero, even
// for the formulas that do not use g, and NaN fails the test too.
std::optional<double> AuthorDistance(Author a, bool laneChange, double V, double L, double Afy, double g) {
    if (!(Afy > 0) || !(g > 0)) return std::nullopt;
    std::optional<double> root;
    double k = 0;
    switch (a) {
        case Author::VelbrinTrueArc: {
            // The true arc at the path radius V^2 / (g Afy); no run where the radius is
            // too small to reach L (turn) or L/2 (lane change).
            const double Ra = V * V / (g * Afy);
            // With V = 60, L = 12, Afy = 0.3 and g = 32.2, Ra is 372.67: the turn gives Sqr(8944.1
            // - 144) = 93.81 and the lane change 2 * Sqr(4472.05 - 36) = 133.21.
            const std::optional<double> run = laneChange ? Root(L * Ra - (L / 2) * (L / 2)) : Root(2 * L * Ra - L * L);
            if (!run) return std::nullopt;
            return FiniteValue(laneChange ? 2 * *run : *run);
        }
        case Author::VelbrinParabolic:
            root = Root(laneChange ? L / (g * Afy) : 2 * L / (g * Afy));
            k = laneChange ? 2 : 1;
            break;
        case Author::Mitchell:
            // L is used as passed, so halving for a lane change is up to the caller. With V = 60,
            // Afy = 0.3 and g = 32.2, passing 6 gives 133.7, the same as the parabolic case above
            // gives for the full 12.
            root = Root(L / (0.5 * g * Afy));
            k = laneChange ? 2 : 1;
            break;
        default:
            // The number is parsed from the text the page prints, so the two cannot drift apart.
            // The imperial one is used whatever the display units, since V and L are in feet.
            for (const RowSpec& row : Rows)
                if (row.author == a && row.lane == laneChange) k = Coefficient(row);
            root = Root(L / Afy);
            break;
    }
    if (!root) return std::nullopt;
    return FiniteValue(k * V * *root);
}

std::optional<FormulaComparison> CompareFormulae(const TurningInputs& in, const TurningResults& r, bool halfLateral,
                                                 const Settings& s) {
    const double g = s.Gravity;
    // The first two rows are copied from these results, so the page cannot be built without them.
    if (!r.speed || !r.turnDistanceX || !r.laneChangeDistanceX) return std::nullopt;
    const double V = *r.speed, L = in.lateralDistance, Tr = in.reactionTime;
    const double Le = halfLateral ? L / 2 : L;
    const bool imperial = s.on(opt::Imperial);
    const NumberFormat fmt = NumberFormat::From(s);

    FormulaComparison c;
    c.caption = ComparisonTitle();
    if (Tr * V > 0) c.caption += QStringLiteral(" without Reaction Distance of") + FmtLengthFt(Tr * V, s).text;

    // Every formula below uses the lateral acceleration as shown.
    double Afy = in.lateralAccel;
    const std::optional<QString> afyText = FormulaNumberInPlace(Afy, fmt);
    c.lateralAccelShown = Afy;
    // Tested after the call above, because the value that counts is the one shown, which may no
    // longer be above zero.
    if (!(Afy > 0) || !(g > 0)) return std::nullopt;

    // A separate copy in ft/s or m/s, for the text only; V itself goes unchanged into the
    // distances. 60 ft/s becomes 18.288 m/s.
    double speedShown = imperial ? V : V * 12 * 2.54 / 100;
    const std::optional<QString> speedNumber = FormulaNumberInPlace(speedShown, fmt);
    if (!speedNumber) return std::nullopt;
    c.speedText = (speedShown < 0 ? QString() : QStringLiteral(" ")) + *speedNumber;
    // The g the distances are computed with, in the length system of the texts (it
    // follows the primary speed unit, which may be of the other system): the numbers
    // put in give the distance shown.
    const QString gText = TrimmedNumberText(imperial ? g : g * 12 * 2.54 / 100, fmt);
    const QString lText = TrimmedNumberText(FmtLengthFt(L, s).value, fmt);
    // Halves the length as displayed, not the internal one, so L and L/2 agree on the page: a
    // shown 12 gives 6.
    const QString leText = halfLateral ? NumberText(Val(lText) / 2).trimmed() : NumberText(Val(lText)).trimmed();
    const QString leSymbol = halfLateral ? QStringLiteral("(L/2)") : QStringLiteral("L");

    for (size_t i = 0; i < c.rows.size(); ++i) {
        const RowSpec& spec = Rows[i];
        ComparisonRow& row = c.rows[i];
        row.author = spec.author;
        row.laneChange = spec.lane;
        row.formulaLabel = spec.formulaLabel;
        row.numbersLabel = spec.numbersLabel;
        row.bar = spec.bar;

        // The parabolic lane change gets the full L because its formula already contains the
        // halving; passing Le would halve it twice. The other lane changes take Le, which is L/2
        // only when halfLateral is set.
        std::optional<double> d;
        if (spec.author == Author::VelbrinTrueArc)
            d = spec.lane ? r.laneChangeDistanceX : r.turnDistanceX;
        else
            d = AuthorDistance(spec.author, spec.lane, V,
                               spec.author == Author::VelbrinParabolic ? L : (spec.lane ? Le : L), Afy, g);
        if (!d || *d < 0) return std::nullopt;
        row.distance = *d;
        const Shown shown = FmtLengthFt(*d, s);
        row.distanceText = shown.text;
        // Turn rows have even indices, so rows 0, 2 to 10 fill places 0 to 5. The displayed value
        // is stored, not the distance in feet.
        if (!spec.lane) c.turnDistancesShown[size_t(i / 2)] = shown.value;

        const QString coefficient = QString::fromLatin1(imperial ? spec.imperialCoefficient : spec.metricCoefficient);
        const QString lead =
            coefficient.isEmpty() ? QString() : QStringLiteral("D = ") + coefficient + QStringLiteral(" * ");
        row.formula = lead + QString::fromLatin1(spec.symbols).replace(QStringLiteral("{Le}"), leSymbol);
        const std::optional<QString> numbers =
            FillFormula(lead + QString::fromLatin1(spec.numbers),
                        {{u"V", c.speedText}, {u"L", lText}, {u"Le", leText}, {u"g", gText}, {u"Afy", afyText}});
        // A failed fill leaves only this text unset; the row and its distance still count.
        if (numbers) row.withNumbers = *numbers;
    }

    // The common scale: a later row replaces the largest only when strictly larger.
    for (const ComparisonRow& row : c.rows)
        if (row.distance > c.largest) c.largest = row.distance;
    // Without a distance above zero there is no scale to draw the rows against.
    if (!(c.largest > 0)) return std::nullopt;
    return c;
}

}  // namespace molvane::cam
