/*
 * Builds the event's iteration table with its output files, the base values for AutoFill and the
 * uncertainty grid. For the table, BuildOmniTable turns the menu cells into a range in internal
 * units and hands SolveRow to the page builder; SolveRow seeds a row from the solved event, lets
 * the acceleration or deceleration routine fill in what is missing, and formats the cells. The
 * grid takes another path: BuildOmniFdGrid varies one input at a time through EvaluateEvent, which
 * uses closed formulae instead of repeated passes. Both work in feet, seconds and feet per second
 * and change to display units at the end. No state is kept between calls.
 */
#include "timedistance/omni/omni_tables.h"

#include <cmath>

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/solver_support.h"
#include "core/units.h"

namespace molvane::tcb {

namespace {

// FormatDecimals cuts its argument in place; v is a copy, so the caller's number keeps its full
// precision.
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }
QString Unit(const QString& label) { return label.trimmed(); }

// The table's display of each quantity (internal -> display).
Shown ShowFactor(double v, const Settings& s) { return FmtAccel(v, s); }
Shown ShowLength(double v, const Settings& s) { return FmtLengthFt(v, s); }
Shown ShowTime(double v, const Settings& s) { return FmtSecondsShort(v, s); }
Shown ShowSpeed(double v, const Settings& s) { return FmtSpeedPrimary(v, s); }

// One table row in internal units. A 0 in d, t, vi or vf stands for "not known" and invites the
// row routines to fill it in, so SolveRow leaves at 0 what it wants solved. The two stop values
// are formed for decelerations alone.
struct Row {
    double f = 0, d = 0, t = 0, vi = 0, vf = 0;
    double stopDistance = 0, stopTime = 0;
};

// What stays the same from row to row. The settings are borrowed, not owned, and must outlive the
// solving of the rows.
struct RowData {
    int mode = Deceleration;
    int variable = 1;
    int SolveFor = 1;
    EventValues e;    // the event as last solved
    EventCase typed;  // which inputs are given
    const Settings* s = nullptr;
};

// The acceleration row: a step that cannot be formed ends the solution; the values
// reached so far stand.
void AccelerationTableRow(Row& r, double g) {
    // Returns false and leaves the target untouched when the value is not finite, for example
    // after dividing by a factor of 0.
    const auto step = [](double& target, double value) {
        if (!std::isfinite(value)) return false;
        target = value;
        return true;
    };
    double &f = r.f, &d = r.d, &t = r.t, &vi = r.vi, &vf = r.vf;
    // A missing initial speed is worked back from the final one. Where both time and distance are
    // known, the distance form runs last and wins. With f * g = 16.1, vf = 44 and d = 30 it gives
    // sqrt(1936 - 966), about 31.1; at d = 61 the product 1964.2 exceeds 1936, so the guard skips
    // the root of a negative number.
    if (!(vi > 0)) {
        if (vf > 0 && t > 0 && !step(vi, vf - f * g * t)) return;
        if (vf > 0 && d > 0 && 2 * f * g * d <= vf * vf && !step(vi, std::sqrt(vf * vf - 2 * f * g * d))) return;
    }
    // The passes let a value found late feed a step higher up. With vi = 10, vf = 42.2 and f * g =
    // 16.1, the first pass finds t = 2 and the second d = 20 + 32.2 = 52.2.
    for (int pass = 0; pass < 3; ++pass) {
        if (t > 0 && vf == 0 && !step(vf, vi + f * g * t)) return;
        if (t > 0 && d == 0 && !step(d, vi * t + f * g * t * t / 2)) return;
        // Time comes from the speeds unless the final speed is missing and a distance is known;
        // then the distance step below forms it. With neither final speed nor distance the final
        // speed becomes the initial one and the time 0, which is the row at the start of the run.
        if (!(t > 0 || (vf == 0 && d > 0))) {
            if (vf == 0) vf = vi;
            if (!step(t, (vf - vi) / (f * g))) return;
        }
        if (!(t > 0 || d == 0) && !step(t, (std::sqrt(vi * vi + 2 * f * g * d) - vi) / (f * g))) return;
    }
}

// The deceleration row: a step that cannot be formed is skipped.
void DecelerationTableRow(Row& r, double g, int variable, int SolveFor, int rowNumber) {
    double &f = r.f, &d = r.d, &t = r.t, &vi = r.vi, &vf = r.vf;
    // As in the acceleration row, the distance form overwrites the time form when both are known.
    if (!(vi > 0)) {
        if (t > 0) StoreIfFinite(vi, vf + f * g * t);
        if (d > 0) StoreIfFinite(vi, std::sqrt(vf * vf + 2 * g * d * f));
    }
    for (int pass = 0; pass < 3; ++pass) {
        // Distance and time from the initial speed down to rest, whatever the final speed of the
        // row. With vi = 32.2 and f * g = 16.1 they are 32.2 ft and 2 s.
        StoreIfFinite(r.stopDistance, vi * vi / (2 * g * f));
        StoreIfFinite(r.stopTime, std::sqrt(r.stopDistance / (f * g / 2)));
        if (t > 0 && vf == 0) StoreIfFinite(vf, vi - f * g * t);
        if (t > 0 && d == 0) StoreIfFinite(d, vi * t - f * g * t * t / 2);
        if (!((d > 0 && vf == 0) || t > 0)) StoreIfFinite(t, (vi - vf) / (f * g));
        if (!(d == 0 || t > 0)) {
            // A distance beyond the stop gives the time to standstill: with vi = 32.2, f * g =
            // 16.1 and d = 40, x is negative, becomes 0, and t is 2 s. The next pass then forms a
            // final speed of 0.
            double x = vi * vi - 2 * f * g * d;
            if (x < 0) x = 0;
            StoreIfFinite(t, (vi - std::sqrt(x)) / (f * g));
        }
        // The time table starts at 0, which the steps above read as a missing time: they would
        // fill in the time to a full stop, 2 s for vi = 32.2 and f * g = 16.1. Row 1 is therefore
        // set back to the start of the run after each pass.
        if (variable == 3 && rowNumber == 1) {
            t = 0;
            vf = vi;
        }
        // The distance table for SolveFor 2 also starts at 0 and needs the same reset, here with
        // the distance too.
        if (variable == 2 && SolveFor == 2 && rowNumber == 1) {
            d = 0;
            t = 0;
            vf = vi;
        }
    }
}

// The varied value arrives in internal units. The seeds are written in the order factor, distance,
// time, initial speed, final speed, and a 0 among them marks what the row has to solve.
TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    const EventValues& e = w.e;
    const double x = q.value;
    // A given input's value; 0 for one left empty.
    const auto given = [](const Quantity& typed, double value) { return typed.given() ? value : 0.0; };
    const EventCase& in = w.typed;
    Row r;
    const bool accel = w.mode == Acceleration;
    const int k = w.variable;
    // Set when the varied distance is a sideways one, which must not replace the distance
    // travelled.
    bool lateral = false;
    if (accel) {
        switch (k) {
            case 1:
                // SolveFor 1 keeps distance and final speed and solves the initial speed; 2 keeps
                // distance and initial speed and solves the final; 3 keeps both speeds and solves
                // the distance. The time is left at 0 in each case, because the event's own time
                // belongs to the event's factor, not to x.
                r = {x, w.SolveFor == 3 ? 0 : e.distance, 0, w.SolveFor == 2 || w.SolveFor == 3 ? e.initial : 0,
                     w.SolveFor == 1 || w.SolveFor == 3 ? e.final : 0};
                break;
            case 2:
                r = {e.factor, x, 0, e.initial, 0};
                break;
            case 3:
                r = {e.factor, 0, x, e.initial, 0};
                break;
            default:
                // Values the event solve worked out are left at 0, so that they are formed again
                // for the varied speed and not held at the event's result.
                r = {e.factor, given(in.distance, e.distance), given(in.time, e.time), given(in.initial, e.initial),
                     given(in.final, e.final)};
                (k == 4 ? r.vi : r.vf) = x;
                break;
        }
        AccelerationTableRow(r, s.Gravity);
    } else {
        switch (k) {
            case 1:
                r.f = x;
                if (w.SolveFor == 1) {
                    r.d = e.distance;
                    r.vf = e.final;
                } else if (w.SolveFor == 2) {
                    r.d = e.distance;
                    r.vi = e.initial;
                } else if (w.SolveFor == 3) {
                    r.vi = e.initial;
                    r.vf = e.final;
                } else {
                    // When all four are above 0 the row routine has nothing left to fill in, and
                    // just the stop distance and time follow the varied factor.
                    r.d = e.distance;
                    r.t = e.time;
                    r.vi = e.initial;
                    r.vf = e.final;
                }
                break;
            case 2:
                if (w.SolveFor >= 3) {
                    // Each row repeats the solved event; x shows in the distance cell alone.
                    lateral = true;
                    r = {e.factor, e.distance, e.time, e.initial, e.final};
                } else {
                    // With an initial speed typed the final speed is solved for each distance;
                    // without one the event's final speed is kept and the initial speed is solved.
                    r = {e.factor, x, 0, in.initial.given() ? e.initial : 0, in.initial.given() ? 0 : e.final};
                }
                break;
            case 3:
                r = {e.factor, 0, x, e.initial, 0};
                break;
            default:
                r = {e.factor, given(in.distance, e.distance), given(in.time, e.time), given(in.initial, e.initial),
                     given(in.final, e.final)};
                (k == 4 ? r.vi : r.vf) = x;
                break;
        }
        DecelerationTableRow(r, s.Gravity, k, w.SolveFor, q.row);
    }
    // The varied column shows the row's value; the others the solved row.
    if (k == 1) r.f = x;
    if (k == 2 && !lateral) r.d = x;
    TableRowResult out;
    // The varied speed is shown from x, not from the row: a speed of 0 counts as missing in the
    // row routines, which may have put another value there.
    const QString f = Cut(ShowFactor(r.f, s).display, s), t = Cut(r.t, s),
                  vi = Cut(ShowSpeed(k == 4 ? x : r.vi, s).display, s),
                  vf = Cut(ShowSpeed(k == 5 ? x : r.vf, s).display, s);
    const double shownD = ShowLength(lateral ? x : r.d, s).display;
    const QString d = Cut(shownD, s);
    if (accel) {
        // The empty cells keep these columns under the headings that BuildOmniTable sets for an
        // acceleration. The file items have no such gaps and must stay in the order of the table
        // heads in OmniOutputFiles.
        out.cells = {f, QString(), d, QString(), t, QString(), vi, QString(), vf};
        out.fileItems = {f, d, t, vi, vf};
    } else {
        const QString sd = Cut(ShowLength(r.stopDistance, s).display, s), st = Cut(r.stopTime, s);
        // No value is worked out here for the two columns headed Dist (Srv) and Dist (S+R).
        const QString na = QStringLiteral("N/A");
        out.cells = {f, d, t, sd, st, na, na, vi, vf};
        out.fileItems = {f, d, t, sd, st, na, na, vi, vf};
    }
    // The motion takes the distance travelled even in a lateral table, in the length unit on show.
    MotionRecord m;
    m.time = r.t;
    m.x = ShowLength(r.d, s).display;
    out.motion = m;
    out.solved = true;
    return out;
}

}  // namespace

