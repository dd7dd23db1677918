// One keystroke in the motorcycle crush window with its worked case typed in: every
// key overtypes the last digit of the wheelbase change with a neighbour and back, so
// each keystroke stores the input and works out the ten formulae, their texts, both
// bar graphs and the twenty speed labels of the output and the compare page.
#include "energy/mc_crush/mc_crush_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& McCrushCase() {
    static const KeystrokeCase c{OpenWindowOf<mcc::frmMCCrush>(1100, 700),
                                 {{mcc::CarCrush, QStringLiteral("5")}, {mcc::MotorcycleWeight, QStringLiteral("400")}},
                                 mcc::WheelbaseChange,
                                 QStringLiteral("10"),
                                 QStringLiteral("10"),
                                 {},
                                 false,
                                 [](Form& f) { return static_cast<mcc::frmMCCrush&>(f).Result.solved(); }};
    return c;
}

void BM_McCrushKeystroke(benchmark::State& s) { RunKeystroke(s, McCrushCase(), Repaint::No); }
void BM_McCrushKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, McCrushCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_McCrushKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_McCrushKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
