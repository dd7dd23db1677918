// The wheel-force and steer table window of the SMAC window: the time fields' states,
// the page of 100 cells in four groups of 25 rows, storing and showing a page, the
// reset panel and the clearing keys. The rules are the editor model's
// (smac/editor/wheel_tables.h).
#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <algorithm>

#include "core/card_deck.h"
#include "core/prompter.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/value_label.h"
#include "forms/window_fit.h"
#include "smac/deck/deck_units.h"
#include "smac/editor/card_editor.h"
#include "smac/editor/wheel_tables.h"
#include "smac/window/smac_window.h"

namespace molvane::smac {

namespace {

constexpr int GroupRows = 25, Groups = 4;
// Between the cells, and between the heads above them.
constexpr int CellSpacing = 2;
const char* const ColumnHeads[] = {"Time", "RF", "LF", "RR", "LR"};

// A strip beside the cells that shows its content where the cells are scrolled to: the
// heads follow them across, the entry numbers down, and both stay in sight.
// A table cell: fixed to the size of the widest number its 8 columns carry, so its
// size hints are that size, with no text measured again for each of the table's cells
// whenever a layout asks.
class TableCell final : public ValueLabel {
public:
    using ValueLabel::ValueLabel;
    void fix(QSize size) {
        size_ = size;
        setFixedSize(size);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return size_.isEmpty() ? ValueLabel::sizeHint() : size_; }
    QSize minimumSizeHint() const override { return size_.isEmpty() ? ValueLabel::minimumSizeHint() : size_; }

private:
    QSize size_;
};

class FollowingStrip final : public QWidget {
public:
    FollowingStrip(QWidget* parent, Qt::Orientation along)
        : QWidget(parent), along_(along), content_(new QWidget(this)) {
        setSizePolicy(along == Qt::Horizontal ? QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed)
                                              : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored));
        content_->installEventFilter(this);
    }
    QWidget* content() const { return content_; }
    // The strip ends where `w` does (the cells' viewport, above its bar).
    void endWith(QWidget* w) {
        end_ = w;
        w->installEventFilter(this);
    }
    void follow(int offset) {
        offset_ = offset;
        place();
    }
    QSize sizeHint() const override { return content_->sizeHint(); }
    QSize minimumSizeHint() const override {
        const QSize s = content_->sizeHint();
        return along_ == Qt::Horizontal ? QSize(0, s.height()) : QSize(s.width(), 0);
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        place();
    }
    // The content's own layout changed (heads shown or hidden): the strip asks again.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == content_ && e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place();
        }
        if (o == end_ && e->type() == QEvent::Resize) {
            if (along_ == Qt::Vertical)
                setMaximumHeight(end_->height());
            else
                setMaximumWidth(end_->width());
        }
        return QWidget::eventFilter(o, e);
    }

private:
    void place() {
        const QSize need = content_->sizeHint();
        if (along_ == Qt::Horizontal)
            content_->setGeometry(-offset_, 0, std::max(need.width(), width() + offset_), height());
        else
            content_->setGeometry(0, -offset_, width(), std::max(need.height(), height() + offset_));
    }

    Qt::Orientation along_;
    QWidget* content_;
    QWidget* end_ = nullptr;
    int offset_ = 0;
};

}  // namespace

