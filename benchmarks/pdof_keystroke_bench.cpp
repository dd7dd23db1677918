// One keystroke in the PDOF triangle window: the crossing case typed in (left-hand
// heading angles), V3 and V4 solved, then V1 edited. Each key overtypes the last
// digit of "44" with "5" or "4" in turn, so every keystroke stores the ten inputs and
// runs delta-V, PDOF, closing and separation values, restitution and the diagram.
#include "core/current_settings.h"
#include "core/settings.h"
#include "momentum/pdof/pdof_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& PdofCase() {
    static const KeystrokeCase c{[]() -> std::unique_ptr<Form> {
                                     Settings& s = currentSettings();
                                     s.set(opt::Radial, 0);
                                     s.set(opt::Heading);
                                     return OpenWindowOf<pdof::frmPDOF>(1100, 700)();
                                 },
                                 {{pdof::W1, QStringLiteral("3000")},
                                  {pdof::W2, QStringLiteral("4000")},
                                  {pdof::A1, QStringLiteral("0")},
                                  {pdof::A2, QStringLiteral("90")},
                                  {pdof::A3, QStringLiteral("20")},
                                  {pdof::A4, QStringLiteral("60")},
                                  {pdof::V2, QStringLiteral("29.3")},
                                  {pdof::V3, QStringLiteral("28.8925")},
                                  {pdof::V4, QStringLiteral("25.2748")}},
                                 pdof::V1,
                                 QStringLiteral("44"),
                                 QStringLiteral("54")};
    return c;
}

void BM_PdofKeystroke(benchmark::State& state) { RunKeystroke(state, PdofCase(), Repaint::No); }
void BM_PdofKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, PdofCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_PdofKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdofKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
