// Keystrokes in the path-intrusion windows: the worked case typed in (V 60, f .7, d 50,
// U 5, e 20, S 150), the primary speed overtyped "60" with "1" and "0" in turn. Every
// key solves the DUVER3 estimate, the comparison grid and the Data To Impact.
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

std::vector<std::pair<int, QString>> WorkedCase() {
    return {{pia::PrimaryDeceleration, QStringLiteral(".7")},
            {pia::PrimaryDistance, QStringLiteral("50")},
            {pia::IntruderSpeed, QStringLiteral("5")},
            {pia::SightLineInput, QStringLiteral("150")},
            {pia::PrimarySpeed, QStringLiteral("60")}};
}

const KeystrokeCase& FrontCase() {
    static const KeystrokeCase c{OpenWindowOf<pia::frmPathIF>(1200, 760), WorkedCase(), pia::PrimarySpeed,
                                 QStringLiteral("60"), QStringLiteral("10")};
    return c;
}

const KeystrokeCase& SideCase() {
    auto given = WorkedCase();
    given.insert(given.begin(), {pia::IntruderDistance, QStringLiteral("20")});
    static const KeystrokeCase c{OpenWindowOf<pia::frmPathIS>(1200, 760), given, pia::PrimarySpeed,
                                 QStringLiteral("60"), QStringLiteral("10")};
    return c;
}

void BM_PathIntrusionFrontKeystroke(benchmark::State& s) { RunKeystroke(s, FrontCase(), Repaint::No); }
void BM_PathIntrusionFrontKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, FrontCase(), Repaint::Yes); }
void BM_PathIntrusionSideKeystroke(benchmark::State& s) { RunKeystroke(s, SideCase(), Repaint::No); }
void BM_PathIntrusionSideKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, SideCase(), Repaint::Yes); }

}  // namespace

BENCHMARK(BM_PathIntrusionFrontKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIntrusionFrontKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIntrusionSideKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIntrusionSideKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
