#pragma once
// The acceleration window's iteration tables and finite-difference table, on the
// shared engines: this file supplies the variables, the row solver, the columns and
// the grid layout; paging, AutoFill, output files and the uncertainty arithmetic
// come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/acceleration/acceleration_model.h"
#include "timedistance/common/fd_table_texts.h"

namespace molvane::tda {

// The iteration columns TDD1..TDD9: value columns at 0, 2, 4, 6, 8.
inline constexpr int AccelerationTableColumns = 9;

struct AccelerationTableRequest {
    AccelerationCase typed;                  // the window's case: which inputs are given, the menu cells
    AccelerationResult solved;               // its last solve
    QString variable = QStringLiteral("F");  // "F", "D", "T", "S"
    int SolveFor = 1;
    int IterationColumn = 0;
    int page = 0;
    bool allRows = false;  // a first pass that writes the output files
};

struct AccelerationTable {
    IterationPage page;       // usable == false: "Insufficient Variable Data"
    QString variableHeading;  // the range column's heading
    QStringList headings;     // the grid's nine column headings
};

AccelerationTable BuildAccelerationTable(const AccelerationTableRequest& q, const Settings& s);

// The three table output files of a time table's rows.
TableOutputFiles AccelerationOutputFiles(const IterationPage& page, const QDateTime& when, const Settings& s);

// ---- AutoFill --------------------------------------------------------------------

// The nominal of menu row r (1..5) in display units and internal units; both 0 when
// the row's input is blank.
std::pair<double, double> AutoFillBase(int r, const AccelerationCase& c, const AccelerationResult& solved,
                                       const Settings& s);

// ---- Finite differences ----------------------------------------------------------

// The grid one build leaves: the summary and columns 1 to 9, rows 0 to 15.
struct AccelerationFdGrid : FdTableTexts {
    FdResult fd;
};

// `cellTexts` gives the shown text of menu cell n (the grid's Value column).
AccelerationFdGrid BuildAccelerationFdTable(const AccelerationCase& c, const AccelerationResult& solved,
                                            const std::function<QString(int cell)>& cellTexts, int FdResultChoice,
                                            const Settings& s);

}  // namespace molvane::tda
