/*
 * Builds the two widgets of a table page and its menu, and fills them with texts computed
 * elsewhere. TablePanel is cleared before a page is written into it cell by cell, with rows
 * counted from 1, and its buttons only turn clicks into signals. TableMenuCells creates its input
 * cells once, hands pointers to them to the window's Label array and later changes nothing but
 * their captions, so the numbers behind the cells are the caller's to keep. The free functions at
 * the end put the refusal and the mismatch question to the user.
 */
#include "forms/table_panel.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/prompter.h"
#include "forms/autofill_question.h"
#include "forms/label_style.h"

namespace molvane {

namespace {
constexpr int GridRows = TableRowsPerPage + 1;  // fifteen rows and the totals row
}  // namespace

TablePanel::TablePanel(int columns, QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    auto* summaryBox = new QVBoxLayout;
    // A label's position in summary_ is its place number, so these must be created in order:
    // showIterationPage and ShowFdGridPage write to places 0 to 6 by index.
    for (int i = 0; i < TableSummaryPlaces; ++i) {
        auto* l = new QLabel(this);
        SetSelectableByMouse(l);
        summaryBox->addWidget(l);
        summary_.push_back(l);
    }
    // Set once here: clearTable takes bold off the grid's labels only, so the heading stays bold
    // from table to table.
    SetLabelBold(summary_[0], true);
    summaryBox->addStretch(1);
    body->addLayout(summaryBox);

    grid_ = new LabelGrid(GridRows, columns, this);
    body->addWidget(grid_, 1);

    auto* bar = new QHBoxLayout;
    page_ = new QLabel(this);
    bar->addWidget(page_);
    bar->addStretch(1);
    // The order is fixed by the accessors in the header and by the connects below, which take
    // buttons_[0] to buttons_[3] by number; a caption moved here would sit on a button with
    // another signal.
    const char* captions[] = {"Auto~Cycler", "Return", "Previous Page", "Next Page"};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        bar->addWidget(buttons_[i]);
    }
    outer->addLayout(bar);
    // The rows keep one line each and the page bar stands right below them: the room a
    // page is given beyond that stays below the bar, not spread between the rows.
    outer->addStretch(1);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { emit autoCyclerClicked(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { emit returnClicked(); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { emit previousPageClicked(); });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { emit nextPageClicked(); });
}

QLabel* TablePanel::summary(int place) const {
    return place >= 0 && place < int(summary_.size()) ? summary_[size_t(place)] : nullptr;
}

// Leaves the page caption and the enabled state of the page buttons alone; showIterationPage and
// showSinglePage set those afterwards. Bold has to be taken off label by label, or a cell
// emphasised by setCellBold would stay bold under the next table's text.
void TablePanel::clearTable() {
    grid_->clear();
    grid_->setRowCount(GridRows);
    grid_->setHeadings({});
    for (int r = 0; r < GridRows; ++r)
        for (int c = 0; c < grid_->columns(); ++c) SetLabelBold(grid_->label(r, c), false);
    for (QLabel* l : summary_) l->clear();
}

void TablePanel::setHeadings(const QStringList& headings) { grid_->setHeadings(headings); }

// Rows count from 1 here and from 0 in the grid: row 1 goes to grid row 0 and the totals row 16 to
// grid row 15. A row outside 1 to 16 is dropped without a word.
void TablePanel::setCell(int row, int column, const QString& text) {
    if (row < 1 || row > GridRows) return;
    grid_->setCell(row - 1, column, text);
}

QString TablePanel::cell(int row, int column) const { return grid_->cell(row - 1, column); }

void TablePanel::setCellBold(int row, int column, bool bold) { SetLabelBold(grid_->label(row - 1, column), bold); }

void TablePanel::showIterationPage(const QString& variableHeading, const QStringList& headings,
                                   const IterationPage& p) {
    // Clearing first matters on a short page: with four rows to show, rows 5 to 15 would otherwise
    // keep the texts of the page before.
    clearTable();
    setHeadings(headings);
    summary_[0]->setText(variableHeading);
    summary_[1]->setText(QStringLiteral("Minimum:"));
    summary_[3]->setText(QStringLiteral("Maximum:"));
    summary_[5]->setText(QStringLiteral("Interval:"));
    summary_[2]->setText(p.minimumText);
    summary_[4]->setText(p.maximumText);
    summary_[6]->setText(p.intervalText);
    for (size_t i = 0; i < p.rows.size() && i < p.rowNumbers.size(); ++i) {
        // Row numbers run on through the whole table while p.page counts from 0, so with 15 rows a
        // page, row 17 on page 1 lands in row 17 - 15 = 2.
        const int row = p.rowNumbers[i] - TableRowsPerPage * p.page;
        const TableRowResult& r = p.rows[i];
        // Only a failed row without any texts gets the failure text; a failed row that brings
        // texts shows them like a solved one.
        if (!r.solved && r.cells.isEmpty()) {
            setCell(row, 0, FdFailedText());
            continue;
        }
        for (int c = 0; c < r.cells.size(); ++c) setCell(row, c, r.cells[c]);
    }
    page_->setText(p.caption);
    previousPageButton()->setEnabled(p.previousEnabled);
    nextPageButton()->setEnabled(p.nextEnabled);
}

// With both page buttons disabled, a click cannot reach TableWorkflow's paging, which builds
// iteration pages whatever table is on show.
void TablePanel::showSinglePage() {
    page_->setText(PageCaption(0, 1));
    previousPageButton()->setEnabled(false);
    nextPageButton()->setEnabled(false);
}

// ---- Menu cells -------------------------------------------------------------------------

TableMenuCells::TableMenuCells(const QStringList& rowNames, bool hasInterval, QWidget* parent)
    : QWidget(parent), hasInterval_(hasInterval) {
    auto* grid = new QGridLayout(this);
    const int columns = hasInterval ? 3 : 2;
    const char* heads[] = {"Minimum", "Maximum", "Interval"};
    for (int c = 0; c < columns; ++c) {
        auto* h = new QLabel(QString::fromLatin1(heads[c]), this);
        SetLabelBold(h, true);
        grid->addWidget(h, 0, c + 1);
        heads_.push_back(h);
    }
    for (int r = 0; r < rowNames.size(); ++r) {
        grid->addWidget(new QLabel(rowNames[r], this), r + 1, 0);
        std::vector<ValueLabel*> row;
        for (int c = 0; c < columns; ++c) {
            auto* v = new ValueLabel(this);
            // A reason names the cell by its row and column ("Distance Minimum").
            v->setAccessibleName(rowNames[r].trimmed() + QLatin1Char(' ') + QString::fromLatin1(heads[c]));
            if (c == 2) v->setToolTip(QStringLiteral("Required For Iteration"));
            grid->addWidget(v, r + 1, c + 1);
            row.push_back(v);
        }
        cells_.push_back(row);
    }
    int line = int(rowNames.size()) + 1;
    const QString rangeTip = QStringLiteral("Range Above and Below Baseline");
    const QString intervalTip = QStringLiteral("Interval must be less than or equal to +/- range");
    auto* rangeHead = new QLabel(QStringLiteral("Range (+/-)"), this);
    rangeHead->setToolTip(rangeTip);
    grid->addWidget(rangeHead, line, 0);
    range_ = new ValueLabel(this);
    range_->setAccessibleName(rangeHead->text());
    // The caption is a hint that stands where the percentage goes; TableWorkflow::readTolerances
    // takes it as holding no number.
    range_->setCaption(QStringLiteral("1-100"));
    range_->setToolTip(rangeTip);
    grid->addWidget(range_, line, 1);
    if (hasInterval) {
        auto* intervalHead = new QLabel(QStringLiteral("Interval"), this);
        intervalHead->setToolTip(intervalTip);
        grid->addWidget(intervalHead, line, 2);
        interval_ = new ValueLabel(this);
        interval_->setAccessibleName(intervalHead->text());
        interval_->setToolTip(intervalTip);
        interval_->setCaption(QStringLiteral("1-200"));
        grid->addWidget(interval_, line, 3);
    }
    ++line;
    autoFill_ = new QPushButton(QStringLiteral("AutoFill"), this);
    autoFill_->setToolTip(QStringLiteral("Sets Min/Max/Interval for all Variables based on Percentage"));
    clear_ = new QPushButton(QStringLiteral("Clear Table"), this);
    clear_->setToolTip(QStringLiteral("Clears Table Input Variables "));
    grid->addWidget(autoFill_, line, 1);
    grid->addWidget(clear_, line, 2);
}

ValueLabel* TableMenuCells::cell(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= int(cells_[size_t(row)].size())) return nullptr;
    return cells_[size_t(row)][size_t(column)];
}

