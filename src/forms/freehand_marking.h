#pragma once
// Freehand marking on a picture (graphs, vehicle diagrams): a left-button drag draws
// like a pen in the configured freehand colour (the graph's foreground colour when
// none is set), one pixel wider than the configured line width. The marks go on the
// picture's overlay, so the next drawing of the picture removes them.
//
// Every picture has its own pen (PictureBox::freehandPen): a press on one picture
// never lets a move over another draw, in the same window or in another one.
// The pen is down only from a left-button press until a button is released: a press
// of any other button lifts it, and every picture lifts its pen on a release, so a
// later move with the left button held (a drag that started elsewhere, or the left
// button still held after another button was let go) draws nothing.

#include <cstdint>

namespace molvane {

class PictureBox;

// The pen of one picture: whether it is down, and its last point in the picture's
// units (whole numbers, as the mouse reports them).
struct FreehandPen {
    bool down = false;
    std::int32_t x = 0, y = 0;
    // The pen's last point becomes (x, y).
    void moveTo(double x, double y);
};

// A mouse button went down on picture `pic` at (x, y): the left button puts its pen
// down there; any other button lifts it.
void FreehandDown(PictureBox& pic, int button, double x, double y);

// A mouse button was released over `pic`: its pen is lifted. PictureBox calls it on
// every release, so no window has to.
void FreehandUp(PictureBox& pic);

// The pointer moved to (x, y) over `pic` with `button` held: with the left button
// alone while the picture's pen is down, draws the segment from the pen's last point
// and returns true (the caller then shows no read-out). Otherwise false and nothing
// is drawn.
bool FreehandMove(PictureBox& pic, int button, double x, double y);

}  // namespace molvane
