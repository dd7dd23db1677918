// The layout check itself: it must see each kind of offence, and nothing in a window
// that is laid out well, or every window test built on it would pass falsely.

#include "support/layout_check.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <vector>

#include "forms/value_label.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::LayoutOffences;

// A window of its own at a given size, without layouts: the test places every control.
struct Window {
    QWidget top;
    explicit Window(QSize size) {
        top.resize(size);
        top.move(0, 0);
        top.show();
        test::SettleLayouts();
    }
    QStringList offences() { return LayoutOffences(&top, QRect(QPoint(0, 0), QSize(4000, 4000))); }
    // With a work area just the window's size: it has no room to grow.
    QStringList offencesWithoutRoom() { return LayoutOffences(&top, top.frameGeometry()); }
};

bool Mentions(const QStringList& offences, const QString& what) {
    for (const QString& o : offences)
        if (o.contains(what)) return true;
    return false;
}

TEST(LayoutCheck, SeesEachKindOfOffence) {
    Window w(QSize(300, 200));
    auto* cut = new QLabel(QStringLiteral("Acceleration (fa):"), &w.top);
    cut->setGeometry(5, 5, 30, 20);  // narrower than its text
    auto* wrapped = new QLabel(QStringLiteral("a longer sentence that wraps over several lines"), &w.top);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(5, 30, 80, 16);  // one line high
    auto* a = new QPushButton(QStringLiteral("A"), &w.top);
    a->setGeometry(5, 60, 60, 25);
    auto* b = new QPushButton(QStringLiteral("B"), &w.top);
    b->setGeometry(40, 70, 60, 25);  // over A
    auto* away = new QPushButton(QStringLiteral("Accept"), &w.top);
    away->setGeometry(260, 5, 80, 25);  // partly beyond the window
    auto* tall = new ValueLabel(&w.top);
    tall->setObjectName(QStringLiteral("Label3"));
    tall->setGeometry(150, 5, 70, 40);  // an input stretched over two lines
    for (QWidget* c : {static_cast<QWidget*>(cut), static_cast<QWidget*>(wrapped), static_cast<QWidget*>(a),
                       static_cast<QWidget*>(b), static_cast<QWidget*>(away), static_cast<QWidget*>(tall)})
        c->show();

    const QStringList o = w.offences();
    EXPECT_TRUE(Mentions(o, QStringLiteral("\"Acceleration (fa):\" in QWidget shows 30x20 of text that needs")))
        << o.join('\n').toStdString();
    EXPECT_TRUE(Mentions(o, QStringLiteral("(word-wrapped)"))) << o.join('\n').toStdString();
    EXPECT_TRUE(Mentions(o, QStringLiteral("QPushButton \"A\" in QWidget and QPushButton \"B\" overlap by 25x15")))
        << o.join('\n').toStdString();
    EXPECT_TRUE(Mentions(o, QStringLiteral("QPushButton \"Accept\" in QWidget cannot be reached: 40x25 of its 80x25")))
        << o.join('\n').toStdString();
    EXPECT_TRUE(Mentions(o, QStringLiteral("ValueLabel Label3 in QWidget is 40 tall where its line of text takes")))
        << o.join('\n').toStdString();
    EXPECT_EQ(o.size(), 5) << o.join('\n').toStdString();

    // A window larger than the work area is an offence of its own.
    EXPECT_TRUE(Mentions(LayoutOffences(&w.top, QRect(0, 0, 200, 150)), QStringLiteral("is not inside the work area")));
}

TEST(LayoutCheck, WhatScrollsIntoViewCanBeReachedAndAWellLaidWindowPasses) {
    Window w(QSize(240, 120));
    auto* layout = new QVBoxLayout(&w.top);
    auto* scroll = new QScrollArea(&w.top);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    for (int i = 0; i < 12; ++i) column->addWidget(new QPushButton(QStringLiteral("Row %1").arg(i), page));
    scroll->setWidget(page);
    layout->addWidget(scroll);
    auto* label = new QLabel(QStringLiteral("Distance (0-->S2):"), &w.top);
    layout->addWidget(label);
    test::SettleLayouts();
    // The window fills its work area, so the scroll bar is needed.
    EXPECT_TRUE(w.offencesWithoutRoom().isEmpty()) << w.offencesWithoutRoom().join('\n').toStdString();

    // With its scroll bar switched off the rows below the viewport cannot be reached.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    test::SettleLayouts();
    EXPECT_TRUE(
        Mentions(w.offencesWithoutRoom(), QStringLiteral("QPushButton \"Row 11\" in QWidget cannot be reached")))
        << w.offencesWithoutRoom().join('\n').toStdString();
}

