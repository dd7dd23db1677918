#pragma once
// What a vehicle diagram shows, read from its pixels: the box around every pixel
// close to a colour (anti-aliased edges count when they are near enough).

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <algorithm>
#include <cstdlib>

#include "core/colour.h"

namespace molvane::test {

inline QRect PixelsNear(const QImage& image, Rgb colour, int tolerance = 40) {
    QRect box;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - colour.r) <= tolerance && std::abs(c.green() - colour.g) <= tolerance &&
                std::abs(c.blue() - colour.b) <= tolerance)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Pixels per inch of vehicle on a diagram picture `width` by `height` pixels drawn
// at `unitsPerFoot`: the drawing's 640 by 480 units fit the picture.
inline double DiagramPixelsPerInch(double unitsPerFoot, int width, int height) {
    return unitsPerFoot / 12 * std::min(width / 640.0, height / 480.0);
}

// Light red: the body outline of a diagram's vehicle.
inline constexpr Rgb DiagramBody{255, 0, 0};

}  // namespace molvane::test
