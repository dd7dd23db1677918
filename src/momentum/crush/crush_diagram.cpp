/*
 * Replays a list of laid-out strokes on a Surface, and offers one call that lays out a view and
 * paints it. Strokes go down in list order, so later marks cover earlier ones.
 */
#include "momentum/crush/crush_diagram.h"

namespace molvane::crush {

void DrawDiagramStrokes(const std::vector<DiagramStroke>& strokes, Surface& picture) {
    // The caller's width and style are kept here and put back after the loop, because the strokes
    // set their own.
    const int width = picture.DrawWidth();
    const DrawStyle style = picture.GetDrawStyle();
    for (const DiagramStroke& s : strokes) {
        picture.SetDrawWidth(s.width);
        picture.SetDrawStyle(s.style);
        switch (s.kind) {
            case DiagramStroke::Kind::Line:
                picture.Line(s.x1, s.y1, s.x2, s.y2, s.colour);
                break;
            case DiagramStroke::Kind::Circle:
                picture.Circle(s.x1, s.y1, s.radius, s.colour);
                break;
            case DiagramStroke::Kind::Arc:
                picture.Circle(s.x1, s.y1, s.radius, s.colour, s.start, s.end);
                break;
        }
    }
    picture.SetDrawWidth(width);
    picture.SetDrawStyle(style);
}

DiagramLayout DrawCrushDiagram(const DiagramInput& in, DiagramMemory& memory, Surface& picture) {
    DiagramLayout layout = LayoutCrushDiagram(in, memory);
    DrawDiagramStrokes(layout.strokes, picture);
    return layout;
}

}  // namespace molvane::crush
