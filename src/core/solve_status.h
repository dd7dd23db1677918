#pragma once
// What a solve says of its case, for a header that names it without the solvers'
// helpers (the window base, a result struct).

namespace molvane {

enum class SolveStatus {
    Solved,
    NotEnoughInputs,  // too few or too many given values, or given values that conflict
    NoSolution,       // the given values admit no solution
};

}  // namespace molvane
