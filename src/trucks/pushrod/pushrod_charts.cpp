/*
 * Loads the two force charts from disk, settles which file supplies each, and answers force
 * lookups from the result. A file passes a size-limited read, the parser and the single-chart
 * check in that order, and the first stage that fails supplies the text for the user. The shipped
 * charts are taken first, so that a file from the program folder can be checked against the other
 * chart in use before it replaces its counterpart. The result is kept in the truck charts of the
 * current context, and both lookups go through it, so the first one may read files and show a
 * message.
 */
#include "trucks/pushrod/pushrod_charts.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/truck_charts.h"
#include "trucks/pushrod/pushrod_chart_check.h"
#include "trucks/pushrod/pushrod_chart_model.h"

namespace molvane {

namespace {

using pushrod::Chart;

// Callers decide by whether `chart` is set; `problem` is filled on the failing paths alone.
struct ChartRead {
    std::optional<pushrod::ChartTable> chart;
    QString problem;  // why there is none: for the user
};

ChartRead ReadChartFile(const QString& path, Chart which) {
    ChartRead out;
    const ReadResult read = ReadRegularFile(path, pushrod::MaxChartFileBytes);
    if (!read.ok()) {
        out.problem = read.message;
        return out;
    }
    const pushrod::ChartParse parse =
        pushrod::ParseChartText(std::string_view(read.bytes.constData(), std::size_t(read.bytes.size())));
    if (!parse.chart) {
        out.problem = QString::fromStdString(parse.error);
        return out;
    }
    if (auto broken = pushrod::CheckChart(*parse.chart, which)) {
        out.problem = QString::fromStdString(broken->message());
        return out;
    }
    out.chart = *parse.chart;
    return out;
}

// An empty folder gives an empty path; joining the name anyway would point into the working
// directory.
QString FileIn(const QString& folder, const char* name) {
    if (folder.isEmpty()) return QString();
    return QDir(folder).filePath(QString::fromLatin1(name));
}

}  // namespace

// Loading has no overall failure: a chart that could not be taken stays an empty table, and the
// reason goes into `refusals`.
PushrodChartSet LoadPushrodCharts(const QString& installFolder, const QString& programFolder) {
    PushrodChartSet set;
    // Takes a chart read, or says why it was not.
    auto take = [&set](Chart which, const QString& path, const ChartRead& read, const QString& refusal) {
        if (read.chart) {
            (which == Chart::Old ? set.oldChart : set.newChart) = *read.chart;
            (which == Chart::Old ? set.oldSource : set.newSource) = path;
        } else {
            // Both values go into one arg() call, so a "%2" inside a path is not taken for a
            // placeholder.
            set.refusals << refusal.arg(QDir::toNativeSeparators(path), read.problem);
        }
    };
    // The shipped charts.
    for (Chart which : {Chart::Old, Chart::New}) {
        const QString path = FileIn(installFolder, pushrod::ChartFileName(which));
        take(which, path, ReadChartFile(path, which),
             QStringLiteral("The pushrod force chart \"%1\" could not be used: %2"));
    }
    // An empty table means the read was refused and already reported, so the pair is compared when
    // both are there. A disagreement is reported, and both charts stay in use.
    if (!set.oldChart.types.empty() && !set.newChart.types.empty())
        if (auto broken = pushrod::CheckChartPair(set.oldChart, set.newChart))
            set.refusals << QStringLiteral("The shipped pushrod force charts do not agree: %1")
                                .arg(QString::fromStdString(broken->message()));
    // A user's chart of the same name in the program folder replaces the shipped one.
    if (programFolder.isEmpty() || QDir(programFolder) == QDir(installFolder)) return set;
    for (Chart which : {Chart::Old, Chart::New}) {
        const QString path = FindFileNoCase(programFolder, QString::fromLatin1(pushrod::ChartFileName(which)));
        // An absent user file is normal and adds no refusal, unlike a shipped file that cannot be
        // read.
        if (path.isEmpty() || !QFileInfo::exists(path)) continue;
        ChartRead read = ReadChartFile(path, which);
        // Old is handled before New. A user's old chart must therefore agree with the shipped new
        // one, while a user's new chart is compared with whichever old chart was just settled.
        const pushrod::ChartTable& other = which == Chart::Old ? set.newChart : set.oldChart;
        if (read.chart && !other.types.empty()) {
            // The rules between the charts hold against the other chart in use.
            auto broken = which == Chart::Old ? pushrod::CheckChartPair(*read.chart, other)
                                              : pushrod::CheckChartPair(other, *read.chart);
            if (broken) {
                // Dropping the chart makes take() record a refusal and leave the shipped table and
                // its source as they were.
                read.chart.reset();
                read.problem = QString::fromStdString(broken->message());
            }
        }
        take(which, path, read,
             QStringLiteral("The pushrod force chart \"%1\" was not used, the shipped chart is: %2"));
    }
    return set;
}

const PushrodChartSet& PushrodCharts() {
    TruckCharts& c = truckCharts();
    if (!c.pushrodCharts) {
        // The set is stored before the message is shown, so a lookup made while the message is
        // open finds it instead of loading again.
        c.pushrodCharts = std::make_shared<PushrodChartSet>(
            LoadPushrodCharts(programPaths().InstallFolder, programPaths().ProgramFolder));
        if (currentPrompter() && !c.pushrodCharts->refusals.isEmpty()) {
            MessageRequest request;
            request.title = programTitle();
            request.text = c.pushrodCharts->refusals.join(QStringLiteral("\n\n"));
            request.icon = MsgIcon::Warning;
            currentPrompter()->message(request);
        }
    }
    return *c.pushrodCharts;
}

double PushrodForce(pushrod::Chart chart, const QString& type, double strokeIn, double psi) {
    // The view passed on does not own its bytes, so the UTF-8 copy has to live until the lookup
    // returns.
    const QByteArray text = type.toUtf8();
    return pushrod::LookupForce(PushrodCharts().chart(chart),
                                std::string_view(text.constData(), std::size_t(text.size())), strokeIn, psi);
}

bool PushrodChartHoldsType(pushrod::Chart chart, const QString& type) {
    const QByteArray text = type.toUtf8();
    return pushrod::HoldsType(PushrodCharts().chart(chart),
                              std::string_view(text.constData(), std::size_t(text.size())));
}

}  // namespace molvane
