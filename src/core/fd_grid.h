#pragma once
// The finite-difference grid of a five-input window (the time-distance windows, the
// inline momentum window): the column captions of row 0, the summary's title and
// output caption, and the body laid out from an FdResult. Every such grid puts them in
// the same cells; only the output caption (the result analysed) differs.

#include <QtCore/QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>

#include "core/finite_difference.h"
#include "core/number_format.h"
#include "core/units.h"

namespace molvane {

// `Grid` has `cell[column][row]` (columns 2 to 9 at least) and `summary[0..3]`.
template <class Grid>
void SetFdGridHeads(Grid& g, const QString& output) {
    auto& cell = g.cell;
    cell[2][0] = QStringLiteral("Variable");
    cell[3][0] = QStringLiteral("Nominal");
    cell[4][0] = QStringLiteral("Value");
    cell[5][0] = output;
    cell[6][0] = QStringLiteral("Difference");
    cell[7][0] = QStringLiteral("Difference^2");
    cell[9][0] = QStringLiteral("Average");
    g.summary[0] = QStringLiteral("Finite Difference Analysis");
    g.summary[3] = output;
}

// The body of a five-input grid from `fd`: each row's value, result, difference and
// square (a failed row says so), each input's average on its Low row, the sum and its
// square root, and the summary's nominal and uncertainty written by `resultText`.
// Nothing but the failed nominal when the nominal solve failed.
template <class Grid>
void SetFdGridBody(Grid& g, const FdResult& fd, const int (&highRow)[5], const int (&lowRow)[5], const Settings& s,
                   const std::function<QString(double)>& resultText) {
    auto& cell = g.cell;
    const auto cut = [&s](double v) { return FormatDecimals(v, s); };
    if (!fd.nominalSolved) {
        g.summary[4] = FdFailedText();
        return;
    }
    for (const FdRow& r : fd.rows) {
        const std::size_t row = std::size_t(r.high ? highRow[r.input] : lowRow[r.input]);
        cell[4][row] = r.valueText;
        if (r.status == FdRowStatus::Failed) {
            cell[5][row] = FdFailedText();
            continue;
        }
        cell[5][row] = cut(r.result);
        cell[6][row] = cut(r.difference);
        cell[7][row] = cut(r.square);
    }
    for (std::size_t i = 0; i < fd.inputs.size() && i < 5; ++i)
        cell[9][std::size_t(lowRow[i])] = cut(fd.inputs[i].average);
    cell[9][14] = cut(fd.sum);
    cell[9][15] = cut(fd.uncertainty);
    g.summary[4] = resultText(fd.nominal);
    g.summary[5] = QStringLiteral("Uncertainty (+/-) =");
    g.summary[6] = resultText(fd.uncertainty);
}

// The body of a speed formula's grid (the motorcycle crush and vault windows: columns
// 0 Variable, 1 Nominal, 2 Value, 3 Velocity, 4 Difference, 5 Difference^2) from `fd`,
// whose results are speeds in the primary unit labelled `unit`: each row's value,
// velocity, difference and square (a failed row says so), the inputs' averages from
// row 11 down in the Value column, the sum (row 13) and its square root (row 15), the
// summary's nominal (4) and uncertainty (6). Squares, averages and the sum are squares
// of the unit and say so ("(M/H)^2"). Where a solve failed, what it would have entered
// reads "N/A".
template <class Grid>
void SetSpeedFdGridBody(Grid& g, const FdResult& fd, std::span<const int> highRow, std::span<const int> lowRow,
                        const QString& unit, const Settings& s) {
    auto& cell = g.cell;
    const QString none = QStringLiteral("N/A");
    const auto speed = [&](double v) { return ShowValue(v, s, QStringLiteral("  ") + unit).text; };
    const auto square = [&](double v) {
        return ShowValue(v, s, QStringLiteral("  (") + unit + QStringLiteral(")^2")).text;
    };
    if (!fd.nominalSolved) {
        g.summary[4] = g.summary[6] = none;
        return;
    }
    g.summary[4] = speed(fd.nominal);
    for (std::size_t i = 0; i < highRow.size(); ++i)
        for (const bool high : {true, false}) {
            const FdRow* r = fd.row(int(i), high);
            if (!r) continue;
            const std::size_t row = std::size_t(high ? highRow[i] : lowRow[i]);
            cell[2][row] = r->valueText;
            if (r->status == FdRowStatus::Failed) {
                cell[3][row] = FdFailedText();
                continue;
            }
            cell[3][row] = speed(r->result);
            cell[4][row] = speed(r->difference);
            cell[5][row] = square(r->square);
        }
    for (std::size_t i = 0; i < highRow.size() && i < fd.inputs.size(); ++i)
        cell[2][11 + i] = fd.inputs[i].failed ? none : square(fd.inputs[i].average);
    if (fd.complete()) {
        cell[5][13] = square(fd.sum);
        cell[5][15] = speed(std::sqrt(fd.sum));
        g.summary[6] = speed(fd.uncertainty);
    } else {
        cell[5][13] = cell[5][15] = g.summary[6] = none;
    }
}

// The six-column grid of a speed whose uncertainty varies four inputs (the speed-from-
// RPM and curve critical-speed windows): columns 0 Variable, 1 Nominal, 2 Value,
// 3 Speed, 4 Difference, 5 Difference^2. Input i has its High row at highRow[i] and its
// Low row at lowRow[i], captioned "High" / "Low" and its name, with `nominalTexts[i]`
// in the Nominal column; each row shows its value, speed, difference and square cut to
// the shown decimals (a failed row says so and adds nothing); the averages stand in
// rows 11 to 14 of the last column, the sum in row 15 and its square root in row 16,
// with their bold captions beside them. `fd`'s results are speeds in the primary unit;
// the summary gives the nominal and the uncertainty with that unit's label under
// `speedCaption` and `uncertaintyCaption`. `Grid` has `cell[column][row]` (6 x 17),
// `boldCells` (row, column) and `summary[0..6]`.
template <class Grid>
void SetFourInputSpeedFdGrid(Grid& g, const FdResult& fd, const std::array<QString, 4>& names,
                             const std::array<QString, 4>& nominalTexts, const int (&highRow)[4],
                             const int (&lowRow)[4], const QString& speedCaption, const QString& uncertaintyCaption,
                             const Settings& s) {
    auto& cell = g.cell;
    const auto cut = [&s](double v) { return FormatDecimals(v, s); };
    const char* heads[] = {"                Variable", "Nominal", "Value", "Speed", "Difference", "Difference^2"};
    for (std::size_t col = 0; col < 6; ++col) cell[col][0] = QString::fromLatin1(heads[col]);
    for (std::size_t i = 0; i < 4; ++i) {
        cell[0][std::size_t(highRow[i])] = QStringLiteral("High         ") + names[i];
        cell[0][std::size_t(lowRow[i])] = QStringLiteral("Low          ") + names[i];
        cell[1][std::size_t(highRow[i])] = cell[1][std::size_t(lowRow[i])] = nominalTexts[i];
    }
    cell[4][11] = QStringLiteral("Average Squares:");
    cell[4][15] = QStringLiteral("Sum of Squares:");
    cell[4][16] = QStringLiteral("Square Root:");
    for (int r : {11, 15, 16}) g.boldCells.push_back({r, 4});
    for (const FdRow& row : fd.rows) {
        const std::size_t r = std::size_t(row.high ? highRow[row.input] : lowRow[row.input]);
        cell[2][r] = row.valueText;
        if (row.status == FdRowStatus::Failed) {
            cell[3][r] = FdFailedText();
            continue;
        }
        cell[3][r] = cut(row.result);
        cell[4][r] = cut(row.difference);
        cell[5][r] = cut(row.square);
    }
    for (std::size_t i = 0; i < fd.inputs.size() && i < 4; ++i) cell[5][11 + i] = cut(fd.inputs[i].average);
    cell[5][15] = cut(fd.sum);
    cell[5][16] = cut(fd.uncertainty);
    g.summary[0] = QStringLiteral("Finite Difference Analysis");
    if (fd.nominalSolved) {
        double nominal = fd.nominal, u = fd.uncertainty;
        InSpeed(nominal, s);
        InSpeed(u, s);
        g.summary[3] = speedCaption;
        g.summary[4] = FmtSpeedPrimary(nominal, s).text;
        g.summary[5] = uncertaintyCaption;
        g.summary[6] = FmtSpeedPrimary(u, s).text;
    }
}

}  // namespace molvane
