// Keystrokes in the speed calculators (2 ms each, 16 ms with the repaint):
//  - speed from RPM: the worked case (2000 rpm, 1 and 3.08, 13 in, tire 255/60 R 15)
//    typed in, the engine speed overtyped "2000" with "1" and "5" in turn: every key
//    solves, writes the formula panel and the alternate radius;
//  - hydroplaning: pressure 35 and aspect ratio .7 typed in, the pressure overtyped:
//    every key solves the five formulae and writes the formula panel.
#include "calculators/hydroplane/hydroplane_window.h"
#include "calculators/rpm_speed/rpm_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& RpmCase() {
    static const KeystrokeCase c{OpenWindowOf<rpm::frmRPM>(1100, 700),
                                 {{rpm::TransmissionRatio, QStringLiteral("1")},
                                  {rpm::DifferentialRatio, QStringLiteral("3.08")},
                                  {rpm::TireRadius, QStringLiteral("13")},
                                  {rpm::TireWidth, QStringLiteral("255")},
                                  {rpm::AspectRatio, QStringLiteral("60")},
                                  {rpm::RimDiameter, QStringLiteral("15")}},
                                 rpm::EngineRpm,
                                 QStringLiteral("2000"),
                                 QStringLiteral("15")};
    return c;
}

const KeystrokeCase& H2oCase() {
    static const KeystrokeCase c{OpenWindowOf<h2o::frmH2O>(1100, 700),
                                 {{h2o::AspectRatio, QStringLiteral(".7")}},
                                 h2o::Pressure,
                                 QStringLiteral("35"),
                                 QStringLiteral("24")};
    return c;
}

void BM_RpmKeystroke(benchmark::State& s) { RunKeystroke(s, RpmCase(), Repaint::No); }
void BM_RpmKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, RpmCase(), Repaint::Yes); }
void BM_HydroplaneKeystroke(benchmark::State& s) { RunKeystroke(s, H2oCase(), Repaint::No); }
void BM_HydroplaneKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, H2oCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_RpmKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RpmKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HydroplaneKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HydroplaneKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
