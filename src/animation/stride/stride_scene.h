#pragma once
// One frame of the animation drawn on a surface: the lanes through the centre
// reference point, the four vehicles where the run state puts them (outlines from
// their crush vehicle files, or generic shapes), the scale bar and the read-out panel.
// The scene is laid out on a 640 x 480 grid; the read-out panel takes the right-hand
// strip beyond x = 587.

#include <array>
#include <optional>

#include "animation/stride/stride_replay.h"
#include "animation/stride/stride_run.h"
#include "vehicles/outline/outline.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::zs {

struct ReadoutPanel;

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
    double x = 0, y = 0;  // grid units
    double heading = 0;   // degrees, 0 = towards +x, clockwise with y down
};
std::array<ScenePlace, 5> PlaceOnGrid(const StrideCase& c, const RunState& s);

// The scene marks' state carried from one frame to the next within a run: the
// half-length of the last tick drawn lengthens the next pass's lane lines.
struct SceneMarks {
    double tickHalfLength = 0;
};

// Colours of the scene marks: lane edges, short ticks and lane centres, long ticks.
struct MarkColours {
    Rgb edge, shortTick, longTick;
};
MarkColours DefaultMarkColours();

// The reference cross, the distance ticks along the paths of vehicles 1 and 2 every
// ten scale-bar units (every tenth one longer) and the lanes of the vehicles present.
// Draws over what the surface holds.
void DrawSceneMarks(Surface& surface, const StrideCase& c, const ViewGeometry& g, SceneMarks& marks,
                    const MarkColours& colours = DefaultMarkColours());

// A vehicle without its outline: the body of its length and width, a cross line two
// nose depths behind the front and an arrow from one nose depth behind to the front
// centre. `place` is the body's centre.
void DrawGenericFigure(Surface& surface, const ScenePlace& place, double length, double halfWidth, double noseDepth,
                       Rgb colour);

// The outline drawing of vehicle v at its grid place: its front end at the front
// of the place, its nose along the place's heading (no colour set).
OutlineArgs FigureOutline(const ViewGeometry& g, const VehicleGeometry& vehicle, int v, const ScenePlace& p,
                          bool damage);

// True when a vehicle of the case names a crush file that is missing or empty now:
// the run then draws generic figures from that frame on.
bool CrushFileMissing(const StrideCase& c);

// Draws the frame with the read-out panel as the run last wrote it.
void DrawStrideFrame(Surface& surface, const StrideCase& c, const RunState& s, const SceneVehicles& vehicles,
                     const ReadoutPanel& panel, SceneMarks& marks);

// The replay's figures of this step, drawn over what the scene holds (the figures of
// earlier points stay, so the track remains on the picture).
void DrawReplayFigures(Surface& surface, const StrideCase& c, const ViewGeometry& view, const SceneVehicles& vehicles,
                       const std::array<ReplayFigure, 3>& figures);

}  // namespace molvane::zs
