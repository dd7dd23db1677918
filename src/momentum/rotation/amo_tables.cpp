/*
 * Reruns the solver with one input changed at a time and lays the answers out as text, in two
 * forms: a paged iteration table and a finite difference grid. Both write the changed value
 * through SetRowValue into a copy of the case, so the caller's case is untouched. Both also solve
 * with the inertia uncut, which keeps small steps from vanishing in the rounding and lets a row be
 * compared with the nominal. ShowOf ties a menu row to its captions and unit formatter. Values
 * stay internal until they are written into a cell.
 */
#include "momentum/rotation/amo_tables.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "momentum/rotation/amo_model.h"

namespace molvane::amo {

namespace {

struct RowShow {
    const char* option;                                     // the menu option's caption
    const char* heading;                                    // the table's first column
    Shown (*fmt)(double, const Settings&, const QString&);  // nullptr: the number itself
};
// Indexed by MenuRow, so the order must follow that enum. Element 0 repeats the inertia and serves
// as the fallback for a row number out of range. Both vehicles' weights carry the same caption.
const RowShow& ShowOf(int r) {
    static const RowShow shows[MenuRows + 1] = {{"Inertia", "Inertia", FmtMomentOfInertia},
                                                {"Inertia", "Inertia", FmtMomentOfInertia},
                                                {"Weight", "Weight", FmtWeight},
                                                {"Wbase", "Wheelbase", FmtLengthFt},
                                                {"Wght (A)", "Weight (A)", FmtWeight},
                                                {"Friction", "Friction", nullptr},
                                                {"RAngle", "Rotation", nullptr},
                                                {"Dcom", "Dcom", FmtLengthFt},
                                                {"M. Arm ", "Moment Arm", FmtLengthFt},
                                                {"Weight", "Weight", FmtWeight},
                                                {"AAngle", "App Angle", nullptr},
                                                {"DAngle", "Dep Angle", nullptr},
                                                {"Speed", "Speed (V4)", FmtSpeedPrimary}};
    return shows[r >= InertiaRow && r <= MenuRows ? r : 0];
}

double Display(int r, double internal, const Settings& s) {
    const RowShow& v = ShowOf(r);
    return v.fmt ? v.fmt(internal, s, {}).display : internal;
}

// v is a copy, so the rounding that FormatDecimals does in place stays here and just the text goes
// out.
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// Speeds of the results in the family's per-second unit (f/s or m/s).
double PerSecond(double fps, const Settings& s) { return ImperialFamily(s) ? fps : fps * 0.3048; }
double TorqueShown(double lbFt, const Settings& s) { return ImperialFamily(s) ? lbFt : lbFt * 0.3048 / unit::LbPerKg; }

// Working state handed to SolveAmoRow for each row. The nominal speeds are already in the family's
// unit, ready to subtract. The settings are held by pointer and must outlive the table's
// construction.
struct AmoRowData {
    AmoCase typed;
    int variable = InertiaRow;
    double nominalDv2 = 0, nominalV2 = 0;
    bool nominalSolved = false;
    const Settings* s = nullptr;
};

TableRowResult SolveAmoRow(AmoRowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    // Overwrites the same input for each row, so no earlier row's value lingers in the copy.
    SetRowValue(w.typed, w.variable, q.value);
    const AmoResult r = SolveAngularMomentum(w.typed, s, false);
    TableRowResult row;
    // Starts with all columns empty; 1 and 5 stay so, matching the two blank headings.
    row.cells = QStringList(AmoTableColumns, QString());
    row.cells[0] = Cut(Display(w.variable, q.value, s), s);
    if (!r.solved()) {
        row.solved = false;
        // A failed row keeps its varied value and says so in the inertia column; the remaining
        // cells are left empty.
        row.cells[2] = FdFailedText();
        return row;
    }
    row.cells[2] = Cut(FmtMomentOfInertia(r.inertia.or0(), s).display, s);
    row.cells[3] = Cut(TorqueShown(r.torque.or0(), s), s);
    row.cells[4] = Cut(r.angularVelocity.or0(), s);
    const double dv2 = PerSecond(r.deltaV2.or0(), s);
    // Difference from the nominal, signed: a nominal of 30.0 and a row of 31.5 give 1.5. Without a
    // solved nominal the cell stays empty, while the row's own result is still shown.
    if (w.nominalSolved) row.cells[6] = Cut(dv2 - w.nominalDv2, s);
    row.cells[7] = Cut(dv2, s);
    if (r.impactSpeed2.given()) {
        const double v2 = PerSecond(r.impactSpeed2.or0(), s);
        if (w.nominalSolved && std::isfinite(w.nominalV2)) row.cells[8] = Cut(v2 - w.nominalV2, s);
        row.cells[9] = Cut(v2, s);
    }
    return row;
}

}  // namespace

QString VariableCaption(int r) { return QString::fromLatin1(ShowOf(r).option); }

// Writes an internal value into the input that menu row r stands for; other row numbers change
// nothing. A weight of vehicle 1 set here also moves a computed inertia, and Dcom has no effect on
// the results while the rotation is about the CG.
void SetRowValue(AmoCase& c, int r, double value) {
    if (r == InertiaRow) {
        // Varying the inertia makes it an entered one, otherwise the solver would compute it again
        // from the sizes and ignore the value.
        c.inertiaEntered = true;
        Input(c, Inertia) = value;
    } else if (r > InertiaRow && r <= MenuRows) {
        Input(c, RowInput(r)) = value;
    }
}

AmoTable BuildAmoTable(const AmoCase& c, int variable, int page, const Settings& s) {
    if (variable < InertiaRow || variable > MenuRows) variable = InertiaRow;
    const RowShow& show = ShowOf(variable);
    const QString speed = ImperialFamily(s) ? QStringLiteral("  f/s") : QStringLiteral("  m/s");
    AmoTable t;
    t.heading = QString::fromLatin1(show.heading);
    // The order must match the cell numbers filled by SolveAmoRow.
    t.headings = {t.heading,
                  QString(),
                  QStringLiteral("Inertia"),
                  QStringLiteral("Torque (T)"),
                  QStringLiteral("V Rotation"),
                  QString(),
                  QStringLiteral("Delta") + speed,
                  QStringLiteral("DeltaV2") + speed,
                  QStringLiteral("Delta") + speed,
                  QStringLiteral("SpeedV2") + speed};
    const MenuCells& m = c.cells[size_t(variable)];
    IterationBuild b;
    // Blank cells count as 0 in the range.
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    // A Minimum above the Maximum runs upward from the Maximum.
    if (b.range.maximum < b.range.minimum) std::swap(b.range.minimum, b.range.maximum);
    b.page = page;
    FmtConverter fmt;
    // The formatters take a third text argument that the table's converter type lacks, so small
    // wrappers pass an empty one. Rows without a formatter show the plain number.
    if (show.fmt)
        fmt = [f = show.fmt](double v, const Settings& st) { return f(v, st, {}); };
    else
        fmt = [](double v, const Settings& st) { return ShowValue(v, st, QString()); };
    AmoRowData data;
    data.typed = c;
    data.variable = variable;
    data.s = &s;
    // Solved uncut like the rows, so a row that repeats the nominal value shows a difference of 0.
    const AmoResult nominal = SolveAngularMomentum(c, s, false);
    data.nominalSolved = nominal.solved();
    data.nominalDv2 = PerSecond(nominal.deltaV2.or0(), s);
    // NAN marks a nominal without an impact speed; SolveAmoRow tests for it and leaves the speed
    // difference empty.
    data.nominalV2 = nominal.impactSpeed2.given() ? PerSecond(nominal.impactSpeed2.or0(), s) : NAN;
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveAmoRow), fmt, s);
    return t;
}

