/*
 * Makes each picture result as a new QImage or byte array and keeps no state between calls, so the
 * functions can be called in any order. The factor SizeFactorOf looks up suits RedrawnPicture, and
 * the name SaveFormatOf returns suits EncodedPicture. Cropping and encoding report failure by an
 * empty result, while a turn gives a black area instead.
 */
#include "calculators/draw_pad/picture_ops.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

namespace molvane::pad {

double SizeFactorOf(int position) {
    static constexpr double factors[] = {0.1, 0.2, 0.4, 0.6, 0.8, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 5};
    return position >= 1 && position <= 15 ? factors[position - 1] : 1;
}

QImage RedrawnPicture(const QImage& loaded, QSize display, double factor, calc::PictureFlip flip, QColor background) {
    return calc::ScaledPicture(loaded, display, factor == 0 ? 1 : factor, flip, background);
}

QImage RotatedPicture(const QImage& image, QSize area, double degrees) {
    // At least 1 by 1, since QPainter cannot paint on a null image.
    QImage out(area.expandedTo({1, 1}), QImage::Format_RGB32);
    out.fill(Qt::black);
    if (image.isNull() || !std::isfinite(degrees)) return out;
    const double w = out.width(), h = out.height();
    QPainter painter(&out);
    painter.translate(w / 2, h / 2);
    // The painter applies these steps to the picture last first: centre to origin, turn, then
    // back. fmod keeps the sign, so 765 turns by 45 and -450 by -90.
    painter.rotate(std::fmod(degrees, 360.0));
    painter.translate(-w / 2, -h / 2);
    painter.drawImage(QPointF(std::round(w / 2 - image.width() / 2.0), std::round(h / 2 - image.height() / 2.0)),
                      image);
    return out;
}

QImage CroppedPicture(const QImage& base, double x1, double y1, double x2, double y2) {
    if (base.isNull() || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return {};
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The limit is the width itself, as corners are edges between pixels: 150 to 260 on a 200-wide
    // picture keeps 50 columns. Clamping before the cast keeps huge values within int.
    const auto clampX = [&](double x) { return int(std::clamp(std::round(x), 0.0, double(base.width()))); };
    const auto clampY = [&](double y) { return int(std::clamp(std::round(y), 0.0, double(base.height()))); };
    const QRect r(QPoint(clampX(x1), clampY(y1)), QPoint(clampX(x2), clampY(y2)));
    // QRect's right and bottom are inclusive: the width is the distance between the
    // corners.
    const int w = clampX(x2) - clampX(x1), h = clampY(y2) - clampY(y1);
    // A rectangle wholly outside collapses onto one edge and ends here; QImage::copy would take a
    // null rectangle as the whole picture.
    if (w <= 0 || h <= 0) return {};
    return base.copy(r.left(), r.top(), w, h);
}

const char* SaveFormatOf(const QString& fileName) {
    const QString lower = fileName.toLower();
    return lower.endsWith(QStringLiteral(".jpg")) || lower.endsWith(QStringLiteral(".jpeg")) ? "JPEG" : "BMP";
}

QByteArray EncodedPicture(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (image.isNull() || !writer.write(image)) return {};
    return bytes;
}

}  // namespace molvane::pad
