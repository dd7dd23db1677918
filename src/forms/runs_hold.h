#pragma once
// While one stands, a window's long runs wait where they are: a solve in slices takes no
// further step and an animation draws no frame, its clock paused for as long. An Open or
// Save holds them while its chooser and what it says are up, so what a window shows, and
// what a Save writes, stays as it was when the command was clicked, and Esc in the
// chooser changes nothing. Holds nest; the runs go on once the last one ends.

namespace molvane {

class RunsHold {
public:
    RunsHold();
    ~RunsHold();
    RunsHold(const RunsHold&) = delete;
    RunsHold& operator=(const RunsHold&) = delete;
    static bool held() { return holds_ > 0; }
    // When the first of the holds standing began, and when the last one ended, on
    // HighResSeconds().
    static double heldSince() { return since_; }
    static double releasedAt() { return released_; }

private:
    static inline int holds_ = 0;
    static inline double since_ = 0, released_ = 0;
};

}  // namespace molvane
