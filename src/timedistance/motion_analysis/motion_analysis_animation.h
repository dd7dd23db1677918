#pragma once
// The animation picture of the motion analysis, drawn phase by phase on any Surface in
// panel units (a point (u, v) lies u x ScaleX twips from the left edge and v x ScaleY
// twips from the top): two plot panels meeting at the datum line, the distance,
// offset and height scales and bars, the vehicle at the start and end of each phase
// with a mark at its midpoint, and a legend of three views of the vehicle.
//
// The vehicle symbol (DRAW9) is a box seen under the chosen tilt with a marked front,
// arrowheads only, or, seen from above, the plan outline of a crush vehicle file.

#include <QtCore/QString>
#include <array>

#include "core/colour.h"
#include "core/graph_scheme.h"
#include "core/surface.h"
#include "timedistance/motion_analysis/motion_analysis_model.h"

namespace molvane::man {

// The choices of "Animation Options" as last accepted.
struct AnimationOptions {
    int DrawBodies = 1;             // 1 the box symbol, 0 arrowheads only
    bool ShowScaleVehicle = false;  // "Display Scale Vehicle:"
    bool ShowTrack = false;         // "Display Vehicle Track:"
    bool NoTilt = true;             // the accepted tilt is 0 or less
    QString TiltText;               // tilt of the view in degrees, 0..90 ("" counts 0)
    QString CrsVehicleFile;         // the crush vehicle file of the scale vehicle
};

// The extents the last data pass found, in feet.
struct MotionExtents {
    double MaxDistance = 0, MaxOffset = 0, MaxHeight = 0;
};

// The colours the picture is drawn in.
struct SceneColours {
    GraphColours palette{};
    Rgb lightRed{}, lightCyan{};
    static SceneColours From(const GraphColours& palette, const StandardColours& standard);
};

// What the picture keeps from step to step.
struct AnimationScene {
    int view = 1;  // 1: the picture beside the inputs; 2: the large picture
    double ScaleX = 0, ScaleY = 0;
    int ExtraPanelWidth = 0;
    double PlotScale = 0, OffsetPlotScale = 0;
    double DistanceTickStep = 1, OffsetTickStep = 1;
    double TiltCos = 1, TiltSin = 0;
    double VehicleScale = 0;  // 0 until the first vehicle is drawn
    double PreviousTrackAngle = 0;
    std::array<double, 8> TrackCorners{};  // x (twips) of four inner corners, then their y (panel units)
};

// One vehicle to draw.
struct VehicleMark {
    double ScreenX = 0, ScreenY = 0;  // centre, panel units
    double VehicleAngle = 0;          // degrees; the vehicle travels towards angle + 180
    Rgb ShapeColor{};
    bool PhaseVehicle = false;     // a phase's start or end position (keeps corners for the track)
    bool PhaseEndVehicle = false;  // the end position (joins the kept corners)
    bool MarkCentre = true;
    double VehicleScale = 1;  // size factor
};

// The restart of a run: scales for the picture's size and view, background, border
// and both panels.
void StartAnimationScene(Surface& picture, AnimationScene& scene, int view, const SceneColours& colours);

// The drawing of phase p after its forward step (`s` holds its CumulativeLinear,
// TrackAngle and running maxima): scales, the marks at phase 1, the start and end
// positions, the midpoint, the bars and the legend. Leaves PreviousTrackAngle alone
// (the caller keeps TrackAngle once the step's results are shown).
void DrawAnimationPhase(Surface& picture, AnimationScene& scene, const MotionCase& c, int p, const PassState& s,
                        const MotionExtents& extents, const AnimationOptions& options, const SceneColours& colours);

// One vehicle symbol at `mark` with the tilt `tiltText`.
void DRAW9(Surface& picture, AnimationScene& scene, const VehicleMark& mark, const AnimationOptions& options,
           const QString& tiltText, const SceneColours& colours);

// The size factor of a phase's vehicles: larger for fewer phases.
double PhaseVehicleScale(int phaseCount);

}  // namespace molvane::man
