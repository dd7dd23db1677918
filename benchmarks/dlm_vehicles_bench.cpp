// The vehicle stage of a digital momentum redraw with two crush-file vehicles: both
// vehicles with their crush and zone profiles, the moment-arm searches on the
// picture's pixels (one of them missing its line and drawing its vehicle again with
// wider force lines) and both CAD files written. Dragging a label redraws all of it,
// so it has to stay well inside a frame: the target is 50 ms.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "dlm_bench_support.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_canvas.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/digital/dlm_window.h"
#include "momentum/digital/vehicles/dlm_vehicle_drawing.h"
#include "vehicles/outline/crush_vehicle_file.h"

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

// The whole redraw of the window with two crush-file vehicles (20 crush points and
// both zone profiles each) while the V3 label is dragged: grid, vectors, results,
// both vehicles with their moment-arm searches on the picture, both CAD files
// written, and the repaint. Target: under 50 ms.
void BM_DlmRedrawWithCrushVehicles(benchmark::State& state) {
    using namespace molvane;
    QTemporaryDir dir;
    ctx().settings = Settings::imperialDefaults();
    for (int k = 1; k <= 2; ++k) {
        CrushVehicleFile f;
        CrushVehicleData& v = f.vehicle;
        v.surface = k == 1 ? SurfaceFront : SurfaceRight;
        v.weight = 3000;
        v.pdof = k == 1 ? 10 : 80;
        v.wheelbase = 104;
        v.cgToFrontAxle = 36;
        v.cgToFront = 76;
        v.vehicleLength = 180;
        v.vehicleWidth = 70;
        v.damageWidth = 60;
        v.frontTrack = v.rearTrack = 60;
        v.tireRadiusFront = v.tireRadiusRear = 12;
        v.tireWidthFront = v.tireWidthRear = 8;
        v.crush.zonesEnabled = true;
        for (int i = 1; i <= 20; ++i) {
            v.crush.depths[size_t(i)] = 2 + (i % 7);
            v.crush.zoneValues[size_t(ZonePercentCell(i, 1))] = 30;
            v.crush.zoneValues[size_t(ZonePercentCell(i, 2))] = 30;
        }
        SaveCrushVehicleFile(dir.filePath(QStringLiteral("car%1.crs").arg(k)), f);
    }
    dlm::DlmFile f;
    f.boxes = dlm::DefaultBoxTexts();
    f.files = {QString(), QStringLiteral("None"), QStringLiteral("None"), QStringLiteral("car1.crs"),
               QStringLiteral("car2.crs")};
    dlm::SaveDlmFile(dir.filePath(QStringLiteral("cars.dlm")), f);
    auto w = dlm::bench::OpenWindow();
    w->OpenDlmFile(dir.filePath(QStringLiteral("cars.dlm")));
    QApplication::processEvents();
    dlm::bench::TimeLabelDrags(state, *w);
    state.counters["vehicles"] = double(!w->D.CrsFile[1].isEmpty()) + double(!w->D.CrsFile[2].isEmpty());
    w->close();
}
BENCHMARK(BM_DlmRedrawWithCrushVehicles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
