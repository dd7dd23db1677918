// One keystroke in each energy calculator with its worked case typed in: every key
// overtypes the last digit of an input with a neighbour and back, so each keystroke
// stores the input, runs the window's computation and writes its outputs.
#include <QtWidgets/QCheckBox>

#include "core/settings.h"
#include "energy/break_fracture/break_fracture_window.h"
#include "energy/coe/coe_window.h"
#include "energy/crush_vomhof/crush_vomhof_window.h"
#include "energy/kinetic_energy/kinetic_energy_window.h"
#include "energy/pole/pole_window.h"
#include "energy/reduced_mass/reduced_mass_window.h"
#include "energy/stiffness/stiffness_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

// The weight is typed once and the circumference is the edited field: the last digit of "30"
// becomes 1 and then 0, so the window solves for 31 and 30 in turn. The static keeps one open
// window for both benchmarks of the pair, opened at the first call, when the QApplication already
// exists.
const KeystrokeCase& BreakFractureCase() {
    static const KeystrokeCase c{OpenWindowOf<bfe::frmBreakFrac>(1000, 700),
                                 {{bfe::Weight, QStringLiteral("3000")}},
                                 bfe::Circumference,
                                 QStringLiteral("30"),
                                 QStringLiteral("10")};
    return c;
}

// The depth starts at "12" and the keys "3" and "2" make it 13 and 12 in turn. The crush factor
// stays at 21, so the depth is all that changes between two solves.
const KeystrokeCase& CrushVomhofCase() {
    static const KeystrokeCase c{OpenWindowOf<clt::frmCrushLT>(1000, 700),
                                 {{clt::CrushFactor, QStringLiteral("21")}},
                                 clt::Depth,
                                 QStringLiteral("12"),
                                 QStringLiteral("32")};
    return c;
}

// The phase field: each keystroke shows another phase, recomputing the one before it,
// the total of three phases and the critical vehicle, and re-displaying the block.
const KeystrokeCase& KineticEnergyCase() {
    // The phase number is a single digit, so overtyping its last digit replaces the whole value:
    // "3" becomes 2, then 3 again. The keys have to name phases that the setup below has filled,
    // or a keystroke would show one with nothing to recompute.
    static const KeystrokeCase c{OpenWindowOf<ker::frmKE>(1100, 700),
                                 {{ker::CriticalWeight, QStringLiteral("3000")}},
                                 ker::PhaseNumber,
                                 QStringLiteral("3"),
                                 QStringLiteral("23"),
                                 [](Form& f) {
                                     // The cast is unchecked; it holds because this setup belongs
                                     // to the case whose window was opened as frmKE just above.
                                     auto& w = static_cast<ker::frmKE&>(f);
                                     // Three passes with the same weight, drag factor and distance
                                     // supply the three phases that the total adds up.
                                     for (int k = 0; k < 3; ++k) {
                                         w.enterInput(ker::Weight, QStringLiteral("3000"));
                                         w.enterInput(ker::DragFactor, QStringLiteral(".7"));
                                         w.enterInput(ker::Distance, QStringLiteral("100"));
                                         // Compute comes after the three inputs of its pass, since
                                         // it works on what has been entered by then.
                                         w.Command_Click(ker::frmKE::Compute);
                                     }
                                 }};
    return c;
}

// The closing speed alternates between 51 and 50, with both weights, the separation speed and the
// angle held. Both values stay well above the separation speed of 10.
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

// The average crush alternates between 21 and 20 and is never zero, while the test speed,
// no-damage speed, weight and width keep their values.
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

