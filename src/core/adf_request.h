#pragma once
// The drag-factor request in progress: the asking window's input, whether a factor is
// ready and who asked (see core/handover.h for its protocol). A file that asks for a
// factor or hands one back includes this header and calls adfRequest().

#include <functional>

namespace molvane {

struct AdfRequest {
    int AdfTargetIndex = 0;
    bool AdfReady = false;
    bool AdfRequested = false;
    // The asking window's identity, so the factor reaches that window and no other.
    const void* AdfRequester = nullptr;
    // What the asking window does to take a factor handed back, called as the factor
    // window closes on its transfer: the factor and its results show at once, whichever
    // window is in front then.
    std::function<void()> AdfDeliver;
};

// That of the program context installed now (a test's own while its
// ScopedProgramContext lives).
AdfRequest& adfRequest();

}  // namespace molvane
