#pragma once
// What happens to an exception that reaches the edge of an event handler (a control's
// handler, a window's load or unload, a menu command, an animation frame). It must not
// reach the event loop, and it must not vanish either: the program tells the user
// through the prompter; a test run installs a hook that fails the running test.

#include <QtCore/QString>
#include <exception>
#include <functional>

namespace molvane {

// Receives the description of an exception stopped at a handler's edge. With a hook
// installed (tests), the hook alone is called; without one the user sees a message.
using HandlerFailureHook = std::function<void(const QString& description)>;
void SetHandlerFailureHook(HandlerFailureHook hook);

// The text of the exception `e` ("std::bad_alloc", the what() of a std::exception).
QString DescribeException(const std::exception_ptr& e);

// Reports the exception being handled (call it inside a catch block). Never throws.
void ReportHandlerFailure() noexcept;

// Runs `f`; an exception leaving it is reported and stops there. True when `f` ended
// normally.
template <class F>
bool RunReported(F&& f) noexcept {
    try {
        f();
        return true;
    } catch (...) {
        ReportHandlerFailure();
        return false;
    }
}

}  // namespace molvane
