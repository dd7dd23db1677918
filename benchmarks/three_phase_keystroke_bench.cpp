// One keystroke in the three-phase window: the worked example typed in, then the
// initial speed edited. Each key overtypes the last digit of "30" with "5" or "0" in
// turn, so every keystroke solves the bisection and redraws the graph beside the
// inputs, as a user typing a speed sees it.
#include "timedistance/three_phase/three_phase_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& ThreePhaseCase() {
    static const KeystrokeCase c{OpenWindowOf<atd::frmTDATD>(1100, 700),
                                 {{7, QStringLiteral("150")},
                                  {2, QStringLiteral(".2")},
                                  {3, QStringLiteral("1")},
                                  {4, QStringLiteral(".1")},
                                  {5, QStringLiteral(".7")},
                                  {6, QStringLiteral("0")}},
                                 1,
                                 QStringLiteral("30"),
                                 QStringLiteral("50")};
    return c;
}

void BM_ThreePhaseKeystroke(benchmark::State& state) { RunKeystroke(state, ThreePhaseCase(), Repaint::No); }
void BM_ThreePhaseKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, ThreePhaseCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_ThreePhaseKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreePhaseKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