void frmSMAC::buildTablePanels(QWidget* p) {
    Frame1 = new QGroupBox(p);
    auto* frame = new QVBoxLayout(Frame1);
    auto* lines = new QHBoxLayout;
    for (int k = 1; k <= 3; ++k) lines->addWidget(Label5.add(k, new QLabel(Frame1)), 1);
    frame->addLayout(lines);
    TableLimitNote = new QLabel(Frame1);
    TableLimitNote->setWordWrap(true);
    frame->addWidget(TableLimitNote);
    TableLimitNote->hide();
    // The cells scroll within the window where its page cannot show them all; the time
    // lines above them and the commands below stay in sight, and so do the column heads
    // and the entry numbers, which follow the cells across and down. The area asks for
    // all of its cells: where the page has the room, the whole page of the table shows
    // without a scroll bar.
    auto* table = new QGridLayout;
    table->setContentsMargins(0, 0, 0, 0);
    table->setSpacing(0);
    QScrollArea* scroll = NewContentScrollArea(Frame1);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* cells = new QWidget(scroll);
    auto* grid = new QGridLayout(cells);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(CellSpacing);
    grid->setVerticalSpacing(std::max(0, grid->verticalSpacing()));
    // Every cell is as wide as the widest number its 8 columns carry from the start, and
    // keeps its room while its row is not shown: the table never grows as digits are
    // typed. The cells share one font, so the size is measured once; fixed both ways, a
    // cell's new text asks no layout for room.
    QSize cellSize;
    for (int c = 1; c <= WheelPageCells; ++c) {
        const int g = (c - 1) / GroupRows, row = (c - 1) % GroupRows;
        for (int k = 0; k < WheelColumns; ++k) {
            auto* cell = new TableCell(cells);
            cell->setObjectName(QStringLiteral("Cell%1_%2").arg(k).arg(c));
            if (cellSize.isEmpty()) cellSize = {cell->widthFor(QStringLiteral("99999999")), cell->sizeHint().height()};
            cell->fix(cellSize);
            KeepRoomWhenHidden(cell);
            if (k == 0) cell->setForeColor(QColor(192, 0, 0));
            Label.add(TableCellInput(k, c), cell);
            grid->addWidget(cell, row, g * WheelColumns + k);
        }
    }
    // The cells stand at the top left of the area, whatever room it has. The area asks
    // for the room of a bar down its side too (the cells themselves need none of it), so
    // a table that scrolls down needs no bar across for it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grid->addItem(new QSpacerItem(bar, 0, QSizePolicy::Preferred, QSizePolicy::Minimum), 0, Groups * WheelColumns);
    grid->setColumnStretch(Groups * WheelColumns, 1);
    grid->setRowStretch(GroupRows, 1);
    scroll->setWidget(cells);
    // The heads above the cells, as wide as their columns.
    auto* heads = new FollowingStrip(Frame1, Qt::Horizontal);
    auto* headRow = new QHBoxLayout(heads->content());
    headRow->setContentsMargins(0, 0, 0, 0);
    headRow->setSpacing(CellSpacing);
    for (int g = 0; g < Groups; ++g)
        for (int k = 0; k < WheelColumns; ++k) {
            auto* head = new QLabel(QString::fromLatin1(ColumnHeads[k]), heads->content());
            SetStyleIfChanged(head, k == 0 ? QStringLiteral("color: rgb(192, 0, 0);") : QStringLiteral("color: blue;"));
            head->setFixedWidth(cellSize.width());
            KeepRoomWhenHidden(head);
            headRow->addWidget(head);
            tableHeads_[std::size_t(g)][std::size_t(k)] = head;
        }
    headRow->addStretch(1);
    // The entry numbers beside the first group's rows, as wide as the second page's.
    auto* numbers = new FollowingStrip(Frame1, Qt::Vertical);
    auto* numberColumn = new QVBoxLayout(numbers->content());
    numberColumn->setContentsMargins(0, 0, 0, 0);
    numberColumn->setSpacing(grid->verticalSpacing());
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("200 "));
    for (int r = 1; r <= GroupRows; ++r) {
        QLabel* number = Label3.add(r, new QLabel(numbers->content()));
        number->setFixedSize(numberWidth, cellSize.height());
        KeepRoomWhenHidden(number);
        numberColumn->addWidget(number);
    }
    numberColumn->addStretch(1);
    auto* corner = new QLabel(QStringLiteral("#"), Frame1);
    corner->setFixedWidth(numberWidth);
    table->addWidget(corner, 0, 0);
    table->addWidget(heads, 0, 1);
    table->addWidget(numbers, 1, 0, Qt::AlignTop);
    table->addWidget(scroll, 1, 1);
    table->setRowStretch(1, 1);
    table->setColumnStretch(1, 1);
    frame->addLayout(table, 1);
    connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, heads, &FollowingStrip::follow);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, numbers, &FollowingStrip::follow);
    tableScroll_ = scroll;
    numbers->endWith(scroll->viewport());
    // A cell scrolled out of sight by hand (the bars, the wheel) takes the editing with
    // it: the value typed is complete, and the box never stands over the time lines or
    // the commands. The keys' walk scrolls to the cell it edits and ends nothing.
    const auto scrolledAway = [this, scroll] {
        const ValueLabel* l = Label(editLabelIndex());
        if (!l || !scroll->widget()->isAncestorOf(l)) return;
        if (!scroll->viewport()->rect().contains(QRect(l->mapTo(scroll->viewport(), QPoint()), l->size())))
            endEditing();
    };
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, scrolledAway, Qt::QueuedConnection);
    auto* bottom = new QHBoxLayout;
    Label7 = new QLabel(Frame1);
    bottom->addWidget(Label7);
    bottom->addWidget(Command1.add(10, new QPushButton(QStringLiteral("Previous"))));
    bottom->addWidget(Command1.add(11, new QPushButton(QStringLiteral("Next"))));
    bottom->addWidget(Command1.add(0, new QPushButton(QStringLiteral("Close"))));
    Command1(tablecmd::Close)->setToolTip(QStringLiteral("Return to SMAC screen"));
    frame->addLayout(bottom);
    Command1(tablecmd::PreviousPage)->hide();
    Command1(tablecmd::NextPage)->hide();
    Frame1->hide();

    Frame9 = new QGroupBox(QStringLiteral("Reset Data Arrays"), p);
    GridBuilder reset(Frame9);
    for (int n = 1; n <= WheelTableCount; ++n) {
        reset.button(Command1, n + 4, WheelTableResetCaption(n))
            ->setToolTip(QStringLiteral("Click to Display Input Table (Card %1)").arg(WheelTableCard(n)));
        Command1(n + 4)->hide();
    }
    Frame9->hide();
    Command1.onClick([this](int i) { Command1_Click(i); });
}

