/*
 * Turns a solved two-unit case into table text: one page of cells for the window and, when every
 * row of a time table is asked for, the content of the output files. BuildTables gathers the
 * request into a RowContext, ComputeRow gives the numbers for one time or one distance, and
 * RowCells or AddFileRow turns them into text. Rows stay in seconds, feet and feet per second
 * until that last step, where lengths and speeds are converted for display. Nothing is kept
 * between calls.
 */
#include "timedistance/two_unit/two_unit_tables.h"

#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/units.h"

namespace molvane::tdmv {

TableOutputSpec TwoUnitOutputSpec(const Settings& s) {
    const QString title = QStringLiteral("Molvane Time-Distance Multiple Vehicle");
    // Spaces are taken out so that the unit sits tight against the head: a label "ft " gives
    // "XPos1(ft)".
    const QString U = QLatin1Char('(') + LblLengthFt(s).remove(QLatin1Char(' ')) + QLatin1Char(')');
    TableOutputSpec spec;
    spec.outputName = QStringLiteral("TDMV");
    spec.title = title;
    // The nine heads follow the order in which AddFileRow appends its items: the time, then
    // distance, X, Y and angle of unit 1, then the same four of unit 2. Change both together, or
    // values land under the wrong head.
    spec.tableHeads = {QStringLiteral("Time"),      QStringLiteral("V1-Dist") + U, QStringLiteral("XPos1") + U,
                       QStringLiteral("YPos1") + U, QStringLiteral("Angle1"),      QStringLiteral("V2-Dist") + U,
                       QStringLiteral("XPos2") + U, QStringLiteral("YPos2") + U,   QStringLiteral("Angle2")};
    spec.tableFile = true;
    spec.motionHistory = true;
    spec.lengthUnit = LblLengthFt(s).remove(QLatin1Char(' '));
    spec.unitTitles = {title + QStringLiteral(" (V1)"), title + QStringLiteral(" (V2)")};
    return spec;
}

namespace {

// What one row holds, before any text is formed.
struct TwoUnitRow {
    bool timed = false;                                 // the row's time could be formed
    double time = 0;                                    // s
    // Index 0 is unit 1 and index 1 is unit 2. While timed is false these zeros are only fillers,
    // so timed has to be read first.
    std::array<double, UnitCount> distance{}, speed{};  // ft, ft/s
};

struct RowContext {
    // Held by reference, so a context must not outlive its request; BuildTables uses it only
    // within its own call.
    const TableRequest& request;
    std::array<UnitMotionProfile, UnitCount> profiles;
    RowTiming timing;
    bool distanceTable;
    // Must be 1 or 2, as it is used minus one as an array index; read only for a distance table.
    int keyedUnit;
};

TwoUnitRow ComputeRow(const RowContext& k, double key) {
    TwoUnitRow row;
    if (k.distanceTable) {
        const std::optional<double> t = TimeAtDistance(k.profiles[std::size_t(k.keyedUnit - 1)], key, k.timing);
        // A distance without a time leaves timed false, and RowCells then gives the row empty
        // cells.
        if (!t) return row;
        row.time = *t;
    } else {
        row.time = key;
    }
    row.timed = true;
    for (int u = 1; u <= UnitCount; ++u) {
        const auto i = std::size_t(u - 1);
        const UnitMotionSample m = UnitMotionAt(k.profiles[i], row.time, k.timing);
        row.distance[i] = m.distance;
        row.speed[i] = m.speed;
    }
    // The keyed unit stands exactly at the row's distance.
    if (k.distanceTable) row.distance[std::size_t(k.keyedUnit - 1)] = key;
    return row;
}

QString LengthCell(double ft, const Settings& s) {
    // The check follows the conversion, so a result that is not finite gives an empty cell rather
    // than "nan" or "inf".
    double shown = FmtLengthFt(ft, s).display;
    return std::isfinite(shown) ? FormatDecimals(shown, s) : QString();
}
QString SpeedCell(double fps, const Settings& s) {
    double shown = FmtSpeedPrimary(fps, s).display;
    return std::isfinite(shown) ? FormatDecimals(shown, s) : QString();
}
// Converts nothing: it serves times, angles and values the caller has already put into display
// units.
QString PlainCell(double v, const Settings& s) { return std::isfinite(v) ? FormatDecimals(v, s) : QString(); }

// The seven cells of a row (index 1..7).
std::array<QString, 8> RowCells(const RowContext& k, const TwoUnitRow& row, double between, const Settings& s) {
    std::array<QString, 8> cells;
    if (!row.timed) return cells;
    cells[1] = PlainCell(row.time, s);
    const TableRequest& r = k.request;
    // Tested before ClosureMode, so coordinates win when both are set. SetHeads has to test in the
    // same order, or heads and cells disagree.
    if (r.TableColumnsMode == TableColumnsXY) {
        const std::array<double, UnitCount> angles{r.ClosureAngle1, r.ClosureAngle2};
        for (int u = 1; u <= UnitCount; ++u) {
            const auto i = std::size_t(u - 1);
            // Unit 1 fills cells 2 to 4 and unit 2 cells 5 to 7. For example, 100 ft at 60 degrees
            // gives X 50 ft and Y about 86.6 ft before conversion.
            const std::size_t first = u == 1 ? 2 : 5;
            const double d = row.distance[i];
            cells[first] = LengthCell(d, s);
            cells[first + 1] = LengthCell(d * CosDeg(angles[i]), s);
            cells[first + 2] = LengthCell(d * SinDeg(angles[i]), s);
        }
    } else if (r.ClosureMode) {
        // Cells 2 and 5 stay empty here and in the branch below.
        const ClosureValues c = ClosureAt(row.distance[0], row.speed[0], row.distance[1], row.speed[1], between);
        cells[3] = LengthCell(c.separation, s);
        cells[4] = SpeedCell(c.closingSpeed, s);
        cells[6] = PlainCell(c.angleToV2, s);
        cells[7] = PlainCell(c.angleToV1, s);
    } else {
        cells[3] = LengthCell(row.distance[0], s);
        cells[4] = SpeedCell(row.speed[0], s);
        cells[6] = LengthCell(row.distance[1], s);
        cells[7] = SpeedCell(row.speed[1], s);
    }
    return cells;
}

// The output files' items of a row: "TDMVO.out" and each unit's position record, all
// in display units.
void AddFileRow(TableOutputFiles& files, const RowContext& k, const TwoUnitRow& row, const Settings& s) {
    // The row's timed flag is not tested here, because BuildTables sends only time-table rows,
    // which are timed by their key.
    const TableRequest& r = k.request;
    const bool xy = r.TableColumnsMode == TableColumnsXY;
    const std::array<double, UnitCount> angles{r.ClosureAngle1, r.ClosureAngle2};
    // The closure angles drive the sine and cosine, while the file shows the angles as typed.
    const std::array<double, UnitCount> typed{r.angle1Typed.or0(), r.angle2Typed.or0()};
    double t = row.time;
    QStringList items{FormatDecimals(t, s)};
    std::vector<std::optional<MotionRecord>> motions;
    for (int u = 1; u <= UnitCount; ++u) {
        const auto i = std::size_t(u - 1);
        const double d = FmtLengthFt(row.distance[i], s).display;
        // Without coordinates a unit is laid along the X axis: a displayed distance of 40 gives x
        // 40, y 0 and angle 0.
        const double x = xy ? FmtLengthFt(row.distance[i] * CosDeg(angles[i]), s).display : d;
        const double y = xy ? FmtLengthFt(row.distance[i] * SinDeg(angles[i]), s).display : 0;
        const double angle = xy && std::isfinite(typed[i]) ? typed[i] : 0;
        // A value that is not finite is still appended, as an empty item, so the row keeps its 1 +
        // 2 * 4 = 9 items.
        for (double v : {d, x, y, angle}) items.append(PlainCell(v, s));
        MotionRecord m;
        m.time = row.time;
        m.x = x;
        m.y = y;
        motions.push_back(m);
    }
    files.addRow(items, motions, s);
}

// "Angle 30": a closure angle as typed, in the configured decimals ("Angle " when blank).
QString AngleHead(const Quantity& angle, const Settings& s) {
    return QStringLiteral("Angle ") + (angle.given() ? TrimmedNumberText(angle.or0(), s) : QString());
}

void SetHeads(TablePageView& v, const TableRequest& r) {
    auto& c = v.columns;
    c[1][0] = QStringLiteral("Time");
    const QString distance = QStringLiteral("Distance");
    if (r.TableColumnsMode == TableColumnsXY) {
        for (std::size_t first : {std::size_t(2), std::size_t(5)}) {
            c[first][0] = distance;
            c[first + 1][0] = QStringLiteral("X-Coordinate");
            c[first + 2][0] = QStringLiteral("Y-Coordinate");
        }
    } else if (r.ClosureMode) {
        c[3][0] = distance;
        c[4][0] = QStringLiteral("Closure Speed");
        c[6][0] = QStringLiteral("Angle to V2");
        c[7][0] = QStringLiteral("Angle to V1");
    } else {
        for (std::size_t first : {std::size_t(3), std::size_t(6)}) {
            c[first][0] = distance;
            c[first + 1][0] = QStringLiteral("Inst Speed");
        }
    }
}

}  // namespace

TablePageView BuildTables(const TwoUnitResult& r, const TableRequest& request, const Settings& s,
                          const QDateTime& when) {
    TablePageView v;
    // Leaves with the view's default outcome, InsufficientData, before the directions are looked
    // at.
    if (request.TimingMode == 0 || request.TableColumnsMode == 0) return v;
    if (request.TableColumnsMode == TableColumnsXY && (!request.angle1Typed.given() || !request.angle2Typed.given())) {
        v.outcome = TableOutcome::NeedsDirections;
        return v;
    }
    const bool distanceTable = request.TableAxisLetter == DistanceAxis();
    const double between = request.ClosureMode ? ClosureAngleBetween(request.ClosureAngle1, request.ClosureAngle2) : 0;
    v.ClosureAngleBetween = between;

    v.TableTotal = std::isfinite(request.TableTotal) ? request.TableTotal : 0;

    IterationBuild build;
    build.range = IterationRange{0, v.TableTotal, request.TableInterval};
    build.rule.maximumAboveZero = true;
    build.page = request.TablePage;
    const RowContext context{request,
                             {MotionProfileOf(r.unit(1)), MotionProfileOf(r.unit(2))},
                             RowTimingOf(request.TimingMode),
                             distanceTable,
                             request.DistanceTableUnit >= 2 ? 2 : 1};
    auto solve = [&](const TableRowRequest& row) {
        TableRowResult result;
        const std::array<QString, 8> cells = RowCells(context, ComputeRow(context, row.value), between, s);
        // Skips the unused cell 0, so column 1 becomes list position 0; the copy into v.columns
        // adds the one back.
        for (std::size_t i = 1; i < cells.size(); ++i) result.cells.append(cells[i]);
        return result;
    };
    const IterationPage page = BuildIterationPage(build, solve, FmtConverter{}, s);
    // TableTotal and ClosureAngleBetween are already set on this way out, but the outcome is still
    // InsufficientData.
    if (!page.usable) return v;

    v.outcome = TableOutcome::Built;
    v.rowCount = page.rowCount;
    v.TablePage = page.page;
    v.TablePageCount = page.pageCount;
    v.pageCaption = page.caption;
    v.previousEnabled = page.previousEnabled;
    v.nextEnabled = page.nextEnabled;
    v.unit1Head = QStringLiteral("Unit #1");
    v.unit2Head = QStringLiteral("Unit #2");
    v.intervalHead = FmtTableAxisValue(request.TableInterval, request.TableAxisLetter, s);
    if (request.ClosureMode || request.TableColumnsMode == TableColumnsXY) {
        v.angle1Head = AngleHead(request.angle1Typed, s);
        v.angle2Head = AngleHead(request.angle2Typed, s);
    }
    SetHeads(v, request);
    // The two limits keep the writes inside v.columns: at most row TableRowsPerPage and column 7,
    // with row 0 left to the heads.
    for (std::size_t r = 0; r < page.rows.size() && r < std::size_t(TableRowsPerPage); ++r) {
        const QStringList& cells = page.rows[r].cells;
        for (qsizetype col = 0; col < cells.size() && col < 7; ++col)
            v.columns[std::size_t(col + 1)][r + 1] = cells[col];
    }

    if (request.allRows && !distanceTable && !request.ClosureMode) {
        TableOutputFiles files(TwoUnitOutputSpec(s), when);
        // Rows count from 1 and use the same range and ComputeRow as the page, so file and window
        // agree.
        for (int row = 1; row <= page.rowCount; ++row)
            AddFileRow(files, context, ComputeRow(context, IterationRowValue(build.range, row)), s);
        v.outputFiles = std::move(files);
    }
    return v;
}

}  // namespace molvane::tdmv
