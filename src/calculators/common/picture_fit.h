#pragma once
// Background pictures of the calculator windows (the photogrammetry view, the drawing
// pad): loading a BMP, GIF or JPEG file, sizing it to a picture area by one of four
// size choices, and mirroring it by one of four flip choices. Sizes are in any one
// unit (pixels or twips) as long as picture and area use the same.

#include <QtCore/QByteArray>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

namespace molvane::calc {

// The size choices, numbered as the windows' option buttons: the picture's width
// fills the area; a third and two thirds of the way from there towards the height
// filling it; its height fills the area.
enum class PictureSize { Width = 1, WidthOverHeight = 2, WidthUnderHeight = 3, Height = 4 };
// The flip choices, numbered as the option buttons.
enum class PictureFlip { None = 1, Vertical = 2, Horizontal = 3, Both = 4 };

// The factor s the picture is stretched by: rW = area width / picture width,
// rH = area height / picture height, d = |rW - rH| / 3; Width rW, WidthOverHeight
// rW - d, WidthUnderHeight rW - 2d, Height rH. 0 for an empty picture or area.
double PictureSizeFactor(QSizeF picture, QSizeF area, PictureSize size);

// Where a picture painted at `painted` size goes: a start corner and a signed width
// and height, a negative width mirroring it left-right, a negative height upside down.
struct PicturePlacement {
    QPointF start;
    double width = 0, height = 0;
};
PicturePlacement PlacePicture(QSizeF painted, PictureFlip flip);

// The largest picture decoded, in megabytes of decoded image: a file that asks for
// more is refused rather than decoded.
inline constexpr int MaxPictureMegabytes = 1024;

// Decodes a picture file. A file that is missing, not a regular file or no picture
// the program can read gives a null image and, in `error`, a message naming it.
QImage LoadPicture(const QString& path, QString* error = nullptr);
// The same on a file's bytes already read (`name` names it in the message), with the
// limit on the decoded size in megabytes.
QImage DecodePicture(const QByteArray& bytes, const QString& name, QString* error = nullptr,
                     int limitMegabytes = MaxPictureMegabytes);

// The picture stretched by the size choice and mirrored by the flip choice, painted
// from the top-left corner of an area of `area` pixels filled with `background`.
QImage FittedPicture(const QImage& picture, QSize area, PictureSize size, PictureFlip flip, QColor background);
// The picture stretched by `factor` and mirrored by the flip choice, painted from the
// top-left corner of an area of `area` pixels filled with `background`; what lies
// beyond the area is cut off, so the result is never larger than the area.
QImage ScaledPicture(const QImage& picture, QSize area, double factor, PictureFlip flip, QColor background);

}  // namespace molvane::calc
