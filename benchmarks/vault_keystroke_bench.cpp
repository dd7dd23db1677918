// One keystroke in the airborne vault and the vault/slide windows with a case typed in:
// every key overtypes the last digit of the landing X (the throw) with a neighbour and
// back, so each keystroke stores the input, solves the case (the optimum and the given
// angle; the vault-distance bisection) and writes every bound label. Beside them, one
// frame of the progressive trajectory drawing on a recorder.
#include "core/drawing_recorder.h"
#include "vault/airborne/airborne_window.h"
#include "vault/common/trajectory_graph.h"
#include "vault/vault_slide/vault_slide_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& AirborneCase() {
    static const KeystrokeCase c{OpenWindowOf<flv::frmVault>(1300, 760),
                                 {{flv::LandingY, QStringLiteral("-5")}, {flv::Angle, QStringLiteral("30")}},
                                 flv::LandingX,
                                 QStringLiteral("50"),
                                 QStringLiteral("10"),
                                 {},
                                 false,
                                 [](Form& f) { return static_cast<flv::frmVault&>(f).Result.solved(); }};
    return c;
}

const KeystrokeCase& VaultSlideCase() {
    static const KeystrokeCase c{OpenWindowOf<vsi::frmVSI>(1300, 760),
                                 {{vsi::Vertical, QStringLiteral("-2")},
                                  {vsi::Friction, QStringLiteral(".7")},
                                  {vsi::LaunchAngle, QStringLiteral("20")}},
                                 vsi::Throw,
                                 QStringLiteral("100"),
                                 QStringLiteral("10"),
                                 {},
                                 false,
                                 [](Form& f) { return static_cast<vsi::frmVSI&>(f).Result.solved(); }};
    return c;
}

void BM_AirborneKeystroke(benchmark::State& s) { RunKeystroke(s, AirborneCase(), Repaint::No); }
void BM_AirborneKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, AirborneCase(), Repaint::Yes); }
void BM_VaultSlideKeystroke(benchmark::State& s) { RunKeystroke(s, VaultSlideCase(), Repaint::No); }
void BM_VaultSlideKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, VaultSlideCase(), Repaint::Yes); }

// One frame of the trajectory drawing (a sixtieth of the path) on a recorder the size
// of the large picture.
void BM_TrajectoryFrame(benchmark::State& state) {
    const vault::TrajectoryPlot p = vault::PlanTrajectory({39.8071, 30, 50, -5, 50, 32.2}, 17000, 10000);
    const int per = vault::StepsPerFrame(p);
    DrawingRecorder pic(17000, 10000);
    int next = 0;
    for (auto _ : state) {
        if (next >= p.steps) {
            next = 0;
            pic.Forget();
        }
        next = vault::DrawTrajectorySteps(pic, p, next, next + per, {255, 0, 0});
    }
}

}  // namespace

BENCHMARK(BM_AirborneKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirborneKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultSlideKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultSlideKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrajectoryFrame)->Unit(benchmark::kMicrosecond);
