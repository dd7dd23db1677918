#pragma once
// The acceleration window's iteration tables and finite-difference table, on the
// shared engines: this file supplies the variables, the row solver, the columns and
// the grid layout; paging, AutoFill, output files and the uncertainty arithmetic
// come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/acceleration/acceleration_model.h"

namespace molvane::tda {

// Captions of the window's labels by index (inputs 1..8, percentages 9 and 10,
// cells 16..30); "" is an empty label.
using AccelerationCaptionArray = std::array<QString, tda::ValueCount>;

// The iteration columns TDD1..TDD9: value columns at 0, 2, 4, 6, 8.
inline constexpr int AccelerationTableColumns = 9;

struct AccelerationTableRequest {
    AccelerationValues values{};  // InputValues as the window's solver left them
    AccelerationCaptionArray captions;
    QString variable = QStringLiteral("F");  // "F", "D", "T", "S"
    int SolveFor = 1;
    int IterationColumn = 0;
    int page = 0;
    bool allRows = false;  // a first pass that writes the output files
};

struct AccelerationTable {
    IterationPage page;       // usable == false: "Insufficient Variable Data"
    QString variableHeading;  // TDD0(0)
    QStringList headings;     // TDD1(0)..TDD9(0)
};

AccelerationTable BuildAccelerationTable(const AccelerationTableRequest& q, const Settings& s);

// The three table output files of a time table's rows.
TableOutputFiles AccelerationOutputFiles(const IterationPage& page, const QDateTime& when, const Settings& s);

// ---- AutoFill --------------------------------------------------------------------

// The nominal of menu row r (1..5) in display units and internal units; both 0 when
// the row's input label is empty.
std::pair<double, double> AutoFillBase(int r, const AccelerationValues& v, const AccelerationCaptionArray& c,
                                       const Settings& s);

// ---- Finite differences ----------------------------------------------------------

// The grid one build leaves: TDD0(0..6) and TDD1..TDD9 rows 0..15.
struct AccelerationFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 16>, 10> cell{};  // cell[column 1..9][row 0..15]
    FdResult fd;
};

AccelerationFdGrid BuildAccelerationFdTable(const AccelerationValues& v, const AccelerationCaptionArray& c,
                                            int FdResultChoice, const Settings& s);

}  // namespace molvane::tda
