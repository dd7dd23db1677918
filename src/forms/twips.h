#pragma once
// Twips, the unit window positions and sizes are described in: 1440 per inch.
//
// Layouts here are computed at a fixed 15 twips per pixel (96 pixels per inch, 100 %
// scaling), in Qt's device-independent pixels. Geometry is thus the same on every
// machine and headless; on a high-DPI screen Qt scales the device-independent pixels,
// so windows keep their proportions there too.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <cmath>

namespace molvane {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline int TwipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

// A rectangle in twips, as Top, Left, Height, Width.
struct TwipRect {
    int top = 0, left = 0, height = 0, width = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

inline TwipRect ToTwips(const QRect& px) {
    return {PixelsToTwips(px.y()), PixelsToTwips(px.x()), PixelsToTwips(px.height()), PixelsToTwips(px.width())};
}
inline QRect ToPixels(const TwipRect& t) {
    return {TwipsToPixels(t.left), TwipsToPixels(t.top), TwipsToPixels(t.width), TwipsToPixels(t.height)};
}

}  // namespace molvane
