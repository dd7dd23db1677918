// Room kept for what comes and goes: a result's grid column keeps the room of the
// widest text it will show, wherever the grid stands in its panel, so a result that
// comes, goes or shrinks moves nothing beside it; in a plain label a longer one still
// takes its room, in a result label it does not.

#include "forms/kept_room.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <string>

#include "forms/result_label.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using KeptRoom = test::MolvaneTest;

// A panel with a row of a caption, a result and a button beside it, in a grid that is
// the panel's own layout or stands within a column of it.
struct ResultRow {
    QWidget panel;
    QLabel* caption = new QLabel(QStringLiteral("Speed:"), &panel);
    QLabel* result = new QLabel(&panel);
    QLabel* beside = new QLabel(QStringLiteral("Copy"), &panel);
    explicit ResultRow(bool nested) {
        auto* grid = new QGridLayout;
        grid->addWidget(caption, 0, 0);
        grid->addWidget(result, 0, 1);
        grid->addWidget(beside, 0, 2);
        grid->setColumnStretch(3, 1);
        if (nested) {
            auto* column = new QVBoxLayout(&panel);
            column->addWidget(new QLabel(QStringLiteral("Results"), &panel));
            column->addLayout(grid);
        } else {
            panel.setLayout(grid);
        }
        panel.resize(600, 80);
        panel.show();
    }
    int besideAt() {
        test::SettleLayouts();
        return beside->x();
    }
};

TEST_F(KeptRoom, AResultsColumnKeepsTheRoomOfItsWidestTextWhereverItsGridStands) {
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "a grid within the panel's column" : "the panel's own grid");
        ResultRow row(nested);
        const QString widest = QStringLiteral("8888.8888  M/H");
        KeepColumnRoomFor(row.result, widest);
        const int empty = row.besideAt();
        EXPECT_GE(empty - row.result->x(), QFontMetrics(row.result->font()).horizontalAdvance(widest));
        // The widest text itself fits the room kept, as the label measures it.
        for (const char* shown : {"8888.8888  M/H", "47.7272  M/H", "0  M/H", ""}) {
            row.result->setText(QString::fromLatin1(shown));
            EXPECT_EQ(row.besideAt(), empty) << "with " << shown;
        }
        // A longer text than the room kept still shows whole, its column wider.
        row.result->setText(QStringLiteral("123456789.1234  M/H, no typical speed"));
        EXPECT_GT(row.besideAt(), empty);
        EXPECT_GE(row.result->width(), row.result->sizeHint().width());
    }
}

// A result label keeps the room it opened with: the typical result's room it was
// given, or a wider text it held before it first showed. A longer result moves nothing
// beside it; it ends in an ellipsis and holds its whole value, which its hint shows.
TEST_F(KeptRoom, AResultLabelKeepsItsOpeningRoomAndEndsALongerValueInAnEllipsis) {
    struct Case {
        const char* name;
        const char* before;  // the text put in before the label first shows
    };
    for (const Case& c :
         {Case{"empty at its opening", ""}, Case{"with a design text", "Test of a wider design text"}}) {
        SCOPED_TRACE(c.name);
        QWidget panel;
        auto* grid = new QGridLayout(&panel);
        auto* result = new ResultLabel(&panel);
        auto* beside = new QLabel(QStringLiteral("Copy"), &panel);
        grid->addWidget(result, 0, 0);
        grid->addWidget(beside, 0, 1);
        grid->setColumnStretch(2, 1);
        const QString typical = QStringLiteral("-888.8888 f/s");
        result->keepRoomFor(typical);
        result->setText(QString::fromLatin1(c.before));
        panel.show();
        test::SettleLayouts();
        const int besideAt = beside->x();
        EXPECT_GE(result->width(), QFontMetrics(result->font()).horizontalAdvance(typical));
        for (const QString& shown : {QStringLiteral("40.8735 f/s"), QString::fromLatin1(c.before)}) {
            result->setText(shown);
            test::SettleLayouts();
            EXPECT_EQ(beside->x(), besideAt) << shown.toStdString();
            EXPECT_FALSE(result->cutsText()) << shown.toStdString();
            EXPECT_EQ(LabelShownText(*result), shown);
        }
        const QString longer = QStringLiteral("8139726250123456.7178 f/s and more words");
        result->setText(longer);
        test::SettleLayouts();
        EXPECT_EQ(beside->x(), besideAt);
        EXPECT_EQ(result->text(), longer);
        EXPECT_TRUE(result->cutsText());
        const QString shown = LabelShownText(*result);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(QFontMetrics(result->font()).horizontalAdvance(shown), result->width());
        result->clear();
        EXPECT_FALSE(result->cutsText());
    }
}

// A panel's title that carries a value keeps the panel's width once it is on show: a
// long one ends in an ellipsis, whole in the panel's hint beside the panel's own; a
// short one shows whole, and the own hint alone comes back.
TEST_F(KeptRoom, APanelsTitleOfALongValueEndsInAnEllipsis) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* panel = new QGroupBox(&window);
    panel->setToolTip(QStringLiteral("Stop distance"));
    auto* inside = new QGridLayout(panel);
    inside->addWidget(new QLabel(QStringLiteral("Distance of the stop at the factor:"), panel), 0, 0);
    column->addWidget(panel);
    column->addStretch();
    const QString shortTitle = QStringLiteral("From Stop (Dss @ .7)");
    ShowTitleInRoom(panel, shortTitle);
    window.show();
    test::SettleLayouts();
    const int wide = panel->width(), windowWide = window.sizeHint().width();
    const QString longTitle = QStringLiteral("From Stop (Dss @ 123456789012345678901234567890.1234)");
    ShowTitleInRoom(panel, longTitle);
    test::SettleLayouts();
    EXPECT_EQ(panel->width(), wide);
    EXPECT_EQ(window.sizeHint().width(), windowWide);
    EXPECT_TRUE(panel->title().endsWith(QChar(0x2026))) << panel->title().toStdString();
    EXPECT_EQ(panel->toolTip(), longTitle + QStringLiteral("\nStop distance"));
    const QStringList cut = test::LayoutOffences(&window, QRect());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    ShowTitleInRoom(panel, shortTitle);
    EXPECT_EQ(panel->title(), shortTitle);
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Stop distance"));
}

}  // namespace
}  // namespace molvane
