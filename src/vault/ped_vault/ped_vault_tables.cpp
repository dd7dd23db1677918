/*
 * Builds two views of one author's formula: a table that steps one variable through its menu
 * range, and a finite difference grid that moves f, Dt, Pcg and A to their High and Low ends. Both
 * start from InputsOf, overwrite one value through WorkingValue and call ComputeAuthorSpeed again,
 * so they follow the variant chosen in the case. The iteration range is handed over in the unit
 * shown, and SolveRow turns each value back into internal units before solving.
 */
#include "vault/ped_vault/ped_vault_tables.h"

#include <array>
#include <cmath>

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "vault/common/vault_formulae.h"
#include "vault/ped_vault/ped_vault_model.h"

namespace molvane::p2d {

using namespace vault;

namespace {

QString Unit(const QString& label) { return label.trimmed(); }

// Takes its number by value because FormatDecimals also cuts the variable it is given.
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

QString NotAvailable() { return QStringLiteral("N/A"); }

// Only these two change with the length unit; friction and degrees pass through ShownIn and KeptIn
// untouched.
bool IsLength(int variable) { return variable == VariableDt || variable == VariablePcg; }

// A kept value in the unit shown (ft or m for the lengths) and back.
double ShownIn(int variable, double kept, const Settings& s) {
    return IsLength(variable) ? FmtLengthFt(kept, s).display : kept;
}

// The inverse of ShownIn. InLengthFt converts in place, so with metres shown 10 comes back as
// about 32.81 ft.
double KeptIn(int variable, double shown, const Settings& s) {
    if (IsLength(variable)) InLengthFt(shown, s);
    return shown;
}

// Points into the caller's own inputs, so writing through it changes that working copy and not the
// case. Any number other than the first three means the launch angle, so callers check the range
// first.
double* WorkingValue(VaultInputs& in, int variable) {
    switch (variable) {
        case VariableF:
            return &in.f;
        case VariableDt:
            return &in.Dt;
        case VariablePcg:
            return &in.Pcg;
        default:
            return &in.A;
    }
}

QString VariableHead(int variable, const Settings& s) {
    const QString length = Unit(LblLengthFt(s));
    switch (variable) {
        case VariableF:
            return QStringLiteral("Friction (f)");
        case VariableDt:
            return "Throw Dist (" + length + ")";
        case VariablePcg:
            return "Vertical Dist (" + length + ")";
        default:
            return QStringLiteral("Launch Angle (deg)");
    }
}

// Everything one table row needs, copied for every row.
struct RowData {
    // A row overwrites one of these inputs, so sharing them between rows would carry values over.
    // The settings are only pointed to, and must outlive every copy.
    VaultInputs in;
    int author = 1, variant = 0, variable = 1;
    const Settings* s = nullptr;
};

TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    TableRowResult r;
    // The requested value arrives in the unit shown, while the formulae take feet.
    const double value = KeptIn(w.variable, q.value, s);
    // A launch angle of a right angle or more has no row.
    if (w.variable == VariableA && !(std::abs(value) < 90)) {
        // Written as a negated "less than", the test also catches a value that is not a number.
        // 89.5 is solved; 90 and -90 give a full set of empty cells, and the row is not marked
        // solved.
        r.cells = QStringList(TableColumns, QString());
        return r;
    }
    *WorkingValue(w.in, w.variable) = value;
    const AuthorSpeed v = ComputeAuthorSpeed(w.author, w.variant, w.in, s.Gravity);
    // Both speed units must be finite, as in the comparison. A speed of exactly 0 still shows
    // here, though SolvePedVault counts it as failed.
    const bool shows = v.solved() && std::isfinite(FmtSpeedPrimary(v.speed, s).display) &&
                       std::isfinite(FmtSpeedSecondary(v.speed, s).display);
    // Where the formula reports the friction it worked with, the column shows that one instead of
    // the typed value.
    const double f = v.frictionUsed.value_or(w.in.f);
    // The uses flags count from 0 and the variables from 1, hence the "- 1" in the calls. An input
    // the formula does not read shows N/A, even if the case gives it.
    const auto column = [&](int k, const QString& text) { return v.uses[size_t(k)] ? text : NotAvailable(); };
    r.cells = {column(VariableF - 1, Cut(f, s)),
               column(VariableDt - 1, Cut(FmtLengthFt(w.in.Dt, s).display, s)),
               column(VariablePcg - 1, Cut(FmtLengthFt(w.in.Pcg, s).display, s)),
               column(VariableA - 1, Cut(w.in.A, s)),
               shows ? Cut(FmtSpeedPrimary(v.speed, s).display, s) : NotAvailable(),
               shows ? Cut(FmtSpeedSecondary(v.speed, s).display, s) : NotAvailable()};
    r.solved = shows;
    return r;
}

}  // namespace

