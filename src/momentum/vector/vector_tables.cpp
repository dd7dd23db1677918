/*
 * Tabulates what the angle-mode trial solution gives when one or two of the eight menu inputs are
 * varied. BuildVectorTable and RunVectorFiniteDifference take the working values of a finished
 * solve through TrialInputsOf, read the ranges from the case's cells and hand the shared engines a
 * callback that runs SolveVectorTrial. Values stay in internal units until they are shown, where
 * the kind of the row (speed, weight or angle) picks the conversion. The result passed in has to
 * belong to the current case, since nothing here solves the case itself.
 */
#include "momentum/vector/vector_tables.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "momentum/core/velocity_change.h"
#include "momentum/vector/vector_model.h"

namespace molvane::vec {

namespace {

// A row that is neither speed nor weight counts as an angle in DisplayOf, FmtOfRow and
// VariableKind and is shown unconverted, so a row of a new kind needs a branch in those three and
// in AutoFillBase.
bool IsSpeedRow(int row) { return row == DV1LngRow; }
bool IsWeightRow(int row) { return row == W1Row || row == W2Row; }

// The value of a menu variable as its cells show it.
double DisplayOf(int row, double internal, const Settings& s) {
    if (IsSpeedRow(row)) return FmtSpeedPrimary(internal, s).display;
    if (IsWeightRow(row)) return FmtWeight(internal, s).display;
    return internal;
}

// FormatDecimals also cuts the variable it is given; the by-value parameter keeps the caller's
// number at full precision.
QString Decimals(double v, const Settings& s) { return FormatDecimals(v, s); }

// A speed cell: the fixed-decimal text of the primary display value, "NA" for none.
QString SpeedCell(const Quantity& v, const Settings& s) {
    if (!v.given()) return QStringLiteral("NA");
    return Decimals(FmtSpeedPrimary(v.or0(), s).display, s);
}

// Closing or separation speed at two decimals, in the primary unit.
QString TwoDecimals(double fps, const Settings& s) {
    double v = FmtSpeedPrimary(fps, s).display;
    FormatDecimalsAt(v, 2);
    return NumberText(v).trimmed();
}

// A variable2 of 0 means no second variable. The pointer s must be set before a row is solved, as
// both callbacks dereference it. The finite-difference run leaves the two variable numbers at
// their defaults, because it picks the row by input index.
struct VectorRowData {
    TrialInputs nominal;
    int variable1 = DV1LngRow, variable2 = 0;
    const Settings* s = nullptr;
};

TableRowResult SolveVectorRow(VectorRowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    TrialInputs t = w.nominal;
    if (w.variable2 >= DV1LngRow && q.value2) t.byRow(w.variable2) = *q.value2;
    t.byRow(w.variable1) = q.value;
    TableRowResult row;
    row.cells = QStringList(VectorTableColumns, QStringLiteral("NA"));
    row.cells[0] = Decimals(DisplayOf(w.variable1, q.value, s), s);
    const TrialResult r = SolveVectorTrial(t);
    if (!r.solved) {
        // A weight that is not above 0 gives no delta-V of vehicle 2: nothing to show.
        row.solved = false;
        return row;
    }
    row.cells[1] = Decimals(std::fabs(t.pdof1), s);
    row.cells[2] = Decimals(r.alpha2, s);
    row.cells[3] = Decimals(FmtSpeedPrimary(r.dv1, s).display, s);
    row.cells[4] = Decimals(FmtSpeedPrimary(r.dv2, s).display, s);
    // The closing and separation speeds need all four speeds; with one blank this column keeps its
    // NA while the others are still filled. Vehicle 1's approach angle goes in as 0.
    if (r.v1.given() && r.v2.given() && r.v3.given() && r.v4.given()) {
        const momentum::ClosingSeparation cs =
            momentum::ClosingAndSeparation(0, t.a2, t.a3, t.a4, r.v1.or0(), r.v2.or0(), r.v3.or0(), r.v4.or0());
        row.cells[5] = TwoDecimals(cs.closingSpeed, s) + QStringLiteral(" | ") + TwoDecimals(cs.separationSpeed, s);
    }
    QString e = QStringLiteral("N/A");
    // Only a restitution from 0 to 1 is shown as a number: 0.3 is, while -0.1 and 1.2 read N/A,
    // like one that was not formed.
    if (r.restitution.given() && r.restitution.or0() >= 0 && r.restitution.or0() <= 1) {
        double v = r.restitution.or0();
        e = FmtPlain(v, s).text;
    }
    row.cells[6] = e + QStringLiteral("  -  (e)");
    row.cells[7] = SpeedCell(r.v1, s);
    row.cells[8] = SpeedCell(r.v2, s);
    row.cells[9] = SpeedCell(r.v3, s);
    row.cells[10] = SpeedCell(r.v4, s);
    return row;
}

// A menu row's range in internal units: Minimum and Maximum in order, the interval's
// magnitude.
IterationRange RangeOfRow(const VectorCase& c, int row) {
    const MenuCells& m = c.cells[size_t(row)];
    // A blank cell counts as 0. Minimum 30, Maximum 10 and Interval -5 become 10 to 30 in steps of
    // 5.
    IterationRange r{m.minimum.or0(), m.maximum.or0(), std::fabs(m.interval.or0())};
    if (r.maximum < r.minimum) std::swap(r.minimum, r.maximum);
    return r;
}

FmtConverter FmtOfRow(int row) {
    if (IsSpeedRow(row)) return [](double v, const Settings& s) { return FmtSpeedPrimary(v, s); };
    if (IsWeightRow(row)) return [](double v, const Settings& s) { return FmtWeight(v, s); };
    return [](double v, const Settings& s) { return FmtPlain(v, s); };
}

}  // namespace

QString VariableName(int row, bool second) {
    switch (row) {
        case DV1LngRow:
            return second ? QStringLiteral("Speed") + NumberText(1) : QStringLiteral("DeltaV1x");
        case A2Row:
        case A3Row:
        case A4Row:
            return QStringLiteral("Angle") + NumberText(row);
        case Pdof1Row:
            return QStringLiteral("PDOF1");
        case SlipRow:
            return QStringLiteral("SlipAngle");
        case W1Row:
        case W2Row:
            // W1Row is 7 and W2Row is 8, so taking off 6 gives vehicle 1 and 2.
            return QStringLiteral("Weight") + NumberText(row - 6);
        default:
            return {};
    }
}

QChar VariableKind(int row) {
    if (IsSpeedRow(row)) return QLatin1Char('S');
    if (IsWeightRow(row)) return QLatin1Char('W');
    return QLatin1Char('A');
}

VectorTable BuildVectorTable(const VectorCase& c, const VectorResult& r, int variable1, int variable2, int page,
                             const Settings& s) {
    // A first variable out of range falls back to the delta-V, a second one to 0, so 9 and 9 give
    // a plain delta-V table.
    if (variable1 < DV1LngRow || variable1 > W2Row) variable1 = DV1LngRow;
    if (variable2 < DV1LngRow || variable2 > W2Row) variable2 = 0;
    VectorTable t;
    t.heading = VariableName(variable1, false);
    // The order has to match the cell indices 0 to 10 that SolveVectorRow fills; the window also
    // marks the restitution by its column number, 6.
    t.headings = {t.heading,
                  QStringLiteral("PDOF 1"),
                  QStringLiteral("PDOF 2"),
                  QStringLiteral("DeltaV1"),
                  QStringLiteral("DeltaV2"),
                  QStringLiteral("Vc | Vs     "),
                  QStringLiteral("Restitution"),
                  QStringLiteral("Speed 1"),
                  QStringLiteral("Speed 2"),
                  QStringLiteral("Speed 3"),
                  QStringLiteral("Speed 4")};
    IterationBuild b;
    b.range = RangeOfRow(c, variable1);
    b.clampLast = false;
    b.pageAfterFullPage = true;
    b.page = page;
    if (variable2) b.second = RangeOfRow(c, variable2);
    VectorRowData data;
    data.nominal = TrialInputsOf(r);
    data.variable1 = variable1;
    data.variable2 = variable2;
    data.s = &s;
    const FmtConverter fmt = FmtOfRow(variable1);
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveVectorRow), fmt, s);
    t.title = t.heading;
    // The second variable's value comes from the built page, so the title is completed only here;
    // without a usable page it keeps the first name alone.
    if (t.page.usable && t.page.value2) {
        double shown = DisplayOf(variable2, *t.page.value2, s);
        FormatDecimals(shown, s);
        t.title += QStringLiteral(" + ") + VariableName(variable2, true) +
                   (VariableKind(variable2) == QLatin1Char('A') ? QStringLiteral(" @ ") + NumberText(shown).trimmed()
                                                                : QStringLiteral(" @") + NumberText(shown));
    }
    return t;
}

