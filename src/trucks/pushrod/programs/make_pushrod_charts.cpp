// Writes the two shipped pushrod force charts from the published entries and the
// chamber model (trucks/pushrod/pushrod_chart_model.h), after the chart checker has
// passed them; prints the fitted parameters of every modelled type.
//
//   make_pushrod_charts OUTPUT_FOLDER
#include <cstdio>
#include <string>

#include "core/file_io.h"
#include "trucks/pushrod/pushrod_chart_model.h"

using namespace molvane::pushrod;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pushrod_charts OUTPUT_FOLDER\n");
        return 2;
    }
    const GeneratedCharts charts = GeneratePushrodCharts();
    if (charts.error) {
        std::fprintf(stderr, "make_pushrod_charts: the charts break a rule, nothing written: %s\n",
                     charts.error->c_str());
        return 1;
    }
    std::printf("chart type   A (in^2)  S0 (lb)  k (lb/in)  knee (in)  limit (in)  depth  fall-off of\n");
    for (const TypeModel& m : charts.models)
        std::printf("%-5s %-6s %8.3f %8.2f %10.1f %10.4f %11.3f %6.3f  %s\n", m.chart == Chart::Old ? "Old" : "New",
                    m.type.c_str(), m.area, m.spring0, m.springRate, m.knee, m.limit, m.depth, m.fallFrom.c_str());
    for (Chart which : {Chart::Old, Chart::New}) {
        const std::string path = std::string(argv[1]) + "/" + ChartFileName(which);
        const std::string text = ChartFileText(which == Chart::Old ? charts.oldChart : charts.newChart, which);
        const molvane::SaveResult saved =
            molvane::SaveFileSafely(QString::fromStdString(path), QByteArray(text.data(), qsizetype(text.size())));
        if (!saved) {
            std::fprintf(stderr, "make_pushrod_charts: %s\n", saved.message.toLocal8Bit().constData());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
