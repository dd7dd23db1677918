// The maximum off-tracking window: one keystroke, and one whole Graphics 1 run.
//  - Keystroke: a tractor with three trailers typed, then trailer 3's wheelbase edited
//    between 15 and 16: every keystroke solves the steer geometry and the formula and
//    writes the outputs and the three formula lines.
//  - Graphics 1 with three trailers on a recorder: the path stages, the scale fit, the
//    plan view and the marks (under 16 ms).
#include <benchmark/benchmark.h>

#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "trucks/off_tracking/mot_path.h"
#include "trucks/off_tracking/mot_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

// Built on the first call and then shared by both keystroke benchmarks, so they type the same rig
// and differ only in the repaint.
const KeystrokeCase& OffTrackingCase() {
    // The keys start with 6 because the field already ends in 5: "15" becomes "16", then "15"
    // again, so each key changes the value. The closing lambda may cast to frmMOT because the
    // opener here creates that type.
    static const KeystrokeCase c{OpenWindowOf<mot::frmMOT>(1300, 800),
                                 {{mot::TractorWheelbase, QStringLiteral("15")},
                                  {mot::SteerRadius, QStringLiteral("100")},
                                  {mot::VehicleTrack, QStringLiteral("8")},
                                  {mot::TrailerNumber, QStringLiteral("3")},
                                  {mot::Trailer1Wheelbase, QStringLiteral("30")},
                                  {mot::DistanceOne, QStringLiteral("2")},
                                  {mot::Dolly1Wheelbase, QStringLiteral("5")},
                                  {mot::Trailer2Wheelbase, QStringLiteral("20")},
                                  {mot::DistanceTwo, QStringLiteral("2")},
                                  {mot::Dolly2Wheelbase, QStringLiteral("5")},
                                  {mot::Trailer3Wheelbase, QStringLiteral("15")},
                                  {mot::DistanceZero, QStringLiteral("1")}},
                                 mot::Trailer3Wheelbase,
                                 QStringLiteral("15"),
                                 QStringLiteral("65"),
                                 {},
                                 false,
                                 [](Form& f) { return static_cast<mot::frmMOT&>(f).Result.solved(); }};
    return c;
}

void BM_OffTrackingKeystroke(benchmark::State& state) { RunKeystroke(state, OffTrackingCase(), Repaint::No); }
void BM_OffTrackingKeystrokeRepaint(benchmark::State& state) { RunKeystroke(state, OffTrackingCase(), Repaint::Yes); }

// The rig is solved once before the loop, so the timings cover only the path, scale and drawing
// work. It repeats the values typed in the keystroke case.
void BM_OffTrackingGraphicsRun(benchmark::State& state) {
    const ProgramContext& c = ctx();
    mot::MotCase mc;
    mc.tractorWheelbase = 15.0;
    mc.track = 8.0;
    mc.trailers = 3.0;
    mc.trailerWheelbase = {Quantity(30.0), Quantity(20.0), Quantity(15.0)};
    mc.distance0 = 1.0;
    mc.distance1 = 2.0;
    mc.dolly1Wheelbase = 5.0;
    mc.distance2 = 2.0;
    mc.dolly2Wheelbase = 5.0;
    mc.steerRadius = 100.0;
    mc.steerRadiusChoice = mot::Outer;
    const mot::MotResult r = mot::SolveMot(mc, c.settings);
    DrawingRecorder picture(640 * TwipsPerPixel, 480 * TwipsPerPixel);
    mot::PathPicture p;
    p.palette = GraphPaletteFor(false, c.QbColorTable);
    p.darkRed = c.QbColorTable[5];
    p.lightGreen = c.QbColorTable[11];
    // The height is the shorter side, so a unit is 480/482 of a pixel's twips, just under one
    // pixel.
    p.twipsPerUnit = std::min(picture.Width(), picture.Height()) / 482;
    for (auto _ : state) {
        // Clears the previous pass, so each run records into an empty picture instead of adding to
        // a growing one.
        picture.Forget();
        mot::PathCase pc = mot::PathCaseOf(mc, r);
        pc.construction = true;
        const auto g = mot::SolvePath(pc);
        if (!g) {
            // g must hold a path before it is dereferenced below. SkipWithError does not leave the
            // loop by itself, hence the break.
            state.SkipWithError("the combination has no path");
            break;
        }
        // The scale must be set before both draw calls, which read it through p; 7.5 stands in
        // when the fit returns no value.
        p.drawScale = mot::FitDrawScale(pc, p.twipsPerUnit, picture.Height(), 0.99).value_or(7.5);
        benchmark::DoNotOptimize(mot::DrawPath(picture, pc, *g, p));
        benchmark::DoNotOptimize(mot::DrawMarks(picture, pc, *g, true, r.MXOT, p));
    }
}

}  // namespace

BENCHMARK(BM_OffTrackingKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffTrackingKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
// No manual time here: the library's own clock covers the whole loop body, including the clearing
// and the path case setup.
BENCHMARK(BM_OffTrackingGraphicsRun)->Unit(benchmark::kMicrosecond);
