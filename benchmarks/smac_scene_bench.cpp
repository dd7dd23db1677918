// The SMAC scene plan: one redraw with both vehicles at start and rest, the grid and
// the labels, on a 1920 x 1080 offscreen picture and rasterised as the frame that shows
// it (target: under 16 ms); and one step of a label drag, the label following the
// pointer (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include "core/program_context.h"
#include "forms/picture_box.h"
#include "smac/deck/deck_units.h"
#include "smac/scene/scene_plan.h"
#include "smac/window/smac_window.h"

using namespace molvane;

namespace {

// Both benchmarks below draw this one deck, so their figures describe the same scene. It starts
// from a new case and overwrites chosen card values by index.
smac::SmacCase BenchDeck() {
    smac::SmacCase c = smac::NewSmacCase();
    auto& d = c.DeckValues;
    d[smac::field::XCP10] = 20, d[smac::field::YCP10] = -10, d[smac::field::PSI10] = 30;
    d[smac::field::XCP20] = -15, d[smac::field::YCP20] = 25, d[smac::field::PSI20] = 120;
    d[smac::field::XREST1] = 60, d[smac::field::YREST1] = 40, d[smac::field::PSIREST1] = 75;
    d[smac::field::XREST2] = -50, d[smac::field::YREST2] = 80, d[smac::field::PSIREST2] = 200;
    d[smac::field::XBP1] = -30, d[smac::field::YBP1] = -30, d[smac::field::XBP2] = 30, d[smac::field::YBP2] = 30;
    d[21] = 40, d[22] = 5, d[27] = 30, d[28] = -5;  // U and V
    // The offset picks the vehicle: 0 writes the first vehicle's fields, 9 the same fields of the
    // second, so XF1 + 9 gets 90 as well.
    for (int v : {0, 9}) {
        d[std::size_t(smac::field::XF1 + v)] = 90, d[std::size_t(smac::field::XR1 + v)] = -100;
        d[std::size_t(smac::field::YS1 + v)] = 70, d[std::size_t(smac::field::TR1 + v)] = 60;
    }
    d[72] = 0.4;  // a second friction: the boundary is drawn
    smac::ChangeDeckUnits(c, smac::DeckUnitSystem::Default);
    return c;
}

void BM_SmacScenePlanRedraw(benchmark::State& state) {
    const ProgramContext& ctxt = ctx();
    // The plan input keeps a pointer to this deck, so the deck has to outlive it; static also
    // builds it once however often the library calls this function.
    static const smac::SmacCase deck = BenchDeck();
    PictureBox picture;
    picture.resize(1920, 1080);
    smac::ScenePlanInput in;
    in.deck = &deck;
    // The scale comes first because the positions are loaded with it.
    in.scale = smac::FitSceneScale(deck.DeckValues);
    in.positions = smac::LoadScenePositions(deck.DeckValues, in.scale);
    in.zoom = 1.5;
    // Half the picture's size in twips, so these figures must change together with the resize
    // above.
    in.centreH = 1920 * TwipsPerPixel / 2, in.centreV = 1080 * TwipsPerPixel / 2;
    in.standard = ctxt.QbColorTable;
    in.palette = GraphPaletteFor(true, ctxt.QbColorTable);
    int lines = 0;
    for (auto _ : state) {
        const smac::ScenePlanLayout l = smac::DrawScenePlan(picture, in);
        lines = l.gridLines;
        // Rendering inside the loop puts the rasterising into the measured time.
        benchmark::DoNotOptimize(picture.Render());
    }
    // A redraw without its grid would do less work and report too good a time, so the run is
    // failed instead.
    if (lines == 0) state.SkipWithError("no grid was drawn");
}

void BM_SmacSceneLabelDragStep(benchmark::State& state) {
    smac::frmSMAC w;
    w.resize(1300, 760);
    w.load();
    w.Case = BenchDeck();
    w.Command_Click(smac::cmd::Scene);
    // Read after the Scene command, since the label boxes belong to the plan it draws.
    const smac::SceneLabelBox box = w.Plan.labelBoxes[1];
    PictureBox* pic = w.Picture1;
    // The box corner goes from plan units to twips to pixels; 3 pixels further in, the press lands
    // inside the label.
    const QPointF grab(pic->TwipsX(box.left) / TwipsPerPixel + 3, pic->TwipsY(box.top) / TwipsPerPixel + 3);
    QMouseEvent press(QEvent::MouseButtonPress, grab, pic->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pic, &press);
    int step = 0;
    for (auto _ : state) {
        // Steps alternate between 4 pixels left and right of the grab point (-4, 4, -4), so each
        // event really moves the pointer, yet the label never drifts away over many iterations.
        const QPointF at = grab + QPointF(step++ % 2 ? 4 : -4, 0);
        // Qt reports a move with no causing button; the held left button appears only in the
        // button state.
        QMouseEvent move(QEvent::MouseMove, at, pic->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &move);
        benchmark::DoNotOptimize(pic->Render());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, grab, pic->mapToGlobal(grab), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(pic, &release);
    if (!w.State.SceneViewOn) state.SkipWithError("the scene is not shown");
}

}  // namespace

BENCHMARK(BM_SmacScenePlanRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmacSceneLabelDragStep)->Unit(benchmark::kMicrosecond);
