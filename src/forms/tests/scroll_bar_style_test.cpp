// The scroll bar's look: the handle reads darker than its track, where it stands.

#include "forms/scroll_bar_style.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QScrollBar>

#include "support/molvane_test.h"

namespace molvane {
namespace {

class ScrollBarStyleTest : public test::MolvaneTest {};

TEST_F(ScrollBarStyleTest, TheHandleIsDarkerThanItsTrackWhereverItStands) {
    ClearScrollBarStyle style;
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 100);
    bar.setPageStep(25);
    bar.resize(16, 240);
    const auto lightness = [&](const QImage& image, double fraction) {
        return image.pixelColor(image.width() / 2, int(image.height() * fraction)).lightness();
    };
    // At the top: the handle in the upper part, the track below it light.
    bar.setValue(0);
    QImage top = bar.grab().toImage();
    EXPECT_LT(lightness(top, .2) + 40, lightness(top, .8));
    // At the bottom the other way round.
    bar.setValue(100);
    QImage bottom = bar.grab().toImage();
    EXPECT_LT(lightness(bottom, .8) + 40, lightness(bottom, .2));
    // Nothing to scroll: no handle at all.
    bar.setRange(0, 0);
    QImage none = bar.grab().toImage();
    EXPECT_EQ(lightness(none, .3), lightness(none, .7));
}

}  // namespace
}  // namespace molvane
