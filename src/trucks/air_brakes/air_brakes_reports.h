#pragma once
// The air-brake window's two plain-text reports: the pushrod force chart of one
// chamber type or of all of them ("PushrodForceChart.doc"), and every wheel's stroke
// at temperature formula with its numbers put in ("BrakeFormula.doc").

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "trucks/air_brakes/air_brakes_model.h"
#include "trucks/pushrod/pushrod_chart.h"

namespace molvane::abk {

inline constexpr const char* ForceChartReportName = "PushrodForceChart.doc";
inline constexpr const char* FormulaReportName = "BrakeFormula.doc";
inline constexpr const char* NoChamberSelectedMessage =
    "No Chamber Selected - Select Chamber or Un-Check Chamber Type and Re-try.";

// The chamber types of the chooser, in its order.
const QStringList& ChooserChamberTypes();

// The force chart report of `types` on `chart` (a type the chart does not cover is
// left out): the title line, then per type a blank line, its heads and one row per
// stroke from 0.5 in to 3.5 in, ending at the first row past the chart.
QString PushrodForceChartReport(const pushrod::ChartTable& chart, bool newChart, const QStringList& types,
                                const QDateTime& when);

// The formulae report: the title, an empty line and one formula line a wheel.
QString BrakeFormulaReport(const AirBrakeCase& c, const QString& caseName, const QDateTime& when);

}  // namespace molvane::abk
