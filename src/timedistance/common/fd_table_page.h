#pragma once
// The uncertainty table of a one-event time-distance window: its tables layer builds
// the texts from case and result (fd_table_texts.h), the window shows them on its
// tables panel as one page.

#include "timedistance/common/fd_table_texts.h"

namespace molvane {

class TablePanel;

// Shows `t` on `P` as a single page, every cell as the table wrote it.
void ShowFdTablePage(TablePanel& P, const FdTableTexts& t);

}  // namespace molvane
