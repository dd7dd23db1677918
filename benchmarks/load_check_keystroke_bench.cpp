// One keystroke in each load check window with its views shown, one in the
// weight-and-balance window, and one step of a load box dragged across the picture
// with the views redrawn (16 ms at most).
//  - Load check A and B: the example rig with one load stored by "DO", then the
//    wheelbase edited: every keystroke solves, writes the result lines and redraws
//    both views with the load boxes and the CG markers.
//  - Weight and balance: the Option 1 case, then the tractor weight edited.
#include <benchmark/benchmark.h>

#include <QtWidgets/QCheckBox>
#include <chrono>

#include "forms/picture_box.h"
#include "trucks/load_check/load_check_window.h"
#include "trucks/weight_balance/wab_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

// Shows the views: one load stored with "DO" and the CG markers on.
void StoreOneLoad(Form& f) {
    auto& w = static_cast<lck::LoadCheckWindow&>(f);
    for (auto [i, t] : {std::pair{21, "48"}, {22, "96"}, {23, "48"}, {24, "2000"}})
        w.enterInput(i, QString::fromLatin1(t));
    w.Command1_Click();
    w.Check1->setChecked(true);
}

std::vector<std::pair<int, QString>> Given(const std::vector<const char*>& values) {
    std::vector<std::pair<int, QString>> given;
    for (size_t i = 1; i < values.size(); ++i) given.emplace_back(int(i), QString::fromLatin1(values[i]));
    return given;
}

const KeystrokeCase& LoadCheckACase() {
    static const KeystrokeCase c{OpenWindowOf<lck::frmLoadCKa>(1250, 700),
                                 Given({"",    "180", "36", "12",  "2",  "20",    "60", "40",  "18000", "576",
                                        "162", "102", "48", "288", "72", "14000", "36", "480", "2",     "20"}),
                                 lck::Wheelbase,
                                 QStringLiteral("180"),
                                 QStringLiteral("10"),
                                 StoreOneLoad,
                                 false,
                                 [](Form& f) { return static_cast<lck::LoadCheckWindow&>(f).Picture1->isVisible(); }};
    return c;
}

const KeystrokeCase& LoadCheckBCase() {
    static const KeystrokeCase c{
        OpenWindowOf<lck::frmLoadCKb>(1250, 700),
        Given({"", "240", "36", "96", "2", "20", "110", "40", "16000", "288", "150", "96", "48"}),
        lck::Wheelbase,
        QStringLiteral("240"),
        QStringLiteral("10"),
        StoreOneLoad,
        false,
        [](Form& f) { return static_cast<lck::LoadCheckWindow&>(f).Picture1->isVisible(); }};
    return c;
}

const KeystrokeCase& WeightBalanceCase() {
    static const KeystrokeCase c{OpenWindowOf<wab::frmWAB>(1100, 650),
                                 Given({"", "15000", "50", "160", "170", "420", "12000", "30000", "220", "200"}),
                                 wab::TractorWeight, QStringLiteral("15000"), QStringLiteral("10")};
    return c;
}

void BM_LoadCheckAKeystroke(benchmark::State& s) { RunKeystroke(s, LoadCheckACase(), Repaint::No); }
void BM_LoadCheckAKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, LoadCheckACase(), Repaint::Yes); }
void BM_LoadCheckBKeystroke(benchmark::State& s) { RunKeystroke(s, LoadCheckBCase(), Repaint::No); }
void BM_LoadCheckBKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, LoadCheckBCase(), Repaint::Yes); }
void BM_WeightBalanceKeystroke(benchmark::State& s) { RunKeystroke(s, WeightBalanceCase(), Repaint::No); }
void BM_WeightBalanceKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, WeightBalanceCase(), Repaint::Yes); }

// One move of a held load box: the views, every box and the markers redrawn.
void BM_LoadCheckDragStep(benchmark::State& state) {
    auto f = LoadCheckACase().open();
    auto& w = static_cast<lck::LoadCheckWindow&>(*f);
    for (const auto& [i, t] : LoadCheckACase().given) w.enterInput(i, t);
    StoreOneLoad(w);
    const lck::BoxRect b = lck::SideBox(w.Case, w.Geometry, w.Case.loads[0]);
    const double x = b.left + b.width / 2, y = b.top + b.height / 2;
    w.Picture1_MouseDown(1, 0, x, y);
    double dx = 0;
    for (auto _ : state) {
        dx = dx > 200 ? 0 : dx + 15;
        const auto start = std::chrono::steady_clock::now();
        w.Picture1_MouseMove(1, 0, x + dx, y);
        w.Picture1->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    w.Picture1_MouseUp(1, 0, x, y);
}

}  // namespace

BENCHMARK(BM_LoadCheckAKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCheckAKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCheckBKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCheckBKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightBalanceKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeightBalanceKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCheckDragStep)->UseManualTime()->Unit(benchmark::kMillisecond);
