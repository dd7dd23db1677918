#pragma once
// The views where a key typed into an input is known to leave it today, one line per
// window and view: the registered window's tag, the view's name (as its layoutViews()
// names it) and what goes wrong, as the edit-box test says it ("4 "30": key "1" moves
// the box to 1" is input 4, which held "30", and the key that sent the box to input 1).
// The test fails on a fault not listed here and on a line that no longer holds, so the
// list only shrinks. An input a window computes or clears from the one typed by its own
// rule is no fault: it stands in intended_behaviour.h (walk "edit box").

#include <array>

namespace molvane::test {

struct KnownEditBoxFault {
    const char* window;
    const char* view;
    const char* fault;
};

// No view is known to lose a key.
inline constexpr std::array<KnownEditBoxFault, 0> KnownEditBoxFaults{};

}  // namespace molvane::test