bool frmSMAC::tableWindowShown() const { return Frame1 && Frame1->isVisibleTo(this); }

void frmSMAC::Check2_Click(int n) {
    QCheckBox* box = Check2(n);
    if (!box) return;
    const bool interval = box->isChecked();
    box->setText(interval ? QStringLiteral("T-Intvl") : QStringLiteral("#Entries"));
    SetStyleIfChanged(box, interval ? QStringLiteral("background-color: white;")
                                    : QStringLiteral("background-color: rgb(128, 128, 255);"));
    if (n == 2 || n == 4)
        box->setToolTip(interval ? QStringLiteral("Time Interval (seconds)") : QStringLiteral("Number of Entries"));
    // The begin and end of a table in the "#Entries" state come from its entries.
    for (int i : {BeginTimeField(n), EndTimeField(n)})
        if (Label(i)) Label(i)->setEnabled(interval);
    Check13(n)->setEnabled(!Check1(n)->isChecked() && !interval);
}

void frmSMAC::Command1_Click(int index) {
    Frame1->hide();
    Frame2->hide();
    UpdateRunButton();
    Command(cmd::Open)->setEnabled(true);
    if (index >= 1 && index <= 8) WheelTablePage = 0;
    switch (index) {
        case 0:
            closeTableWindow();
            return;
        case 10:
            storeTablePage();
            WheelTablePage = 0;
            layOutTablePage(false);
            return;
        case 11:
            storeTablePage();
            if (WheelTableLastPage == 1) WheelTablePage = 1;
            layOutTablePage(false);
            return;
        default:
            break;
    }
    if (index < 1 || index > 8) return;
    const int n = index <= 4 ? index : index - 4;
    if (const WheelPageLayout first = LayOutWheelPage(Case, n, 0); first.rows == 0) {
        // A table whose time fields lay out no row does not open: the cards stay as they
        // are, the editing goes to the field that decides it, the message line says why
        // and the reset panel offers the table again.
        const EmptyTableCause cause = WhyNoRows(first);
        if (!Frame(panel::WheelTables)->isVisibleTo(this)) {
            // Asked from the reset panel over another table: back to the cards.
            ShowCardPanels();
            SetCardFieldsByVehicleCount();
        }
        Command1(n + 4)->show();
        Frame9->show();
        Label_Click(cause == EmptyTableCause::StepZero     ? ThirdTimeField(n)
                    : cause == EmptyTableCause::BeforeZero ? EndTimeField(n)
                                                           : BeginTimeField(n));
        sayOnMessageLine(emptyTableText(n, cause));
        return;
    }
    Command1(n + 4)->hide();
    HideCardPanels();
    WheelTableOpen = n;
    Frame1->setTitle(WheelTableCaption(n));
    const bool seconds = n == 1;
    const QString prefixes[] = {seconds ? QStringLiteral("Initial Time (Sec):  ") : QStringLiteral("Initial Time: "),
                                seconds ? QStringLiteral("Maximum Time (Sec):  ") : QStringLiteral("Maximum Time: "),
                                seconds ? QStringLiteral("Time Interval (Sec):  ") : QStringLiteral("Time Interval: ")};
    for (int k = 0; k < 3; ++k) Label5(k + 1)->setText(prefixes[k] + ShownText(Case, BeginTimeField(n) + k));
    layOutTablePage(true);
}

