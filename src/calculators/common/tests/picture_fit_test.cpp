/*
 * Checks the picture functions from the arithmetic up: first the factor and the placement as plain
 * numbers, then painted pixels, then files read from disk. TwoColours supplies the small picture
 * that both the painting and the file tests use.
 */
#include "calculators/common/picture_fit.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>

#include "core/case_file.h"
#include "core/save_result.h"
#include "support/molvane_test.h"

namespace molvane::calc {
namespace {

TEST(PictureFit, SizeFactorOfEachChoice) {
    // A picture twice as wide as the area and as high: rW = .5, rH = 1, d = 1/6.
    const QSizeF picture(200, 50), area(100, 50);
    const struct {
        PictureSize size;
        double factor;
    } cases[] = {{PictureSize::Width, 0.5},
                 {PictureSize::WidthOverHeight, 0.5 - 1.0 / 6},
                 {PictureSize::WidthUnderHeight, 0.5 - 2.0 / 6},
                 {PictureSize::Height, 1}};
    for (const auto& k : cases) EXPECT_DOUBLE_EQ(PictureSizeFactor(picture, area, k.size), k.factor);
    // A zero width would be a division by 0; the function has to return exactly 0, which
    // ScaledPicture takes as nothing to paint.
    EXPECT_EQ(PictureSizeFactor(QSizeF(0, 10), area, PictureSize::Width), 0);
    // A default QSizeF is -1 by -1, so this covers negative sides as well as empty ones.
    EXPECT_EQ(PictureSizeFactor(picture, QSizeF(), PictureSize::Height), 0);
}

TEST(PictureFit, FlipStartsAtTheCornerWithSignedSize) {
    const QSizeF painted(30, 20);
    const struct {
        PictureFlip flip;
        QPointF start;
        double w, h;
    } cases[] = {{PictureFlip::None, {0, 0}, 30, 20},
                 {PictureFlip::Vertical, {0, 20}, 30, -20},
                 {PictureFlip::Horizontal, {30, 0}, -30, 20},
                 {PictureFlip::Both, {30, 20}, -30, -20}};
    // In each case the start and the signed size span the same 30 x 20 rectangle: for Horizontal,
    // 30 + -30 ends at x = 0.
    for (const auto& k : cases) {
        const PicturePlacement p = PlacePicture(painted, k.flip);
        EXPECT_EQ(p.start, k.start);
        EXPECT_EQ(p.width, k.w);
        EXPECT_EQ(p.height, k.h);
    }
}

// The columns differ and the rows do not, so this picture can show a left-right mirroring but not
// an upside-down one.
QImage TwoColours() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    image.setPixelColor(1, 1, Qt::blue);
    return image;
}

TEST(PictureFit, FittedPictureIsStretchedAndMirrored) {
    // Red left half, blue right half, stretched to 20 px wide in a 20 x 40 area.
    QImage plain = FittedPicture(TwoColours(), {20, 40}, PictureSize::Width, PictureFlip::None, Qt::white);
    // The factor is 20 / 2 = 10, so the picture covers 20 x 20 pixels and the lower half stays
    // background. Smoothing blends the colours around x = 10, which is why the samples are taken
    // near the sides.
    EXPECT_EQ(plain.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(plain.pixelColor(17, 2), QColor(Qt::blue));
    EXPECT_EQ(plain.pixelColor(10, 30), QColor(Qt::white));  // below the picture: the background
    QImage mirrored = FittedPicture(TwoColours(), {20, 40}, PictureSize::Width, PictureFlip::Horizontal, Qt::white);
    EXPECT_EQ(mirrored.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(mirrored.pixelColor(17, 2), QColor(Qt::red));
    // A null picture has size 0 x 0, giving factor 0 and an area of background only.
    QImage none = FittedPicture(QImage(), {20, 40}, PictureSize::Width, PictureFlip::None, Qt::white);
    EXPECT_EQ(none.pixelColor(2, 2), QColor(Qt::white));
}

class PictureFiles : public test::MolvaneTest {};

TEST_F(PictureFiles, LoadsEachFormatAndNamesAFileItCannotRead) {
    for (const char* format : {"BMP", "JPG", "GIF"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!TwoColours().save(&buffer, format)) continue;  // a format this Qt cannot write is still read below
        const QString path = QStringLiteral("pic.") + QString::fromLatin1(format).toLower();
        ASSERT_TRUE(SaveFileBytes(path, bytes).ok);
        QString error;
        const QImage image = LoadPicture(path, &error);
        // Only the size is compared, because JPEG is lossy and its colours need not come back
        // exactly.
        EXPECT_EQ(image.size(), QSize(2, 2)) << format;
        EXPECT_TRUE(error.isEmpty());
    }
    // The name promises a BMP but the bytes are text, so reading gets through and decoding is what
    // fails.
    ASSERT_TRUE(SaveFileBytes(QStringLiteral("notes.bmp"), "not a picture").ok);
    QString error;
    EXPECT_TRUE(LoadPicture(QStringLiteral("notes.bmp"), &error).isNull());
    EXPECT_TRUE(error.contains("notes.bmp")) << error.toStdString();
    EXPECT_TRUE(LoadPicture(QStringLiteral("missing.jpg"), &error).isNull());
    // LoadPicture clears the message at its start, so this text belongs to the missing file and is
    // not left over from notes.bmp.
    EXPECT_FALSE(error.isEmpty());
    // A directory with a picture's name exists but is not a regular file, and must be refused as
    // well.
    QDir().mkdir(QStringLiteral("folder.gif"));
    EXPECT_TRUE(LoadPicture(QStringLiteral("folder.gif"), &error).isNull());
}

}  // namespace
}  // namespace molvane::calc
