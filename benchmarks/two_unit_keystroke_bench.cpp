// One keystroke in the two-unit window: both units decelerating to a stop, then unit
// 1's initial speed edited, each key overtyping the last digit of "60"; every
// keystroke stores and solves both units and rewrites both result panels.
#include "timedistance/two_unit/two_unit_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

KeystrokeCase TwoUnitCase() {
    KeystrokeCase c;
    c.open = []() -> std::unique_ptr<Form> {
        auto w = std::make_unique<tdmv::frmTDMV>();
        w->resize(1300, 820);
        w->load();
        return w;
    };
    c.given = {{1, QStringLiteral(".7")}, {4, QStringLiteral("100")},  {8, QStringLiteral("0")},
               {9, QStringLiteral(".6")}, {12, QStringLiteral("100")}, {15, QStringLiteral("50")},
               {16, QStringLiteral("0")}};
    c.input = 7;
    c.startText = QStringLiteral("60");
    c.keys = QStringLiteral("50");
    return c;
}

void BM_TwoUnitKeystroke(benchmark::State& state) { RunKeystroke(state, TwoUnitCase(), Repaint::No); }
void BM_TwoUnitKeystrokeWithRepaint(benchmark::State& state) { RunKeystroke(state, TwoUnitCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_TwoUnitKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoUnitKeystrokeWithRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
