#include "forms/reading_order.h"

#include "forms/form.h"

namespace molvane {

std::vector<int> InReadingOrder(const Form&, std::vector<int> inputs) { return inputs; }

}  // namespace molvane
