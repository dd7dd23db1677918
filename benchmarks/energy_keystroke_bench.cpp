// One keystroke in each energy calculator with its worked case typed in: every key
// overtypes the last digit of an input with a neighbour and back, so each keystroke
// stores the input, runs the window's computation and writes its outputs.
#include "energy/break_fracture/break_fracture_window.h"
#include "energy/crush_vomhof/crush_vomhof_window.h"
#include "energy/reduced_mass/reduced_mass_window.h"
#include "energy/stiffness/stiffness_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& BreakFractureCase() {
    static const KeystrokeCase c{OpenWindowOf<bfe::frmBreakFrac>(1000, 700),
                                 {{bfe::Weight, QStringLiteral("3000")}},
                                 bfe::Circumference,
                                 QStringLiteral("30"),
                                 QStringLiteral("10")};
    return c;
}

const KeystrokeCase& CrushVomhofCase() {
    static const KeystrokeCase c{OpenWindowOf<clt::frmCrushLT>(1000, 700),
                                 {{clt::CrushFactor, QStringLiteral("21")}},
                                 clt::Depth,
                                 QStringLiteral("12"),
                                 QStringLiteral("32")};
    return c;
}

const KeystrokeCase& ReducedMassCase() {
    static const KeystrokeCase c{OpenWindowOf<erm::frmERM>(1100, 700),
                                 {{erm::Weight1, QStringLiteral("3000")},
                                  {erm::Weight2, QStringLiteral("6000")},
                                  {erm::SeparationSpeed, QStringLiteral("10")},
                                  {erm::Angle, QStringLiteral("20")}},
                                 erm::ClosingSpeed,
                                 QStringLiteral("50"),
                                 QStringLiteral("10")};
    return c;
}

const KeystrokeCase& StiffnessCase() {
    static const KeystrokeCase c{OpenWindowOf<abg::frmABG>(1100, 700),
                                 {{abg::TestSpeed, QStringLiteral("44")},
                                  {abg::NoDamageSpeed, QStringLiteral("7.333333")},
                                  {abg::TestWeight, QStringLiteral("3000")},
                                  {abg::DamageWidth, QStringLiteral("60")}},
                                 abg::AverageCrush,
                                 QStringLiteral("20"),
                                 QStringLiteral("10")};
    return c;
}

void BM_BreakFractureKeystroke(benchmark::State& s) { RunKeystroke(s, BreakFractureCase(), Repaint::No); }
void BM_BreakFractureKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, BreakFractureCase(), Repaint::Yes); }
void BM_CrushVomhofKeystroke(benchmark::State& s) { RunKeystroke(s, CrushVomhofCase(), Repaint::No); }
void BM_CrushVomhofKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, CrushVomhofCase(), Repaint::Yes); }
void BM_ReducedMassKeystroke(benchmark::State& s) { RunKeystroke(s, ReducedMassCase(), Repaint::No); }
void BM_ReducedMassKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, ReducedMassCase(), Repaint::Yes); }
void BM_StiffnessKeystroke(benchmark::State& s) { RunKeystroke(s, StiffnessCase(), Repaint::No); }
void BM_StiffnessKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, StiffnessCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_BreakFractureKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakFractureKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrushVomhofKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrushVomhofKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducedMassKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducedMassKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StiffnessKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StiffnessKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
