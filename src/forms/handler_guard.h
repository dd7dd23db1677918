#pragma once
// Re-entrancy guard for control handlers.
//
// Setting a control in code runs its handler, exactly as a user's change would (an
// edit box's change handler on every text change, an option's click when it becomes
// selected). Handlers rely on this, and some legitimately re-enter themselves once
// (a change handler that empties its own box). A handler that keeps setting its own
// control, or two handlers that set each other's, would recurse without end: the
// guard counts the nesting of one handler and refuses to go deeper than a bound.

#include "core/handler_failure.h"

namespace molvane {

class HandlerGuard {
public:
    // Deep enough for every legitimate chain (a handler re-entering itself once or
    // twice through a neighbouring control), shallow enough to stop a loop at once.
    static constexpr int kMaxDepth = 8;

    explicit HandlerGuard(int& depth) : depth_(depth) { ++depth_; }
    ~HandlerGuard() { --depth_; }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

    // False when this entry went past the bound: the handler must return at once.
    bool allowed() const { return depth_ <= kMaxDepth; }

private:
    int& depth_;
};

// Runs `handler` under the guard of `depth`; does nothing past the bound. A handler
// that throws is stopped here, never in the event loop, and the failure is reported
// (core/handler_failure.h): the user is told, a test fails.
template <class F>
void RunGuarded(int& depth, F&& handler) {
    HandlerGuard guard(depth);
    if (!guard.allowed()) return;
    RunReported(handler);
}

}  // namespace molvane
