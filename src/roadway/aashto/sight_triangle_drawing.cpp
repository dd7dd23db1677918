/*
 * Draws a plan of a road crossing one or two railway tracks, with trains, vehicles, sight legs and
 * arrows, on a layout grid scaled to the picture. The rail distance becomes the offset f, which
 * moves the second track and the stop line, sight legs and vehicles below it down; at 0 the second
 * track and its train are left out. Later shapes cover earlier ones, so the order of the calls is
 * the stacking order.
 */
#include "roadway/aashto/sight_triangle_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/surface.h"
#include "roadway/aashto/sight_triangle_model.h"

namespace molvane::ast {

void DrawSightTriangle(Surface& pic, double railDistanceFt, const StandardColours& qb, const GraphColours& palette) {
    // One layout unit is s twips, the grid kept whole inside the picture.
    const double s = std::min(float(pic.Width() / 640), float(pic.Height() / 433));
    const double f = SecondTrackOffset(railDistanceFt);
    // Acts as a switch for one track: the lower right leg then ends at 565 - 125 = 440 and the
    // left one at 75 + 125 = 200, level with the upper legs' ends.
    const double q = f == 0 ? 1 : 0;
    const Rgb black = qb[0], grey = qb[8], green = qb[11], yellow = qb[15], white = qb[16];
    const Rgb back = palette[0], fore = palette[1], red = palette[10];
    const auto line = [&](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Line(x1 * s, y1 * s, x2 * s, y2 * s, c);
    };
    const auto box = [&](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Box(x1 * s, y1 * s, x2 * s, y2 * s, c);
    };
    const auto fill = [&](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Box(x1 * s, y1 * s, x2 * s, y2 * s, c, true);
    };
    const auto car = [&](double x1, double y1, double x2, double y2, Rgb c) {
        // The outline must follow the fill, which would otherwise cover it.
        fill(x1, y1, x2, y2, c);
        box(x1, y1, x2, y2, white);
    };

    fill(300, 0, 340, 430, black);  // the road
    box(300, 0, 340, 430, white);
    const auto track = [&](double dy) {
        // The track runs past the 640 unit grid because a picture wide for its height is scaled by
        // height and shows more units to the right.
        fill(0, 235 + dy, 800, 245 + dy, grey);
        box(0, 235 + dy, 800, 245 + dy, black);
        for (int x = 0; x <= 800; x += 5)
            if (x < 301 || x > 339) line(x, 233 + dy, x, 247 + dy, black);  // ties, not across the road
    };
    track(0);
    if (f != 0) track(f);
    // Centre-line dashes below the tracks; the part of one below the road is painted over.
    for (double y = std::nearbyint(f + 280); y <= 430; y += 88) {
        line(320, y, 320, y + 35, yellow);
        if (y > 407) line(320, 431, 320, y + 35, back);
    }
    // These dashes run upward with the same spacing of 88; the last passes the top edge, to -11.
    for (double y : {200.0, 112.0, 24.0}) line(320, y, 320, y - 35, yellow);
    box(320, 275 + f, 340, 274 + f, white);  // stop lines
    box(300, 205, 320, 206, white);
    // The sight legs.
    line(200, 232, 300, 32, fore);
    line(440, 232, 340, 32, fore);
    line(340, 285 + f, 565 - 125 * q, 248 + f, fore);
    line(300, 285 + f, 75 + 125 * q, 248 + f, fore);
    if (f != 0) {  // train 2, heading left
        box(560, 233 + f, 590, 247 + f, fore);
        fill(590, 232 + f, 600, 248 + f, red);
        box(590, 231 + f, 600, 249 + f, fore);
        fill(561, 234 + f, 590, 246 + f, red);
        box(562, 235 + f, 589, 245 + f, fore);
        line(565, 240 + f, 570, 240 + f, fore);
        line(565, 239 + f, 565, 241 + f, fore);
    }
    // Train 1, heading right.
    box(175, 233, 205, 247, fore);
    fill(175, 232, 165, 248, green);
    box(175, 231, 165, 249, fore);
    fill(174, 234, 204, 246, green);
    box(176, 235, 203, 245, fore);
    line(195, 240, 200, 240, fore);
    line(200, 239, 200, 241, fore);
    // The vehicles.
    car(305, 14, 315, 44, red);
    car(305, 173, 315, 203, red);
    car(305, 277 + f, 315, 307 + f, red);
    car(325, 277 + f, 335, 307 + f, yellow);
    car(325, 173, 335, 203, yellow);
    // The arrows.
    if (f != 0) {
        line(500, 240 + f, 559, 240 + f, fore);
        line(500, 235 + f, 494, 241 + f, fore);
        line(500, 245 + f, 494, 239 + f, fore);
        line(500, 245 + f, 500, 235 + f, fore);
    }
    line(206, 240, 265, 240, fore);
    // The slanted strokes cross at (270, 240), which forms the tip.
    line(265, 235, 271, 241, fore);
    line(265, 245, 271, 239, fore);
    line(265, 235, 265, 245, fore);
    line(330, 135, 330, 172, white);
    line(335, 135, 330, 130, white);
    line(325, 135, 330, 130, white);
    line(325, 135, 335, 135, white);
    for (double y0 : {45.0, 308 + f}) {
        // The upper arrow ends at 160, short of the car at 173. The lower one ends at 425 whatever
        // f is, inside the road's end at 430, so its shaft shortens as f grows.
        const double y1 = y0 == 45 ? 155 : 420;
        line(310, y0, 310, y1, white);
        line(315, y1, 310, y1 + 5, white);
        line(305, y1, 310, y1 + 5, white);
        line(305, y1, 315, y1, white);
    }
}

}  // namespace molvane::ast
