// The diagram handlers the calculator windows share: freehand marks only while the
// left button that started them is held, the right button and Space redraw, the middle
// button, Esc and Ctrl+Q run the window's middle action.

#include "forms/calculator_picture.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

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
    EXPECT_EQ(context().SketchX, 40 * 15);
    QTest::mouseRelease(&pic, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(context().SketchOn, 0);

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