// Numbered like the menu rows, so 4 gives "Speed (I)"; a number outside 1 to 5 gives an empty
// text.
QString QuantityCaption(int k) {
    static const char* const names[] = {"", "Factor", "Distance", "Time", "Speed (I)", "Speed (F)"};
    return k >= 1 && k <= 5 ? QString::fromLatin1(names[k]) : QString();
}

// The variable must be 1 to 5: GroupCell turns it into cells 16 to 30, and for an index outside
// these and the two percentages MenuField returns a null pointer, which the cell reader below does
// not test for.
OmniTable BuildOmniTable(const OmniTableRequest& q, const Settings& s) {
    OmniTable t;
    const bool accel = q.mode == Acceleration;
    const bool rate = !s.on(opt::AccelFactor);
    const EventValues& v = q.event;
    const int k = q.variable;
    const QString lengthUnit = Unit(LblLengthFt(s));
    // A cell as typed (an empty one counts 0), in internal units.
    const auto cell = [&](int index, const InConverter& in) {
        double x = MenuField(q.menu, index)->or0();
        // Times are stored in seconds as typed, so their cells pass an empty converter.
        if (in) in(x, s);
        return x;
    };

    IterationBuild b;
    b.page = q.page;
    b.allRows = q.allRows;
    FmtConverter fmt;
    // A SolveFor below 1 leaves open which value the rows should solve. The time table does
    // without it, since its rows start from the factor and the initial speed.
    bool refused = q.SolveFor < 1 && k != 3;
    switch (k) {
        case 1:
            b.range = {cell(GroupCell(FactorRow), InAccel), cell(GroupCell(FactorRow) + 1, InAccel),
                       cell(GroupCell(FactorRow) + 2, InAccel)};
            b.rule = {true, true};
            fmt = ShowFactor;
            if (accel)
                t.variableHeading = rate ? QStringLiteral("Rate (Acc)") : QStringLiteral("Factor (Acc)");
            else
                t.variableHeading = rate ? QStringLiteral("Rate (Dec)") : QStringLiteral("mu (Surface)");
            break;
        case 2:
            b.range = {cell(GroupCell(DistanceRow), InLengthFt), cell(GroupCell(DistanceRow) + 1, InLengthFt),
                       cell(GroupCell(DistanceRow) + 2, InLengthFt)};
            // The rows then run over the event's own distance, from 0 to its end. The menu's
            // minimum and maximum are set aside and its interval alone counts.
            if (q.SolveFor == 2) {
                b.range.minimum = 0;
                b.range.maximum = v.distance;
            }
            b.rule = {false, true};
            fmt = ShowLength;
            t.variableHeading = !accel && q.SolveFor >= 3 ? QStringLiteral("Lateral Distance")
                                                          : QStringLiteral("Distance (") + lengthUnit + u')';
            break;
        case 3:
            // The time table likewise covers the whole event, and of its menu row just the
            // interval is read.
            b.range = {0, v.time, cell(GroupCell(TimeRow) + 2, {})};
            fmt = ShowTime;
            t.variableHeading = QStringLiteral("Time (sec)");
            break;
        default: {
            // Group 4 reads cells 25 to 27 and group 5 cells 28 to 30, in the order minimum,
            // maximum, interval.
            const int first = GroupCell(k);
            b.range = {cell(first, InSpeed), cell(first + 1, InSpeed), cell(first + 2, InSpeed)};
            fmt = ShowSpeed;
            const QString name = k == 4 ? QStringLiteral("Initial Speed") : QStringLiteral("Final Speed");
            t.variableHeading = accel ? name : name + QStringLiteral(" (") + Unit(LblSpeedPrimary(s)) + u')';
            break;
        }
    }
    if (accel)
        t.headings = {rate ? QStringLiteral("Rate (Acc)") : QStringLiteral("f (Acc)"),
                      QString(),
                      QStringLiteral("Distance"),
                      QString(),
                      QStringLiteral("Time"),
                      QString(),
                      QStringLiteral("Initial Speed"),
                      QString(),
                      QStringLiteral("Final Speed")};
    else
        t.headings = {rate ? QStringLiteral("Rate (Dec)") : QStringLiteral("mu (Surface)"),
                      k == 2 && q.SolveFor >= 3 ? QStringLiteral("Dist (Lat)") : QStringLiteral("Distance"),
                      QStringLiteral("Time"),
                      QStringLiteral("Stop (Dist)"),
                      QStringLiteral("Stop (Time)"),
                      QStringLiteral("Dist (Srv)"),
                      QStringLiteral("Dist (S+R)"),
                      QStringLiteral("Initial Speed"),
                      QStringLiteral("Final Speed")};
    // The check waits until here so that even a refused table goes back with its headings.
    if (refused) {
        t.page.usable = false;
        return t;
    }
    RowData data;
    data.mode = q.mode;
    data.variable = k;
    data.SolveFor = q.SolveFor;
    data.e = v;
    data.typed = q.typed;
    data.s = &s;
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    if (k == 1 && t.page.usable) {
        // The factor's range: minimum and maximum cut to the shown decimals, the
        // interval as the plain number it is.
        t.page.minimumText = Cut(ShowFactor(t.page.range.minimum, s).display, s);
        t.page.maximumText = Cut(ShowFactor(t.page.range.maximum, s).display, s);
        // Fifteen digits keep a fine step readable: 0.005 cut to two decimals would no longer read
        // as 0.005.
        t.page.intervalText = QString::number(ShowFactor(t.page.range.interval, s).display, 'g', 15);
    }
    return t;
}

