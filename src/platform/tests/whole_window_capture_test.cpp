// The picture of a window whose page scrolls holds the whole page: the content the view
// does not show is in the picture, and what stands beside the view moves aside for it.

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include "platform/capture.h"
#include "support/molvane_test.h"

namespace molvane::test {
namespace {

using WholeWindowCaptureTest = MolvaneTest;

QWidget* Filled(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
    return w;
}

TEST_F(WholeWindowCaptureTest, APageThatScrollsIsTakenWhole) {
    QWidget window;
    window.resize(220, 150);
    auto* area = new QScrollArea(&window);
    area->setGeometry(0, 0, 170, 150);
    area->setFrameShape(QFrame::NoFrame);
    QWidget* page = Filled(new QWidget, Qt::blue);
    page->resize(400, 300);
    Filled(new QWidget(page), Qt::red)->setGeometry(390, 290, 10, 10);  // the page's far corner
    area->setWidget(page);
    Filled(new QWidget(&window), Qt::yellow)->setGeometry(180, 20, 30, 30);  // beside the page
    window.show();
    QApplication::processEvents();
    area->verticalScrollBar()->setValue(50);  // scrolled: the picture shows the page from its top

    const QRect view(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
    const int dx = 400 - view.width(), dy = 300 - view.height();
    const QImage picture = CaptureWholeWindow(&window);
    ASSERT_FALSE(picture.isNull());
    const qreal ratio = picture.devicePixelRatio();
    EXPECT_EQ(picture.size() / ratio, QSize(220 + dx, 150 + dy));
    const auto at = [&](int x, int y) { return picture.pixelColor(QPoint(x, y) * ratio); };
    EXPECT_EQ(at(view.x() + 395, view.y() + 295), QColor(Qt::red));
    EXPECT_EQ(at(view.x() + 5, view.y() + 5), QColor(Qt::blue));
    EXPECT_EQ(at(195 + dx, 35), QColor(Qt::yellow));
    // No scroll bar stands where the page now ends.
    EXPECT_EQ(at(view.x() + 398, view.y() + 150), QColor(Qt::blue));

    // A window whose page is in view whole is taken as it stands.
    QWidget roomy;
    roomy.resize(500, 400);
    auto* fits = new QScrollArea(&roomy);
    fits->setGeometry(0, 0, 450, 400);
    fits->setWidget(Filled(new QWidget, Qt::blue));
    fits->widget()->resize(400, 300);
    roomy.show();
    EXPECT_EQ(CaptureWholeWindow(&roomy).size() / ratio, QSize(500, 400));
    EXPECT_TRUE(CaptureWholeWindow(nullptr).isNull());
}

}  // namespace
}  // namespace molvane::test
