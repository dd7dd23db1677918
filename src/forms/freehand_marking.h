#pragma once
// Freehand marking on a picture (graphs, vehicle diagrams): a left-button drag draws
// like a pen in the configured freehand colour (the graph's foreground colour when
// none is set), one pixel wider than the configured line width. The marks go on the
// picture's overlay, so the next drawing of the picture removes them. The pen's last
// point is the program's SketchX / SketchY, set by the mouse-down.
//
// The pen is down only from a left-button press until a button is released: a press
// of any other button lifts it, and every picture lifts it on a release, so a later
// move with the left button held (a drag that started elsewhere, or the left button
// still held after another button was let go) draws nothing.

namespace molvane {

class PictureBox;

// A mouse button went down on a graph at (x, y): the left button puts the pen down
// there; any other button lifts it.
void FreehandDown(int button, double x, double y);

// A mouse button was released: the pen is lifted. PictureBox calls it on every
// release, so no window has to.
void FreehandUp();

// The pointer moved to (x, y) with `button` held: with the left button alone while the
// pen is down, draws the segment from the pen's last point and returns true (the
// caller then shows no read-out). Otherwise false and nothing is drawn.
bool FreehandMove(PictureBox& pic, int button, double x, double y);

}  // namespace molvane