// Any mode other than Acceleration takes the deceleration layout. The heads must match the file
// items of SolveRow in number and order: five for an acceleration, nine otherwise.
TableOutputFiles OmniOutputFiles(int mode, const IterationPage& page, const QDateTime& when, const Settings& s) {
    const QString unit = Unit(LblLengthFt(s));
    TableOutputSpec spec;
    spec.lengthUnit = unit;
    if (mode == Acceleration) {
        spec.outputName = QStringLiteral("TDAcc");
        spec.title = QStringLiteral("Molvane Time-Distance Acceleration");
        spec.tableHeads = {QStringLiteral("fa-Acc"), "Dist(" + unit + ")", QStringLiteral("Time"),
                           QStringLiteral("Initial Spd"), QStringLiteral("Final Spd")};
    } else {
        spec.outputName = QStringLiteral("TDDec");
        spec.title = QStringLiteral("Molvane Time-Distance Deceleration");
        spec.tableHeads = {QStringLiteral("f-Surface"), "Dist(" + unit + ")",          QStringLiteral("Time"),
                           QStringLiteral("Stop Dist"), QStringLiteral("Stop Time"),   QStringLiteral("Dist(Srv)"),
                           QStringLiteral("Dist(S+R)"), QStringLiteral("Initial Spd"), QStringLiteral("Final Spd")};
    }
    TableOutputFiles files(spec, when);
    files.addRows(page.allRows, s);
    return files;
}

