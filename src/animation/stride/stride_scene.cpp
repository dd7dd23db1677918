#include "animation/stride/stride_scene.h"

#include <QtCore/QFileInfo>
#include <algorithm>
#include <cmath>

#include "animation/stride/stride_model.h"
#include "animation/stride/stride_panel.h"
#include "core/angles.h"
#include "core/colour.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/outline/outline.h"

namespace molvane::zs {
namespace {

// The scene takes the graphics scheme in force (blue or white): its ground, what is
// drawn on it, and the vehicles' colours, as the read-out panel heads each vehicle.
Rgb Background() { return graphicsPalette().GraphPalette[GraphBackground]; }
Rgb TextColour() { return graphicsPalette().GraphPalette[GraphForeground]; }
Rgb VehicleColour(int v) {
    const PanelColours c = DefaultPanelColours();
    return v == 1 ? c.column1 : v == 2 ? c.column2 : v == 3 ? c.vehicle3 : c.vehicle4;
}

// One vehicle at its grid place: its crush-file outline, or a generic shape.
void DrawFigure(Surface& surface, const StrideCase& c, const ViewGeometry& g, const SceneVehicles& vehicles, int v,
                const ScenePlace& p, bool damage) {
    const Rgb colour = VehicleColour(v);
    if (c.OutlineMode == 1 && vehicles[size_t(v)]) {
        OutlineArgs a = FigureOutline(g, *vehicles[size_t(v)], v, p, damage);
        a.colour = colour;
        DrawVehicleOutline(a, &surface);
    } else {
        DrawGenericFigure(surface, p, g.screenLength[v], g.screenHalfWidth[v], g.screenNoseDepth[v], colour);
    }
}

}  // namespace

OutlineArgs FigureOutline(const ViewGeometry& g, const VehicleGeometry& vehicle, int v, const ScenePlace& p,
                          bool damage) {
    OutlineArgs a;
    a.tag = QStringLiteral("ZSTRIDE");
    a.vehicle = vehicle;
    // The outline's 0 points the front up, clockwise; vehicle 2's outline is drawn
    // mirrored, which turns its front the other way round.
    a.heading = v == 2 ? 90 - p.heading : p.heading + 90;
    a.scale = g.viewScale;
    a.x = p.x + g.screenLength[v] / 2 * CosDeg(p.heading);
    a.y = p.y + g.screenLength[v] / 2 * SinDeg(p.heading);
    a.zoom = 1;
    a.drawDamage = damage;
    a.vehicleNumber = v <= 2 ? v : 1;
    return a;
}

void DrawGenericFigure(Surface& s, const ScenePlace& p, double length, double halfWidth, double noseDepth, Rgb colour) {
    const double c = CosDeg(p.heading), n = SinDeg(p.heading);
    const double fx = p.x + length / 2 * c, fy = p.y + length / 2 * n;  // front centre
    const double ux = -halfWidth * n, uy = halfWidth * c;               // half-width across
    // Body.
    const double bx = fx - length * c, by = fy - length * n;
    s.Line(fx + ux, fy + uy, fx - ux, fy - uy, colour);
    s.Line(fx - ux, fy - uy, bx - ux, by - uy, colour);
    s.Line(bx - ux, by - uy, bx + ux, by + uy, colour);
    s.Line(bx + ux, by + uy, fx + ux, fy + uy, colour);
    // Cross line two nose depths behind the front.
    const double kx = fx - 2 * noseDepth * c, ky = fy - 2 * noseDepth * n;
    s.Line(kx - ux, ky - uy, kx + ux, ky + uy, colour);
    // Arrow: its base one nose depth behind the front, its point at the front centre.
    const double ax = fx - noseDepth * c, ay = fy - noseDepth * n;
    s.Line(ax - ux, ay - uy, ax + ux, ay + uy, colour);
    s.Line(ax + ux, ay + uy, fx, fy, colour);
    s.Line(fx, fy, ax - ux, ay - uy, colour);
}

bool CrushFileMissing(const StrideCase& c) {
    const int count = std::min<int>(c.VehicleCount, MaxVehicles);
    for (int v = 1; v <= count; ++v) {
        const QString& name = c.CrushFile[size_t(v)];
        if (!name.isEmpty() && QFileInfo(name).size() <= 0) return true;
    }
    return false;
}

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
    p[1].x = std::floor(g.referenceX - (c.StartDistance[1].or0() - s.turn1.distance) * k);
    p[1].y = g.referenceY + s.turn1.shownLateral * k;
    p[1].heading = std::atan2(s.turn1.headingSin, s.turn1.headingCos) * DegPerRad();
    // Vehicles 2 to 4 from their approach directions; the lane offset moves each along
    // (sin, cos) of its direction, as the lane marks are drawn, so the figures sit on
    // their lanes. A swerving vehicle 2 keeps the offset of the lane it left, so its
    // swerve starts where its straight run ends; its figure points the way it moves,
    // along its approach and then along its heading vector.
    const double o2 = g.screenLaneOffset[2];
    p[2].x = g.referenceX - s.turn2.along * k + o2 * g.approachSin2;
    p[2].y = g.referenceY - s.turn2.cross * k + o2 * g.approachCos2;
    p[2].heading = s.turn2.started ? std::atan2(s.turn2.headingSin, s.turn2.headingCos) * DegPerRad()
                                   : c.ApproachDirection[2].or0();
    for (int v = 3; v <= 4; ++v) {
        const double back = (c.StartDistance[v].or0() - s.distance[v]) * k, o = g.screenLaneOffset[v];
        p[v].x = g.referenceX - back * g.dirCos[v] + o * g.dirSin[v];
        p[v].y = g.referenceY - back * g.dirSin[v] + o * g.dirCos[v];
        p[v].heading = c.ApproachDirection[v].or0();
    }
    return p;
}

