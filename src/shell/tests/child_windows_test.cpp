/*
 * Runs the bulk operations on the program's child windows (minimise, restore, close and tile)
 * against a live QMdiArea. The fixture registers its own area before each test and withdraws it
 * afterwards, and the tests add windows to it, shown or hidden, then read back their state and
 * geometry. TileRects is also checked by itself, as it works out plain rectangles without needing
 * a window.
 */
#include "shell/child_windows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/program_services.h"
#include "core/session_flags.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

class ChildWindowsTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        area.resize(900, 600);
        area.show();
        SetChildWindowArea(&area);
    }
    void TearDown() override {
        // Cleared here because the area is a member and is destroyed with the fixture; the
        // registration must not outlive it.
        SetChildWindowArea(nullptr);
        MolvaneTest::TearDown();
    }
    QMdiSubWindow* add(bool shown = true) {
        QMdiSubWindow* sub = area.addSubWindow(new QWidget);
        sub->resize(200, 150);
        if (shown) sub->show();
        return sub;
    }
    QMdiArea area;
};

TEST_F(ChildWindowsTest, StatesReachEveryWindowHiddenOnesStayHidden) {
    QMdiSubWindow* a = add();
    QMdiSubWindow* hidden = add(false);  // a Configuration window after a silent save
    bool suppressedMeanwhile = false;
    // Samples the flag while MinimizeAllWindows is running. It is down again once the call
    // returns, so a check afterwards could not show that it had been raised.
    programServices().yieldEvents = [&] { suppressedMeanwhile = sessionFlags().SuppressEvents; };

    MinimizeAllWindows();
    EXPECT_TRUE(a->isMinimized());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(suppressedMeanwhile);
    EXPECT_FALSE(sessionFlags().SuppressEvents);

    RestoreAllWindows();
    EXPECT_FALSE(a->isMinimized());
    EXPECT_FALSE(hidden->isVisible());

    // Inside another bulk operation the flag stays raised for that one.
    sessionFlags().SuppressEvents = true;
    MinimizeAllWindows();
    EXPECT_TRUE(sessionFlags().SuppressEvents);
    sessionFlags().SuppressEvents = false;

    CloseAllWindows();
    // Closed windows are deleted through a posted event, and no event loop runs here to deliver
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(ChildWindowsTest, TilingsCoverTheArea) {
    const auto h = TileRects(QRect(0, 0, 900, 600), 4, true);
    ASSERT_EQ(h.size(), 4u);
    // 600 / 4 gives rows 150 high, so the fourth starts at 3 * 150 = 450.
    EXPECT_EQ(h[0], QRect(0, 0, 900, 150));
    EXPECT_EQ(h[3], QRect(0, 450, 900, 150));
    const auto v = TileRects(QRect(0, 0, 1000, 600), 3, false);
    EXPECT_EQ(v[0], QRect(0, 0, 333, 600));
    EXPECT_EQ(v[2], QRect(666, 0, 334, 600));  // the last takes the remainder
    EXPECT_TRUE(TileRects(QRect(0, 0, 100, 100), 0, true).empty());

    QMdiSubWindow* a = add();
    QMdiSubWindow* b = add();
    TileWindowsVertical();
    EXPECT_EQ(a->geometry().top(), 0);
    EXPECT_EQ(a->width() + b->width(), area.viewport()->width());
    TileWindowsHorizontal();
    EXPECT_EQ(a->width(), area.viewport()->width());
    // QRect::bottom() is top + height - 1, so rows that touch without a gap differ by one.
    EXPECT_EQ(b->geometry().top(), a->geometry().bottom() + 1);
}

}  // namespace
}  // namespace molvane
