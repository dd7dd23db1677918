/*
 * Fills the deceleration window's iteration and uncertainty tables with texts ready to show. For
 * the first, BuildTddTable takes the range from TddIterationRange, hands TddTableRow to the shared
 * engine as the row solver, and adds range texts and headings. For the second, BuildTddFdTable
 * calls RunTddFiniteDifference, which puts varied inputs through SolveFdResult, and lays the
 * returned rows out on a fixed grid. Cells, headings and input lists are matched by position
 * alone, so a change of order in one must be made in the others.
 */
#include "timedistance/deceleration/deceleration_tables.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "timedistance/deceleration/deceleration_table_rows.h"

namespace molvane::tdd {

namespace {

QString Dec(double v, const Settings& s) { return FormatDecimals(v, s); }
// The helpers from here to FactorText take internal units and return the display number alone; a
// caller that needs the unit adds it.
QString LengthText(double ft, const Settings& s) { return Dec(FmtLengthFt(ft, s).display, s); }
QString SpeedText(double fps, const Settings& s) { return Dec(FmtSpeedPrimary(fps, s).display, s); }
QString FactorText(double g, const Settings& s) { return Dec(FmtAccel(g, s).display, s); }
QString LengthUnit(const Settings& s) { return LblLengthFt(s).trimmed(); }

bool Is(const QString& variable, const char* code) { return variable == QLatin1String(code); }

}  // namespace

// Loads the inputs that the iteration variable leaves fixed and keeps the others at 0, which
// SolveTableRow takes as values to find. Loading one input too many would hold it at its nominal
// value down the whole table.
TableRowResult TddTableRow(TddTableCase& c, const TableRowRequest& q, const Settings& s) {
    const auto& iv = c.InputValues;
    const QString& var = c.IterationVariable;
    // InputValues comes from the solved event and can hold a value for an input that was not
    // given, so such an input is passed as 0 to be solved again for this row.
    auto shown = [&](int i) { return c.given[size_t(i)] ? iv[size_t(i)] : 0.0; };
    const double v = q.value;

    TableRow r;
    r.L = iv[9];
    r.Mu = iv[1];
    if (Is(var, "T")) {
        r.T = v;
        r.Vi = iv[7];
    } else if (Is(var, "D")) {
        // Here the row value is the lateral distance: the motion stays that of the event, and v
        // goes to L, which drives the swerve columns.
        if (c.SolveFor == 3) {
            r.D = iv[5];
            r.T = iv[6];
            r.Vi = iv[7];
            r.Vf = iv[8];
            r.L = v;
        } else {
            r.D = v;
            // One speed anchors the row. A given initial speed leaves Vf to be solved; otherwise
            // the final speed is loaded and SolveTableRow gets Vi from sqrt(Vf^2 + 2 * g * D * f).
            r.Vi = c.given[7] ? iv[7] : 0.0;
            r.Vf = c.given[7] ? 0.0 : iv[8];
        }
    } else if (Is(var, "S")) {
        r.D = shown(5);
        r.T = shown(6);
        // IterationColumn tells which speed varies: 0 the initial one, any other value the final
        // one.
        r.Vi = c.IterationColumn == 0 ? v : shown(7);
        r.Vf = c.IterationColumn == 0 ? shown(8) : v;
    } else if (Is(var, "F")) {
        r.Mu = v;
        // SolveFor names the unknown by what is left out: 1 leaves out the initial speed, 2 the
        // final speed, and any other choice the distance. Time is left out in all three.
        if (c.SolveFor == 1) {
            r.D = iv[5];
            r.Vf = iv[8];
        } else if (c.SolveFor == 2) {
            r.D = iv[5];
            r.Vi = iv[7];
        } else {
            r.Vi = iv[7];
            r.Vf = iv[8];
        }
    }

    TableRowResult out;
    QStringList cells;
    for (int i = 0; i < TddTableColumns; ++i) cells.append(QString());
    cells[0] = FactorText(r.Mu, s);
    // Cells that show the row value itself, written before the solve.
    const bool distanceWritten = Is(var, "D");
    // The initial speed is column 7 and the final speed column 8, so adding IterationColumn (0 or
    // 1) gives the column; -1 means no speed column is fixed.
    const int speedWritten = Is(var, "S") ? 7 + c.IterationColumn : -1;
    if (distanceWritten) cells[1] = LengthText(v, s);
    if (speedWritten >= 0) cells[speedWritten] = SpeedText(v, s);

    TableRowContext k;
    k.testGrade = iv[2];
    k.sceneGrade = iv[3];
    k.braking = iv[4];
    k.iterationVariable = var;
    k.solveFor = c.SolveFor;
    k.rowNumber = q.row;
    k.g = c.g;
    TableRowResults res;
    // A failed row still shows its factor and its own row value, since those cells are already
    // filled. It returns before fileItems and motion are set, so it brings neither.
    if (!SolveTableRow(r, k, res)) {
        // A row that cannot be solved (a drag factor of 0, ...) says so; it never
        // shows another row's values.
        out.solved = false;
        cells[2] = FdFailedText();
        out.cells = cells;
        return out;
    }
    // Columns written earlier are not overwritten, because the solved row can differ from v: for
    // lateral distance r.D holds the event's distance, and a speed of 0 may have been solved as an
    // unknown.
    if (!distanceWritten) cells[1] = LengthText(r.D, s);
    cells[2] = Dec(r.T, s);
    if (speedWritten != 7) cells[7] = SpeedText(r.Vi, s);
    if (speedWritten != 8) cells[8] = SpeedText(r.Vf, s);
    cells[3] = LengthText(res.StopDistance, s);
    cells[4] = Dec(res.EventTime, s);
    cells[5] = LengthText(res.SwerveDistance, s);
    cells[6] = LengthText(res.SwerveReturnDistance, s);
    out.cells = cells;
    out.fileItems = cells;
    MotionRecord m;
    m.time = r.T;
    // The record takes the travelled distance in display units, even where column 1 shows a
    // lateral distance.
    m.x = FmtLengthFt(r.D, s).display;
    out.motion = m;
    return out;
}

// Each position is the input index that TddTableRow reads, such as 7 for the initial speed. The
// leading 0 fills the unused index 0 and keeps the others in place.
TddEventValues EventValuesOf(const DecelerationEvent& e) {
    return {0,    e.mu, e.testGrade,   e.sceneGrade, e.braking,          e.D, e.T, e.Vi,
            e.Vf, e.L,  e.levelFactor, e.f,          e.fullBrakingFactor};
}

// Joins the solved values with flags that tell which of them were given. IterationVariable,
// SolveFor, IterationColumn and g keep their defaults here, so the caller sets the table choices
// before building a table.
TddTableCase TableCaseOf(const DecelerationCase& c, const DecelerationResult& r) {
    TddTableCase t;
    t.InputValues = EventValuesOf(EventOf(c, r));
    t.given[5] = c.distance.given();
    t.given[6] = c.time.given();
    t.given[7] = c.speedInitial.given();
    t.given[8] = c.speedFinal.given();
    t.cells = c.cells;
    return t;
}

TddTableRange TddIterationRange(const TddTableCase& c, bool initialSpeedOption, const Settings& s) {
    TddTableRange t;
    const QString& var = c.IterationVariable;
    const auto range = [&c](int row) {
        const MenuCells& m = c.cells[size_t(row)];
        return IterationRange{m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    };
    if (Is(var, "T")) {
        // Time runs from 0 to the event's own time; the menu supplies just the interval. Starting
        // at 0 matters, as SolveTableRow resets row 1 of a time table to the start of the motion.
        t.range = {0, c.InputValues[6], c.cells[TimeRow].interval.or0()};
        t.heading = QStringLiteral("Time (sec)");
    } else if (Is(var, "D")) {
        t.range = range(DistanceRow);
        // When the final speed is sought, the table covers the event from 0 to its full distance,
        // again matching the reset of row 1 in SolveTableRow. The interval still comes from the
        // menu.
        if (c.SolveFor == 2) {
            t.range.minimum = 0;
            t.range.maximum = c.InputValues[5];
        }
        t.rule.maximumAboveZero = true;
        t.choiceMade = c.SolveFor > 0;
        t.heading = c.SolveFor == 3 ? QStringLiteral("Lateral Distance")
                                    : QStringLiteral("Distance (") + LengthUnit(s) + QLatin1Char(')');
    } else if (Is(var, "S")) {
        // The range follows IterationColumn but the heading follows initialSpeedOption, so the
        // caller must keep the two in agreement.
        t.range = range(c.IterationColumn == 0 ? SpeedInitialRow : SpeedFinalRow);
        t.choiceMade = c.SolveFor > 0;
        t.heading = (initialSpeedOption ? QStringLiteral("Initial Speed (") : QStringLiteral("Final Speed (")) +
                    LblSpeedPrimary(s).trimmed() + QLatin1Char(')');
    } else {
        t.range = range(MuRow);
        t.rule.minimumAboveZero = true;
        t.rule.maximumAboveZero = true;
        t.choiceMade = c.SolveFor > 0;
        t.heading = s.on(opt::AccelFactor) ? QStringLiteral("mu (Surface)") : QStringLiteral("Rate (Dec)");
    }
    return t;
}

// The order is that of the cells in TddTableRow. In a lateral table the second column holds the
// varied lateral distance, so its heading changes too.
QStringList TddTableHeadings(const TddTableCase& c, const Settings& s) {
    const bool lateral = Is(c.IterationVariable, "D") && c.SolveFor == 3;
    return {s.on(opt::AccelFactor) ? QStringLiteral("mu (Surface)") : QStringLiteral("Rate (Dec)"),
            lateral ? QStringLiteral("Dist (Lat)") : QStringLiteral("Distance"),
            QStringLiteral("Time"),
            QStringLiteral("Stop (Dist)"),
            QStringLiteral("Stop (Time)"),
            QStringLiteral("Dist (Srv)"),
            QStringLiteral("Dist (S+R)"),
            QStringLiteral("Initial Speed"),
            QStringLiteral("Final Speed")};
}

void TddRangeTexts(const QString& variable, IterationPage& p, const Settings& s) {
    const IterationRange& r = p.range;
    if (Is(variable, "F")) {
        // The factor's range reads as bare numbers; the interval in its general form.
        p.minimumText = FactorText(r.minimum, s);
        p.maximumText = FactorText(r.maximum, s);
        // Up to 15 significant digits keep a fine step readable: 0.0125 stays 0.0125, where a
        // format of two decimals would lose its last digits.
        p.intervalText = QString::number(FmtAccel(r.interval, s).display, 'g', 15);
        return;
    }
    p.minimumText = FmtIterationValue(variable, r.minimum, s);
    p.maximumText = FmtIterationValue(variable, r.maximum, s);
    p.intervalText = FmtIterationValue(variable, r.interval, s);
}

TableOutputSpec TddTableOutputSpec(const Settings& s) {
    TableOutputSpec o;
    o.outputName = QStringLiteral("TDDec");
    o.title = QStringLiteral("Molvane Time-Distance Deceleration");
    o.lengthUnit = LengthUnit(s);
    // These heads name the same nine columns as TddTableHeadings, in the same order, because a
    // row's fileItems are a copy of its cells. The first one does not follow the factor setting.
    o.tableHeads = {QStringLiteral("f-Surface"), QStringLiteral("Dist(") + o.lengthUnit + QLatin1Char(')'),
                    QStringLiteral("Time"),      QStringLiteral("Stop Dist"),
                    QStringLiteral("Stop Time"), QStringLiteral("Dist(Srv)"),
                    QStringLiteral("Dist(S+R)"), QStringLiteral("Initial Spd"),
                    QStringLiteral("Final Spd")};
    return o;
}

// ---- Uncertainty table ---------------------------------------------------------------

QString TddFdResultName(int choice) {
    switch (choice) {
        case 1:
            return QStringLiteral("Distance");
        case 2:
            return QStringLiteral("Time");
        case 3:
            return QStringLiteral("Speed (I)");
        case 4:
            return QStringLiteral("Speed (F)");
        default:
            return {};
    }
}

QString TddFdResultText(int choice, double value, const Settings& s) {
    if (choice == 1) {
        // The value arrives in display units, while FmtLengthFt starts from feet, so it is
        // converted back in place first. Without this step the unit conversion would be applied
        // twice. The speed branch below does the same.
        InLengthFt(value, s);
        return FmtLengthFt(value, s).text;
    }
    if (choice == 2) return FormatDecimals(value, s) + QStringLiteral(" s");
    InSpeed(value, s);
    return FmtSpeedPrimary(value, s).text;
}

// Maps an input to its grid row, with Low directly below High: input 2 gives rows 6 and 7. Rows 3,
// 8 and 13 belong to no input, and an index outside 0 to 5 gives 0, the heading row.
int TddFdRow(int input, bool high) {
    static const int highRows[] = {1, 4, 6, 9, 11, 14};
    static const int lowRows[] = {2, 5, 7, 10, 12, 15};
    if (input < 0 || input > 5) return 0;
    return high ? highRows[input] : lowRows[input];
}

TddFdTable RunTddFiniteDifference(const TddFdCase& c, const Settings& s) {
    TddFdTable t;
    const DecelerationCase& k = c.typed;
    const DecelerationEvent e = EventOf(k, c.solved);
    t.nominalFactor = s.on(opt::AccelRate) ? FmtAccel(e.f, s).display : e.f;

    FdGiven given;
    given.distance = k.distance.given();
    given.time = k.time.given();
    given.initial = k.speedInitial.given();
    given.final_ = k.speedFinal.given();
    // Given and positive are separate facts: a final speed entered as 0 is given but not positive,
    // and SolveFdResult then does not use it to rebuild the initial speed.
    given.distancePositive = k.distance.or0() > 0;
    given.timePositive = k.time.or0() > 0;
    given.finalPositive = k.speedFinal.or0() > 0;

    // Calling an empty std::function throws, so a case without texts yields empty strings.
    const auto text = [&c](int n) { return c.texts ? c.texts(n) : QString(); };
    const auto row = [&](const QString& name, int r) {
        const MenuCells& m = k.cells[size_t(r)];
        // The maximum sits one cell after the minimum, and it goes first both here and in the pair
        // below, so that texts and values agree on which end is High.
        FdInput in{name, text(RowCell(r) + 1), text(RowCell(r)), {}};
        in.cells = std::pair{m.maximum, m.minimum};
        return in;
    };
    // The positions must equal the TddFdInput values, since the evaluator's switch and TddFdRow
    // both work from the index.
    std::vector<FdInput> inputs{row(QStringLiteral("Factor"), MuRow), row(QStringLiteral("Distance"), DistanceRow),
                                row(QStringLiteral("Time"), TimeRow), row(QStringLiteral("Speed (I)"), SpeedInitialRow),
                                row(QStringLiteral("Speed (F)"), SpeedFinalRow)};
    // Reaction time enters only the distance formula of SolveFdResult. It is added last, at index
    // 5, so the other inputs keep their indexes whichever result is chosen.
    if (c.ResultChoice == 1) {
        FdInput prt{QStringLiteral("PRTime"), text(PrtMaximumInput), text(PrtMinimumInput), {}};
        prt.cells = std::pair{k.prtMaximum, k.prtMinimum};
        inputs.push_back(prt);
    }
    t.inputs = int(inputs.size());

    // The nominal working set: every solve starts from a fresh copy of it.
    FdWorkingSet nominal;
    // The solved event fills in the inputs that were not given, so each formula has a full set of
    // nominal values to start from.
    nominal.Factor = e.f;
    nominal.SpeedInitial = e.Vi;
    nominal.SpeedFinal = e.Vf;
    nominal.Distance = e.D;
    nominal.Time = e.T;
    nominal.ReactionTime = k.prtNominal.or0();
    nominal.ResultChoice = c.ResultChoice;
    const Settings* settings = &s;
    // Replaces one input and solves again. The given flags stay those of the case, so the same
    // formula branch serves the nominal and the varied solves. The settings pointer is valid
    // because the evaluator is used before this function returns.
    const FdEvaluator evaluate =
        MakeFdEvaluator(nominal, [given, settings](FdWorkingSet& w, int input, double v) -> std::optional<double> {
            switch (input) {
                case FdFactorInput:
                    w.Factor = v;
                    break;
                case FdDistanceInput:
                    w.Distance = v;
                    break;
                case FdTimeInput:
                    w.Time = v;
                    break;
                case FdInitialInput:
                    w.SpeedInitial = v;
                    break;
                case FdFinalInput:
                    w.SpeedFinal = v;
                    break;
                case FdReactionInput:
                    w.ReactionTime = v;
                    break;
                default:
                    break;
            }
            // Returning no value keeps a failed solve apart from a true result of 0, which is what
            // Result holds in a fresh working set.
            if (!SolveFdResult(w, given, *settings)) return std::nullopt;
            return w.Result;
        });
    FdOptions options;
    options.order = FdOrder::HighsThenLows;
    options.blank = FdBlankRule::BlankIsNominal;
    t.fd = RunFiniteDifference(inputs, evaluate, s, options);
    return t;
}

TableOutputFiles TddOutputFiles(const IterationPage& page, const QDateTime& when, const Settings& s) {
    TableOutputFiles files(TddTableOutputSpec(s), when);
    files.addRows(page.allRows, s);
    return files;
}

TddTable BuildTddTable(const TddTableCase& c, bool initialSpeedOption, int page, bool allRows, const Settings& s) {
    TddTable t;
    const TddTableRange r = TddIterationRange(c, initialSpeedOption, s);
    // Without the solve choice the table goes back with default members, headings included.
    if (!r.choiceMade) return t;
    IterationBuild b;
    b.range = r.range;
    b.rule = r.rule;
    b.page = page;
    b.allRows = allRows;
    t.page = BuildIterationPage(
        b, MakeTableRowSolver(c, [&s](TddTableCase& w, const TableRowRequest& q) { return TddTableRow(w, q, s); }), {},
        s);
    // Range texts are made just for a usable page, while the headings below are set either way.
    if (t.page.usable) TddRangeTexts(c.IterationVariable, t.page, s);
    t.heading = r.heading;
    t.headings = TddTableHeadings(c, s);
    return t;
}

TddFdGrid BuildTddFdTable(const TddFdCase& c, const Settings& s) {
    TddFdGrid g;
    const TddFdTable table = RunTddFiniteDifference(c, s);
    g.fd = table.fd;
    const FdResult& fd = g.fd;
    const int choice = c.ResultChoice;
    // cell(row, column) of the panel.
    const auto cell = [&g](int row, int column) -> QString& { return g.cell[size_t(column + 1)][size_t(row)]; };
    const auto text = [&c](int n) { return c.texts ? c.texts(n) : QString(); };

    const QString name = TddFdResultName(choice);
    const QStringList headings{QString(),
                               QStringLiteral("Variable"),
                               QStringLiteral("Nominal"),
                               QStringLiteral("Value"),
                               name,
                               QStringLiteral("Difference"),
                               QStringLiteral("Difference^2"),
                               QStringLiteral("Average"),
                               QStringLiteral("Square Root")};
    for (int col = 0; col < headings.size(); ++col) cell(0, col) = headings[col];
    g.summary[0] = QStringLiteral("Finite Difference Analysis");
    g.summary[3] = name;
    cell(16, 6) = QStringLiteral("Sum");
    g.boldCells = {{16, 6}};

    // Both this list and the nominals below follow the input order and hold six entries; the loop
    // reads the sixth only when reaction time is an input.
    const QStringList names{s.on(opt::AccelRate) ? QStringLiteral("Rate") : QStringLiteral("Friction (Mu)"),
                            QStringLiteral("Distance"),
                            QStringLiteral("Time"),
                            QStringLiteral("Speed (I)"),
                            QStringLiteral("Speed (F)"),
                            QStringLiteral("PRTime")};
    double factor = table.nominalFactor;
    const QStringList nominals{FormatDecimals(factor, s), text(DistanceInput),   text(TimeInput),
                               text(SpeedInitialInput),   text(SpeedFinalInput), NumberText(c.typed.prtNominal.or0())};
    // Labels and nominals go in for all inputs first, so a row that is skipped or fails below
    // still shows what it stands for.
    for (int i = 0; i < table.inputs; ++i) {
        for (bool high : {true, false}) {
            const int row = TddFdRow(i, high);
            cell(row, 0) = high ? QStringLiteral("High:") : QStringLiteral("Low:");
            cell(row, 1) = names[i];
            cell(row, 2) = nominals[i];
        }
    }

    for (const FdRow& r : fd.rows) {
        const int row = TddFdRow(r.input, r.high);
        if (r.status == FdRowStatus::Skipped) continue;
        // A blank end leaves its Value cell empty but goes on to show its result, difference and
        // square.
        if (r.status != FdRowStatus::Blank) cell(row, 3) = r.valueText;
        if (r.status == FdRowStatus::Failed) {
            // The solve failed: the row says so and adds nothing to the sum.
            cell(row, 4) = FdFailedText();
            continue;
        }
        double result = r.result, d = r.difference, sq = r.square;
        cell(row, 4) = FormatDecimals(result, s);
        cell(row, 5) = FormatDecimals(d, s);
        cell(row, 6) = FormatDecimals(sq, s);
    }
    if (fd.nominalSolved) {
        // The average belongs to a High and Low pair and is written on the Low row, such as row 2
        // for the factor. The second test keeps the index inside fd.inputs if fewer averages came
        // back.
        for (int i = 0; i < table.inputs && size_t(i) < fd.inputs.size(); ++i) {
            double average = fd.inputs[size_t(i)].average;
            cell(TddFdRow(i, false), 7) = FormatDecimals(average, s);
        }
        double sum = fd.sum, root = fd.uncertainty;
        cell(16, 7) = FormatDecimals(sum, s);
        cell(16, 8) = FormatDecimals(root, s);
        g.summary[4] = TddFdResultText(choice, fd.nominal, s);
        g.summary[6] = TddFdResultText(choice, fd.uncertainty, s);
    } else {
        // With no nominal result there is nothing to compare against, so both summary values show
        // the failure text and the average, sum and root cells stay empty.
        g.summary[4] = FdFailedText();
        g.summary[6] = FdFailedText();
    }
    g.summary[5] = QStringLiteral("Uncertainty (+/-) =");
    return g;
}

}  // namespace molvane::tdd