// The edit box shows only over the input it edits, and a line is never a stray dash.
TEST(LayoutCheck, SeesAnEditBoxOverNoInputAndAStrayLine) {
    Window w(QSize(300, 200));
    auto* input = new ValueLabel(&w.top);
    input->setObjectName(QStringLiteral("Label1"));
    input->setGeometry(100, 20, 80, input->sizeHint().height());
    auto* box = new QLineEdit(&w.top);
    box->setObjectName(QStringLiteral("TextS"));
    auto* rule = new QFrame(&w.top);
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(10, 40, 200, 3);
    for (QWidget* c : {static_cast<QWidget*>(input), static_cast<QWidget*>(box), static_cast<QWidget*>(rule)})
        c->show();

    // Laid over its input: nothing to say.
    box->setGeometry(102, 22, 76, input->height() - 4);
    EXPECT_TRUE(w.offences().isEmpty()) << w.offences().join('\n').toStdString();

    // Left at the corner before any input is chosen, and a dash of a line beside it.
    box->setGeometry(2, 2, 60, 18);
    rule->setGeometry(10, 40, 6, 3);
    const QStringList o = w.offences();
    EXPECT_TRUE(
        Mentions(o, QStringLiteral("the edit box QLineEdit TextS in QWidget (60x18 at 2,2) lies over no input")))
        << o.join('\n').toStdString();
    EXPECT_TRUE(Mentions(o, QStringLiteral("QFrame in QWidget is a stray line of 6x3"))) << o.join('\n').toStdString();
    EXPECT_EQ(o.size(), 2) << o.join('\n').toStdString();
}

// A window whose page scrolls although the window has room to grow: its commands
// behind the bar and the bar itself are offences; grown to its contents it passes.
TEST(LayoutCheck, SeesCommandsBehindANeedlessScrollBar) {
    Window w(QSize(200, 150));
    auto* layout = new QVBoxLayout(&w.top);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(&w.top);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    column->addStretch(1);
    auto* result = new QLabel(QStringLiteral("Speed: 123.456789 miles per hour, and more besides"), page);
    row->addWidget(result);
    row->addWidget(new QPushButton(QStringLiteral("Save"), page));
    scroll->setWidget(page);
    layout->addWidget(scroll);
    test::SettleLayouts();

    const QRect room(0, 0, 1000, 600);
    const QStringList o = LayoutOffences(&w.top, room);
    EXPECT_TRUE(Mentions(o, QStringLiteral("QPushButton \"Save\" in QWidget is out of view")))
        << o.join('\n').toStdString();
    EXPECT_TRUE(Mentions(o, QStringLiteral("QScrollArea in QWidget shows a horizontal scroll bar although the window")))
        << o.join('\n').toStdString();
    EXPECT_EQ(o.size(), 2) << o.join('\n').toStdString();

    // Grown to what its page needs it shows everything without a bar.
    w.top.resize(page->sizeHint().expandedTo(page->minimumSizeHint()));
    test::SettleLayouts();
    EXPECT_TRUE(LayoutOffences(&w.top, room).isEmpty()) << LayoutOffences(&w.top, room).join('\n').toStdString();

    // Where the work area is no larger than the window the bar is needed and the button
    // is reached by scrolling.
    w.top.resize(200, 150);
    test::SettleLayouts();
    EXPECT_TRUE(w.offencesWithoutRoom().isEmpty()) << w.offencesWithoutRoom().join('\n').toStdString();
}

