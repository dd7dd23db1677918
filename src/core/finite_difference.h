#pragma once
// The finite-difference uncertainty analysis every window shares.
//
// One result of a window is solved with all inputs at their nominal values, then
// once with each input at its High and at its Low value (the others nominal). The
// change d of the result against the nominal result, in the result's display unit,
// gives per input the average of the two squares, (dHigh^2 + dLow^2) / 2; their sum
// S and the uncertainty U = sqrt(S) follow from the unrounded values.
//
// A window plugs in its inputs (name, the High and Low cells' values as their rows keep
// them, in the unit its evaluator takes, and the texts they show) and an evaluator
// made with `MakeFdEvaluator` from a COPY of its data: every call starts from that
// copy, so one perturbation never leaks into the next and the window's own results
// stay as they were. The result struct lists every row with its status; each window
// lays it out its own way.

#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"

namespace molvane {

struct Settings;

struct FdInput {
    QString name;
    // The cells as they show ("" for an empty one), for the report's value column only:
    // a text is never read as a number here ("110e" shows, and holds no value).
    QString highText, lowText;
    // What the cells' rows keep, in the evaluator's unit: what is varied. A blank one
    // (an empty cell, or one whose text holds no number) is a blank cell.
    std::pair<Quantity, Quantity> cells{};  // {High, Low}
};

// The result for a perturbation: input index and its value, or input -1 for the
// nominal solve. nullopt (or a value that is not finite) means the solve failed.
using FdEvaluator = std::function<std::optional<double>(int input, double value)>;

template <class Data, class F>
FdEvaluator MakeFdEvaluator(const Data& nominal, F evaluate) {
    return [snapshot = nominal, evaluate](int input, double value) -> std::optional<double> {
        Data work = snapshot;
        return evaluate(work, input, value);
    };
}

enum class FdOrder {
    HighsThenLows,    // every High, then every Low (time-distance windows, factor window)
    HighLowPerInput,  // High then Low of each input in turn
};

enum class FdBlankRule {
    BlankIsNominal,       // a blank cell gives the nominal result and d = 0 (still divided by 2)
    SkipBothBlankOrZero,  // an input whose two cells are blank or read 0 is not varied at all
};

struct FdOptions {
    FdOrder order = FdOrder::HighsThenLows;
    FdBlankRule blank = FdBlankRule::BlankIsNominal;
    // The grid shows each difference and square cut to the display decimals and the
    // square is taken of the cut difference: with this set the arithmetic does the
    // same (difference and square cut, then averaged, summed and rooted uncut), so the
    // uncertainty is the one the rows show.
    bool squareOfCutDifference = false;
};

enum class FdRowStatus {
    Solved,
    Blank,    // the cell was blank: nominal result, difference 0
    Skipped,  // the input is not varied (SkipBothBlankOrZero)
    Failed,   // the solve failed: no result, the row says so and adds nothing
};

struct FdRow {
    int input = 0;
    bool high = true;
    FdRowStatus status = FdRowStatus::Blank;
    QString valueText;      // the cell's text as it shows ("" for an empty cell)
    double value = 0;       // the value the cell's row keeps (evaluator's unit)
    double result = 0;      // display unit of the result, unrounded
    double difference = 0;  // result - nominal
    double square = 0;
};

struct FdInputSummary {
    double highSquare = 0, lowSquare = 0;
    double average = 0;
    bool varied = true;   // false when skipped
    bool failed = false;  // one of its solves failed
};

struct FdResult {
    bool nominalSolved = false;
    double nominal = 0;
    std::vector<FdRow> rows;             // in evaluation order
    std::vector<FdInputSummary> inputs;  // per input, in the order given
    double sum = 0;
    double uncertainty = 0;
    int failedRows = 0;

    // The uncertainty stands for every perturbation only when nothing failed.
    bool complete() const { return nominalSolved && failedRows == 0; }
    // The row of an input's High or Low end; nullptr when it was not evaluated.
    const FdRow* row(int input, bool high) const;
};

// Runs the analysis. With a failed nominal solve no perturbation is solved: the
// result says so and holds no rows.
FdResult RunFiniteDifference(const std::vector<FdInput>& inputs, const FdEvaluator& evaluate, const Settings& s,
                             const FdOptions& options = {});

// A row's result text for a failed solve.
QString FdFailedText();

}  // namespace molvane
