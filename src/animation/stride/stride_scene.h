#pragma once
// One frame of the animation drawn on a surface: the lanes through the centre
// reference point, the four vehicles where the run state puts them (outlines from
// their crush vehicle files, or generic shapes), the scale bar and the read-out panel.
// The scene is laid out on a 640 x 480 grid; the read-out panel takes the right-hand
// strip beyond x = 587.

#include "animation/stride/stride_replay.h"
#include "animation/stride/stride_run.h"
#include "core/surface.h"
#include "vehicles/outline/vehicle_geometry.h"

#include <array>
#include <optional>

namespace molvane::zs {

// Vehicles read from their crush files once per run (index 1..4; empty: generic shape).
using SceneVehicles = std::array<std::optional<VehicleGeometry>, 5>;

// Reads the crush files the case names; a missing or unreadable file leaves its
// vehicle generic.
SceneVehicles ReadSceneVehicles(const StrideCase& c);

// A vehicle's length and width (ft) from its crush file values (inches).
struct CrushSize {
    double length = 0, width = 0;
};
CrushSize CrushFileSize(const VehicleGeometry& v);

// Where each vehicle's centre and heading fall on the grid in this frame.
struct ScenePlace {
    double x = 0, y = 0;    // grid units
    double heading = 0;     // degrees, 0 = towards +x, clockwise with y down
};
std::array<ScenePlace, 5> PlaceOnGrid(const StrideCase& c, const RunState& s);

// Draws the frame. `page34` shows vehicles 3 and 4 in the read-out panel.
void DrawStrideFrame(Surface& surface, const StrideCase& c, const RunState& s, const SceneVehicles& vehicles,
                     bool page34 = false);

// The replay's figures of this step, drawn over what the scene holds (the figures of
// earlier points stay, so the track remains on the picture).
void DrawReplayFigures(Surface& surface, const StrideCase& c, const ViewGeometry& view,
                       const SceneVehicles& vehicles, const std::array<ReplayFigure, 3>& figures);

}  // namespace molvane::zs
