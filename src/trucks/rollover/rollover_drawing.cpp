/*
 * Draws the rollover diagram in fixed sheet units, which a frame built from the surface's scale
 * turns into picture coordinates. The plan view of the turn comes first, then the cross-section
 * with its dimensions. The bed edge drop only decides whether the rolled state is added; its size
 * moves nothing. Fill style is state of the surface shared by all shapes, so it is switched around
 * the hatched duals.
 */
#include "trucks/rollover/rollover_drawing.h"

#include "core/surface.h"
#include "trucks/common/truck_sketch.h"

namespace molvane::rol {

using namespace trucks;

double SectionScale(double W, double H) { return SheetScale(W, H, 675, 430); }

namespace {

void SectionCircle(Surface& p, const SketchFrame& f, double x, double y, double r, Rgb colour) {
    p.Circle(f.x(x), f.y(y), r * f.s, colour);
}

// A centre-of-mass mark: a circle of 10 units with a cross of 20 units.
void SectionCmMark(Surface& p, const SketchFrame& f, double x, double y, Rgb colour) {
    SectionCircle(p, f, x, y, 10, colour);
    // A box without height or width comes out as a line; the arms reach 10 units beyond the
    // circle.
    SketchOutlineBox(p, f, x - 20, y, x + 20, y, colour);
    SketchOutlineBox(p, f, x, y - 20, x, y + 20, colour);
}

}  // namespace

void DrawRolloverSection(Surface& p, double bedEdgeDrop, const GraphColours& palette) {
    const SketchFrame f{p.ScaleLeft(), p.ScaleTop(), SectionScale(p.ScaleWidth(), p.ScaleHeight())};
    const Rgb fore = palette[1], dimension = palette[9], tick = palette[10];
    p.SetFillStyle(FillStyle::Transparent);

    // The turn, in plan view.
    SectionCircle(p, f, 200, 200, 180, fore);
    SketchLine(p, f, 20, 200, 200, 200, dimension);
    // The four ticks stop 10 units short of the centre on each side, leaving an open cross.
    SketchLine(p, f, 180, 200, 190, 200, tick);
    SketchLine(p, f, 210, 200, 220, 200, tick);
    SketchLine(p, f, 200, 180, 200, 190, tick);
    SketchLine(p, f, 200, 210, 200, 220, tick);
    // Spans 20 to 200, the same 180 units as the circle's radius.
    SketchLine(p, f, 20, 410, 200, 410, dimension);
    SketchLine(p, f, 20, 405, 20, 415, tick);
    SketchLine(p, f, 200, 405, 200, 415, tick);

    // The cross-section.
    SketchOutlineBox(p, f, 400, 20, 620, 290, fore);
    SectionCmMark(p, f, 510, 150, fore);
    // A drop of 0 or below leaves the level section alone.
    if (bedEdgeDrop > 0) {
        SectionCmMark(p, f, 525, 150, fore);
        SectionCircle(p, f, 510, 320, 4, fore);
        SketchLine(p, f, 510, 320, 525, 150, tick);
        // The floor tilts about its middle: 281 and 299 lie 9 units either side of the level 290.
        SketchLine(p, f, 400, 281, 620, 299, tick);
        SketchLine(p, f, 625, 290, 630, 290, tick);
        SketchLine(p, f, 625, 299, 630, 299, tick);
        SketchLine(p, f, 510, 120, 510, 125, tick);
        SketchLine(p, f, 525, 120, 525, 125, tick);
    }
    // The track runs between the middles of the dual pairs: 425 lies halfway between 420 and 430,
    // 595 between 590 and 600.
    SketchLine(p, f, 425, 410, 595, 410, dimension);
    SketchLine(p, f, 425, 405, 425, 415, tick);
    SketchLine(p, f, 595, 405, 595, 415, tick);

    // The duals, cross-hatched, with the marks of their centres on the road.
    p.SetFillStyle(FillStyle::DiagonalCross);
    p.SetFillColor(Black);
    SketchOutlineBox(p, f, 400, 300, 420, 380, Black);
    SketchLine(p, f, 424, 380, 426, 380, tick);
    SketchOutlineBox(p, f, 430, 300, 450, 380, Black);
    SketchOutlineBox(p, f, 570, 300, 590, 380, Black);
    SketchLine(p, f, 594, 380, 596, 380, tick);
    SketchOutlineBox(p, f, 600, 300, 620, 380, Black);
    // Ends the hatching, so that it does not carry over to shapes drawn later on this surface.
    p.SetFillStyle(FillStyle::Transparent);

    // The height runs from the unshifted centre of mass down to 380, the bottom of the duals.
    SketchLine(p, f, 510, 150, 510, 380, dimension);
    SketchLine(p, f, 505, 150, 515, 150, tick);
    SketchLine(p, f, 505, 380, 515, 380, tick);
}

}  // namespace molvane::rol
