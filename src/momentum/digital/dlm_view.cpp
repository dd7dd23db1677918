/*
 * Converts between stored diagram points, picture positions and second-file coordinates from one
 * shared origin and zoom. ResetOrigin has to see the current picture size before points are
 * converted, or unmoved axes stay at the old centre.
 */
#include "momentum/digital/dlm_view.h"

#include <algorithm>
#include <cstdlib>

namespace molvane::dlm {

double ZoomFactorFor(int level) {
    static constexpr double factors[MaxZoomLevel + 1] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7,
                                                         1.8, 1.9, 2.0, 2.5, 3.0, 4.5, 7.0, 10.0};
    const int n = std::clamp(level, MinZoomLevel, MaxZoomLevel);
    const double f = factors[std::abs(n)];
    return n < 0 ? 1 / f : f;
}

void DiagramView::ResetOrigin(double width, double height) {
    if (!OriginXMoved) OriginX = width / 2;
    if (!OriginYMoved) OriginY = height / 2;
}

PicturePoint DiagramView::ToPicture(const DiagramPoint& p) const {
    const double z = ZoomFactor();
    // The axes swap: at zoom 2 with origin (1000, 800), X 50 and Y 100 land at (1200, 900).
    return {p.Y * z + OriginX, p.X * z + OriginY};
}

DiagramPoint DiagramView::FromPicture(const PicturePoint& p) const {
    const double z = ZoomFactor();
    return {p.y / z - OriginY / z, p.x / z - OriginX / z};
}

PicturePoint DiagramView::ToSecondFile(const DiagramPoint& p) const {
    // Zoom plays no part here, so moving the slider leaves these coordinates unchanged.
    const double divisor = CoordinateScale / 2;
    return {(p.Y / 2.5 + OriginX) / divisor, (p.X / 2.5 + OriginY) / divisor};
}

double DiagramView::VehicleInches(double inches) const {
    return inches * ZoomFactor() * DiagramScale / VehicleScaleDivisor;
}

}  // namespace molvane::dlm