void frmSMAC::layOutTablePage(bool opened) {
    const int n = WheelTableOpen;
    const WheelPageLayout l = LayOutWheelPage(Case, n, WheelTablePage);
    WheelTablePage = std::min(WheelTablePage, l.lastPage);
    const int p = WheelTablePage;
    for (int r = 1; r <= GroupRows; ++r) Label3(r)->setText(QString::number(p * WheelPageCells + r));
    // Only the first group of rows has its entry numbers beside it: a reason names each
    // cell by its entry and column, as the note on cells that hold no number does.
    for (int r = 1; r <= WheelPageCells; ++r)
        for (int k = 0; k < WheelColumns; ++k)
            bindings().nameInput(
                TableCellInput(k, r),
                QStringLiteral("Entry %1 %2").arg(p * WheelPageCells + r).arg(QString::fromLatin1(ColumnHeads[k])));
    WheelTableEntries = l.entries;
    WheelTableLastPage = l.lastPage;
    Command1(tablecmd::PreviousPage)->setVisible(l.lastPage == 1 && p == 1);
    Command1(tablecmd::NextPage)->setVisible(l.lastPage == 1 && p == 0);
    Label7->setText(l.pageCaption);
    if (!l.thirdCaption.isEmpty()) Label5(tablecmd::ThirdTimeLine)->setText(l.thirdCaption);
    // The times laid out past the entries a table holds are not in it: said while it shows.
    TableLimitNote->setVisible(l.cutAtLimit);
    if (l.cutAtLimit)
        TableLimitNote->setText(WheelTableCaption(n) +
                                QStringLiteral(" holds %1 entries at most: its times end at %2, before %3 (%4).")
                                    .arg(WheelTablePages * WheelPageCells)
                                    .arg(PlainNumberText(l.lastTime), bindings().inputName(EndTimeField(n)),
                                         ShownText(Case, EndTimeField(n))));
    // The groups the rows fill, and the next (a page of 25 rows heads its second group
    // too), keep their room; the others give it back, so a short table shows no empty
    // columns to scroll across.
    const auto inUse = [&](int g) { return g <= l.rows / GroupRows; };
    for (int r = 1; r <= WheelPageCells; ++r) {
        const bool shown = l.shown[std::size_t(r)], used = inUse((r - 1) / GroupRows);
        tableRowShown_[std::size_t(r)] = shown;
        ValueLabel* time = Label(TableCellInput(0, r));
        time->setEnabled(shown && l.timesEditable());
        time->setFrameShape(shown && l.timesEditable() ? QFrame::Box : QFrame::NoFrame);
        KeepRoomWhenHidden(time, used);
        time->setVisible(used);
        for (int k = 1; k < WheelColumns; ++k) {
            KeepRoomWhenHidden(Label(TableCellInput(k, r)), used);
            Label(TableCellInput(k, r))->setVisible(shown);
        }
    }
    bool anyReset = false;
    for (int i = 5; i <= 8; ++i) anyReset = anyReset || Command1(i)->isVisibleTo(this);
    if (!anyReset) Frame9->hide();
    WheelTablePageRows = l.rows;
    if (opened) ResizeWheelTable(Case, n, l.count);
    // In the fixed interval state the entries take the times laid out; the cells show
    // the entries of the page (a row not shown, none) and hold them, each a row of the
    // binding table.
    auto& entries = Case.table(n).entries;
    if (!l.timesEditable())
        for (int r = 1; r <= l.rows; ++r)
            if (const int e = p * WheelPageCells + r; l.shown[std::size_t(r)] && e <= int(entries.size()))
                entries[std::size_t(e - 1)].time = l.times[std::size_t(r)];
    for (int r = 1; r <= WheelPageCells; ++r)
        for (int k = 0; k < WheelColumns; ++k) showHeldValue(TableCellInput(k, r));
    if (l.rows == 0) {
        // A page without a row closes the window at once, and says why.
        Command1_Click(tablecmd::Close);
        sayOnMessageLine(emptyTableText(n, WhyNoRows(l)));
        return;
    }
    for (int r = 1; r <= GroupRows; ++r) Label3(r)->setVisible(r <= l.rows);
    // The heads of the groups the rows fill, and of the next: a page of 25 rows heads
    // its second group too.
    for (int g = 0; g < Groups; ++g)
        for (QLabel* head : tableHeads_[std::size_t(g)]) {
            KeepRoomWhenHidden(head, inUse(g));
            head->setVisible(inUse(g));
        }
    Frame1->show();
    // A table opens at its first entry, the entry numbers and its first times in sight.
    if (opened)
        for (QScrollBar* bar : {tableScroll_->horizontalScrollBar(), tableScroll_->verticalScrollBar()})
            bar->setValue(bar->minimum());
    if (l.timesEditable()) {
        WheelColumn = 0;
        Label_Click(TableCellInput(0, 1));
    } else {
        WheelColumn = 1;
        Label_Click(TableCellInput(1, 1));
    }
}