// The pole impact window with all four methods solving: each keystroke changes the
// maximum deformation, which every method reads.
const KeystrokeCase& PoleImpactCase() {
    // The inputs cover what the four methods need between them, so none drops out for want of a
    // value. C1 + 1 and C1 + 2 address the two fields after C1 by position, which relies on
    // consecutive indexes; the three crush depths are 10, 12 and 10. The edited deformation runs
    // between 21 and 20. No setup is needed, hence the empty braces, and the last function checks
    // the result.
    static const KeystrokeCase c{OpenWindowOf<pol::frmPOL>(1300, 900),
                                 {{pol::WeightTest, QStringLiteral("3000")},
                                  {pol::WeightCurb, QStringLiteral("3000")},
                                  {pol::VehicleLength, QStringLiteral("180")},
                                  {pol::FrontWidth, QStringLiteral("70")},
                                  {pol::DragFactor, QStringLiteral(".7")},
                                  {pol::Translation, QStringLiteral("20")},
                                  {pol::Circumference, QStringLiteral("30")},
                                  {pol::PoleTranslation, QStringLiteral("5")},
                                  {pol::Inclination, QStringLiteral("30")},
                                  {pol::CrushFactor, QStringLiteral("27")},
                                  {pol::DamageWidth, QStringLiteral("60")},
                                  {pol::StiffnessA, QStringLiteral("300")},
                                  {pol::StiffnessB, QStringLiteral("100")},
                                  {pol::C1, QStringLiteral("10")},
                                  {pol::C1 + 1, QStringLiteral("12")},
                                  {pol::C1 + 2, QStringLiteral("10")}},
                                 pol::DeformationMax,
                                 QStringLiteral("20"),
                                 QStringLiteral("10"),
                                 {},
                                 false,
                                 [](Form& f) {
                                     // Every method reaches an impact speed.
                                     for (double v : static_cast<pol::frmPOL&>(f).Result.impactSpeeds)
                                         if (!(v > 0)) return false;
                                     // Reached only when no speed failed the test. Writing it as
                                     // !(v > 0) also turns away a NaN, which v <= 0 would let
                                     // through.
                                     return true;
                                 }};
    return c;
}

// The conservation of energy window solving V1 with a common departure speed: each
// keystroke runs the common-speed search and every output.
const KeystrokeCase& ConservationCase() {
    // An "X" marks a speed as unknown. V1, V3 and V4 carry it and V2 is given, so the search has
    // V1 and the shared departure speed to find. The setup ticks Check(1), and the keys move V2
    // between 11 and 10.
    static const KeystrokeCase c{OpenWindowOf<coe::frmCOE>(1300, 800),
                                 {{coe::Weight1, QStringLiteral("3000")},
                                  {coe::Weight2, QStringLiteral("3000")},
                                  {coe::SpeedV1, QStringLiteral("X")},
                                  {coe::SpeedV3, QStringLiteral("X")},
                                  {coe::SpeedV4, QStringLiteral("X")},
                                  {coe::BarrierSpeed1, QStringLiteral("30")},
                                  {coe::BarrierSpeed2, QStringLiteral("30")}},
                                 coe::SpeedV2,
                                 QStringLiteral("10"),
                                 QStringLiteral("10"),
                                 [](Form& f) { static_cast<coe::frmCOE&>(f).Check(1)->setChecked(true); },
                                 false,
                                 [](Form& f) {
                                     const auto& r = static_cast<coe::frmCOE&>(f).Result;
                                     // Being solved isn't enough here: a result of another kind
                                     // would mean that the common-speed search was not the work
                                     // being timed.
                                     return r.status == SolveStatus::Solved &&
                                            r.kind == coe::SolutionKind::Simultaneous;
                                 }};
    return c;
}

