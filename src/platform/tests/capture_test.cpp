/*
 * Checks pictures of a form, of part of a window and of the active window by painting a window one
 * colour and reading single pixels back. The last test follows a picture into both the holder and
 * the clipboard, then swaps the session's capture service for one that yields nothing.
 */
#include "platform/capture.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/report_output.h"
#include "support/molvane_test.h"

namespace molvane::test {
namespace {

using CaptureTest = MolvaneTest;

// The child gives the tests a widget that is not itself a window. It covers pixels 10 to 29 both
// ways, so colours are sampled well away from it.
QWidget* ColouredWindow(QWidget& window, const QColor& colour) {
    window.resize(120, 80);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* child = new QWidget(&window);
    child->setGeometry(10, 10, 20, 20);
    return child;
}

TEST_F(CaptureTest, FormAndAreaPicturesShowTheWindow) {
    QWidget window;
    QWidget* child = ColouredWindow(window, QColor(0, 128, 0));
    window.show();
    const QImage whole = CaptureForm(child);  // any widget stands for its window
    ASSERT_FALSE(whole.isNull());
    EXPECT_GE(whole.width(), 120);
    EXPECT_GE(whole.height(), 80);
    EXPECT_EQ(whole.pixelColor(whole.width() - 5, whole.height() - 5), QColor(0, 128, 0));
    const QImage area = CaptureWindowArea(&window, QRect(50, 40, 30, 20));
    EXPECT_EQ(area.size(), QSize(30, 20));
    // A width of 0 leaves no area, and the answer is a null picture.
    EXPECT_TRUE(CaptureWindowArea(&window, QRect(0, 0, 0, 10)).isNull());
    EXPECT_TRUE(CaptureForm(nullptr).isNull());
}

TEST_F(CaptureTest, ActiveWindowPictureGoesToHolderAndClipboard) {
    QWidget window;
    ColouredWindow(window, QColor(200, 30, 30));
    window.show();
    window.activateWindow();
    // activateWindow only asks the window system, so the active window is also set directly.
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);

    ImageHolder holder;
    ASSERT_TRUE(CaptureFormPicture(holder));
    ASSERT_FALSE(holder.picture().isNull());
    EXPECT_EQ(holder.picture().pixelColor(100, 60), QColor(200, 30, 30));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(100, 60), QColor(200, 30, 30));

    // No active window: no picture, holder and clipboard emptied.
    reportSession().captureActiveWindow = [] { return QImage(); };
    EXPECT_FALSE(CaptureFormPicture(holder));
    EXPECT_TRUE(holder.picture().isNull());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

}  // namespace
}  // namespace molvane::test
