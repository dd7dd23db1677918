/*
 * Converts a chart between its file text and in-memory tables, and reads single forces from those
 * tables. Strokes and pressures are turned into band and row numbers first, so the edge functions,
 * the lookup, the parser and the writer must agree on one numbering. The parser fills a local
 * table line by line and hands it over once the whole text has passed; otherwise the result
 * carries an error and no chart.
 */
#include "trucks/pushrod/pushrod_chart.h"

#include <charconv>
#include <cmath>

namespace molvane::pushrod {

// Row 0 is 10 psi and row 10 is 110 psi, so 30 gives 30 / 10 - 1 = 2, while 35 gives -1 rather
// than the nearest row.
int RowOfPsi(int psi) {
    if (psi < 10 || psi > 110 || psi % 10 != 0) return -1;
    return psi / 10 - 1;
}

// Every edge is a whole number or a multiple of 1/8, so it is held exactly.
double BandLowerEdge(int band) { return band <= 0 ? 0.5 : 1.0 + (band - 1) / 8.0; }
// Equals the lower edge of the next band. With -1 it gives 0.5, so the stroke limit of a table
// without bands is 0.5 in.
double BandUpperEdge(int band) { return band < 0 ? 0.5 : 1.0 + band / 8.0; }

// 1.375 is 3 steps past 1 in and gives band 4; 1.1 is about 0.8 of a step and is refused. The
// negated comparison also refuses NaN, and the cap at 64 keeps the cast to int in range.
int BandOfEdge(double edge) {
    if (edge == 0.5) return 0;
    if (!(edge >= 1.0) || edge > 64.0) return -1;
    const double steps = (edge - 1.0) * 8.0;  // exact for an edge on the 1/8 grid
    if (steps != std::floor(steps)) return -1;
    return int(steps) + 1;
}

// A limit of 1.75 in gives 6 steps and so 7 bands, numbered 0 to 6, and band 6 ends at 1.75 in.
int BandCountForLimit(double limit) { return 1 + int(std::lround((limit - 1.0) * 8.0)); }

const TypeTable* ChartTable::find(std::string_view type) const {
    for (const TypeTable& t : types)
        if (t.type == type) return &t;
    return nullptr;
}

TypeTable* ChartTable::find(std::string_view type) {
    for (TypeTable& t : types)
        if (t.type == type) return &t;
    return nullptr;
}

int ChartTable::bandCount() const {
    int n = 0;
    for (const TypeTable& t : types) n += int(t.bands.size());
    return n;
}

int ChartTable::entryCount() const { return bandCount() * PressureRows; }

double LookupForce(const ChartTable& chart, std::string_view type, double strokeIn, double psi) {
    const TypeTable* table = chart.find(type);
    return table ? LookupForce(*table, strokeIn, psi) : 0;
}

double LookupForce(const TypeTable& type, double strokeIn, double psi) {
    const TypeTable* table = &type;
    if (table->bands.empty()) return 0;
    // Comparisons written so that NaN falls outside.
    if (!(strokeIn >= 0.5) || !(strokeIn < table->strokeLimit())) return 0;
    if (!(psi >= 5.0) || !(psi < 115.0)) return 0;
    int band = 0;
    if (strokeIn >= 1.0) {
        // A stroke of 1.3 in gives int(2.4) = 2 and so band 3, which covers [1.25, 1.375). The
        // loops below correct this estimate should rounding have put it on the wrong side of an
        // edge.
        band = 1 + int((strokeIn - 1.0) * 8.0);
        // Settle on the edges themselves, so a value on an edge is in the band above.
        while (band > 1 && strokeIn < BandLowerEdge(band)) --band;
        while (band + 1 < int(table->bands.size()) && strokeIn >= BandLowerEdge(band + 1)) ++band;
    }
    int row = int((psi - 5.0) / 10.0);
    while (row > 0 && psi < 5.0 + 10.0 * row) --row;
    while (row + 1 < PressureRows && psi >= 5.0 + 10.0 * (row + 1)) ++row;
    return table->bands[std::size_t(band)][std::size_t(row)];
}

// ---- Chart file ---------------------------------------------------------------------

namespace {

bool ParseNumber(std::string_view field, double& out) {
    if (field.empty() || field.size() > 24) return false;
    // Plain decimal text only: digits, one point, an optional leading minus.
    for (char c : field)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) return false;
    // The character filter lets "1-2" through, and from_chars would stop quietly at the second
    // sign, so the number must also end where the field ends.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    return ec == std::errc() && end == field.data() + field.size() && std::isfinite(out);
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

ChartParse ParseChartText(std::string_view text) {
    ChartParse result;
    if (text.size() > std::size_t(MaxChartFileBytes)) {
        result.error = "the file is larger than " + std::to_string(MaxChartFileBytes) + " bytes";
        return result;
    }
    ChartTable chart;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        // The fields of the line, without allocating: one more than a band has tells
        // a line that is too long.
        std::array<std::string_view, PressureRows + 3> fields;
        std::size_t count = 0, start = 0;
        while (count < fields.size()) {
            const std::size_t comma = line.find(',', start);
            fields[count++] =
                line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        if (count != std::size_t(PressureRows + 2)) {
            result.error = LineError(
                lineNo, "a band needs the type, the lower edge and " + std::to_string(PressureRows) + " entries");
            return result;
        }
        const std::string_view type = fields[0];
        if (type.empty()) {
            result.error = LineError(lineNo, "the chamber type is empty");
            return result;
        }
        double edge = 0;
        if (!ParseNumber(fields[1], edge) || BandOfEdge(edge) < 0) {
            result.error = LineError(lineNo, "the lower edge is not 0.5 in or a multiple of 1/8 in from 1 in on");
            return result;
        }
        BandEntries entries{};
        for (int r = 0; r < PressureRows; ++r) {
            if (!ParseNumber(fields[std::size_t(r + 2)], entries[std::size_t(r)])) {
                result.error = LineError(lineNo, "the " + std::to_string(RowPsi(r)) + "-psi entry is not a number");
                return result;
            }
        }
        // Only the newest table can take another band, so a type that comes back after a different
        // one is found by the search below and refused.
        TypeTable* table = chart.types.empty() || chart.types.back().type != type ? nullptr : &chart.types.back();
        if (!table) {
            if (chart.find(type)) {
                result.error = LineError(lineNo, "the bands of \"" + std::string(type) + "\" do not stand together");
                return result;
            }
            // Adding a table may move the others in memory, so the pointer is taken afresh from
            // the back.
            chart.types.push_back(TypeTable{std::string(type), {}});
            table = &chart.types.back();
        }
        // The number of bands read so far is the number of the band due next: 0.5 in first, then
        // 1, then 1.125. This one test refuses a gap, a repeat and a wrong order, and lets a
        // band's position stand for its edge.
        if (BandOfEdge(edge) != int(table->bands.size())) {
            result.error = LineError(lineNo, "\"" + std::string(type) + "\" expects the band at " +
                                                 NumberText(BandLowerEdge(int(table->bands.size()))) + " in here");
            return result;
        }
        table->bands.push_back(entries);
    }
    if (chart.types.empty()) {
        result.error = "the file holds no band";
        return result;
    }
    result.chart = std::move(chart);
    return result;
}

std::string NumberText(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string FormatChartText(const ChartTable& chart, const std::vector<std::string>& header) {
    std::string out;
    for (const std::string& line : header) out += "# " + line + "\n";
    for (const TypeTable& t : chart.types) {
        for (std::size_t b = 0; b < t.bands.size(); ++b) {
            out += t.type;
            out += ',';
            out += NumberText(BandLowerEdge(int(b)));
            for (double e : t.bands[b]) {
                out += ',';
                out += NumberText(e);
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace molvane::pushrod