// With firstIndex 10 and stride 3, the second row's Maximum (r = 2, c = 1) gets 10 + 3 + 1 = 14.
// TableWorkflow::cellIndex counts in steps of 3 by default, so a menu with another stride must
// also set TableDescription::cellAt.
void TableMenuCells::addTo(ControlArray<ValueLabel>& Label, int firstIndex, int stride, int rangeIndex,
                           int intervalIndex) {
    addTo(
        Label, [=](int r, int c) { return firstIndex + (r - 1) * stride + c; }, rangeIndex, intervalIndex);
}

void TableMenuCells::addTo(ControlArray<ValueLabel>& Label, const std::function<int(int row, int column)>& cellAt,
                           int rangeIndex, int intervalIndex) {
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < int(cells_[size_t(r)].size()); ++c) Label.add(cellAt(r + 1, c), cell(r, c));
    Label.add(rangeIndex, range_);
    // Without an interval column there is no such label, and intervalIndex is ignored.
    if (interval_) Label.add(intervalIndex, interval_);
}

// The row counts from 0, unlike the workflow's rows. On a two-column menu cell(row, 2) is null and
// the interval text is dropped.
void TableMenuCells::fill(int row, const AutoFillCells& c) {
    if (ValueLabel* l = cell(row, 0)) l->setCaption(c.minimumText);
    if (ValueLabel* l = cell(row, 1)) l->setCaption(c.maximumText);
    if (ValueLabel* l = cell(row, 2)) l->setCaption(c.intervalText);
}

void TableMenuCells::clearCells() {
    for (auto& row : cells_)
        for (ValueLabel* l : row) l->setCaption(QString());
}

void ShowInsufficientVariableData() {
    if (!currentPrompter()) return;
    MessageRequest r;
    r.title = programTitle();
    r.text = InsufficientVariableDataText();
    r.icon = MsgIcon::Warning;
    r.buttons = MsgButtons::Ok;
    currentPrompter()->message(r);
}

// True without asking when AskAutoFillMismatch finds no need for the question; once it is asked,
// only Yes goes on.
bool ConfirmTableValues(bool mismatch, const Tolerances& t, bool requireInterval) {
    if (!AskAutoFillMismatch(mismatch, t, requireInterval)) return true;
    return ConfirmAutoFillMismatch() == answer::Yes;
}

}  // namespace molvane

#include "moc_table_panel.cpp"
