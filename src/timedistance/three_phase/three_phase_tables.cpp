/*
 * Turns a three-phase case into two grids: iteration rows with one input stepped through a range,
 * and a finite-difference grid of one output's uncertainty. Both go through SolveTableCase, which
 * solves a copy of the inputs with one value replaced, so the case itself is never changed. The
 * core engines call back into SolveRow and the finite-difference evaluator, whose data structs
 * carry a copy of the case and a pointer to the settings. Solving works in internal units; results
 * are converted to display units only when a cell or an output value is formed.
 */
#include "timedistance/three_phase/three_phase_tables.h"

#include <cmath>

#include "core/case_file.h"
#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::atd {

QString VariableCaption(int k) {
    static const char* const names[] = {"",         "Speed (I)", "fa (Acc)",  "Time (Trn)",
                                        "f  (Trn)", "f (Dec)",   "Speed (F)", "Distance (T)"};
    return k >= 1 && k <= 7 ? QString::fromLatin1(names[k]) : QString();
}

QString OutputCaption(int k) {
    static const char* const names[] = {"",           "Speed (Ti)", "Speed (Tf)", "Dist (Acc)", "Dist (Trn)",
                                        "Dist (Dec)", "Time (Acc)", "Time (Dec)", "Time (Tot)"};
    return k >= 1 && k <= 8 ? QString::fromLatin1(names[k]) : QString();
}

namespace {

bool IsSpeed(int k) { return k == SpeedInitialInput || k == SpeedFinalInput; }

// Chosen by input number, so a new speed or length input must be added here, or its values are
// shown without conversion.
FmtConverter FmtFor(int k) {
    if (IsSpeed(k)) return [](double v, const Settings& s) { return FmtSpeedPrimary(v, s); };
    if (k == DistanceTotalInput) return [](double v, const Settings& s) { return FmtLengthFt(v, s); };
    return [](double v, const Settings& s) { return ShowValue(v, s, QString()); };
}

// FormatDecimals also rounds its argument, which FdValueOf relies on; taking v by value keeps the
// caller's number at full precision.
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// The settings are held by pointer and must outlive the solver built from this.
struct RowData {
    ThreePhaseCase values;
    int variable = 0;
    const Settings* s = nullptr;
};

// Fills the cells in the order of BuildThreePhaseTable's headings; the two must change together. A
// row without a solution keeps its varied value and shows the failure text in the first result
// column.
TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    TableRowResult r;
    r.cells = QStringList(ThreePhaseTableColumns, QString());
    r.cells[0] = Cut(FmtFor(w.variable)(q.value, s).display, s);
    const std::optional<ThreePhaseSolution> x = SolveTableCase(w.values, w.variable, q.value, s.Gravity);
    if (!x) {
        r.solved = false;
        r.cells[1] = FdFailedText();
        return r;
    }
    r.cells[1] = Cut(FmtSpeedPrimary(x->PhaseSpeeds[2], s).display, s);
    r.cells[2] = Cut(FmtSpeedPrimary(x->PhaseSpeeds[3], s).display, s);
    for (int k = 1; k <= 3; ++k) r.cells[2 + k] = Cut(FmtLengthFt(x->PhaseDistances[size_t(k)], s).display, s);
    // Phases 1 to 3 land in cells 6 to 8, leaving cell 9 for the total.
    for (int k = 1; k <= 3; ++k) r.cells[5 + k] = Cut(x->PhaseTimes[size_t(k)], s);
    r.cells[9] = Cut(x->PhaseTimes[2] + x->PhaseTimes[1] + x->PhaseTimes[3], s);
    return r;
}

}  // namespace

std::optional<ThreePhaseSolution> SolveTableCase(const ThreePhaseCase& c, int VariedInput, double TableValue,
                                                 double g) {
    ThreePhaseInputs in = InputsOf(c);
    // InputsOf turns a blank into 0, so blanks must be caught on the case. The varied input may be
    // blank, since its value is replaced below.
    for (int k = 1; k <= MainInputs; ++k)
        if (k != VariedInput && !c.input(k).given()) return std::nullopt;  // a blank input is no number to solve with
    if (VariedInput >= 1 && VariedInput <= MainInputs) in[VariedInput] = TableValue;
    ThreePhaseSolution r = SolveThreePhase(in, g, TableLimits);
    // TableLimits skips the final check, so a final speed above the transition's end still counts
    // as solved: with S3 40, S4 50, fD 0.5 and g 32.2 the deceleration time is -10 / 16.1, about
    // -0.62 s.
    if (r.status != SolveStatus::Solved) return std::nullopt;
    return r;
}

ThreePhaseTable BuildThreePhaseTable(const ThreePhaseCase& c, int TableVariable, int page, const Settings& s) {
    ThreePhaseTable t;
    t.variableHeading = VariableCaption(TableVariable);
    t.headings = {VariableCaption(TableVariable)};
    for (int k = 1; k <= 6; ++k) t.headings << OutputCaption(k);
    // The transition time is an input and no output option, so its heading is put in by hand
    // between options 6 and 7.
    t.headings << QStringLiteral("Time (Trn)") << OutputCaption(7) << OutputCaption(8);
    // An unknown variable returns the headings with a default page, before the menu cells are
    // indexed.
    if (TableVariable < 1 || TableVariable > MainInputs) return t;
    const MenuCells& m = c.cells[size_t(TableVariable)];
    IterationBuild b;
    b.page = page;
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    RowData data;
    data.values = c;
    data.variable = TableVariable;
    data.s = &s;
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), FmtFor(TableVariable), s);
    return t;
}

