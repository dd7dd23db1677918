// One keystroke in the low speed collisions window: the worked case typed in (dV1
// given), then dV1 edited. Each key overtypes the last digit of "6" with "7" or "6"
// in turn, so every keystroke stores the input and runs the solve, the echo, the
// formula panel and the six speed results.
#include "momentum/lowspeed/low_speed_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& LowSpeedCase() {
    static const KeystrokeCase c{OpenWindowOf<lsc::frmLSC>(1100, 700),
                                 {{lsc::Friction, QStringLiteral(".25")},
                                  {lsc::DeltaT, QStringLiteral(".12")},
                                  {lsc::Restitution, QStringLiteral(".2")},
                                  {lsc::Weight1, QStringLiteral("3500")},
                                  {lsc::Weight2, QStringLiteral("3000")}},
                                 lsc::DeltaV1,
                                 QStringLiteral("6"),
                                 QStringLiteral("76"),
                                 {},
                                 false,
                                 [](Form& w) { return static_cast<lsc::frmLSC&>(w).Result.solved(); }};
    return c;
}

void BM_LowSpeedKeystroke(benchmark::State& state) { RunKeystroke(state, LowSpeedCase(), Repaint::No); }
void BM_LowSpeedKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, LowSpeedCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_LowSpeedKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LowSpeedKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
