#pragma once
// What the energy calculators' file targets share: every field read is finite and
// never the blank marker, and a case written back reads back the same.

#include <array>
#include <initializer_list>

#include "core/case_file.h"
#include "core/quantity.h"
#include "fuzz_support.h"

namespace molvane::fuzz {

inline void RequireReadFields(std::initializer_list<const Quantity*> fields) {
    for (const Quantity* q : fields) {
        RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
}

// Writes `c` with `write`, reads it back with `read` into a fresh case and requires
// every field to agree.
template <class Case, class Write, class Read, class Fields>
void RequireRoundTrip(const Case& c, Write write, Read read, Fields fields) {
    CaseWriter w;
    write(w, c);
    CaseReader r(w.bytes());
    Case back{};
    read(r, back);
    const auto a = fields(c);
    const auto b = fields(back);
    for (std::size_t k = 0; k < a.size(); ++k)
        Require(SameToFifteenDigits(a[k]->optional(), b[k]->optional()), "a saved case reads back");
}

// The fields bound to inputs 1..N of a window's typed case, through the case's own
// InputOf.
template <int N, class Case>
std::array<const Quantity*, N> InputFields(const Case& c) {
    std::array<const Quantity*, N> out{};
    for (int i = 1; i <= N; ++i) out[std::size_t(i - 1)] = InputOf(c, i);
    return out;
}

inline void RequireFiniteResult(const Quantity& q, const char* what) {
    Require(q.blank() || std::isfinite(q.or0()), what);
}

}  // namespace molvane::fuzz
