#pragma once
// Whether the windows compute as their inputs change and write their output files. A
// window that asks includes this header and calls computeFlags(), not the whole
// context.

namespace molvane {

struct ComputeFlags {
    bool ComputeReady = true;
    bool OutputFilesOn = true;
};

// Those of the program context installed now (a test's own while its
// ScopedProgramContext lives).
ComputeFlags& computeFlags();

}  // namespace molvane