std::pair<double, double> AutoFillBase(int k, const ThreePhaseCase& c, const Settings& s) {
    if (k < 1 || k > MainInputs) return {0, 0};
    const Quantity& x = c.input(k);
    if (x.blank()) return {0, 0};
    return {FmtFor(k)(x.or0(), s).display, x.or0()};
}

// ---- Finite differences ---------------------------------------------------------------

namespace {

// The chosen output of a solve in its display unit (times cut to the shown decimals).
double FdValueOf(const ThreePhaseSolution& r, int FdOutput, const Settings& s) {
    double t = 0;
    switch (FdOutput) {
        case 1:
            return FmtSpeedPrimary(r.PhaseSpeeds[2], s).display;
        case 2:
            return FmtSpeedPrimary(r.PhaseSpeeds[3], s).display;
        // Options 3 to 5 are phases 1 to 3, hence the offset of 2.
        case 3:
        case 4:
        case 5:
            return FmtLengthFt(r.PhaseDistances[size_t(FdOutput - 2)], s).display;
        case 6:
            t = r.PhaseTimes[1];
            break;
        // Option 7 is phase 3, because the transition time has no option of its own.
        case 7:
            t = r.PhaseTimes[3];
            break;
        default:
            t = r.PhaseTimes[1] + r.PhaseTimes[2] + r.PhaseTimes[3];
            break;
    }
    FormatDecimals(t, s);
    return t;
}

struct FdData {
    ThreePhaseCase values;
    int output = 1;
    const Settings* s = nullptr;
};

}  // namespace

// Takes x in display units, as FdValueOf returns it. Speeds and lengths are first converted back
// to internal units in place, because the formatters expect those and would otherwise convert
// twice.
QString FdValueText(double x, int FdOutput, const Settings& s) {
    if (FdOutput == 1 || FdOutput == 2) {
        InSpeed(x, s);
        return FmtSpeedPrimary(x, s).text;
    }
    if (FdOutput >= 3 && FdOutput <= 5) {
        InLengthFt(x, s);
        return FmtLengthFt(x, s).text;
    }
    return TrimmedNumberText(x, s) + QStringLiteral(" s");
}

// Rows 1 to 7 hold the high cases and rows 9 to 15 the low ones; row 16 holds the sum and its
// root.
ThreePhaseFdGrid BuildFiniteDifferenceTable(const ThreePhaseCase& c, const std::function<QString(int index)>& shownText,
                                            int FdOutput, const Settings& s) {
    ThreePhaseFdGrid g;
    const QString output = OutputCaption(FdOutput);
    auto& cell = g.cell;
    SetFdGridHeads(g, output);
    cell[10][0] = QStringLiteral("Square Root");
    cell[8][16] = QStringLiteral("Sum");

    std::vector<FdInput> inputs;
    for (int k = 1; k <= MainInputs; ++k) {
        // For input 3 these are rows 3 and 11, showing cells 15 (Maximum) and 14 (Minimum).
        for (int row : {k, k + 8}) {
            cell[1][size_t(row)] = row == k ? QStringLiteral("High:") : QStringLiteral("Low:");
            cell[2][size_t(row)] = VariableCaption(k);
            cell[3][size_t(row)] = shownText(k);
            cell[4][size_t(row)] = shownText(row == k ? RowCell(k) + 1 : RowCell(k));
        }
        const MenuCells& m = c.cells[size_t(k)];
        FdInput in{VariableCaption(k), shownText(RowCell(k) + 1), shownText(RowCell(k)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    FdData data;
    data.values = c;
    data.output = FdOutput;
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](FdData& w, int input, double value) -> std::optional<double> {
        // The engine's inputs count from 0 and the case's from 1. An index of -1 would become 0,
        // which replaces no input.
        const std::optional<ThreePhaseSolution> r = SolveTableCase(w.values, input + 1, value, w.s->Gravity);
        if (!r) return std::nullopt;
        return FdValueOf(*r, w.output, *w.s);
    });
    FdOptions options;
    options.squareOfCutDifference = true;
    g.fd = RunFiniteDifference(inputs, evaluate, s, options);
    const FdResult& fd = g.fd;
    // Without a nominal result there is nothing to compare with; the input columns stay filled and
    // the summary carries the failure text.
    if (!fd.nominalSolved) {
        g.summary[4] = FdFailedText();
        return g;
    }
    for (const FdRow& r : fd.rows) {
        // Must match the row layout above: input index 2 goes to row 3 when high and row 11 when
        // low.
        const size_t row = size_t(r.high ? r.input + 1 : r.input + 9);
        if (r.status == FdRowStatus::Failed) {
            cell[5][row] = FdFailedText();
            continue;
        }
        cell[5][row] = Cut(r.result, s);
        cell[6][row] = Cut(r.difference, s);
        cell[7][row] = Cut(r.square, s);
    }
    // Averages stand in the low half, so index 0 goes to row 9 and index 6 to row 15, just above
    // the sum.
    for (size_t i = 0; i < fd.inputs.size(); ++i) cell[9][i + 9] = Cut(fd.inputs[i].average, s);
    cell[9][16] = Cut(fd.sum, s);
    cell[10][16] = Cut(fd.uncertainty, s);
    g.summary[4] = FdValueText(fd.nominal, FdOutput, s);
    g.summary[5] = QStringLiteral("Uncertainty (+/-) =");
    g.summary[6] = FdValueText(fd.uncertainty, FdOutput, s);
    return g;
}

}  // namespace molvane::atd
