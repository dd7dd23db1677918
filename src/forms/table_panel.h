#pragma once
// The table page every calculation window embeds, and the Iteration/FD menu cells.
//
// TablePanel shows what the engines of core/iteration_table.h and
// core/finite_difference.h computed: a summary column (the range of an iteration
// table, or the result and uncertainty of a finite-difference table), a grid of
// labels with its column headings (rows 1 to 15 of a page, plus one totals row), the
// page caption and the buttons "Auto~Cycler", "Return", "Previous Page" and "Next
// Page". The window decides what the buttons do; the panel only reports the clicks.
//
// TableMenuCells holds the Minimum / Maximum / Interval cells of the menu with the
// range and interval percentages and the "AutoFill" and "Clear Table" buttons; the
// window adds the cells to its Label array under its own indices, so editing them
// runs through the window's inline editor as every other input does.

#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "forms/control_array.h"
#include "forms/label_grid.h"
#include "forms/value_label.h"

class QLabel;
class QPushButton;

namespace molvane {

// The summary column's places: 0 heading, 1 "Minimum:", 2 minimum, 3 "Maximum:",
// 4 maximum, 5 "Interval:", 6 interval (a finite-difference table uses them for its
// title, result name, nominal result, "Uncertainty (+/-) =" and the uncertainty).
inline constexpr int TableSummaryPlaces = 7;

class TablePanel : public QWidget {
    Q_OBJECT
public:
    // `columns` value columns; the grid shows 15 rows and a totals row.
    explicit TablePanel(int columns, QWidget* parent = nullptr);

    int columns() const { return grid_->columns(); }
    LabelGrid* grid() const { return grid_; }
    QLabel* summary(int place) const;
    QLabel* pageLabel() const { return page_; }
    QPushButton* autoCyclerButton() const { return buttons_[0]; }
    QPushButton* returnButton() const { return buttons_[1]; }
    QPushButton* previousPageButton() const { return buttons_[2]; }
    QPushButton* nextPageButton() const { return buttons_[3]; }

    // Empties every cell, the headings and the summary; bold off.
    void clearTable();
    void setHeadings(const QStringList& headings);
    // Row 1 to 15 of the page, 16 the totals row.
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    void setCellBold(int row, int column, bool bold);

    // One page of an iteration table: the range column under `variableHeading`, the
    // headings, the page's rows (texts of each TableRowResult; a row that failed
    // shows FdFailedText() in its first column when it has no texts), the caption
    // and the page buttons.
    void showIterationPage(const QString& variableHeading, const QStringList& headings, const IterationPage& page);
    // A one-page table (uncertainty tables): "Page  1 of  1", page buttons off.
    void showSinglePage();

signals:
    void autoCyclerClicked();
    void returnClicked();
    void previousPageClicked();
    void nextPageClicked();

private:
    LabelGrid* grid_;
    std::vector<QLabel*> summary_;
    QLabel* page_;
    QPushButton* buttons_[4];
};

// Shows an uncertainty grid of `columns` columns as one page: `g.cell[column][row]`
// (row 0 the headings, rows 1 to 15), `g.boldCells` as (row, column) pairs and
// `g.summary` (TableSummaryPlaces places); the first column reads from the left, as
// the case names stand there.
template <class Grid>
void ShowFdGridPage(TablePanel& P, const Grid& g, int columns) {
    P.clearTable();
    QStringList headings;
    for (int col = 0; col < columns; ++col) headings << g.cell[size_t(col)][0];
    P.setHeadings(headings);
    for (int col = 0; col < columns; ++col)
        for (int row = 1; row <= TableRowsPerPage; ++row) P.setCell(row, col, g.cell[size_t(col)][size_t(row)]);
    for (const auto& [row, col] : g.boldCells) P.setCellBold(row, col, true);
    for (int row = 1; row <= TableRowsPerPage; ++row)
        if (QLabel* l = P.grid()->label(row - 1, 0)) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < TableSummaryPlaces; ++i) P.summary(i)->setText(g.summary[size_t(i)]);
    P.showSinglePage();
}

class TableMenuCells : public QWidget {
    Q_OBJECT
public:
    // One row per variable; three cells each (Minimum, Maximum, Interval) or two
    // without an interval.
    TableMenuCells(const QStringList& rowNames, bool hasInterval, QWidget* parent = nullptr);

    int rows() const { return int(cells_.size()); }
    bool hasInterval() const { return hasInterval_; }
    // column 0 Minimum, 1 Maximum, 2 Interval.
    ValueLabel* cell(int row, int column) const;
    ValueLabel* rangeLabel() const { return range_; }        // "Range (+/-)" percent
    ValueLabel* intervalLabel() const { return interval_; }  // "Interval" percent; nullptr without
    QPushButton* autoFillButton() const { return autoFill_; }
    QPushButton* clearTableButton() const { return clear_; }
    // The column heads: 0 "Minimum", 1 "Maximum", 2 "Interval" (nullptr for a column
    // the menu does not have).
    QLabel* columnHead(int column) const {
        return column >= 0 && column < int(heads_.size()) ? heads_[size_t(column)] : nullptr;
    }

    // Adds the cells to the window's Label array: row r, column c under
    // firstIndex + r * stride + c; the percentages under their own indices.
    void addTo(ControlArray<ValueLabel>& Label, int firstIndex, int stride, int rangeIndex, int intervalIndex);
    // The same for cells that stand where cellAt(r, c) says (r from 1).
    void addTo(ControlArray<ValueLabel>& Label, const std::function<int(int row, int column)>& cellAt, int rangeIndex,
               int intervalIndex);

    // Writes AutoFill's texts into a row.
    void fill(int row, const AutoFillCells& c);
    // Every cell empty ("Clear Table").
    void clearCells();

private:
    bool hasInterval_;
    std::vector<std::vector<ValueLabel*>> cells_;
    ValueLabel* range_;
    ValueLabel* interval_ = nullptr;
    QPushButton* autoFill_;
    QPushButton* clear_;
    std::vector<QLabel*> heads_;
};

// "Insufficient Variable Data" with the warning icon and the program title.
void ShowInsufficientVariableData();

// Asks ConfirmAutoFillMismatch when the cells differ and the tolerances call for the
// question; true to go on.
bool ConfirmTableValues(bool mismatch, const Tolerances& t, bool requireInterval = true);

}  // namespace molvane
