#pragma once
// The drag-factor request in progress: the asking window's input, whether a factor is
// ready and who asked (see core/handover.h for its protocol). A file that asks for a
// factor or hands one back includes this header and calls adfRequest().

namespace molvane {

struct AdfRequest {
    int AdfTargetIndex = 0;
    bool AdfReady = false;
    bool AdfRequested = false;
    // The asking window's identity, so the factor reaches that window and no other.
    const void* AdfRequester = nullptr;
};

// That of the program context installed now (a test's own while its
// ScopedProgramContext lives).
AdfRequest& adfRequest();

}  // namespace molvane
