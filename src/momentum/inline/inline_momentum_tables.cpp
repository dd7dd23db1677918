/*
 * Builds the text of both tables by solving the case again for each value they need.
 * SolveInlineRow and the evaluator in BuildInlineFdTable follow one path: they overwrite a main
 * input in InlineRowData's copy of the case, run SolveInlineMomentum and format the answer. Values
 * go into the solver in internal units and become display numbers only afterwards, through the
 * formatters that ShowOf pairs with each variable. Restitution has no formatter, so code that uses
 * one handles that variable apart.
 */
#include "momentum/inline/inline_momentum_tables.h"

#include <cmath>

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "momentum/inline/inline_momentum_model.h"

namespace molvane::vim {

namespace {

// How a variable is shown: its table caption and the formatter of its values.
struct VariableShow {
    const char* caption;
    Shown (*fmt)(double, const Settings&, const QString&);  // nullptr: the number itself
};
// Element 0 repeats Delta V1, so a variable outside 1 to 5 falls back to it, as MainInput does.
// The array follows MenuRow's order; a caller must test `fmt` before calling it.
const VariableShow& ShowOf(int variable) {
    static const VariableShow shows[MenuRows + 1] = {{"Delta V1", FmtSpeedPrimary}, {"Delta V1", FmtSpeedPrimary},
                                                     {"Weight 1", FmtWeight},       {"Weight 2", FmtWeight},
                                                     {"Restitution", nullptr},      {"Impact V1", FmtSpeedPrimary}};
    return shows[variable >= DeltaV1Row && variable <= ImpactSpeed1Row ? variable : 0];
}

double Display(int variable, double internal, const Settings& s) {
    const VariableShow& v = ShowOf(variable);
    return v.fmt ? v.fmt(internal, s, {}).display : internal;
}

QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

struct InlineRowData {
    InlineCase typed;
    int variable = DeltaV1Row;
    const Settings* s = nullptr;
};

TableRowResult SolveInlineRow(InlineRowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    // Only the varied input changes; the other four stay as typed. The next row overwrites this
    // value again, so nothing of one row carries over into the next.
    MainInput(w.typed, w.variable) = q.value;
    const InlineResult r = SolveInlineMomentum(w.typed, s);
    TableRowResult row;
    row.cells = QStringList(InlineTableColumns, QString());
    // Filled before the status is tested, so that a row without a solution still shows the value
    // it was tried with.
    row.cells[0] = Cut(Display(w.variable, q.value, s), s);
    if (!r.solved()) {
        row.solved = false;
        row.cells[1] = FdFailedText();
        return row;
    }
    // Fills a primary and secondary pair from `column`, counted from 0: the starts 1, 3, 5 and 7
    // cover cells 1 to 8, behind the varied value in cell 0.
    const auto speeds = [&](int column, const Quantity& v) {
        if (!v.given()) return;  // no post-impact motion for this row
        row.cells[column] = Cut(FmtSpeedPrimary(v.or0(), s).display, s);
        row.cells[column + 1] = Cut(FmtSpeedSecondary(v.or0(), s).display, s);
    };
    speeds(1, r.deltaV2);
    speeds(3, r.impactSpeed2);
    speeds(5, r.postImpactSpeed3);
    speeds(7, r.postImpactSpeed4);
    return row;
}

}  // namespace

InlineTable BuildInlineTable(const InlineCase& c, int variable, int page, const Settings& s) {
    if (variable < DeltaV1Row || variable > ImpactSpeed1Row) variable = DeltaV1Row;
    const VariableShow& show = ShowOf(variable);
    InlineTable t;
    t.heading = QString::fromLatin1(show.caption);
    t.headings = {t.heading,
                  QStringLiteral("Delta V2 (P)"),
                  QStringLiteral("Delta V2 (S)"),
                  QStringLiteral("Speed V2 (P)"),
                  QStringLiteral("Speed V2 (S)"),
                  QStringLiteral("Speed V3 (P)"),
                  QStringLiteral("Speed V3 (S)"),
                  QStringLiteral("Speed V4 (P)"),
                  QStringLiteral("Speed V4 (S)")};
    const MenuCells& m = c.cells[size_t(variable)];
    IterationBuild b;
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    b.page = page;
    FmtConverter fmt;
    if (show.fmt)
        fmt = [f = show.fmt](double v, const Settings& st) { return f(v, st, {}); };
    else
        fmt = [](double v, const Settings& st) {
            Shown sh;
            sh.display = sh.value = v;
            sh.text = FormatDecimals(sh.value, st);
            return sh;
        };
    InlineRowData data;
    data.typed = c;
    data.variable = variable;
    data.s = &s;
    // A minimum at or above the maximum is one row, at the maximum.
    const bool oneRow = b.range.minimum >= b.range.maximum;
    if (oneRow) b.range.minimum = b.range.maximum;
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveInlineRow), fmt, s);
    if (t.page.usable) {
        // The range now starts at the maximum, so the typed minimum is formatted from its cell:
        // with 50 and 40 typed, the one row is at 40 and the minimum still reads 50.
        if (oneRow) t.page.minimumText = IterationValueText(m.minimum.or0(), fmt, s);
        t.page.caption = QStringLiteral("Page %1 of %2").arg(t.page.page + 1).arg(t.page.pageCount);
        // A restitution interval is a short number (" .05"), as it was typed.
        if (!show.fmt) {
            double interval = b.range.interval;
            FormatDecimals(interval, s);
            t.page.intervalText = NumberText(interval);
        }
    }
    return t;
}

