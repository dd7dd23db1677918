// The photogrammetry window: a keystroke into the current point's photograph X with
// the square calibration typed in (every key solves, carries the point to the diagram
// and redraws the view beside the inputs); the solve alone (target 10 us); and one
// redraw of the large view with both background pictures loaded and 100 points in the
// table, painted (one frame: 16 ms).
#include <QtWidgets/QApplication>
#include <chrono>

#include "calculators/photogrammetry/photogrammetry_model.h"
#include "calculators/photogrammetry/photogrammetry_window.h"
#include "core/number_format.h"
#include "forms/picture_box.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

std::vector<std::pair<int, QString>> SquareTyped() {
    const char* v[] = {"0", "0", "0", "0", "10", "0", "20", "0", "10", "10", "20", "20", "0", "10", "0", "20"};
    std::vector<std::pair<int, QString>> given;
    for (int i = 1; i <= 16; ++i) given.push_back({i, QString::fromLatin1(v[i - 1])});
    given.push_back({pgm::PhotoY, QStringLiteral("4")});
    return given;
}

const KeystrokeCase& PhotoCase() {
    static const KeystrokeCase c{OpenWindowOf<pgm::frmPhoto>(1200, 800), SquareTyped(), pgm::PhotoX,
                                 QStringLiteral("2.5"), QStringLiteral("75")};
    return c;
}

void BM_PhotogrammetryKeystroke(benchmark::State& s) { RunKeystroke(s, PhotoCase(), Repaint::No); }
void BM_PhotogrammetryKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, PhotoCase(), Repaint::Yes); }

void BM_SolveRectification(benchmark::State& state) {
    pgm::PgmCase c;
    const double v[] = {10, 10, 0, 0, 300, 20, 50, 0, 280, 200, 50, 30, 30, 190, 0, 30};
    for (int i = 1; i <= 16; ++i) c.input(i) = v[i - 1];
    c.photoX = 150, c.photoY = 100;
    for (auto _ : state) benchmark::DoNotOptimize(pgm::SolveRectification(c, pgm::PhotoX, NumberFormat{4}));
}

void BM_PhotoViewRedrawLarge(benchmark::State& state) {
    pgm::frmPhoto w;
    w.resize(1366, 768);
    w.load();
    w.show();
    const double v[] = {0, 0, 0, 0, 1000, 0, 2000, 0, 1000, 800, 2000, 1600, 0, 800, 0, 1600};
    for (int i = 1; i <= 16; ++i) w.Case.input(i) = v[i - 1];
    for (int n = 0; n < 100; ++n)
        w.Case.points.push_back({10.0 * n, 8.0 * n, 20.0 * n, 16.0 * n, QStringLiteral("point")});
    for (int k = 0; k < 2; ++k) {
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(k == 0 ? QColor(90, 120, 60) : QColor(60, 60, 120));
        w.Images[size_t(k)] = photo;
        w.ImageFile[size_t(k)] = QStringLiteral("picture%1.jpg").arg(k + 1);
    }
    w.ImageChoice = 2;
    w.ToggleViewArea();
    QApplication::processEvents();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.RedrawPhotoView();
        w.PictureLarge->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
}

}  // namespace

BENCHMARK(BM_PhotogrammetryKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotogrammetryKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveRectification)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhotoViewRedrawLarge)->UseManualTime()->Unit(benchmark::kMillisecond);
