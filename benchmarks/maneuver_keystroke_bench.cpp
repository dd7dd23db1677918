// One keystroke in each manoeuvre window. Braking: the worked case typed in, then the
// impact distance edited ("100" with its last digit overtyped by "5" or "0"), so every
// keystroke reruns the whole braking computation and its four panels. Pass: a full
// pass typed in, then V1's speed edited the same way, so every keystroke reruns both
// lane changes (three circle passes each) and the bounded passing search. Turning:
// the worked case with braking in the turn, then the speed edited the same way, so
// every keystroke reruns the stop, both arcs, both critical turnaway searches and the
// braked manoeuvres.
#include "avoidance/braking/braking_window.h"
#include "avoidance/passing/passing_window.h"
#include "avoidance/turning/turning_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& BrakingCase() {
    static const KeystrokeCase c{OpenWindowOf<bta::frmTDBta>(1100, 700),
                                 {{1, QStringLiteral(".7")},
                                  {4, QStringLiteral("100")},
                                  {5, QStringLiteral("88")},
                                  {7, QStringLiteral("1.5")},
                                  {8, QStringLiteral("44")},
                                  {9, QStringLiteral("12")}},
                                 bta::ImpactDistanceInput,
                                 QStringLiteral("100"),
                                 QStringLiteral("50")};
    return c;
}

// A pass typed in with V2 at `v2Speed` (f/s) and V1 behind it.
std::vector<std::pair<int, QString>> PassTyped(const QString& v2Speed) {
    return {{2, v2Speed},
            {3, QStringLiteral("16")},
            {4, QStringLiteral("16")},
            {5, QStringLiteral("12")},
            {6, QStringLiteral("20")},
            {7, QStringLiteral(".05")},
            {8, QStringLiteral(".3")},
            {9, QStringLiteral(".05")},
            {10, QStringLiteral(".3")},
            {12, QStringLiteral("20")}};
}

const KeystrokeCase& PassCase() {
    static const KeystrokeCase c{OpenWindowOf<psm::frmTDPsm>(1100, 700), PassTyped(QStringLiteral("66")),
                                 psm::V1SpeedInput, QStringLiteral("80"), QStringLiteral("50")};
    return c;
}

// A pass of a slow V1 behind V2 at 96.8 f/s (66 M/H), V1 edited between 15 f/s, which
// passes within 100 s, and 10 f/s, which does not: every keystroke moves the window
// between its pass and its "no pass" state, hiding one set of panels and showing the
// other.
const KeystrokeCase& PassBoundaryCase() {
    static const KeystrokeCase c{OpenWindowOf<psm::frmTDPsm>(1100, 700),
                                 PassTyped(QStringLiteral("96.8")),
                                 psm::V1SpeedInput,
                                 QStringLiteral("10"),
                                 QStringLiteral("50"),
                                 {},
                                 false,
                                 [](Form& w) {
                                     const auto& r = static_cast<psm::frmTDPsm&>(w).Result;
                                     return r.secondShown || r.errorShown;
                                 }};
    return c;
}

const KeystrokeCase& TurningCase() {
    static const KeystrokeCase c{OpenWindowOf<cam::frmTDCam>(1100, 700),
                                 {{1, QStringLiteral(".7")},
                                  {5, QStringLiteral("1.5")},
                                  {6, QStringLiteral(".4")},
                                  {7, QStringLiteral("12")},
                                  {8, QStringLiteral("20")}},
                                 cam::SpeedInput,
                                 QStringLiteral("73"),
                                 QStringLiteral("50")};
    return c;
}

void BM_BrakingKeystroke(benchmark::State& state) { RunKeystroke(state, BrakingCase(), Repaint::No); }
void BM_BrakingKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, BrakingCase(), Repaint::Yes); }
void BM_PassKeystroke(benchmark::State& state) { RunKeystroke(state, PassCase(), Repaint::No); }
void BM_PassKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, PassCase(), Repaint::Yes); }
void BM_PassBoundaryKeystroke(benchmark::State& state) { RunKeystroke(state, PassBoundaryCase(), Repaint::No); }
void BM_PassBoundaryKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, PassBoundaryCase(), Repaint::Yes); }
void BM_TurningKeystroke(benchmark::State& state) { RunKeystroke(state, TurningCase(), Repaint::No); }
void BM_TurningKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, TurningCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_BrakingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrakingKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassBoundaryKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassBoundaryKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurningKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurningKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
