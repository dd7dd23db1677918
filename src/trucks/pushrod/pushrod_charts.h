#pragma once
// The pushrod force charts the program uses. They are read once, at the first
// lookup: the shipped files from the install folder, each replaced by a file of the
// same name in the program folder when that file passes the chart checker. A file
// that is refused is named to the user with the first rule it breaks, and the shipped
// chart stays.
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "trucks/pushrod/pushrod_chart.h"

namespace molvane {

class PushrodChartSet {
public:
    pushrod::ChartTable oldChart, newChart;
    // Where each chart came from, and what was refused on the way (for the user).
    QString oldSource, newSource;
    QStringList refusals;

    const pushrod::ChartTable& chart(pushrod::Chart which) const {
        return which == pushrod::Chart::Old ? oldChart : newChart;
    }
};

// Reads the charts from `installFolder` and `programFolder` (no message shown).
PushrodChartSet LoadPushrodCharts(const QString& installFolder, const QString& programFolder);

// The charts of the program context in force, read at the first call; refusals are
// shown once through the context's prompter.
const PushrodChartSet& PushrodCharts();

// The pushrod force (lb) of a chamber type at a stroke (in) and a pressure (psi) by
// the chart chosen; 0 outside the chart and for a type it has no table of.
double PushrodForce(pushrod::Chart chart, const QString& type, double strokeIn, double psi);
// Whether the chart has a table for the type: a 0 from PushrodForce for a type it
// lacks is then told apart from a 0 inside the chart.
bool PushrodChartHoldsType(pushrod::Chart chart, const QString& type);

}  // namespace molvane
