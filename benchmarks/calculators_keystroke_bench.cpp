// Keystrokes in the calculator windows (2 ms, 16 ms with the repaint):
//  - tangent offset: the radius overtyped "252.5" / "252.4": every key shows the radius
//    display again (the table waits for "Compute");
//  - weight shift: the front-raised vehicle with the curve typed in, the level weight
//    of the left front wheel overtyped "1000" / "1001": every key computes the centre of
//    gravity, the weight shift, the speed, the curve and both rollover speeds.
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

void BM_TangentOffsetKeystroke(benchmark::State& s) { RunKeystroke(s, TangentOffsetCase(), Repaint::No); }
void BM_TangentOffsetKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, TangentOffsetCase(), Repaint::Yes); }
void BM_WeightShiftKeystroke(benchmark::State& s) { RunKeystroke(s, WeightShiftCase(), Repaint::No); }
void BM_WeightShiftKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, WeightShiftCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_TangentOffsetKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TangentOffsetKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightShiftKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightShiftKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
