// Keystrokes in the railroad-crossing windows, and one step of a train dragged over the
// rail circuit picture with the circuits redrawn and painted (one frame: 16 ms).
//  - sight triangle: the worked crossing typed in, the vehicle length overtyped "65"
//    with "0" and "5" in turn: every key solves and fills the formula panel;
//  - vertical alignment: the left approach overtyped "2" / "3";
//  - rail circuits: train 1's speed overtyped, which redraws the circuit picture;
//  - school bus stop: the grade overtyped ".05" / ".04": every key computes the stop
//    and draws the approach diagram with its formula lines;
//  - work zone: the offset width of figure 6C-2 overtyped "12" / "13" with the
//    component labels on: every key draws the figure, its labels and the legend;
// and figure 6C-1 drawn on a recorder at the picture's design size.
#include <QtWidgets/QApplication>
#include <chrono>

#include "core/drawing_recorder.h"
#include "core/program_context.h"
#include "forms/picture_box.h"
#include "roadway/aashto/sight_triangle_window.h"
#include "roadway/aashto_va/alignment_window.h"
#include "roadway/rail_circuits/rail_circuit_window.h"
#include "roadway/school_bus/school_bus_window.h"
#include "roadway/work_zone/work_zone_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& SightTriangleCase() {
    static const KeystrokeCase c{OpenWindowOf<ast::frmAASHTO>(1100, 700),
                                 {{1, QStringLiteral("60")},
                                  {2, QStringLiteral("30")},
                                  {3, QStringLiteral(".7")},
                                  {4, QStringLiteral("5")},
                                  {5, QStringLiteral("2.5")},
                                  {7, QStringLiteral("10")},
                                  {8, QStringLiteral("15")}},
                                 6,
                                 QStringLiteral("65"),
                                 QStringLiteral("05")};
    return c;
}

const KeystrokeCase& AlignmentCase() {
    static const KeystrokeCase c{OpenWindowOf<ava::frmAASHTOva>(900, 600),
                                 {{1, QStringLiteral("2")}, {2, QStringLiteral("1")}},
                                 3,
                                 QStringLiteral("2"),
                                 QStringLiteral("32")};
    return c;
}

const KeystrokeCase& RailCircuitCase() {
    static const KeystrokeCase c{OpenWindowOf<erc::frmAASHTO3>(900, 600),
                                 {{2, QStringLiteral("20")}},
                                 1,
                                 QStringLiteral("10"),
                                 QStringLiteral("50")};
    return c;
}

const KeystrokeCase& SchoolBusCase() {
    static const KeystrokeCase c{OpenWindowOf<sbs::frmSchoolBus>(1100, 700),
                                 {{sbs::Speed, QStringLiteral("66")}},
                                 sbs::Grade,
                                 QStringLiteral(".05"),
                                 QStringLiteral("45")};
    return c;
}

const KeystrokeCase& WorkZoneCase() {
    static const KeystrokeCase c{OpenWindowOf<wkz::frmWorkZone>(1100, 700),
                                 {{wkz::Speed, QStringLiteral("45")}},
                                 wkz::OffsetWidth,
                                 QStringLiteral("12"),
                                 QStringLiteral("32"),
                                 [](Form& f) {
                                     auto& w = static_cast<wkz::frmWorkZone&>(f);
                                     w.Option1_Click(wkz::Figure6C2);
                                     w.Command_Click(4);
                                 }};
    return c;
}

void BM_SightTriangleKeystroke(benchmark::State& s) { RunKeystroke(s, SightTriangleCase(), Repaint::No); }
void BM_SightTriangleKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, SightTriangleCase(), Repaint::Yes); }
void BM_AlignmentKeystroke(benchmark::State& s) { RunKeystroke(s, AlignmentCase(), Repaint::No); }
void BM_AlignmentKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, AlignmentCase(), Repaint::Yes); }
void BM_RailCircuitKeystroke(benchmark::State& s) { RunKeystroke(s, RailCircuitCase(), Repaint::No); }
void BM_RailCircuitKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, RailCircuitCase(), Repaint::Yes); }

void BM_SchoolBusKeystroke(benchmark::State& s) { RunKeystroke(s, SchoolBusCase(), Repaint::No); }
void BM_SchoolBusKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, SchoolBusCase(), Repaint::Yes); }
void BM_WorkZoneKeystroke(benchmark::State& s) { RunKeystroke(s, WorkZoneCase(), Repaint::No); }
void BM_WorkZoneKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, WorkZoneCase(), Repaint::Yes); }

// Figure 6C-1 drawn on a recorder at the design size of its picture (16 ms at most).
void BM_WorkZoneFigure6C1(benchmark::State& state) {
    const ProgramContext& c = ctx();
    const wkz::FigureColours colours{c.QbColorTable, c.GraphPalette, 1};
    DrawingRecorder rec(11745, 6075);
    for (auto _ : state) {
        rec.Forget();
        wkz::DrawFigure(rec, wkz::Figure6C1, colours);
        benchmark::DoNotOptimize(rec.primitives().data());
    }
}

// One move of a dragged train: the pair follows the pointer, the verdict is decided and
// the whole circuit picture is drawn again and painted.
void BM_RailCircuitTrainDragStep(benchmark::State& state) {
    erc::frmAASHTO3 w;
    w.resize(900, 600);
    w.load();
    w.show();
    w.Command_Click(1);
    QApplication::processEvents();
    const double ux = w.Scene.unitX, uy = w.Scene.unitY;
    const double y = erc::TrainTop[1] * uy + 5;
    double x = erc::TrainStartLeft[1] * ux + 5;
    w.Picture1_MouseDown(1, x, y);
    if (w.DraggedTrain != 1) state.SkipWithError("the press did not pick up train 1");
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        x += (++step % 100 < 50 ? 3 : -3) * ux;  // back and forth over the circuits
        w.Picture1_MouseMove(1, x, y);
        w.Picture1->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    w.Picture1_MouseUp(1, x, y);
}

}  // namespace

BENCHMARK(BM_SightTriangleKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SightTriangleKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignmentKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignmentKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RailCircuitKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RailCircuitKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchoolBusKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchoolBusKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkZoneKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkZoneKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkZoneFigure6C1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RailCircuitTrainDragStep)->UseManualTime()->Unit(benchmark::kMillisecond);
