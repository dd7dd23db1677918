#pragma once
// The drawing step of the crush diagram: lays out a view (crush_diagram_layout.h)
// and puts its marks on any Surface in the surface's twips. The heading, the note and
// the COLM page's texts are the window's labels; the point records are the window's
// to write.

#include "momentum/crush/crush_diagram_layout.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::crush {

// Puts the marks of a laid-out view on the picture (which the caller has cleared
// and set to twips).
void DrawDiagramStrokes(const std::vector<DiagramStroke>& strokes, Surface& picture);

// Lays out the view and draws it; the layout is returned for its texts, records and
// what follows the view.
DiagramLayout DrawCrushDiagram(const DiagramInput& in, DiagramMemory& memory, Surface& picture);

}  // namespace molvane::crush
