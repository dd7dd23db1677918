#pragma once
// The windows whose layout is known to go wrong today, one line per window, view,
// screen and kind of fault: the registered window's tag, the view as the layout walk
// names it (its layoutViews() name, after "larger font, " or "metric and rates, " for
// those walks; "typical case" for the window with its typical case typed in; "opening
// size", "ticking the options", "typing a case", "every input typed" and "results
// vanishing" for the walk that keeps the inputs in place), the screen's name and the kind of offence
// (test::OffenceKind). The layout walk fails on a fault not listed here and on a line whose window now passes on that
// screen, so the list only ever shrinks: whoever mends a layout deletes its line. The walk run with
// MOLVANE_LAYOUT_REPORT=1 prints every fault as such a line. A finding that is the
// window's design is no fault: it stands in intended_behaviour.h (walk "layout").

#include <vector>

namespace molvane::test {

struct KnownLayoutFault {
    const char* window;
    const char* view;
    const char* screen;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownLayoutFault> KnownLayoutFaults = {
};
// clang-format on

}  // namespace molvane::test
