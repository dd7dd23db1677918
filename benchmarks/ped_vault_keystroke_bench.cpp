// One keystroke in the pedestrian-cyclist vault window with a full case typed in:
// every key overtypes the last digit of the throw distance with a neighbour and back,
// so each keystroke stores the input and works out the twenty authors, their formula
// lines, the marks, the details panel, both compare pages and the bar graph, and the
// eighty speed labels. Beside it, the twenty authors alone for one input change.
#include "core/settings.h"
#include "vault/ped_vault/ped_vault_model.h"
#include "vault/ped_vault/ped_vault_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& PedVaultCase() {
    static const KeystrokeCase c{OpenWindowOf<p2d::frmPedVault2>(1300, 740),
                                 {{p2d::F, QStringLiteral(".7")},
                                  {p2d::Pcg, QStringLiteral("3")},
                                  {p2d::A, QStringLiteral("10")},
                                  {p2d::Cf2mu, QStringLiteral("1.2")},
                                  {p2d::Dlat, QStringLiteral("2")},
                                  {p2d::Phi, QStringLiteral("90")},
                                  {p2d::Pv, QStringLiteral("5")},
                                  {p2d::Pch, QStringLiteral("3")},
                                  {p2d::Pw, QStringLiteral("150")},
                                  {p2d::Range, QStringLiteral("10")},
                                  {p2d::Dc, QStringLiteral("5")},
                                  {p2d::AMu, QStringLiteral(".66")},
                                  {p2d::Vle, QStringLiteral("2.5")},
                                  {p2d::Vw, QStringLiteral("3000")},
                                  {p2d::Prt, QStringLiteral("1.5")},
                                  {p2d::Aws, QStringLiteral("30")}},
                                 p2d::Dt,
                                 QStringLiteral("50"),
                                 QStringLiteral("10"),
                                 [](Form& f) { static_cast<p2d::frmPedVault2&>(f).Labeln_Click(vault::Rich); },
                                 false,
                                 [](Form& f) { return static_cast<p2d::frmPedVault2&>(f).Result.solved(); }};
    return c;
}

void BM_PedVaultKeystroke(benchmark::State& s) { RunKeystroke(s, PedVaultCase(), Repaint::No); }
void BM_PedVaultKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, PedVaultCase(), Repaint::Yes); }

// The twenty authors with their formula lines and marks for one input change.
void BM_PedVaultTwentyAuthors(benchmark::State& state) {
    p2d::PedVaultCase c;
    p2d::ResetChoices(c);
    const double values[] = {0, .7, 50, 3, 10, 1.2, 2, 90, 5, 3, 3, 150, 10, 5, .66, 2.5, 3000, 1.5, 30};
    for (int n = 1; n <= p2d::InputCount; ++n) c.input(n) = values[n];
    Settings s = Settings::imperialDefaults();
    double dt = 50;
    for (auto _ : state) {
        dt = dt == 50 ? 51 : 50;
        c.input(p2d::Dt) = dt;
        benchmark::DoNotOptimize(p2d::SolvePedVault(c, s));
    }
}

}  // namespace

BENCHMARK(BM_PedVaultKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedVaultKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PedVaultTwentyAuthors)->Unit(benchmark::kMicrosecond);
