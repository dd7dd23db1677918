#include "timedistance/acceleration/acceleration_tables.h"

#include <cmath>

#include "core/number_format.h"
#include "core/units.h"
#include "timedistance/common/fd_grid_heads.h"

namespace molvane::tda {

namespace {

constexpr int InputIndex[6] = {0, tda::Factor, tda::Distance, tda::Time, tda::SpeedInitial, tda::SpeedFinal};

QString Unit(const QString& label) { return label.trimmed(); }

QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// Everything one table row needs, copied for every row.
struct RowData {
    double fa = 0, D = 0, T = 0, Vi = 0, Vf = 0;
    bool shownD = false, shownT = false, shownVi = false, shownVf = false;
    QString variable;
    int SolveFor = 1, IterationColumn = 0;
    const Settings* s = nullptr;
};

TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    double fa = w.fa, D = 0, T = 0, Vi = 0, Vf = 0;
    const double x = q.value;
    if (w.variable == u"T") {
        T = x, Vi = w.Vi;
    } else if (w.variable == u"D") {
        D = x, Vi = w.Vi;
    } else if (w.variable == u"S") {
        D = w.shownD ? w.D : 0;
        T = w.shownT ? w.T : 0;
        if (w.IterationColumn == 0) {
            Vi = x, Vf = w.shownVf ? w.Vf : 0;
        } else {
            Vi = w.shownVi ? w.Vi : 0, Vf = x;
        }
    } else {  // "F"
        fa = x;
        if (w.SolveFor == 1) D = w.D, Vf = w.Vf;
        if (w.SolveFor == 2) D = w.D, Vi = w.Vi;
        if (w.SolveFor == 3) Vi = w.Vi, Vf = w.Vf;
    }
    TableRowResult r;
    const QString factor = Cut(FmtAccel(fa, s).display, s);
    const bool ok = SolveTableRow(fa, D, T, Vi, Vf, s.Gravity);
    const QString d = Cut(FmtLengthFt(D, s).display, s), t = Cut(T, s), vi = Cut(FmtSpeedPrimary(Vi, s).display, s),
                  vf = Cut(FmtSpeedPrimary(Vf, s).display, s);
    if (!ok) {
        // What was known before the solve stays; the rest says the row has no solution.
        r.solved = false;
        r.cells = QStringList(AccelerationTableColumns, QString());
        r.cells[0] = factor;
        if (w.variable == u"D") r.cells[2] = d;
        if (w.variable == u"S") r.cells[w.IterationColumn == 0 ? 6 : 8] = w.IterationColumn == 0 ? vi : vf;
        r.cells[4] = FdFailedText();
        return r;
    }
    r.cells = {factor, QString(), d, QString(), t, QString(), vi, QString(), vf};
    r.fileItems = {factor, d, t, vi, vf};
    MotionRecord m;
    m.time = T;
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
    const auto& c = q.captions;
    IterationBuild b;
    b.page = q.page;
    b.allRows = q.allRows;
    FmtConverter fmt;
    bool usable = true;
    if (q.variable == u"T") {
        b.range = {0, q.values[tda::Time], CellNumber(c[24], {}, s)};
        t.variableHeading = QStringLiteral("Time (sec)");
        fmt = [](double v, const Settings& st) { return FmtSeconds(v, st); };
    } else if (q.variable == u"D") {
        const InConverter in = InLengthFt;
        b.range = {CellNumber(c[19], in, s), CellNumber(c[20], in, s), CellNumber(c[21], in, s)};
        if (q.SolveFor == 2) b.range.minimum = 0, b.range.maximum = q.values[tda::Distance];
        b.rule.maximumAboveZero = true;
        usable = q.SolveFor > 0;
        t.variableHeading = "Distance (" + Unit(LblLengthFt(s)) + ")";
        fmt = [](double v, const Settings& st) { return FmtLengthFt(v, st); };
    } else if (q.variable == u"S") {
        const int k = 25 + 3 * q.IterationColumn;
        const InConverter in = InSpeed;
        b.range = {CellNumber(c[size_t(k)], in, s), CellNumber(c[size_t(k + 1)], in, s),
                   CellNumber(c[size_t(k + 2)], in, s)};
        usable = q.SolveFor > 0;
        t.variableHeading =
            (q.IterationColumn == 0 ? QStringLiteral("Initial Speed (") : QStringLiteral("Final Speed (")) +
            Unit(LblSpeedPrimary(s)) + ")";
        fmt = [](double v, const Settings& st) { return FmtSpeedPrimary(v, st); };
    } else if (q.variable == u"F") {
        // InAccel leaves a factor alone and turns a rate into a factor.
        const InConverter in = InAccel;
        b.range = {CellNumber(c[16], in, s), CellNumber(c[17], in, s), CellNumber(c[18], in, s)};
        b.rule.minimumAboveZero = b.rule.maximumAboveZero = true;
        usable = q.SolveFor > 0;
        t.variableHeading = factorShown ? QStringLiteral("Factor (Acc)") : QStringLiteral("Rate (Acc)");
        fmt = [](double v, const Settings& st) {
            Shown sh = FmtAccel(v, st);
            double d = sh.display;
            sh.text = FormatDecimals(d, st);
            return sh;
        };
    } else {
        usable = false;
    }
    if (!usable) return t;

