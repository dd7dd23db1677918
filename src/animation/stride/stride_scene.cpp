#include "animation/stride/stride_scene.h"

#include "core/angles.h"
#include "core/number_text.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/outline/outline.h"

#include <cmath>

namespace molvane::zs {
namespace {

constexpr Rgb Background{0, 0, 0};
constexpr Rgb LaneColour{90, 90, 90};
constexpr Rgb TextColour{255, 255, 255};
constexpr std::array<Rgb, 5> VehicleColours{Rgb{255, 255, 255}, Rgb{255, 255, 0}, Rgb{0, 255, 255},
                                            Rgb{255, 128, 0}, Rgb{0, 255, 0}};

void GenericShape(Surface& s, const ScenePlace& p, double length, double width, Rgb colour) {
    const double c = CosDeg(p.heading), n = SinDeg(p.heading);
    const double hl = length / 2, hw = width / 2;
    const double xs[4] = {hl, hl, -hl, -hl}, ys[4] = {-hw, hw, hw, -hw};
    double px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        px[i] = p.x + xs[i] * c - ys[i] * n;
        py[i] = p.y + xs[i] * n + ys[i] * c;
    }
    for (int i = 0; i < 4; ++i) s.Line(px[i], py[i], px[(i + 1) % 4], py[(i + 1) % 4], colour);
    // The nose mark: a line across the front third.
    const double nx = p.x + (hl - length / 3) * c, ny = p.y + (hl - length / 3) * n;
    s.Line(nx + hw * n, ny - hw * c, nx - hw * n, ny + hw * c, colour);
}

// One vehicle at its grid place: its crush-file outline, or a generic shape.
void DrawFigure(Surface& surface, const StrideCase& c, const ViewGeometry& g, const SceneVehicles& vehicles, int v,
                const ScenePlace& p, bool damage) {
    const Rgb colour = VehicleColours[size_t(v)];
    if (c.OutlineMode == 1 && vehicles[size_t(v)]) {
        OutlineArgs a;
        a.tag = QStringLiteral("ZSTRIDE");
        a.vehicle = vehicles[size_t(v)];
        a.heading = p.heading + 90;  // the outline's 0 points the front up
        a.scale = g.viewScale;
        a.x = p.x + g.screenLength[v] / 2 * CosDeg(p.heading);
        a.y = p.y + g.screenLength[v] / 2 * SinDeg(p.heading);
        a.zoom = 1;
        a.colour = colour;
        a.drawDamage = damage;
        a.vehicleNumber = v <= 2 ? v : 1;
        DrawVehicleOutline(a, &surface);
    } else {
        GenericShape(surface, p, g.screenLength[v], 2 * g.screenHalfWidth[v], colour);
    }
}

QString Fixed(double v, int places = 2) { return QString::number(v, 'f', places); }

}  // namespace

SceneVehicles ReadSceneVehicles(const StrideCase& c) {
    SceneVehicles v;
    for (int i = 1; i <= MaxVehicles; ++i) {
        if (c.CrushFile[size_t(i)].isEmpty()) continue;
        const CrushVehicleRead r = ReadCrushVehicleFile(c.CrushFile[size_t(i)]);
        if (r.opened) v[size_t(i)] = r.vehicle;
    }
    return v;
}

CrushSize CrushFileSize(const VehicleGeometry& v) { return {v.dims.length / 12, v.dims.width / 12}; }

std::array<ScenePlace, 5> PlaceOnGrid(const StrideCase& c, const RunState& s) {
    std::array<ScenePlace, 5> p{};
    const ViewGeometry& g = s.view;
    const double k = g.viewScale;
    // Vehicle 1 comes from the left along its lane.
    p[1].x = std::floor(g.referenceX - (c.StartDistance[1] - s.turn1.distance) * k);
    p[1].y = g.referenceY + s.turn1.shownLateral * k;
    p[1].heading = std::atan2(s.turn1.headingSin, s.turn1.headingCos) * DegPerRad();
    // Vehicle 2 from its approach direction, offset from vehicle 1's lane.
    p[2].x = g.referenceX - s.turn2.along * k;
    p[2].y = g.referenceY - s.turn2.cross * k - g.screenLaneOffset[2];
    p[2].heading = s.turn2.started ? s.turn2.heading : c.ApproachDirection[2] + 180;
    for (int v = 3; v <= 4; ++v) {
        const double back = (c.StartDistance[v] - s.distance[v]) * k;
        p[v].x = g.referenceX - back * g.dirCos[v];
        p[v].y = g.referenceY - back * g.dirSin[v] - g.screenLaneOffset[v];
        p[v].heading = c.ApproachDirection[v] + 180;
    }
    return p;
}