// Returns the value first in display units, then in internal ones: with lengths shown in metres, a
// distance of 100 ft gives 30.48 and 100. It is the solved value, but only for an input that was
// typed; a blank input or a k outside 1 to 5 gives two zeros.
std::pair<double, double> AutoFillBase(int k, const EventValues& v, const EventCase& typed, const Settings& s) {
    if (k < 1 || k > 5) return {0, 0};
    const Quantity* given[] = {nullptr, &typed.factor, &typed.distance, &typed.time, &typed.initial, &typed.final};
    if (given[k]->blank()) return {0, 0};
    const double solved[] = {0, v.factor, v.distance, v.time, v.initial, v.final};
    const double x = solved[k];
    switch (k) {
        case 1:
            return {FmtAccel(x, s).display, x};
        case 2:
            return {FmtLengthFt(x, s).display, x};
        case 3:
            return {x, x};
        default:
            return {FmtSpeedPrimary(x, s).display, x};
    }
}

// ---- Uncertainty ---------------------------------------------------------------------------

std::optional<double> EvaluateEvent(int FdResultVariable, FdWorking w, const FdEventShape& e, const Settings& s) {
    // Works out one result from the working values and returns it in display units, or nothing
    // when it cannot be formed. For results 2 to 5 the typed inputs, not the varied numbers,
    // decide which formula applies, so a High or Low value cannot switch to another one.
    const double g = s.Gravity;
    const double f = w.factor;
    double d = w.distance, t = w.time, vi = w.initial, vf = w.final;
    const auto input = [&](int i) -> const Quantity& {
        return i == DistanceInput       ? e.typed.distance
               : i == TimeInput         ? e.typed.time
               : i == InitialSpeedInput ? e.typed.initial
                                        : e.typed.final;
    };
    const auto blank = [&](int i) { return input(i).blank(); };
    const auto positive = [&](int i) { return input(i).or0() > 0; };
    bool ok = true;
    // A value that is not finite is stored all the same, but it clears ok for good, and done then
    // returns nothing even if later steps come out finite.
    const auto set = [&ok](double& target, double value) {
        if (!std::isfinite(value)) ok = false;
        target = value;
    };
    std::optional<double> result;
    const auto done = [&](double value) -> std::optional<double> {
        if (!ok || !std::isfinite(value)) return std::nullopt;
        return value;
    };
    // Solved from d = vi * t - a * t * t / 2, or from the speeds when time or distance is missing.
    // With vi = 44, d = 100, t = 4 and g = 32.2 it is 0.683 - 0.388, about 0.295. The absolute
    // value lets one expression serve speeding up and slowing down.
    if (FdResultVariable == 1) {
        double F = 0;
        if (d > 0 && t > 0) {
            if (vi > 0)
                set(F, std::fabs(vi / (g * t / 2) - d / (g * t * t / 2)));
            else if (vf > 0)
                set(F, std::fabs(vf / (g * t / 2) - d / (g * t * t / 2)));
            else
                set(F, std::fabs(2 * d / (g * t * t)));
        } else if (d > 0) {
            set(F, std::fabs((vi * vi - vf * vf) / (2 * d * g)));
        } else if (t > 0) {
            set(F, std::fabs((vi - vf) / (g * t)));
        } else {
            return std::nullopt;
        }
        return done(s.on(opt::AccelRate) ? FmtAccelPrimary(F, s).display : F);
    }
    if (FdResultVariable < 2 || FdResultVariable > 5) return std::nullopt;
    const bool accel = e.mode == Acceleration;
    // A factor of 0 makes the divisions by this value infinite or undefined, and those results
    // come back empty.
    const double a = g * f;  // the magnitude of the acceleration
    switch (FdResultVariable) {
        case 2: {
            // A blank time comes from the two speeds. If the initial speed is blank instead, it is
            // put in through the final one: slowing with a = 16.1, t = 2 and vf = 10 gives 42.2 *
            // 2 - 32.2 = 52.2 ft.
            if (blank(TimeInput)) set(t, accel ? (vf - vi) / a : (vi - vf) / a);
            double D = 0;
            if (accel)
                set(D, a * t * t / 2 + (blank(InitialSpeedInput) ? (vf - a * t) * t : vi * t));
            else
                set(D, blank(InitialSpeedInput) ? (a * t + vf) * t - a * t * t / 2 : vi * t - a * t * t / 2);
            return done(FmtLengthFt(D, s).display);
        }
        case 3: {
            // The time formulae below need an initial speed, so a blank one is worked back first,
            // from the time if one was typed, else from the distance.
            if (blank(InitialSpeedInput)) {
                if (positive(FinalSpeedInput) && positive(TimeInput))
                    set(vi, accel ? vf - t * a : t * a + vf);
                else if (positive(FinalSpeedInput) && positive(DistanceInput))
                    set(vi, std::sqrt(accel ? vf * vf - 2 * d * a : vf * vf + 2 * d * a));
            }
            if (blank(DistanceInput)) return done(accel ? (vf - vi) / a : (vi - vf) / a);
            if (accel) return done((std::sqrt(std::fabs(vi * vi + 2 * a * d)) - vi) / a);
            // Unlike the table row, which holds the vehicle at rest, this gives no result past the
            // stop: a varied distance of 40 ft fails where the vehicle halts after 32.2.
            const double q = vi * vi - 2 * a * d;
            if (q < 0) return std::nullopt;  // the vehicle stops before the distance ends
            return done((vi - std::sqrt(q)) / a);
        }
        case 4: {
            // The first blank among distance, time and final speed picks the formula. With none of
            // them blank there is no result.
            double Vi = 0;
            if (blank(DistanceInput))
                set(Vi, accel ? vf - t * a : t * a + vf);
            else if (blank(TimeInput))
                set(Vi, std::sqrt(accel ? vf * vf - 2 * d * a : vf * vf + 2 * d * a));
            else if (blank(FinalSpeedInput))
                set(Vi, accel ? d / t - t * a / 2 : t * a / 2 + d / t);
            else
                return std::nullopt;
            return done(FmtSpeedPrimary(Vi, s).display);
        }
        default: {
            // A blank initial speed is the average speed d / t corrected by half the speed change.
            // Slowing with d = 100, t = 4 and a = 9.5 gives 25 + 19 = 44, and the final speed is
            // then sqrt(1936 - 1900) = 6.
            if (blank(InitialSpeedInput)) set(vi, accel ? d / t - t * a / 2 : t * a / 2 + d / t);
            double Vf = 0;
            if (blank(DistanceInput))
                set(Vf, accel ? t * a + vi : vi - t * a);
            else
                set(Vf, std::sqrt(accel ? vi * vi + 2 * d * a : vi * vi - 2 * d * a));
            return done(FmtSpeedPrimary(Vf, s).display);
        }
    }
    return result;
}

