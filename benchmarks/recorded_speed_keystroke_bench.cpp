// One keystroke in the recorded-speed window: a chain of phases typed in, then the
// final speed of the last phase edited. Each key overtypes the last digit with "5" or
// "0" in turn, so every keystroke solves the chain and its range as a user typing a
// recorded speed would. With a repaint the keystroke is also laid out and painted.
#include "timedistance/recorded_speed/recorded_speed_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& EdmKeystrokeCase() {
    static const KeystrokeCase c{OpenWindowOf<edm::frmTDEDM>(1000, 700),
                                 {{2, QStringLiteral("60")}, {3, QStringLiteral("40")}, {4, QStringLiteral("2")}},
                                 3,
                                 QStringLiteral("30"),
                                 QStringLiteral("50")};
    return c;
}

void BM_RecordedSpeedKeystroke(benchmark::State& state) { RunKeystroke(state, EdmKeystrokeCase(), Repaint::No); }
void BM_RecordedSpeedKeystrokeRepaint(benchmark::State& state) {
    RunKeystroke(state, EdmKeystrokeCase(), Repaint::Yes);
}

}  // namespace

BENCHMARK(BM_RecordedSpeedKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordedSpeedKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
