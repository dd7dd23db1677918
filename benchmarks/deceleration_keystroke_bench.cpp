// One keystroke in the deceleration window: the worked example typed in, then the
// initial speed edited. Each key overtypes the last digit of "60" with "5" or "0" in
// turn, so every keystroke solves a case as a user typing a speed would.
#include "timedistance/deceleration/deceleration_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& DecelerationCase() {
    static const KeystrokeCase c{OpenWindowOf<tdd::frmTDDec>(1000, 700),
                                 {{1, QStringLiteral(".7")}, {4, QStringLiteral("100")}, {6, QStringLiteral("2")}},
                                 7,
                                 QStringLiteral("60"),
                                 QStringLiteral("50")};
    return c;
}

void BM_DecelerationKeystroke(benchmark::State& state) { RunKeystroke(state, DecelerationCase(), Repaint::No); }
void BM_DecelerationKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, DecelerationCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_DecelerationKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecelerationKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
