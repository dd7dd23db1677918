#pragma once
// Freehand marking on a picture (graphs, vehicle diagrams): a left-button drag draws
// like a pen in the configured freehand colour (the graph's foreground colour when
// none is set), one pixel wider than the configured line width. The marks go on the
// picture's overlay, so the next drawing of the picture removes them. The pen's last
// point is the program's SketchX / SketchY, set by the mouse-down.

namespace molvane {

class PictureBox;

// A mouse button went down on a graph at (x, y): the pen starts there.
void FreehandDown(int button, double x, double y);

// The pointer moved to (x, y) with `button` held: with the left button after a
// mouse-down, draws the segment from the pen's last point and returns true (the
// caller then shows no read-out). Otherwise false and nothing is drawn.
bool FreehandMove(PictureBox& pic, int button, double x, double y);

}  // namespace molvane
