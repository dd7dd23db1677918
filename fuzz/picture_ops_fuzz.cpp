// The drawing pad's picture path on arbitrary bytes as a picture file: the decode the
// pad's load runs (with the pad's message for a file that is no picture, when the pad
// then keeps the picture it had), the redraw at a slider size and flip, the turn by
// an angle and the crop to a rectangle, with the choices taken from the input's
// length. Bounded: the decode refuses pictures of more than 4 megabytes decoded (the
// program allows 1024; a few bytes can ask for a picture that large), and every
// result is checked to be no larger than the small display it is shown in.
#include <QtGui/QGuiApplication>
#include <cmath>

#include "calculators/common/picture_fit.h"
#include "calculators/draw_pad/picture_ops.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::pad;
using fuzz::Require;

namespace {
const QSize PadDisplay(64, 48);
QImage* g_kept = nullptr;  // the pad's picture before this input
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!g_kept) {
        static int argc = 1;
        static char name[] = "picture_ops_fuzz";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
        g_kept = new QImage(8, 6, QImage::Format_RGB32);
        g_kept->fill(Qt::green);
    }
    QString error;
    const QImage loaded = calc::DecodePicture(fuzz::Bytes(data, size), QStringLiteral("input.jpg"), &error, 4);
    if (loaded.isNull()) {
        Require(!error.isEmpty() && error.contains(QStringLiteral("input.jpg")), "a file that is no picture is named");
        Require(g_kept->size() == QSize(8, 6), "the pad keeps its picture");
        return 0;
    }
    Require(qint64(loaded.width()) * loaded.height() <= 4LL * 1024 * 1024, "the decode stays within its limit");

    const double factor = SizeFactorOf(int(size % 15) + 1);
    const auto flip = calc::PictureFlip(int(size / 15 % 4) + 1);
    const QImage shown = RedrawnPicture(loaded, PadDisplay, factor, flip, QColor(0, 0, 128));
    Require(shown.size() == PadDisplay, "the redraw fills the display and no more");

    const double degrees = double(size % 720) - 360 + (size % 3) * 0.5;
    const QImage turned = RotatedPicture(shown, PadDisplay, degrees);
    Require(turned.size() == PadDisplay, "the turn fills the display and no more");

    const double x1 = double(size % 97) - 10, y1 = double(size % 53) - 5;
    const double x2 = double(size % 71), y2 = double(size % 61) - 20;
    const QImage cropped = CroppedPicture(turned, x1, y1, x2, y2);
    if (!cropped.isNull()) {
        Require(cropped.width() <= PadDisplay.width() && cropped.height() <= PadDisplay.height(),
                "a crop is never larger than the picture");
        Require(cropped == CroppedPicture(turned, x2, y2, x1, y1), "a crop dragged either way is the same");
    }
    return 0;
}
