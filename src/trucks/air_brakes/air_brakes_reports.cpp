/*
 * Builds two reports as plain strings and leaves saving them to the caller. The force chart probes
 * the pushrod lookup at fixed strokes and pressures and lays the answers out in columns. The
 * formula report takes its lines ready made from the stroke calculation. Both put the caller's
 * time in the title, so the same arguments give the same text.
 */
#include "trucks/air_brakes/air_brakes_reports.h"

#include "core/number_text.h"

namespace molvane::abk {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString Stamp(const QDateTime& when) {
    return when.date().toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral("   ") +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

const QStringList& ChooserChamberTypes() {
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const QStringList types = {QStringLiteral("9"),     QStringLiteral("12"),    QStringLiteral("12LS"),
                                      QStringLiteral("14"),    QStringLiteral("16"),    QStringLiteral("16LS"),
                                      QStringLiteral("18"),    QStringLiteral("20"),    QStringLiteral("20LS"),
                                      QStringLiteral("20XLS"), QStringLiteral("24"),    QStringLiteral("24LS"),
                                      QStringLiteral("24XLS"), QStringLiteral("28"),    QStringLiteral("30"),
                                      QStringLiteral("30LS"),  QStringLiteral("30DD3"), QStringLiteral("36")};
    return types;
}

QString PushrodForceChartReport(const pushrod::ChartTable& chart, bool newChart, const QStringList& types,
                                const QDateTime& when) {
    QString out = (newChart ? QStringLiteral("New Pushrod Force Chart") : QStringLiteral("Old Pushrod Force Chart")) +
                  QStringLiteral("   ") + Stamp(when) + LineEnd;
    for (const QString& type : types) {
        const std::string code = type.toStdString();
        const auto force = [&](double stroke, double psi) { return pushrod::LookupForce(chart, code, stroke, psi); };
        // One probe at the smallest stroke and lowest pressure decides: a force of 0 there drops
        // the type before its heading is written.
        if (force(0.5, 10) == 0) continue;  // the chart does not cover the type
        out += QStringLiteral(" ") + LineEnd + QStringLiteral("Chamber Type ") + type + LineEnd +
               QStringLiteral("Air Pressure ->  10   20   30   40   50   60   70   80   90  100  110") + LineEnd +
               QStringLiteral(" Stroke") + LineEnd;
        bool ended = false;
        for (int step = 0; step <= 24 && !ended; ++step) {
            // Steps 0 to 24 run from 0.5 to 3.5 in. Eighths are exact in binary, so the
            // comparisons below need no tolerance.
            const double s = 0.5 + 0.125 * step;
            if (s > 0.5 && s < 1.0) continue;  // one band from 0.5 to 1 in
            // The label fills 14 columns and each force 5, so the 10 psi force ends in column 19,
            // under the 10 of the heading.
            QString row = (NumberText(s) + QStringLiteral(" ")).leftJustified(14, QLatin1Char(' '));
            for (int p = 10; p <= 110; p += 10) {
                const double f = force(s, p);
                // A force under 1 above 50 psi means the stroke is past the chart. This row is
                // still written, then `ended` stops the stroke loop; a low force at 50 psi or less
                // does not end the table.
                if (f < 1 && p > 50) {
                    row += QStringLiteral("    0    0    0    0    0    0");
                    ended = true;
                    break;
                }
                row += NumberText(f).trimmed().rightJustified(5, QLatin1Char(' '));
            }
            if (!ended) row += QStringLiteral(" ");
            out += row + LineEnd;
        }
    }
    return out;
}

QString BrakeFormulaReport(const AirBrakeCase& c, const QString& caseName, const QDateTime& when) {
    QString out = QStringLiteral("Revised Brake Formulae Chart:  ") + caseName + QStringLiteral("   ") + Stamp(when) +
                  LineEnd + LineEnd;
    for (int w = 1; w <= c.wheelCount; ++w) out += StrokeAtTemperature(c, w).formula + LineEnd;
    return out;
}

}  // namespace molvane::abk
