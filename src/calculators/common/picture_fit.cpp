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
constexpr int MaxPictureMegapixels = 256;
}  // namespace

QImage LoadPicture(const QString& path, QString* error) {
    if (error) error->clear();
    const ReadResult file = ReadRegularFile(path, MaxPictureFileBytes);
    if (!file.ok()) {
        if (error) *error = file.message;
        return {};
    }
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(MaxPictureMegapixels * 4);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = QStringLiteral("\"%1\" is no picture that can be shown (%2).")
                     .arg(QFileInfo(path).fileName(), reader.errorString());
    return image;
}

QImage FittedPicture(const QImage& picture, QSize area, PictureSize size, PictureFlip flip, QColor background) {
    QImage out(area.expandedTo({1, 1}), QImage::Format_RGB32);
    out.fill(background);
    const double s = PictureSizeFactor(QSizeF(picture.size()), QSizeF(area), size);
    if (picture.isNull() || !(s > 0) || !std::isfinite(s)) return out;
    const PicturePlacement at = PlacePicture(QSizeF(picture.size()) * s, flip);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A negative width or height mirrors: the picture is drawn from the start corner
    // towards the signed size.
    painter.translate(at.start);
    painter.scale(at.width < 0 ? -1 : 1, at.height < 0 ? -1 : 1);
    painter.drawImage(QRectF(0, 0, std::abs(at.width), std::abs(at.height)), picture);
    return out;
}

}  // namespace molvane::calc
