/*
 * Turns a solved following motion into a time table, and that table into output files. The builder
 * steps through the event at the typed interval and works out speeds, distances and steering for
 * each row from the solver's numbers, while the mode decides what two of the columns hold. A row
 * carries screen cells, listing texts and motion records together, so the file functions need only
 * the finished table. A table that cannot be formed comes back without rows, before it is marked
 * usable.
 */
#include "avoidance/following/following_tables.h"

#include <cmath>
#include <optional>

#include "core/avoidance_geometry.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::caf {

namespace {

constexpr double Pi = 3.14159265358979323846;

// The fixed-decimal text of a value (".5000").
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }
// The cut value as its short number text without the sign blank (".5", "1").
QString ShortCut(double v, const Settings& s) {
    // FormatDecimals cuts its argument in place, so the short text comes from the cut value; v is
    // a copy, and the caller's number keeps its digits.
    FormatDecimals(v, s);
    return NumberText(v).trimmed();
}

}  // namespace

std::optional<double> VisualAngle(double d, double W) {
    const double h = std::sqrt(d * d + W * W);
    // A zero gap looks straight at the object: the quotient is taken as 0 there.
    const double c = d == 0 ? 0 : (d * d + h * h - W * W) / (2 * d * h);
    // With W = 0 and d above 0, c is 1 and the root below would be a zero divisor. The negated
    // test turns NaN away as well.
    if (!(std::abs(c) < 1)) return std::nullopt;
    // atan(1e15) serves as pi / 2, so c = 0 gives a right angle.
    const double theta = std::atan(1e15) - std::atan(c / std::sqrt(1 - c * c));
    if (!std::isfinite(theta)) return std::nullopt;
    return theta;
}

TableOutputFiles FollowingOutputFiles(const TimeTable& table, const QDateTime& when, const Settings& s) {
    const QString title = QStringLiteral("Molvane Time-Distance Collision Avoidance Following");
    TableOutputSpec spec;
    spec.outputName = QStringLiteral("TDcaF");
    spec.title = title;
    spec.tableHeads = table.listingHeads;
    spec.lengthUnit = table.lengthLabel;
    spec.unitTitles = {title, title};
    // The position files print their zero columns as plain numbers.
    spec.printedTail = true;
    TableOutputFiles files(spec, when);
    // Each row hands over its listing texts and both vehicles' records in one call, which keeps
    // the outputs in step.
    for (const TimeTableRow& row : table.rows) files.addRow(row.listing, {row.v1, row.v2}, s);
    return files;
}

TableOutputResult WriteFollowingOutputFiles(const TimeTable& table, bool OutputFilesOn, const QString& folder) {
    // Leaving here first means that neither the clock nor the settings are read when output is
    // off.
    if (!OutputFilesOn) return {};
    return WriteTableOutputFiles(FollowingOutputFiles(table, currentClock()->now(), currentSettings()), OutputFilesOn,
                                 folder);
}

QString TablePageCaption(int page, int pageCount) {
    // The page number counts from 0, so page 0 of 3 is captioned as 1 of 3.
    return QStringLiteral("Page ") + NumberText(page + 1) + QStringLiteral(" of ") + NumberText(pageCount);
}

