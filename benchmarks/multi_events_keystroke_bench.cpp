// One keystroke in the multiple-events window: a stop typed in as the last event,
// then its initial speed edited, each key overtyping the last digit of "60" with "5"
// or "0" in turn. With the small graph on show every keystroke also redraws the
// chain's graph, as the window does while a graph is shown.
#include <QtWidgets/QPushButton>

#include "timedistance/multi_events/multi_events_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

KeystrokeCase MultiEventsCase(bool graph) {
    KeystrokeCase c;
    c.open = [graph]() -> std::unique_ptr<Form> {
        auto w = std::make_unique<tdme::frmTDME>();
        w->resize(1300, 800);
        w->load();
        if (graph) w->Command2_Click(3);
        return w;
    };
    c.given = {{1, QStringLiteral(".7")}, {4, QStringLiteral("100")}, {8, QStringLiteral("0")}};
    c.input = 7;
    c.startText = QStringLiteral("60");
    c.keys = QStringLiteral("50");
    return c;
}

void BM_MultiEventsKeystroke(benchmark::State& state) { RunKeystroke(state, MultiEventsCase(false), Repaint::No); }
void BM_MultiEventsKeystrokeWithGraph(benchmark::State& state) {
    RunKeystroke(state, MultiEventsCase(true), Repaint::Yes);
}

}  // namespace

BENCHMARK(BM_MultiEventsKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiEventsKeystrokeWithGraph)->UseManualTime()->Unit(benchmark::kMillisecond);
