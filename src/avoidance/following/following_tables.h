#pragma once
// The time tables of the following manoeuvre: one row every interval from time 0 to
// the speed match (the last row at the event time exactly), 15 rows a page, with both
// speeds, the closure speed, the turn and lane-change distances at V1's current speed,
// the gap, the time left, two columns by mode (the deceleration needed and the
// contact speed, or V2's visual angle and its rate of change against the
// threshold), and each vehicle's distance still to go. The same rows form the
// listing "TDcaFO.out" and each vehicle's position files.
//
// The table is built whole from a copy of the solved case, so paging never solves
// again and the files hold exactly the rows the pages show.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <vector>

#include "avoidance/following/following_model.h"
#include "core/iteration_table.h"
#include "core/table_output.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::caf {

enum class TableMode { FClear, Visual };
enum class CellColour { Plain, DarkRed, Green };

inline constexpr int TableColumns = 12;
// 15 rows a page (TableRowsPerPage); a table longer than MaxTableRows rows is refused
// like a zero interval.

struct TimeTableRow {
    double t = 0;
    std::array<QString, TableColumns> cells;  // left to right, as on screen
    std::array<CellColour, TableColumns> colour{};
    QStringList listing;  // the "TDcaFO.out" items
    MotionRecord v1, v2;  // position records, display units
};

struct TimeTable {
    // False: the interval, cut to the shown decimals, is not above 0 (or gives more
    // than MaxTableRows rows); nothing is built and the caller beeps.
    bool usable = false;
    QString maximumText, intervalText;  // the range line ("2.5", ".5")
    std::array<QString, TableColumns> heads, tips;
    QStringList listingHeads;
    QString lengthLabel;  // "ft" or "m", for the position heads
    std::vector<TimeTableRow> rows;
    int pageCount() const { return int((rows.size() + TableRowsPerPage - 1) / TableRowsPerPage); }
};

// The table of the solved case at the case's interval.
TimeTable BuildTimeTable(const FollowingCase& c, const FollowingMotion& r, TableMode mode, const Settings& s);

// The five output files of a table: "TDcaFO.out" (every column) and for each vehicle
// its positions, "TDcaF1C.csv"/"TDcaF1S.asc" and "TDcaF2C.csv"/"TDcaF2S.asc".
TableOutputFiles FollowingOutputFiles(const TimeTable& table, const QDateTime& when, const Settings& s);
// Writes them into `folder` while `OutputFilesOn` is set; the names that failed, with
// the system's reasons, come back.
TableOutputResult WriteFollowingOutputFiles(const TimeTable& table, bool OutputFilesOn, const QString& folder);

// "Page  1 of  3".
QString TablePageCaption(int page, int pageCount);

// The visual angle of an object W wide at distance d, in radians; empty where it has
// no defined value (W of 0).
std::optional<double> VisualAngle(double d, double W);

}  // namespace molvane::caf
