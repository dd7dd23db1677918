#pragma once
// The two drawings of the night-time sight line: the X,Y display (a plan view, the
// forward distance X up the picture, the lateral offset Y across it) and the X,Z
// display (a side view, X across, the height change Z up). Each shows a grid every
// 50 ft forward and 5 ft across, the headlamp as " 0,0", every lamp row as a small
// circle labelled with its table texts, the extreme rows in colour and the level-surface
// sight line dashed with its value; the plan view also outlines the lit area. Drawn on
// any Surface in twips, so the recorder tests it without a window.

#include "core/graph_scheme.h"
#include "driver_response/common/sight_line.h"

namespace molvane::duver3 {

// The scale of a display: the bounds (whole feet) and twips per foot.
struct SightLineScale {
    int low = 0, high = 0;         // YL, YH (plan) or ZL, ZH (side): multiples of 5
    int reach = 50;                // XR: the next multiple of 50 above the sight line, plus 50
    double along = 0, across = 0;  // twips per foot forward and across
};
SightLineScale PlanScale(const SightLine& l, double width, double height);
SightLineScale SideScale(const SightLine& l, double width, double height);

// Both draw on a cleared picture in the graphics scheme.
void DrawSightLinePlan(Surface& pic, const SightLine& l, const SightLineTexts& t, const StandardColours& qb,
                       const GraphColours& palette);
void DrawSightLineSide(Surface& pic, const SightLine& l, const SightLineTexts& t, const StandardColours& qb,
                       const GraphColours& palette);

}  // namespace molvane::duver3