std::pair<double, double> AutoFillBase(int r, const VectorResult& result, const Settings& s) {
    if (r < DV1LngRow || r > W2Row) return {0, 0};
    const TrialInputs t = TrialInputsOf(result);
    double internal = t.byRow(r);
    if (r == Pdof1Row) internal = result.pdof1;         // the working PDOF1 with its sign
    if (IsWeightRow(r) && internal < 0) return {0, 0};  // a weight held as -1 has no nominal
    double display = DisplayOf(r, internal, s);
    FormatDecimals(display, s);
    // For the delta-V and the weights the internal value is worked back from the cut display
    // value, so both stand for the same number. An angle keeps its uncut internal value beside the
    // cut display one.
    if (IsSpeedRow(r)) {
        internal = display;
        InSpeed(internal, s);
    } else if (IsWeightRow(r)) {
        internal = display;
        InWeight(internal, s);
    }
    return {display, internal};
}

VectorFdTable RunVectorFiniteDifference(const VectorCase& c, const VectorResult& r,
                                        const std::function<QString(int index)>& shownText, const Settings& s) {
    std::vector<FdInput> inputs;
    for (int row = DV1LngRow; row <= W2Row; ++row) {
        const MenuCells& m = c.cells[size_t(row)];
        FdInput in{VariableName(row, false), shownText(RowCell(row) + 1), shownText(RowCell(row)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    VectorRowData data;
    data.nominal = TrialInputsOf(r);
    data.s = &s;
    const auto run = [&](bool speed1) {
        const FdEvaluator evaluate =
            MakeFdEvaluator(data, [speed1](VectorRowData& w, int input, double value) -> std::optional<double> {
                // Inputs count from 0 and menu rows from 1: input 0 is the delta-V, input 7
                // vehicle 2's weight. Any other index leaves the working values as they are. The
                // value is written into w itself, so an evaluation needs its own copy; in a shared
                // one an earlier input's change would stay in the next solve.
                if (input >= 0 && input < MenuRows) w.nominal.byRow(input + 1) = value;
                const TrialResult t = SolveVectorTrial(w.nominal);
                const Quantity& v = speed1 ? t.v1 : t.v2;
                if (!t.solved || !v.given()) return std::nullopt;
                // The speed is returned in the primary display unit, so the differences come out
                // in it too; the window takes the nominal and the uncertainty back to internal
                // units with InSpeed before formatting them.
                return FmtSpeedPrimary(v.or0(), *w.s).display;
            });
        FdOptions o;
        o.order = FdOrder::HighLowPerInput;
        o.blank = FdBlankRule::SkipBothBlankOrZero;
        return RunFiniteDifference(inputs, evaluate, s, o);
    };
    VectorFdTable out;
    out.v1 = run(true);
    out.v2 = run(false);
    return out;
}

}  // namespace molvane::vec
