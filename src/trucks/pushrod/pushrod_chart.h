#pragma once
// The brake-chamber pushrod force charts as data: for each chamber type a table of
// forces (lb) by stroke band and pressure row, the lookup that reads one entry, and
// the text layout of a chart file. Plain C++: no Qt, so the generator, the checker and
// the fuzz target use exactly what the program uses.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace molvane::pushrod {

// The two charts the air-brake window chooses between.
enum class Chart { Old, New };

// Pressure rows 10, 20, ..., 110 psi; the row of p psi covers [p - 5, p + 5).
inline constexpr int PressureRows = 11;
inline constexpr int RowPsi(int row) { return 10 * (row + 1); }
// The row of a psi value named by the chart (10, 20, ... 110); -1 for any other.
int RowOfPsi(int psi);

// Stroke bands: [0.5, 1), then 1/8 in wide from 1 in on. Band 0 is [0.5, 1).
double BandLowerEdge(int band);
double BandUpperEdge(int band);
// The band whose lower edge is exactly `edge`; -1 when none is.
int BandOfEdge(double edge);
// Number of bands of a type whose stroke limit is `limit` (1 + 8 (limit - 1)).
int BandCountForLimit(double limit);

// Entries of one band, from the 10-psi row to the 110-psi row.
using BandEntries = std::array<double, PressureRows>;

struct TypeTable {
    std::string type;  // the exact chamber-type text ("9", "16LS", "30DD3")
    std::vector<BandEntries> bands;
    double strokeLimit() const { return BandUpperEdge(int(bands.size()) - 1); }
};

struct ChartTable {
    std::vector<TypeTable> types;
    // The table of a type, compared exactly (letter case, blanks); null when absent.
    const TypeTable* find(std::string_view type) const;
    TypeTable* find(std::string_view type);
    int entryCount() const;
    int bandCount() const;
};

// The entry of the band and row holding `strokeIn` and `psi`. A value exactly on an
// edge falls in the band or row above it. 0 when the chart has no table for the type
// or the stroke or pressure lies outside it (NaN included).
double LookupForce(const ChartTable& chart, std::string_view type, double strokeIn, double psi);
// The same within one type's table, for a caller that looks the type up once.
double LookupForce(const TypeTable& type, double strokeIn, double psi);
inline bool HoldsType(const ChartTable& chart, std::string_view type) { return chart.find(type) != nullptr; }

// ---- Chart file ---------------------------------------------------------------------
// One line per type and band: type, lower edge of the band (in), the eleven entries
// (lb) of the 10- to 110-psi rows, separated by commas. Lines starting with "#" and
// blank lines are comments. A type's bands stand together, in ascending order from
// 0.5 in, without a gap.

struct ChartParse {
    std::optional<ChartTable> chart;
    std::string error;  // the first fault, with its line number, when chart is empty
};

// Files larger than this are refused before they are read.
inline constexpr long long MaxChartFileBytes = 256 * 1024;

ChartParse ParseChartText(std::string_view text);
// The file text of a chart; `header` lines are written first as comments.
std::string FormatChartText(const ChartTable& chart, const std::vector<std::string>& header);
// The shortest text of an entry or edge ("25", "353.5", "1.125").
std::string NumberText(double value);

}  // namespace molvane::pushrod
