#pragma once
// The windows of the window-size walk (window_size_walk_test.cpp) known to go wrong
// today, one line per window, document area and kind of fault: the registered window's
// tag, the area ("laptop": 1229x520, "desktop": 1728x762) and the kind:
// - "first results": the typical case typed, the window stands at another size or place
//   than it opened at;
// - "long text moves an input": a long text typed into an input moves or resizes an
//   input on show;
// - "long text resizes the window": a long text typed into an input grows or moves the
//   window.
// The walk fails on a fault not listed here and on a listed one that is gone, so the
// list only ever shrinks: whoever mends a window deletes its line.

#include <vector>

namespace molvane::test {

namespace size_fault {
inline constexpr char FirstResults[] = "first results";
inline constexpr char LongTextMoves[] = "long text moves an input";
inline constexpr char LongTextResizes[] = "long text resizes the window";
}  // namespace size_fault

struct KnownWindowSizeFault {
    const char* window;
    const char* area;
    const char* fault;
};

// clang-format off
inline const std::vector<KnownWindowSizeFault> KnownWindowSizeFaults = {
};
// clang-format on

}  // namespace molvane::test
