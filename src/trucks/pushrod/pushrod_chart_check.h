#pragma once
// The one checker of the pushrod force charts: the generator refuses to write a chart
// it does not pass, the tests run it on the shipped files, and a user's chart file
// replaces the shipped one only when it passes. Each rule has a name; a refusal names
// the first rule broken and where.
#include <optional>
#include <string>

#include "trucks/pushrod/pushrod_chart.h"

namespace molvane::pushrod {

namespace rule {
inline constexpr const char* TypesAndBands = "types and bands";
inline constexpr const char* WholePounds = "whole pounds";
inline constexpr const char* Published = "published entries";
inline constexpr const char* Zeros = "zero entries";
inline constexpr const char* StrictRise = "rise within a band";
inline constexpr const char* LastBandSmallest = "last band smallest";
inline constexpr const char* SharedRows = "shared rows";
inline constexpr const char* MeanRule = "mean rule";
inline constexpr const char* Largest = "largest entries";
inline constexpr const char* SmallestPositive = "smallest positive entry";
inline constexpr const char* RowShape = "row shape";
inline constexpr const char* Same30DD3 = "30DD3 in both charts";
inline constexpr const char* NoEqualBand = "no band equal across charts";
}  // namespace rule

struct RuleBreak {
    std::string rule;    // one of the names in `rule`
    std::string detail;  // where: type, band, row and the entries concerned
    std::string message() const { return "rule \"" + rule + "\" broken: " + detail; }
};

// The rules of one chart.
std::optional<RuleBreak> CheckChart(const ChartTable& chart, Chart which);
// The rules between the two charts ("30DD3" the same, no other band equal). Each
// chart is expected to pass CheckChart first.
std::optional<RuleBreak> CheckChartPair(const ChartTable& oldChart, const ChartTable& newChart);

}  // namespace molvane::pushrod
