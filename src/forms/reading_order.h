#pragma once
// The order the keys walk a window's inputs in when the window declares none: the
// order a user reads the screen in.
//
// Reading order is worked out from where the inputs and the panels (group boxes)
// holding them lie on the screen, panel by panel:
//   - Panels side by side are columns: every input of the left column (down its
//     panels) comes before the next column. A panel that spans the columns below or
//     above it is a band of its own, read before (or after) them.
//   - Inside one panel (or on the window outside any panel) the inputs are read the
//     same way, except that an input standing alone beside another (two inputs on one
//     row, "Width [ ]  Height [ ]") belongs to that row, read left to right: the inputs
//     of a panel split into columns only where each side holds a column of two or
//     more inputs (a table of two vehicles: down the first vehicle, then the second).
//   - Inputs on one row are read left to right; what cannot be told apart by place
//     (inputs not yet laid out) keeps its index order.

#include <vector>

namespace molvane {

class Form;

// `inputs` (indices of `form`'s Label array, each on show) in the order the keys walk
// them by default.
std::vector<int> InReadingOrder(const Form& form, std::vector<int> inputs);

}  // namespace molvane
