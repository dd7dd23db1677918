// One keystroke in the SMAC window with the intersection deck on its cards: every key
// overtypes the last character of the subtitle with a neighbour and back, so each
// keystroke stores the deck's subtitle through the window's edit box.
#include "smac/window/smac_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& SmacCase() {
    static const KeystrokeCase c{
        OpenWindowOf<smac::frmSMAC>(1100, 700),
        {},
        0,
        QStringLiteral("Intersection 10"),
        QStringLiteral("10"),
        {},
        false,
        [](Form& f) {
            return static_cast<smac::frmSMAC&>(f).Case.Subtitle.startsWith(QStringLiteral("Intersection 1"));
        }};
    return c;
}

void BM_SmacKeystroke(benchmark::State& s) { RunKeystroke(s, SmacCase(), Repaint::No); }
void BM_SmacKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, SmacCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_SmacKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmacKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
