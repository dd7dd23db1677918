/*
 * Re-solves an acceleration with one value replaced at a time and lays the results out as
 * iteration rows or as a high and low grid. BuildAccelerationTable chooses the range and number
 * format for the variable and gives SolveRow to the shared paging code; SolveRow marks unknowns
 * with 0 and lets SolveTableRow fill them. BuildAccelerationFdTable writes labels and nominals,
 * then passes the shared difference code an evaluator around SolveFdResult. Both start from
 * EventOf, so the case should be solved first; otherwise the typed values are used.
 * AccelerationOutputFiles takes the page a table build returned.
 */
#include "timedistance/acceleration/acceleration_tables.h"

#include <cmath>

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::tda {

namespace {

// The typed input of menu row r.
const Quantity& RowInput(const AccelerationCase& c, int r) {
    // Element 0 repeats the factor, so a row outside 1 to 5 yields the factor instead of reading
    // past the array. The reference returned points into c and is valid as long as c is.
    const Quantity* in[6] = {&c.factor, &c.factor, &c.distance, &c.time, &c.speedInitial, &c.speedFinal};
    return *in[r >= 1 && r <= 5 ? r : 0];
}

QString Unit(const QString& label) { return label.trimmed(); }

// v is a copy, so the cut FormatDecimals makes to its argument does not reach the caller's number.
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

using InputUnitShow = Shown (*)(double, const Settings&, const QString&);

// Everything one table row needs, copied for every row.
struct RowData {
    double fa = 0, D = 0, T = 0, Vi = 0, Vf = 0;
    // True where the user typed the value, as opposed to one the solve completed.
    bool shownD = false, shownT = false, shownVi = false, shownVf = false;
    QString variable;
    int SolveFor = 1, IterationColumn = 0;
    // Copies of the row data share this pointer, so the settings must outlive the row solver.
    const Settings* s = nullptr;
};

// Puts the row's value in place of the variable, sets what is to be found to 0, solves, and
// formats the outcome in display units.
TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    double fa = w.fa, D = 0, T = 0, Vi = 0, Vf = 0;
    const double x = q.value;
    if (w.variable == u"T") {
        // D and Vf stay 0, which asks SolveTableRow to find them from the time and the initial
        // speed.
        T = x, Vi = w.Vi;
    } else if (w.variable == u"D") {
        D = x, Vi = w.Vi;
    } else if (w.variable == u"S") {
        // Only typed values go in. A completed distance or time belongs to the old speed, and
        // since it is not 0 it would be kept and contradict the new one.
        D = w.shownD ? w.D : 0;
        T = w.shownT ? w.T : 0;
        if (w.IterationColumn == 0) {
            Vi = x, Vf = w.shownVf ? w.Vf : 0;
        } else {
            Vi = w.shownVi ? w.Vi : 0, Vf = x;
        }
    } else {  // "F"
        fa = x;
        // Each choice supplies two values and leaves two open: 1 finds the initial speed and time,
        // 2 the time and final speed, 3 the distance and time.
        if (w.SolveFor == 1) D = w.D, Vf = w.Vf;
        if (w.SolveFor == 2) D = w.D, Vi = w.Vi;
        if (w.SolveFor == 3) Vi = w.Vi, Vf = w.Vf;
    }
    TableRowResult r;
    const QString factor = Cut(FmtAccel(fa, s).display, s);
    const bool ok = SolveTableRow(fa, D, T, Vi, Vf, s.Gravity);
    // Must follow the solve, which fills D, T, Vi and Vf in place; the texts of a failed row come
    // from here too.
    const QString d = Cut(FmtLengthFt(D, s).display, s), t = Cut(T, s), vi = Cut(FmtSpeedPrimary(Vi, s).display, s),
                  vf = Cut(FmtSpeedPrimary(Vf, s).display, s);
    if (!ok) {
        // What was known before the solve stays; the rest says the row has no solution.
        r.solved = false;
        r.cells = QStringList(AccelerationTableColumns, QString());
        r.cells[0] = factor;
        if (w.variable == u"D") r.cells[2] = d;
        if (w.variable == u"S") r.cells[w.IterationColumn == 0 ? 6 : 8] = w.IterationColumn == 0 ? vi : vf;
        // The failure text takes the time column. File items and motion stay unset for such a row.
        r.cells[4] = FdFailedText();
        return r;
    }
    // Values sit in the even columns with empty ones between, nine in all, to match the headings.
    r.cells = {factor, QString(), d, QString(), t, QString(), vi, QString(), vf};
    // The same five values without the gaps, in the order of the heads that
    // AccelerationOutputFiles sets.
    r.fileItems = {factor, d, t, vi, vf};
    MotionRecord m;
    m.time = T;
    // The distance is stored in the display unit, the time in seconds.
    m.x = FmtLengthFt(D, s).display;
    r.motion = m;
    return r;
}

}  // namespace

