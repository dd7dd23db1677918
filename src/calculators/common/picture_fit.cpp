/*
 * Turns a picture file into an image of a given pixel area, scaled and mirrored. LoadPicture reads
 * the file and hands its bytes to DecodePicture; FittedPicture gets a factor from
 * PictureSizeFactor and passes it to ScaledPicture, which takes the start corner and signed size
 * from PlacePicture and paints. Failure travels as a value: a bad file gives a null image, an
 * empty size gives factor 0, and ScaledPicture answers both with plain background.
 */
#include "calculators/common/picture_fit.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QTransform>
#include <cmath>

#include "core/file_io.h"

namespace molvane::calc {

double PictureSizeFactor(QSizeF picture, QSizeF area, PictureSize size) {
    // The test is negated so that a NaN side is turned away along with 0 and negative ones, before
    // the divisions below.
    if (!(picture.width() > 0 && picture.height() > 0 && area.width() > 0 && area.height() > 0)) return 0;
    const double rW = area.width() / picture.width(), rH = area.height() / picture.height();
    const double d = std::abs(rW - rH) / 3;
    switch (size) {
        case PictureSize::Width:
            return rW;
        case PictureSize::WidthOverHeight:
            return rW - d;
        case PictureSize::WidthUnderHeight:
            return rW - 2 * d;
        case PictureSize::Height:
            return rH;
    }
    return rW;
}

PicturePlacement PlacePicture(QSizeF painted, PictureFlip flip) {
    const double w = painted.width(), h = painted.height();
    switch (flip) {
        case PictureFlip::Vertical:
            return {{0, h}, w, -h};
        case PictureFlip::Horizontal:
            return {{w, 0}, -w, h};
        case PictureFlip::Both:
            return {{w, h}, -w, -h};
        case PictureFlip::None:
            break;
    }
    return {{0, 0}, w, h};
}

namespace {
// Pictures larger than this are refused rather than decoded.
constexpr qint64 MaxPictureFileBytes = 256LL * 1024 * 1024;
}  // namespace

QImage DecodePicture(const QByteArray& bytes, const QString& name, QString* error, int limitMegabytes) {
    if (error) error->clear();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // In Qt this limit is static, shared by the readers of the whole process, and it must be set
    // before read() to apply to this picture.
    reader.setAllocationLimit(limitMegabytes);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = QStringLiteral("\"%1\" is no picture that can be shown (%2).")
                     .arg(QFileInfo(name).fileName(), reader.errorString());
    return image;
}

QImage LoadPicture(const QString& path, QString* error) {
    if (error) error->clear();
    const ReadResult file = ReadRegularFile(path, MaxPictureFileBytes);
    if (!file.ok()) {
        if (error) *error = file.message;
        return {};
    }
    return DecodePicture(file.bytes, path, error);
}

QImage FittedPicture(const QImage& picture, QSize area, PictureSize size, PictureFlip flip, QColor background) {
    return ScaledPicture(picture, area, PictureSizeFactor(QSizeF(picture.size()), QSizeF(area), size), flip,
                         background);
}

QImage ScaledPicture(const QImage& picture, QSize area, double factor, PictureFlip flip, QColor background) {
    // At least 1 x 1, since a painter cannot work on an image without pixels.
    QImage out(area.expandedTo({1, 1}), QImage::Format_RGB32);
    out.fill(background);
    if (picture.isNull() || !(factor > 0) || !std::isfinite(factor)) return out;
    const PicturePlacement at = PlacePicture(QSizeF(picture.size()) * factor, flip);
    QPainter painter(&out);
    // At factor 1 the pixels map one to one, so there is nothing to smooth.
    if (factor != 1) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A negative width or height mirrors: the picture is drawn from the start corner
    // towards the signed size.
    painter.translate(at.start);
    // With a width of -20 starting at x = 20, the scale of -1 sends x = 0 to 20 and x = 20 to 0.
    // The translation has to come first, or the start corner would be mirrored too.
    painter.scale(at.width < 0 ? -1 : 1, at.height < 0 ? -1 : 1);
    painter.drawImage(QRectF(0, 0, std::abs(at.width), std::abs(at.height)), picture);
    return out;
}

}  // namespace molvane::calc
