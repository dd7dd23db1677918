/*
 * Gives a picture's mouse and keys one shared path: a key is turned into a button number, and
 * PictureMouseDown passes the button to the freehand pen, then runs the window's action for it.
 */
#include "forms/calculator_picture.h"

#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"

namespace molvane {

int PictureKeyButton(int ascii) {
    if (ascii == key::Escape || ascii == key::Control) return 4;  // Ctrl+Q types character 17
    if (ascii == key::Space) return 2;
    return 0;
}

void PictureMouseDown(PictureBox* picture, const PictureActions& actions, int button, double x, double y) {
    if (picture) FreehandDown(*picture, button, x, y);
    if (button == 1) return;
    const std::function<void()>& act = button == 2 ? actions.redraw : actions.middle;
    if (act) act();
}

bool PictureKeyPress(PictureBox* picture, const PictureActions& actions, int ascii) {
    if (!picture || !picture->isVisible()) return false;
    const int button = PictureKeyButton(ascii);
    if (button == 0) return false;
    // A key has no pointer position, so (1, 1) is passed; the button is 2 or 4 here, never the
    // marking button.
    PictureMouseDown(picture, actions, button, 1, 1);
    return true;
}

void ConnectPictureActions(PictureBox& picture, QObject& owner, PictureActions actions) {
    PictureBox* pic = &picture;
    // The lambda holds its own copy of `actions`; Qt drops the connection when either `pic` or
    // `owner` is destroyed.
    QObject::connect(pic, &PictureBox::MouseDown, &owner, [pic, actions](int button, int, double x, double y) {
        PictureMouseDown(pic, actions, button, x, y);
    });
    QObject::connect(pic, &PictureBox::MouseMove, &owner,
                     [pic](int button, int, double x, double y) { FreehandMove(*pic, button, x, y); });
}

}  // namespace molvane
