#pragma once
// The drawing pad's picture operations, pure functions on images in pixels: the
// redraw of the loaded picture at a size factor and flip, the turn by an angle about
// the centre of an area with black corners, and the crop to a dragged rectangle. No
// result is ever larger than the area it is shown in.

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "calculators/common/picture_fit.h"

namespace molvane::pad {

// The size factor of each slider position 1..15 (position 3 is 0.4); 1 outside.
double SizeFactorOf(int position);

// The loaded picture scaled by `factor` (0 counts as 1) and flipped, painted from the
// top-left corner of a `display`-sized picture filled with `background`.
QImage RedrawnPicture(const QImage& loaded, QSize display, double factor, calc::PictureFlip flip, QColor background);

// `image` turned by `degrees` (clockwise on the screen, y down) about the centre of an
// `area`-sized picture it is centred in; what the turned picture leaves free is black,
// whatever the background, and what falls outside the area is cut off.
QImage RotatedPicture(const QImage& image, QSize area, double degrees);

// The part of `base` inside the rectangle from (x1, y1) to (x2, y2), dragged either
// way (the corners are sorted first) and cut to the picture. A null image when the
// rectangle has no width or height there: nothing is cropped.
QImage CroppedPicture(const QImage& base, double x1, double y1, double x2, double y2);

// The file format a picture is saved in by its name: "JPEG" for ".jpg" and ".jpeg"
// (any letter case), "BMP" otherwise.
const char* SaveFormatOf(const QString& fileName);
// The picture encoded in that format; empty when it cannot be encoded.
QByteArray EncodedPicture(const QImage& image, const char* format);

}  // namespace molvane::pad
