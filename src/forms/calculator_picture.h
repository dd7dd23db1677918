#pragma once
// The diagram of a calculator window (the crossing, profile and circuit pictures and
// the like): the mouse and keys act on it alike in every such window, and each window
// passes only what its redraw and its middle-button action are.
//  - left button: freehand marking (forms/freehand_marking.h);
//  - right button, or Space while the picture is on show: the window's redraw, which
//    also erases the marks;
//  - any other button, or Esc / Ctrl+Q while the picture is on show: the window's
//    middle-button action (close the picture, switch its size).

#include <functional>

class QObject;

namespace molvane {

class PictureBox;

struct PictureActions {
    std::function<void()> redraw;  // right button, Space
    std::function<void()> middle;  // middle button, Esc, Ctrl+Q
};

// The mouse button a typed key stands for while a picture is on show: Esc and Ctrl+Q
// the middle button (4), Space the right button (2); 0 for any other key.
int PictureKeyButton(int ascii);

// A button went down on `picture` at (x, y), in the picture's scale units (its pen
// goes down or up; the actions run even without a picture).
void PictureMouseDown(PictureBox* picture, const PictureActions& actions, int button, double x, double y);

// A key typed into the window while `picture` may be on show: runs the action the key
// stands for and returns true (the key goes no further) when the picture is visible.
bool PictureKeyPress(PictureBox* picture, const PictureActions& actions, int ascii);

// Connects the picture's mouse to the handlers above (press: PictureMouseDown; move:
// freehand marking), for as long as `owner` lives.
void ConnectPictureActions(PictureBox& picture, QObject& owner, PictureActions actions);

}  // namespace molvane
