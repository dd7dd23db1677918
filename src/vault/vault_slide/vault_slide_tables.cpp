/*
 * Tabulates the vault/slide solver over a range of one input and feeds the same solver to the
 * finite difference analysis. Both paths go through SolveTableCase, which puts one value into a
 * copy of the case, picks the mode and solves. Values stay in internal units until they become
 * cells, headings or the speed handed to the analysis. The cells of a row and the headings of the
 * table are chosen by the same variable, so a change to one column must be made in both.
 */
#include "vault/vault_slide/vault_slide_tables.h"

#include <cmath>

#include "core/finite_difference.h"
#include "core/number_format.h"
#include "core/units.h"
#include "vault/common/vault_fd_grid.h"

namespace molvane::vsi {

namespace {

QString Unit(const QString& label) { return label.trimmed(); }
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// What a row needs besides its value: an own copy of the typed case, and a pointer to the caller's
// settings, which must outlive the build.
struct RowData {
    VaultSlideCase c;
    MenuRow variable = ThrowRow;
    bool optimumAngle = false;
    const Settings* s = nullptr;
};

// Only lengths and speeds are converted to the display unit; friction and angle are printed as
// they are.
QString ValueText(MenuRow variable, double v, const Settings& s) {
    if (variable == ThrowRow || variable == VerticalRow) return Cut(FmtLengthFt(v, s).display, s);
    if (variable == SpeedRow) return Cut(FmtSpeedPrimary(v, s).display, s);
    return Cut(v, s);
}

TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    const VaultSlideResult r = SolveTableCase(w.c, w.variable, q.value, w.optimumAngle, s);
    TableRowResult row;
    const QString value = ValueText(w.variable, q.value, s);
    // An unsolved row keeps its value in the first cell, so the reader sees which input failed;
    // the angle cell stays blank.
    if (!r.solved()) {
        row.solved = false;
        row.cells = {value,    QStringLiteral("NA"), QStringLiteral("NA"), QStringLiteral("NA"), QStringLiteral("NA"),
                     QString()};
        return row;
    }
    // When the angle is varied, the first cell already shows it, so the last one is left blank.
    const QString angle = w.variable == AngleRow ? QString() : Cut(r.angle.or0(), s);
    const QString vault = Cut(FmtLengthFt(r.vaultDistance.or0(), s).display, s);
    const QString slide = Cut(FmtLengthFt(r.slideDistance.or0(), s).display, s);
    // With the speed varied, friction is the unknown: it takes the fifth cell and the fourth stays
    // blank.
    if (w.variable == SpeedRow)
        row.cells = {value, vault, slide, QString(), Cut(r.friction.or0(), s), angle};
    else
        row.cells = {value,
                     vault,
                     slide,
                     Cut(FmtSpeedPrimary(r.vaultSpeed.or0(), s).display, s),
                     Cut(FmtSpeedSecondary(r.vaultSpeed.or0(), s).display, s),
                     angle};
    row.fileItems = row.cells;
    return row;
}

}  // namespace

// The case is taken by value, so the substitution never reaches the caller. The optimum flag is
// ignored for the angle row, because a search would override the angle being varied. The speed row
// replaces either mode: varying friction to 0.7 with the flag set solves for the optimum angle at
// 0.7, while varying the speed computes the friction and ignores the flag.
VaultSlideResult SolveTableCase(VaultSlideCase c, MenuRow variable, double value, bool optimumAngle,
                                const Settings& s) {
    Mode mode = optimumAngle && variable != AngleRow ? Mode::Optimum : Mode::GivenAngle;
    switch (variable) {
        case ThrowRow:
            c.throwX = value;
            break;
        case VerticalRow:
            c.vertical = value;
            break;
        case FrictionRow:
            c.friction = value;
            break;
        case AngleRow:
            c.angle = value;
            break;
        case SpeedRow:
            c.vaultSpeed = value;
            mode = Mode::Friction;
            break;
    }
    return SolveVaultSlide(c, mode, s);
}

