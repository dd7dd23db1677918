/*
 * Builds the low speed collision tables as texts, with contact time running down the rows and
 * restitution across the columns. A command index picks the table, and BuildCollisionTable then
 * holds one speed constant and puts it through one of the model's four relations for each cell.
 * Speeds stay in ft/s until a text is made, and a value that cannot be shown leaves its text
 * empty.
 */
#include "momentum/lowspeed/low_speed_tables.h"

#include <cmath>

#include "core/number_text.h"
#include "core/quantity.h"
#include "core/units.h"
#include "momentum/lowspeed/low_speed_model.h"

namespace molvane::lsc {

namespace {

// A speed in the primary unit with its label, cut to the table's decimals.
QString LscTableSpeedText(double fps, const Settings& s) {
    // A speed a file held beyond what the shown unit can hold has no text, as a cell.
    const double shown = FmtSpeedPrimary(fps, s).display;
    if (!std::isfinite(shown)) return QString();
    return ShowValue(shown, TableFormat, QStringLiteral("  ") + LblSpeedPrimary(s).trimmed()).text;
}

QString LscTableWeightText(double lb, const Settings& s) {
    double shown = FmtWeight(lb, s).display;
    // Called for its effect on `shown`, which it cuts to the table's decimals; the text it returns
    // is not used.
    FormatDecimals(shown, TableFormat);
    return NumberText(shown);
}

}  // namespace

CollisionTable TableOfCommand(int index) {
    // The range is checked before the cast, so the enumerators of the four tables have to keep the
    // values 1 to 4.
    return index >= 1 && index <= 4 ? CollisionTable(index) : CollisionTable::None;
}

// Rows count from 1: row 1 is 0.06 s, row 5 is 0.10 s.
double TableDeltaT(int row) { return (5 + row) / 100.0; }

// The product is a whole number until the division by 100.0, so no step error builds up: column 6
// gives 25 / 100.0 = .25.
double TableRestitution(int column) { return (column - 1) * 5 / 100.0; }

QString TableRowHeading(int row) {
    double dT = TableDeltaT(row);
    return FormatDecimalsAt(dT, 2);
}

QString TableColumnHeading(int column) {
    // Fixed texts that have to match TableRestitution column by column; a change of step or of
    // TableColumns needs new headings here.
    static const char* const headings[TableColumns] = {"e = 0", ".05", ".1",  ".15", ".20", ".25", ".30", ".35", ".40",
                                                       ".45",   ".50", ".55", ".60", ".65", ".70", ".75", ".80", ".85"};
    return column >= 1 && column <= TableColumns ? QString::fromLatin1(headings[column - 1]) : QString();
}

CollisionTableView BuildCollisionTable(CollisionTable which, const LowSpeedCase& c, const LowSpeedResult& r,
                                       const Settings& s) {
    CollisionTableView v;
    v.caption = QStringLiteral("Low Speed Collision Tables");
    v.friction = QStringLiteral("Friction =") + NumberText(c.friction.or0());
    v.weight1 = QStringLiteral("Weight 1 =") + LscTableWeightText(c.weight1.or0(), s);
    v.weight2 = QStringLiteral("Weight 2 =") + LscTableWeightText(c.weight2.or0(), s);

    // The speed held constant: the solve's closing speed (none when it did not
    // solve), or a delta-V as solved, else as typed (blank counting 0).
    const ImpactTerms t = TermsOf(c, s);
    Quantity held;
    QString name;
    switch (which) {
        case CollisionTable::DeltaV1:
        case CollisionTable::DeltaV2:
            v.caption = which == CollisionTable::DeltaV1 ? QStringLiteral("Low Speed Collision Table for Delta V1")
                                                         : QStringLiteral("Low Speed Collision Table for Delta V2");
            name = QStringLiteral("Vc =");
            held = r.solved() ? r.closingSpeed : Quantity();
            break;
        case CollisionTable::ClosingAtDeltaV1:
            v.caption = QStringLiteral("Low Speed Collision Table for Closure Velocity");
            name = QStringLiteral("dV1 =");
            // A solved case has both delta-Vs, so this table also works when only dV2 was typed.
            // Unsolved, a blank counts as 0 and the cells are still tried.
            held = r.solved() ? r.deltaV1 : Quantity(c.deltaV1.or0());
            break;
        case CollisionTable::ClosingAtDeltaV2:
            v.caption = QStringLiteral("Low Speed Collision Table for Closure Velocity");
            name = QStringLiteral("dV2 =");
            held = r.solved() ? r.deltaV2 : Quantity(c.deltaV2.or0());
            break;
        case CollisionTable::None:
            return v;
    }
    v.constant = name + (held.given() ? LscTableSpeedText(held.or0(), s) : QString());
    if (held.blank()) return v;

    const double x = held.or0();
    // The case's own time and restitution play no part; row and column supply them. With W1 = W2 =
    // 3000, f = .5, g = 32.2 and Vc = 8, row 5 and column 6 give dV1 = (30000 + 4830) / 6000 =
    // 5.805 ft/s.
    for (int row = 1; row <= TableRows; ++row) {
        const double dT = TableDeltaT(row);
        for (int column = 1; column <= TableColumns; ++column) {
            const double e = TableRestitution(column);
            std::optional<double> cell;
            switch (which) {
                case CollisionTable::DeltaV1:
                    cell = DeltaV1AtClosing(t, x, e, dT);
                    break;
                case CollisionTable::DeltaV2:
                    cell = DeltaV2AtClosing(t, x, e, dT);
                    break;
                case CollisionTable::ClosingAtDeltaV1:
                    cell = ClosingFromDeltaV1(t, x, e, dT);
                    break;
                case CollisionTable::ClosingAtDeltaV2:
                    cell = ClosingFromDeltaV2(t, x, e, dT);
                    break;
                case CollisionTable::None:
                    break;
            }
            // No value, for example with both weights 0: the cell keeps its empty text and the
            // rest of the table goes on.
            if (!cell) continue;
            double shown = FmtSpeedPrimary(*cell, s).display;
            // The conversion to the shown unit can itself overflow, so the finite check is
            // repeated on the converted value. Cells count from 0, rows and columns from 1.
            if (std::isfinite(shown)) v.cells[size_t(row - 1)][size_t(column - 1)] = FormatDecimals(shown, TableFormat);
        }
    }
    return v;
}

}  // namespace molvane::lsc
