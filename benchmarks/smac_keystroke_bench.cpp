// One keystroke into a SMAC card field with a deck typed in: every key overtypes the
// last digit of a dimension with a neighbour and back, so each keystroke stores the
// field in both value arrays, checks the capped entry counts and shows the derived
// wheelbase and length. Beside it, a wheel table brought to 50 entries (target: under
// 1 ms), and the window opened as the menus open it: made, loaded and shown.
#include <QtWidgets/QApplication>
#include <chrono>

#include "smac/deck/deck_units.h"
#include "smac/editor/wheel_tables.h"
#include "smac/window/smac_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& CardFieldCase() {
    static const KeystrokeCase c{OpenWindowOf<smac::frmSMAC>(1300, 760),
                                 {{smac::field::B1, QStringLiteral("60")},
                                  {smac::field::XF1, QStringLiteral("90")},
                                  {smac::field::XR1, QStringLiteral("-100")}},
                                 smac::field::A1,
                                 QStringLiteral("40"),
                                 QStringLiteral("10"),
                                 {},
                                 false,
                                 [](Form& f) {
                                     // The field holds what the last key left (40 or 41), and the
                                     // wheelbase beside it follows.
                                     const auto& w = static_cast<smac::frmSMAC&>(f);
                                     const double a = w.Case.CardValues[smac::field::A1];
                                     return (a == 40 || a == 41) && w.Label8(1)->text() == QString::number(a + 60);
                                 }};
    return c;
}

void BM_SmacCardFieldKeystroke(benchmark::State& s) { RunKeystroke(s, CardFieldCase(), Repaint::No); }
void BM_SmacCardFieldKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, CardFieldCase(), Repaint::Yes); }

// A full table cut back and grown to 50 entries, as opening it does.
void BM_SmacResizeWheelTableTo50(benchmark::State& state) {
    smac::SmacCase c = smac::NewSmacCase();
    smac::ResizeWheelTable(c, 1, 200);
    for (auto _ : state) {
        smac::ResizeWheelTable(c, 1, 50);
        benchmark::DoNotOptimize(c.table(1).entries.data());
        state.PauseTiming();
        smac::ResizeWheelTable(c, 1, 200);
        state.ResumeTiming();
    }
    if (c.table(1).count() != 200) state.SkipWithError("the table was not resized");
}

// Laying out and showing a page of 100 rows and storing it back.
void BM_SmacWheelTablePage(benchmark::State& state) {
    smac::SmacCase c = smac::NewSmacCase();
    c.table(1).timeInterval = true;
    smac::StoreCardField(c, 56, 0.99);
    smac::StoreCardField(c, 57, 0.01);
    for (auto _ : state) {
        const smac::WheelPageLayout l = smac::LayOutWheelPage(c, 1, 0);
        smac::ResizeWheelTable(c, 1, l.count);
        const smac::WheelPageCellTexts cells = smac::ShowWheelTablePage(c, 1, l, 0);
        benchmark::DoNotOptimize(smac::StoreWheelTablePage(c, 1, l, 0, cells));
    }
    if (c.table(1).count() != 100) state.SkipWithError("the page did not hold 100 entries");
}

// The window made, loaded, shown and laid out, then closed: what a user waits for at
// each opening.
void BM_SmacWindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            smac::frmSMAC w;
            w.resize(1300, 760);
            w.load();
            w.show();
            QApplication::processEvents();
            benchmark::DoNotOptimize(w.width());
            const auto opened = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(opened - start).count());
            w.hide();
        }
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_SmacWindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SmacCardFieldKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmacCardFieldKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmacResizeWheelTableTo50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmacWheelTablePage)->Unit(benchmark::kMicrosecond);