AccelerationTable BuildAccelerationTable(const AccelerationTableRequest& q, const Settings& s) {
    AccelerationTable t;
    const bool factorShown = s.on(opt::AccelFactor);
    t.headings = {factorShown ? QStringLiteral("f (Acc)") : QStringLiteral("Rate (Acc)"),
                  QString(),
                  QStringLiteral("Distance"),
                  QString(),
                  QStringLiteral("Time"),
                  QString(),
                  QStringLiteral("Initial Speed"),
                  QString(),
                  QStringLiteral("Final Speed")};
    const auto& cells = q.typed.cells;
    const auto range = [&](int row) {
        // Blank cells become 0 in the range.
        const MenuCells& m = cells[size_t(row)];
        return IterationRange{m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    };
    const EventValues e = EventOf(q.typed, q.solved);
    IterationBuild b;
    b.page = q.page;
    b.allRows = q.allRows;
    FmtConverter fmt;
    bool usable = true;
    if (q.variable == u"T") {
        // Runs from 0 to the event's time; of the menu cells just the interval is used.
        b.range = {0, e.T, cells[TimeRow].interval.or0()};
        t.variableHeading = QStringLiteral("Time (sec)");
        fmt = [](double v, const Settings& st) { return FmtSeconds(v, st); };
    } else if (q.variable == u"D") {
        b.range = range(DistanceRow);
        // When the time is solved for, the typed limits give way to 0 and the event's distance,
        // while the typed interval stays.
        if (q.SolveFor == 2) b.range.minimum = 0, b.range.maximum = e.D;
        b.rule.maximumAboveZero = true;
        usable = q.SolveFor > 0;
        t.variableHeading = "Distance (" + Unit(LblLengthFt(s)) + ")";
        fmt = [](double v, const Settings& st) { return FmtLengthFt(v, st); };
    } else if (q.variable == u"S") {
        b.range = range(q.IterationColumn == 0 ? SpeedInitialRow : SpeedFinalRow);
        usable = q.SolveFor > 0;
        t.variableHeading =
            (q.IterationColumn == 0 ? QStringLiteral("Initial Speed (") : QStringLiteral("Final Speed (")) +
            Unit(LblSpeedPrimary(s)) + ")";
        fmt = [](double v, const Settings& st) { return FmtSpeedPrimary(v, st); };
    } else if (q.variable == u"F") {
        b.range = range(FactorRow);
        // A factor of 0 would leave the time to be divided by zero, so both limits must be above
        // it.
        b.rule.minimumAboveZero = b.rule.maximumAboveZero = true;
        usable = q.SolveFor > 0;
        t.variableHeading = factorShown ? QStringLiteral("Factor (Acc)") : QStringLiteral("Rate (Acc)");
        fmt = [](double v, const Settings& st) {
            Shown sh = FmtAccel(v, st);
            // The text is rebuilt from a copy of the displayed figure, so sh.display itself keeps
            // its full precision.
            double d = sh.display;
            sh.text = FormatDecimals(d, st);
            return sh;
        };
    } else {
        usable = false;
    }
    // Returns with the headings filled and the page as it was constructed; no row is solved.
    if (!usable) return t;

    RowData data;
    data.fa = e.fa;
    data.D = e.D;
    data.T = e.T;
    data.Vi = e.Vi;
    data.Vf = e.Vf;
    // Taken from the typed case, because after a solve the event holds a value for each field and
    // could not tell typed from completed.
    data.shownD = q.typed.distance.given();
    data.shownT = q.typed.time.given();
    data.shownVi = q.typed.speedInitial.given();
    data.shownVf = q.typed.speedFinal.given();
    data.variable = q.variable;
    data.SolveFor = q.SolveFor;
    data.IterationColumn = q.IterationColumn;
    data.s = &s;
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    return t;
}

TableOutputFiles AccelerationOutputFiles(const IterationPage& page, const QDateTime& when, const Settings& s) {
    const QString unit = Unit(LblLengthFt(s));
    TableOutputSpec spec;
    spec.outputName = QStringLiteral("TDAcc");
    spec.title = QStringLiteral("Molvane Time-Distance Acceleration");
    // Five heads for the five file items of a row, in the same order; changing one list means
    // changing the other.
    spec.tableHeads = {QStringLiteral("fa-Acc"), "Dist(" + unit + ")", QStringLiteral("Time"),
                       QStringLiteral("Initial Spd"), QStringLiteral("Final Spd")};
    spec.lengthUnit = unit;
    TableOutputFiles files(spec, when);
    files.addRows(page.allRows, s);
    return files;
}

std::pair<double, double> AutoFillBase(int r, const AccelerationCase& c, const AccelerationResult& solved,
                                       const Settings& s) {
    // The range test has to come before RowInput, which would answer for the factor on a bad row.
    // A blank input gives zeros even when the solve completed a value for it.
    if (r < 1 || r > 5 || RowInput(c, r).blank()) return {0, 0};
    const EventValues e = EventOf(c, solved);
    switch (r) {
        case 1:
            return {FmtAccel(e.fa, s).display, e.fa};
        case 2:
            return {FmtLengthFt(e.D, s).display, e.D};
        case 3:
            // Seconds are both the display and the internal unit, so the two numbers are equal.
            return {e.T, e.T};
        case 4:
            return {FmtSpeedPrimary(e.Vi, s).display, e.Vi};
        default:
            return {FmtSpeedPrimary(e.Vf, s).display, e.Vf};
    }
}

namespace {

// x arrives in display units, as SolveFdResult returns it. Distances and speeds are first turned
// back to internal units in place, because the Fmt functions expect those; a time needs no
// conversion.
QString FormatFdResultText(double x, int choice, const Settings& s) {
    if (choice == 1) {
        InLengthFt(x, s);
        return FmtLengthFt(x, s).text;
    }
    if (choice == 2) return FormatDecimals(x, s).trimmed() + QStringLiteral(" s");
    InSpeed(x, s);
    return FmtSpeedPrimary(x, s).text;
}

struct FdData {
    FdWorkingSet set;
    FdGiven given;
    int choice = 0;
    const Settings* s = nullptr;
};

}  // namespace

AccelerationFdGrid BuildAccelerationFdTable(const AccelerationCase& c, const AccelerationResult& solved,
                                            const std::function<QString(int cell)>& cellTexts, int FdResultChoice,
                                            const Settings& s) {
    AccelerationFdGrid g;
    const bool rate = s.on(opt::AccelRate);
    const QString factorName = rate ? QStringLiteral("Rate") : QStringLiteral("Friction (Mu)");
    static const char* const resultNames[] = {"", "Distance", "Time", "Speed (I)", "Speed (F)"};
    const QString heading =
        FdResultChoice >= 1 && FdResultChoice <= 4 ? QString::fromLatin1(resultNames[FdResultChoice]) : QString();

    auto& cell = g.cell;
    SetFdGridHeads(g, heading);
    cell[8][14] = QStringLiteral("Sum:");
    cell[8][15] = QStringLiteral("Square Root:");
    g.boldCells = {{14, 7}, {15, 7}};

    const EventValues e = EventOf(c, solved);
    // The nominal factor in the unit of its cells: a rate while the rate setting is on.
    const double nominalFactor = rate ? FmtAccel(e.fa, s).display : e.fa;
    // Grid rows of the five inputs, in the order factor, distance, time, initial speed, final
    // speed. SetFdGridBody gets the same arrays below, so its figures line up with the labels
    // written here. The cells are indexed by column first, then row.
    const int highRow[5] = {1, 4, 6, 9, 11}, lowRow[5] = {2, 5, 7, 10, 12};
    const QString names[5] = {factorName, QStringLiteral("Distance"), QStringLiteral("Time"),
                              QStringLiteral("Speed (I)"), QStringLiteral("Speed (F)")};
    // A null entry means no unit conversion: the time is in seconds already, and the factor is
    // handled on its own in the loop.
    const InputUnitShow shown[5] = {nullptr, FmtLengthFt, nullptr, FmtSpeedPrimary, FmtSpeedPrimary};
    for (int i = 0; i < 5; ++i) {
        cell[1][size_t(highRow[i])] = QStringLiteral("High:");
        cell[1][size_t(lowRow[i])] = QStringLiteral("Low:");
        cell[2][size_t(highRow[i])] = cell[2][size_t(lowRow[i])] = names[i];
        // The nominal as its input shows it: cut to the decimals, blank when not given.
        const Quantity& input = RowInput(c, i + 1);
        // The factor shows the event's value, while the other four show what was typed and stay
        // blank if the solve completed them.
        QString nominal;
        if (i == 0)
            nominal = Cut(nominalFactor, s);
        else if (input.given())
            nominal = TrimmedNumberText(shown[i] ? shown[i](input.or0(), s, {}).display : input.or0(), s);
        cell[3][size_t(highRow[i])] = cell[3][size_t(lowRow[i])] = nominal;
    }

    std::vector<FdInput> inputs;
    for (int i = 0; i < 5; ++i) {
        // RowCell gives the Minimum cell and the Maximum follows it: for the factor 16 and 17, for
        // the final speed 28 and 29. The high text therefore comes from first + 1.
        const int first = tda::RowCell(i + 1);
        const MenuCells& m = c.cells[size_t(i + 1)];
        FdInput in{names[i], cellTexts(first + 1), cellTexts(first), {}};
        // Maximum before minimum, in step with the two texts above.
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }

    // The base for the evaluations: the completed event, with the typed pattern beside it so that
    // SolveFdResult knows which values to derive again.
    FdData data;
    data.set.FdFactor = e.fa;
    data.set.FdDistance = e.D;
    data.set.FdTime = e.T;
    data.set.FdSpeedInitial = e.Vi;
    data.set.FdSpeedFinal = e.Vf;
    data.given = GivenOf(c);
    data.choice = FdResultChoice;
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](FdData& w, int input, double value) -> std::optional<double> {
        // Must list the fields in the order in which the inputs were pushed, since the index picks
        // the field to replace. An index outside 0 to 4 replaces nothing, and the set is solved as
        // it stands.
        double* field[5] = {&w.set.FdFactor, &w.set.FdDistance, &w.set.FdTime, &w.set.FdSpeedInitial,
                            &w.set.FdSpeedFinal};
        if (input >= 0 && input < 5) *field[input] = value;
        return SolveFdResult(w.set, w.choice, w.given, *w.s);
    });
    g.fd = RunFiniteDifference(inputs, evaluate, s);
    const FdResult& fd = g.fd;

    SetFdGridBody(g, fd, highRow, lowRow, s, [&](double v) { return FormatFdResultText(v, FdResultChoice, s); });
    return g;
}

}  // namespace molvane::tda
