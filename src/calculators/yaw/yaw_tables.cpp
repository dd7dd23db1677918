/*
 * Builds the iteration table, the AutoFill base values and the finite-difference grid of the yaw
 * speed from one typed case. Both tables flatten the case into plain numbers, replace one input
 * per row or evaluation and solve the curve again through the same call, so they share its
 * refusals. Lengths and speeds are worked out in internal units and converted only when a cell or
 * a result is produced.
 */
#include "calculators/yaw/yaw_tables.h"

#include "core/fd_grid.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::yaw {

namespace {

// Trimmed because the label is set between parentheses in the headings.
QString Unit(const QString& label) { return label.trimmed(); }

QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// The curve of one row or uncertainty case.
struct CurveInputs {
    double radius = 0, chord = 0, middleOrdinate = 0, mu = 0, superelevation = 0, track = 0;
    const Settings* s = nullptr;

    // The last argument refuses a middle ordinate above the radius, which happens when the chord
    // is under twice the middle ordinate: chord 10 with middle ordinate 6 gives radius 100 / 48 +
    // 3 = 5.08, so no result.
    std::optional<CurveSpeed> solve() const {
        return SolveCurve(radius, chord, middleOrdinate, mu, superelevation, track, s->Gravity, true);
    }
};

// A blank input becomes 0, which the solver takes as no chord or no middle ordinate. The settings
// are held by pointer and must outlive the result.
CurveInputs InputsOf(const YawCase& c, const Settings& s) {
    return {
        c.radius.or0(), c.chord.or0(), c.middleOrdinate.or0(), c.mu.or0(), c.superelevation.or0(), c.track.or0(), &s};
}

struct RowData {
    CurveInputs in;
    int row = RadiusRow;
};

QString LengthCell(double ft, const Settings& s) { return Cut(FmtLengthFt(ft, s).display, s); }

TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.in.s;
    CurveInputs& in = w.in;
    switch (w.row) {
        case RadiusRow:
            // The pair would override the radius if both were above 0, so it is cleared. Without a
            // chord the row's time and distance are those of a half circle.
            in.radius = q.value, in.chord = 0, in.middleOrdinate = 0;
            break;
        case ChordRow:
            // With the radius at 0 the row depends on the pair alone: if the typed middle ordinate
            // is 0 or longer than this chord, the row has no solution instead of falling back on
            // the typed radius.
            in.chord = q.value, in.radius = 0;
            break;
        case MidOrdinateRow:
            in.middleOrdinate = q.value, in.radius = 0;
            break;
        default:
            in.mu = q.value;
            break;
    }
    TableRowResult r;
    r.cells << (w.row == FrictionRow ? Cut(q.value, s) : LengthCell(q.value, s));
    const auto v = in.solve();
    if (!v) {
        r.solved = false;
        // Five fillers after the varied value keep the row at six cells, one for each heading.
        for (int i = 0; i < 5; ++i) r.cells << QStringLiteral("NA");
        return r;
    }
    // The radius already fills the first column of its own rows, so Mu takes the second; the
    // heading makes the same choice.
    r.cells << (w.row == RadiusRow ? Cut(in.mu, s) : LengthCell(v->radius, s));
    double time = v->time;
    FmtSeconds(time, s);
    r.cells << Cut(time, s) << LengthCell(v->arcLength, s) << Cut(FmtSpeedPrimary(v->speed, s).display, s)
            << Cut(FmtSpeedSecondary(v->speed, s).display, s);
    return r;
}

QString VariableName(int row, const Settings& s) {
    const QString unit = Unit(LblLengthFt(s));
    switch (row) {
        case RadiusRow:
            return "Radius (" + unit + ")";
        case ChordRow:
            return "Chord (" + unit + ")";
        case MidOrdinateRow:
            return "Middle Ordinate (" + unit + ")";
        default:
            return QStringLiteral("Surface Friction");
    }
}

