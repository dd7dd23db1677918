/*
 * Measures text by counting characters and line breaks, and filters the recorded marks by shape
 * without changing their order.
 */
#include "core/drawing_recorder.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

namespace molvane {

namespace {
double sizeOrZero(double v) { return std::isfinite(v) && v > 0 ? v : 0; }
}  // namespace

DrawingRecorder::DrawingRecorder(double widthTwips, double heightTwips)
    : width_(sizeOrZero(widthTwips)), height_(sizeOrZero(heightTwips)) {}

// Marks already recorded keep their coordinates; a NaN, infinite or negative size becomes 0.
void DrawingRecorder::Resize(double widthTwips, double heightTwips) {
    width_ = sizeOrZero(widthTwips);
    height_ = sizeOrZero(heightTwips);
}

std::vector<Primitive> DrawingRecorder::Of(Primitive::Shape shape) const {
    std::vector<Primitive> out;
    std::copy_if(primitives_.begin(), primitives_.end(), std::back_inserter(out),
                 [shape](const Primitive& p) { return p.shape == shape; });
    return out;
}

double DrawingRecorder::textWidthTwips(const QString& text, const SurfaceFont& font) const {
    qsizetype widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, line.size());
    // The longest line decides: a line of 2 and one of 4 characters at size 10 give 4 * 100 = 400
    // twips.
    return double(widest) * CharWidthTwips(font);
}

double DrawingRecorder::textHeightTwips(const QString& text, const SurfaceFont& font) const {
    // Empty text still counts as one line, 240 twips at size 10.
    return double(text.count(QLatin1Char('\n')) + 1) * LineHeightTwips(font);
}

}  // namespace molvane
