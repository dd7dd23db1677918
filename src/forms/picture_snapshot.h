#pragma once
// A picture's image kept at one point of a drawing that is often drawn again from the
// start (a replay stepping back redraws everything up to the record before): the
// image is put back at once instead of drawing the marks that led to it again. The
// caller names what was drawn by a key; a different key, or a picture of another
// size, finds nothing. Putting it back is a clear of the picture with the image as its
// picture, so the picture shows exactly the pixels it had when the image was taken.

#include <QtGui/QImage>
#include <cstdint>

#include "forms/picture_box.h"

namespace molvane {

class PictureSnapshot {
public:
    // Keeps what `picture` shows now (its marks drawn), under `key`.
    void take(PictureBox& picture, std::uint64_t key) {
        image_ = picture.Render();
        key_ = key;
        kept_ = true;
    }
    // Puts the image kept under `key` back on `picture` (its own background picture
    // stays for later clears); false, and the picture untouched, when none is kept.
    bool restore(PictureBox& picture, std::uint64_t key) {
        if (!kept_ || key != key_ || image_.size() != picture.size() * image_.devicePixelRatio()) return false;
        const QImage own = picture.Picture();
        picture.SetPicture(image_);
        picture.Cls();
        picture.SetPicture(own);
        return true;
    }
    void forget() {
        image_ = QImage();
        kept_ = false;
    }

private:
    QImage image_;
    std::uint64_t key_ = 0;
    bool kept_ = false;
};

}  // namespace molvane
