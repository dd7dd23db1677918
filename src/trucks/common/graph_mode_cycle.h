#pragma once
// The graphics-mode cycle of a heavy-truck diagram that shows either in a panel of
// its window or over the whole window: mode 0 no diagram, 1 the panel picture
// (PictureIndex 0), 2 the full-window picture (PictureIndex 1).
//  - "Graphics" toggles the panel: 0 becomes 1 and 1 becomes 0; 2 stays 2.
//  - Esc and Ctrl+Q (the middle button) cycle: from the panel to the full window, from
//    the full window back to no diagram.
//  - Space (the right button) redraws the picture on show.
// The window says what to do with the result: hide both pictures, then draw on
// `PictureIndex` when `drawing()`.

namespace molvane::trucks {

struct GraphModeCycle {
    int GraphMode = 0;
    int PictureIndex = 0;

    bool drawing() const { return GraphMode != 0; }
    // The "Graphics" command.
    void toggle();
    // Esc, Ctrl+Q or the middle button on the picture.
    void cycle();
    // The window's re-display closes the diagram; the picture index stays.
    void close() { GraphMode = 0; }
};

}  // namespace molvane::trucks
