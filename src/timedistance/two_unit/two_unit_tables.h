#pragma once
// The tables of the two-unit window as plain computations over a solved case:
//  - the time table: one row per time step;
//  - the distance tables: one row per distance step of one unit (the keyed unit),
//    whose time at that distance is the row's time;
//  - the closure table: the same rows with the separation of the units, their
//    closing speed and the angles of their triangle with the common point.
// Both units move by `UnitMotionAt` with the acceleration their solve used, ended or
// started together at time 0. Rows follow the shared iteration-table rule (the last
// row stands at the total), 15 a page; an Execute build also gives every row for the
// five output files ("TDMVO.out", "TDMV1C.csv", "TDMV1S.asc", "TDMV2C.csv",
// "TDMV2S.asc"). Nothing here changes the case.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/two_unit/two_unit_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdmv {

inline constexpr int TableColumnsSpeed = 3, TableColumnsXY = 4;

struct TableRequest {
    QString TableAxisLetter = TimeAxis();      // "T" or "D"
    int TimingMode = 1;                        // 1 ends together, 2 starts together, 0 none
    int TableColumnsMode = TableColumnsSpeed;  // 3 "Speed", 4 "X + Y Coordinates", 0 none
    bool ClosureMode = false;
    int DistanceTableUnit = 1;                    // keyed unit of a distance table: 2 when 2 or more
    double TableTotal = 0;                        // s, or ft for "D" (as typed or put in)
    double TableInterval = 0;                     // s, or ft for "D" (PanelValues)
    double ClosureAngle1 = 0, ClosureAngle2 = 0;  // degrees, internal convention
    Quantity angle1Typed, angle2Typed;            // the closure angles as typed (degrees)
    int TablePage = 0;                            // page to show, from 0
    bool allRows = false;                         // Execute: solve every row too (output files)
};

enum class TableOutcome {
    Built,
    InsufficientData,  // "Insufficient Variable Data": the input view returns
    NeedsDirections,   // "X + Y Coordinates" without both directions: the closure panel opens
};

// Column c (1..7) of the table; row 0 is its head, rows 1..15 the page's rows.
using TableColumn = std::array<QString, TableRowsPerPage + 1>;

struct TablePageView {
    TableOutcome outcome = TableOutcome::InsufficientData;
    double TableTotal = 0;           // the request's total, internal unit (0 when not finite)
    double ClosureAngleBetween = 0;  // degrees (closure table)
    int TablePage = 0;               // the page shown, kept within the table
    int TablePageCount = 1;
    int rowCount = 0;
    QString pageCaption;  // "Page  1 of  3"
    bool previousEnabled = false, nextEnabled = false;
    // The heads beside the table; the interval's caption and the keyed unit's head
    // are the table commands' and stay.
    QString unit1Head, unit2Head, intervalHead, angle1Head, angle2Head;
    std::array<TableColumn, 8> columns;  // index 1..7
    // Every row of the table, for the output files: filled for an Execute build of
    // the time table outside the closure table.
    std::optional<TableOutputFiles> outputFiles;
};

// BuildTables: one page of the table the request describes. `when` stamps the output
// files' title lines.
TablePageView BuildTables(const TwoUnitResult& r, const TableRequest& request, const Settings& s,
                          const QDateTime& when = QDateTime::currentDateTime());

// The output files' titles, names and heads ("TDMV": "TDMVO.out", "TDMV1C.csv", ...).
TableOutputSpec TwoUnitOutputSpec(const Settings& s);

}  // namespace molvane::tdmv
