#include "forms/label_grid.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <algorithm>

#include "forms/label_style.h"

namespace molvane {

int PageCount(int rows, int rowsPerPage) {
    if (rowsPerPage < 1 || rows < 1) return 1;
    return (rows + rowsPerPage - 1) / rowsPerPage;
}

LabelGrid::LabelGrid(int rowsPerPage, int columns, QWidget* parent)
    : QWidget(parent), rowsPerPage_(std::max(rowsPerPage, 1)), columns_(std::max(columns, 1)) {
    grid_ = new QGridLayout(this);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(1);
    cells_.reserve(size_t(rowsPerPage_) * size_t(columns_));
    for (int r = 0; r < rowsPerPage_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            auto* l = new QLabel(this);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetSelectableByMouse(l);
            grid_->addWidget(l, r + 1, c);
            cells_.push_back(l);
        }
    }
}

void LabelGrid::setHeadings(const QStringList& headings) {
    for (int c = 0; c < columns_; ++c) {
        if (size_t(c) >= headings_.size()) {
            auto* h = new QLabel(this);
            h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont f = h->font();
            f.setBold(true);
            h->setFont(f);
            grid_->addWidget(h, 0, c);
            headings_.push_back(h);
        }
        headings_[size_t(c)]->setText(c < headings.size() ? headings[c] : QString());
    }
}

void LabelGrid::clear() {
    rows_.clear();
    setPage(0);
    show_();
}

void LabelGrid::setRowCount(int rows) {
    rows_.resize(size_t(std::max(rows, 0)));
    setPage(page_);
    show_();
}

void LabelGrid::setCell(int row, int column, const QString& text) {
    if (row < 0 || column < 0 || column >= columns_) return;
    if (size_t(row) >= rows_.size()) setRowCount(row + 1);
    QStringList& cells = rows_[size_t(row)];
    while (cells.size() <= column) cells.append(QString());
    cells[column] = text;
    if (row / rowsPerPage_ == page_) show_();
}

QString LabelGrid::cell(int row, int column) const {
    if (row < 0 || size_t(row) >= rows_.size()) return {};
    const QStringList& cells = rows_[size_t(row)];
    return column >= 0 && column < cells.size() ? cells[column] : QString();
}

void LabelGrid::appendRow(const QStringList& cells) {
    rows_.push_back(cells);
    if (int(rows_.size() - 1) / rowsPerPage_ == page_) show_();
}

void LabelGrid::setPage(int page) {
    const int p = std::clamp(page, 0, pageCount() - 1);
    const bool changed = p != page_;
    page_ = p;
    show_();
    if (changed) emit pageChanged(page_);
}

QLabel* LabelGrid::label(int visibleRow, int column) const {
    if (visibleRow < 0 || visibleRow >= rowsPerPage_ || column < 0 || column >= columns_) return nullptr;
    return cells_[size_t(visibleRow) * size_t(columns_) + size_t(column)];
}

QLabel* LabelGrid::heading(int column) const {
    return column >= 0 && size_t(column) < headings_.size() ? headings_[size_t(column)] : nullptr;
}

void LabelGrid::show_() {
    for (int r = 0; r < rowsPerPage_; ++r)
        for (int c = 0; c < columns_; ++c) label(r, c)->setText(cell(page_ * rowsPerPage_ + r, c));
}

}  // namespace molvane

#include "moc_label_grid.cpp"