// The solver alone with both searches: V1 with V2, then V1 with a common departure
// speed (target: under 1 ms for the two).
void BM_SolveCollinearSearches(benchmark::State& state) {
    // The settings and both cases are built ahead of the loop, so only the solving is timed.
    Settings s = Settings::imperialDefaults();
    coe::CollinearCase two;
    two.headOn = true;
    two.weight1 = 3000;
    two.weight2 = 4000;
    // The first case leaves both approach speeds open and gives the departure speeds, 12 and 9.
    two.v1 = coe::UnknownValue;
    two.v2 = coe::UnknownValue;
    two.v3 = 12;
    two.v4 = 9;
    two.eb1 = 33;
    two.eb2 = 27;
    // Copied once the first case is complete, so the weights, the head-on flag and the barrier
    // speeds carry over. V1 also stays unknown; only V2, V3 and V4 are set anew below.
    coe::CollinearCase common = two;
    common.v2 = 10;
    common.v3 = coe::UnknownValue;
    common.v4 = coe::UnknownValue;
    // One iteration solves both cases, so the reported time is for the pair. DoNotOptimize keeps
    // the compiler from dropping results that nothing else reads.
    for (auto _ : state) {
        benchmark::DoNotOptimize(coe::SolveCollinear(two, coe::ShownSolution::Energy, s));
        benchmark::DoNotOptimize(coe::SolveCollinear(common, coe::ShownSolution::Energy, s));
    }
    // Both cases are solved once more after the loop, outside the timing, to get results for the
    // check and the counter.
    const coe::CollinearResult a = coe::SolveCollinear(two, coe::ShownSolution::Energy, s);
    const coe::CollinearResult b = coe::SolveCollinear(common, coe::ShownSolution::Energy, s);
    // A search that gives up early could look fast, so a failure of either one marks the whole
    // benchmark as an error.
    if (a.status != SolveStatus::Solved || b.status != SolveStatus::Solved) state.SkipWithError("a search failed");
    // The counter adds the passes of the two searches from a single solve of each; it doesn't grow
    // with the iteration count.
    state.counters["passes"] = double(a.passes + b.passes);
}

// In each pair the case is fetched as an argument, before RunKeystroke begins, so the first call's
// window opening and setup stay out of its timing.
void BM_BreakFractureKeystroke(benchmark::State& s) { RunKeystroke(s, BreakFractureCase(), Repaint::No); }
void BM_BreakFractureKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, BreakFractureCase(), Repaint::Yes); }
void BM_CrushVomhofKeystroke(benchmark::State& s) { RunKeystroke(s, CrushVomhofCase(), Repaint::No); }
void BM_CrushVomhofKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, CrushVomhofCase(), Repaint::Yes); }
void BM_KineticEnergyKeystroke(benchmark::State& s) { RunKeystroke(s, KineticEnergyCase(), Repaint::No); }
void BM_KineticEnergyKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, KineticEnergyCase(), Repaint::Yes); }
void BM_ReducedMassKeystroke(benchmark::State& s) { RunKeystroke(s, ReducedMassCase(), Repaint::No); }
void BM_ReducedMassKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, ReducedMassCase(), Repaint::Yes); }
void BM_PoleImpactKeystroke(benchmark::State& s) { RunKeystroke(s, PoleImpactCase(), Repaint::No); }
void BM_PoleImpactKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, PoleImpactCase(), Repaint::Yes); }
void BM_ConservationKeystroke(benchmark::State& s) { RunKeystroke(s, ConservationCase(), Repaint::No); }
void BM_ConservationKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, ConservationCase(), Repaint::Yes); }
void BM_StiffnessKeystroke(benchmark::State& s) { RunKeystroke(s, StiffnessCase(), Repaint::No); }
void BM_StiffnessKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, StiffnessCase(), Repaint::Yes); }

}  // namespace

// These report the time passed to SetIterationTime, which RunKeystroke must set in every
// iteration.
BENCHMARK(BM_BreakFractureKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakFractureKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrushVomhofKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrushVomhofKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KineticEnergyKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KineticEnergyKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducedMassKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducedMassKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoleImpactKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoleImpactKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConservationKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConservationKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
// The solver has no window, so this one uses the library's own clock. It reports in microseconds,
// where the 1 ms target reads as 1000.
BENCHMARK(BM_SolveCollinearSearches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StiffnessKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StiffnessKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
