// Keystrokes in the curve windows (2 ms each, 16 ms with the repaint):
//  - critical speed of a curve: chord 200, middle ordinate 20, Mu .7, superelevation
//    .02 and track 60 in typed in, the chord overtyped "200" with "1" and "5" in turn:
//    every key solves the curve and writes the outputs and the formula panel;
//  - motorcycle lean angle: speed 44 typed in, the lean angle overtyped "30": every
//    key solves the pair and writes the outputs and the twelve formula lines.
#include "calculators/lean_angle/mla_window.h"
#include "calculators/yaw/yaw_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& YawCase() {
    static const KeystrokeCase c{OpenWindowOf<yaw::frmYaw>(1100, 700),
                                 {{yaw::MiddleOrdinate, QStringLiteral("20")},
                                  {yaw::Mu, QStringLiteral(".7")},
                                  {yaw::Superelevation, QStringLiteral(".02")},
                                  {yaw::Track, QStringLiteral("60")}},
                                 yaw::Chord,
                                 QStringLiteral("200"),
                                 QStringLiteral("15")};
    return c;
}

const KeystrokeCase& MlaCase() {
    static const KeystrokeCase c{OpenWindowOf<mla::frmMCleanA>(900, 600),
                                 {{mla::Speed, QStringLiteral("44")}},
                                 mla::LeanAngle,
                                 QStringLiteral("30"),
                                 QStringLiteral("15")};
    return c;
}

void BM_YawKeystroke(benchmark::State& s) { RunKeystroke(s, YawCase(), Repaint::No); }
void BM_YawKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, YawCase(), Repaint::Yes); }
void BM_LeanAngleKeystroke(benchmark::State& s) { RunKeystroke(s, MlaCase(), Repaint::No); }
void BM_LeanAngleKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, MlaCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_YawKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YawKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeanAngleKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeanAngleKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
