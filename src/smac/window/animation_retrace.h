#pragma once
// A backward step's retrace on the animation picture. Stepping back redraws the
// picture up to the record before the one shown; the picture after the whole blocks of
// traces is kept, so the steps back that follow put it back and draw only the traces
// of the last few records (the same pixels as drawing them all again).

#include <cstddef>
#include <cstdint>

#include "forms/picture_snapshot.h"
#include "smac/results/animation_frame.h"

namespace molvane::smac {

// The traces of records 0 to upTo - 1 on `picture`, which the caller has just cleared
// and drawn its scene on; `sceneKey` names that drawing (a different one keeps nothing).
void RetraceAnimation(PictureBox& picture, PictureSnapshot& kept, AnimationPainter& painter, const AnimationRun& run,
                      std::size_t upTo, const FrameView& v, std::uint64_t sceneKey);

}  // namespace molvane::smac