std::pair<double, double> AutoFillBase(int r, const InlineCase& c, const Settings& s) {
    if (r < DeltaV1Row || r > ImpactSpeed1Row) return {0, 0};
    const Quantity& q = MainInput(c, r);
    if (q.blank()) return {0, 0};
    return {Display(r, q.or0(), s), q.or0()};
}

InlineFdGrid BuildInlineFdTable(const InlineCase& c, const std::function<QString(int index)>& captionOf,
                                const Settings& s) {
    InlineFdGrid g;
    const QString output = QStringLiteral("Impact V2");
    SetFdGridHeads(g, output);
    auto& cell = g.cell;
    cell[8][14] = QStringLiteral("Sum:");
    cell[8][15] = QStringLiteral("Square Root:");
    // The grid rows of each input, its High directly above its Low; rows 3 and 8 get neither.
    // SetFdGridBody takes the same arrays, which keeps labels and numbers on the same rows.
    const int highRow[5] = {1, 4, 6, 9, 11}, lowRow[5] = {2, 5, 7, 10, 12};
    const QString names[5] = {QStringLiteral("Delta V1"), QStringLiteral("Weight V1"), QStringLiteral("Weight V2"),
                              QStringLiteral("Restitution"), QStringLiteral("Impact V1")};
    std::vector<FdInput> inputs;
    for (int i = 0; i < 5; ++i) {
        const int r = i + 1;
        cell[1][size_t(highRow[i])] = QStringLiteral("High:");
        cell[1][size_t(lowRow[i])] = QStringLiteral("Low:");
        cell[2][size_t(highRow[i])] = cell[2][size_t(lowRow[i])] = names[i];
        // Delta V1's nominal with every decimal, the others as their inputs show them.
        const QString nominal = r == DeltaV1Row ? Cut(FmtSpeedPrimary(c.deltaV1.or0(), s).display, s) : captionOf(r);
        cell[3][size_t(highRow[i])] = cell[3][size_t(lowRow[i])] = nominal;
        const MenuCells& m = c.cells[size_t(r)];
        // For weight 1, menu row 2, RowCell gives 19: label 20 holds the maximum and label 19 the
        // minimum. High comes first both in the captions and in the pair below.
        FdInput in{names[i], captionOf(RowCell(r) + 1), captionOf(RowCell(r)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    InlineRowData data;
    data.typed = c;
    data.s = &s;
    // Impact V2 in the primary speed unit, so that the grid's numbers and the summary's
    // uncertainty are one quantity.
    const FdEvaluator evaluate =
        MakeFdEvaluator(data, [](InlineRowData& w, int input, double value) -> std::optional<double> {
            // Inputs count from 0 here and from 1 in MainInput. An index outside 0 to 4 sets
            // nothing and solves the copy as it stands.
            if (input >= 0 && input < 5) MainInput(w.typed, input + 1) = value;
            const InlineResult r = SolveInlineMomentum(w.typed, *w.s);
            if (!r.solved()) return std::nullopt;
            return FmtSpeedPrimary(r.impactSpeed2.or0(), *w.s).display;
        });
    g.fd = RunFiniteDifference(inputs, evaluate, s);
    // The numbers arrive in the primary display unit, while FmtSpeedPrimary takes ft/s; InSpeed
    // turns `v` back first, or the unit conversion would be applied twice.
    SetFdGridBody(g, g.fd, highRow, lowRow, s, [&s](double v) {
        InSpeed(v, s);
        return FmtSpeedPrimary(v, s).text;
    });
    return g;
}

}  // namespace molvane::vim
