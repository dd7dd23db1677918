#pragma once
// The crossing profile of the vertical alignment window: the two rails, the track
// centre line, the level surface 2 ft beyond each rail, the approaches out to the
// 30-ft points with the +-3 in band there, the captions and the verdict. Laid out on
// an 11775 x 5355 design plane scaled to the picture; 1 in of elevation is 90 units.
// The right half is raised by the right rail change; an approach beyond the band is
// drawn in the alarm colour.

#include "core/graph_scheme.h"
#include "roadway/aashto_va/alignment_model.h"

namespace molvane::ava {

// Draws on `pic`, which the caller has cleared and put into the graphics scheme.
void DrawAlignmentProfile(Surface& pic, const AlignmentResult& r, const GraphColours& palette, int lineWidth);

}  // namespace molvane::ava
