/*
 * Turns a solved chain of events into on-screen tables and output files. One table has a row per
 * event with running totals; the other steps through the chain at a fixed interval of time or
 * distance and works out speed and position at that point from the solved values. Both fill their
 * shared event columns through EventCells. The stepped table is built from the case once; paging
 * and file output then read its stored rows and not the case, so a changed case shows there after
 * a rebuild. Calculation stays in ft, s and ft/s, and values change to the configured units as
 * their texts are formed.
 */
#include "timedistance/multi_events/multi_events_tables.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::tdme {

// Pairs a short column head with its full wording. Position is the link to the cells: the order
// has to follow the Col indices by which EventCells and the row builders place their texts, so a
// column moved here must move there too. The direction changes wording alone, as in "Dist(E)" for
// events and "Dist(S)" for surfaces.
std::array<TableHead, TableColumns> EventTableHeads(const DirectionPolicy& policy) {
    const bool events = policy.direction == ChainDirection::Forward;
    const QString word = policy.word;
    return {{
        {QStringLiteral("#"), word},
        {QStringLiteral("Mu/f(a)"), QStringLiteral("Surface Friction / Acceleration Factor")},
        {QStringLiteral("Grd(T)"), QStringLiteral("Grade (Test)")},
        {QStringLiteral("f(Level)"), events ? QStringLiteral("f (Level)") : QStringLiteral("f(Level)")},
        {QStringLiteral("Grd(S)"), QStringLiteral("Grade (Scene)")},
        {QStringLiteral("Brake"), QStringLiteral("Braking (100)")},
        {QStringLiteral("f(d/a)"), QStringLiteral("Acceleration / Deceleration Factor")},
        {QStringLiteral("Rate"), QStringLiteral("Acceleration / Deceleration Rate")},
        {events ? QStringLiteral("Dist(E)") : QStringLiteral("Dist(S)"),
         QStringLiteral("Distance (Total for ") + word + QLatin1Char(')')},
        {events ? QStringLiteral("Time(E)") : QStringLiteral("Time(S)"),
         QStringLiteral("Time (Total for ") + word + QLatin1Char(')')},
        {QStringLiteral("Speed(1)"), QStringLiteral("Speed (Initial for ") + word + QLatin1Char(')')},
        {QStringLiteral("Speed(2)"), QStringLiteral("Speed (Final for ") + word + QLatin1Char(')')},
        {QStringLiteral("Dist(I)"), QStringLiteral("Distance (Instantaneous Elapsed)")},
        {QStringLiteral("Time(I)"), QStringLiteral("Time (Instantaneous Elapsed)")},
        {QStringLiteral("Speed(A)"), QStringLiteral("Speed (Instantaneous Average)")},
    }};
}

// PageIndex counts from 0, so index 0 is captioned as page 1. The literals hold no blank before
// the numbers; the gap has to come from NumberText.
QString DataScreenPageCaption(int PageIndex, int PageCount) {
    return QStringLiteral("Page") + NumberText(PageIndex + 1) + QStringLiteral(" of") + NumberText(PageCount);
}

namespace {

// A cell: the value cut to the decimals, with exactly that many.
QString Cell(double v, const Settings& s) { return FormatDecimals(v, s); }
// A cell through a display routine: its display value cut.
QString CellShown(const Shown& shown, const Settings& s) { return Cell(shown.display, s); }

// The cells an event gives every row it shows in: "#" to "Speed(2)". `brake` is the
// "Brake" text of a deceleration.
void EventCells(TableRowCells& cells, int number, const EventData& e, const QString& brake, const Settings& s) {
    cells[ColNumber] = QString::number(number);
    cells[ColMu] = CellShown(FmtAccel(e.EventMu, s), s);
    // Grades, factors and seconds have no configured unit and are cut directly, whereas lengths,
    // speeds and rates first pass through a display routine that converts them.
    cells[ColGradeTest] = Cell(e.EventGradeTest, s);
    cells[ColLevel] = Cell(e.EventLevelFactor, s);
    cells[ColGradeScene] = Cell(e.EventGradeScene, s);
    // The test is on the stored mode, so an event whose mode was not chosen shows "N/A" here even
    // though MotionOfMode has it calculated as a deceleration.
    cells[ColBrake] = e.EventMode == ModeDeceleration ? brake : QStringLiteral("N/A");
    cells[ColFactor] = Cell(e.EventDragFactor, s);
    // The same drag factor as in the column before, this time expressed as a rate in the primary
    // unit.
    cells[ColRate] = CellShown(FmtAccelPrimary(e.EventDragFactor, s), s);
    cells[ColDistance] = CellShown(FmtLengthFt(e.EventDistance, s), s);
    cells[ColTime] = Cell(e.EventTime, s);
    cells[ColSpeed1] = CellShown(FmtSpeedPrimary(e.EventSpeedInitial, s), s);
    cells[ColSpeed2] = CellShown(FmtSpeedPrimary(e.EventSpeedFinal, s), s);
}

}  // namespace

