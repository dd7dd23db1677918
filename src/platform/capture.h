#pragma once
// Pictures of this program's windows and of the screen, and the picture holder a
// report page passes around. Pictures are taken with Qt (a window renders itself),
// so no keystrokes are simulated and no other program is involved.

#include <QtCore/QRect>
#include <QtGui/QImage>

class QWidget;

namespace molvane {

// A picture area of a window that a report page is photographed into.
class PictureHolder {
public:
    virtual ~PictureHolder() = default;
    virtual QImage picture() const = 0;
    // A null image empties the holder.
    virtual void setPicture(const QImage& picture) = 0;
    // Clears whatever was drawn on the holder besides its picture.
    virtual void clearDrawing() {}
};

// The plain holder: keeps the picture and nothing else.
class ImageHolder final : public PictureHolder {
public:
    QImage picture() const override { return image_; }
    void setPicture(const QImage& picture) override { image_ = picture; }

private:
    QImage image_;
};

// Picture of the rectangle (pixels, window coordinates) of the window holding widget.
QImage CaptureWindowArea(QWidget* widget, const QRect& area);

// Picture of the whole window of widget; the frame is included where the window
// system lets a program read the screen (X11), else the window's inside alone.
QImage CaptureForm(QWidget* widget);

// Picture of `window` as it stands, with the whole content of a page that scrolls in it:
// where its content is larger than its view, the picture is larger than the window by
// as much, the content shown whole where its view stands and what lies beside the view
// moved aside to make room (its scroll bars left out). A null image for no window.
QImage CaptureWholeWindow(QWidget* window);

// Picture of this program's active window; a null image when none is active.
QImage CaptureActiveWindow();

// Picture of the primary screen. Blank or null where the window system does not let
// programs read the screen (Wayland, the offscreen platform).
QImage CaptureScreen();

// Photographs the active window (through the report session's capture, so tests can
// stand in a picture), stores the picture in the holder and puts it on the clipboard.
// False, with holder and clipboard emptied, when no picture could be taken.
bool CaptureFormPicture(PictureHolder& holder);

// Empties the clipboard.
void ClearClipboard();

}  // namespace molvane
