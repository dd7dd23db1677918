#pragma once
// The order the keys walk a window's inputs in when the window declares none.

#include <vector>

namespace molvane {

class Form;

// `inputs` (indices of `form`'s Label array, each on show) in the order the keys walk
// them by default.
std::vector<int> InReadingOrder(const Form& form, std::vector<int> inputs);

}  // namespace molvane
