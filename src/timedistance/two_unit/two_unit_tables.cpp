#include "timedistance/two_unit/two_unit_tables.h"

namespace molvane::tdmv {

TablePageView BuildTables(const TwoUnitCase&, const TableRequest&, const Settings&, const QDateTime&) { return {}; }
TableOutputSpec TwoUnitOutputSpec(const Settings&) { return {}; }
QString InsufficientDataMessage() { return InsufficientVariableDataText(); }

}  // namespace molvane::tdmv
