// The impact view of the crush diagram, laid out and drawn on a recorder, as every
// redraw and slider move does: it has to fit in one frame (16.7 ms).
#include <benchmark/benchmark.h>

#include "core/drawing_recorder.h"
#include "core/program_context.h"
#include "momentum/crush/crush_diagram.h"

namespace {

// Lengths must agree: 76 ahead of the centre of gravity plus 104 behind it make the 180 of
// vehicleLength, and the front axle at 36 leaves a front overhang of 40.
molvane::crush::DiagramVehicle BenchVehicle(int surface, double pdof, double codY, double arm) {
    using namespace molvane;
    crush::DiagramVehicle v;
    CrushVehicleData& d = v.data;
    d.cgToFront = 76;
    d.vehicleLength = 180;
    d.cgToRear = 104;
    d.vehicleWidth = 70;
    d.weight = 3000;
    d.wheelbase = 104;
    d.cgToFrontAxle = 36;
    d.frontTrack = d.rearTrack = 60;
    d.tireRadiusFront = d.tireRadiusRear = 12;
    d.tireWidthFront = d.tireWidthRear = 8;
    d.stiffnessA = 300;
    d.stiffnessB = 60;
    d.surface = surface;
    d.sideSign = 1;
    d.pdof = pdof;
    d.damageWidth = 60;
    d.crush.zonesEnabled = true;
    // Crush points count from 1, as the loops and crushPointCount do. Depths cycle with i % 7:
    // point 1 gets 3, point 6 gets 8, point 7 drops back to 2.
    for (int i = 1; i <= 20; ++i) {
        d.crush.depths[size_t(i)] = 2 + (i % 7);
        d.crush.zoneValues[size_t(ZonePercentCell(i, 1))] = 30;
        d.crush.zoneValues[size_t(ZonePercentCell(i, 2))] = 30;
    }
    v.crushPointCount = 20;
    v.codX = 4;
    v.codY = codY;
    v.damageArea = 300;
    v.momentArm = arm;
    // The front-surface vehicle gets 40000 and the other one 30000, so the two peak forces differ.
    v.peakForce = surface == SurfaceFront ? 40000 : 30000;
    v.spinSign = 1;
    return v;
}

void BM_CrushImpactView(benchmark::State& state) {
    using namespace molvane;
    const ProgramContext& c = ctx();
    crush::DiagramInput in;
    in.scaleWidth = 1100 * TwipsPerPixel;
    in.scaleHeight = 560 * TwipsPerPixel;
    in.colours.standard = c.QbColorTable;
    in.colours.palette = GraphPaletteFor(false, c.QbColorTable);
    in.settings = Settings::imperialDefaults();
    in.degPerRad = c.DegPerRad;
    // Vehicles sit at indexes 1 and 2, not 0 and 1.
    in.vehicles[1] = BenchVehicle(SurfaceFront, 10, 34, 6);
    in.vehicles[2] = BenchVehicle(SurfaceRight, 80, 42, 12);
    // One memory serves both views and every timed pass, so it must outlive the loop; the view 3
    // layout stays outside the timing.
    crush::DiagramMemory memory;
    in.view = 3;
    crush::LayoutCrushDiagram(in, memory);  // the side-by-side view measures first
    in.view = 4;
    DrawingRecorder picture(in.scaleWidth, in.scaleHeight);
    for (auto _ : state) {
        // The recorder is reused, so it is cleared first to keep one pass's drawing from adding to
        // the next.
        picture.Forget();
        const crush::DiagramLayout l = crush::DrawCrushDiagram(in, memory, picture);
        benchmark::DoNotOptimize(l.strokes.data());
        benchmark::DoNotOptimize(picture.primitives().size());
    }
}
BENCHMARK(BM_CrushImpactView)->Unit(benchmark::kMillisecond);

}  // namespace
