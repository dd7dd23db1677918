// One keystroke in the crush window: a vehicle with stiffness and two crush points
// typed in, then its weight edited. Each key overtypes the last digit of "3000" with
// "5" or "0" in turn, so every keystroke re-reads the vehicle inputs and runs the
// crush model over both vehicles, as a user typing a weight does.
#include "momentum/crush/crush_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& CrushCase() {
    static const KeystrokeCase c{OpenWindowOf<crush::frmCrush>(1100, 700),
                                 {{4, QStringLiteral("60")},
                                  {6, QStringLiteral("10")},
                                  {7, QStringLiteral("300")},
                                  {8, QStringLiteral("50")},
                                  {crush::GridBase + 1, QStringLiteral("10")},
                                  {crush::GridBase + 2, QStringLiteral("12")}},
                                 3,
                                 QStringLiteral("3000"),
                                 QStringLiteral("50")};
    return c;
}

void BM_CrushKeystroke(benchmark::State& state) { RunKeystroke(state, CrushCase(), Repaint::No); }
void BM_CrushKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, CrushCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_CrushKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrushKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
