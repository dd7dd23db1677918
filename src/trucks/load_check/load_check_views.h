#pragma once
// The two views of a load check window on one picture: the overhead view of the
// trailer or cargo box and the side view of the whole vehicle, the load boxes over
// them and the CG markers of the results. Pure drawing on a Surface from the case,
// the geometry and the results.

#include <QtCore/QString>
#include <functional>
#include <optional>

#include "core/graph_scheme.h"
#include "trucks/load_check/load_check_model.h"

namespace molvane {
class Surface;
}

namespace molvane::lck {

// The vehicle and its bodies, without loads or result markers.
void DrawVehicleViews(Surface& p, const LoadCheckCase& c, Vehicle v, const ViewGeometry& g,
                      const GraphColours& palette);

// The colour of load n's boxes, by n mod 10.
Rgb LoadBoxColour(int n);
// "L" + number + "/" + the whole weight in the unit on show: "L3/12000".
QString LoadBoxCaption(int n, double weightShown);

// A box being dragged: which load (1-based), which view, and where it stands now.
struct DraggedBox {
    int load = 0;
    bool topView = false;
    BoxRect at;
};
// The boxes of every load, in load order (a later load lies over an earlier one); a
// dragged box is drawn where the mouse holds it. `weightShown` gives a load's weight
// in the unit on show.
void DrawLoadBoxes(Surface& p, const LoadCheckCase& c, const ViewGeometry& g,
                   const std::function<double(double pounds)>& weightShown, const std::optional<DraggedBox>& dragged);

// The CG markers of the loads, of the loaded trailer or truck and (A) of the unit.
void DrawResultMarkers(Surface& p, Vehicle v, const ViewGeometry& g, const LoadCheckResult& r,
                       const GraphColours& palette);

}  // namespace molvane::lck
