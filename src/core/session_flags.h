#pragma once
// Whether a window's events and picture redraws are held while it fills its controls.
// A window that holds them includes this header and calls sessionFlags(), not the
// whole context.

namespace molvane {

struct SessionFlags {
    bool SuppressEvents = false;
    bool PictureRefreshHold = false;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
SessionFlags& sessionFlags();

}  // namespace molvane
