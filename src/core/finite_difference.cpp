#include "core/finite_difference.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"

namespace molvane {

QString FdFailedText() { return QStringLiteral("No Solution"); }

const FdRow* FdResult::row(int input, bool high) const {
    for (const FdRow& r : rows)
        if (r.input == input && r.high == high) return &r;
    return nullptr;
}

namespace {

std::optional<double> Evaluate(const FdEvaluator& evaluate, int input, double value) {
    if (!evaluate) return std::nullopt;
    std::optional<double> r = evaluate(input, value);
    if (r && !std::isfinite(*r)) return std::nullopt;
    return r;
}

}  // namespace

FdResult RunFiniteDifference(const std::vector<FdInput>& inputs, const FdEvaluator& evaluate, const Settings& s,
                             const FdOptions& options) {
    FdResult out;
    out.inputs.resize(inputs.size());
    // The largest square that every row's square can be summed with and still be held,
    // so that the sum and its root stay finite.
    const double squareLimit = std::numeric_limits<double>::max() / (2.0 * double(std::max<size_t>(1, inputs.size())));
    const std::optional<double> nominal = Evaluate(evaluate, -1, 0);
    if (!nominal) return out;
    out.nominalSolved = true;
    out.nominal = *nominal;

    const auto fail = [&out](FdRow& row, FdInputSummary& sum) {
        row.status = FdRowStatus::Failed;
        row.result = row.difference = row.square = 0;
        sum.failed = true;
        ++out.failedRows;
        out.rows.push_back(row);
    };
    auto perturb = [&](int i, bool high) {
        const FdInput& in = inputs[size_t(i)];
        FdInputSummary& sum = out.inputs[size_t(i)];
        FdRow row;
        row.input = i;
        row.high = high;
        if (options.blank == FdBlankRule::SkipBothBlankOrZero && !in.cells.first.nonZero() &&
            !in.cells.second.nonZero()) {
            sum.varied = false;
            row.status = FdRowStatus::Skipped;
            row.result = out.nominal;
            out.rows.push_back(row);
            return;
        }
        row.valueText = high ? in.highText : in.lowText;
        // A cell typed "12,5" or "12e" holds no number, as its row keeps none: it is a
        // blank cell, never a value of 0 nor the digits before the letter.
        const std::optional<double> cell = (high ? in.cells.first : in.cells.second).optional();
        if (!cell) {
            row.status = FdRowStatus::Blank;
            row.result = out.nominal;
        } else {
            row.value = *cell;
            const std::optional<double> r = Evaluate(evaluate, i, row.value);
            if (!r) {
                fail(row, sum);
                return;
            }
            row.status = FdRowStatus::Solved;
            row.result = *r;
        }
        row.difference = row.result - out.nominal;
        if (options.squareOfCutDifference) FormatDecimals(row.difference, s);
        row.square = row.difference * row.difference;
        if (options.squareOfCutDifference) FormatDecimals(row.square, s);
        // A difference too large to square and sum with the others is no result either.
        if (!(row.square <= squareLimit)) {
            fail(row, sum);
            return;
        }
        (high ? sum.highSquare : sum.lowSquare) = row.square;
        out.rows.push_back(row);
    };

    const int n = int(inputs.size());
    if (options.order == FdOrder::HighsThenLows) {
        for (int i = 0; i < n; ++i) perturb(i, true);
        for (int i = 0; i < n; ++i) perturb(i, false);
    } else {
        for (int i = 0; i < n; ++i) {
            perturb(i, true);
            perturb(i, false);
        }
    }
    for (FdInputSummary& sum : out.inputs) {
        sum.average = sum.varied ? (sum.highSquare + sum.lowSquare) / 2 : 0;
        out.sum += sum.average;
    }
    out.uncertainty = std::sqrt(out.sum);
    return out;
}

}  // namespace molvane