TimeTable BuildTimeTable(const FollowingCase& c, const FollowingMotion& r, TableMode mode, const Settings& s) {
    TimeTable table;
    const double g = s.Gravity;
    double interval = c.timeInterval.or0();
    double T = r.SpeedMatchTime;
    table.intervalText = ShortCut(interval, s);
    FormatDecimals(T, s);
    // The rows step by the interval as cut to the shown decimals; one that is cut to 0 is stopped
    // by the test below.
    FormatDecimals(interval, s);
    const double Te = r.EventTime;
    // The range line gives the time the rows run to, the event's: the time the speeds
    // match comes before it, and a maximum the rows pass would misread the table.
    table.maximumText = ShortCut(Te, s);
    // The negated comparison refuses NaN along with 0 and negative intervals. Both range texts are
    // set by now, so the caller still gets them.
    if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(Te)) return table;
    // Counts steps until one reaches the end of the event. With an interval of 0.5 and Te = 2.2, k
    // = 5 gives 2.5, so there are 6 rows; with Te = 2.0 there are 5. An event of 0 s has one row.
    // A table that would pass MaxTableRows is given up, not cut short.
    int count = 0;
    for (int k = 0;; ++k) {
        if (k >= MaxTableRows) return table;
        if (k * interval >= Te) {
            count = k + 1;
            break;
        }
    }
    table.usable = true;

    const QString speedLabel = LblSpeedPrimary(s).trimmed();
    const QString lengthLabel = LblLengthFt(s).trimmed();
    table.lengthLabel = lengthLabel;
    const bool fclear = mode == TableMode::FClear;
    const bool safe = r.SafeDistance > 0;
    // Heads, tips, listing heads, cells and listing texts share one column order and are matched
    // by position, so a column added or moved in one must change in all of them.
    table.heads = {QStringLiteral("Time (I)"),
                   QStringLiteral("V1 (") + speedLabel + QLatin1Char(')'),
                   QStringLiteral("V2 (") + speedLabel + QLatin1Char(')'),
                   QStringLiteral("Vc (") + speedLabel + QLatin1Char(')'),
                   QStringLiteral("Turn"),
                   QStringLiteral("Lane Cng"),
                   QStringLiteral("V1-V2 Dist"),
                   QStringLiteral("Time"),
                   fclear ? QStringLiteral("F - Clear") : QStringLiteral("Angle (R)"),
                   fclear ? QStringLiteral("Vc @ G(") + NumberText(r.V1MaxDecel).trimmed() + QLatin1Char(')')
                          : QStringLiteral("Rate Cng"),
                   QStringLiteral("V1 - Dist"),
                   QStringLiteral("V2 - Dist")};
    table.tips = {QStringLiteral("Instantaneous (Elapsed) Time"),
                  QStringLiteral("V1 Speed (Primary)"),
                  QStringLiteral("V2 Speed (Primary)"),
                  QStringLiteral("Closure Speed (Primary)"),
                  QStringLiteral("Turn Distance (X-Axis)"),
                  QStringLiteral("Lane Change Distance (X-Axis)"),
                  QStringLiteral("Distance between Vehicles at Speed Match"),
                  safe ? QStringLiteral("Time to Safe Separation Distance Point")
                       : QStringLiteral("Time to Speed Match at Contact"),
                  fclear ? (safe ? QStringLiteral("V1 Deceleration (G) Required to Avoid Overrun of Safe Separation "
                                                  "Distance Point")
                                 : QStringLiteral("V1 Deceleration (G) Required to Avoid Contact"))
                         : QStringLiteral("Visual Angle(Radians)"),
                  fclear ? (safe ? QStringLiteral("Speed at Safe Separation Distance Point with Deceleration @ "
                                                  "f(Maximum)")
                                 : QStringLiteral("Speed at Contact with Deceleration @ f(Maximum)"))
                         : QStringLiteral("Visual Angle Rate Change(Radians/Second)"),
                  QStringLiteral("V1 Distance to Contact at Speed Match"),
                  safe ? QStringLiteral("V2 Distance to Speed Match (Safe Separation Distance Point)")
                       : QStringLiteral("V2 Distance to Speed Match (Contact)")};
    const auto withUnit = [](const char* head, const QString& unit) {
        return QString::fromLatin1(head) + unit + QLatin1Char(')');
    };
    table.listingHeads = {QStringLiteral("Time"),         withUnit("V1(", speedLabel),
                          withUnit("V2(", speedLabel),    withUnit("Vc(", speedLabel),
                          withUnit("Turn(", lengthLabel), withUnit("LaneCng(", lengthLabel),
                          withUnit("Dist(", lengthLabel), QStringLiteral("Time")};
    if (fclear)
        table.listingHeads << QStringLiteral("f-Clear") << withUnit("Vc-Dist(", speedLabel);
    else
        table.listingHeads << QStringLiteral("Angle(rads)") << QStringLiteral("Rate Change");
    table.listingHeads << withUnit("V1-Dist(", lengthLabel) << withUnit("V2-Dist(", lengthLabel);

    const double v1i = c.speed1.or0(), y = c.minLateral.or0(), W = c.dimension2.or0(),
                 alat = std::abs(c.lateral1.or0());
    const double tr = r.ReactionTime, a1r = r.V1Accel, a2 = r.V2Accel, dmax = r.V1MaxDecel, v2i = r.V2Speed;
    const double v1r = r.V1BrakeStartSpeed, v2r = r.V2BrakeStartSpeed, vf = r.V2FinalSpeed;
    const auto speed = [&](double v) { return FmtSpeedPrimary(v, s).display; };
    const auto length = [&](double v) { return FmtLengthFt(v, s).display; };
    // A cell that cannot be formed (a division by zero) stays empty.
    const auto cell = [&](double v) { return std::isfinite(v) ? Cut(v, s) : QString(); };

    table.rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        double t = i * interval;
        // The last step usually overshoots and is pulled back to exactly Te; the equality test
        // that picks the final speed below relies on this.
        if (t > Te) t = Te;
        TimeTableRow row;
        row.t = t;
        // A row at exactly tr still belongs to the reaction; braking counts from just after it.
        const double a1 = t > tr ? -dmax : a1r;
        // The last row is the speed match: V1 runs at the speed the solve found there
        // (V2's), not at the braking law's value at a match time its search found to a
        // tolerance, whose last shown decimal would tell that tolerance (29.9999 for 30).
        const double s1 = t == Te && t > tr ? r.V1FinalSpeed
                          : t > tr          ? v1i + a1r * g * tr + a1 * g * (t - tr)
                                            : v1i + a1 * g * t;
        const double s2 = v2i + a2 * g * t;
        // The radius follows the speed of this row, so the steering distances change as V1 slows.
        // Without a lateral factor both become NAN and their cells stay empty.
        const double R = s1 * s1 / (g * alat);
        const double turn = alat > 0 ? TurnDistanceX(y, R) : NAN;
        const double lane = alat > 0 ? LaneChangeDistanceX(y, R) : NAN;
        // At t = tr the braking terms are 0, so the two branches meet there. With v1i = 60, no
        // reaction acceleration, tr = 1, dmax = 0.5 and g = 32.2, t = 2 gives 60 + 60 - 8.05 =
        // 111.95 ft.
        const double x1 = t < tr ? v1i * t + a1r * g * t * t / 2
                                 : v1i * tr + a1r * g * tr * tr / 2 + v1r * (t - tr) + a1 * g * (t - tr) * (t - tr) / 2;
        const double x2 = v2i * t + a2 * g * t * t / 2;
        // Both distances count down to the speed match, but V1's also holds the safe distance. At
        // the match d2 is 0 and d1 is the safe distance, so the gap closes to that and not to 0.
        const double d1 = r.V1SpeedMatchDistance - x1 + r.SafeDistance;
        const double d2 = r.V2SpeedMatchDistance - x2;
        const double gap = d1 - d2;

        QString modeA, modeB, listA, listB;
        CellColour colourB = CellColour::Plain;
        if (fclear) {
            // The constant deceleration, as a factor of g, that takes V1 from s1 to vf over the
            // gap: 80 to 40 ft/s over 100 ft with g = 32.2 needs 4800 / 6440, about 0.745. A gap
            // of 0 leaves the cell empty.
            const double need = gap != 0 ? (s1 * s1 - vf * vf) / (2 * g * gap) : NAN;
            modeA = cell(need);
            listA = T - t > 0 ? modeA : QStringLiteral("1E#INF");
            // This c hides the case parameter inside the branch. With s1 = 80, vf = 40, a gap of
            // 100, dmax = 0.7, a2 = 0 and g = 32.2, the root is about 78.15 and c about 1.85,
            // which is coloured dark red. A negative value under the root gives NaN, hence an
            // empty, plain cell.
            const double c = s1 - std::sqrt(vf * vf + 2 * g * gap * std::abs(std::abs(dmax) - std::abs(a2)));
            const double shown = speed(c);
            modeB = listB = cell(shown);
            if (std::isfinite(c)) colourB = c >= 0 ? CellColour::DarkRed : CellColour::Green;
        } else if (t > 0) {
            const std::optional<double> angle = VisualAngle(gap, W);
            const double p = t - interval;
            const double dPrev = std::abs((p * v1r + a1 * g * p * p / 2) - (p * v2r + a2 * g * p * p / 2));
            const std::optional<double> previous = dPrev == 0 ? angle : VisualAngle(dPrev, W);
            // The rate needs both angles; if either is missing, the cell stays blank and keeps the
            // plain colour.
            std::optional<double> rate;
            if (angle && previous) rate = t != T ? (*angle - *previous) / interval : (Pi - *previous) / T;
            modeA = listA = angle ? Cut(*angle, s) : QString();
            if (rate && std::isfinite(*rate)) {
                double shownRate = *rate;
                // This cuts shownRate in place before the comparison, so the colour agrees with
                // the number on show. A blank threshold reads as 0, which makes a rate of 0 dark
                // red.
                modeB = listB = FormatDecimals(shownRate, s);
                colourB = shownRate >= c.rsavt.or0() ? CellColour::DarkRed : CellColour::Green;
            }
        }
        const double d1Shown = length(d1), d2Shown = length(d2);
        row.cells = {ShortCut(t, s),
                     cell(speed(s1)),
                     cell(speed(s2)),
                     cell(speed(s1 - s2)),
                     cell(length(turn)),
                     cell(length(lane)),
                     cell(length(gap)),
                     cell(Te - t),
                     modeA,
                     modeB,
                     cell(d1Shown),
                     cell(d2Shown)};
        // Index 9 is the column that holds modeB, the only one coloured here.
        row.colour[9] = colourB;
        // A blank cell of the listing keeps its print zone.
        const auto zone = [](const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; };
        row.listing = {Cut(t, s),
                       zone(cell(speed(s1))),
                       zone(cell(speed(s2))),
                       zone(cell(speed(s1 - s2))),
                       zone(cell(length(turn))),
                       zone(cell(length(lane))),
                       zone(cell(length(gap))),
                       zone(cell(Te - t)),
                       zone(listA),
                       zone(listB),
                       zone(cell(d1Shown)),
                       zone(cell(d2Shown))};
        // The records take the converted distances that the cells show, not feet, so they agree
        // with the table's length unit.
        row.v1 = MotionRecord{t, d1Shown, 0, 0, 0, 0, 0};
        row.v2 = MotionRecord{t, d2Shown, 0, 0, 0, 0, 0};
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace molvane::caf
