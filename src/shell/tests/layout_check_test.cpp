// The layout check itself: it must see each kind of offence, and nothing in a window
// that is laid out well, or every window test built on it would pass falsely.

#include "support/layout_check.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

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
    away->setGeometry(260, 170, 80, 25);  // partly beyond the window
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
    EXPECT_TRUE(w.offences().isEmpty()) << w.offences().join('\n').toStdString();

    // With its scroll bar switched off the rows below the viewport cannot be reached.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    test::SettleLayouts();
    EXPECT_TRUE(Mentions(w.offences(), QStringLiteral("QPushButton \"Row 11\" in QWidget cannot be reached")))
        << w.offences().join('\n').toStdString();
}

}  // namespace
}  // namespace molvane
