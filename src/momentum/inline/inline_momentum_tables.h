#pragma once
// The inline momentum window's iteration tables and finite-difference table on the
// shared engines: this file gives the variables (the five main inputs), the row
// solver, the columns and the grid; paging, AutoFill and the uncertainty arithmetic
// come from core. Every row and every variation solves a copy of the typed case, so a
// table never changes what the window shows or hands over.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>

#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::vim {

struct InlineCase;

// The iteration columns TDD1..TDD9: the varied value, then Delta V2, Impact V2 and
// the two post-impact speeds, each in the primary and the secondary speed unit.
inline constexpr int InlineTableColumns = 9;

struct InlineTable {
    IterationPage page;    // usable == false: "Insufficient Variable Data"
    QString heading;       // TDD0(0): the variable's table caption
    QStringList headings;  // TDD1(0)..TDD9(0)
};

// Page `page` (from 0) of the table of menu row `variable` (1..5; another value
// tabulates Delta V1) over the range in the case's cells.
InlineTable BuildInlineTable(const InlineCase& c, int variable, int page, const Settings& s);

// The nominal of menu row r (1..5) in display and internal units; both 0 when the
// row's input is blank.
std::pair<double, double> AutoFillBase(int r, const InlineCase& c, const Settings& s);

// The uncertainty grid: TDD0(0..6) and TDD1..TDD9 rows 0..15.
struct InlineFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 16>, 10> cell{};  // cell[column 1..9][row 0..15]
    FdResult fd;
};

// The uncertainty of Impact V2 over the High (Maximum) and Low (Minimum) cells of the
// five rows; `captionOf(n)` is the caption of Label(n) as it shows (inputs 2 to 5 for
// the Nominal column, cells for the Value column).
InlineFdGrid BuildInlineFdTable(const InlineCase& c, const std::function<QString(int index)>& captionOf,
                                const Settings& s);

}  // namespace molvane::vim
