#pragma once
// The weight-and-balance diagram: the tractor and the trailer apart in the upper row
// with the CGs of the load, the trailer, trailer plus load and the tractor; the
// coupled rig in the lower row with the CG of the whole rig. Drawn on a 640 x 480
// canvas fitted to the picture; only the markers follow the inputs.

#include "core/graph_scheme.h"
#include "trucks/weight_balance/wab_model.h"

namespace molvane {
class Surface;
}

namespace molvane::wab {

// Drawing units (canvas units) to twips for a picture of this size.
double DiagramScale(double widthTwips, double heightTwips);
void DrawWeightBalanceDiagram(Surface& p, const WabCase& c, const WabResult& r, const GraphColours& palette);

}  // namespace molvane::wab
