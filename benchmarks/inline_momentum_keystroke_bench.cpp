// One keystroke in the inline momentum window: the head-on example typed in, then
// Impact V1 edited. Each key overtypes the last digit of "30" with "1" or "0" in turn,
// so every keystroke stores the input and runs the solution, the result panels, the
// formula lines and the bar diagram.
#include "momentum/inline/inline_momentum_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& InlineMomentumCase() {
    static const KeystrokeCase c{OpenWindowOf<vim::frmVIM>(1100, 700),
                                 {{vim::DeltaV1, QStringLiteral("20")},
                                  {vim::Weight1, QStringLiteral("3000")},
                                  {vim::Weight2, QStringLiteral("3000")},
                                  {vim::Restitution, QStringLiteral(".1")},
                                  {vim::ImpactSpeed1, QStringLiteral("30")}},
                                 vim::ImpactSpeed1,
                                 QStringLiteral("30"),
                                 QStringLiteral("10")};
    return c;
}

void BM_InlineMomentumKeystroke(benchmark::State& state) { RunKeystroke(state, InlineMomentumCase(), Repaint::No); }
void BM_InlineMomentumKeystrokeRepaint(benchmark::State& state) {
    RunKeystroke(state, InlineMomentumCase(), Repaint::Yes);
}

}  // namespace

BENCHMARK(BM_InlineMomentumKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InlineMomentumKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
