// The vector window's uncertainty grid: the finite-difference runs of V1 and V2 on the
// tables page, each input moved high and low, with the nominals and the uncertainties.
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/current_settings.h"
#include "core/finite_difference.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/label_grid.h"
#include "forms/table_panel.h"
#include "forms/value_label.h"
#include "momentum/vector/vector_tables.h"
#include "momentum/vector/vector_window.h"

namespace molvane::vec {

// The restitution column of an iteration page in bold blue; the uncertainty table
// puts its Low values there, plain.
void frmVector::MarkRestitutionColumn(TablePanel& p, bool on) {
    const int column = 6;
    for (int row = 1; row <= TableRowsPerPage; ++row) {
        p.setCellBold(row, column, on);
        if (QLabel* l = p.grid()->label(row - 1, column)) {
            QPalette palette = l->palette();
            palette.setColor(QPalette::WindowText,
                             on ? QColor(0, 0, 255) : QApplication::palette().color(QPalette::WindowText));
            l->setPalette(palette);
        }
    }
}

void frmVector::showFiniteDifference(TablePanel& P) {
    const Settings& s = currentSettings();
    Result = SolveVectorMomentum(Case, s);
    // Each cell's value is the case's; the table names it as its row shows it.
    const auto shownOf = [this, &s](int n) {
        const InputField* f = bindings().inputField(n);
        return f ? f->shownText(f->kept(), s) : QString();
    };
    const VectorFdTable fd = RunVectorFiniteDifference(Case, Result, shownOf, s);
    P.clearTable();
    MarkRestitutionColumn(P, false);
    P.setHeadings({QStringLiteral("Variable"), QStringLiteral("High"), QStringLiteral("Speed"),
                   QStringLiteral("Difference"), QStringLiteral("Diff^2"), QString(), QStringLiteral("Low"),
                   QStringLiteral("Speed"), QStringLiteral("Difference"), QStringLiteral("Diff^2"),
                   QStringLiteral("Avg Sqrs")});
    const auto decimals = [&s](double v) { return FormatDecimals(v, s); };
    const QString v1Names[MenuRows] = {QStringLiteral("V1 - DV1x"), QStringLiteral("A2"),    QStringLiteral("A3"),
                                       QStringLiteral("A4"),        QStringLiteral("PDOF1"), QStringLiteral("SlipA"),
                                       QStringLiteral("W1"),        QStringLiteral("W2")};
    const QString v2Names[MenuRows] = {QStringLiteral("V2 - DV2x"), QStringLiteral("A2"),    QStringLiteral("A3"),
                                       QStringLiteral("A4"),        QStringLiteral("PDOF2"), QStringLiteral("SlipA"),
                                       QStringLiteral("W1"),        QStringLiteral("W2")};
    // The V1 block on rows 1 to 8, the V2 block below it: the grid's fifteen rows and
    // its totals row hold both, with no line between them.
    const auto block = [&](const FdResult& r, const QString* names, int firstRow, int rows) {
        for (int i = 0; i < MenuRows && i < rows; ++i) {
            const int row = firstRow + i;
            P.setCell(row, 0, names[i]);
            const FdInputSummary& sum = r.inputs.size() > size_t(i) ? r.inputs[size_t(i)] : FdInputSummary{};
            if (!sum.varied) continue;
            const auto side = [&](bool high, int column) {
                const FdRow* fr = r.row(i, high);
                if (!fr) return;
                P.setCell(row, column, fr->valueText);
                if (fr->status == FdRowStatus::Failed) {
                    P.setCell(row, column + 1, FdFailedText());
                    return;
                }
                P.setCell(row, column + 1, decimals(fr->result));
                P.setCell(row, column + 2, decimals(fr->difference));
                P.setCell(row, column + 3, decimals(fr->square));
            };
            side(true, 1);
            side(false, 6);
            P.setCell(row, 10, decimals(sum.average));
        }
    };
    block(fd.v1, v1Names, 1, 8);
    block(fd.v2, v2Names, 9, 8);  // rows 9 to 16 (the totals row holds W2's line)
    const auto uncertainty = [&s](const FdResult& r) {
        double u = r.uncertainty;
        InSpeed(u, s);
        return FmtSpeedPrimary(u, s).text;
    };
    const auto nominal = [&s](const FdResult& r) {
        double v = r.nominal;
        InSpeed(v, s);
        return r.nominalSolved ? FmtSpeedPrimary(v, s).text : FdFailedText();
    };
    const QString summary[] = {
        QStringLiteral("Finite Difference Analysis"), QStringLiteral("V1 Nominal =") + nominal(fd.v1),
        QStringLiteral("V2 Nominal =") + nominal(fd.v2), QStringLiteral("V1 Uncertainty (+/-) =") + uncertainty(fd.v1),
        QStringLiteral("V2 Uncertainty (+/-) =") + uncertainty(fd.v2)};
    for (int i = 0; i < TableSummaryPlaces && i < 5; ++i) P.summary(i)->setText(summary[i]);
    P.showSinglePage();
    P.pageLabel()->setText(QStringLiteral("Page 1 of 1"));
    P.autoCyclerButton()->hide();
}

}  // namespace molvane::vec