void DrawReplayFigures(Surface& surface, const StrideCase& c, const ViewGeometry& view, const SceneVehicles& vehicles,
                       const std::array<ReplayFigure, 3>& figures) {
    surface.Scale(0, 0, 640, 480);
    for (int v = 1; v <= 2; ++v) {
        const ReplayFigure& f = figures[size_t(v)];
        // The scene's y runs down: a heading turned anticlockwise points up.
        if (f.placed) DrawFigure(surface, c, view, vehicles, v, ScenePlace{f.x, f.y, -f.heading}, true);
    }
}

MarkColours DefaultMarkColours() {
    return {graphicsPalette().GraphPalette[1], graphicsPalette().GraphPalette[9], graphicsPalette().GraphPalette[10]};
}

void DrawSceneMarks(Surface& surface, const StrideCase& c, const ViewGeometry& g, SceneMarks& marks,
                    const MarkColours& colours) {
    const double rx = g.referenceX, ry = g.referenceY;
    const double unit = std::abs(g.scaleBarUnits);
    const double axis = 640 * unit + marks.tickHalfLength + g.screenLaneOffset[2];
    surface.Line(rx - 5, ry - 5, rx + 5, ry + 5, colours.edge);
    surface.Line(rx - 5, ry + 5, rx + 5, ry - 5, colours.edge);

    const double c2 = g.approachCos2, s2 = g.approachSin2, o2 = g.screenLaneOffset[2];
    Rgb lineColour = colours.edge;
    const double step = 10 * unit;
    // A step that is not a positive finite number draws no ticks rather than looping.
    if (std::isfinite(step) && step > 0 && std::isfinite(axis) && axis >= 0) {
        // A tiny scale with a far lane would ask for billions of ticks, denser than the
        // pixels and a frame that never ends: at most MaxTicks positions are drawn
        // (a sound scene has a few dozen). The last position of the whole axis still
        // gives the colour and half-length that carry on, as if every one was drawn.
        constexpr int MaxTicks = 10000;
        const auto mark = [&](double tick) {
            const bool longTick = std::fmod(tick, 10) == 0;
            lineColour = longTick ? colours.longTick : colours.shortTick;
            marks.tickHalfLength = longTick ? 3 : 2;
        };
        int tick = 0;
        for (double d = 0; d <= axis && tick < MaxTicks; d = step * ++tick) {
            mark(tick);
            const double e = marks.tickHalfLength;
            surface.Line(rx - d, ry - e, rx - d, ry + e, lineColour);
            surface.Line(rx + d, ry - e, rx + d, ry + e, lineColour);
            for (double side : {-1.0, 1.0}) {
                const double px = rx + side * d * c2 + o2 * s2, py = ry + side * d * s2 + o2 * c2;
                surface.Line(px - e * s2, py + e * c2, px + e * s2, py - e * c2, lineColour);
            }
        }
        if (tick == MaxTicks && step * tick <= axis) {
            // The last position within the axis, as the steps d = step * tick reach it.
            double last = std::floor(axis / step);
            if (last < 0x1p52) {
                while (last > 0 && step * last > axis) --last;
                while (step * (last + 1) <= axis) ++last;
            }
            mark(last);
        }
    }

    // Vehicle 1's lane runs from the left edge on past the right edge of the scene,
    // however far the view is panned.
    constexpr double LaneEnd = 10000;
    surface.Line(0, ry - g.screenHalfLane[1], LaneEnd, ry - g.screenHalfLane[1], colours.edge);
    surface.Line(0, ry, LaneEnd, ry, lineColour);
    surface.Line(0, ry + g.screenHalfLane[1], LaneEnd, ry + g.screenHalfLane[1], colours.edge);

    auto lane = [&](double cs, double sn, double o, double w, Rgb centre) {
        const double l = axis;
        surface.Line(rx - l * cs + (o - w) * sn, ry - l * sn + (o + w) * cs, rx + l * cs + (o - w) * sn,
                     ry + l * sn + (o + w) * cs, colours.edge);
        surface.Line(rx - l * cs + o * sn, ry - l * sn + o * cs, rx + l * cs + o * sn, ry + l * sn + o * cs, centre);
        surface.Line(rx + l * cs + (o + w) * sn, ry + l * sn + (o - w) * cs, rx - l * cs + (o + w) * sn,
                     ry - l * sn + (o - w) * cs, colours.edge);
    };
    lane(c2, s2, o2, g.screenHalfLane[2], colours.shortTick);
    for (int v = 3; v <= 4 && v <= c.VehicleCount; ++v)
        lane(g.dirCos[size_t(v)], g.dirSin[size_t(v)], g.screenLaneOffset[size_t(v)], g.screenHalfLane[size_t(v)],
             lineColour);
}

