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

// Computing is off while a hold lives: the program fills labels itself (a case read,
// a unit switched, a record shown) and no input handler recomputes on the way. When
// the hold ends (end(), or leaving its scope on any path) computing is as it was when
// it began, so a hold inside another never turns computing on within the outer one.
class ComputeHold {
public:
    ComputeHold() : ComputeHold(computeFlags()) {}
    explicit ComputeHold(ComputeFlags& flags) : flags_(flags), was_(flags.ComputeReady) { flags_.ComputeReady = false; }
    ~ComputeHold() { end(); }
    ComputeHold(const ComputeHold&) = delete;
    ComputeHold& operator=(const ComputeHold&) = delete;
    // Computing as it was before the hold, from now on.
    void end() {
        if (ended_) return;
        ended_ = true;
        flags_.ComputeReady = was_;
    }

private:
    ComputeFlags& flags_;
    bool was_;
    bool ended_ = false;
};

}  // namespace molvane
