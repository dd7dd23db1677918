// One keystroke in the following-manoeuvre window: the worked case typed in (with a
// lateral distance and factor, so the steering arcs and both critical-turnaway
// searches run), then V1's speed edited. Each key overtypes the last digit of "88",
// so every keystroke reruns the whole solve and rewrites every result panel.
//
// And one frame of its animated graph on a recorder: the state step, the new
// segments of both curves and both paths and the read-out values.
#include "avoidance/common/band_graph.h"
#include "avoidance/following/following_graph.h"
#include "avoidance/following/following_window.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& FollowingCase() {
    static const KeystrokeCase c{OpenWindowOf<caf::frmTDcaF>(1100, 700),
                                 {{2, QStringLiteral("44")},
                                  {5, QStringLiteral("12")},
                                  {6, QStringLiteral("1.5")},
                                  {9, QStringLiteral(".5")},
                                  {11, QStringLiteral(".7")}},
                                 1,
                                 QStringLiteral("88"),
                                 QStringLiteral("65")};
    return c;
}

void BM_FollowingKeystroke(benchmark::State& state) { RunKeystroke(state, FollowingCase(), Repaint::No); }
void BM_FollowingKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, FollowingCase(), Repaint::Yes); }

void BM_FollowingGraphFrame(benchmark::State& state) {
    const Settings s = currentSettings();
    caf::FollowingCase v;
    v.speed1 = 88;
    v.speed2 = 44;
    v.reactionTime = 1.5;
    v.minLateral = 12;
    v.lateral1 = 0.5;
    v.maxDecel1 = 0.7;
    const caf::FollowingResult sol = caf::SolveFollowing(v, s);
    const caf::FollowingGraphProvider p(v, sol.motion, s);
    DrawingRecorder pic(11715, 7515);
    GraphColours palette{};
    StandardColours qb{};
    BandGraph g;
    g.Setup(pic, p, s, palette, qb);
    double t = p.duration();
    for (auto _ : state) {
        g.Frame(pic, t, s);
        t -= 0.001;
        if (t < 0) t = p.duration();
    }
}

}  // namespace

BENCHMARK(BM_FollowingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowingKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FollowingGraphFrame)->Unit(benchmark::kMicrosecond);
