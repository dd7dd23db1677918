/*
 * Builds the two analysis tables of one formula: a page of speeds with one input stepped over its
 * range, and a grid of speeds with each input at its high and low end. Both copy the case's inputs
 * into a small working struct, hand a row solver or evaluator to the shared engine, and get their
 * speeds from ShowableSpeed. Inputs are kept in inches and pounds but stepped and shown in the
 * user's units, so values pass through ShownIn on the way out and KeptIn on the way back. The
 * input order L, C, W is shared by the headings, the menu rows and the uncertainty inputs.
 */
#include "energy/mc_crush/mc_crush_tables.h"

#include <cmath>

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/units.h"
#include "energy/mc_crush/mc_crush_model.h"

namespace molvane::mcc {

namespace {

QString Unit(const QString& label) { return label.trimmed(); }

QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

const Quantity& InputOf(const McCrushCase& c, int variable) {
    return variable == VariableL ? c.wheelbaseChange : variable == VariableC ? c.carCrush : c.weight;
}

// A kept value in the unit shown (in or cm, lb or kg) and back.
double ShownIn(int variable, double kept, const Settings& s) {
    return variable == VariableW ? FmtWeight(kept, s).display : FmtLengthIn(kept, s).display;
}

// The In... functions convert their argument in place, so the by-value parameter serves as the
// working copy. With centimetres set, 25.4 comes back as 10 in.
double KeptIn(int variable, double shown, const Settings& s) {
    if (variable == VariableW)
        InWeight(shown, s);
    else
        InLengthIn(shown, s);
    return shown;
}

QString NotAvailable() { return QStringLiteral("N/A"); }

// Everything one table row needs, copied for every row.
struct RowData {
    double L = 0, C = 0, W = 0;
    int formula = 1, variable = 1;
    const Settings* s = nullptr;
};

TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    // Only the stepped input is overwritten; the other two keep the case's values. The step
    // arrives in the unit shown and must be converted before the formula sees it.
    double* stepped = w.variable == VariableL ? &w.L : w.variable == VariableC ? &w.C : &w.W;
    *stepped = KeptIn(w.variable, q.value, s);
    const std::optional<double> v = ShowableSpeed(w.formula, w.L, w.C, w.W, s);
    TableRowResult r;
    // An input's own column stays empty when it is the stepped one, already in the first cell, or
    // when the formula does not read it. Limpert-1 stepped over C thus fills only the first cell,
    // the weight and the speeds. BuildMcIterationTable clears the headings by the same rules, so
    // the two must change together.
    const bool showL = w.variable != VariableL && w.formula != Limpert1;
    const bool showC = w.variable != VariableC && w.formula != Severy && w.formula != Limpert2;
    const bool showW = w.variable != VariableW && (w.formula == Limpert1 || w.formula == Limpert3);
    // The first cell shows the step as it came, without a trip through inches and back that could
    // alter its last digits.
    r.cells = {Cut(q.value, s),
               showL ? Cut(FmtLengthIn(w.L, s).display, s) : QString(),
               showC ? Cut(FmtLengthIn(w.C, s).display, s) : QString(),
               showW ? Cut(FmtWeight(w.W, s).display, s) : QString(),
               v ? Cut(FmtSpeedPrimary(*v, s).display, s) : NotAvailable(),
               v ? Cut(FmtSpeedSecondary(*v, s).display, s) : NotAvailable()};
    r.solved = v.has_value();
    return r;
}

}  // namespace

McIterationTable BuildMcIterationTable(const McCrushCase& c, int formula, int variable, int page, const Settings& s) {
    McIterationTable t;
    t.title = QStringLiteral("M/C Crush- ") + TableName(formula);
    const QString length = Unit(LblLengthIn(s)), weight = Unit(LblWeight(s));
    // Position 0 waits for the stepped input; positions 1 to 3 match the variable numbers, which
    // is what lets headings[variable] work below.
    t.headings = {QString(),
                  "Wheelbase Cng (" + length + ")",
                  "Crush Dist (" + length + ")",
                  "M/C Weight (" + weight + ")",
                  "Speed1 (" + Unit(LblSpeedPrimary(s)) + ")",
                  "Speed2 (" + Unit(LblSpeedSecondary(s)) + ")"};
    // An unknown formula or variable returns with title and headings but an untouched page. The
    // test must come before variable is used as an index.
    if (formula < 1 || formula > FormulaCount || variable < VariableL || variable > VariableW) return t;
    // The stepped input's head moves to the first column.
    t.variableHeading = t.headings[variable];
    // The heading is copied out before its old place is cleared; the other way round, the first
    // column would lose its name.
    t.headings[0] = t.variableHeading;
    t.headings[variable].clear();
    if (formula == Limpert1) t.headings[1].clear();
    if (formula == Severy || formula == Limpert2) t.headings[2].clear();
    if (formula != Limpert1 && formula != Limpert3) t.headings[3].clear();

    const MenuCells& m = c.cells[size_t(variable)];
    IterationBuild b;
    // The range is stepped in the unit on screen, so a step of 2 cm stays an even 2 cm from row to
    // row. SolveRow turns each value back into inches or pounds.
    b.range = {ShownIn(variable, m.minimum.or0(), s), ShownIn(variable, m.maximum.or0(), s),
               ShownIn(variable, m.interval.or0(), s)};
    b.page = page;
    RowData data;
    data.L = c.wheelbaseChange.or0();
    data.C = c.carCrush.or0();
    // A blank input enters as 0. For Limpert-1 and Limpert-3 a weight of 0 has no value, so those
    // rows read "N/A".
    data.W = c.weight.or0();
    data.formula = formula;
    data.variable = variable;
    data.s = &s;
    // The range column shows the menu's numbers with every decimal and no unit.
    const FmtConverter plain = [](double v, const Settings& st) {
        Shown sh;
        sh.display = sh.value = v;
        sh.text = FormatDecimals(sh.value, st);
        return sh;
    };
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), plain, s);
    return t;
}

