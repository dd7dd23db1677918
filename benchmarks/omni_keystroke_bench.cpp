// One keystroke in the omni time-distance window: a deceleration with factor and
// distance typed, then the initial speed edited. Each key overtypes the last digit of
// "40" with "5" or "0" in turn, so every keystroke solves the event, fills the
// results and writes the six formula lines, as a user typing a speed sees it.
#include "timedistance/omni/omni_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& OmniCase() {
    static const KeystrokeCase c{OpenWindowOf<tcb::frmTCB>(1100, 700),
                                 {{tcb::FactorInput, QStringLiteral(".7")}, {tcb::DistanceInput, QStringLiteral("30")}},
                                 tcb::InitialSpeedInput,
                                 QStringLiteral("40"),
                                 QStringLiteral("50")};
    return c;
}

void BM_OmniKeystroke(benchmark::State& state) { RunKeystroke(state, OmniCase(), Repaint::No); }
void BM_OmniKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, OmniCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_OmniKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OmniKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
