#pragma once
// The two pictures of a heavy-truck diagram that a GraphModeCycle drives: the panel
// picture (index 0) and the picture over the whole window (index 1), with what the
// Graphics command, Esc / Ctrl+Q, Space and the mouse do to them. The window gives
// its panels (shown as its state says, every one hidden while the whole-window
// picture covers them), its diagram and its first input; the rest is here:
//  - "Graphics" and the cycle hide both pictures, step the mode, then draw on the
//    picture of the new mode, or put the edit box on the first input when none shows;
//  - a drawing over the whole window hides the edit box and the panels and takes the
//    room in view; a drawing in the panel gives the edit box back to the first input;
//  - left button: freehand marks; right button or Space: the diagram again (which
//    erases the marks); any other button, Esc or Ctrl+Q: the cycle.

#include <functional>

#include "trucks/common/graph_mode_cycle.h"

class QBoxLayout;

namespace molvane {
class Form;
class PictureBox;
template <class T>
class ControlArray;
}  // namespace molvane

namespace molvane::trucks {

class GraphPictures {
public:
    struct Window {
        Form* form = nullptr;
        std::function<void()> showPanels;       // the panels as the window's state says
        std::function<void(PictureBox&)> draw;  // the diagram, on the cleared picture
        int firstInput = 1;
    };
    GraphPictures(GraphModeCycle& graph, ControlArray<PictureBox>& pictures, Window window);

    // The whole-window picture is on show (the window's panels hide under it).
    bool covering() const;
    // A picture of the current mode is on show.
    bool showing() const;
    // Both pictures hidden and the panels back; the mode stays.
    void hide();
    // A re-display: both pictures hidden and mode 0.
    void close();
    void toggle();  // "Graphics"
    void cycle();   // Esc, Ctrl+Q, the middle button
    void draw();    // the diagram on the picture of the mode
    // The diagram on show drawn again for a changed case, the edit box and the panels
    // left as they are: a key typed into an input stays in that input.
    void redraw();
    // A press on picture `picture` (0 the panel's, 1 the whole window's).
    void mouseDown(int picture, int button, double x, double y);
    // A typed key while a picture shows: true when it was one of the picture's keys.
    bool keyPress(int ascii);
    // Makes both pictures, hidden: the panel picture of this size at the end of
    // `column`, the whole-window picture over the window's page, outside every layout;
    // their presses go to mouseDown, their moves to freehand marks.
    void addPictures(QBoxLayout& column, int width, int height);

private:
    void afterStep();
    GraphModeCycle& graph_;
    ControlArray<PictureBox>& pictures_;
    Window window_;
};

}  // namespace molvane::trucks
