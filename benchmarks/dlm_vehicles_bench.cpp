// The vehicle stage of a digital momentum redraw with two crush-file vehicles: both
// vehicles with their crush and zone profiles, the moment-arm searches on the
// picture's pixels (one of them missing its line and drawing its vehicle again with
// wider force lines) and both CAD files written. Dragging a label redraws all of it,
// so it has to stay well inside a frame: the target is 50 ms.
#include <QtCore/QTemporaryDir>

#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_canvas.h"
#include "momentum/digital/vehicles/dlm_vehicle_drawing.h"

#include <benchmark/benchmark.h>

namespace {

molvane::dlm::DiagramVehicle BenchVehicle(int side, double pdof) {
    using namespace molvane;
    dlm::DiagramVehicle v;
    v.OverallWidth = 70;
    v.Wheelbase = 104;
    v.CgToFrontAxle = 36;
    v.FrontTrack = v.RearTrack = 60;
    v.TireRadiusFront = v.TireRadiusRear = 12;
    v.TireWidthFront = v.TireWidthRear = 8;
    v.DamageSide = side;
    v.Pdof = pdof;
    v.DamageWidth = 60;
    v.ZonesOn = true;
    for (int i = 1; i <= 20; ++i) {
        v.CrushDepths[size_t(i)] = 2 + (i % 7);
        v.ZoneDepths[size_t(i)] = 30;
        v.ZoneDepths[size_t(20 + i)] = 30;
    }
    v.CrushPointCount = 20;
    v.CodDepth = 4;
    v.CodLateral = 34;
    return v;
}

void BM_DlmVehicleStage(benchmark::State& state) {
    using namespace molvane;
    QTemporaryDir dir;
    const ProgramContext& c = ctx();
    PictureBox picture;
    picture.resize(1100, 700);
    dlm::DlmCanvas canvas(&picture);
    dlm::DigitalMomentumData d;
    d.view.OriginX = 8250;
    d.view.OriginY = 5250;
    d.FrontToCg = {0, 76, 90};
    d.CgToRear = {0, 104, 96};
    d.C1PointX = 100;
    d.C1PointY = -400;
    d.C2PointX = 200;
    d.C2PointY = 2500;
    d.AngleA1 = 0;
    d.AngleA2 = 90;
    const dlm::VehicleDrawStyle style =
        dlm::VehicleDrawStyleOf(c.settings, c.QbColorTable, GraphPaletteFor(false, c.QbColorTable));
    dlm::VelocityChanges change;
    change.MomentumChange1 = 30000;
    change.MomentumChange2 = 30000;
    const QString screen = dir.filePath(QStringLiteral("DLMs2CAD.asc"));
    const QString second = dir.filePath(QStringLiteral("DLMd2CAD.asc"));
    int restarts = 0;
    for (auto _ : state) {
        picture.Scale(0, picture.Height(), picture.Width(), 0);
        picture.Cls();
        canvas.BeginCad(QStringLiteral("bench.dlm"));
        // Vehicle 1's force line passes off its centre of gravity and is found;
        // vehicle 2's runs beyond the reach of its rays, so every search pass runs
        // to its end and the vehicle is drawn five times (the worst case).
        dlm::DiagramVehicle one = BenchVehicle(dlm::FrontDamage, 10);
        dlm::DiagramVehicle two = BenchVehicle(dlm::RightDamage, 80);
        two.CodLateral = 400;
        restarts = 0;
        for (int k = 1; k <= 2; ++k) {
            dlm::VehicleDrawRequest rq = dlm::VehicleRequestFor(d, k, change, {10, 20});
            restarts += dlm::DrawDiagramVehicles(canvas, d, k == 1 ? one : two, rq, style).restarts;
        }
        benchmark::DoNotOptimize(canvas.FinishCad(screen, second));
    }
    state.counters["restarts"] = restarts;
}
BENCHMARK(BM_DlmVehicleStage)->Unit(benchmark::kMillisecond);

}  // namespace
