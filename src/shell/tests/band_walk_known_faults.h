#pragma once
// The views of the band walk (band_walk_test.cpp) known to go wrong today, one line per
// window, view and kind of fault: the registered window's tag, the view's name (as its
// layoutViews() names it) and the kind:
// - "kept room band": a frame ends in the blank band a hidden control's kept room
//   leaves at its foot (test::KeptRoomBands), in the view as it stands or with the
//   number pad shown or shown and hidden again;
// - "rows spread": a table page's rows take more room than their lines, far above its
//   page bar;
// - "moved by the number pad": the number pad shown moves an input on show;
// - "size kept": the number pad shown and hidden again leaves the window at another
//   size than it had.
// A fault holds on every screen the walk uses. The walk fails on a fault not listed
// here and on a listed one that is gone, so the list only ever shrinks: whoever mends a
// window deletes its line. The walk run with MOLVANE_BAND_WALK_REPORT=1 prints every
// fault as such a line.

#include <vector>

namespace molvane::test {

namespace fault {
inline constexpr char KeptRoomBand[] = "kept room band";
inline constexpr char SpreadRows[] = "rows spread";
inline constexpr char MovedByPad[] = "moved by the number pad";
inline constexpr char SizeKept[] = "size kept";
}  // namespace fault

struct KnownBandFault {
    const char* window;
    const char* view;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownBandFault> KnownBandFaults = {
};
// clang-format on

}  // namespace molvane::test