// Fills the heads, the nominal values and the High and Low limits, runs the finite differences,
// and writes the body from their result. Cells are addressed by column first, then row.
OmniFdGrid BuildOmniFdGrid(int mode, const EventValues& v, const EventCase& typed, const OmniMenu& menu,
                           const ShownTexts& shown, int FdResultVariable, const Settings& s) {
    OmniFdGrid g;
    const bool rate = s.on(opt::AccelRate);
    const QString factorName = rate ? QStringLiteral("Rate") : QStringLiteral("Friction (Mu)");
    QString resultName;
    if (FdResultVariable == 1)
        resultName = factorName;
    else if (FdResultVariable >= 2 && FdResultVariable <= 5)
        resultName = QuantityCaption(FdResultVariable);
    auto& cell = g.cell;
    SetFdGridHeads(g, resultName);
    cell[8][14] = QStringLiteral("Sum:");
    cell[8][15] = QStringLiteral("Square Root:");

    // Rows 3 and 8 are left out, which sets the factor and the two speeds apart from distance and
    // time.
    const int highRow[5] = {1, 4, 6, 9, 11}, lowRow[5] = {2, 5, 7, 10, 12};
    const QString names[5] = {factorName, QStringLiteral("Distance"), QStringLiteral("Time"),
                              QStringLiteral("Speed (I)"), QStringLiteral("Speed (F)")};
    // The nominal factor as its cells are typed: a rate (factor x g) with the rate
    // display; the evaluation itself always takes the factor of g.
    const double nominalFactor = rate ? v.factor * s.Gravity : v.factor;
    std::vector<FdInput> inputs;
    const InConverter conv[5] = {InAccel, InLengthFt, InConverter{}, InSpeed, InSpeed};
    for (int i = 0; i < 5; ++i) {
        cell[1][size_t(highRow[i])] = QStringLiteral("High:");
        cell[1][size_t(lowRow[i])] = QStringLiteral("Low:");
        cell[2][size_t(highRow[i])] = cell[2][size_t(lowRow[i])] = names[i];
        cell[3][size_t(highRow[i])] = cell[3][size_t(lowRow[i])] =
            i == 0 ? Cut(nominalFactor, s) : shown.input[size_t(i + 1)];
        // The cells keep what was typed in the units shown then; the evaluation takes
        // internal units.
        const MenuCells& m = menu.cells[size_t(i + 1)];
        const auto internal = [&](const Quantity& q) {
            // A blank limit stays blank, so that it is not taken for a typed 0.
            if (q.blank()) return Quantity();
            double x = q.or0();
            if (conv[i]) conv[i](x, s);
            return Quantity(x);
        };
        // The maximum goes with High and the minimum with Low. The place in this list is the input
        // number the evaluator receives, so it has to follow the menu order.
        inputs.push_back({names[i],
                          shown.high[size_t(i + 1)],
                          shown.low[size_t(i + 1)],
                          {internal(m.maximum), internal(m.minimum)}});
    }

    struct Data {
        FdWorking w;
        FdEventShape e;
        int variable = 0;
        const Settings* s = nullptr;
    } data;
    // The order here is factor, speeds, distance, time, unlike the menu order of the field list in
    // the evaluator below.
    data.w = {v.factor, v.initial, v.final, v.distance, v.time};
    data.e.mode = mode;
    data.e.typed = typed;
    data.variable = FdResultVariable;
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](Data& d, int input, double value) {
        double* field[5] = {&d.w.factor, &d.w.distance, &d.w.time, &d.w.initial, &d.w.final};
        // An input number outside 0 to 4 replaces nothing, so the evaluation runs on the values as
        // they stand.
        if (input >= 0 && input < 5) *field[input] = value;
        return EvaluateEvent(d.variable, d.w, d.e, *d.s);
    });
    g.fd = RunFiniteDifference(inputs, evaluate, s);
    const FdResult& fd = g.fd;

    // EvaluateEvent gives its results in display units, while the formatters that add the unit
    // expect internal ones. Distances and speeds are therefore converted back first: 30.48 m
    // becomes 100 ft and is then written as metres again.
    const auto resultText = [&](double x) -> QString {
        switch (FdResultVariable) {
            case 1:
                return Cut(x, s);
            case 2: {
                InLengthFt(x, s);
                return FmtLengthFt(x, s).text;
            }
            case 3:
                return Cut(x, s) + QStringLiteral(" s");
            default: {
                InSpeed(x, s);
                return FmtSpeedPrimary(x, s).text;
            }
        }
    };
    SetFdGridBody(g, fd, highRow, lowRow, s, resultText);
    return g;
}

}  // namespace molvane::tcb