    RowData data;
    data.fa = q.values[tda::Factor];
    data.D = q.values[tda::Distance];
    data.T = q.values[tda::Time];
    data.Vi = q.values[tda::SpeedInitial];
    data.Vf = q.values[tda::SpeedFinal];
    data.shownD = !c[tda::Distance].isEmpty();
    data.shownT = !c[tda::Time].isEmpty();
    data.shownVi = !c[tda::SpeedInitial].isEmpty();
    data.shownVf = !c[tda::SpeedFinal].isEmpty();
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
    spec.tableHeads = {QStringLiteral("fa-Acc"), "Dist(" + unit + ")", QStringLiteral("Time"),
                       QStringLiteral("Initial Spd"), QStringLiteral("Final Spd")};
    spec.lengthUnit = unit;
    TableOutputFiles files(spec, when);
    files.addRows(page.allRows, s);
    return files;
}

std::pair<double, double> AutoFillBase(int r, const AccelerationValues& v, const AccelerationCaptionArray& c,
                                       const Settings& s) {
    if (r < 1 || r > 5) return {0, 0};
    const int n = InputIndex[r];
    if (c[size_t(n)].isEmpty()) return {0, 0};
    const double x = v[size_t(n)];
    switch (r) {
        case 1:
            return {FmtAccel(x, s).display, x};
        case 2:
            return {FmtLengthFt(x, s).display, x};
        case 3:
            return {x, x};
        default:
            return {FmtSpeedPrimary(x, s).display, x};
    }
}

namespace {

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

AccelerationFdGrid BuildAccelerationFdTable(const AccelerationValues& v, const AccelerationCaptionArray& c,
                                            int FdResultChoice, const Settings& s) {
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

    // The nominal factor in the unit of its cells: a rate while the rate setting is on.
    const double nominalFactor = rate ? FmtAccel(v[tda::Factor], s).display : v[tda::Factor];
    const int highRow[5] = {1, 4, 6, 9, 11}, lowRow[5] = {2, 5, 7, 10, 12};
    const QString names[5] = {factorName, QStringLiteral("Distance"), QStringLiteral("Time"),
                              QStringLiteral("Speed (I)"), QStringLiteral("Speed (F)")};
    for (int i = 0; i < 5; ++i) {
        cell[1][size_t(highRow[i])] = QStringLiteral("High:");
        cell[1][size_t(lowRow[i])] = QStringLiteral("Low:");
        cell[2][size_t(highRow[i])] = cell[2][size_t(lowRow[i])] = names[i];
        const QString nominal = i == 0 ? Cut(nominalFactor, s) : c[size_t(InputIndex[i + 1])];
        cell[3][size_t(highRow[i])] = cell[3][size_t(lowRow[i])] = nominal;
    }

    std::vector<FdInput> inputs;
    const InConverter none;
    const InConverter conv[5] = {none, InLengthFt, none, InSpeed, InSpeed};
    for (int i = 0; i < 5; ++i) {
        const int first = tda::RowCell(i + 1);
        inputs.push_back({names[i], c[size_t(first + 1)], c[size_t(first)], conv[i]});
    }

    FdData data;
    data.set.FdFactor = nominalFactor;
    data.set.FdDistance = v[tda::Distance];
    data.set.FdTime = v[tda::Time];
    data.set.FdSpeedInitial = v[tda::SpeedInitial];
    data.set.FdSpeedFinal = v[tda::SpeedFinal];
    data.given.distance = !c[tda::Distance].isEmpty();
    data.given.time = !c[tda::Time].isEmpty();
    data.given.speedInitial = !c[tda::SpeedInitial].isEmpty();
    data.given.speedFinal = !c[tda::SpeedFinal].isEmpty();
    data.given.distanceNumber = CaptionNumber(c[tda::Distance]);
    data.given.timeNumber = CaptionNumber(c[tda::Time]);
    data.given.speedFinalNumber = CaptionNumber(c[tda::SpeedFinal]);
    data.choice = FdResultChoice;
    data.s = &s;
    const FdEvaluator evaluate = MakeFdEvaluator(data, [](FdData& w, int input, double value) -> std::optional<double> {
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