// The range-column text: a length with its unit, Mu as a number.
Shown RangeText(int row, double v, const Settings& s) {
    if (row != FrictionRow) return FmtLengthFt(v, s);
    return Shown{v, v, NumberText(v)};
}

}  // namespace

YawTable BuildYawTable(const YawCase& c, int row, int page, bool allRows, const Settings& s) {
    YawTable t;
    const QString length = Unit(LblLengthFt(s));
    // Must come before the cells are indexed; another row gives an empty table.
    if (row < RadiusRow || row > FrictionRow) return t;
    t.variableHeading = VariableName(row, s);
    t.headings = {t.variableHeading,
                  row == RadiusRow ? QStringLiteral("Surface Mu") : "Radius (" + length + ")",
                  QStringLiteral("Time (S)"),
                  "Distance (" + length + ")",
                  "Speed (" + Unit(LblSpeedPrimary(s)) + ")",
                  "Speed (" + Unit(LblSpeedSecondary(s)) + ")"};
    const MenuCells& m = c.cells[size_t(row)];
    IterationBuild b;
    // Blank menu cells enter the range as 0.
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    b.page = page;
    b.allRows = allRows;
    RowData data{InputsOf(c, s), row};
    const FmtConverter fmt = [row](double v, const Settings& st) { return RangeText(row, v, st); };
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    return t;
}

// Returns the typed value twice, first in display units and then in internal units; Mu has no
// unit, so both are equal. A blank input or a row outside the menu gives zeros.
std::pair<double, double> AutoFillBase(int r, const YawCase& c, const Settings& s) {
    const Quantity* in[] = {nullptr, &c.radius, &c.chord, &c.middleOrdinate, &c.mu};
    if (r < RadiusRow || r > FrictionRow || in[r]->blank()) return {0, 0};
    const double v = in[r]->or0();
    return {r == FrictionRow ? v : FmtLengthFt(v, s).display, v};
}

YawFdGrid BuildYawFdTable(const YawCase& c, const std::function<QString(int index)>& cellTexts, const Settings& s) {
    YawFdGrid g;
    const std::array<QString, 4> names = {QStringLiteral("Radius"), QStringLiteral("Chord"), QStringLiteral("Mid Ord"),
                                          QStringLiteral("Mu")};
    // Indexed by input, in the same order as the names: radius, chord, middle ordinate, Mu.
    const int highRow[] = {1, 4, 6, 9}, lowRow[] = {2, 5, 7, 10};
    std::array<QString, 4> nominalTexts;
    std::vector<FdInput> inputs;
    for (int i = 0; i < 4; ++i) {
        nominalTexts[size_t(i)] = cellTexts(Radius + i);
        const MenuCells& m = c.cells[size_t(i + 1)];
        // Maximum goes before minimum, in the texts as in the cells. RowCell gives the minimum's
        // control index: for Mu, row 4, that is 16, and the maximum is 17.
        FdInput in{names[size_t(i)], cellTexts(RowCell(i + 1) + 1), cellTexts(RowCell(i + 1)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        inputs.push_back(in);
    }
    const FdEvaluator evaluate =
        MakeFdEvaluator(InputsOf(c, s), [](CurveInputs& w, int input, double value) -> std::optional<double> {
            double* varied[] = {&w.radius, &w.chord, &w.middleOrdinate, &w.mu};
            // An index outside the four inputs changes none of them. Superelevation and track are
            // not varied here.
            if (input >= 0 && input < 4) *varied[input] = value;
            const auto v = w.solve();
            if (!v) return std::nullopt;
            // The speed is returned in display units, so the differences taken from it are in the
            // configured unit too.
            return FmtSpeedPrimary(v->speed, *w.s).display;
        });
    g.fd = RunFiniteDifference(inputs, evaluate, s);
    SetFourInputSpeedFdGrid(g, g.fd, names, nominalTexts, highRow, lowRow, QStringLiteral("Yaw Speed"),
                            QStringLiteral("Y Uncertainty (+/-) ="), s);
    return g;
}

}  // namespace molvane::yaw
