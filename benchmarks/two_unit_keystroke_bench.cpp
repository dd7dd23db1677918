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
    using tdmv::UnitLabelIndex;
    c.given = {{UnitLabelIndex(1, tdmv::MuInput), QStringLiteral(".7")},
               {UnitLabelIndex(1, tdmv::BrakingInput), QStringLiteral("100")},
               {UnitLabelIndex(1, tdmv::SpeedFinalInput), QStringLiteral("0")},
               {UnitLabelIndex(2, tdmv::MuInput), QStringLiteral(".6")},
               {UnitLabelIndex(2, tdmv::BrakingInput), QStringLiteral("100")},
               {UnitLabelIndex(2, tdmv::SpeedInitialInput), QStringLiteral("50")},
               {UnitLabelIndex(2, tdmv::SpeedFinalInput), QStringLiteral("0")}};
    c.input = UnitLabelIndex(1, tdmv::SpeedInitialInput);
    c.startText = QStringLiteral("60");
    c.keys = QStringLiteral("50");
    return c;
}

void BM_TwoUnitKeystroke(benchmark::State& state) { RunKeystroke(state, TwoUnitCase(), Repaint::No); }
void BM_TwoUnitKeystrokeWithRepaint(benchmark::State& state) { RunKeystroke(state, TwoUnitCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_TwoUnitKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoUnitKeystrokeWithRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
