/*
 * Turns a speed case into display text in two ways: an iteration table that varies one input row
 * by row, and an uncertainty grid that moves the four inputs to their maximum and minimum. Both
 * load the inputs into a small work record, a blank one as 0, overwrite one slot per evaluation
 * and get the speed from SpeedFromRpm. The shared engines drive the solver and evaluator supplied
 * here. Engine speed, transmission, differential and radius keep this order throughout, because
 * arrays and cell indices are matched by position.
 */
#include "calculators/rpm_speed/rpm_tables.h"

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::rpm {

namespace {

QString Unit(const QString& label) { return label.trimmed(); }

QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// `s` is borrowed and has to be set before the first row is solved, since SolveRow dereferences it
// untested.
struct RowData {
    double rpm = 0, tgr = 0, dgr = 0, radius = 0;
    int row = RpmRow;
    const Settings* s = nullptr;
};

TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    // Indexed by menu row, so slot 0 is only filler and `row` must be 1 to 4. With row 3 and a
    // value of 3.55, only `dgr` changes.
    double* varied[] = {nullptr, &w.rpm, &w.tgr, &w.dgr, &w.radius};
    *varied[w.row] = q.value;
    TableRowResult r;
    // Only the cell text takes the length unit on show; the radius passed to SpeedFromRpm stays in
    // inches.
    r.cells = {Cut(w.rpm, s), Cut(w.tgr, s), Cut(w.dgr, s), Cut(FmtLengthIn(w.radius, s).display, s)};
    const auto v = SpeedFromRpm(w.rpm, w.tgr, w.dgr, w.radius);
    if (!v) {
        // A ratio of 0: the row keeps its inputs and says it has no speed.
        r.solved = false;
        // The empty second text keeps the row at six cells, one per heading.
        r.cells << FdFailedText() << QString();
        return r;
    }
    r.cells << Cut(FmtSpeedPrimary(*v, s).display, s) << Cut(FmtSpeedSecondary(*v, s).display, s);
    r.fileItems = r.cells;
    return r;
}

QString VariableName(int row, const Settings& s) {
    switch (row) {
        case RpmRow:
            return QStringLiteral("Engine RPM");
        case TransmissionRow:
            return QStringLiteral("Tran Gear Ratio");
        case DifferentialRow:
            return QStringLiteral("Diff Gear Ratio");
        default:
            return "Tire Radius (" + Unit(LblLengthIn(s)) + ")";
    }
}

// The range-column text: the tire radius with its unit, the others as numbers.
Shown RangeText(int row, double v, const Settings& s) {
    if (row == RadiusRow) return FmtLengthIn(v, s);
    return Shown{v, v, NumberText(v)};
}

}  // namespace

RpmTable BuildRpmTable(const RpmCase& c, int row, int page, bool allRows, const Settings& s) {
    RpmTable t;
    t.headings = {QStringLiteral("Engine RPM"),
                  QStringLiteral("Tran Gear Ratio"),
                  QStringLiteral("Diff Gear Ratio"),
                  QStringLiteral("Tire Radius"),
                  "Speed (" + Unit(LblSpeedPrimary(s)) + ")",
                  "Speed (" + Unit(LblSpeedSecondary(s)) + ")"};
    // An unknown row leaves with the headings alone, before it could index the cells or SolveRow's
    // pointer array.
    if (row < RpmRow || row > RadiusRow) return t;
    t.variableHeading = VariableName(row, s);
    const MenuCells& m = c.cells[size_t(row)];
    IterationBuild b;
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    b.page = page;
    b.allRows = allRows;
    RowData data;
    data.rpm = c.engineRpm.or0();
    data.tgr = c.transmission.or0();
    data.dgr = c.differential.or0();
    data.radius = c.tireRadius.or0();
    data.row = row;
    data.s = &s;
    const FmtConverter fmt = [row](double v, const Settings& st) { return RangeText(row, v, st); };
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    return t;
}

std::pair<double, double> AutoFillBase(int r, const RpmCase& c, const Settings& s) {
    const Quantity* in[] = {nullptr, &c.engineRpm, &c.transmission, &c.differential, &c.tireRadius};
    // The range test must come first, as it keeps `in[r]` off the null slot and within the array.
    if (r < RpmRow || r > RadiusRow || in[r]->blank()) return {0, 0};
    const double v = in[r]->or0();
    // With centimetres on show, a 13 in radius gives {33.02, 13}; an engine speed of 2000 gives
    // {2000, 2000}.
    return {r == RadiusRow ? FmtLengthIn(v, s).display : v, v};
}

namespace {

struct FdData {
    double v[4] = {0, 0, 0, 0};  // rpm, transmission, differential, radius (in)
    const Settings* s = nullptr;
};

}  // namespace

RpmFdGrid BuildRpmFdTable(const RpmCase& c, const std::function<QString(int index)>& cellTexts, const Settings& s) {
    RpmFdGrid g;
    const std::array<QString, 4> names = {QStringLiteral("Engine RPM"), QStringLiteral("Tran Gr Ratio"),
                                          QStringLiteral("Diff Gr Ratio"), QStringLiteral("Tire Radius")};
    const int highRow[] = {1, 4, 6, 9}, lowRow[] = {2, 5, 7, 10};
    std::array<QString, 4> nominalTexts;
    std::vector<FdInput> inputs;
    for (int i = 0; i < 4; ++i) {
        nominalTexts[size_t(i)] = cellTexts(EngineRpm + i);
        const MenuCells& m = c.cells[size_t(i + 1)];
        // High text precedes low, matching the maximum, minimum pair below. For i = 3 the nominal
        // is input 4, the minimum cell 16 and the maximum cell 17.
        FdInput in{names[size_t(i)], cellTexts(RowCell(i + 1) + 1), cellTexts(RowCell(i + 1)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    FdData data;
    data.v[0] = c.engineRpm.or0();
    data.v[1] = c.transmission.or0();
    data.v[2] = c.differential.or0();
    data.v[3] = c.tireRadius.or0();
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](FdData& w, int input, double value) -> std::optional<double> {
        // An index outside 0 to 3 replaces nothing, so the record is evaluated as it stands.
        if (input >= 0 && input < 4) w.v[input] = value;
        const auto v = SpeedFromRpm(w.v[0], w.v[1], w.v[2], w.v[3]);
        if (!v) return std::nullopt;
        // Returned in the primary speed unit on show, so differences between results are in that
        // unit too.
        return FmtSpeedPrimary(*v, *w.s).display;
    });
    FdOptions options;
    options.order = FdOrder::HighsThenLows;
    g.fd = RunFiniteDifference(inputs, evaluate, s, options);
    SetFourInputSpeedFdGrid(g, g.fd, names, nominalTexts, highRow, lowRow, QStringLiteral("Speed"),
                            QStringLiteral("Uncertainty (+/-) ="), s);
    return g;
}

}  // namespace molvane::rpm
