/*
 * Finds the dart's barbs and notch as polar offsets from the tip, then strokes its outline.
 */
#include "roadway/common/arrow_head.h"

#include <cmath>
#include <numbers>

#include "core/surface.h"

namespace molvane::roadway {

void DrawArrowHead(Surface& pic, double tipX, double tipY, double angleDegrees, double size, Rgb colour) {
    // Angle 0 gives (0, +r), below the tip, so these points trail an upward dart: with size 2 the
    // notch is at tipY + 20.
    const auto at = [&](double r, double degrees) {
        const double b = degrees * std::numbers::pi / 180;
        return std::pair{tipX + r * size * std::sin(b), tipY + r * size * std::cos(b)};
    };
    const auto [x1, y1] = at(15, angleDegrees + 20);
    const auto [x2, y2] = at(15, angleDegrees - 20);
    const auto [nx, ny] = at(10, angleDegrees);
    pic.Line(tipX, tipY, x1, y1, colour);
    pic.Line(tipX, tipY, x2, y2, colour);
    pic.Line(x1, y1, nx, ny, colour);
    pic.Line(nx, ny, x2, y2, colour);
}

}  // namespace molvane::roadway
