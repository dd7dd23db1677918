#pragma once
// A paged grid of labels for tables (iteration tables, uncertainty tables): the table
// holds any number of rows; the grid shows one page of rows × columns at a time.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <vector>

class QGridLayout;
class QLabel;

namespace molvane {

// Pages needed for `rows` rows at `rowsPerPage` a page: at least 1.
int PageCount(int rows, int rowsPerPage);

class LabelGrid : public QWidget {
    Q_OBJECT
public:
    LabelGrid(int rowsPerPage, int columns, QWidget* parent = nullptr);

    int rowsPerPage() const { return rowsPerPage_; }
    int columns() const { return columns_; }

    // Column headings above the rows (optional).
    void setHeadings(const QStringList& headings);
    // The table's content; the page is kept when it still exists, else the last page.
    void clear();
    void setRowCount(int rows);
    int rowCount() const { return int(rows_.size()); }
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    void appendRow(const QStringList& cells);

    int page() const { return page_; }  // from 0
    int pageCount() const { return PageCount(rowCount(), rowsPerPage_); }
    void setPage(int page);
    void pageDown() { setPage(page_ + 1); }
    void pageUp() { setPage(page_ - 1); }

    // The label at a visible place (row within the page); nullptr outside the grid.
    QLabel* label(int visibleRow, int column) const;
    // The heading label of a column, for its style; nullptr before setHeadings.
    QLabel* heading(int column) const;

signals:
    void pageChanged(int page);

private:
    void show_();

    int rowsPerPage_, columns_;
    int page_ = 0;
    std::vector<QStringList> rows_;
    std::vector<QLabel*> headings_;
    std::vector<QLabel*> cells_;  // rowsPerPage × columns, row by row
    QGridLayout* grid_;
};

}  // namespace molvane