// Returns the input's nominal value twice, first in the unit on show and then in internal units. A
// blank input or an unknown row gives 0 for both.
std::pair<double, double> AutoFillBase(int r, const AmoCase& c, const AmoResult& result, const Settings& s) {
    if (r < InertiaRow || r > MenuRows) return {0, 0};
    if (r == InertiaRow) {
        // Prefers the inertia the solver used. If the case did not solve, an entered inertia still
        // serves, but a computed one is not available.
        const Quantity inertia = result.solved() ? result.inertia : (c.inertiaEntered ? Input(c, Inertia) : Quantity());
        if (inertia.blank()) return {0, 0};
        return {FmtMomentOfInertia(inertia.or0(), s).display, inertia.or0()};
    }
    const Quantity& q = Input(c, RowInput(r));
    if (q.blank()) return {0, 0};
    return {Display(r, q.or0(), s), q.or0()};
}

// Varies each input to its Maximum and its Minimum and fills a grid with column first, row second.
// The grid's rows report the impact speed alone; the delta-V analysis appears just in the summary
// lines.
AmoFdGrid BuildAmoFdTable(const AmoCase& c, const std::function<QString(int index)>& captionOf, const Settings& s) {
    AmoFdGrid g;
    const QString speed = ImperialFamily(s) ? QStringLiteral("  f/s") : QStringLiteral("  m/s");
    auto& cell = g.cell;
    const QString heads[AmoTableColumns] = {QStringLiteral("Variable"),      QStringLiteral("High"),
                                            QStringLiteral("Speed") + speed, QStringLiteral("Difference"),
                                            QStringLiteral("Diff^2"),        QStringLiteral("Low"),
                                            QStringLiteral("Speed") + speed, QStringLiteral("Difference"),
                                            QStringLiteral("Diff^2"),        QStringLiteral("Avg Sqrs")};
    for (int col = 0; col < AmoTableColumns; ++col) cell[size_t(col)][0] = heads[col];
    // Screen rows: vehicle 1's inputs under "V1", vehicle 2's under "V2".
    static const int gridRow[MenuRows + 1] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
    cell[0][1] = QStringLiteral("V1");
    cell[0][10] = QStringLiteral("V2");
    std::vector<FdInput> inputs;
    for (int r = InertiaRow; r <= MenuRows; ++r) {
        cell[0][size_t(gridRow[r])] = QString::fromLatin1(ShowOf(r).heading);
        const MenuCells& m = c.cells[size_t(r)];
        // The cell at RowCell is the Minimum and the next one the Maximum, so the high caption
        // takes the + 1. The value pair below keeps the same high, low order.
        FdInput in{VariableCaption(r), captionOf(RowCell(r) + 1), captionOf(RowCell(r)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    struct FdData {
        AmoCase typed;
        const Settings* s = nullptr;
        bool deltaV = false;
    };
    const auto evaluator = [](FdData& w, int input, double value) -> std::optional<double> {
        // Inputs count from 0 and menu rows from 1, hence the + 1. An index outside 0 to 11 leaves
        // the case as it stands, so it is solved unvaried.
        if (input >= 0 && input < MenuRows) SetRowValue(w.typed, input + 1, value);
        const AmoResult r = SolveAngularMomentum(w.typed, *w.s, false);
        if (!r.solved()) return std::nullopt;
        const Quantity& q = w.deltaV ? r.deltaV2 : r.impactSpeed2;
        // A solved case may have a delta-V but no impact speed; it then counts as a failure in the
        // speed analysis and not in the delta-V one.
        if (q.blank()) return std::nullopt;
        return PerSecond(q.or0(), *w.s);
    };
    FdOptions options;
    options.order = FdOrder::HighLowPerInput;
    options.blank = FdBlankRule::SkipBothBlankOrZero;
    // Each run gets its own copy of the case, so values set in the first cannot reach the second.
    g.impactSpeed = RunFiniteDifference(inputs, MakeFdEvaluator(FdData{c, &s, false}, evaluator), s, options);
    g.deltaV = RunFiniteDifference(inputs, MakeFdEvaluator(FdData{c, &s, true}, evaluator), s, options);

    for (const FdRow& row : g.impactSpeed.rows) {
        const size_t y = size_t(gridRow[row.input + 1]);
        // High results fill columns 1 to 4 and low ones 5 to 8, in the order value, speed,
        // difference, square. For example, the low square of the friction row goes to column 8 of
        // grid row 6.
        const size_t base = row.high ? 1 : 5;
        if (row.status == FdRowStatus::Skipped) continue;
        cell[base][y] = row.valueText;
        if (row.status == FdRowStatus::Failed) {
            cell[base + 1][y] = FdFailedText();
            continue;
        }
        cell[base + 1][y] = Cut(row.result, s);
        cell[base + 2][y] = Cut(row.difference, s);
        cell[base + 3][y] = Cut(row.square, s);
    }
    for (size_t i = 0; i < g.impactSpeed.inputs.size(); ++i) {
        const FdInputSummary& in = g.impactSpeed.inputs[i];
        // An input with a failed side gets no average, since a mean over the other side alone
        // would mislead.
        if (in.varied && !in.failed) cell[9][size_t(gridRow[i + 1])] = Cut(in.average, s);
    }
    const auto value = [&](const FdResult& fd, double v) {
        // Without a nominal there is nothing to measure an uncertainty against, so both summary
        // lines of that analysis show the failure text, without a unit.
        if (!fd.nominalSolved) return FdFailedText();
        double cut = v;
        FormatDecimals(cut, s);
        return NumberText(cut) + speed;
    };
    g.summary[0] = QStringLiteral("Finite Difference Analysis");
    g.summary[1] = QStringLiteral("deltaV2 Nominal =") + value(g.deltaV, g.deltaV.nominal);
    g.summary[2] = QStringLiteral("V2 Nominal =") + value(g.impactSpeed, g.impactSpeed.nominal);
    g.summary[3] = QStringLiteral("deltaV2 Uncertainty (+/-) =") + value(g.deltaV, g.deltaV.uncertainty);
    g.summary[4] = QStringLiteral("V2 Uncertainty (+/-) =") + value(g.impactSpeed, g.impactSpeed.uncertainty);
    return g;
}

}  // namespace molvane::amo