// ---- Event data table -----------------------------------------------------------------------

EventTablePage ShowEventTablePage(const MultipleEventsCase& c, int PageIndex, const DirectionPolicy& policy,
                                  const Settings& s) {
    EventTablePage page;
    // The table ends at the current event, not at EventCount; events after the current one get no
    // row and do not enter the totals.
    const int current = std::max(1, c.CurrentEvent);
    page.PageIndex = policy.dataTableFirstPageOnly ? 0 : std::max(0, PageIndex);
    page.PageCount = current / TableRowsPerPage + 1;
    page.caption = DataScreenPageCaption(page.PageIndex, page.PageCount);
    page.pageButtonsVisible = current >= 16;

    // The events of earlier pages start the running totals; they never reach past
    // the last event, whatever page is asked for.
    const long long firstOnPage = static_cast<long long>(page.PageIndex) * TableRowsPerPage + 1;
    // PageIndex has no upper limit here, so the product is formed in long long, where it cannot
    // overflow an int; the minimum then brings it back into int range.
    const int before = int(std::min<long long>(firstOnPage - 1, current));
    for (int e = 1; e <= before; ++e) {
        page.TotalDistance += c.event(e).EventDistance;
        page.TotalTime += c.event(e).EventTime;
    }
    for (int i = 0; i < TableRowsPerPage; ++i) {
        const long long number = firstOnPage + i;
        // Rows past the current event keep their empty cells, which also leaves a page beyond the
        // end blank.
        if (number > current) continue;
        const int k = int(number);
        const EventData& e = c.event(k);
        TableRowCells& cells = page.rows[std::size_t(i)];
        double braking = e.EventBraking;
        EventCells(cells, k, e, FormatDecimalsAt(braking, 1), s);
        // The totals take in this event before its elapsed cells are formed, so a row shows the
        // state at the end of its event.
        page.TotalDistance += e.EventDistance;
        page.TotalTime += e.EventTime;
        cells[ColElapsedDistance] = CellShown(FmtLengthFt(page.TotalDistance, s), s);
        cells[ColElapsedTime] = Cell(page.TotalTime, s);
        // The average runs from the start of event 1, not over this event alone: 100 ft in 2 s
        // followed by 80 ft in 1 s gives 180 / 3 = 60 ft/s in the second row. The test avoids
        // dividing by a total time of zero.
        cells[ColSpeedAverage] = page.TotalTime > 0
                                     ? CellShown(FmtSpeedPrimary(page.TotalDistance / page.TotalTime, s), s)
                                     : QStringLiteral("0");
    }
    return page;
}

// ---- Iteration tables -------------------------------------------------------------------------

int IterationTable::pageCount() const {
    // Rounds up, so a partly filled last page counts; if a page held 15 rows, 31 rows would give
    // (31 + 14) / 15 = 3. The minimum of 1 covers an empty table and keeps the upper bound of the
    // clamp in IterationTablePage from falling below 0.
    const int n = int(rows.size());
    return std::max(1, (n + TableRowsPerPage - 1) / TableRowsPerPage);
}

// A distance interval is typed in the configured length unit and is converted to feet in place; a
// time interval is already in seconds. A value that is not finite becomes 0, which
// BuildIterationTable refuses like any other interval not above zero.
double IterationInterval(const Quantity& interval, bool distanceTable, const Settings& s) {
    double v = interval.or0();
    if (distanceTable) InLengthFt(v, s);
    return std::isfinite(v) ? v : 0;
}

QString IntervalMessage() { return QStringLiteral("Interval must be greater than zero."); }

