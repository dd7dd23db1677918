// Keystrokes in the path-intrusion windows: the worked case typed in (V 60, f .7, d 50,
// U 5, e 20, S 150), the primary speed overtyped "60" with "1" and "0" in turn. Every
// key solves the DUVER3 estimate, the comparison grid and the Data To Impact.
#include "driver_response/following/following_window.h"
#include "driver_response/lane_change/lane_change_window.h"
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "driver_response/yellow_signal/yellow_signal_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

// Inputs that both path-intrusion windows share, given as the text to type. The primary speed
// stands last with "60", the same text both cases name as the start of the edit, so the two places
// are kept equal. A fresh vector is returned each time, which lets the side case add to its own
// copy.
std::vector<std::pair<int, QString>> WorkedCase() {
    return {{pia::PrimaryDeceleration, QStringLiteral(".7")},
            {pia::PrimaryDistance, QStringLiteral("50")},
            {pia::IntruderSpeed, QStringLiteral("5")},
            {pia::SightLineInput, QStringLiteral("150")},
            {pia::PrimarySpeed, QStringLiteral("60")}};
}

// The case is a function-local static, so its window opens on the first call and not while the
// program loads; a Qt widget can't be built before the QApplication exists. The library may call a
// benchmark function several times to settle its iteration count, and each of those calls gets
// this same window back.
const KeystrokeCase& FrontCase() {
    static const KeystrokeCase c{OpenWindowOf<pia::frmPathIF>(1200, 760), WorkedCase(), pia::PrimarySpeed,
                                 QStringLiteral("60"), QStringLiteral("10")};
    return c;
}

const KeystrokeCase& SideCase() {
    auto given = WorkedCase();
    // The side window also takes the intruder's distance, e 20. It goes in at the front, so the
    // primary speed keeps its place at the end of the list.
    given.insert(given.begin(), {pia::IntruderDistance, QStringLiteral("20")});
    // The list is read only when c is first initialised; later calls build it again and drop it.
    static const KeystrokeCase c{OpenWindowOf<pia::frmPathIS>(1200, 760), given, pia::PrimarySpeed,
                                 QStringLiteral("60"), QStringLiteral("10")};
    return c;
}

// The lane-change worked case (V 44, f .7, d 30, S 300), the speed overtyped.
const KeystrokeCase& LaneChangeCase() {
    // The "44" is only the starting text. Overtyping its last digit with "1" and "0" makes the
    // timed speeds 41 and 40 in turn, and because the two keys differ, each one changes the value.
    static const KeystrokeCase c{OpenWindowOf<vcl::frmVCL>(1200, 760),
                                 {{vcl::Deceleration, QStringLiteral(".7")},
                                  {vcl::Distance, QStringLiteral("30")},
                                  {vcl::SightLineInput, QStringLiteral("300")},
                                  {vcl::InitialSpeed, QStringLiteral("44")}},
                                 vcl::InitialSpeed,
                                 QStringLiteral("44"),
                                 QStringLiteral("10")};
    return c;
}

// The following case on a straight road (size 6, lead 44, follower 88, f .7, d 100,
// S 500, headway 1.5): every key adjusts the 105 conditions and redraws the grid page.
const KeystrokeCase& VehicleFollowingCase() {
    // The keys turn 88 into 81 and 80. Both stay above the lead vehicle's 44, so the follower is
    // still closing, by 37 or 36, on every timed key.
    static const KeystrokeCase c{OpenWindowOf<vfl::frmVehF>(1200, 760),
                                 {{vfl::DiscernibleSize, QStringLiteral("6")},
                                  {vfl::LeadSpeed, QStringLiteral("44")},
                                  {vfl::Deceleration, QStringLiteral(".7")},
                                  {vfl::Distance, QStringLiteral("100")},
                                  {vfl::SightLineInput, QStringLiteral("500")},
                                  {vfl::Headway, QStringLiteral("1.5")},
                                  {vfl::InitialSpeed, QStringLiteral("88")}},
                                 vfl::InitialSpeed,
                                 QStringLiteral("88"),
                                 QStringLiteral("10")};
    return c;
}

// The yellow-signal worked case (V 44, Y 200, W 60, S 300).
const KeystrokeCase& YellowSignalCase() {
    // The speed alternates between 41 and 40 while the stop line distance, width and sight line
    // stay as typed, so successive solves differ in the speed alone.
    static const KeystrokeCase c{OpenWindowOf<ysr::frmYSR>(1200, 760),
                                 {{ysr::StopLineDistance, QStringLiteral("200")},
                                  {ysr::Width, QStringLiteral("60")},
                                  {ysr::SightLineInput, QStringLiteral("300")},
                                  {ysr::InitialSpeed, QStringLiteral("44")}},
                                 ysr::InitialSpeed,
                                 QStringLiteral("44"),
                                 QStringLiteral("10")};
    return c;
}

// The case function is an argument, so it is evaluated before RunKeystroke starts and the opening
// of the window stays out of its timing. The two benchmarks of a pair differ only in the Repaint
// flag and share one window; comparing their times shows what the repaint adds.
void BM_LaneChangeKeystroke(benchmark::State& s) { RunKeystroke(s, LaneChangeCase(), Repaint::No); }
void BM_LaneChangeKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, LaneChangeCase(), Repaint::Yes); }
void BM_VehicleFollowingKeystroke(benchmark::State& s) { RunKeystroke(s, VehicleFollowingCase(), Repaint::No); }
void BM_VehicleFollowingKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, VehicleFollowingCase(), Repaint::Yes); }
void BM_YellowSignalKeystroke(benchmark::State& s) { RunKeystroke(s, YellowSignalCase(), Repaint::No); }
void BM_YellowSignalKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, YellowSignalCase(), Repaint::Yes); }

void BM_PathIntrusionFrontKeystroke(benchmark::State& s) { RunKeystroke(s, FrontCase(), Repaint::No); }
void BM_PathIntrusionFrontKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, FrontCase(), Repaint::Yes); }
void BM_PathIntrusionSideKeystroke(benchmark::State& s) { RunKeystroke(s, SideCase(), Repaint::No); }
void BM_PathIntrusionSideKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, SideCase(), Repaint::Yes); }

}  // namespace

// UseManualTime makes the library report the durations handed to SetIterationTime instead of its
// own clock, so RunKeystroke has to supply one for every iteration. Benchmarks run in the order
// registered here, so the plain variant of a pair is normally the one that opens the window; with
// a filter it may be the repaint variant.
BENCHMARK(BM_PathIntrusionFrontKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIntrusionFrontKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIntrusionSideKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathIntrusionSideKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaneChangeKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaneChangeKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VehicleFollowingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VehicleFollowingKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YellowSignalKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YellowSignalKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
