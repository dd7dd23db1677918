#pragma once
// What the digital momentum tests share (the test files are built as one unit).

#include "core/number_format.h"

namespace molvane::dlm::dlm_tests {

// The display precision the worked examples use.
inline const NumberFormat Four{4};

}  // namespace molvane::dlm::dlm_tests