namespace {

// Where a row lies and what it shows, before its texts.
struct RowPoint {
    // Set when the target reached or passed the end of the event, so the row stands for that end
    // and not for the target. It becomes endOfEvent in the finished row.
    bool red = false;
    double elapsedTime = 0, elapsedDistance = 0, speed = 0;
};

// The running position of a table build over the events.
struct EventSpan {
    int e = 1;
    // Points into the case, which is const throughout the build, so its vector cannot grow and
    // move the event meanwhile.
    const EventData* event = nullptr;
    double endTime = 0, endDistance = 0;  // from the start of event 1 to the end of e
    bool last = false;
};

// The speed a surface starts at when read backward: the initial speed of the surface
// listed before it (which follows it in time); the first surface has none listed
// before it and takes its own final speed, the speed the chain gives it there.
double BackwardStartSpeed(const MultipleEventsCase& c, int e) {
    return e >= 2 ? c.event(e - 1).EventSpeedInitial : c.event(e).EventSpeedFinal;
}

// Finds the time and speed at a given distance along the chain. The target is first turned into a
// distance d within the event: with the event ending at 150 ft and 50 ft long, a target of 120 ft
// gives d = 120 - (150 - 50) = 20 ft. A target past the end is held to the event's full length and
// marks the row red.
RowPoint DistanceRowPoint(const MultipleEventsCase& c, const EventSpan& span, double target,
                          const DirectionPolicy& policy, double g) {
    const EventData& ev = *span.event;
    const double f = ev.EventDragFactor, V1 = ev.EventSpeedInitial;
    RowPoint p;
    double d = 0;
    if (target > span.endDistance) {
        d = ev.EventDistance;
        p.red = true;
    } else {
        d = target - (span.endDistance - ev.EventDistance);
    }
    double timeForDist = 0, speed = V1;
    const KinematicMotion motion = MotionOfMode(ev.EventMode);
    if (motion == KinematicMotion::ConstantSpeed) {
        timeForDist = V1 != 0 ? d / V1 : 0;
    } else {
        const double sign = motion == KinematicMotion::Acceleration ? 1 : -1;
        // The square of the speed after d, from v² = V1² ± 2dfg. Decelerating from 50 ft/s with f
        // * g = 20 ft/s² over 40 ft gives q = 2500 - 1600 = 900, so the time is (50 - 30) / 20 = 1
        // s and the speed 30 ft/s.
        const double q = V1 * V1 + sign * 2 * d * f * g;
        // A negative q has no real root; at a full stop q is close to 0 and rounding can push it
        // below. A factor of 0 would divide by zero. Both cases take the event's whole time
        // instead.
        if (q < 0 || f == 0) {
            timeForDist = ev.EventTime;
        } else {
            timeForDist = sign * (std::sqrt(q) - V1) / (g * f);
            speed = V1 + sign * timeForDist * f * g;
        }
        if (policy.direction == ChainDirection::Backward)
            speed = BackwardStartSpeed(c, span.e) - sign * timeForDist * f * g;
    }
    // The event's start time is its end time less its own duration; the time within the event is
    // added to that.
    p.elapsedTime = timeForDist + span.endTime - ev.EventTime;
    p.speed = speed;
    // The closing row of the table takes the accumulated distance and, for events, the solved
    // final speed directly, so it agrees with the solver's figures and not with a recalculation
    // that may differ by rounding.
    if (p.red && span.last) {
        p.elapsedDistance = span.endDistance;
        if (policy.direction == ChainDirection::Forward) p.speed = ev.EventSpeedFinal;
    } else {
        p.elapsedDistance = d + span.endDistance - ev.EventDistance;
    }
    return p;
}

// Finds speed and distance at a given time along the chain. A target equal to the end already
// counts as the end here, unlike in DistanceRowPoint; the loop conditions in BuildIterationTable
// depend on this difference.
RowPoint TimeRowPoint(const EventSpan& span, double target, const DirectionPolicy& policy, double g) {
    const EventData& ev = *span.event;
    const double f = ev.EventDragFactor;
    RowPoint p;
    const double t = target >= span.endTime ? ev.EventTime : target - (span.endTime - ev.EventTime);
    const KinematicMotion motion = MotionOfMode(ev.EventMode);
    // Forward in time from the initial speed, or (surfaces) backward from the final.
    const bool forward = policy.direction == ChainDirection::Forward;
    // Stays 0 for constant speed, which removes both factor terms below. Read backward in time, an
    // acceleration loses speed and a deceleration gains it, so the signs swap: a surface
    // accelerating to 50 ft/s with f * g = 20 ft/s² is, one second before its end, at 50 - 20 = 30
    // ft/s and 50 - 10 = 40 ft back.
    double sign = 0;
    if (motion == KinematicMotion::Acceleration) sign = forward ? 1 : -1;
    if (motion == KinematicMotion::Deceleration) sign = forward ? -1 : 1;
    const double from = forward || motion == KinematicMotion::ConstantSpeed ? ev.EventSpeedInitial : ev.EventSpeedFinal;
    p.speed = from + sign * t * f * g;
    const double distForTime = from * t + sign * t * t * f * g / 2;
    if (target >= span.endTime) {
        p.elapsedTime = span.endTime;
        p.red = true;
    } else {
        p.elapsedTime = target;
    }
    p.elapsedDistance = distForTime + span.endDistance - ev.EventDistance;
    return p;
}

// Marks a file row with its motion and event number, such as "D-3" for a deceleration in event 3.
// An event without a chosen mode gets the bare number.
QString EventTag(int mode, int e) {
    switch (mode) {
        case ModeAcceleration:
            return QStringLiteral("A-") + QString::number(e);
        case ModeDeceleration:
            return QStringLiteral("D-") + QString::number(e);
        case ModeConstantSpeed:
            return QStringLiteral("C-") + QString::number(e);
        default:
            return QString::number(e);
    }
}

// The cells every row of one event shares, formed once per event.
TableRowCells IterationEventCells(const EventSpan& span, const Settings& s) {
    const EventData& ev = *span.event;
    TableRowCells cells;
    // Braking is shown here as a whole percent, cut and not rounded, so 87.9 appears as 87. A
    // value that is not finite leaves the text empty.
    const double wholeBraking = std::trunc(ev.EventBraking);
    EventCells(cells, span.e, ev, std::isfinite(wholeBraking) ? NumberText(wholeBraking).trimmed() : QString(), s);
    return cells;
}

IterationRow MakeRow(const EventSpan& span, const TableRowCells& eventCells, const RowPoint& p, const Settings& s) {
    const EventData& ev = *span.event;
    IterationRow row;
    row.event = span.e;
    row.endOfEvent = p.red;
    row.cells = eventCells;

    // D is in the configured length unit and goes to the texts and the motion record, while
    // row.elapsedDistance and row.speed below keep ft and ft/s. Mixing the two would go unnoticed
    // as long as feet are configured.
    double D = FmtLengthFt(p.elapsedDistance, s).display;
    const QString distance = FormatDecimals(D, s);
    double T = p.elapsedTime;
    const QString time = FormatDecimals(T, s);
    double S = FmtSpeedPrimary(p.speed, s).display;
    const QString speed = FormatDecimals(S, s);
    const QString factor = eventCells[ColFactor];
    double zero = 0;
    const QString zeroText = FormatDecimals(zero, s);

    row.cells[ColElapsedDistance] = distance;
    row.cells[ColElapsedTime] = time;
    // The column that holds a running average in the event data table holds the speed at this
    // point here.
    row.cells[ColSpeedAverage] = speed;
    row.elapsedTime = T;
    row.elapsedDistance = p.elapsedDistance;
    row.speed = p.speed;
    // The order must match tableHeads in EventsOutputSpec. The zeros fill YPos, ZPos, Pitch, Roll
    // and Yaw, because the motion is followed along one line, given as XPos.
    row.fileItems = {time,     distance, zeroText, zeroText, zeroText,
                     zeroText, zeroText, speed,    factor,   EventTag(ev.EventMode, span.e)};
    row.motion = MotionRecord{T, D, 0, 0, 0, 0, 0};
    return row;
}

}  // namespace

