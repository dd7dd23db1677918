// Room kept for what comes and goes: a result's grid column keeps the room of the
// widest text it will show, wherever the grid stands in its panel, so a result that
// comes, goes or shrinks moves nothing beside it; a longer one still takes its room.

#include "forms/kept_room.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <string>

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
        for (const char* shown : {"47.7272  M/H", "0  M/H", ""}) {
            row.result->setText(QString::fromLatin1(shown));
            EXPECT_EQ(row.besideAt(), empty) << "with " << shown;
        }
        // A longer text than the room kept still shows whole, its column wider.
        row.result->setText(QStringLiteral("123456789.1234  M/H, no typical speed"));
        EXPECT_GT(row.besideAt(), empty);
        EXPECT_GE(row.result->width(), row.result->sizeHint().width());
    }
}

}  // namespace
}  // namespace molvane