VaultSlideTable BuildVaultSlideTable(const VaultSlideTableRequest& q, const Settings& s) {
    VaultSlideTable t;
    const QString length = Unit(LblLengthFt(s));
    // Indexed by MenuRow, which starts at 1, hence the empty entry at 0.
    const QString headings[] = {QString(),
                                "Throw Dist (" + length + ")",
                                "Vertical Dist (" + length + ")",
                                QStringLiteral("Friction (f)"),
                                QStringLiteral("Launch Angle"),
                                QStringLiteral("pVault Speed")};
    t.variableHeading = headings[q.variable];
    const bool speed = q.variable == SpeedRow;
    t.headings = {t.variableHeading,
                  "Vault (" + length + ")",
                  "Skid (" + length + ")",
                  speed ? QString() : "pVault (" + Unit(LblSpeedPrimary(s)) + ")",
                  speed ? QStringLiteral("Friction (f)") : "pVault (" + Unit(LblSpeedSecondary(s)) + ")",
                  q.variable == AngleRow ? QString() : QStringLiteral("Launch Angle")};
    // A blank limit or interval goes into the range as 0.
    const MenuCells& m = q.typed.cells[size_t(q.variable)];
    IterationBuild b;
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    b.page = q.page;
    b.allRows = q.allRows;
    FmtConverter fmt;
    switch (q.variable) {
        case ThrowRow:
        case VerticalRow:
            fmt = [](double v, const Settings& st) { return WithoutSignBlank(FmtLengthFt(v, st)); };
            break;
        case SpeedRow:
            fmt = [](double v, const Settings& st) { return WithoutSignBlank(FmtSpeedPrimary(v, st)); };
            break;
        case AngleRow:
            fmt = [](double v, const Settings& st) { return WithoutSignBlank(FmtDegreesText(v, st)); };
            break;
        // Of the five rows only friction gets here; it has no unit to convert.
        default:
            fmt = [](double v, const Settings& st) { return WithoutSignBlank(ShowValue(v, st, QString())); };
            break;
    }
    RowData data{q.typed, q.variable, q.optimumAngle, &s};
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    return t;
}

// Gives the row's typed input as a pair, displayed value first and internal value second. The row
// is checked before the array is used, since entry 0 is null. A blank input gives {0, 0}, the same
// as a friction or angle typed as 0.
std::pair<double, double> VaultSlideAutoFillBase(int r, const VaultSlideCase& c, const Settings& s) {
    const Quantity* q[] = {nullptr, &c.throwX, &c.vertical, &c.friction, &c.angle, &c.vaultSpeed};
    if (r < ThrowRow || r > SpeedRow || q[r]->blank()) return {0, 0};
    const double v = q[r]->or0();
    if (r == ThrowRow || r == VerticalRow) return {FmtLengthFt(v, s).display, v};
    if (r == SpeedRow) return {FmtSpeedPrimary(v, s).display, v};
    return {v, v};
}

// Varies throw, vertical distance, friction and angle between their menu limits; the vault speed
// is the result, so it is not an input here.
vault::VaultFdGrid BuildVaultSlideFdGrid(const VaultSlideCase& c, bool optimumAngle, const Settings& s) {
    const QStringList names{QStringLiteral("Throw Dist."), QStringLiteral("Vert. Dist."), QStringLiteral("Friction"),
                            QStringLiteral("L. Angle")};
    std::vector<FdInput> inputs;
    for (int r = ThrowRow; r <= AngleRow; ++r) {
        const MenuCells& m = c.cells[size_t(r)];
        FdInput in;
        in.name = names[r - 1];
        // The maximum comes first, in step with the high and low texts below.
        in.cells = std::pair{m.maximum, m.minimum};
        const auto text = [&](const Quantity& v) {
            // A blank limit stays an empty text instead of reading as 0.
            return v.blank() ? QString() : ValueText(MenuRow(r), v.or0(), s).trimmed();
        };
        in.highText = text(m.maximum);
        in.lowText = text(m.minimum);
        inputs.push_back(in);
    }
    struct Nominal {
        VaultSlideCase c;
        bool optimum = false;
        const Settings* s = nullptr;
    } n{c, optimumAngle, &s};
    const auto evaluate = [](Nominal& w, int input, double value) -> std::optional<double> {
        // A negative index is the nominal run: putting the typed throw back in its own place
        // leaves the case as it was. Other indexes count from 0 and rows from 1, so input 2 is row
        // 3, friction.
        const VaultSlideResult r = input < 0 ? SolveTableCase(w.c, ThrowRow, w.c.throwX.or0(), w.optimum, *w.s)
                                             : SolveTableCase(w.c, MenuRow(input + 1), value, w.optimum, *w.s);
        if (!r.solved()) return std::nullopt;
        // Converted here, so the analysis takes its differences between speeds in the displayed
        // primary unit.
        return FmtSpeedPrimary(r.vaultSpeed.or0(), *w.s).display;
    };
    FdOptions o;
    o.order = FdOrder::HighLowPerInput;
    return vault::VaultFdGridOf(RunFiniteDifference(inputs, MakeFdEvaluator(n, evaluate), s, o),
                                QStringLiteral("Finite Difference Analysis - Vault/Slide"), names, s);
}

}  // namespace molvane::vsi