// Walks the events in order and adds rows at whole multiples of the interval, ending an event with
// a red row at its end. With a 30 ft interval and a first event of 100 ft, the targets are 0, 30,
// 60, 90 and 120; the last one passes the end and gives the red row at 100 ft. Event 2 then starts
// with 120 again, now as a point within it or, if it is too short, as its own end.
IterationTable BuildIterationTable(const MultipleEventsCase& c, const IterationTableRequest& request,
                                   const DirectionPolicy& policy, const Settings& s) {
    IterationTable table;
    table.interval = IterationInterval(request.interval, request.distanceTable, s);
    if (!(table.interval > 0)) return table;
    table.started = true;

    const double g = s.Gravity;
    const int last = std::max(1, request.lastEvent);
    // The step of the row being built; its target is step x interval. A step whose
    // target lies past the end of an event is made again in the next event.
    long long step = -1;
    EventSpan span;
    for (int e = 1; e <= last; ++e) {
        span.e = e;
        span.event = &c.event(e);
        span.endTime += span.event->EventTime;
        span.endDistance += span.event->EventDistance;
        span.last = e == last;
        // Takes back the step that ended the event before. While no row has been made, step stays
        // at -1, so that the first target is still 0.
        if (e > 1 && step > -1) --step;
        const TableRowCells eventCells = IterationEventCells(span, s);
        // Starting from 0 lets an event shorter than the interval still get its end row, provided
        // the accumulated time is above zero or the accumulated distance is not negative.
        double target = 0;
        // The conditions mirror the red tests in the two point functions, so the row that ends the
        // loop is the red one. With >= for time, a target exactly on the end would give a second
        // red row; with > for distance, it would leave the event without one.
        while (request.distanceTable ? span.endDistance >= target : span.endTime > target) {
            // Checked before a row is added, so the table never exceeds the limit however small
            // the interval; cut tells the caller that the chain was not finished.
            if (int(table.rows.size()) >= MaxTableRows) {
                table.cut = true;
                return table;
            }
            ++step;
            // Multiplied out afresh and not summed up, so rounding errors do not build up over a
            // long table.
            target = double(step) * table.interval;
            const RowPoint p = request.distanceTable ? DistanceRowPoint(c, span, target, policy, g)
                                                     : TimeRowPoint(span, target, policy, g);
            table.rows.push_back(MakeRow(span, eventCells, p, s));
        }
    }
    return table;
}

