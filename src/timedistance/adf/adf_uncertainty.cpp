/*
 * Fills the grid of texts for the uncertainty page and keeps the numbers behind it.
 * BuildAdfUncertaintyTable lays out headings and nominal texts, hands the typed cells and an
 * evaluator around TableFactor to RunFiniteDifference, then copies the returned rows, averages,
 * sum and uncertainty into place. Row numbers are fixed here, and the window copies the grid cell
 * by cell into its labels, so a moved row moves on screen too.
 */
#include "timedistance/adf/adf_uncertainty.h"

#include <cmath>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::adf {
namespace {

// Table columns.
enum Col { Title = 0, VariableCol = 1, Value = 2, Result = 3, Diff = 4, DiffSq = 5, Nominal = 6 };

// With the rate option on, v is a rate: InSpeed works in place on a copy, and dividing by Gravity
// gives the factor that FmtAccelPrimary turns into text. Otherwise v is printed as it is.
QString ResultText(double v, const Settings& s) {
    if (s.on(opt::AccelRate)) {
        double fps = v;
        InSpeed(fps, s);
        return FmtAccelPrimary(fps / s.Gravity, s).text;
    }
    return FormatDecimals(v, s);
}

}  // namespace

// Time matches neither test and comes back unchanged.
double AdfDisplayValue(int variable, double internal, const Settings& s) {
    if (variable == SpeedInitialRow || variable == SpeedFinalRow) return FmtSpeedPrimary(internal, s).display;
    if (variable == DistanceRow) return FmtLengthFt(internal, s).display;
    return internal;
}

AdfUncertaintyTable BuildAdfUncertaintyTable(const FactorCase& c, const AdfShownTexts& shown, const Settings& s) {
    AdfUncertaintyTable t;
    auto& T = t.TDA;
    const bool rate = s.on(opt::AccelRate);
    const QString heading = rate ? QStringLiteral("Rate") : QStringLiteral("f/fa");

    T[VariableCol][0] = QStringLiteral("Variable");
    T[Nominal][0] = QStringLiteral("Nominal");
    T[Value][0] = QStringLiteral("Value");
    T[Result][0] = heading;
    T[Diff][0] = QStringLiteral("Difference");
    T[DiffSq][0] = QStringLiteral("Difference^2");
    T[Title][0] = QStringLiteral("Finite Difference Analysis");

    // Rows of the high and the low pass of each variable, in table order.
    constexpr std::array<int, Variables> highRow{1, 4, 6, 9}, lowRow{2, 5, 7, 10};
    // The passes end at row 10 because the averages and sums start at row 11. Distance (k = 2)
    // takes rows 6 and 7.
    for (size_t k = 0; k < Variables; ++k) {
        const QString name = QString::fromLatin1(VariableNames[k]);
        T[VariableCol][size_t(highRow[k])] = QStringLiteral("High") + QString(9, QLatin1Char(' ')) + name;
        T[VariableCol][size_t(lowRow[k])] = QStringLiteral("Low") + QString(10, QLatin1Char(' ')) + name;
    }

    // The speed rows show no nominal when distance and time are both above 0.
    const bool speedsIdle = c.distance.or0() > 0 && c.time.or0() > 0;
    for (size_t k = 0; k < Variables; ++k) {
        if (k < 2 && speedsIdle) continue;
        T[Nominal][size_t(highRow[k])] = T[Nominal][size_t(lowRow[k])] = shown.nominal[k];
    }

    // The cells vary the case's values (internal units); their texts are only shown.
    std::vector<FdInput> inputs;
    for (size_t k = 0; k < Variables; ++k) {
        const CellPair& cells = c.cells[k];
        // The maximum goes first here, in the texts as in the values below, although AdfShownTexts
        // keeps the minimum at index 0. Swapping just one pair would print a text beside the other
        // cell's result.
        FdInput in{QString::fromLatin1(VariableNames[k]), shown.cells[k][1], shown.cells[k][0], {}};
        in.cells = std::pair{cells.maximum, cells.minimum};
        inputs.push_back(in);
    }
    std::array<double, Variables> nominal{};
    // A blank input enters the calculation as 0.
    for (int v = 0; v < Variables; ++v) nominal[size_t(v)] = NominalOf(c, v).or0();
    const FdEvaluator evaluate = MakeFdEvaluator(
        nominal, [&s](std::array<double, Variables>& w, int input, double value) -> std::optional<double> {
            // An index outside 0 to 3 replaces nothing, so the factor then comes from the values
            // as they stand in w.
            if (input >= 0 && input < Variables) w[size_t(input)] = value;
            return TableFactor(w[SpeedInitialRow], w[SpeedFinalRow], w[DistanceRow], w[TimeRow], s);
        });
    const FdResult fd = RunFiniteDifference(inputs, evaluate, s);
    t.nominal = fd.nominal;
    for (size_t k = 0; k < Variables; ++k) {
        for (bool high : {true, false}) {
            const FdRow* r = fd.row(int(k), high);
            // A pass without a row leaves its cells empty and its entry in results at 0.
            if (!r) continue;
            const size_t row = size_t(high ? highRow[k] : lowRow[k]);
            // High passes fill results 1 to 4 and low passes 5 to 8: Distance (k = 2) goes to 3
            // and 7.
            t.results[(high ? 1 : 5) + k] = r->result;
            T[Value][row] = r->valueText;
            double shownResult = r->result, dShown = r->difference, sqShown = r->square;
            T[Result][row] = FormatDecimals(shownResult, s);
            T[Diff][row] = FormatDecimals(dShown, s);
            T[DiffSq][row] = FormatDecimals(sqShown, s);
        }
    }

    T[Nominal][11] = QStringLiteral("Average Squares:");
    for (size_t k = 0; k < Variables && k < fd.inputs.size(); ++k) {
        t.meanSquares[k] = fd.inputs[k].average;
        double shownMean = t.meanSquares[k];
        // The averages take rows 11 to 14 of the value column, one per variable, so Distance
        // shares row 13 with the sum of squares.
        T[Value][11 + k] = FormatDecimals(shownMean, s);
    }
    t.sumOfSquares = fd.sum;
    t.uncertainty = fd.uncertainty;
    double sumShown = t.sumOfSquares, rootShown = t.uncertainty;
    T[Diff][13] = QStringLiteral("Sum of Squares:");
    T[DiffSq][13] = FormatDecimals(sumShown, s);
    T[Diff][15] = QStringLiteral("Square Root:");
    T[DiffSq][15] = FormatDecimals(rootShown, s);

    // The result line above the headings (row 1 of TDA0 stays empty).
    T[Title][3] = heading;
    // Only the nominal and the uncertainty go through ResultText; the pass rows above print their
    // numbers directly.
    T[Title][4] = ResultText(t.nominal, s);
    T[Title][5] = QStringLiteral("Uncertainty (+/-) =");
    T[Title][6] = ResultText(t.uncertainty, s);
    return t;
}

}  // namespace molvane::adf
