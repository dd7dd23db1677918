// The diagram handlers the calculator windows share: freehand marks only while the
// left button that started them is held, the right button and Space redraw, the middle
// button, Esc and Ctrl+Q run the window's middle action.

#include "forms/calculator_picture.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "core/graphics_palette.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

class CalculatorPictureTest : public test::MolvaneTest {
protected:
    // A move over the picture with `held` buttons down, as the window system sends it.
    static void move(PictureBox& pic, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), pic.mapToGlobal(QPointF(at)), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&pic, &e);
    }
};

TEST_F(CalculatorPictureTest, MarksOnlyWhileTheLeftButtonThatStartedThemIsHeld) {
    PictureBox pic;
    pic.resize(200, 150);
    int redraws = 0, middles = 0;
    QObject owner;
    ConnectPictureActions(pic, owner, {[&] { ++redraws, pic.SetAutoRedraw(true); }, [&] { ++middles; }});

    QTest::mousePress(&pic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    move(pic, QPoint(40, 30), Qt::LeftButton);
    EXPECT_FALSE(pic.AutoRedraw());  // the mark went to the overlay
    EXPECT_EQ(pic.freehandPen().x, 40 * 15);
    QTest::mouseRelease(&pic, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_FALSE(pic.freehandPen().down);

    QTest::mousePress(&pic, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));  // redraw erases the marks
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(pic.AutoRedraw());
    // Left held after the right button was let go, and a left drag after a release:
    // neither draws.
    QTest::mouseRelease(&pic, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    move(pic, QPoint(60, 60), Qt::LeftButton);
    EXPECT_TRUE(pic.AutoRedraw());
    EXPECT_FALSE(FreehandMove(pic, 1, 900, 900));
    // Two buttons held draw nothing either.
    QTest::mousePress(&pic, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    move(pic, QPoint(20, 20), Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(pic.AutoRedraw());

    QTest::mousePress(&pic, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(middles, 1);
}

// Every picture has its own pen: the left button held over another window's picture
// after a stroke draws nothing there, and a stroke there starts where it went down,
// never from the other picture's last point.
TEST_F(CalculatorPictureTest, AStrokeInOneWindowsPictureNeverDrawsInAnothers) {
    graphicsPalette().UserDrawColor = QStringLiteral("#ff0000");
    const QRgb red = qRgb(255, 0, 0);
    QWidget windowA, windowB;
    auto* a = new PictureBox(&windowA);
    auto* b = new PictureBox(&windowB);
    QObject owner;
    for (PictureBox* p : {a, b}) {
        p->resize(200, 150);
        ConnectPictureActions(*p, owner, {});
    }
    QTest::mousePress(a, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    move(*a, QPoint(40, 30), Qt::LeftButton);
    EXPECT_FALSE(a->AutoRedraw());

    move(*b, QPoint(120, 110), Qt::LeftButton);
    EXPECT_TRUE(b->AutoRedraw()) << "no line from the other picture's point";
    EXPECT_FALSE(FreehandMove(*b, 1, 1800, 1650));

    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    move(*b, QPoint(120, 110), Qt::LeftButton);
    const QImage shown = b->Render();
    EXPECT_EQ(shown.pixel(110, 105), red);  // on the stroke from (100, 100)
    EXPECT_NE(shown.pixel(80, 70), red);    // on a line from the first picture's (40, 30)
    // A release over the second picture lifts its pen only; the first stroke goes on.
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(120, 110));
    EXPECT_FALSE(b->freehandPen().down);
    EXPECT_TRUE(FreehandMove(*a, 1, 900, 750));
}

TEST_F(CalculatorPictureTest, KeysActOnlyWhileThePictureIsOnShow) {
    QWidget window;
    auto* pic = new PictureBox(&window);
    int redraws = 0, middles = 0;
    const PictureActions actions{[&] { ++redraws; }, [&] { ++middles; }};
    EXPECT_FALSE(PictureKeyPress(pic, actions, 27));  // hidden: the key goes on
    window.show();
    pic->show();
    for (int ascii : {27, 17, 32}) EXPECT_TRUE(PictureKeyPress(pic, actions, ascii));
    EXPECT_FALSE(PictureKeyPress(pic, actions, 'a'));
    EXPECT_EQ(middles, 2);
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(PictureKeyPress(nullptr, actions, 27));
}

}  // namespace
}  // namespace molvane
