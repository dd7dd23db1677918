/*
 * Keeps the scale, pen state and current point of a picture and turns each drawing call into a
 * Primitive in twips. A call copies the state through pen(), converts its coordinates with TwipsX
 * and TwipsY, and passes the mark through emitChecked to the back end's draw(). The current point
 * stays in scale units and is not converted when the scale changes. Conversions read the surface's
 * size on each call, so a user scale stretches with it.
 */
#include "core/surface.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

namespace molvane {

namespace {
bool finite(double v) { return std::isfinite(v); }
// A negative extent is allowed and flips the axis; 0 is refused because the conversions divide by
// the extent.
bool usableExtent(double v) { return std::isfinite(v) && v != 0; }
}  // namespace

// ---- Scale ----------------------------------------------------------------------

void Surface::Scale(double x1, double y1, double x2, double y2) {
    const double w = x2 - x1, h = y2 - y1;
    // Testing the differences also catches a bad x2 or y2 and a subtraction that overflows. On
    // refusal the whole previous scale stays.
    if (!finite(x1) || !finite(y1) || !usableExtent(w) || !usableExtent(h)) return;
    userScale_ = true;
    left_ = x1;
    top_ = y1;
    width_ = w;
    height_ = h;
}

void Surface::Scale() { userScale_ = false; }

// Turns the twips scale into an equal user scale, so a setter can then change one value alone. A
// surface without size gets extent 1, which keeps the later divisions valid.
void Surface::userScaleFromCurrent() {
    if (userScale_) return;
    left_ = 0;
    top_ = 0;
    width_ = usableExtent(Width()) ? Width() : 1;
    height_ = usableExtent(Height()) ? Height() : 1;
    userScale_ = true;
}

void Surface::SetScaleLeft(double v) {
    // Tested before the switch, so a refused value does not leave the surface in a user scale.
    if (!finite(v)) return;
    userScaleFromCurrent();
    left_ = v;
}

void Surface::SetScaleTop(double v) {
    if (!finite(v)) return;
    userScaleFromCurrent();
    top_ = v;
}

void Surface::SetScaleWidth(double v) {
    if (!usableExtent(v)) return;
    userScaleFromCurrent();
    width_ = v;
}

void Surface::SetScaleHeight(double v) {
    if (!usableExtent(v)) return;
    userScaleFromCurrent();
    height_ = v;
}

std::optional<Rgb> Surface::PointColour(double x, double y) {
    const double tx = TwipsX(x), ty = TwipsY(y);
    if (!std::isfinite(tx) || !std::isfinite(ty)) return std::nullopt;
    return colourAtTwips(tx, ty);
}

// With left_ 10, width_ 20 and a surface 3000 twips wide, x = 15 gives 5 * 3000 / 20 = 750.
double Surface::TwipsX(double x) const { return userScale_ ? (x - left_) * Width() / width_ : x; }

double Surface::TwipsY(double y) const { return userScale_ ? (y - top_) * Height() / height_ : y; }

double Surface::UnitsX(double twipsX) const {
    if (!userScale_) return twipsX;
    // On a surface of zero width every position maps to the left edge, avoiding a division by 0.
    return Width() != 0 ? left_ + twipsX * width_ / Width() : left_;
}

double Surface::UnitsY(double twipsY) const {
    if (!userScale_) return twipsY;
    return Height() != 0 ? top_ + twipsY * height_ / Height() : top_;
}

double Surface::TwipsPerUnitX() const { return userScale_ ? std::abs(Width() / width_) : 1; }
double Surface::TwipsPerUnitY() const { return userScale_ ? std::abs(Height() / height_) : 1; }

// ---- State ----------------------------------------------------------------------

void Surface::SetDrawWidth(int pixels) { drawWidth_ = std::clamp(pixels, 1, 32767); }

void Surface::SetBackColor(Rgb c) {
    backColor_ = c;
    Cls();
}

// ---- Drawing --------------------------------------------------------------------

Primitive Surface::pen(Primitive::Shape shape, std::optional<Rgb> colour) const {
    Primitive p;
    p.shape = shape;
    p.colour = colour.value_or(foreColor_);
    p.width = drawWidth_;
    p.style = drawStyle_;
    p.mode = drawMode_;
    p.fillColour = fillColor_;
    p.fillStyle = fillStyle_;
    p.font = font_;
    return p;
}

// A mark with a coordinate that is not a number cannot be placed: it is left out
// rather than handed to a back end that may misdraw it.
void Surface::emitChecked(const Primitive& p) {
    for (double v : {p.x1, p.y1, p.x2, p.y2, p.rx, p.ry, p.start, p.end})
        if (!finite(v)) return;
    draw(p);
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour) {
    Primitive p = pen(Primitive::Shape::Line, colour);
    p.x1 = TwipsX(x1);
    p.y1 = TwipsY(y1);
    p.x2 = TwipsX(x2);
    p.y2 = TwipsY(y2);
    emitChecked(p);
    // The point moves even when the mark was left out, so after a LineTo to a NaN the next LineTo
    // is dropped too, and the one after it draws again.
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::LineTo(double x2, double y2, std::optional<Rgb> colour) { Line(currentX_, currentY_, x2, y2, colour); }

void Surface::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour, bool filled) {
    Primitive p = pen(Primitive::Shape::Box, colour);
    p.x1 = TwipsX(x1);
    p.y1 = TwipsY(y1);
    p.x2 = TwipsX(x2);
    p.y2 = TwipsY(y2);
    p.filledBox = filled;
    emitChecked(p);
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Circle(double x, double y, double radius, std::optional<Rgb> colour, std::optional<double> start,
                     std::optional<double> end, double aspect) {
    Primitive p = pen(Primitive::Shape::Circle, colour);
    p.x1 = TwipsX(x);
    p.y1 = TwipsY(y);
    // The x scale alone sizes the radius, so a circle stays round when the axes have different
    // scales. For r = 600, aspect 0.5 gives radii 600 by 300 and aspect 2 gives 300 by 600.
    const double r = std::abs(radius) * TwipsPerUnitX();
    const double a = std::abs(aspect);
    if (a < 1) {
        p.rx = r;
        p.ry = r * a;
    } else {
        p.ry = r;
        p.rx = r / a;
    }
    // Either angle alone makes an arc; the missing one defaults to the start or end of a full
    // turn. Signs pass through unchanged for the back end to read.
    if (start || end) {
        p.partial = true;
        p.start = start.value_or(0);
        p.end = end.value_or(2 * M_PI);
    }
    emitChecked(p);
    currentX_ = x;
    currentY_ = y;
}

void Surface::PSet(double x, double y, std::optional<Rgb> colour) {
    Primitive p = pen(Primitive::Shape::Point, colour);
    p.x1 = p.x2 = TwipsX(x);
    p.y1 = p.y2 = TwipsY(y);
    emitChecked(p);
    currentX_ = x;
    currentY_ = y;
}

void Surface::Print(const QString& text, bool newline) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (!line.isEmpty()) {
            Primitive p = pen(Primitive::Shape::Text, foreColor_);
            p.x1 = p.x2 = TwipsX(currentX_);
            p.y1 = p.y2 = TwipsY(currentY_);
            p.text = line;
            emitChecked(p);
        }
        // Only the last piece can leave the point on its line. "A\nB" without newline puts B at
        // the left edge one line down and ends just after B.
        const bool last = i + 1 == lines.size();
        if (last && !newline) {
            currentX_ += TextWidth(line);
        } else {
            currentX_ = ScaleLeft();
            // An empty line draws nothing but still takes the height of an "A".
            currentY_ += TextHeight(line.isEmpty() ? QStringLiteral("A") : line);
        }
    }
}

double Surface::TextWidth(const QString& text) const {
    const double tw = textWidthTwips(text, font_);
    return userScale_ ? tw * width_ / (Width() != 0 ? Width() : 1) : tw;
}

double Surface::TextHeight(const QString& text) const {
    const double tw = textHeightTwips(text, font_);
    // The sign of height_ is kept: 300 twips on a surface 3000 high with height_ -100 gives -10,
    // so Print still moves down the picture when the axis is flipped.
    return userScale_ ? tw * height_ / (Height() != 0 ? Height() : 1) : tw;
}

// Bypasses pen() and the coordinate check, as a clear needs only the back colour. The scale and
// pen state stay, and the point goes to (0, 0) in scale units, which need not be the top-left
// corner.
void Surface::Cls() {
    Primitive p;
    p.shape = Primitive::Shape::Clear;
    p.colour = backColor_;
    draw(p);
    currentX_ = 0;
    currentY_ = 0;
}

}  // namespace molvane