P2dIterationTable BuildP2dIterationTable(const PedVaultCase& c, int author, int variable, int page, const Settings& s) {
    P2dIterationTable t;
    const QString length = Unit(LblLengthFt(s));
    t.headings = {QStringLiteral("Friction (f)"),
                  "Throw (" + length + ")",
                  "Vertical (" + length + ")",
                  QStringLiteral("Launch Angle"),
                  "pVault (" + Unit(LblSpeedPrimary(s)) + ")",
                  "pVault (" + Unit(LblSpeedSecondary(s)) + ")"};
    // The headings are already set, so an invalid author or variable still gives a table with its
    // column heads, but no title or rows.
    if (author < 1 || author > AuthorCount || variable < VariableF || variable > VariableA) return t;
    t.variableHeading = VariableHead(variable, s);
    // The doubled ampersand is halved for the title, giving for example "Friction (f) - NUTI (F &
    // S)".
    t.title = t.variableHeading + QStringLiteral(" - ") + QString(TableAuthorName(author)).replace("&&", "&");

    const MenuCells& m = c.cells[size_t(variable)];
    IterationBuild b;
    // Converting the limits and the interval first makes the steps even in the unit on screen: a 1
    // m interval moves by whole metres, not by a rounded number of feet. A blank cell counts as 0.
    b.range = {ShownIn(variable, m.minimum.or0(), s), ShownIn(variable, m.maximum.or0(), s),
               ShownIn(variable, m.interval.or0(), s)};
    b.page = page;
    RowData data;
    data.in = InputsOf(c);
    data.author = author;
    data.variant = c.variant[size_t(author)];
    data.variable = variable;
    data.s = &s;
    // The range column shows the menu's numbers in the unit shown. A length or an angle
    // reads as the window's results do, "50  ft" or "15  degrees" with no blank before
    // the number; the friction, a plain number, keeps its sign blank (" .7").
    const FmtConverter fmt = [variable](double v, const Settings& st) {
        if (!IsLength(variable) && variable != VariableA) return ShowValue(v, st, QString());
        return WithoutSignBlank(ShowValue(
            v, st, IsLength(variable) ? QStringLiteral("  ") + Unit(LblLengthFt(st)) : QStringLiteral("  degrees")));
    };
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    return t;
}

// Gives the same value twice, first in the unit shown and then as kept: a throw of 50 ft with
// metres shown gives 15.24 and 50. A blank input and a variable out of range both give two zeros.
std::pair<double, double> P2dAutoFillBase(int variable, const PedVaultCase& c, const Settings& s) {
    if (variable < VariableF || variable > VariableA) return {0, 0};
    const Quantity& in = c.input(variable);  // the variables are inputs 1 to 4
    if (in.blank()) return {0, 0};
    return {ShownIn(variable, in.or0(), s), in.or0()};
}

// ---- Uncertainty ------------------------------------------------------------------------

