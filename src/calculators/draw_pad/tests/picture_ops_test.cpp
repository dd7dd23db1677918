/*
 * Checks the picture operations on generated gradients, where a pixel's colour tells which source
 * pixel it came from. The tests cover size factors, flips onto a display, rotation, cropping, and
 * the choice of a file format with its encoding. Comparing single pixels catches a shift or a
 * wrong direction that a size check would miss.
 */
#include "calculators/draw_pad/picture_ops.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molvane::pad {
namespace {

// A picture whose pixels all differ: red = x, green = y.
QImage Gradient(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // Red wraps at 256 and blue rises by 16 at each wrap, so columns stay distinct: x = 300 gives
    // red 44 and blue 16. Up to 256 wide, red alone is x.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16));
    return img;
}

TEST(PictureOps, SliderPositionsGiveTheirFactors) {
    EXPECT_EQ(SizeFactorOf(2), 0.2);
    EXPECT_EQ(SizeFactorOf(3), 0.4);
    EXPECT_EQ(SizeFactorOf(4), 0.6);
    EXPECT_EQ(SizeFactorOf(6), 1);
    EXPECT_EQ(SizeFactorOf(15), 5);
    EXPECT_EQ(SizeFactorOf(0), 1);
}

TEST(PictureOps, FlipsCoverTheSameRectangleMirrored) {
    const QImage p = Gradient(200, 100);
    // Larger than the picture on purpose: a flip has to mirror within the picture's own 200 x 100,
    // sending column 0 to column 199 and not to 299.
    const QSize display(300, 150);
    const QColor back(0, 0, 128);
    using calc::PictureFlip;
    const QImage none = RedrawnPicture(p, display, 0, PictureFlip::None, back);  // 0 counts as 1
    const QImage horizontal = RedrawnPicture(p, display, 1, PictureFlip::Horizontal, back);
    const QImage vertical = RedrawnPicture(p, display, 1, PictureFlip::Vertical, back);
    const QImage both = RedrawnPicture(p, display, 1, PictureFlip::Both, back);
    EXPECT_EQ(none.size(), display);
    EXPECT_EQ(none.pixel(0, 0), p.pixel(0, 0));
    EXPECT_EQ(horizontal.pixel(199, 0), p.pixel(0, 0));
    EXPECT_EQ(horizontal.pixel(0, 37), p.pixel(199, 37));
    EXPECT_EQ(vertical.pixel(12, 99), p.pixel(12, 0));
    EXPECT_EQ(both.pixel(199, 99), p.pixel(0, 0));  // turned through 180 degrees
    for (const QImage& shown : {none, horizontal, vertical, both}) {
        EXPECT_EQ(shown.pixel(200, 0), back.rgb());
        EXPECT_EQ(shown.pixel(0, 100), back.rgb());
    }
    // A picture larger than the display is cut to it.
    EXPECT_EQ(RedrawnPicture(p, display, 5, PictureFlip::None, back).size(), display);
    EXPECT_EQ(RedrawnPicture(QImage(), display, 1, PictureFlip::None, back).pixel(5, 5), back.rgb());
}

TEST(PictureOps, RotationTurnsAboutTheCentreWithBlackCorners) {
    const QImage p = Gradient(200, 100);
    const QImage still = RotatedPicture(p, QSize(300, 200), 0);
    EXPECT_EQ(still.size(), QSize(300, 200));
    EXPECT_EQ(still.pixel(50, 50), p.pixel(0, 0));  // centred
    EXPECT_EQ(still.pixel(0, 0), qRgb(0, 0, 0));    // black around it
    const QImage half = RotatedPicture(p, QSize(200, 100), 180);
    EXPECT_EQ(half.pixel(199, 99), p.pixel(0, 0));
    // Turned by 90 degrees the picture is 100 wide and 200 high about (100, 50), so it runs from
    // row -50 to row 149. Row 10 is 60 pixels from its upper end, hence red 60; column 100 is its
    // middle, hence green 50.
    const QImage quarter = RotatedPicture(p, QSize(200, 100), 90);
    EXPECT_EQ(quarter.pixel(0, 0), qRgb(0, 0, 0));  // the turned picture leaves the corners free
    // Clockwise on the screen: the picture's left end comes to the top.
    EXPECT_NEAR(qRed(quarter.pixel(100, 10)), 60, 1);
    EXPECT_NEAR(qGreen(quarter.pixel(100, 10)), 50, 1);
    // Turning 45 then 45 more equals one turn of 90 over a large area.
    const QImage a = RotatedPicture(RotatedPicture(p, QSize(400, 400), 45), QSize(400, 400), 45);
    const QImage b = RotatedPicture(p, QSize(400, 400), 90);
    EXPECT_NEAR(qRed(a.pixel(200, 200)), qRed(b.pixel(200, 200)), 2);
    EXPECT_NEAR(qGreen(a.pixel(200, 200)), qGreen(b.pixel(200, 200)), 2);
    // At an ordinary angle the middle of the display shows the picture, so black there means a NaN
    // angle draws nothing.
    EXPECT_EQ(RotatedPicture(p, QSize(10, 10), std::nan("")).pixel(5, 5), qRgb(0, 0, 0));
}

TEST(PictureOps, CropsSortTheCornersAndIgnoreEmptyRectangles) {
    const QImage p = Gradient(200, 100);
    const QImage forward = CroppedPicture(p, 10, 20, 60, 70);
    const QImage backward = CroppedPicture(p, 60, 70, 10, 20);
    // The far corner is exclusive: 60 - 10 = 50 columns, 10 to 59.
    ASSERT_EQ(forward.size(), QSize(50, 50));
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.pixel(0, 0), p.pixel(10, 20));
    EXPECT_TRUE(CroppedPicture(p, 10, 20, 10, 70).isNull());
    EXPECT_TRUE(CroppedPicture(p, 10, 20, 60, 20).isNull());
    EXPECT_EQ(CroppedPicture(p, -50, -50, 1e9, 1e9).size(), p.size());  // cut to the picture
    EXPECT_TRUE(CroppedPicture(p, 300, 300, 400, 400).isNull());
    EXPECT_TRUE(CroppedPicture(p, std::nan(""), 0, 5, 5).isNull());
}

TEST(PictureOps, SaveFormatFollowsTheName) {
    EXPECT_STREQ(SaveFormatOf(QStringLiteral("a.JPG")), "JPEG");
    EXPECT_STREQ(SaveFormatOf(QStringLiteral("a.jpeg")), "JPEG");
    EXPECT_STREQ(SaveFormatOf(QStringLiteral("a.bmp")), "BMP");
    EXPECT_STREQ(SaveFormatOf(QStringLiteral("a.gif")), "BMP");
    const QByteArray jpeg = EncodedPicture(Gradient(20, 10), "JPEG");
    // JPEG loses detail, so the leading bytes are checked instead of pixels.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    EXPECT_TRUE(EncodedPicture(Gradient(20, 10), "BMP").startsWith("BM"));
    EXPECT_TRUE(EncodedPicture(QImage(), "BMP").isEmpty());
}

}  // namespace
}  // namespace molvane::pad