// Blank room above the first frame or between two frames in a column is an offence
// beyond three lines of text; a column laid out tight passes.
TEST(LayoutCheck, SeesAnEmptyBandAboveAFrame) {
    Window w(QSize(400, 400));
    const int line = QFontMetrics(w.top.font()).height();
    auto* first = new QGroupBox(QStringLiteral("Vehicle 1"), &w.top);
    auto* second = new QGroupBox(QStringLiteral("Vehicle 2"), &w.top);
    auto* beside = new QGroupBox(QStringLiteral("Results"), &w.top);
    first->setGeometry(5, 5, 150, 80);
    second->setGeometry(5, 90, 150, 80);
    beside->setGeometry(200, 5, 150, 300);  // a taller column beside: not in the way
    for (QWidget* c : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(beside)})
        c->show();
    EXPECT_TRUE(w.offences().isEmpty()) << w.offences().join('\n').toStdString();

    // The first just over three lines below the top, the second as far below the first.
    first->move(5, 3 * line + 2);
    beside->move(200, 3 * line + 2);
    second->move(5, first->geometry().bottom() + 1 + 3 * line + 2);
    const QStringList o = w.offences();
    EXPECT_TRUE(Mentions(
        o,
        QStringLiteral("an empty band %1 px high lies above QGroupBox \"Vehicle 1\" in QWidget (at").arg(3 * line + 2)))
        << o.join('\n').toStdString();
    EXPECT_TRUE(
        Mentions(o, QStringLiteral("lies above QGroupBox \"Vehicle 2\" in QWidget, below QGroupBox \"Vehicle 1\"")))
        << o.join('\n').toStdString();
    EXPECT_EQ(o.size(), 2) << o.join('\n').toStdString();

    // Three lines exactly are allowed.
    first->move(5, 3 * line);
    beside->move(200, 3 * line);
    second->move(5, first->geometry().bottom() + 1 + 3 * line);
    EXPECT_TRUE(w.offences().isEmpty()) << w.offences().join('\n').toStdString();
}

// Rows of a table hidden with their room kept: one row is a mode's row, a stack of them
// with nothing on show across it an empty band; a row on show across it breaks it up.
TEST(LayoutCheck, SeesHiddenRowsThatKeepTheirRoomStackedIntoABand) {
    Window w(QSize(400, 400));
    const int line = QFontMetrics(w.top.font()).height();
    auto* table = new QGroupBox(QStringLiteral("Table"), &w.top);
    table->setGeometry(5, 5, 300, 20 * line);
    table->show();
    std::vector<ValueLabel*> rows;
    for (int r = 0; r < 8; ++r) {
        auto* cell = new ValueLabel(table);
        cell->setGeometry(10, 2 * line + r * (line + 2), 60, line);
        QSizePolicy p = cell->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        cell->setSizePolicy(p);
        cell->show();
        rows.push_back(cell);
    }
    auto* foot = new QPushButton(QStringLiteral("Next >"), table);
    foot->setGeometry(10, 2 * line + 8 * (line + 2), 80, line + 4);
    foot->show();
    EXPECT_TRUE(test::KeptRowBands(&w.top).isEmpty());

    rows[7]->hide();  // one row: a mode does without it
    EXPECT_TRUE(test::KeptRowBands(&w.top).isEmpty()) << test::KeptRowBands(&w.top).join('\n').toStdString();
    for (int r = 3; r < 8; ++r) rows[std::size_t(r)]->hide();
    const QStringList o = test::KeptRowBands(&w.top);
    ASSERT_EQ(o.size(), 1) << o.join('\n').toStdString();
    EXPECT_TRUE(
        o.front().contains(QStringLiteral("of hidden rows that keep their room lies above QPushButton \"Next >\"")))
        << o.front().toStdString();
    EXPECT_EQ(test::OffenceKind(o.front()), "empty band");
    // A row on show in the middle of them leaves two bands of two rows, each short enough.
    rows[5]->show();
    EXPECT_TRUE(test::KeptRowBands(&w.top).isEmpty()) << test::KeptRowBands(&w.top).join('\n').toStdString();
}

}  // namespace
}  // namespace molvane