namespace {

// Rows of each input's High and Low ends: f, Dt, Pcg, A.
constexpr std::array<int, 4> HighRow{1, 4, 6, 9}, LowRow{2, 5, 7, 10};
// The order f, Dt, Pcg, A is shared with the High and Low row numbers and with the evaluator's
// input numbers, so a change to one must be made in all.
constexpr std::array<const char*, 4> RowNames{"f (Ped)", "Throw Dist.", "C/G (Ped)", "Launch Angle"};

struct FdData {
    VaultInputs in;
    int author = 1, variant = 0;
    const Settings* s = nullptr;
};

}  // namespace

// Sets the fixed texts and leaves the computed body to SetSpeedFdGridBody, which gets the same row
// numbers so that figures and names line up. Cells are addressed by column first, then row.
P2dFdGrid P2dFdGridOf(const FdResult& fd, int author, const std::function<QString(int index)>& caption,
                      const Settings& s) {
    P2dFdGrid g;
    g.fd = fd;
    auto& cell = g.cell;
    g.title = QStringLiteral("Finite Difference Analysis - ") + QString(TableAuthorName(author)).replace("&&", "&");
    const char* heads[] = {"                Variable", "Nominal", "Value", "Velocity", "Difference", "Difference^2"};
    for (int col = 0; col < TableColumns; ++col) cell[size_t(col)][0] = QString::fromLatin1(heads[col]);
    cell[1][11] = QStringLiteral("Average Squares:");
    cell[4][13] = QStringLiteral("Sum of Squares:");
    cell[4][15] = QStringLiteral("Square Root:");
    g.summary[0] = g.title;
    g.summary[3] = QStringLiteral("Nominal:");
    g.summary[5] = QStringLiteral("Uncertainty (+/-) =");
    for (int i = 0; i < 4; ++i) {
        cell[0][size_t(HighRow[i])] = QStringLiteral("High         ") + QString::fromLatin1(RowNames[i]);
        cell[0][size_t(LowRow[i])] = QStringLiteral("Low          ") + QString::fromLatin1(RowNames[i]);
        // High and Low of one input share the same nominal text. The caption is asked for input
        // numbers 1 to 4 here and for menu cells 25 to 32 in BuildP2dFdTable, so the function
        // passed in must answer both.
        cell[1][size_t(HighRow[i])] = cell[1][size_t(LowRow[i])] = caption(i + 1);
    }

    SetSpeedFdGridBody(g, fd, HighRow, LowRow, Unit(LblSpeedPrimary(s)), s);
    return g;
}

P2dFdGrid BuildP2dFdTable(const PedVaultCase& c, int author, const std::function<QString(int index)>& caption,
                          const Settings& s) {
    std::vector<FdInput> inputs;
    for (int v = VariableF; v <= VariableA; ++v) {
        const MenuCells& m = c.cells[size_t(v)];
        // The High end goes first in the captions and in the pair of cells alike. For Dt that
        // means cell 28, its Maximum, before cell 27, its Minimum.
        FdInput in{QString::fromLatin1(RowNames[v - 1]), caption(MenuCell(v, 1)), caption(MenuCell(v, 0)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    FdData data;
    data.in = InputsOf(c);
    data.author = author;
    // An author out of range gets variant 0 instead of an index beyond the array.
    data.variant = author >= 1 && author <= AuthorCount ? c.variant[size_t(author)] : 0;
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](FdData& w, int input, double value) -> std::optional<double> {
        // Inputs count from 0 here and variables from 1. A number outside 0 to 3 overwrites
        // nothing, so the speed then comes from the inputs as they stand.
        if (input >= 0 && input < 4) *WorkingValue(w.in, input + 1) = value;
        const AuthorSpeed v = ComputeAuthorSpeed(w.author, w.variant, w.in, w.s->Gravity);
        // An empty result tells a formula without a solution apart from a real speed of 0.
        if (!v.solved()) return std::nullopt;
        return FmtSpeedPrimary(v.speed, *w.s).display;  // the difference is taken in the unit shown
    });
    return P2dFdGridOf(RunFiniteDifference(inputs, evaluate, s), author, caption, s);
}

}  // namespace molvane::p2d
