// A user's pushrod force chart file on arbitrary bytes: the reader and the checker
// the program runs before a user's chart replaces the shipped one, as the Old and as
// the New chart (against the other chart as generated). A chart the checker accepts
// gives only finite forces of 0 or more, at every stroke and pressure tried.
#include <cmath>
#include <cstring>
#include <string_view>

#include "fuzz_require.h"
#include "trucks/pushrod/pushrod_chart.h"
#include "trucks/pushrod/pushrod_chart_check.h"
#include "trucks/pushrod/pushrod_chart_model.h"

using namespace molvane;
using namespace molvane::pushrod;

namespace {

const GeneratedCharts& Shipped() {
    static const GeneratedCharts charts = GeneratePushrodCharts();
    return charts;
}

void RequireSoundForces(const ChartTable& chart, const std::uint8_t* data, std::size_t size) {
    auto require = [](double f) {
        fuzz::Require(std::isfinite(f) && f >= 0, "an accepted chart gives finite forces of 0 or more");
    };
    for (const TypeTable& t : chart.types)
        for (double s = 0.25; s < 3.5; s += 1.0 / 16)
            for (double p = 0; p <= 120; p += 5) require(LookupForce(chart, t.type, s, p));
    // Strokes and pressures taken from the input's bytes: any double at all.
    for (std::size_t i = 0; i + 16 <= size && i < 256; i += 16) {
        double s, p;
        std::memcpy(&s, data + i, 8);
        std::memcpy(&p, data + i + 8, 8);
        for (const TypeTable& t : chart.types) require(LookupForce(chart, t.type, s, p));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Require(!Shipped().error, "the generated charts pass the checker");
    const ChartParse parse = ParseChartText(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Require(parse.chart.has_value() != !parse.error.empty(), "a file is either read or refused with a reason");
    if (!parse.chart) return 0;
    const ChartTable& chart = *parse.chart;
    for (const TypeTable& t : chart.types) {
        fuzz::Require(!t.type.empty() && !t.bands.empty(), "every type read has a name and a band");
        for (const BandEntries& band : t.bands)
            for (double v : band) fuzz::Require(std::isfinite(v), "every entry read is a finite number");
    }
    // Lookups on a chart the checker refuses still end (its entries are never used).
    (void)LookupForce(chart, chart.types.front().type, 1.0, 50);
    if (!CheckChart(chart, Chart::Old) && !CheckChartPair(chart, Shipped().newChart))
        RequireSoundForces(chart, data, size);
    if (!CheckChart(chart, Chart::New) && !CheckChartPair(Shipped().oldChart, chart))
        RequireSoundForces(chart, data, size);
    return 0;
}
