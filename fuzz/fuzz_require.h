#pragma once
// The check that ends a fuzz run on a broken promise, so libFuzzer keeps the input that
// broke it. Plain C++, so the targets of the Qt-free collision engine can use it too.

#include <cstdio>
#include <cstdlib>

namespace molvane::fuzz {

inline void Require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace molvane::fuzz