IterationPageView IterationTablePage(const IterationTable& table, int PageIndex) {
    IterationPageView view;
    view.PageCount = table.pageCount();
    // An index outside the table is brought to the nearest existing page, so the caption and rows
    // belong to the same page.
    view.PageIndex = std::clamp(PageIndex, 0, view.PageCount - 1);
    view.caption = DataScreenPageCaption(view.PageIndex, view.PageCount);
    view.pageButtonsVisible = view.PageCount >= 2;
    const std::size_t first = std::size_t(view.PageIndex) * TableRowsPerPage;
    for (std::size_t i = 0; i < std::size_t(TableRowsPerPage) && first + i < table.rows.size(); ++i) {
        view.rows[i] = table.rows[first + i].cells;
        view.red[i] = table.rows[first + i].endOfEvent;
    }
    return view;
}

// ---- Output files -------------------------------------------------------------------------------

TableOutputSpec EventsOutputSpec(const DirectionPolicy& policy, const Settings& s) {
    TableOutputSpec spec;
    spec.outputName = policy.outputName;
    spec.title = policy.outputTitle;
    // The label is trimmed because it is set directly between brackets in the heads, as in "XPos("
    // and ")".
    spec.lengthUnit = LblLengthFt(s).trimmed();
    const QString u = spec.lengthUnit;
    spec.tableHeads = {QStringLiteral("Time"),
                       QStringLiteral("XPos(") + u + QLatin1Char(')'),
                       QStringLiteral("YPos(") + u + QLatin1Char(')'),
                       QStringLiteral("ZPos(") + u + QLatin1Char(')'),
                       QStringLiteral("Pitch"),
                       QStringLiteral("Roll"),
                       QStringLiteral("Yaw"),
                       QStringLiteral("SpeedI (") + LblSpeedPrimary(s).trimmed() + QLatin1Char(')'),
                       QStringLiteral("f"),
                       QStringLiteral("Event")};
    spec.tableFile = true;
    spec.motionHistory = true;
    return spec;
}

// Passes on the rows as built, texts and motion record together, without recalculating. A table
// that was cut or never started contributes just the rows it holds.
TableOutputFiles EventsOutputFiles(const IterationTable& table, const DirectionPolicy& policy, const Settings& s,
                                   const QDateTime& when) {
    TableOutputFiles files(EventsOutputSpec(policy, s), when);
    for (const IterationRow& row : table.rows) files.addRow(row.fileItems, row.motion, s);
    return files;
}

}  // namespace molvane::tdme
