// A model as it should be: the core and Qt Core compile behind the guard.
#include <QtCore/QString>

#include "core/quantity.h"

namespace molvane::layer_fixture {
double Twice(const Quantity& q) { return 2 * q.or0(); }
}  // namespace molvane::layer_fixture
