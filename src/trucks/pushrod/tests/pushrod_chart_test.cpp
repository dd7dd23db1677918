// The pushrod force charts as data: the lookup on the shipped charts, the chart file
// reader, the checker (passes the shipped charts, names each rule a changed copy
// breaks) and the generator (reproduces the shipped files).
#include "trucks/pushrod/pushrod_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/checkout_paths.h"
#include "trucks/pushrod/pushrod_chart_check.h"
#include "trucks/pushrod/pushrod_chart_facts.h"
#include "trucks/pushrod/pushrod_chart_model.h"

namespace molvane::pushrod {
namespace {

// Binary mode keeps the line ends as stored, which the byte-for-byte comparison with the generator
// needs. A file that cannot be opened gives an empty string.
std::string ShippedText(Chart which) {
    std::string path = molvane::test::PushrodDataFolder().toStdString();
    path += '/';
    path += ChartFileName(which);
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Both files are parsed at the first call, whichever chart is asked for, and must parse. The
// tables are shared by the tests, so a test that changes an entry works on a copy.
const ChartTable& Shipped(Chart which) {
    static const ChartTable old = *ParseChartText(ShippedText(Chart::Old)).chart;
    static const ChartTable neu = *ParseChartText(ShippedText(Chart::New)).chart;
    return which == Chart::Old ? old : neu;
}

double Force(Chart c, const char* type, double stroke, double psi) {
    return LookupForce(Shipped(c), type, stroke, psi);
}

TEST(PushrodLookup, EdgeCasesOfTheCharts) {
    const Chart O = Chart::Old, N = Chart::New;
    struct Case {
        Chart chart;
        const char* type;
        double stroke, psi, lb;
    };
    // A 0 has several causes here: a stroke or pressure outside the chart, a type without a table,
    // a NaN, or a zero entry inside the chart, such as "9" at 2.0 in and 40 psi. Type names match
    // exactly, so "12ls" and " 9" find nothing.
    const Case cases[] = {
        {O, "9", 0.5, 5, 25},
        {O, "9", 0.49, 5, 0},
        {O, "9", 0.5, 4.9, 0},
        {O, "9", 0.99, 110, 945},
        {O, "9", 1.0, 110, 930},
        {O, "9", 2.0, 10, 0},
        {O, "9", 2.0, 40, 0},
        {O, "9", 2.0, 44.9, 0},
        {O, "9", 2.0, 50, 30},
        {O, "9", 2.124, 110, 390},
        {O, "9", 2.125, 110, 0},
        {O, "9", 2.125, 50, 0},
        {O, "9", 0.5, 114.9, 945},
        {O, "9", 0.5, 115, 0},
        {O, "20LS", 1.5, 30, 447},
        {O, "20LS", 1.625, 30, 443},
        {O, "18", 0.5, 10, 0},
        {O, "20XLS", 0.5, 10, 0},
        {N, "18", 0.5, 10, 148},
        {N, "20XLS", 0.5, 10, 111},
        {O, "24XLS", 0.5, 10, 130},
        {O, "12ls", 0.5, 50, 0},
        {N, "12ls", 0.5, 50, 0},
        {O, " 9", 0.5, 50, 0},
        {N, " 9", 0.5, 50, 0},
        {O, "14", 0.5, 50, 0},
        {N, "14", 0.5, 50, 0},
        {O, "28", 1.5, 80, 0},
        {N, "36", 0.5, 10, 353.5},
        {N, "18", 2.75, 10, 1},
        {O, "", 0.5, 50, 0},
        {N, "9", 0.75, 70, 573},
        // Edges in the middle of the chart fall in the band and row above them.
        {O, "30", 1.125, 100, 2800},
        {O, "30", 1.1249, 100, 2780},
        {N, "30", 2.5, 100, 2031},
        {N, "30", 2.4999, 100, 2324},
        {O, "30", 0.5, 95, 2850},
        {O, "30", 0.5, 94.99, 2540},
        {O, "9", std::nan(""), 50, 0},
        {O, "9", 0.5, std::nan(""), 0},
        {O, "9", 1e300, 50, 0},
        {O, "9", 0.5, -1e300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Force(c.chart, c.type, c.stroke, c.psi), c.lb)
            << (c.chart == O ? "Old" : "New") << " \"" << c.type << "\" at " << c.stroke << " in, " << c.psi << " psi";

    // Any type inside its bands: 114.9 psi gives the 110-psi entry, 115 psi 0.
    for (Chart c : {O, N})
        for (const TypeTable& t : Shipped(c).types)
            for (int b = 0; b < int(t.bands.size()); ++b) {
                // The lower edge is the smallest stroke that belongs to the band, so this also
                // catches an edge that slips into the band below.
                const double s = BandLowerEdge(b);
                // Rows start at 10 psi, so index 10 is the 110-psi row; it reaches up to, but not
                // including, 115 psi.
                EXPECT_EQ(Force(c, t.type.c_str(), s, 114.9), t.bands[std::size_t(b)][10]) << t.type << " " << s;
                EXPECT_EQ(Force(c, t.type.c_str(), s, 115), 0) << t.type << " " << s;
            }
    // "30DD3" the same in both charts at every stroke and pressure.
    for (double s = 0.4; s < 3.0; s += 1.0 / 32)
        for (double p = 0; p < 120; p += 2.5)
            EXPECT_EQ(Force(O, "30DD3", s, p), Force(N, "30DD3", s, p)) << s << " in, " << p << " psi";
}

TEST(PushrodLookup, TellsWhichTypesAChartHolds) {
    struct Case {
        const char* type;
        bool old, neu;
    };
    // "18" and "20XLS" are in the new chart alone, so their 0 from the old chart means a missing
    // table, not a force of zero.
    const Case cases[] = {{"9", true, true},    {"18", false, true},  {"20XLS", false, true}, {"24XLS", true, true},
                          {"14", false, false}, {"28", false, false}, {"12ls", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(HoldsType(Shipped(Chart::Old), c.type), c.old) << c.type;
        EXPECT_EQ(HoldsType(Shipped(Chart::New), c.type), c.neu) << c.type;
    }
    // Each band has eleven entries, 10 to 110 psi: 195 * 11 = 2145 and 231 * 11 = 2541.
    EXPECT_EQ(Shipped(Chart::Old).bandCount(), 195);
    EXPECT_EQ(Shipped(Chart::Old).entryCount(), 2145);
    EXPECT_EQ(Shipped(Chart::New).bandCount(), 231);
    EXPECT_EQ(Shipped(Chart::New).entryCount(), 2541);
}

TEST(PushrodChartFile, ReaderRefusesMalformedLinesWithTheirLineNumber) {
    // One valid set of eleven entries, with 1 at 10 psi and 11 at 110 psi; a case adds, drops or
    // replaces a field to go wrong in one place.
    const std::string entries = ",1,2,3,4,5,6,7,8,9,10,11";
    struct Case {
        std::string text, error;  // error empty: read
    };
    // Too few and too many entries get the same message. Exponents and "nan" are refused as
    // numbers, and a comment above a band counts towards the reported line. The accepted text
    // mixes CRLF with a last line that has no line end. The oversized text is one long comment, so
    // "larger than" shows that its size was refused, not its lack of bands.
    const Case cases[] = {
        {"# only a comment\n\n", "the file holds no band"},
        {"9,0.5,1,2,3\n", "line 1: a band needs the type"},
        {"9,0.5" + entries + ",12\n", "line 1: a band needs the type"},
        {"# head\n" + std::string(",0.5") + entries + "\n", "line 2: the chamber type is empty"},
        {"9,0.6" + entries + "\n", "line 1: the lower edge"},
        {"9,1" + entries + "\n", "line 1: \"9\" expects the band at 0.5 in here"},
        {"9,0.5,a,2,3,4,5,6,7,8,9,10,11\n", "line 1: the 10-psi entry is not a number"},
        {"9,0.5,1,2,3,4,5,6,7,8,9,10,1e3\n", "line 1: the 110-psi entry is not a number"},
        {"9,0.5,1,2,3,4,5,6,7,8,9,nan,11\n", "line 1: the 100-psi entry is not a number"},
        {"9,0.5" + entries + "\n12,0.5" + entries + "\n9,1" + entries + "\n",
         "line 3: the bands of \"9\" do not stand together"},
        {"9,0.5" + entries + "\r\n9,1" + entries + "\r\n9,1.125" + entries, ""},
        {std::string(std::size_t(MaxChartFileBytes) + 1, '#'), "larger than"},
    };
    for (const Case& c : cases) {
        const ChartParse parse = ParseChartText(c.text);
        if (c.error.empty()) {
            ASSERT_TRUE(parse.chart) << parse.error;
            ASSERT_EQ(parse.chart->types.size(), 1u);
            EXPECT_EQ(parse.chart->types[0].bands.size(), 3u);
            // The bands start at 0.5, 1 and 1.125 in; the last is an eighth wide, so the limit is
            // 1.125 + 0.125 = 1.25.
            EXPECT_EQ(parse.chart->types[0].strokeLimit(), 1.25);
        } else {
            EXPECT_FALSE(parse.chart) << c.text.substr(0, 60);
            // The expected text is a fragment, so the rest of the message may be reworded without
            // touching the cases.
            EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
        }
    }
}

// Turns the result into text, so a failed expectation prints the broken rule instead of a bare
// true or false.
std::string Verdict(const std::optional<RuleBreak>& b) { return b ? b->message() : std::string("passes"); }

// This is the baseline for the changed copies below: the unchanged charts pass, so a break found
// there comes from the change.
TEST(PushrodChartCheck, PassesTheShippedCharts) {
    EXPECT_EQ(Verdict(CheckChart(Shipped(Chart::Old), Chart::Old)), "passes");
    EXPECT_EQ(Verdict(CheckChart(Shipped(Chart::New), Chart::New)), "passes");
    EXPECT_EQ(Verdict(CheckChartPair(Shipped(Chart::Old), Shipped(Chart::New))), "passes");
}

// Each case changes one entry and expects one rule by name. The checker reports a single break,
// and a change may offend more than one rule, so reordering its checks can alter the name that
// comes back.
TEST(PushrodChartCheck, NamesTheRuleAChangedEntryBreaks) {
    struct Case {
        Chart chart;
        const char* type;
        double edge;
        int psi;
        // Gets the table before the change, with the band and row as indices, not inches and psi.
        std::function<double(const TypeTable&, int band, int row)> value;  // the changed entry
        const char* rule;
    };
    // Reads a neighbouring entry by its edge and pressure, so a case can be set relative to the
    // shipped value without repeating it.
    auto at = [](const TypeTable& t, double edge, int psi) {
        return t.bands[std::size_t(BandOfEdge(edge))][std::size_t(RowOfPsi(psi))];
    };
    // The offset is captured by value because the returned function outlives this call.
    auto plus = [](double d) {
        return [d](const TypeTable& t, int b, int r) { return t.bands[std::size_t(b)][std::size_t(r)] + d; };
    };
    // The steps are as small as the rule allows. Copying the 50-psi entry of "16" into its 60-psi
    // row shows that equal values already break the strict rise, and one pound above the band
    // before is enough for the last band of "30". Half a pound is refused for "36" at 1.0 in,
    // although the new chart holds 353.5 for it at 0.5 in.
    const Case cases[] = {
        {Chart::Old, "12", 1.25, 50, plus(0.5), rule::WholePounds},
        {Chart::New, "36", 1.0, 10, plus(0.5), rule::WholePounds},
        {Chart::Old, "9", 0.5, 10, plus(1), rule::Published},
        {Chart::New, "20XLS", 2.0, 100, plus(-1), rule::Published},
        {Chart::Old, "9", 1.875, 10, [](const TypeTable&, int, int) { return 5.0; }, rule::Zeros},
        {Chart::New, "12", 1.0, 10, [](const TypeTable&, int, int) { return 0.0; }, rule::Zeros},
        {Chart::Old, "16", 1.5, 60, [&](const TypeTable& t, int, int) { return at(t, 1.5, 50); }, rule::StrictRise},
        {Chart::Old, "30", 2.5, 110, [&](const TypeTable& t, int, int) { return at(t, 2.375, 110) + 1; },
         rule::LastBandSmallest},
        {Chart::Old, "12LS", 1.5, 50, plus(1), rule::SharedRows},
        {Chart::Old, "20LS", 1.5, 60, plus(1), rule::SharedRows},
        {Chart::New, "30", 1.25, 50, plus(1), rule::MeanRule},
        {Chart::Old, "36", 1.0, 110, [](const TypeTable&, int, int) { return 3940.0; }, rule::Largest},
        {Chart::Old, "9", 1.5, 10, [](const TypeTable&, int, int) { return 9.0; }, rule::SmallestPositive},
        {Chart::Old, "30", 2.0, 50, [&](const TypeTable& t, int, int) { return at(t, 1.875, 50) + 1; }, rule::RowShape},
        {Chart::New, "30", 2.25, 110, [&](const TypeTable& t, int, int) { return at(t, 2.125, 110) + 1; },
         rule::RowShape},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps the changes from adding up.
        ChartTable chart = Shipped(c.chart);
        TypeTable& t = *chart.find(c.type);
        const int b = BandOfEdge(c.edge), r = RowOfPsi(c.psi);
        t.bands[std::size_t(b)][std::size_t(r)] = c.value(t, b, r);
        const auto broken = CheckChart(chart, c.chart);
        ASSERT_TRUE(broken) << c.type << " " << c.edge << " " << c.psi;
        EXPECT_EQ(broken->rule, c.rule) << broken->message();
        // The quotes belong to the search: without them "12" would also be found in a message
        // about "12LS".
        EXPECT_NE(broken->detail.find(std::string("\"") + c.type + "\""), std::string::npos) << broken->message();
    }

    // The structure: a band missing, a type unknown.
    ChartTable shortened = Shipped(Chart::Old);
    shortened.find("16")->bands.pop_back();
    EXPECT_EQ(CheckChart(shortened, Chart::Old)->rule, rule::TypesAndBands);
    ChartTable renamed = Shipped(Chart::New);
    // "14" has no table in either chart, so the name alone breaks the rule while the bands stay as
    // shipped.
    renamed.find("18")->type = "14";
    EXPECT_EQ(CheckChart(renamed, Chart::New)->rule, rule::TypesAndBands);

    // Between the charts.
    ChartTable neu = Shipped(Chart::New);
    // Band 5 starts at 1.5 in (0.5, 1, 1.125, 1.25, 1.375, 1.5) and row 4 is 50 psi. One differing
    // entry is enough to break the rule for "30DD3".
    neu.find("30DD3")->bands[5][4] += 5;
    EXPECT_EQ(CheckChartPair(Shipped(Chart::Old), neu)->rule, rule::Same30DD3);
    neu = Shipped(Chart::New);
    // Makes the band at 1.0 in of "9" the same in both charts. The equal bands of "30DD3" do not
    // count against this rule, since the shipped pair passes.
    neu.find("9")->bands[1] = Shipped(Chart::Old).find("9")->bands[1];
    EXPECT_EQ(CheckChartPair(Shipped(Chart::Old), neu)->rule, rule::NoEqualBand);
}

TEST(PushrodChartModel, ReproducesTheShippedFiles) {
    const GeneratedCharts charts = GeneratePushrodCharts();
    ASSERT_FALSE(charts.error) << *charts.error;
    // The whole text is compared, header comment and number format included, so a chart file
    // edited by hand fails here unless the generator yields the same bytes.
    EXPECT_EQ(ChartFileText(charts.oldChart, Chart::Old), ShippedText(Chart::Old));
    EXPECT_EQ(ChartFileText(charts.newChart, Chart::New), ShippedText(Chart::New));
    // Every published entry is in place, and the modelled ones are the rest.
    int published = 0;
    for (Chart c : {Chart::Old, Chart::New})
        for (const PublishedEntry& e : PublishedEntries(c)) {
            ++published;
            // Looking the entry up at its own edge and pressure also shows that these values lead
            // to its own band and row.
            EXPECT_EQ(LookupForce(c == Chart::Old ? charts.oldChart : charts.newChart, e.type, e.edge, e.psi), e.lb)
                << e.type << " " << e.edge << " " << e.psi;
        }
    // Without a lower bound, an empty list of published entries would let the loop above pass with
    // nothing compared.
    EXPECT_GT(published, 200);
}

}  // namespace
}  // namespace molvane::pushrod
