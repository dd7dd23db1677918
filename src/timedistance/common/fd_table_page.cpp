/*
 * Writes prepared texts onto a table panel in one go: old content out, then headings, cells, bold
 * marks and summary, and last the page on show.
 */
#include "timedistance/common/fd_table_page.h"

#include <QtWidgets/QLabel>

#include "forms/table_panel.h"

namespace molvane {

// The summary loop indexes both sides up to this count.
static_assert(std::tuple_size_v<decltype(FdTableTexts::summary)> == TableSummaryPlaces);

void ShowFdTablePage(TablePanel& P, const FdTableTexts& t) {
    P.clearTable();
    QStringList headings;
    for (size_t col = 1; col < t.cell.size(); ++col) headings << t.cell[col][0];
    P.setHeadings(headings);
    // Column 0 is skipped and panel columns count from 0, so cell[3][5] goes to row 5, column 2.
    for (size_t col = 1; col < t.cell.size(); ++col)
        for (size_t row = 1; row < t.cell[col].size(); ++row) P.setCell(int(row), int(col) - 1, t.cell[col][row]);
    for (const auto& [row, col] : t.boldCells) P.setCellBold(row, col, true);
    for (int i = 0; i < TableSummaryPlaces; ++i) P.summary(i)->setText(t.summary[size_t(i)]);
    P.showSinglePage();
}

}  // namespace molvane
