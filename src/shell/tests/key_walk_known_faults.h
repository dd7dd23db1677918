#pragma once
// The windows whose key walk is known to go wrong today, one line per window and view:
// the registered window's tag, the view's name (as its layoutViews() names it) and
// what goes wrong. The key walk test fails on a fault not listed here and on a line
// whose window now walks right, so the list only ever shrinks: whoever mends a walk
// deletes its line. Behaviour by design that the walk would flag stands in
// intended_behaviour.h.
//
// The fault reads as the test says it: "Tab/Enter/Down from A to B, not C" is the first
// step that goes wrong (the keys named went from input A to B where C was due),
// followed by the inputs the walk lands on though they are hidden and those it never
// reaches; "the declared walk leaves out ..." names inputs on show that the window's
// own walk declaration (keyWalk) does not list. Inputs are Label indices. The test run
// with MOLVANE_KEY_WALK_REPORT=1 prints every fault as such a line.

#include <vector>

namespace molvane::test {

struct KnownKeyWalkFault {
    const char* window;
    const char* view;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownKeyWalkFault> KnownKeyWalkFaults = {
};
// clang-format on

// The windows whose key walk goes wrong only with the keys delivered through the
// platform (PlatformKeyWalkTest), one line per window, view and platform: "xcb" for a
// real X display under a window manager, "offscreen" for the platform CI runs on. The
// fault reads as above. A line is checked on its platform alone: there a listed view
// that walks right fails the walk, so the list only shrinks.
struct KnownPlatformKeyWalkFault {
    const char* window;
    const char* view;
    const char* platform;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownPlatformKeyWalkFault> KnownPlatformKeyWalkFaults = {
};
// clang-format on

}  // namespace molvane::test
