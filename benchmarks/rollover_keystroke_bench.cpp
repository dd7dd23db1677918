// The rollover window: one keystroke into the turn radius of a typed truck (500 and
// 501 ft in turn), each solving the thresholds and speeds and writing the fifteen
// outputs and the formula lines; with the formula panel and the small diagram on show
// the same keystroke also repaints them.
#include <benchmark/benchmark.h>

#include <functional>
#include <utility>

#include "trucks/rollover/rollover_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

KeystrokeCase MakeRolloverCase(std::function<void(Form&)> prepare) {
    return KeystrokeCase{OpenWindowOf<rol::frmROLLOVER>(1200, 700),
                         {{rol::TrackWidth, QStringLiteral("96")},
                          {rol::BedWidth, QStringLiteral("96")},
                          {rol::Suspension, QStringLiteral("2")},
                          {rol::RollCentre, QStringLiteral("30")},
                          {rol::CmVertical, QStringLiteral("80")},
                          {rol::CmLateral, QStringLiteral("40")},
                          {rol::Superelevation, QStringLiteral(".05")}},
                         rol::TurnRadius,
                         QStringLiteral("500"),
                         QStringLiteral("10"),
                         std::move(prepare),
                         false,
                         [](Form& f) { return static_cast<rol::frmROLLOVER&>(f).Result.solved(); }};
}

const KeystrokeCase& RolloverCase(bool formulae) {
    static const KeystrokeCase plain = MakeRolloverCase({});
    static const KeystrokeCase withFormulae =
        MakeRolloverCase([](Form& f) { static_cast<rol::frmROLLOVER&>(f).Command_Click(3); });
    return formulae ? withFormulae : plain;
}

void BM_RolloverKeystroke(benchmark::State& state) { RunKeystroke(state, RolloverCase(false), Repaint::No); }
void BM_RolloverKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, RolloverCase(false), Repaint::Yes); }
void BM_RolloverKeystrokeFormulaeRepaint(benchmark::State& state) {
    RunKeystroke(state, RolloverCase(true), Repaint::Yes);
}

}  // namespace

BENCHMARK(BM_RolloverKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RolloverKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RolloverKeystrokeFormulaeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