void DrawStrideFrame(Surface& surface, const StrideCase& c, const RunState& s, const SceneVehicles& vehicles,
                     const ReadoutPanel& panel, SceneMarks& marks) {
    surface.Scale(0, 0, 640, 480);
    surface.SetBackColor(Background());
    surface.Cls();
    const ViewGeometry& g = s.view;

    DrawSceneMarks(surface, c, g, marks);

    const std::array<ScenePlace, 5> places = PlaceOnGrid(c, s);
    const int count = std::min<int>(c.VehicleCount, MaxVehicles);
    for (int v = 1; v <= count; ++v) {
        DrawFigure(surface, c, g, vehicles, v, places[size_t(v)], s.damageShown || c.DamageOn);
    }

    // Scale bar under the scene.
    const double barLength = g.scaleBarFeet * g.viewScale;
    if (std::isfinite(barLength) && barLength > 0 && barLength < 587) {
        surface.Line(10, 470, 10 + barLength, 470, TextColour());
        surface.Line(10, 466, 10, 474, TextColour());
        surface.Line(10 + barLength, 466, 10 + barLength, 474, TextColour());
    }

    // Read-out panel, on its own ground over whatever runs on under it.
    surface.Box(587, 0, 640, 480, Background(), true);
    surface.Line(587, 0, 587, 480, TextColour());
    DrawReadoutPanel(surface, panel, PanelLeft);
}

}  // namespace molvane::zs
