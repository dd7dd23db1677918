// Keystrokes in the calculator windows (2 ms, 16 ms with the repaint):
//  - tangent offset: the radius overtyped "252.5" / "252.4": every key shows the radius
//    display again (the table waits for "Compute");
//  - weight shift: the front-raised vehicle with the curve typed in, the level weight
//    of the left front wheel overtyped "1000" / "1001": every key computes the centre of
//    gravity, the weight shift, the speed, the curve and both rollover speeds;
//  - conversions: 60 in "Miles per Hour" overtyped "60" / "61": every key converts to
//    the nine speed units;
//  - drawing pad: a picture on show, the rotation field overtyped "30" / "31": every
//    key turns the picture as it was when the entry began.
// And one turn of a 1920 x 1080 picture (under 50 ms).
#include <QtGui/QImage>

#include "calculators/conversions/conversions_window.h"
#include "calculators/draw_pad/draw_pad_window.h"
#include "calculators/draw_pad/picture_ops.h"
#include "calculators/tangent_offset/tangent_offset_window.h"
#include "calculators/weight_shift/weight_shift_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& TangentOffsetCase() {
    static const KeystrokeCase c{OpenWindowOf<toff::frmTOFF>(900, 600),
                                 {{toff::Interval, QStringLiteral("1")}, {toff::TangentLength, QStringLiteral("45")}},
                                 toff::Radius,
                                 QStringLiteral("252.5"),
                                 QStringLiteral("45")};
    return c;
}

const KeystrokeCase& WeightShiftCase() {
    static const KeystrokeCase c{
        OpenWindowOf<wst::frmWShift>(1200, 760),
        {{1, QStringLiteral("108")},  {2, QStringLiteral("60")},   {3, QStringLiteral("100")},
         {4, QStringLiteral("5")},    {6, QStringLiteral(".7")},   {7, QStringLiteral(".05")},
         {8, QStringLiteral(".7")},   {9, QStringLiteral(".7")},   {10, QStringLiteral(".7")},
         {11, QStringLiteral(".7")},  {12, QStringLiteral("50")},  {13, QStringLiteral("50")},
         {14, QStringLiteral("40")},  {15, QStringLiteral("40")},  {16, QStringLiteral("12")},
         {18, QStringLiteral("950")}, {19, QStringLiteral("800")}, {20, QStringLiteral("750")},
         {21, QStringLiteral("40")},  {24, QStringLiteral("840")}, {25, QStringLiteral("790")}},
        17,
        QStringLiteral("1000"),
        QStringLiteral("10"),
        {},
        false,
        [](Form& f) { return static_cast<wst::frmWShift&>(f).Result.curve.speedLeft.given(); }};
    return c;
}

const KeystrokeCase& ConversionsCase() {
    static const KeystrokeCase c{
        OpenWindowOf<conv::frmConvert>(900, 600),
        {},
        conv::Value,
        QStringLiteral("60"),
        QStringLiteral("10"),
        [](Form& f) { static_cast<conv::frmConvert&>(f).Option2_Click(4); },
        false,
        [](Form& f) { return !static_cast<conv::frmConvert&>(f).Result.outputs[9].isEmpty(); }};
    return c;
}

QImage BenchPicture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return img;
}

const KeystrokeCase& DrawPadCase() {
    static const KeystrokeCase c{OpenWindowOf<pad::frmDrawPad>(900, 600),
                                 {},
                                 pad::Rotation,
                                 QStringLiteral("30"),
                                 QStringLiteral("10"),
                                 [](Form& f) {
                                     auto& w = static_cast<pad::frmDrawPad&>(f);
                                     w.Original = BenchPicture(800, 500);
                                     w.RedrawPicture();
                                 }};
    return c;
}

void BM_ConversionsKeystroke(benchmark::State& s) { RunKeystroke(s, ConversionsCase(), Repaint::No); }
void BM_ConversionsKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, ConversionsCase(), Repaint::Yes); }
void BM_DrawPadKeystroke(benchmark::State& s) { RunKeystroke(s, DrawPadCase(), Repaint::No); }
void BM_DrawPadKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, DrawPadCase(), Repaint::Yes); }

void BM_DrawPadRotation1920x1080(benchmark::State& s) {
    const QImage picture = BenchPicture(1920, 1080);
    double degrees = 1;
    for (auto _ : s) {
        QImage turned = pad::RotatedPicture(picture, picture.size(), degrees);
        benchmark::DoNotOptimize(turned);
        degrees += 7;
    }
}

void BM_TangentOffsetKeystroke(benchmark::State& s) { RunKeystroke(s, TangentOffsetCase(), Repaint::No); }
void BM_TangentOffsetKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, TangentOffsetCase(), Repaint::Yes); }
void BM_WeightShiftKeystroke(benchmark::State& s) { RunKeystroke(s, WeightShiftCase(), Repaint::No); }
void BM_WeightShiftKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, WeightShiftCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_TangentOffsetKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TangentOffsetKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightShiftKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightShiftKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionsKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionsKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPadKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPadKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPadRotation1920x1080)->Unit(benchmark::kMillisecond);