QString frmSMAC::emptyTableText(int table, EmptyTableCause cause) const {
    const QString none = WheelTableCaption(table) + QStringLiteral(" has no entries to show: ");
    const auto name = [&](int field) { return bindings().inputName(field); };
    switch (cause) {
        case EmptyTableCause::StepZero:
            return none + name(ThirdTimeField(table)) + QStringLiteral(" is 0");
        case EmptyTableCause::BeginPastEnd:
            return none + name(BeginTimeField(table)) + QStringLiteral(" lies past ") + name(EndTimeField(table));
        case EmptyTableCause::BeforeZero:
            return none + QStringLiteral("its times up to ") + name(EndTimeField(table)) +
                   QStringLiteral(" lie before 0");
    }
    return none;
}

void frmSMAC::storeTablePage() {
    // The cells hold their entries as they are typed; a cell whose text could not be
    // taken keeps the entry it had, which it shows again once the page is left: say
    // which, each with its own reason (no number, too large for its columns).
    MarkedCells.clear();
    for (int r = 1; r <= WheelTablePageRows && r <= WheelPageCells; ++r)
        for (int k = 0; k < WheelColumns; ++k)
            if (untaken_.holds(TableCellInput(k, r))) MarkedCells.emplace_back(r, k);
    if (MarkedCells.empty()) return;
    QStringList said;
    for (const auto& [r, k] : MarkedCells) {
        const int cell = TableCellInput(k, r);
        said << bindings().inputName(cell) + QStringLiteral(": ") + bindings().inputNote(cell);
        showHeldValue(cell);
    }
    recompute();
    tell(QStringLiteral("These cells keep the values they held, shown again:\r") + said.join(QLatin1Char('\r')),
         int(MsgIcon::Information));
}

void frmSMAC::closeTableWindow() {
    const int n = WheelTableOpen;
    ShowCardPanels();
    SetCardFieldsByVehicleCount();
    storeTablePage();
    WheelTablePage = 0;
    if (!Case.table(n).timeInterval) {
        TakeTableTimes(Case, n);
        ShowCardField(BeginTimeField(n));
        ShowCardField(EndTimeField(n));
    }
    Label_Click(FirstField);
}

void frmSMAC::clearTableCells(int which) {
    const auto what = WheelClear(which);
    const int answer =
        currentPrompter()
            ? currentPrompter()->message({programTitle() + QStringLiteral(" Warning"), WheelClearQuestion(what),
                                          MsgIcon::Warning, MsgButtons::OkCancel, 0})
            : answer::Cancel;
    if (answer != answer::Ok) return;
    const int edited = editLabelIndex();
    const int row = edited > TableCellBase ? (edited - TableCellBase - 1) % 100 + 1 : 0;
    // What was typed in the cell being edited is complete before the keys clear it.
    if (edited > TableCellBase) endEditing();
    // A cleared cell holds 0, as one emptied by hand, and shows it.
    for (const auto& [r, k] : CellsToClear(what, row, WheelColumn))
        if (cellEntry(k, r)) bindings().setBound(TableCellInput(k, r), Quantity(0));
    // The editing goes on in its cell, its box showing what the cell now holds.
    if (edited > TableCellBase && Label(edited) && Label(edited)->isVisibleTo(this)) Label_Click(edited);
}

}  // namespace molvane::smac
