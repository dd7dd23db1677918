#pragma once
// A surface that keeps every mark as a primitive instead of drawing pixels: tests
// assert on what a routine drew, and sinks such as drawing files replay the list.

#include <vector>

#include "core/surface.h"

namespace molvane {

class DrawingRecorder final : public Surface {
public:
    // Size in twips (default: 800 x 600 pixels).
    explicit DrawingRecorder(double widthTwips = 800 * TwipsPerPixel, double heightTwips = 600 * TwipsPerPixel);

    void Resize(double widthTwips, double heightTwips);
    const std::vector<Primitive>& primitives() const { return primitives_; }
    // Forgets what was recorded (the surface's state stays).
    void Forget() { primitives_.clear(); }
    // Only the primitives of one shape.
    std::vector<Primitive> Of(Primitive::Shape shape) const;

    // Text metrics without a font engine, so recorded layouts are the same on every
    // machine: each character is half the font size wide, a line 1.2 times the
    // font size high (in points, 20 twips each).
    static double CharWidthTwips(const SurfaceFont& font) { return font.size * 20 * 0.5; }
    static double LineHeightTwips(const SurfaceFont& font) { return font.size * 20 * 1.2; }

protected:
    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }
    double textWidthTwips(const QString& text, const SurfaceFont& font) const override;
    double textHeightTwips(const QString& text, const SurfaceFont& font) const override;
    void draw(const Primitive& p) override { primitives_.push_back(p); }

private:
    double width_, height_;
    std::vector<Primitive> primitives_;
};

}  // namespace molvane