std::pair<double, double> McAutoFillBase(int variable, const McCrushCase& c, const Settings& s) {
    if (variable < VariableL || variable > VariableW) return {0, 0};
    const Quantity& in = InputOf(c, variable);
    if (in.blank()) return {0, 0};
    // The shown value comes first and the kept one second: 10 in with centimetres set gives 25.4
    // and 10.
    return {ShownIn(variable, in.or0(), s), in.or0()};
}

// ---- Uncertainty ------------------------------------------------------------------------

namespace {

struct FdData {
    double L = 0, C = 0, W = 0;
    int formula = 1;
    const Settings* s = nullptr;
};

}  // namespace

McFdGrid BuildMcFdTable(const McCrushCase& c, int formula, const std::function<QString(int index)>& caption,
                        const Settings& s) {
    McFdGrid g;
    auto& cell = g.cell;
    g.title = QStringLiteral("Motorcycle Crush - ") + UncertaintyName(formula);
    const char* heads[] = {"                Variable", "Nominal", "Value", "Velocity", "Difference", "Difference^2"};
    for (int col = 0; col < TableColumns; ++col) cell[size_t(col)][0] = QString::fromLatin1(heads[col]);
    // These three places, indexed column first, are the ones McFdGrid's boldCells lists as (row,
    // column). Moving a label means changing both.
    cell[1][11] = QStringLiteral("Average Squares:");
    cell[4][13] = QStringLiteral("Sum of Squares:");
    cell[4][15] = QStringLiteral("Square Root:");
    g.summary[0] = QStringLiteral("Finite Difference Analysis");
    g.summary[3] = UncertaintyName(formula);
    g.summary[5] = QStringLiteral("Uncertainty (+/-) =");

    // Rows of each input's High and Low ends.
    const int highRow[3] = {1, 4, 6}, lowRow[3] = {2, 5, 7};
    const char* names[3] = {"WB Cng", "Crush Dist.", "M/C Weight"};
    const int nominalLabel[3] = {WheelbaseChange, CarCrush, MotorcycleWeight};
    std::vector<FdInput> inputs;
    for (int i = 0; i < 3; ++i) {
        const int variable = i + 1;
        cell[0][size_t(highRow[i])] = QStringLiteral("High         ") + QString::fromLatin1(names[i]);
        cell[0][size_t(lowRow[i])] = QStringLiteral("Low          ") + QString::fromLatin1(names[i]);
        cell[1][size_t(highRow[i])] = cell[1][size_t(lowRow[i])] = caption(nominalLabel[i]);
        const MenuCells& m = c.cells[size_t(variable)];
        // The high end comes first, in the captions as in the cells. For C, MenuCell gives 8 for
        // the Maximum and 7 for the Minimum.
        FdInput in{QString::fromLatin1(names[i]), caption(MenuCell(variable, 1)), caption(MenuCell(variable, 0)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }

    FdData data;
    data.L = c.wheelbaseChange.or0();
    data.C = c.carCrush.or0();
    data.W = c.weight.or0();
    data.formula = formula;
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](FdData& w, int input, double value) -> std::optional<double> {
        // The index follows the order in which inputs was filled. Any other index changes nothing
        // and gives the speed at the nominal values. Only one field is set per call, so the result
        // relies on the other two still being nominal.
        double* field[3] = {&w.L, &w.C, &w.W};
        if (input >= 0 && input < 3) *field[input] = value;
        // An input the formula does not read leaves the speed as it was: for Severy, the high and
        // low ends of C and W give the nominal speed again.
        const std::optional<double> v = ShowableSpeed(w.formula, w.L, w.C, w.W, *w.s);
        if (!v) return std::nullopt;
        return FmtSpeedPrimary(*v, *w.s).display;  // the difference is taken in the unit shown
    });
    g.fd = RunFiniteDifference(inputs, evaluate, s);
    // Runs last because it fills the grid from the finished results in g.fd.
    SetSpeedFdGridBody(g, g.fd, highRow, lowRow, Unit(LblSpeedPrimary(s)), s);
    return g;
}

}  // namespace molvane::mcc
