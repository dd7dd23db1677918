#pragma once
// The head of a time-distance window's finite-difference grid: the column captions of
// row 0 and the summary's title and output caption. Every such grid puts them in the
// same cells; only the output caption (the result analysed) differs.

#include <QtCore/QString>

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

}  // namespace molvane
