/*
 * Cuts a retrace at the last multiple of TraceBlock not above the record count: the part before
 * the cut is put back from the snapshot, or drawn and then kept, and the rest is traced over it.
 */
#include "smac/window/animation_retrace.h"

#include <algorithm>

namespace molvane::smac {

void RetraceAnimation(PictureBox& picture, PictureSnapshot& kept, AnimationPainter& painter, const AnimationRun& run,
                      std::size_t upTo, const FrameView& v, std::uint64_t sceneKey) {
    upTo = std::min(upTo, run.records());
    const std::size_t base = upTo / AnimationPainter::TraceBlock * AnimationPainter::TraceBlock;
    if (base == 0) {
        painter.traceRun(picture, run, upTo, v);
        return;
    }
    // The base enters the key, so a picture kept for another number of blocks isn't matched.
    const std::uint64_t key = TraceKey(run, v) ^ (sceneKey * 0x9E3779B97F4A7C15ULL) ^ (std::uint64_t(base) << 1);
    if (!kept.restore(picture, key)) {
        painter.traceRange(picture, run, 0, base, v);
        kept.take(picture, key);
    }
    painter.traceRange(picture, run, base, upTo, v);
}

}  // namespace molvane::smac