void DrawReplayFigures(Surface& surface, const StrideCase& c, const ViewGeometry& view,
                       const SceneVehicles& vehicles, const std::array<ReplayFigure, 3>& figures) {
    surface.Scale(0, 0, 640, 480);
    for (int v = 1; v <= 2; ++v) {
        const ReplayFigure& f = figures[size_t(v)];
        // The scene's y runs down: a heading turned anticlockwise points up.
        if (f.placed) DrawFigure(surface, c, view, vehicles, v, ScenePlace{f.x, f.y, -f.heading}, true);
    }
}

void DrawStrideFrame(Surface& surface, const StrideCase& c, const RunState& s, const SceneVehicles& vehicles,
                     bool page34) {
    surface.Scale(0, 0, 640, 480);
    surface.SetBackColor(Background);
    surface.Cls();
    const ViewGeometry& g = s.view;

    // Lanes of vehicles 1 and 2 through the reference point.
    surface.Line(0, g.referenceY - g.screenHalfLane[1], 587, g.referenceY - g.screenHalfLane[1], LaneColour);
    surface.Line(0, g.referenceY + g.screenHalfLane[1], 587, g.referenceY + g.screenHalfLane[1], LaneColour);
    const double c2 = g.approachCos2, s2 = g.approachSin2;
    for (double side : {-1.0, 1.0}) {
        const double ox = -s2 * g.screenHalfLane[2] * side, oy = c2 * g.screenHalfLane[2] * side;
        surface.Line(g.referenceX + ox - 600 * c2, g.referenceY + oy - 600 * s2, g.referenceX + ox + 600 * c2,
                     g.referenceY + oy + 600 * s2, LaneColour);
    }

    const std::array<ScenePlace, 5> places = PlaceOnGrid(c, s);
    const int count = std::min<int>(c.VehicleCount, MaxVehicles);
    for (int v = 1; v <= count; ++v) {
        DrawFigure(surface, c, g, vehicles, v, places[size_t(v)], s.damageShown || c.DamageOn);
    }

    // Scale bar under the scene.
    const double barLength = g.scaleBarFeet * g.viewScale;
    if (std::isfinite(barLength) && barLength > 0 && barLength < 587) {
        surface.Line(10, 470, 10 + barLength, 470, TextColour);
        surface.Line(10, 466, 10, 474, TextColour);
        surface.Line(10 + barLength, 466, 10 + barLength, 474, TextColour);
    }

    // Read-out panel.
    surface.Line(587, 0, 587, 480, TextColour);
    surface.SetForeColor(TextColour);
    auto line = [&surface](double y, const QString& text) {
        surface.SetCurrentX(590);
        surface.SetCurrentY(y);
        surface.Print(text, false);
    };
    line(5, QStringLiteral("t ") + Fixed(s.clock.elapsed, 4));
    line(20, QStringLiteral("|<->| ") + QString::number(g.scaleBarFeet));
    const int first = page34 ? 3 : 1;
    for (int v = first; v <= first + 1 && v <= count; ++v) {
        const double y = 45 + (v - first) * 60;
        line(y, QStringLiteral("V%1").arg(v));
        const double speed = v <= 2 ? s.units[size_t(v)].speed : c.VehicleSpeed[size_t(v)];
        line(y + 15, QStringLiteral("S ") + Fixed(speed));
        line(y + 30, QStringLiteral("D ") + Fixed(s.distance[size_t(v)]));
    }
}

}  // namespace molvane::zs
