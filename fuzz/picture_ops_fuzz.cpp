// The drawing pad's picture path on arbitrary bytes as a picture file: the decode the
// pad's load runs; a file that is no picture handed to the pad window as its load
// hands it (the user is told, the pad keeps the picture it shows); a picture redrawn
// at a slider size and flip, turned by an angle and cropped to a rectangle, as the
// pad's pure operations on a small display, the choices taken from the input's
// length. Bounded: the decode refuses pictures of more than 1 megabyte decoded (the
// program allows 1024; a few bytes can ask for a picture that large), and every
// result is checked to be no larger than the display it is shown in. The window's own
// redraw of a decoded picture is left to its tests: with its widgets it costs tens of
// milliseconds an input, a hundred times the rest.
#include <sanitizer/lsan_interface.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <cmath>
#include <memory>

#include "calculators/common/picture_fit.h"
#include "calculators/draw_pad/draw_pad_window.h"
#include "calculators/draw_pad/picture_ops.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/picture_box.h"
#include "fuzz_support.h"
#include "window_fuzz.h"

using namespace molvane;
using namespace molvane::pad;
using fuzz::Require;

namespace {

const QSize PadDisplay(64, 48);
constexpr int DecodeLimitMegabytes = 1;

// Every question is answered OK and counted.
class CountingPrompter final : public Prompter {
public:
    int asked = 0;
    int message(const MessageRequest&) override {
        ++asked;
        return answer::Ok;
    }
    std::optional<QString> input(const InputRequest&) override {
        ++asked;
        return std::nullopt;
    }
};

struct Session {
    QTemporaryDir folder{QDir::temp().filePath(QStringLiteral("picture-ops-XXXXXX"))};
    ScopedProgramContext scope;
    std::shared_ptr<CountingPrompter> prompter = std::make_shared<CountingPrompter>();
    std::unique_ptr<frmDrawPad> window;
    QImage first;      // the picture the window loaded before any input
    qint64 shown = 0;  // the display's picture then
};

Session* g_session = nullptr;

QImage FirstPicture() {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    return img;
}

// A file that is no picture, handed to the pad window as its load hands it: the user
// is told, and the pad keeps the picture it shows.
void RefusedByTheWindow(Session& s, const QString& error) {
    frmDrawPad& w = *s.window;
    const int asked = s.prompter->asked;
    Require(!w.ShowLoadedPicture(QImage(), QStringLiteral("input.jpg"), error), "no picture loads");
    Require(s.prompter->asked == asked + 1, "a file that is no picture is named to the user");
    Require(w.PicturePath == QStringLiteral("first.bmp") && w.Original.cacheKey() == s.first.cacheKey() &&
                w.Picture1->Picture().cacheKey() == s.shown,
            "the pad keeps its picture");
}

}  // namespace

// Fontconfig keeps what it matched for the process: its cache, not a leak of an input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOffscreenApplication("picture_ops_fuzz");
    // The session lives until the process ends, as the application does.
    const __lsan::ScopedDisabler keptForTheRun;
    g_session = new Session;
    Session& s = *g_session;
    Require(s.folder.isValid(), "a program folder for the run");
    ProgramContext& c = *s.scope;
    c.ProgramFolder = c.InstallFolder = s.folder.path();
    c.prompter = s.prompter;
    s.first = FirstPicture();
    s.window = std::make_unique<frmDrawPad>();
    s.window->resize(900, 600);
    s.window->load();
    Require(s.window->ShowLoadedPicture(s.first, QStringLiteral("first.bmp"), QString()), "the first picture shows");
    s.shown = s.window->Picture1->Picture().cacheKey();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString error;
    const QImage loaded =
        calc::DecodePicture(fuzz::Bytes(data, size), QStringLiteral("input.jpg"), &error, DecodeLimitMegabytes);
    if (loaded.isNull()) {
        Require(!error.isEmpty() && error.contains(QStringLiteral("input.jpg")), "a file that is no picture is named");
        RefusedByTheWindow(*g_session, error);
        return 0;
    }
    Require(qint64(loaded.width()) * loaded.height() <= DecodeLimitMegabytes * 1024LL * 1024,
            "the decode stays within its limit");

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
