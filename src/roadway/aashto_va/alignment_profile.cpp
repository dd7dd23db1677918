/*
 * Maps fixed coordinates of the design plane onto the picture and draws the crossing from a result
 * that is already judged, so compliance is read from it and not worked out here. Elevation changes
 * become vertical offsets, and two small helpers scale each point and set pen or colour before
 * drawing. Later strokes lie over earlier ones: captions go first, the two circles last.
 */
#include "roadway/aashto_va/alignment_profile.h"

#include "core/surface.h"

namespace molvane::ava {

void DrawAlignmentProfile(Surface& pic, const AlignmentResult& r, const GraphColours& palette, int lineWidth) {
    const double fx = pic.ScaleWidth() / 11775, fy = pic.ScaleHeight() / 5355;
    // y grows downward, so a rise is subtracted: a right rail of 2 in gives R = 180 and puts its
    // level line at 3150 - 180 = 2970. CheckAlignment keeps R within 540 either way, but sets no
    // bound on A and L.
    const double R = 90 * r.rightRail.or0(), A = 90 * r.rightApproach.or0(), L = 90 * r.leftApproach.or0();
    const Rgb ink = palette[1], band = palette[8], left = palette[9], alarm = palette[10], right = palette[11];
    const auto line = [&](double x1, double y1, double x2, double y2, int width, Rgb c, bool dotted = false) {
        pic.SetDrawWidth(width);
        // Dots apply at width 1 only; a wider line is solid even if dotted is passed.
        pic.SetDrawStyle(dotted && width == 1 ? DrawStyle::Dot : DrawStyle::Solid);
        pic.Line(x1 * fx, y1 * fy, x2 * fx, y2 * fy, c);
    };
    const auto text = [&](double x, double y, const QString& t, Rgb c) {
        pic.SetForeColor(c);
        pic.SetCurrentX(x * fx);
        pic.SetCurrentY(y * fy);
        pic.Print(t, false);
    };

    // Captions, the right half's raised by the right rail change.
    const QString thirty = QStringLiteral("30' Minimum"), two = QStringLiteral("2'-0''");
    text(2400, 1680, thirty, ink);
    text(7980, 1680 - R, thirty, ink);
    text(4320, 2340, two, ink);
    text(6780, 2340 - R, two, ink);
    text(0, 2790, QStringLiteral("+3'' Max"), ink);
    text(10740, 2790 - R, QStringLiteral("+3'' Max"), ink);
    text(0, 3300, QStringLiteral("-3'' Max"), ink);
    text(10740, 3300 - R, QStringLiteral("-3'' Max"), ink);
    text(2460, 3660, QStringLiteral("Grade (Max)"), band);
    text(8040, 3660 - R, QStringLiteral("Grade (Max)"), band);
    text(4110, 2880, QStringLiteral("Level (L)"), left);
    text(6540, 2880 - R, QStringLiteral("Level (R)"), right);
    text(4800, 540, QStringLiteral("AASHTO/AREA"), ink);
    if (r.judged) text(4800, 4320, r.verdict(), r.complies() ? band : alarm);
    // The rails: head, web and base of each.
    for (double dy : {0.0, -R}) {
        const double x = dy == 0 ? 5070 : 6210;
        pic.SetDrawWidth(1);
        pic.SetDrawStyle(DrawStyle::Solid);
        pic.Box(x * fx, (3180 + dy) * fy, (x + 195) * fx, (3255 + dy) * fy, alarm, true);
        pic.Box((x + 90) * fx, (3300 + dy) * fy, (x + 105) * fx, (3375 + dy) * fy, alarm, true);
        pic.Box((x - 30) * fx, (3420 + dy) * fy, (x + 225) * fx, (3435 + dy) * fy, alarm, true);
    }

    line(5790, 3150, 890, 3150, 1, left, true);
    line(5790, 3150 - R, 10780, 3150 - R, 1, right, true);
    // The centre line reaches down to the lower base line: with the right rail at -2 in, R is -180
    // and it ends at 3665.
    line(5790, 1500, 5790, R >= 0 ? 3485 : 3485 - R, 1, ink, true);
    line(5240, 1700, 5240, 3000, 3, left);
    line(6355, 1700 - R, 6355, 3000 - R, 3, right);
    line(4080, 2300, 4080, 3000, 3, left);
    line(7515, 2300 - R, 7515, 3000 - R, 3, right);
    line(890, 1700, 890, 2700, 3, left);
    line(10780, 1700 - R, 10780, 2700 - R, 3, right);
    line(890, 2000, 5245, 2000, 1, left, true);
    line(4080, 2600, 5245, 2600, 1, left, true);
    line(6355, 2000 - R, 10780, 2000 - R, 1, right, true);
    line(6355, 2600 - R, 7515, 2600 - R, 1, right, true);

    // The band spans 270 units either side of 3150, which is 3 in. An approach of 3.5 in gives L =
    // 315 and ends at 2835, above the band's top at 2880.
    line(4085, 3150, 890, 3150 - L, 2, r.leftComplies ? left : alarm);
    line(4085, 3150, 890, 2880, 1, band, true);
    line(4085, 3150, 890, 3420, 1, band, true);
    line(890, 2880, 890, 3420, 3, band);

    line(7515, 3150 - R, 10780, 3150 - R - A, 2, r.rightComplies ? right : alarm);
    line(7515, 3150 - R, 10780, 2880 - R, 1, band, true);
    line(7515, 3150 - R, 10780, 3420 - R, 1, band, true);
    line(10780, 2880 - R, 10780, 3420 - R, 3, band);
    line(4810, 3485, 5780, 3485, 3, left);
    line(5810, 3485 - R, 6800, 3485 - R, 3, right);

    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.Circle(4080 * fx, 3150 * fy, 30 * fy, alarm);
    pic.Circle(7515 * fx, (3150 - R) * fy, 30 * fy, alarm);
    // The drawing above leaves its own width on the picture, so the caller's width is set last.
    pic.SetDrawWidth(lineWidth);
}

}  // namespace molvane::ava
